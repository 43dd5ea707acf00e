#pragma once
// The profile editor: the Snes9X switches as boxes, sliders, a list and a field, the resulting
// command line, and the named profiles in the settings store.

#include "vornlib_global.h"

#include <QDialog>
#include <QVariant>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QScrollBar;
class QTabWidget;

class VORNLIB_EXPORT frmSnes9X final : public QDialog {
    Q_OBJECT
public:
    static constexpr int OptionCount = 37;

    // The one window of the process; created (hidden) when create is set and none exists.
    static frmSnes9X* instance(bool create);
    // The window's profile name; it outlives the window.
    static QString currentProfileName();

    QString ProfileName() const { return currentProfileName(); }
    void setProfileName(const QString& name);
    QVariant regAppName;
    QVariant regSection;

    // The handlers, callable as the controls call them.
    void chkOption_Click(int Index);
    void hscCycles_Change();
    void hscFrameSkip_Change();
    void hscrSoundSkip_Change();
    void hscrBufferSize_Change();
    void cboSoundRate_Click();
    void txtFrameTime_Change();
    void mnuFile_Click();
    void mnuFile_LoadProfile_Click(int Index);
    void mnuFile_Save_Click();
    void mnuFile_SaveAs_Click();
    void mnuFile_SetAsDefault_Click();
    void mnuFile_Export_Click();
    void mnuFile_Import_Click();
    void mnuFile_Close_Click();

    QCheckBox* chkOption(int index) const { return m_options.at(index); }
    QScrollBar* hscCycles() const { return m_cycles; }
    QScrollBar* hscFrameSkip() const { return m_frameSkip; }
    QScrollBar* hscrSoundSkip() const { return m_soundSkip; }
    QScrollBar* hscrBufferSize() const { return m_bufferSize; }
    QComboBox* cboSoundRate() const { return m_soundRate; }
    QLineEdit* txtFrameTime() const { return m_frameTime; }
    QLineEdit* txtOptions() const { return m_txtOptions; }
    QTabWidget* SSTab1() const { return m_tabs; }
    QMenu* mnuFile() const { return m_mnuFile; }
    QMenu* mnuFile_Load() const { return m_mnuLoad; }
    // The switch a box adds to the command line ("" for none).
    QString optionSwitch(int index) const;
    // Loads a stored profile by name, as its entry in the load menu does.
    void loadProfile(const QString& name);
    // Loads the controls from a command-line text and then shows that text exactly.
    void loadOptionsText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    ~frmSnes9X() override;

private:
    void syncOrSay();
    frmSnes9X();
    void Form_Load();
    void setOption(int index, bool checked);
    void setSwitch(int index, const QString& caption, const QString& switchText);
    void valueChanged(int index, const QString& caption, const QString& switchText);
    QString profilesSection() const;
    QString appName() const;

    std::array<QCheckBox*, OptionCount> m_options{};
    QScrollBar* m_cycles = nullptr;
    QScrollBar* m_frameSkip = nullptr;
    QScrollBar* m_soundSkip = nullptr;
    QScrollBar* m_bufferSize = nullptr;
    QComboBox* m_soundRate = nullptr;
    QLineEdit* m_frameTime = nullptr;
    QLineEdit* m_txtOptions = nullptr;
    QTabWidget* m_tabs = nullptr;
    QMenu* m_mnuFile = nullptr;
    QMenu* m_mnuLoad = nullptr;
};
