#include "Snes9X_Profiler.h"
#include "app/frmEventLog.h"
#include "app/modDeclarations.h"
#include "app/modEventLog.h"
#include "app/prompts.h"
#include "settings/settingsstore.h"
#include "app/qtprompts.h"
#include "app/startup.h"
#include "app/termination.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QLockFile>
#include <QIcon>
#include <QPointer>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationVersion(QStringLiteral(CARTOBOX_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/cartobox.svg")));
    QApplication::setDesktopFileName(QStringLiteral("org.cartobox.Cartobox"));
    // Closing the main window ends the process, not closing the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
    setPrompts(&prompts);

    // One settings file, one owner: a second copy would overwrite the first one's changes.
    QLockFile owner(SettingsStore_OwnerLockName(AppTitle));
    owner.setStaleLockTime(0);
    if (!owner.tryLock(200) && owner.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString program;
        owner.getLockInfo(&pid, &host, &program);
        const QString text = AlreadyRunningText(pid, host);
        fprintf(stderr, "%s\n", qPrintable(QString(text).replace(vbCrLf, QStringLiteral("\n"))));
        fflush(stderr);
        MsgBox(text, MsgButtons::OK, MsgIcon::Information);
        return 1;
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
    if (pending) QTimer::singleShot(0, window, &frmMain::endSession);
    const int result = QApplication::exec();
    Snes9XProfiler.reset();
    return result;
}
