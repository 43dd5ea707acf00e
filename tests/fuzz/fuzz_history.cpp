// libFuzzer entry: any bytes as the play history's database file, opened as at a start, then
// used: a favourite marked, a play recorded, the lists read, a verification keeping its hashes in
// the same file. A file moved aside keeps the bytes it had.
#include "history/modHistory.h"
#include "lists/historylists.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "verify/modDat.h"
#include "verify/modVerify.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* s_root = nullptr;
QString s_folder, s_game;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir root;
    s_root = &root;
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + QStringLiteral("/data")));
    static QCoreApplication application(*argc, *argv);
    s_folder = root.path() + QStringLiteral("/history");
    const QString roms = root.path() + QStringLiteral("/roms/");
    QDir().mkpath(roms);
    s_game = roms + QStringLiteral("Game.sfc");
    QFile game(s_game);
    if (!game.open(QIODevice::WriteOnly)) std::abort();
    game.write(QByteArray(32768, 'g'));
    game.close();
    GameList_Clear();
    GameList[0] = {QStringLiteral("Game"), QStringLiteral("Game.sfc"), QString(), QString(), roms, UngroupedGroup,
                   QStringLiteral("Default"), QStringLiteral("Default")};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QDir(s_folder).removeRecursively();
    QDir().mkpath(s_folder);
    const QString file = s_folder + QStringLiteral("/history.sqlite");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) std::abort();
        out.write(input);
    }
    if (History_Open(s_folder)) {
        History_Of(GameList_FileOf(0));
        History_SetFavourite(GameList_FileOf(0), true);
        const qint64 session = History_BeginSession(GameList_FileOf(0), QStringLiteral("Nlke"), QStringLiteral("fuzz"));
        History_EndSession(session, 1000);
        for (HistoryList list : {HistoryList::Favourites, HistoryList::RecentlyPlayed, HistoryList::MostPlayed})
            HistoryList_Members(list);
        History_Close();
    }
    Verify_Run(QStringList{s_game}, DatSet(), file);
    // What was moved aside is the file as it was.
    for (const QString& name : QDir(s_folder).entryList(QDir::Files)) {
        if (name.startsWith(QLatin1String("history.sqlite.")) && !name.endsWith(QLatin1String("-wal")) &&
            !name.endsWith(QLatin1String("-shm"))) {
            QFile aside(s_folder + QLatin1Char('/') + name);
            if (!aside.open(QIODevice::ReadOnly)) std::abort();
            // A file found damaged only once in use may have had its journal mode switched, which
            // writes the header's bookkeeping (the mode, the change counter, the version it is
            // valid for and the library's version); every other byte is the file's own.
            QByteArray kept = aside.readAll(), given = input;
            if (kept.size() >= 100 && given.size() >= 100 && kept.startsWith("SQLite format 3")) {
                for (int at : {18, 19, 24, 25, 26, 27, 92, 93, 94, 95, 96, 97, 98, 99}) kept[at] = given[at] = 0;
            }
            if (kept != given) std::abort();
        }
    }
    return 0;
}
