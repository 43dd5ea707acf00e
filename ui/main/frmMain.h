#pragma once
// The main window: groups, their games and the selected game's snapshot.

#include <QMainWindow>

class QAction;
class QMenu;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(const QString& commandLine, QWidget* parent = nullptr);

    // The load handler: restores the window and fills it.
    void Form_Load();
    // Lays the window out and records its geometry in the settings.
    void Form_Resize();
    // Shows the window in the saved state (a minimized one starts normal).
    void showAsSaved();

    // Why the next close request comes: 0 the user, 1 the program ("E&xit"), 2 the session ends.
    void setCloseReason(int reason) { m_closeReason = reason; }

    QMenu* mnuDevMenu() const { return m_mnuDevMenu; }
    QAction* mnuDevMenu_ToggleEventLog() const { return m_mnuToggleEventLog; }
    QAction* mnuOptions_Exit() const { return m_mnuExit; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void mnuDevMenu_ToggleEventLog_Click();
    void mnuOptions_Exit_Click();
    void finishClose();

    QString m_commandLine;
    int m_closeReason = 0;
    bool m_loaded = false;
    bool m_closing = false;
    QMenu* m_mnuDevMenu = nullptr;
    QAction* m_mnuToggleEventLog = nullptr;
    QAction* m_mnuExit = nullptr;
};
