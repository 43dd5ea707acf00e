#pragma once
// The settings window's "Facts" page: the folders game facts are read from (RetroArch's database
// folder and Cartobox's own, found without asking, and the player's own), the files found in
// them, and the credit the data sets ask for.

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class frmFactsPage final : public QWidget {
    Q_OBJECT
public:
    explicit frmFactsPage(QWidget* parent = nullptr);

    // The player's folders as the page holds them (kept at once: Facts_SetFolders).
    QStringList folders() const { return m_own; }
    bool changed() const { return m_changed; }

    void cmdAdd_Click();
    void cmdRemove_Click();

    QListWidget* lstFactsFolders() const { return m_folders; }
    QLabel* lblFactsFiles() const { return m_files; }

private:
    void showFolders();
    QStringList m_own;
    bool m_changed = false;
    QListWidget* m_folders = nullptr;
    QLabel* m_files = nullptr;
    QPushButton* m_remove = nullptr;
};
