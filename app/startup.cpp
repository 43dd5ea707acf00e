#include "app/startup.h"

#include "Snes9X_Profiler.h"
#include "app/frmEventLog.h"
#include "app/modDeclarations.h"
#include "library/frmLoadGameList.h"
#include "library/modGameScan.h"
#include "settings/modEmulators.h"
#include "snapshots/frmSnapshotWizard.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "ui/main/frmMain.h"

std::unique_ptr<Snes9X_Profiler> Snes9XProfiler;

Snes9X_Profiler& Snes9XProfiler_Instance()
{
    if (!Snes9XProfiler) {
        Snes9XProfiler = std::make_unique<Snes9X_Profiler>();
        Snes9XProfiler->setReg_AppName(AppTitle);
        Snes9XProfiler->setReg_Section(QStringLiteral("Profiles"));
    }
    return *Snes9XProfiler;
}

frmMain* Main(const QString& commandLine)
{
    Snes9XProfiler.reset();
    Snes9XProfiler_Instance();

    ImageTypes_Fill();

    if (IsDebugCommandLine(commandLine)) {
        DebugMode = true;
        // Open before anything else is logged, so every start-up line reaches it.
        frmEventLog::ensure();
    }

    Emulators_Define();
    Settings_Import(QStringLiteral("reg"), QString());
    GameFolders_Import(QStringLiteral("reg"), QString());

    setLoadProgressWindowFactory([] { return std::make_unique<frmLoadGameList>(); });
    setSnapshotWizardFactory([] { return std::make_unique<frmSnapshotWizard>(); });
    auto* window = new frmMain(commandLine);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Form_Load();
    window->showAsSaved();
    return window;
}
