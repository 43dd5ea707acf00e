#include "Snes9X_Profiler.h"
#include "ui/frmEventLog.h"
#include "settings/language.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/ownerlock.h"
#include "history/modHistory.h"
#include "ground/prompts.h"
#include "settings/settingsstore.h"
#include "ground/qtprompts.h"
#include "app/startup.h"
#include "settings/profilerinstance.h"
#include "ground/termination.h"
#include "ui/main/frmMain.h"
#include "rename/modDatRename.h"
#include "app/verifycli.h"

#include <QCoreApplication>
#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Verification from the command line needs no display.
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        if (VerifyCli_Asked(arguments)) {
            QCoreApplication application(argc, argv);
            QCoreApplication::setApplicationName(AppTitle);
            Language_InstallChosen();
            return VerifyCli_Run(arguments, [] { return DatRename_CommandLine(); });
        }
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppTitle);
    // The player's language (the desktop's, or the one chosen in General Options).
    Language_InstallChosen();
    QApplication::setApplicationVersion(QStringLiteral(CARTOBOX_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/cartobox.svg")));
    QApplication::setDesktopFileName(QStringLiteral("org.cartobox.Cartobox"));
    // Closing the main window ends the process, not closing the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
    setPrompts(&prompts);

    // One settings file, one owner: a second copy would overwrite the first one's changes.
    OwnerLock owner(SettingsStore_OwnerLockName(AppTitle));
    switch (owner.take()) {
    case OwnerLock::State::Owned:
        break;
    case OwnerLock::State::RunningHere: {
        const QString text = AlreadyRunningText(owner.pid(), owner.host());
        fprintf(stderr, "%s\n", qPrintable(QString(text).replace(vbCrLf, QStringLiteral("\n"))));
        fflush(stderr);
        MsgBox(text, MsgButtons::OK, MsgIcon::Information);
        return 1;
    }
    case OwnerLock::State::Doubtful: {
        // Never taken without the user: a copy on another computer may be saving right now.
        const QString text = DoubtfulLockText(owner.doubtText());
        fprintf(stderr, "%s\n", qPrintable(QString(text).replace(vbCrLf, QStringLiteral("\n"))));
        fflush(stderr);
        if (MsgBox(text, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) return 1;
        if (!owner.takeOver()) {
            MsgBox(QCoreApplication::translate("main", "The lock file %1 could not be taken over; %2 ends without changing anything.")
                       .arg(SettingsStore_OwnerLockName(AppTitle), AppTitle),
                   MsgButtons::OK, MsgIcon::Critical);
            return 1;
        }
        break;
    }
    }
    SettingsStore_RemoveUnfinishedWrites(AppTitle);
    EventLogWindowSink eventLog;
    setEventLogSink(&eventLog);

    // A signal during start-up waits for the main window: saving half-loaded lists would lose games.
    QPointer<frmMain> window;
    bool pending = false;
    TerminationSignals terminationSignals([&] {
        if (window) window->endSession();
        else pending = true;
    });
    window = Main(CommandLineText(QApplication::arguments()));
    // The notices of the start come once the window is up, where a signal can end the session.
    if (pending) QTimer::singleShot(0, window, &frmMain::endSession);
    else QTimer::singleShot(0, window, [&window] { ShowStartupNotices(window); });
    const int result = QApplication::exec();
    // A window whose session ended during play outlives its close until here.
    delete window;
    History_Close();
    Snes9XProfiler.reset();
    return result;
}
