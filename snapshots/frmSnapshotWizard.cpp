/*
 * Builds and runs the Snapshot Wizard window, which lists new images, previews the chosen one and
 * hands its row to useImage. windowLoaded(true) builds the dialog and its widgets, and
 * windowLoaded(false) ends and drops it. Every handler checks m_list first, so it does nothing
 * while the window is not built. showModal and hideWindow call ensureLoaded before they touch the
 * dialog.
 */
#include "snapshots/frmSnapshotWizard.h"

#include "ground/filekinds.h"

#include "ground/modEventLog.h"
#include "ground/modMain.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The close box closes the wizard as its Close button does.
class WizardDialog final : public QDialog {
public:
    explicit WizardDialog(frmSnapshotWizard* wizard) : m_wizard(wizard) {}
    // The close box and the Escape key both reach QDialog::reject, so overriding it sends them
    // through cmdClose_Click, the same path as the Close button.
    void reject() override { m_wizard->cmdClose_Click(); }

private:
    frmSnapshotWizard* m_wizard;
};
} // namespace

frmSnapshotWizard::frmSnapshotWizard() = default;

frmSnapshotWizard::~frmSnapshotWizard()
{
    // closeWindow runs before the dialog is deleted, and delete does nothing when no dialog is
    // held.
    closeWindow();
    delete m_dialog.data();
}

void frmSnapshotWizard::windowLoaded(bool loaded)
{
    // done(Accepted) ends any exec that showModal has running. deleteLater waits for the event
    // loop, because this path can be reached from the dialog's own button handler. The pointers
    // are cleared so that the handlers' m_list checks stop them afterwards.
    if (!loaded) {
        if (m_dialog) {
            m_dialog->done(QDialog::Accepted);
            m_dialog->deleteLater();
        }
        m_dialog = nullptr;
        m_list = nullptr;
        m_preview = nullptr;
        m_use = nullptr;
        m_statusLine = nullptr;
        return;
    }
    auto* dialog = new WizardDialog(this);
    m_dialog = dialog;
    dialog->setObjectName(QStringLiteral("frmSnapshotWizard"));
    dialog->setWindowTitle(SnapshotWizard::tr("Snapshot Wizard"));
    auto* notice = new QLabel(SnapshotWizard::tr("Snapshot Wizard found the following new images:"), dialog);
    notice->setObjectName(QStringLiteral("lblNotice"));
    m_list = new QListWidget(dialog);
    m_list->setObjectName(QStringLiteral("lstNewImages"));
    m_list->setAccessibleName(SnapshotWizard::tr("New images"));
    m_preview = new QLabel(dialog);
    m_preview->setObjectName(QStringLiteral("imgPreview"));
    m_preview->setAccessibleName(SnapshotWizard::tr("The chosen image"));
    m_preview->setFixedSize(256, 224);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_use = new QPushButton(SnapshotWizard::tr("&Use Snapshot"), dialog);
    m_use->setObjectName(QStringLiteral("cmdUse"));
    m_use->setEnabled(false);
    auto* close = new QPushButton(SnapshotWizard::tr("&Close"), dialog);
    close->setObjectName(QStringLiteral("cmdClose"));
    auto* left = new QVBoxLayout;
    left->addWidget(notice);
    left->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_use);
    buttons->addWidget(close);
    left->addLayout(buttons);
    m_statusLine = new QLabel(dialog);
    m_statusLine->setObjectName(QStringLiteral("lblStatus"));
    m_statusLine->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(m_preview);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(m_statusLine);
    // The dialog is the context of each connection, so the lambdas and their captured this are
    // disconnected when the dialog is destroyed.
    QObject::connect(m_list, &QListWidget::currentRowChanged, dialog, [this] { lstNewImages_Click(); });
    QObject::connect(m_use, &QPushButton::clicked, dialog, [this] { cmdUse_Click(); });
    QObject::connect(close, &QPushButton::clicked, dialog, [this] { cmdClose_Click(); });
}

void frmSnapshotWizard::listChanged()
{
    if (!m_list) return;
    // currentRowChanged is blocked while the list is refilled, so lstNewImages_Click does not run
    // for the rows that pass by. The Use button and the preview are reset explicitly below.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItems(newImages());
    // Long names (RetroArch's carry the game and the time) are shown whole, and on hover.
    int widest = 0;
    for (int row = 0; row < m_list->count(); ++row) {
        m_list->item(row)->setToolTip(m_list->item(row)->text());
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(m_list->item(row)->text()));
    }
    const QRect screen = m_list->screen() ? m_list->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The width is the widest name plus a frame on each side plus 24, capped so that the list, the
    // preview and 80 more fit on the screen. For example, a 400-pixel name with a 1-pixel frame
    // gives 426; on the 1024-wide fallback the cap is 1024 - 256 - 80 = 688, so the width is 426.
    m_list->setMinimumWidth(std::min(widest + 2 * m_list->frameWidth() + 24, screen.width() - m_preview->width() - 80));
    m_statusLine->setText(status());
    m_use->setEnabled(false);
    m_preview->clear();
}

void frmSnapshotWizard::lstNewImages_Click()
{
    if (!m_list || !m_list->currentItem()) return;
    m_use->setEnabled(true);
    // Use is enabled even when the picture fails to load. Only a regular file named
    // AddBackslash(FilePath()) plus the item's text is loaded, and it is scaled into 256x224 with
    // its aspect ratio kept.
    QPixmap picture;
    // A picture that cannot be read leaves the preview as it was.
    if (const QString file = AddBackslash(FilePath()) + m_list->currentItem()->text(); IsRegularFile(file) && picture.load(file))
        m_preview->setPixmap(picture.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmSnapshotWizard::cmdUse_Click()
{
    if (!m_list) return;
    // Use stays disabled until a row is chosen, so the row is normally a valid one. currentRow
    // gives -1 when there is none.
    useImage(m_list->currentRow());
}

void frmSnapshotWizard::cmdClose_Click() { closeWindow(); }

void frmSnapshotWizard::showModal()
{
    // exec blocks until done is called, for example by windowLoaded(false). m_dialog is checked in
    // case ensureLoaded built none.
    ensureLoaded();
    if (m_dialog) m_dialog->exec();
}

void frmSnapshotWizard::hideWindow()
{
    ensureLoaded();
    if (m_dialog) m_dialog->hide();
}
