#include "testsupport.h"

#include "app/modDeclarations.h"
#include "library/modGameList.h"

#include <QApplication>

namespace {
void setTitles(const QStringList& titles)
{
    GameList.fill(GameRecord());
    for (int i = 0; i < titles.size(); ++i) {
        GameList[i].Title = titles[i];
        GameList[i].Filename = QString("game%1.smc").arg(i);
    }
}
QStringList titles(int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i) result << GameList[i].Title;
    return result;
}
} // namespace

class GameListTest : public QObject {
    Q_OBJECT
    MemoryLog m_log;
private slots:
    void init()
    {
        resetProcessState();
        m_log.text.clear();
        setEventLogSink(&m_log);
        DebugMode = true;
    }

    void tagDuplicates_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("case-blind, table order")
            << QStringList{"Tetris", "tetris", "TETRIS"}
            << QStringList{"Tetris", "tetris (2)", "TETRIS (3)"} << "Duplicates Found? True";
        QTest::newRow("two pairs counted apart")
            << QStringList{"A", "B", "A", "B"} << QStringList{"A", "B", "A (2)", "B (2)"}
            << "Duplicates Found? True";
        QTest::newRow("single game") << QStringList{"Zelda"} << QStringList{"Zelda"}
                                     << "Duplicates Found? False";
        QTest::newRow("no duplicates") << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"}
                                       << "Duplicates Found? False";
        QTest::newRow("tagged caption compared in its turn")
            << QStringList{"X", "X", "X (2)", "x (2)"}
            << QStringList{"X", "X (2)", "X (2) (2)", "x (2) (3)"} << "Duplicates Found? True";
        QTest::newRow("hidden games stay hidden")
            << QStringList{"/invisible", "Mario", "/INVISIBLE", "/invisible"}
            << QStringList{"/invisible", "Mario", "/INVISIBLE", "/invisible"}
            << "Duplicates Found? False";
    }
    void tagDuplicates()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QString, outcome);
        setTitles(before);
        GameList_TagDuplicates();
        QCOMPARE(titles(after.size()), after);
        QCOMPARE(m_log.text, "\r\nTagging duplicate entries within GameList..." + outcome);
    }

    void tagEmptyList()
    {
        GameList_TagDuplicates();
        QCOMPARE(m_log.text, QString("\r\nTagging duplicate entries within GameList...List is empty"));
        QCOMPARE(GameList[0].Title, QString());
    }

    // With no free title left, the whole table is still tagged, down to its last entry.
    void tagFullTable()
    {
        QStringList all;
        for (int i = 0; i < GameListSize; ++i) all << QString("Game %1").arg(i);
        all[GameListSize - 1] = "Game 0";
        setTitles(all);
        GameList_TagDuplicates();
        QCOMPARE(GameList[GameListSize - 1].Title, QString("Game 0 (2)"));
        QCOMPARE(GameList[0].Title, QString("Game 0"));
    }

    void search()
    {
        QCOMPARE(int(GameList_Search("title", "")), 0);
        setTitles({"Super Mario World", "Zelda"});
        QCOMPARE(int(GameList_Search("title", "zelda")), 1);
        QCOMPARE(int(GameList_Search("title", "SUPER MARIO WORLD")), 0);
        QCOMPARE(int(GameList_Search("filename", "GAME1.SMC")), 1);
        QCOMPARE(int(GameList_Search("title", "")), 2);
        QCOMPARE(int(GameList_Search("filename", "")), 2);
        QCOMPARE(int(GameList_Search("title", "Metroid")), -1);
        QCOMPARE(int(GameList_Search("size", "Zelda")), -1);
        QCOMPARE(int(GameList_Search("Title", "Zelda")), -1);
        QStringList all;
        for (int i = 0; i < GameListSize; ++i) all << QString("G%1").arg(i);
        setTitles(all);
        QCOMPARE(int(GameList_Search("title", "")), -1);
        QCOMPARE(int(GameList_Search("title", "g999")), 999);
    }

    void clear()
    {
        setTitles({"A", "B"});
        GameList[1].Profile = "Fast";
        GameList_Clear();
        QCOMPARE(GameList[0].Title, QString());
        QCOMPARE(GameList[1].Profile, QString());
        QCOMPARE(m_log.text, QString("\r\nGameList array cleared."));
    }
};

CARTOBOX_TEST_MAIN(new GameListTest)
#include "tst_library.moc"
