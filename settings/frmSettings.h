#pragma once
// The settings window: emulators, general options, game folders, snapshot and SPC options.

#include "media/modMediaFolders.h"
#include "settings/modEmulatorPrograms.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmSettings final : public QDialog {
    Q_OBJECT
public:
    // Media: the media folders and picture order in use, for the Media page. The window changes
    // the settings; what the main window shows follows through its signals.
    explicit frmSettings(QWidget* owner, const MediaChoice& Media = MediaChoice_Load({}));
    // What a slot's program keeps where (states, battery saves, screenshots), read from its own
    // configuration; shown instead of the launch files' folders. Given by the layer that knows the
    // emulators' files (none: nothing is shown).
    using ProgramFolders = QString (*)(const EmulatorProgram& Program);
    static void setProgramFolders(ProgramFolders Reader);
    // Each slot named with what plays it, in the slot chooser.
    void nameSlots();
    ~frmSettings() override;

    void LoadTabSettings(const QString& TabName);
    int cboDefaultEmu_SearchIndex(const QString& Text) const;
    int cboDefaultGroup_SearchIndex(const QString& Text) const;
    void cboDefaultGroup_AddGroupList();

    void cboEmulators_Click();
    void cboProgram_Click();
    void cmdProgram_Click();
    void cboDefaultEmu_Click();
    void cboDefaultGroup_Click();
    void cmdFolders_Click(int Index);
    void cmdPickNoSnapFile_Click();
    void optOpenWith_Click();
    void lstRomFolders_Click();
    void cmdRomFolders_Add_Click();
    void cmdRomFolders_Remove_Click();
    void cmdSPCApp_BrowseForApp_Click();
    void cmdEmuSettings_Click();
    void cmdClose_Click();

    QTabWidget* sstabSettings() const { return m_tabs; }
    QLineEdit* txtFolders(int index) const { return m_folders.at(index); }
    QCheckBox* chkGeneralSetting(int index) const { return m_general.at(index); }
    QCheckBox* chkSnapshotSetting(int index) const { return m_snapshot.at(index); }
    QCheckBox* chkSpcSetting(int index) const { return m_spc.at(index); }
    QComboBox* cboEmulators() const { return m_emulators; }
    class QLabel* lblProgramFolders() const { return m_programFolders; }
    QComboBox* cboProgram() const { return m_program; }
    class QSpinBox* spnMaxGames() const { return m_maxGames; }
    QCheckBox* chkShowCommandLine() const { return m_showCommandLine; }
    QLabel* lblProgramFound() const { return m_programFound; }
    QLineEdit* txtProgramOptions() const { return m_programOptions; }
    QComboBox* cboDefaultEmu() const { return m_defaultEmu; }
    QComboBox* cboDefaultGroup() const { return m_defaultGroup; }
    QLabel* lblLaunchFiles() const { return m_launchFiles; }
    QLabel* lblRomCount() const { return m_romCount; }
    QListWidget* lstRomFolders() const { return m_romFolders; }
    QPushButton* cmdRomFolders_Remove() const { return m_remove; }
    QPushButton* cmdEmuSettings() const { return m_emuSettings; }
    QRadioButton* optOpenWith(int index) const { return m_openWith.at(index); }
    QLineEdit* txtSPCApp() const { return m_spcApp; }
    QLineEdit* txtSPCApp_Params() const { return m_spcParams; }
    QLineEdit* txtNoSnapPic() const { return m_noSnapPic; }
    QLineEdit* txtDefaultSettings() const { return m_defaultSettings; }
    class frmMediaPage* pageMedia() const { return m_media; }
    class frmFactsPage* pageFacts() const { return m_factsPage; }

    // However the window closes (close box, Escape, Close), the settings are saved.
    void done(int result) override;

signals:
    // The player added or removed a folder of game facts.
    void factsFoldersChanged();
    // A game folder was added (Found games in Folder) or removed (Found -1): the games changed.
    void gameFoldersChanged(int Found, const QString& Folder);
    // Whether the snapshot is shown changed: the window is laid out again.
    void layoutChanged();
    // Another choice of media folders or picture order was kept.
    void mediaChoiceChanged(const MediaChoice& Choice);

private:
    void folderEdited(int index);
    void showProgram();
    static constexpr int kLaunchFiles = -2;
    static constexpr int kChosenProgram = -1;
    struct EmulatorDefinition* selectedEmulator() const;

    QTabWidget* m_tabs = nullptr;
    std::array<QLineEdit*, 6> m_folders{};
    std::array<QCheckBox*, 4> m_general{};
    std::array<QCheckBox*, 5> m_snapshot{};
    std::array<QCheckBox*, 3> m_spc{};
    std::array<QRadioButton*, 2> m_openWith{};
    QComboBox* m_emulators = nullptr;
    QComboBox* m_program = nullptr;
    class QSpinBox* m_maxGames = nullptr;
    QCheckBox* m_showCommandLine = nullptr;
    class QLabel* m_programFolders = nullptr;
    class QStackedWidget* m_folderPages = nullptr; // the launch files' folders, or the program's
    class QFormLayout* m_emulatorForm = nullptr;
    QLabel* m_programFound = nullptr;
    QLineEdit* m_programOptions = nullptr;
    QList<EmulatorProgram> m_found;
    QComboBox* m_defaultEmu = nullptr;
    QComboBox* m_defaultGroup = nullptr;
    QLabel* m_launchFiles = nullptr;
    QLabel* m_romCount = nullptr;
    QListWidget* m_romFolders = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_defaultSettingsButton = nullptr;
    QPushButton* m_emuSettings = nullptr;
    QPushButton* m_spcBrowse = nullptr;
    QLineEdit* m_spcApp = nullptr;
    QLineEdit* m_spcParams = nullptr;
    QLineEdit* m_noSnapPic = nullptr;
    QLineEdit* m_defaultSettings = nullptr;
    class frmFactsPage* m_factsPage = nullptr;
    class frmMediaPage* m_media = nullptr;
};
