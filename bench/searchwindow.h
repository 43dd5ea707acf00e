#pragma once
// Shared by the search benchmarks: the real main window over a table of Games games whose titles
// are made of common words ("Super Mario 15"), each in a folder of its own hundred ("/roms/0/").

#include "ground/modDeclarations.h"
#include "library/gamefile.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "ui/main/frmMain.h"

#include <functional>
#include <memory>

namespace bench {

// Each is told every game's row and file as it is listed.
inline std::unique_ptr<frmMain> searchWindow(int Games, const std::function<void(int, const GameFile&)>& Each = {})
{
    Emulators_Define();
    Settings_Import(QStringLiteral("reg"), QString());
    GameList_SetSize(Games);
    auto window = std::make_unique<frmMain>(QString());
    window->Form_Load();
    window->resize(800, 600);
    window->show();
    static const char* const words[] = {"Super", "Mario", "Zelda", "Kart", "Donkey", "Kong", "Final",
                                        "Fantasy", "Star", "Fox", "Metroid", "Castle", "Street", "Fighter"};
    for (int i = 0; i < Games; ++i) {
        const QString title = QString::fromLatin1(words[i % 14]) + QLatin1Char(' ') + QString::fromLatin1(words[(i / 14) % 14]) +
                              QStringLiteral(" %1").arg(i);
        const GameFile file = GameFile::at(QStringLiteral("/roms/%1/").arg(i / 100), QStringLiteral("game%1.sfc").arg(i));
        GameList[i] = {title, file.Name, QString(), QString(), file.Folder, UngroupedGroup, QStringLiteral("Default"), QStringLiteral("Default")};
        if (Each) Each(i, file);
    }
    return window;
}

} // namespace bench
