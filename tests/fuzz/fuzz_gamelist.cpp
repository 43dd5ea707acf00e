// libFuzzer entry: any bytes as a gamelist.xml in a game folder, read as the import reads one
// for its preview. A refused file matches nothing; a read one matches only listed games.
#include "collection/modGamelist.h"
#include "library/library.h"
#include "library/modGroupList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* s_root = nullptr;
QString s_folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir root;
    s_root = &root;
    static QCoreApplication application(*argc, *argv);
    s_folder = root.path() + QStringLiteral("/roms/");
    QDir().mkpath(s_folder);
    // The games the seeds' entries name ("./Game.sfc", "./b.smc", "./c.zip").
    GameList_Clear();
    const QStringList names = {QStringLiteral("Game.sfc"), QStringLiteral("b.smc"), QStringLiteral("c.zip")};
    for (int i = 0; i < names.size(); ++i) {
        QFile game(s_folder + names[i]);
        if (!game.open(QIODevice::WriteOnly)) std::abort();
        game.write("game");
        GameList[i] = {names[i], names[i], QString(), QString(), s_folder, UngroupedGroup, QStringLiteral("Default"),
                       QStringLiteral("Default")};
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = s_folder + QStringLiteral("gamelist.xml");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const GamelistPlan plan = Gamelist_Plan(path);
    if (!plan.Error.isEmpty() && !plan.Matches.isEmpty()) std::abort();
    for (const GamelistPlan::Match& match : plan.Matches)
        if (!library().find(match.Game)) std::abort();
    Gamelist_PlanText(plan);
    return 0;
}
