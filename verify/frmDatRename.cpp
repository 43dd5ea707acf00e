/*
 * Previews a planned set of DAT-name renames in a modal dialog, and through DatRename_Run builds
 * the plan, shows it, applies it only when the user accepts, and reports the result. The dialog
 * only displays the plan it is given, while DatRename_Plan and DatRename_Apply do the work before
 * and after it. An entry with a non-empty Skip is listed but not counted as ready, and Rename
 * stays disabled when nothing is ready.
 */
#include "verify/frmDatRename.h"

#include "app/prompts.h"
#include "app/waitcursor.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmDatRename::frmDatRename(const QList<DatRename>& Plan, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDatRename"));
    setWindowTitle(QStringLiteral("Rename Files to Their DAT Names"));
    int ready = 0;
    // Counts entries with an empty Skip as ready (the bool adds 0 or 1). A plan of five entries
    // with two skipped gives ready = 3, shown as "3 of 5".
    for (const DatRename& rename : Plan) ready += rename.Skip.isEmpty();
    auto* heading = new QLabel(QStringLiteral("%1 of %2 files would take their DAT names. A file is never renamed over another; "
                                              "captions, groups, emulators, profiles and snapshots follow.")
                                   .arg(ready)
                                   .arg(Plan.size()),
                               this);
    heading->setWordWrap(true);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstRenames"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("File"), QStringLiteral("New name"), QStringLiteral("Not renamed because")});
    // Every entry is listed, skipped ones included, so the user sees each reason in the third
    // column.
    for (const DatRename& rename : Plan) m_list->addTopLevelItem(new QTreeWidgetItem({rename.From, rename.To, rename.Skip}));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(this);
    m_rename = buttons->addButton(QStringLiteral("&Rename"), QDialogButtonBox::AcceptRole);
    m_rename->setObjectName(QStringLiteral("cmdRename"));
    // With nothing ready there is nothing to accept, so only Cancel can close the dialog.
    m_rename->setEnabled(ready > 0);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(700, 420);
}

int DatRename_Run(QWidget* owner)
{
    const QList<DatRename> plan = DatRename_Plan();
    // An empty plan skips the dialog entirely and returns 0 after telling the user why.
    if (plan.isEmpty()) {
        MsgBox(QStringLiteral("No file needs a new name: verify the games with DAT files first (Options > Verify with DAT Files...), "
                              "or every game found in a DAT already has its DAT name."),
               MsgButtons::OK, MsgIcon::Information, QStringLiteral("Rename Files to Their DAT Names"));
        return 0;
    }
    frmDatRename window(plan, owner);
    // Cancel or closing the window renames nothing and returns 0.
    if (window.exec() != QDialog::Accepted) return 0;
    QStringList problems;
    int renamed = 0;
    {
        // Scoped to this block so the busy cursor is restored before the result message appears.
        WaitCursor hourglass;
        // The same plan the user saw is applied, and failures reported by DatRename_Apply arrive
        // as lines in problems.
        renamed = DatRename_Apply(plan, &problems);
    }
    // The icon turns to Exclamation when any problem came back. For example, 4 renamed and 1
    // failed reads "4 files renamed." followed by "Not renamed:" and the failed line.
    MsgBox(QStringLiteral("%1 files renamed.").arg(renamed) +
               (problems.isEmpty() ? QString() : QStringLiteral("\n\nNot renamed:\n") + problems.join(QLatin1Char('\n'))),
           MsgButtons::OK, problems.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation, QStringLiteral("Rename Files to Their DAT Names"));
    return renamed;
}
