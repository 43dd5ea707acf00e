// The play history's own costs, each against its reference measured in the same run:
//   choosing "Most Played" (10 000 games, all played) and "Recently Played" against refilling a
//   bare list with the same entries (target 1.5);
//   recording a session's start and end against two bare SQLite inserts of the same rows with
//   the same settings (target 2).
#include "benchutil.h"

#include "history/modHistory.h"
#include "lists/historylists.h"
#include "library/library.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <sqlite3.h>

// Times two things against references built in the same run: filling the game list from the Most
// Played and Recently Played histories, and recording a session's start and end. The exit status
// is 0 when every comparison meets its target, 2 when set-up fails, and otherwise the comparisons'
// results ORed together.
int main(int argc, char** argv)
{
    // HOME and the XDG folders are pointed into this temporary folder, so the history database and
    // settings are made there and are removed with it.
    QTemporaryDir dir;
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString roms = dir.path() + QStringLiteral("/roms/");
    QDir().mkpath(roms);

    // 10 000 games in the table, every one played, with 100 000 sessions in all.
    constexpr int kGames = 10000;
    // The table is sized before the loop fills entries 0 to 9999 by index.
    GameList_SetSize(kGames);
    QStringList captions;
    for (int i = 0; i < kGames; ++i) {
        // Padded to five digits, so game 42 becomes "game 00042.smc", the same file name the
        // seeded rows use.
        const QString name = QStringLiteral("game %1.smc").arg(i, 5, 10, QChar('0'));
        GameList[i] = {QStringLiteral("Game Number %1").arg(i), name, {}, {}, roms, QStringLiteral("Ungrouped"),
                       QStringLiteral("Default"), QStringLiteral("Default")};
    }
    // A history that cannot be opened returns 2, which is kept apart from the 1 that a missed
    // target gives.
    if (!History_Open(dir.path() + QStringLiteral("/data/Cartobox"))) return 2;
    {
        // The rows are seeded through a second connection in one transaction: each game gets 10
        // plays and ten sessions, so 100 000 sessions in all.
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(History_FileName()).constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kGames; ++i) {
            // played_ms is i * 7919 mod 1000003, so the times are spread out and do not rise with
            // i (i = 2 gives 15838). last_played_ms rises by one per game.
            const QByteArray row = QStringLiteral("INSERT INTO games(sha1, size, folder, file, plays, played_ms, last_played_ms) "
                                                  "VALUES('%1', 65536, '%2', 'game %3.smc', 10, %4, %5)")
                                       .arg(i)
                                       .arg(roms)
                                       .arg(i, 5, 10, QChar('0'))
                                       .arg(qint64(i) * 7919 % 1000003)
                                       .arg(1700000000000LL + i)
                                       .toUtf8();
            sqlite3_exec(db, row.constData(), nullptr, nullptr, nullptr);
            for (int s = 0; s < 10; ++s)
                sqlite3_exec(db, QStringLiteral("INSERT INTO sessions(game, slot, program, started_ms, length_ms, open) VALUES(%1, 'Snes9X', 'mednafen', 1700000000000, 60000, 0)")
                                     .arg(i + 1).toUtf8().constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // The history is reopened so that it reads rows it did not write itself.
    History_Close();
    if (!History_Open(dir.path() + QStringLiteral("/data/Cartobox"))) return 2;

    int status = 0;
    frmMain window{QString()};
    QListWidget bare;
    for (const HistoryList list : {HistoryList::MostPlayed, HistoryList::RecentlyPlayed}) {
        const QList<GameFile> members = HistoryList_Members(list);
        QStringList texts;
        // The reference fills the same library titles that the history list shows.
        for (const GameFile& file : members) texts << library().find(file)->Title;
        // Repeated so that the short list is timed over more than a few microseconds.
        const int times = members.size() < 1000 ? 100 : 1;
        const auto reference = [&] {
            for (int i = 0; i < times; ++i) {
                bare.clear();
                bare.addItems(texts);
            }
        };
        const auto ours = [&] {
            for (int i = 0; i < times; ++i) window.lstGameList_AddGameList(ShownList::ofHistory(list));
        };
        const QByteArray name = "choosing \"" + HistoryList_Caption(list).toUtf8() + "\" (" + QByteArray::number(members.size()) +
                                " of 10000 games) vs refilling a bare list";
        // Results are ORed, so either list that misses its target makes the status nonzero.
        status |= bench::compare(name.constData(), reference, ours, 1.5, 15);
    }

    // A session: the game file is there, its history known by path and size.
    QByteArray image(65536, '\x42');
    QFile game(roms + QStringLiteral("game 00000.smc"));
    // A missing or short game file is a set-up failure, not a slow result.
    if (!game.open(QIODevice::WriteOnly) || game.write(image) != image.size()) return 2;
    game.close();
    sqlite3* bareDb = nullptr;
    const QByteArray barePath = QFile::encodeName(dir.path() + QStringLiteral("/bare.sqlite"));
    sqlite3_open(barePath.constData(), &bareDb);
    sqlite3_exec(bareDb, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                         "CREATE TABLE sessions(id INTEGER PRIMARY KEY, game INTEGER NOT NULL, slot TEXT NOT NULL, program TEXT NOT NULL,"
                         " started_ms INTEGER NOT NULL, length_ms INTEGER, open INTEGER NOT NULL DEFAULT 1);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(bareDb, "INSERT INTO sessions(game, slot, program, started_ms, length_ms, open) VALUES(?1, 'Snes9X', 'mednafen', ?2, ?3, ?4)",
                       -1, &insert, nullptr);
    const auto twoInserts = [&] {
        for (int i = 0; i < 2; ++i) {
            // One prepared statement is reset and rebound for every row, so the reference pays no
            // parse cost.
            sqlite3_reset(insert);
            sqlite3_bind_int64(insert, 1, 1);
            sqlite3_bind_int64(insert, 2, 1700000000);
            sqlite3_bind_int64(insert, 3, 60000);
            // The open column is bound to 0 for the first row and 1 for the second.
            sqlite3_bind_int64(insert, 4, i);
            sqlite3_step(insert);
        }
    };
    // The session that BeginSession returns is ended straight away with a length of 60 000 ms.
    const auto session = [&] { History_EndSession(History_BeginSession(GameList_FileOf(0), QStringLiteral("Snes9X"), QStringLiteral("mednafen")), 60000); };
    // Each timing then covers 100 sessions on one side and 200 bare inserts on the other.
    const auto hundred = [](const std::function<void()>& work) { return [work] { for (int i = 0; i < 100; ++i) work(); }; };
    status |= bench::compare("a session's start and end x100 vs two bare inserts x100", hundred(twoInserts), hundred(session), 2.0, 15);
    sqlite3_finalize(insert);
    sqlite3_close(bareDb);
    // The history is closed before dir's destructor removes the folder that holds its database.
    History_Close();
    return status;
}
