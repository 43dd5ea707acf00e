// Saving everything at close with 1000 games, against QSettings alone writing the same values and
// syncing once: the cost of our own code over the store's.
#include "benchutil.h"

#include "ground/modDeclarations.h"
#include "library/modSave.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "settings/modEmulators.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    // The variable is set before the application object exists, so any configuration path resolved
    // from it afterwards lies inside the temporary folder and not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCoreApplication application(argc, argv);

    Emulators_Define();
    Settings_Import(QStringLiteral("reg"), QString());
    for (int f = 0; f < 10; ++f)
        GameFolderList[f].Path = QStringLiteral("/home/player/roms/folder %1/").arg(f);
    for (int g = 0; g < 20; ++g) GroupList[g] = QStringLiteral("Group %1").arg(g);
    for (int i = 0; i < 1000; ++i) {
        Game& game = GameList[i];
        game.Title = QStringLiteral("Super Game Number %1").arg(i);
        game.Filename = QStringLiteral("Game File %1.smc").arg(i);
        game.Folder = GameFolderList[i % 10].Path;
        // Only games whose index divides by 3 get a named group, taken from the twenty by index
        // modulo 20: game 0 gets Group 0, game 3 gets Group 3, game 1 stays ungrouped.
        game.Group = i % 3 ? UngroupedGroup : GroupList[i % 20];
        game.Emulator = QStringLiteral("Default");
        game.Profile = QStringLiteral("Default");
        // Every seventh game (0, 7, … 994, so 143 of them) also carries the names of an unzipped
        // copy.
        if (i % 7 == 0) {
            game.UnzippedName = QStringLiteral("GAME%1~1.SMC").arg(i);
            game.UnzippedLongName = QStringLiteral("game file %1.smc").arg(i);
        }
    }

    // The same keys and values, as SaveEverything writes them.
    QList<QPair<QString, QString>> values;
    {
        // One real save is read back key by key, so the reference below writes exactly the same
        // keys and values, all as strings.
        SaveEverything();
        QSettings written(SettingsStore_FileName(AppTitle), QSettings::IniFormat);
        for (const QString& key : written.allKeys()) values.append({key, written.value(key).toString()});
    }
    const QString ours = SettingsStore_FileName(AppTitle);
    const QString reference = dir.path() + QStringLiteral("/reference.ini");

    auto freshOurs = [&] {
        // The store is reset and its file removed, then one key is read as start-up does, so the
        // timed save pays neither for an old file nor for the first opening.
        SettingsStore_Reset();
        QFile::remove(ours);
        GetSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("MainForm")); // opened at start-up
    };
    std::unique_ptr<QSettings> plain;
    auto freshReference = [&] {
        // The previous QSettings is destroyed before its file is removed, so it cannot write its
        // contents back after the removal.
        plain.reset();
        QFile::remove(reference);
        plain = std::make_unique<QSettings>(reference, QSettings::IniFormat);
        // A read before timing, matching the start-up read on the other side, so neither timed
        // block is the store's first access.
        plain->value(QStringLiteral("x"));
    };

    std::vector<double> ref, mine;
    // Each round times the reference and then ours back to back, so a slow spell of the machine
    // falls on both; the medians of 41 rounds are compared.
    for (int round = 0; round < 41; ++round) {
        freshReference();
        ref.push_back(bench::seconds([&] {
            for (const auto& [key, value] : values) plain->setValue(key, value);
            plain->sync();
        }));
        freshOurs();
        mine.push_back(bench::seconds([] { SaveEverything(); }));
    }
    // The ratio is our median over the reference's: 1.3 ms against 1.0 ms gives 1.30, which still
    // passes, and only then does the program return 0.
    const double r = bench::median(ref), o = bench::median(mine), ratio = o / r;
    std::printf("save at close, 1000 games: QSettings alone %.3f ms, cartobox %.3f ms, ratio %.3f "
                "(target <= 1.30) %s\n",
                r * 1e3, o * 1e3, ratio, ratio <= 1.3 ? "OK" : "OVER");
    return ratio <= 1.3 ? 0 : 1;
}
