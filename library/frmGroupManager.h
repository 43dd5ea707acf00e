/*
 * Declares the group manager dialog with one list and three buttons, all made in its constructor
 * as its children, plus getters exposing them and public click handlers that can also be called
 * directly.
 */
#pragma once
// The group manager: lists, adds and removes the user's groups.

#include <QDialog>

class QListWidget;
class QPushButton;

class frmGroupManager final : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupManager(QWidget* owner = nullptr);
    ~frmGroupManager() override;

    void lstGroupList_AddGroupList();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdClose_Click();

    QListWidget* lstGroupList() const { return m_list; }
    QPushButton* cmdAdd() const { return m_add; }
    QPushButton* cmdRemove() const { return m_remove; }
    QPushButton* cmdClose() const { return m_close; }

private:
    QListWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_close = nullptr;
};
