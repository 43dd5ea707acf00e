// libFuzzer entry: any bytes as the settings file, read the way the program reads it at start:
// the settings with the window's place, the game folder list, the group list, and the stored
// records of a few games merged into the game table.
#include "ground/modDeclarations.h"
#include "ground/prompts.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "library/modListStorage.h"
#include "settings/modEmulators.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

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

// Fixed games the stored sections can name (the seed corpus holds sections for them).
void fillGames()
{
    GameList_Clear();
    const QStringList names = {QStringLiteral("a.smc"), QStringLiteral("B.smc"), QStringLiteral("b.smc"),
                               QStringLiteral("c.zip")};
    for (int i = 0; i < names.size(); ++i)
        GameList[i] = {names[i], names[i], QString(), QString(), QStringLiteral("/tmp/cartobox-seed/f/"),
                       UngroupedGroup, QStringLiteral("Default"), QStringLiteral("Default")};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir root;
    s_root = &root;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    static QCoreApplication application(*argc, *argv);
    s_folder = root.path() + QStringLiteral("/config/") + AppTitle;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every run starts from this file alone: no copies of damaged files pile up.
    QDir(s_folder).removeRecursively();
    QDir().mkpath(s_folder);
    {
        QFile file(s_folder + QLatin1Char('/') + AppTitle + QStringLiteral(".ini"));
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    SettingsStore_Reset();
    Settings_Clear();
    Emulators_Define();
    Settings_Import(QStringLiteral("reg"), QString());
    GameFolders_Import(QStringLiteral("reg"), QString());
    GroupList_Clear();
    GroupList_Import(QStringLiteral("reg"), QString());
    fillGames();
    GameList_Import(QStringLiteral("reg"), QString());
    GameList_TagDuplicates();
    // What was read must hold together: the fields the launch and the lists rely on.
    if (!IsUsableUnzipFolder(Settings.UnzipFolder)) std::abort();
    for (int i = 0; i < 4; ++i)
        if (GameList[i].Title.isEmpty() || GameList[i].Group.isEmpty()) std::abort();
    SettingsStore_Reset();
    return 0;
}
