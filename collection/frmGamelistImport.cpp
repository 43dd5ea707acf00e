/*
 * Imports a gamelist.xml in three steps: Gamelist_Plan reads and matches the chosen file, the
 * dialog shows that plan's text, and only a confirmation leads to Gamelist_Apply. The dialog holds
 * a read-only preview, a check box that decides whether the file's names become captions, and an
 * Import button that is disabled when nothing matched. GamelistImport_Run keeps an order: once the
 * dialog is accepted, the history of the affected games is read ahead inside a long-work window,
 * and only then does the apply run. The menu entry calls Changed only when Run returns true, that
 * is, after an import has been applied.
 */
#include "collection/frmGamelistImport.h"

#include "ground/longworkwindow.h"
#include "ground/modDeclarations.h"
#include "ground/prompts.h"
#include "ground/waitcursor.h"
#include "history/modHistory.h"
#include "settings/modSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmGamelistImport::frmGamelistImport(const GamelistPlan& Plan, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGamelistImport"));
    setWindowTitle(tr("Import gamelist.xml"));
    auto* heading = new QLabel(tr("What importing %1 would change:").arg(Plan.FileName), this);
    heading->setWordWrap(true);
    // With 200 lines, each list in the preview stops after 200 items and a line saying how many
    // more there are.
    m_preview = new QPlainTextEdit(Gamelist_PlanText(Plan, 200), this);
    m_preview->setObjectName(QStringLiteral("txtPreview"));
    m_preview->setAccessibleName(tr("What importing would change"));
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The count in the label is Plan.Names, which counts only entries whose name differs from the
    // caption and that are not hidden.
    m_useNames = new QCheckBox(tr("&Use the file's names as captions (%1 differ)").arg(Plan.Names), this);
    m_useNames->setObjectName(QStringLiteral("chkUseNames"));
    // Disabled when no name would change anything, so the box can never be left ticked to no
    // effect.
    m_useNames->setEnabled(Plan.Names > 0);
    auto* note = new QLabel(tr("Play counts are kept as plays elsewhere, never as play time measured here. "
                                           "No file but the settings file and the play history is written."),
                            this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("cmdImport"));
    // Nothing can be imported when no entry matched a listed game, so only Cancel can close the
    // dialog then.
    m_import->setEnabled(!Plan.Matches.isEmpty());
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_useNames);
    layout->addWidget(note);
    layout->addWidget(buttons);
    resize(640, 480);
}

bool frmGamelistImport::useNames() const
{
    return m_useNames->isChecked();
}

bool GamelistImport_Run(QWidget* owner)
{
    const std::optional<QString> chosen = prompts().openFileName(
        frmGamelistImport::tr("Import gamelist.xml"), DefaultFolder(),
        {frmGamelistImport::tr("gamelist.xml (gamelist.xml)"), frmGamelistImport::tr("XML (*.xml)"), frmGamelistImport::tr("All Files (*)")});
    // A cancelled choice and an empty name both end the import before the file is read.
    if (!chosen || chosen->isEmpty()) return false;
    GamelistPlan plan;
    {
        WaitCursor hourglass;
        // The wait cursor is scoped to this block, so it turns back before either the message box
        // or the dialog appears.
        plan = Gamelist_Plan(*chosen);
    }
    if (!plan.Error.isEmpty()) {
        MsgBox(plan.Error, MsgButtons::OK, MsgIcon::Exclamation, frmGamelistImport::tr("Import gamelist.xml"));
        return false;
    }
    frmGamelistImport window(plan, owner);
    // A rejected dialog returns false before anything has been written.
    if (window.exec() != QDialog::Accepted) return false;
    // The games new to the history are read off the window's thread first.
    if (const QStringList toRead = History_FilesToRead(Gamelist_HistoryGames(plan)); !toRead.isEmpty())
        LongWork_Run(owner, frmGamelistImport::tr("Import gamelist.xml"), [&toRead](LongWork& work) { History_ReadAhead(toRead, &work); });
    GamelistApplied applied;
    {
        WaitCursor hourglass;
        // The dialog is still alive here, so the check box's state can still be read after exec()
        // has returned.
        applied = Gamelist_Apply(plan, window.useNames());
    }
    QString text = Gamelist_AppliedText(applied);
    // Whatever went wrong is added below the summary, and the icon switches to a warning.
    if (!applied.Problem.isEmpty()) text += QStringLiteral("\n\n") + applied.Problem;
    MsgBox(text, MsgButtons::OK, applied.Problem.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation,
           frmGamelistImport::tr("Import gamelist.xml"));
    // True even when Problem is set, since parts of the import may already have been applied and
    // the list has to be shown again.
    return true;
}

void GamelistImport_AddMenuEntry(QMenu* Menu, QWidget* Owner, const std::function<void()>& Changed)
{
    QAction* entry = Menu->addAction(frmGamelistImport::tr("&Import gamelist.xml..."));
    entry->setObjectName(QStringLiteral("mnuOptions_ImportGamelist"));
    // Owner is the context of the connection, so the connection goes away with Owner; Owner and
    // Changed are captured by value.
    QObject::connect(entry, &QAction::triggered, Owner, [Owner, Changed] {
        if (GamelistImport_Run(Owner)) Changed();
    });
}
