#pragma once
// The about box: name, version, credits, and the desktop's system-information tool.

#include <QDialog>

class QPushButton;

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);
    // The system-information program found on this desktop, "" when there is none.
    static QString systemInfoProgram();
    QPushButton* cmdSysInfo() const { return m_sysInfo; }

private:
    QPushButton* m_sysInfo = nullptr;
};
