#include "testsupport.h"

#include "ground/modDeclarations.h"
#include "archive/modGameImage.h"
#include "export/modExport.h"
#include "history/modHistory.h"
#include "lists/gamelistmodel.h"
#include "lists/historylists.h"
#include "lists/shownlist.h"
#include "launch/modLaunchEmu.h"
#include "library/library.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "verify/modDat.h"
#include "verify/modVerify.h"

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// The database as a user's sqlite3 would read it.
QStringList query(const QString& sql)
{
    sqlite3* db = nullptr;
    QStringList rows;
    if (sqlite3_open_v2(QFile::encodeName(History_FileName()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList fields;
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                fields << (sqlite3_column_type(s, i) == SQLITE_NULL ? QStringLiteral("NULL")
                                                                    : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))));
            rows << fields.join('|');
        }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}
} // namespace

// Writes garbage over the first page of the sessions table (the database closed, its log folded
// in); the file's new bytes, or none when it could not.
QByteArray damageSessions(const QString& file)
{
    sqlite3* db = nullptr;
    int root = 0, pageSize = 0;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = 'sessions'", -1, &s,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            root = sqlite3_column_int(s, 0);
            pageSize = sqlite3_column_int(s, 1);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    if (root < 2 || pageSize <= 0) return {};
    QFile whole(file);
    if (!whole.open(QIODevice::ReadWrite) || !whole.seek(qint64(root - 1) * pageSize)) return {};
    whole.write(QByteArray(pageSize, char(0xA5)));
    whole.seek(0);
    return whole.readAll();
}

class HistoryTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    MemoryLog m_log;
    QTemporaryDir m_dir;
    QString roms() const { return m_dir.path() + "/roms/"; }
    QString emu() const { return m_dir.path() + "/emu/"; }

    // A game in the table at index, its image made from title.
    void addGame(int index, const QString& file, const QByteArray& title, const QString& folder = {})
    {
        const QString at = folder.isEmpty() ? roms() : folder;
        writeFile(at + file, makeRomImage(title));
        GameList[index] = {QString::fromLatin1(title), file, "", "", at, "Ungrouped", "Snes9X", "Default"};
    }
    // A session of a given length, recorded as a launch records it.
    void play(int index, qint64 ms)
    {
        const qint64 session = History_BeginSession(GameList_FileOf(index), "Snes9X", "stand-in");
        QVERIFY(session > 0);
        History_EndSession(session, ms);
    }
    QStringList members(HistoryList list)
    {
        QStringList titles;
        for (const GameFile& file : HistoryList_Members(list)) titles << library().find(file)->Title;
        return titles;
    }

