#pragma once
// The import of a gamelist.xml: the file is chosen, read and matched, what it would change is
// shown, and only a confirmation applies it.

#include "collection/modGamelist.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class frmGamelistImport final : public QDialog {
    Q_OBJECT
public:
    frmGamelistImport(const GamelistPlan& Plan, QWidget* owner = nullptr);

    bool useNames() const;
    QPlainTextEdit* txtPreview() const { return m_preview; }
    QCheckBox* chkUseNames() const { return m_useNames; }
    QPushButton* cmdImport() const { return m_import; }

private:
    QPlainTextEdit* m_preview = nullptr;
    QCheckBox* m_useNames = nullptr;
    QPushButton* m_import = nullptr;
};

// Options > "Import gamelist.xml...", added to the menu; Changed runs after an import.
void GamelistImport_AddMenuEntry(class QMenu* Menu, QWidget* Owner, const std::function<void()>& Changed);
// Options > Import gamelist.xml...: asks for the file, previews, applies on confirmation and
// says what was done. True when the list changed (it is then to be shown again).
bool GamelistImport_Run(QWidget* owner);
