#pragma once
// Options > "Rename Files to Their DAT Names...": the preview of every rename (and why some are
// not made), applied only on confirmation.

#include "verify/modDatRename.h"

#include <QDialog>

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
