#pragma once
// Options > "Rename Files to Their DAT Names...": the preview of every rename (and why some are
// not made), applied only on confirmation.

#include "rename/modDatRename.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTreeWidget;

class frmDatRename final : public QDialog {
    Q_OBJECT
public:
    frmDatRename(const QList<DatRename>& Plan, QWidget* owner = nullptr);
    QTreeWidget* lstRenames() const { return m_list; }
    QPushButton* cmdRename() const { return m_rename; }

private:
    QTreeWidget* m_list = nullptr;
    QPushButton* m_rename = nullptr;
};

// Shows the preview and renames on confirmation; says what was done. The number renamed.
int DatRename_Run(QWidget* owner);
// The menu entry that does it; Changed runs after files were renamed.
void DatRename_AddMenuEntry(class QMenu* Menu, QWidget* Owner, const std::function<void()>& Changed);
