#include "Snes9X_Profiler.h"
#include "app/frmEventLog.h"
#include "app/modDeclarations.h"
#include "app/qtprompts.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationVersion(QStringLiteral(CARTOBOX_VERSION));
    // Closing the main window ends the process, not closing the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
    setPrompts(&prompts);
    EventLogWindowSink eventLog;
    setEventLogSink(&eventLog);

    Main(CommandLineText(QApplication::arguments()));
    const int result = QApplication::exec();
    Snes9XProfiler.reset();
    return result;
}
