#include "ui/main/frmMain.h"

#include "app/frmEventLog.h"
#include "app/modDeclarations.h"
#include "app/modEventLog.h"
#include "app/modSave.h"
#include "app/prompts.h"
#include "app/units.h"
#include "app/waitcursor.h"
#include "settings/modSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>

frmMain::frmMain(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), m_commandLine(commandLine)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle);
    setMinimumSize(200, 150);

    QMenu* mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    m_mnuExit = mnuOptions->addAction(QStringLiteral("E&xit"));
    connect(m_mnuExit, &QAction::triggered, this, &frmMain::mnuOptions_Exit_Click);

    m_mnuDevMenu = menuBar()->addMenu(QStringLiteral("&Debug Options"));
    m_mnuDevMenu->setObjectName(QStringLiteral("mnuDevMenu"));
    m_mnuToggleEventLog = m_mnuDevMenu->addAction(QStringLiteral("&Toggle Event Log"));
    connect(m_mnuToggleEventLog, &QAction::triggered, this,
            &frmMain::mnuDevMenu_ToggleEventLog_Click);
    m_mnuDevMenu->menuAction()->setVisible(false);
}

void frmMain::Form_Load()
{
    WaitCursor hourglass;
    const MainFormGeometry saved = Settings.MainForm;
    move(TwipsToPixels(saved.Left), TwipsToPixels(saved.Top));
    resize(TwipsToPixels(saved.Width), TwipsToPixels(saved.Height));
    AddToEventLog(vbCrLf + QStringLiteral("=== Loaded ") + windowTitle() + QStringLiteral(" ==="));
    if (IsDebugCommandLine(m_commandLine)) m_mnuDevMenu->menuAction()->setVisible(true);
    m_loaded = true;
    Settings.MainForm = saved; // the moves above must not overwrite what was read
}

void frmMain::showAsSaved()
{
    if (Settings.MainForm.WindowState == 2)
        showMaximized();
    else
        show();
}

void frmMain::Form_Resize()
{
    if (!m_loaded) return;
    MainFormGeometry& g = Settings.MainForm;
    if (isMinimized()) {
        g.WindowState = 1;
    } else if (isMaximized()) {
        g.WindowState = 2;
    } else {
        g.WindowState = 0;
        g.Left = PixelsToTwips(x());
        g.Top = PixelsToTwips(y());
        g.Width = PixelsToTwips(width());
        g.Height = PixelsToTwips(height());
    }
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A moved window keeps its new place too.
    Form_Resize();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void frmMain::mnuDevMenu_ToggleEventLog_Click()
{
    frmEventLog* log = frmEventLog::instance();
    if (log && log->isVisible()) {
        log->hide();
        return;
    }
    // The log is kept while hidden; after its close box it starts again.
    if (DebugMode) frmEventLog::ensure()->show();
}

void frmMain::mnuOptions_Exit_Click()
{
    m_closeReason = 1;
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    const int reason = m_closeReason;
    m_closeReason = 0;
    if (!DebugMode) {
        SaveEverything();
        event->accept();
        finishClose();
        return;
    }
    if (frmEventLog* log = frmEventLog::instance()) log->hide();
    hide();
    switch (MsgBox(QStringLiteral("View the Event Log before Ending?"), MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        SaveEverything();
        AddToEventLog(vbCrLf + QStringLiteral("Waiting to End ") + AppTitle +
                      QStringLiteral(" (Unload Mode ") + QString::number(reason) +
                      QStringLiteral(")"));
        frmEventLog::ensure()->showModal();
        event->accept();
        finishClose();
        return;
    case MsgResult::No:
        SaveEverything();
        event->accept();
        finishClose();
        return;
    default:
        event->ignore();
        frmEventLog::ensure()->show();
        show();
        return;
    }
}

// The unload handler: every window goes and the process ends.
void frmMain::finishClose()
{
    m_closing = true;
    if (frmEventLog* log = frmEventLog::instance()) log->close();
    QCoreApplication::quit();
}
