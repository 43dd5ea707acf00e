#pragma once
// The save-state window: a game's states and battery saves in every emulator of this computer,
// with the time each was saved and RetroArch's picture of a state; a file can go to the trash
// (when the setting says a click deletes) and a battery save can be copied to another emulator.

#include "emufiles/modSaveFiles.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmSaveFiles : public QDialog {
    Q_OBJECT
public:
    frmSaveFiles(const GameFile& File, QWidget* parent = nullptr);

    // Reads the folders again and fills the list.
    void refresh();
    QTreeWidget* lstSaves() const { return m_list; }
    QPushButton* cmdTrash() const { return m_trash; }
    QPushButton* cmdCopyBattery() const { return m_copy; }
    // The emulators listed, in order.
    const QList<EmulatorSaves>& emulators() const { return m_saves; }
    // The selected entry's file, "" when an emulator's line or nothing is selected.
    QString selectedFile() const;
    // Moves the selected file to the trash (as the save-state menu does).
    void moveSelectedToTrash();
    // Copies the selected battery save to the emulator at index; false when nothing was written.
    bool copyBatteryTo(int emulator);

private:
    void selectionChanged();
    void chooseCopyTarget();

    GameFile m_game;
    QList<EmulatorProgram> m_installed;
    QList<EmulatorSaves> m_saves;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_trash = nullptr;
    QPushButton* m_copy = nullptr;
    QLabel* m_notes = nullptr;
};
