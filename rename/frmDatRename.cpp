/*
 * Previews a planned set of DAT renames and carries them out on confirmation. DatRename_Run builds
 * the plan, shows a message instead of the dialog when the plan is empty, runs the preview modally
 * and applies the plan only on acceptance, then reports the count and any problems. The dialog
 * itself only displays the plan.
 */
#include "rename/frmDatRename.h"

#include "ground/prompts.h"
#include "ground/waitcursor.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmDatRename::frmDatRename(const QList<DatRename>& Plan, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDatRename"));
    setWindowTitle(tr("Rename Files to Their DAT Names"));
    // Entries without a Skip reason are the only ones that can be renamed; this count feeds the
    // heading and enables Rename.
    int ready = 0;
    for (const DatRename& rename : Plan) ready += rename.Skip.isEmpty();
    auto* heading = new QLabel(tr("%1 of %2 files would take their DAT names. A file is never renamed over another; "
                                              "captions, groups, emulators, profiles, snapshots, states, battery saves and the "
                                              "play history follow (the files that move are listed under each game).")
                                   .arg(QString::number(ready), QString::number(Plan.size())),
                               this);
    heading->setWordWrap(true);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstRenames"));
    m_list->setAccessibleName(tr("Files and their new names"));
    m_list->setHeaderLabels({tr("File"), tr("New name"), tr("Not renamed because")});
    m_list->setRootIsDecorated(true);
    for (const DatRename& rename : Plan) {
        auto* item = new QTreeWidgetItem({rename.From, rename.To, rename.Skip});
        item->setToolTip(1, rename.To);
        m_list->addTopLevelItem(item);
        // The game's own file is the first move; what follows moves with it, folded under the
        // game and across the whole row, so that its long lines do not widen the name columns.
        for (qsizetype i = 1; i < rename.Moves.size(); ++i) {
            auto* move = new QTreeWidgetItem({rename.Moves[i]});
            move->setToolTip(0, rename.Moves[i]);
            item->addChild(move);
            move->setFirstColumnSpanned(true);
        }
    }
    // Columns fit their contents, and the last one, the skip reason, takes the remaining width.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(this);
    m_rename = buttons->addButton(tr("&Rename"), QDialogButtonBox::AcceptRole);
    m_rename->setObjectName(QStringLiteral("cmdRename"));
    // If every entry is skipped, only Cancel is left to press.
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

void DatRename_AddMenuEntry(QMenu* Menu, QWidget* Owner, const std::function<void()>& Changed)
{
    QAction* rename = Menu->addAction(frmDatRename::tr("Rena&me Files to Their DAT Names..."));
    rename->setObjectName(QStringLiteral("mnuOptions_DatRename"));
    // Owner is the connection's context, so the action no longer runs once Owner is destroyed;
    // Changed follows only when a file was renamed.
    QObject::connect(rename, &QAction::triggered, Owner, [Owner, Changed] {
        if (DatRename_Run(Owner) > 0) Changed();
    });
}

int DatRename_Run(QWidget* owner)
{
    const QList<DatRename> plan = DatRename_Plan();
    // An empty plan means no eligible game has a DAT name that differs from its file name.
    if (plan.isEmpty()) {
        MsgBox(frmDatRename::tr("No file needs a new name: verify the games with DAT files first (Options > Verify with DAT Files...), "
                              "or every game found in a DAT already has its DAT name."),
               MsgButtons::OK, MsgIcon::Information, frmDatRename::tr("Rename Files to Their DAT Names"));
        return 0;
    }
    frmDatRename window(plan, owner);
    // Cancel or closing the window leaves every file untouched.
    if (window.exec() != QDialog::Accepted) return 0;
    QStringList problems;
    int renamed = 0;
    {
        // The wait cursor lasts only for the apply step, so it is gone before the result message
        // appears.
        WaitCursor hourglass;
        renamed = DatRename_Apply(plan, &problems);
    }
    // Problems, when there are any, are appended one per line and turn the icon into a warning.
    MsgBox(frmDatRename::tr("%n files renamed.", nullptr, renamed) +
               (problems.isEmpty() ? QString() : QStringLiteral("\n\n") + frmDatRename::tr("Not renamed:") + QLatin1Char('\n') + problems.join(QLatin1Char('\n'))),
           MsgButtons::OK, problems.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation, frmDatRename::tr("Rename Files to Their DAT Names"));
    return renamed;
}
