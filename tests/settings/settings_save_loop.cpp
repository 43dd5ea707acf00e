// Saves every setting again and again, each round with a new generation number in every value,
// until it is killed. The test kills it at random moments and reads what it left behind.
#include "ground/modDeclarations.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Emulators_Define();
    Settings_Import(QStringLiteral("reg"), QString());
    std::printf("ready\n");
    std::fflush(stdout);
    for (qint32 generation = 1;; ++generation) {
        const QString g = QString::number(generation);
        Settings.SnapshotFolder = Settings.SpcFolder = Settings.ExportFolder =
            Settings.UnzipFolder = QStringLiteral("/gen/") + g + QLatin1Char('/');
        Settings.DefaultEmulator = Settings.DefaultGroup = Settings.SPC_App = Settings.SPC_OpenWith =
            Settings.Snapshots_NoSnapPic = g;
        Settings.MainForm = {generation, generation, generation, generation, 0};
        for (EmulatorDefinition& emulator : Emulators)
            emulator.Folder = emulator.SaveFolder = emulator.DefaultProfile = g;
        // A large game list section makes every save take long enough to be interrupted.
        for (int i = 0; i < 1000; ++i)
            SaveSetting(AppTitle, QStringLiteral("Game List\\/roms/"),
                        QStringLiteral("game %1.smc").arg(i), g + QStringLiteral(";Ungrouped;Default;Default"));
        Settings_Export(QStringLiteral("reg"), QString());
    }
}
