#include "Snes9X_Profiler.h"
#include "app/frmEventLog.h"
#include "app/modDeclarations.h"
#include "app/qtprompts.h"
#include "app/startup.h"
#include "app/termination.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QTimer>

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