private slots:
    void init()
    {
        resetProcessState();
        removeHistory();
        m_prompts.attach();
        m_log.attach();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(roms());
        QDir().mkpath(emu());
        Emulators_Define();
        Settings_Import("reg", "");
        for (EmulatorDefinition& emulator : Emulators) emulator.Folder = emu();
        QVERIFY(History_Open());
    }
    void cleanup() { History_Close(); }

    // Every launch is a session: a waiting one measured directly, one that does not wait when
    // its child ends; the tables hold slot, program, start and length.
    void sessions_data()
    {
        QTest::addColumn<bool>("waiting");
        QTest::newRow("waiting") << true;
        QTest::newRow("not waiting") << false;
    }
    void sessions()
    {
        QFETCH(bool, waiting);
        writeFile(emu() + "snes9x.bat", "sleep 0.4\n");
        addGame(0, "game.smc", "GAME");
        Settings.Snapshots_UseWizard = waiting ? 1 : 0;
        qint16 index = 0;
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        LaunchEmu(GameList_FileOf(index));
        QTRY_COMPARE_WITH_TIMEOUT(History_Of(GameList_FileOf(0)).PlayedMs > 0, true, 10000);
        const GameHistory history = History_Of(GameList_FileOf(0));
        QCOMPARE(history.Plays, 1);
        QVERIFY2(history.PlayedMs >= 350 && history.PlayedMs < 5000, qPrintable(QString::number(history.PlayedMs)));
        QCOMPARE(history.UnknownLengths, 0);
        const QStringList rows = query("SELECT slot, program, started_ms, length_ms IS NOT NULL, open FROM sessions");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().section('|', 0, 1), QString("Snes9X|snes9x.bat"));
        QVERIFY(rows.first().section('|', 2, 2).toLongLong() >= before);
        QCOMPARE(rows.first().section('|', 3), QString("1|0"));
        QVERIFY(History_Summary(History_Of(GameList_FileOf(0))).startsWith("Played: once, 0 s in all; last on ") ||
                History_Summary(History_Of(GameList_FileOf(0))).startsWith("Played: once, 1 s in all; last on "));
    }

    // A session whose end was not seen (the program was killed) keeps its start and an unknown
    // length, closed at the next start; it is never given a made-up one.
    void unknownLength()
    {
        addGame(0, "game.smc", "GAME");
        play(0, 2000);
        QVERIFY(History_BeginSession(GameList_FileOf(0), "Snes9X", "stand-in") > 0);
        History_Close(); // as a killed run leaves it
        QVERIFY(History_Open());
        const GameHistory history = History_Of(GameList_FileOf(0));
        QCOMPARE(history.Plays, 2);
        QCOMPARE(history.PlayedMs, qint64(2000));
        QCOMPARE(history.UnknownLengths, 1);
        QCOMPARE(query("SELECT COUNT(*) FROM sessions WHERE open = 1"), QStringList{"0"});
        QCOMPARE(History_Summary(history).section(';', 0, 0), QString("Played: 2 times, 2 s in all (1 of unknown length)"));
    }

    // History and the favourite mark follow the game's content: a renamed or moved file, or a
    // renamed folder, is found again by its image (only files of the lost one's size are read).
    void followsTheContent_data()
    {
        QTest::addColumn<QString>("newFolder"); // below the test folder
        QTest::addColumn<QString>("newName");
        QTest::newRow("file renamed") << "roms/" << "Game (USA).smc";
        QTest::newRow("file moved") << "elsewhere/" << "game.smc";
        QTest::newRow("folder renamed") << "roms renamed/" << "game.smc";
    }
    void followsTheContent()
    {
        QFETCH(QString, newFolder);
        QFETCH(QString, newName);
        addGame(0, "game.smc", "GAME");
        addGame(1, "other.smc", "OTHER GAME"); // same size, other content: never joined
        play(0, 1500);
        QVERIFY(History_SetFavourite(GameList_FileOf(0), true));
        History_Close();
        const QString to = m_dir.path() + "/" + newFolder;
        if (newFolder == "roms renamed/") {
            QVERIFY(QDir().rename(roms(), to));
            GameList[1].Folder = to;
        } else {
            QDir().mkpath(to);
            QVERIFY(QFile::rename(roms() + "game.smc", to + newName));
        }
        GameList[0].Folder = to;
        GameList[0].Filename = newName;
        QVERIFY(History_Open());
        QVERIFY(!History_Of(GameList_FileOf(0)).Known);
        QCOMPARE(History_RejoinMoved(GameList_Files(true)), 1);
        const GameHistory history = History_Of(GameList_FileOf(0));
        QCOMPARE(history.Plays, 1);
        QCOMPARE(history.PlayedMs, qint64(1500));
        QVERIFY(history.Favourite);
        QVERIFY(History_IsFavourite(GameList_FileOf(0)));
        QVERIFY(!History_Of(GameList_FileOf(1)).Known);
        QCOMPARE(History_RejoinMoved(GameList_Files(true)), 0);
    }

    // A zipped game is known by the image inside, without its copier header.
    void zippedGame()
    {
        const QByteArray image = makeRomImage("ZIPPED");
        writeFile(m_dir.path() + "/plain.sfc", image);
        makeZip(roms() + "pack.zip", {{"readme.txt", "hi"}, {"inside.smc", QByteArray(512, '\0') + image}});
        GameList[0] = {"Zipped", "pack.zip", "", "", roms(), "Ungrouped", "Default", "Default"};
        play(0, 100);
        QCOMPARE(query("SELECT sha1 FROM games"),
                 QStringList{GameImage_Hash(m_dir.path() + "/plain.sfc", QCryptographicHash::Sha1, true)});
    }

    // Favourites over a restart; the three lists in their own orders; games of other folders
    // that are not listed are left out.
    void favouritesAndLists()
    {
        const QByteArray titles[] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA"};
        for (int i = 0; i < 4; ++i) addGame(i, QString("g%1.smc").arg(i), titles[i]);
        QCOMPARE(HistoryList_Shown(), QList<HistoryList>());
        play(1, 5000);
        QTest::qWait(5);
        play(2, 9000);
        QTest::qWait(5);
        play(0, 1000);
        QTest::qWait(5);
        play(1, 5000);
        QVERIFY(History_SetFavourite(GameList_FileOf(3), true));
        QVERIFY(History_SetFavourite(GameList_FileOf(1), true));
        QVERIFY(History_SetFavourite(GameList_FileOf(3), false));
        History_Close();
        QVERIFY(History_Open());
        QCOMPARE(HistoryList_Shown(), (QList<HistoryList>{HistoryList::Favourites, HistoryList::RecentlyPlayed, HistoryList::MostPlayed}));
        QCOMPARE(members(HistoryList::Favourites), QStringList{"BRAVO"});
        QCOMPARE(members(HistoryList::RecentlyPlayed), (QStringList{"BRAVO", "ALPHA", "CHARLIE"}));
        QCOMPARE(members(HistoryList::MostPlayed), (QStringList{"BRAVO", "CHARLIE", "ALPHA"}));
        // A list is a list and a group of its name a group: each shows its own games.
        GameList[1].Group = "Favourites";
        GameList[0].Group = "Favourites";
        QCOMPARE(ShownList_Members(ShownList::ofHistory(HistoryList::Favourites)), QList<GameFile>{GameList_FileOf(1)});
        QCOMPARE(ShownList_Members(ShownList::ofGroup("favourites")), (QList<GameFile>{GameList_FileOf(0), GameList_FileOf(1)}));
        QVERIFY(ShownList::ofGroup("Favourites") != ShownList::ofHistory(HistoryList::Favourites));
    }

    // The model the list and the grid both show: a group in caption order, a history list in its
    // own order, a search's matches naming their groups; a row renamed or removed while shown
    // tells the views (checked by Qt's own model tester).
    void gameListModel()
    {
        const QByteArray titles[] = {"CHARLIE", "ALPHA", "BRAVO"};
        for (int i = 0; i < 3; ++i) addGame(i, QString("g%1.smc").arg(i), titles[i]);
        GameList[2].Group = "Mine";
        GameListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto rows = [&model] {
            QStringList shown;
            for (int row = 0; row < model.rowCount(); ++row)
                shown << model.data(model.index(row)).toString() + "=" +
                             QString::number(GameList_IndexOfPath(model.data(model.index(row), GameListModel::FileRole).toString()));
            return shown;
        };
        model.showList(ShownList::ofGroup("Ungrouped"));
        QCOMPARE(rows(), (QStringList{"ALPHA=1", "CHARLIE=0"}));
        play(0, 1000);
        QTest::qWait(5);
        play(2, 2000);
        model.showList(ShownList::ofHistory(HistoryList::RecentlyPlayed));
        QCOMPARE(rows(), (QStringList{"BRAVO=2", "CHARLIE=0"}));
        model.showMatches("r");
        QCOMPARE(rows(), (QStringList{"BRAVO   [Mine]=2", "CHARLIE   [Ungrouped]=0"}));

        // Marks come from the window's function, asked for by the game's file.
        QVERIFY(model.data(model.index(0), Qt::DecorationRole).isNull());
        model.setDecoration([](const GameFile& file, int role) { return role == Qt::DecorationRole ? QVariant(file.Name) : QVariant(); });
        QCOMPARE(model.data(model.index(0), Qt::DecorationRole), QVariant(GameList_FileOf(2).Name));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.marksChanged();
        QCOMPARE(changed.size(), 1);

        model.setRowText(1, "CHARLIE II   [Ungrouped]");
        QCOMPARE(changed.size(), 2);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.removeRowAt(0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(rows(), (QStringList{"CHARLIE II   [Ungrouped]=0"}));
        QCOMPARE(model.rowOf(GameList_FileOf(2)), -1);
        QCOMPARE(model.fileAt(5), GameFile());
        model.removeRowAt(3); // not there: nothing happens
        model.clearRows();
        QCOMPARE(model.rowCount(), 0);
    }

    // A group's list in the order chosen: by caption (the default), by when last played or by
    // play time, the games never played after the others in caption order; kept in the settings.
    void sortedLists_data()
    {
        QTest::addColumn<QString>("sortBy");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("caption") << "Caption" << QStringList{"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"};
        QTest::newRow("last played") << "Last Played" << QStringList{"DELTA", "BRAVO", "ECHO", "ALPHA", "CHARLIE"};
        QTest::newRow("play time") << "Play Time" << QStringList{"ECHO", "DELTA", "BRAVO", "ALPHA", "CHARLIE"};
        QTest::newRow("not an order") << "Size" << QStringList{"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"};
    }
    void sortedLists()
    {
        QFETCH(QString, sortBy);
        QFETCH(QStringList, order);
        const QByteArray titles[] = {"CHARLIE", "ECHO", "ALPHA", "BRAVO", "DELTA"};
        for (int i = 0; i < 5; ++i) addGame(i, QString("g%1.smc").arg(i), titles[i]);
        play(1, 9000);  // ECHO
        QTest::qWait(5);
        play(3, 3000);  // BRAVO
        QTest::qWait(5);
        play(4, 4000);  // DELTA
        SaveSetting(AppTitle, "Settings", "SortBy", sortBy);
        Settings_Import("reg", "");
        QStringList listed;
        for (const GameFile& file : ShownList_Members(ShownList::ofGroup("Ungrouped"))) listed << library().find(file)->Title;
        QCOMPARE(listed, order);
        Settings_Export("reg", "");
        QCOMPARE(GetSetting(AppTitle, "Settings", "SortBy"), sortBy == "Size" ? QString("Caption") : sortBy);
    }

    // The text and HTML export can add the play-history columns.
    void exportColumns()
    {
        addGame(0, "g0.smc", "ALPHA");
        addGame(1, "g1.smc", "BRAVO");
        play(0, 3723000);
        play(0, 1000);
        ExportRequest request;
        request.Columns = QStringList{"Caption"} + ExportHistoryColumns;
        const QString file = m_dir.path() + "/list.txt";
        QVERIFY(ExportGameList(request, file));
        QFile text(file);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(text.readAll());
        QVERIFY2(written.contains(QRegularExpression("ALPHA +2 +1:02:04 +" + QDate::currentDate().toString("yyyy-MM-dd") + " ")),
                 qPrintable(written));
        QVERIFY2(written.contains(QRegularExpression("BRAVO +0 +0:00:00 *\r?\n")), qPrintable(written));
        request.Format = ExportFormat::Html;
        QVERIFY(ExportGameList(request, file));
        QFile page(file);
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("<td>1:02:04</td>"));
    }

    // A damaged database, or something that is not a file in its place, is moved aside unchanged
    // with a notice that says where; a new one is kept from then on.
    void damagedDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("garbage") << "garbage" << "could not be read (it is damaged)";
        QTest::newRow("truncated") << "truncated" << "could not be read (it is damaged)";
        QTest::newRow("FIFO") << "fifo" << "is not a regular file";
        QTest::newRow("folder") << "folder" << "is not a regular file";
    }
    void damagedDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        addGame(0, "game.smc", "GAME");
        play(0, 1000);
        const QString file = History_FileName();
        History_Close();
        QByteArray before;
        if (kind == "truncated") {
            QFile whole(file);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            before = whole.read(1500);
            whole.close();
        }
        removeHistory();
        if (kind == "garbage") before = QByteArray(8192, 'x');
        if (!before.isEmpty()) writeFile(file, before);
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir().mkpath(file));
        QVERIFY(History_Open());
        const QString notice = History_OpenNotice();
        QVERIFY2(notice.contains(said) && notice.contains("It was moved, unchanged, to " + file + "."), qPrintable(notice));
        QVERIFY2(notice.endsWith(". A new history is kept from now on."), qPrintable(notice));
        const QString aside = notice.section("It was moved, unchanged, to ", 1).section(". A new history", 0, 0);
        QVERIFY(QFileInfo::exists(aside));
        if (!before.isEmpty()) {
            QFile kept(aside);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
        }
        play(0, 500);
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
    }

    // The sessions table's first page damaged (the header, the schema and the games read well):
    // the file is moved aside as it was at the start, not used; small files are checked before
    // the start writes, large ones off the window's thread while the history is read only, and a
    // play made meanwhile goes to the new history.
    void damagedPage_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("checked at the start") << false;
        QTest::newRow("checked after the start") << true;
    }
    void damagedPage()
    {
        QFETCH(bool, large);
        addGame(0, "game.smc", "GAME");
        play(0, 1000);
        const QString file = History_FileName();
        History_Close();
        const QByteArray damaged = damageSessions(file);
        QVERIFY(!damaged.isEmpty());
        QString heard;
        History_SetNoticeListener([&heard](const QString& notice) { heard = notice; });
        const qint64 inline_ = History_CheckAtOpenBytes;
        const auto restore = qScopeGuard([inline_] {
            History_CheckAtOpenBytes = inline_;
            History_SetNoticeListener({});
        });
        History_CheckAtOpenBytes = large ? 1024 : inline_;
        QVERIFY(History_Open());
        QString notice = History_OpenNotice();
        if (large) {
            QCOMPARE(notice, QString());
            QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1); // read while it is checked
            History_EndSession(History_BeginSession(GameList_FileOf(0), "Snes9X", "stand-in"), 500);
            QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty(), 10000);
            notice = heard;
        }
        QVERIFY2(notice.startsWith("The play history " + file + " could not be read (it is damaged). It was moved, unchanged, to ") &&
                     notice.endsWith(". A new history is kept from now on."),
                 qPrintable(notice));
        const QString aside = notice.section("It was moved, unchanged, to ", 1).section(". A new history", 0, 0);
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == damaged);
        if (!large) play(0, 500);
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
        QCOMPARE(History_TakeWriteProblem(), QString());
    }

    // A large healthy history is checked after the start; a favourite marked before the check
    // ended is stored all the same (the check is finished first), and nothing is moved.
    void largeHistoryWritableAtOnce()
    {
        addGame(0, "game.smc", "GAME");
        play(0, 1000);
        const QString file = History_FileName();
        History_Close();
        const qint64 inline_ = History_CheckAtOpenBytes;
        const auto restore = qScopeGuard([inline_] { History_CheckAtOpenBytes = inline_; });
        History_CheckAtOpenBytes = 1024;
        QVERIFY(History_Open());
        QVERIFY(History_SetFavourite(GameList_FileOf(0), true));
        QCOMPARE(History_OpenNotice(), QString());
        History_Close();
        QVERIFY(History_Open());
        QVERIFY(History_IsFavourite(GameList_FileOf(0)));
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
        QCOMPARE(History_FileName(), file);
    }

    // Damage a statement meets during a session: the file is moved aside at the next start.
    void damageMetDuringSession()
    {
        addGame(0, "game.smc", "GAME");
        play(0, 1000);
        const QString file = History_FileName();
        History_Close();
        QVERIFY(History_Open());
        // Another program's write makes the open connection read its pages again.
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "INSERT OR REPLACE INTO meta(key, value) VALUES('outside', 1); PRAGMA wal_checkpoint(TRUNCATE)", nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(other);
        QVERIFY(!damageSessions(file).isEmpty());
        History_EndSession(History_BeginSession(GameList_FileOf(0), "Snes9X", "stand-in"), 500);
        QVERIFY(!History_TakeWriteProblem().isEmpty());
        History_Close();
        QVERIFY(History_Open());
        const QString notice = History_OpenNotice();
        QVERIFY2(notice.contains("could not be read (it is damaged). It was moved, unchanged, to "), qPrintable(notice));
        play(0, 500);
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
        History_Close();
        QVERIFY(History_Open());
        QCOMPARE(History_OpenNotice(), QString());
    }

    // A healthy history with something else in the way (a side file that is not a file) is never
    // called damaged nor moved: it is shown read only, unchanged, and the notice says what is in
    // the way, in whole sentences.
    void healthyHistoryInTheWay_data()
    {
        QTest::addColumn<QString>("side");
        QTest::newRow("-wal is a folder") << "-wal";
        QTest::newRow("-shm is a FIFO") << "-shm";
    }
    void healthyHistoryInTheWay()
    {
        QFETCH(QString, side);
        addGame(0, "game.smc", "GAME");
        play(0, 1000);
        QVERIFY(History_SetFavourite(GameList_FileOf(0), true));
        const QString file = History_FileName();
        History_Close();
        QFile whole(file);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray before = whole.readAll();
        whole.close();
        QFile::remove(file + side);
        if (side == "-wal") QVERIFY(QDir().mkpath(file + side));
        else QCOMPARE(::mkfifo(QFile::encodeName(file + side).constData(), 0600), 0);
        const auto clear = qScopeGuard([&] {
            QDir(file + "-wal").removeRecursively();
            QFile::remove(file + side);
        });
        const QStringList asideBefore = QDir(QFileInfo(file).path()).entryList({"history.sqlite.*"});
        QVERIFY(History_Open());
        const QString notice = History_OpenNotice();
        QVERIFY2(notice.contains("its side file " + file + side + " is in the way") && !notice.contains("damaged") &&
                     notice.contains(". It is shown but not written this session. Nothing in it was changed."),
                 qPrintable(notice));
        QCOMPARE(History_FileName(), file);
        QVERIFY(History_IsFavourite(GameList_FileOf(0)));
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
        History_Close();
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QVERIFY(whole.readAll() == before);
        QCOMPARE(QDir(QFileInfo(file).path()).entryList({"history.sqlite.*"}), asideBefore);
    }

    // A verification's writes between a look at a game's history and its next play: the play is
    // recorded (a statement left on a row kept an old snapshot, and the write failed as locked).
    void playsAfterVerification()
    {
        addGame(0, "game.smc", "GAME");
        addGame(1, "other.smc", "OTHER");
        play(0, 1000);
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
        HistoryList_Shown();
        const VerifyReport report = Verify_Run(Verify_ListedGames(), DatSet(), History_FileName());
        QCOMPARE(report.FilesHashed, 2);
        QVERIFY(report.KeepProblem.isEmpty());
        play(0, 2000);
        QVERIFY(History_SetFavourite(GameList_FileOf(1), true));
        QCOMPARE(History_TakeWriteProblem(), QString());
        History_Close();
        QVERIFY(History_Open());
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 2);
        QCOMPARE(History_Of(GameList_FileOf(0)).PlayedMs, qint64(3000));
        QVERIFY(History_IsFavourite(GameList_FileOf(1)));
    }

    // Another program holding the history at the start: it is never called damaged nor moved
    // aside. Read only while the other program only reads it (favourites shown, plays kept and
    // written once it lets go); left alone for the run when it holds it whole.
    void busyAtStart_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::addColumn<bool>("readable");
        QTest::newRow("exclusive lock") << "exclusive" << false;
        QTest::newRow("reader, rollback journal") << "reader" << true;
    }
    // The schema's version is kept in the file: a database made before versions (and before the
    // imported plays' columns) is brought up to date with its plays kept; a newer one is used as
    // it is, never lowered.
    // An import reads the images of the games new to the history ahead of time (off the window's
    // thread); what was read is used only while the file is unchanged.
    void readAhead()
    {
        addGame(0, "known.smc", "KNOWN");
        addGame(1, "new.smc", "NEW");
        addGame(2, "changed.smc", "BEFORE");
        play(0, 1000);
        QCOMPARE(History_FilesToRead({GameList_FileOf(0), GameList_FileOf(1), GameList_FileOf(2)}), (QStringList{roms() + "new.smc", roms() + "changed.smc"}));
        History_ReadAhead(History_FilesToRead({GameList_FileOf(1), GameList_FileOf(2)}), nullptr);
        // Rewritten since it was read: same size, other bytes, another time.
        const QByteArray after = makeRomImage("AFTERWARD");
        QFile changed(roms() + "changed.smc");
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write(after);
        QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        changed.close();
        QCOMPARE(History_Import({{GameList_FileOf(1), true, -1, {}}, {GameList_FileOf(2), true, -1, {}}}), 2);
        const QString sha1 = QString::fromLatin1(QCryptographicHash::hash(after, QCryptographicHash::Sha1).toHex());
        QCOMPARE(query("SELECT sha1 FROM games WHERE file = 'changed.smc'"), QStringList{sha1});
        QVERIFY(History_IsFavourite(GameList_FileOf(1)) && History_IsFavourite(GameList_FileOf(2)));
        QCOMPARE(History_FilesToRead({GameList_FileOf(0), GameList_FileOf(1), GameList_FileOf(2)}), QStringList());
    }

    // What a verification kept for a file as it is now is the game's key too: not read again. A
    // kept hash of the file before it changed is not taken.
    void verificationsHashTaken()
    {
        addGame(0, "kept.smc", "KEPT");
        addGame(1, "stale.smc", "STALE");
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(roms() + "kept.smc").constData(), &info), 0);
        const qint64 mtimeNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(History_FileName()).constData(), &db), SQLITE_OK);
        const QByteArray rows = QStringLiteral(
            "CREATE TABLE image_hashes(path TEXT PRIMARY KEY, size INTEGER NOT NULL, mtime_ns INTEGER NOT NULL, crc32 TEXT, sha1 TEXT,"
            " md5 TEXT, image_size INTEGER, verdict TEXT, dat_game TEXT, dat_name TEXT);"
            "INSERT INTO image_hashes(path, size, mtime_ns, sha1) VALUES('%1kept.smc', %2, %3, 'aaaa');"
            "INSERT INTO image_hashes(path, size, mtime_ns, sha1) VALUES('%1stale.smc', %2, %4, 'bbbb');")
                                    .arg(roms()).arg(info.st_size).arg(mtimeNs).arg(mtimeNs - 1000000000)
                                    .toUtf8();
        QCOMPARE(sqlite3_exec(db, rows.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        QVERIFY(History_SetFavourite(GameList_FileOf(0), true));
        QVERIFY(History_SetFavourite(GameList_FileOf(1), true));
        QCOMPARE(query("SELECT file, sha1 FROM games ORDER BY file"),
                 (QStringList{"kept.smc|aaaa", "stale.smc|" + GameImage_Hash(roms() + "stale.smc", QCryptographicHash::Sha1, true)}));
    }

    void schemaVersions_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("made before versions") << 0 << 2;
        QTest::newRow("a newer copy's") << 7 << 7;
    }
    void schemaVersions()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        addGame(0, "game.smc", "GAME");
        play(0, 1000);
        const QString file = History_FileName();
        History_Close();
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
        if (before == 0)
            QCOMPARE(sqlite3_exec(other, "ALTER TABLE games DROP COLUMN imported_last_ms; ALTER TABLE games DROP COLUMN imported_plays;",
                                  nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, QByteArray("PRAGMA user_version = " + QByteArray::number(before)).constData(), nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(other);
        QVERIFY(History_Open());
        QCOMPARE(History_OpenNotice(), QString());
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
        QVERIFY(History_Import({{GameList_FileOf(0), false, 3, QDateTime::currentDateTime()}}) > 0);
        QCOMPARE(History_Of(GameList_FileOf(0)).ImportedPlays, 3);
        History_Close();
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
        sqlite3_stmt* version = nullptr;
        QCOMPARE(sqlite3_prepare_v2(other, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(version), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(version, 0), after);
        sqlite3_finalize(version);
        sqlite3_close(other);
        QVERIFY(History_Open());
    }

    void busyAtStart()
    {
        QFETCH(QString, hold);
        QFETCH(bool, readable);
        addGame(0, "game.smc", "GAME");
        play(0, 1000);
        QVERIFY(History_SetFavourite(GameList_FileOf(0), true));
        const QString file = History_FileName();
        History_Close();
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
        sqlite3_stmt* reading = nullptr;
        if (hold == "exclusive") {
            QCOMPARE(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        } else {
            QCOMPARE(sqlite3_exec(other, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_prepare_v2(other, "SELECT * FROM sessions", -1, &reading, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_step(reading), SQLITE_ROW); // a read transaction, left open
        }
        const QStringList filesBefore = QDir(QFileInfo(file).path()).entryList(QDir::Files);
        QCOMPARE(History_Open(), readable);
        const QString notice = History_OpenNotice();
        QVERIFY2(notice.startsWith("The play history " + file + " is in use by another program") && notice.endsWith("Nothing in it was changed."),
                 qPrintable(notice));
        QVERIFY(!notice.contains("damaged"));
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files), filesBefore); // nothing moved aside
        QCOMPARE(History_IsFavourite(GameList_FileOf(0)), readable);
        const qint64 session = History_BeginSession(GameList_FileOf(0), "Snes9X", "stand-in");
        QVERIFY(readable ? session < 0 : session == 0);
        sqlite3_finalize(reading);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        History_EndSession(session, 1500);
        QCOMPARE(History_PendingPlays(), 0);
        History_Close();
        QVERIFY(History_Open());
        QCOMPARE(History_OpenNotice(), QString());
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, readable ? 2 : 1);
        QVERIFY(History_IsFavourite(GameList_FileOf(0)));
    }

    // A disk that fills: nothing is said done that was not stored. The star is not set, the
    // import says it failed, a play is kept and written once writes succeed again.
    void fullDisk()
    {
        addGame(0, "game.smc", "GAME");
        addGame(1, "other.smc", "OTHER");
        QVERIFY(History_SetFavourite(GameList_FileOf(1), false)); // the database has been written once
        {
            // An empty write-ahead log: every write must grow a file.
            sqlite3* other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(History_FileName()).constData(), &other), SQLITE_OK);
            QCOMPARE(sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(other);
        }
        struct rlimit before {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit full = before;
        full.rlim_cur = 1;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        const bool starred = History_SetFavourite(GameList_FileOf(0), true);
        const int imported = History_Import({{GameList_FileOf(0), true, 4, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))}});
        const qint64 session = History_BeginSession(GameList_FileOf(0), "Snes9X", "stand-in");
        History_EndSession(session, 1500);
        const int pending = History_PendingPlays();
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, oldHandler);
        QVERIFY(!starred);
        QVERIFY(!History_IsFavourite(GameList_FileOf(0)));
        QCOMPARE(imported, -1);
        QVERIFY(session < 0);
        QCOMPARE(pending, 1);
        QVERIFY(History_TakeWriteProblem().startsWith("The play history could not be written to " + History_FileName()));
        // The next write writes the kept play too.
        QVERIFY(History_SetFavourite(GameList_FileOf(1), true));
        QCOMPARE(History_PendingPlays(), 0);
        History_Close();
        QVERIFY(History_Open());
        QVERIFY(!History_IsFavourite(GameList_FileOf(0)));
        QVERIFY(History_IsFavourite(GameList_FileOf(1)));
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
        QCOMPARE(History_Of(GameList_FileOf(0)).ImportedPlays, 0);
        QCOMPARE(History_Of(GameList_FileOf(0)).PlayedMs, qint64(1500));
    }

    // A write that fails (the file held by another program) never stops a launch, and is said
    // once in a session.
    void failedWriteSaidOnce()
    {
        writeFile(emu() + "snes9x.bat", "echo played >> \"" + m_dir.path().toUtf8() + "/played.txt\"\n");
        addGame(0, "game.smc", "GAME");
        Settings.Snapshots_UseWizard = 1;
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(History_FileName()).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        LaunchEmu(GameList_FileOf(index));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QFile played(m_dir.path() + "/played.txt");
        QVERIFY(played.open(QIODevice::ReadOnly));
        QCOMPARE(played.readAll(), QByteArray("played\nplayed\n"));
        QStringList said;
        for (const QString& message : m_prompts.messages())
            if (message.startsWith("The play history could not be written to " + History_FileName())) said << message;
        QCOMPARE(said.size(), 1);
        QVERIFY(said.first().contains("Games still start; a play that could not be written is kept and written as soon as"));
        // Kept, not lost: written with the next write once the other program let go.
        QCOMPARE(History_PendingPlays(), 2);
        QVERIFY(History_SetFavourite(GameList_FileOf(0), true));
        QCOMPARE(History_PendingPlays(), 0);
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 2);
    }
};

CARTOBOX_TEST_MAIN(new HistoryTest)
#include "tst_history.moc"
