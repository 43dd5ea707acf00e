#pragma once
// The games removed from view ("Remove" on the game menu): listed with their files, and brought
// back with the captions their headers give.

#include <QDialog>

class QListWidget;
class QPushButton;

class frmRemovedGames final : public QDialog {
    Q_OBJECT
public:
    explicit frmRemovedGames(QWidget* owner = nullptr);

    void lstRemoved_Fill();
    // Brings the selected games back; the number restored.
    int cmdRestore_Click();

    QListWidget* lstRemoved() const { return m_list; }
    QPushButton* cmdRestore() const { return m_restore; }
    QPushButton* cmdClose() const { return m_close; }

private:
    QListWidget* m_list = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_close = nullptr;
};
