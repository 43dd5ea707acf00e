#pragma once
// The settings window's "Media" page: which folders of scraped pictures are looked in, what each
// holds, and the order a game's pictures are offered in.

#include "media/modMediaFolders.h"

#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;

class frmMediaPage final : public QWidget {
    Q_OBJECT
public:
    explicit frmMediaPage(const MediaChoice& Choice, QWidget* parent = nullptr);

    // The page's folders and order (Chosen once the user changed the folders).
    MediaChoice choice() const;
    bool changed() const { return m_changed; }

    void cmdAdd_Click();
    void cmdRemove_Click();
    // Moves the chosen folder (or picture kind) one place up (Step -1) or down (Step 1).
    void moveFolder(int Step);
    void moveKind(int Step);

    QListWidget* lstMediaFolders() const { return m_folders; }
    QListWidget* lstPictureOrder() const { return m_order; }
    QComboBox* cboMediaKind() const { return m_kind; }

private:
    void folderChosen();
    void showFolder(int Row);
    QList<MediaFolder> m_list;
    bool m_chosen = false;
    bool m_changed = false;
    QListWidget* m_folders = nullptr;
    QListWidget* m_order = nullptr;
    QComboBox* m_kind = nullptr;
    QPushButton* m_remove = nullptr;
};
