#include "testsupport.h"

#include "facts/clrmamepro.h"
#include "facts/gamefacts.h"

#include <QDir>
#include <QTemporaryDir>

class FactsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // libretro's metadat folder as it is published: every field's file read, the facts of one
    // game gathered by its CRC from the files of each field.
    void metadatFolder()
    {
        MetadatIndex index;
        QStringList problems;
        const int read = index.addFolder(FIXTURES_DIR "/libretro-database/metadat", &problems);
        QCOMPARE(problems, QStringList());
        QCOMPARE(read, 11);
        QVERIFY(index.size() > 3000);
        const GameFacts soccer = index.factsOf(0x05FBB855); // '96 Zenkoku Koukou Soccer Senshuken (Japan)
        QCOMPARE(soccer.value(Fact::Developer).Value, QString("Magical Company"));
        QCOMPARE(soccer.value(Fact::Genre).Value, QString("Sports"));
        QCOMPARE(soccer.value(Fact::Players).Value, QString("2"));
        QCOMPARE(soccer.value(Fact::Developer).Source, FactSource::Metadat);
        QVERIFY(index.factsOf(0x12345678).isEmpty()); // a game no source knows: no facts, no guess
    }

    // What is not the form is said, and what was read before it is kept.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("error");
        const QByteArray game = "game ( comment \"A (USA)\" developer \"Maker\" rom ( crc 0000ABCD ) )\n";
        QTest::newRow("whole") << game + game << 2 << "";
        QTest::newRow("empty") << QByteArray() << 0 << "";
        QTest::newRow("quote not closed") << game + "game ( comment \"B" << 1 << "a quoted text is not closed";
        QTest::newRow("ends inside a block") << game + "game ( comment \"B\" rom ( crc 1 )" << 1 << "it ends inside a block";
        QTest::newRow("stray close") << game + ")" << 1 << "a parenthesis closes that was not opened (line 2)";
        QTest::newRow("nameless block") << QByteArray("( x )") << 0 << "a parenthesis opens without a name (line 1)";
        QTest::newRow("too deep") << QByteArray("a ( b ( c ( d ( e ( f ( g ( h ( i ( j ( ) ) ) ) ) ) ) ) ) )") << 0
                                  << "its blocks are nested deeper than 8 levels (line 1)";
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, games);
        QFETCH(QString, error);
        QString said;
        const QList<ClrGame> read = ClrMamePro_Read(text, &said);
        QCOMPARE(read.size(), games);
        QCOMPARE(said, error);
        if (games > 0) {
            QCOMPARE(read.first().Fields.value("comment"), QString("A (USA)"));
            QCOMPARE(read.first().Rom.value("crc"), QString("0000ABCD"));
        }
    }

    // A file of another system is passed over; a file that cannot be read whole is named with
    // its reason, and the games read before the damage count.
    void foldersOfThePlayer()
    {
        const QString folder = m_dir.path() + "/facts/";
        QDir().mkpath(folder + "deep/below");
        writeFile(folder + "Sega - Mega Drive - Genesis.dat", "game ( developer \"Sega\" rom ( crc 0000ABCD ) )");
        writeFile(folder + "deep/below/Nintendo - Super Nintendo Entertainment System.dat",
                  "game ( genre \"Shooter\" rom ( crc 0000ABCD ) )\ngame ( genre \"RPG\" rom ( crc 0000ABCE )");
        MetadatIndex index;
        QStringList problems;
        QCOMPARE(index.addFolder(folder, &problems), 0);
        QCOMPARE(problems, QStringList{folder + "deep/below/Nintendo - Super Nintendo Entertainment System.dat: it ends inside a block"});
        QCOMPARE(index.factsOf(0xABCD).value(Fact::Genre).Value, QString("Shooter"));
        QVERIFY(!index.factsOf(0xABCD).contains(Fact::Developer));
    }
};

CARTOBOX_TEST_MAIN(new FactsTest)
#include "tst_facts.moc"
