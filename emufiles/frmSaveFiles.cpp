/*
 * A dialog listing one game's save files for each emulator found on the computer. refresh calls
 * SaveFiles_ForGame and builds a two-level tree: an emulator heading with its states and battery
 * saves under it. Each row carries its path, its emulator's index and its battery flag in item
 * roles, and refresh shows any notes it was given. The current row decides which buttons are
 * enabled. Move to Trash recycles the chosen file, asking first unless the setting says a click
 * deletes. Copy Battery Save offers the other emulators that have a battery target and copies
 * there through copyBatteryTo. After each change the tree is built again and the same file is
 * chosen again.
 */
#include "emufiles/frmSaveFiles.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/prompts.h"
#include "ground/modWinAPI.h"
#include "library/library.h"
#include "media/modMediaFolders.h"
#include "settings/modSettings.h"
#include "snapshots/modSaveStates.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Kept in column 0. Rows with no kPathRole value, such as headings and "(nothing saved)", count as
// no file.
constexpr int kPathRole = Qt::UserRole;
constexpr int kEmulatorRole = Qt::UserRole + 1;
constexpr int kBatteryRole = Qt::UserRole + 2;

QString entryText(const SaveFile& file)
{
    if (file.What == SaveFileKind::Battery) return frmSaveFiles::tr("Battery save");
    // A negative slot is the automatic state; slot 3, for example, reads "State 3".
    if (file.Slot < 0) return frmSaveFiles::tr("Automatic state");
    return frmSaveFiles::tr("State %1").arg(file.Slot);
}

// RetroArch's small picture of a state, read only when it is a plain picture of a sane size.
QIcon thumbnail(const QString& path)
{
    QSize size;
    // An empty refusal reason means the picture is accepted, and it also reports the picture's
    // size.
    if (path.isEmpty() || !Media_RefuseReason(path, &size).isEmpty()) return {};
    QImageReader reader(path);
    // Scaled into 64x48 with its aspect kept. For example, 320x240 becomes 64x48 and 160x90
    // becomes 64x36.
    reader.setScaledSize(size.scaled(64, 48, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
} // namespace

frmSaveFiles::frmSaveFiles(const GameFile& File, QWidget* parent) : QDialog(parent), m_game(File)
{
    setObjectName(QStringLiteral("frmSaveFiles"));
    const QString caption = library().plainCaption(File);
    setWindowTitle(tr("Save States: %1").arg(caption));
    auto* layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstSaves"));
    m_list->setAccessibleName(tr("Saves of this game"));
    m_list->setHeaderLabels({tr("Save"), tr("Saved"), tr("File")});
    // Matches the thumbnail's largest size.
    m_list->setIconSize(QSize(64, 48));
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("lblNotes"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_notes);
    auto* buttons = new QDialogButtonBox(this);
    m_trash = buttons->addButton(tr("Move to &Trash"), QDialogButtonBox::ActionRole);
    m_trash->setObjectName(QStringLiteral("cmdTrash"));
    m_copy = buttons->addButton(tr("&Copy Battery Save To..."), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("cmdCopyBattery"));
    // Escape closes; C belongs to the copy.
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_trash, &QPushButton::clicked, this, &frmSaveFiles::moveSelectedToTrash);
    connect(m_copy, &QPushButton::clicked, this, &frmSaveFiles::chooseCopyTarget);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &frmSaveFiles::selectionChanged);
    // As in the save-state menu: a click (Enter, double click) on a file moves it when the setting says so.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        // With the setting off, activating a row does nothing; the Trash button asks first
        // instead.
        if (Settings.StateClickDeletes != 0) moveSelectedToTrash();
    });
    // The keys the buttons are known by work without Alt too (the list has no typing to search).
    for (const auto& [key, button] : {std::pair{Qt::Key_C, m_copy}, std::pair{Qt::Key_T, m_trash}}) {
        // The shortcut does nothing while its button is disabled, for example T pressed on an
        // emulator heading.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled()) button->click();
        });
    }
    // Found when the window opens, never at start-up.
    m_installed = FindEmulatorPrograms(EmulatorSearch_Default());
    // The window opens at 720x420.
    resize(720, 420);
    refresh();
}

void frmSaveFiles::refresh()
{
    // Remembered before the tree is cleared, so the same file can be chosen again after a rebuild.
    const QString selected = selectedFile();
    QStringList notes;
    m_saves = SaveFiles_ForGame(m_game, m_installed, &notes);
    m_list->clear();
    QTreeWidgetItem* reselect = nullptr;
    for (int e = 0; e < m_saves.size(); ++e) {
        const EmulatorSaves& saves = m_saves[e];
        auto* top = new QTreeWidgetItem(m_list, {saves.Label});
        top->setFirstColumnSpanned(true);
        // e indexes m_saves; chooseCopyTarget reads it to leave the source emulator out of its
        // menu.
        top->setData(0, kEmulatorRole, e);
        // This placeholder row has no path, so choosing it disables both buttons.
        if (saves.Files.isEmpty()) new QTreeWidgetItem(top, {tr("(nothing saved)")});
        for (const SaveFile& file : saves.Files) {
            auto* item = new QTreeWidgetItem(top, {entryText(file), QLocale().toString(file.Saved, QLocale::ShortFormat), file.Path});
            item->setData(0, kPathRole, file.Path);
            item->setData(0, kEmulatorRole, e);
            item->setData(0, kBatteryRole, file.What == SaveFileKind::Battery);
            item->setIcon(0, thumbnail(file.Thumbnail));
            if (file.Path == selected) reselect = item;
        }
        top->setExpanded(true);
    }
    // Each note also goes to the event log, and the notes label shows only when there are notes.
    for (const QString& note : std::as_const(notes)) AddToEventLog(QStringLiteral("Save States: ") + note);
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
    // The first file is where the keyboard starts (Enter acts on it).
    for (int t = 0; !reselect && t < m_list->topLevelItemCount(); ++t)
        for (int c = 0; !reselect && c < m_list->topLevelItem(t)->childCount(); ++c)
            if (!m_list->topLevelItem(t)->child(c)->data(0, kPathRole).toString().isEmpty()) reselect = m_list->topLevelItem(t)->child(c);
    // With no file at all, the first heading is chosen; an empty tree leaves no current item.
    m_list->setCurrentItem(reselect ? reselect : m_list->topLevelItem(0));
    m_list->setFocus();
    // Called directly, because when the current item stays the same (none, in an empty tree) no
    // signal would update the buttons.
    selectionChanged();
}

QString frmSaveFiles::selectedFile() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->data(0, kPathRole).toString() : QString();
}

void frmSaveFiles::selectionChanged()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    // True only on a row with a path, never on a heading or the placeholder.
    const bool file = item && !item->data(0, kPathRole).toString().isEmpty();
    // The button always works on the chosen file; it asks first unless the General option says
    // a click deletes (the option keeps its meaning for the Save States menu and Enter here).
    m_trash->setEnabled(file);
    m_trash->setToolTip(Settings.StateClickDeletes != 0 ? QString() : tr("Asks before the file goes to the trash."));
    // Only a battery save can be copied.
    m_copy->setEnabled(file && item->data(0, kBatteryRole).toBool());
}

void frmSaveFiles::moveSelectedToTrash()
{
    const QString file = selectedFile();
    if (file.isEmpty()) return;
    // Asks only when the setting is off; a Yes is needed to go on.
    if (Settings.StateClickDeletes == 0 &&
        MsgBox(tr("Move this file to the trash?") + vbCrLf + vbCrLf + file, MsgButtons::YesNo, MsgIcon::Question) !=
            MsgResult::Yes)
        return;
    // The tree is rebuilt whether or not the move worked.
    if (!RecycleFile(file))
        MsgBox(tr("The save file %1 could not be moved to the trash, so it was kept.").arg(file),
               MsgButtons::OK, MsgIcon::Exclamation);
    refresh();
}

bool frmSaveFiles::copyBatteryTo(int emulator)
{
    const QString source = selectedFile();
    // Refuses when no file is chosen or the emulator index is outside m_saves.
    if (source.isEmpty() || emulator < 0 || emulator >= m_saves.size()) return false;
    const QString target = m_saves[emulator].BatteryTarget;
    // Refuses an emulator with no battery target, or a copy onto the very file chosen.
    if (target.isEmpty() || target == source) return false;
    // A battery save already there is the player's progress in that emulator: never replaced unasked.
    if (const QFileInfo there(target); there.exists() || there.isSymLink()) {
        // Both save dates are shown, so the player can see which one is newer.
        const QString when = QLocale().toString(there.lastModified(), QLocale::ShortFormat);
        const QString from = QLocale().toString(QFileInfo(source).lastModified(), QLocale::ShortFormat);
        if (MsgBox(tr("%1 already has a battery save for this game:").arg(m_saves[emulator].Label) + vbCrLf +
                       tr("%1 (saved %2)").arg(target, when) + vbCrLf + vbCrLf + tr("Replace it with") + vbCrLf +
                       tr("%1 (saved %2)?").arg(source, from) + vbCrLf + vbCrLf + tr("The one there now goes to the trash."),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return false;
    }
    // An empty text means the copy succeeded.
    const QString problem = EmulatorFiles_CopyBattery(source, target);
    if (!problem.isEmpty()) {
        MsgBox(tr("The battery save was not copied: %1.").arg(problem), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    AddToEventLog(QStringLiteral("Battery save copied: ") + source + QStringLiteral(" -> ") + target);
    refresh();
    // Looked up again as the emulator looks for it: a copy it would not read is said, not hidden.
    const QString label = m_saves.value(emulator).Label;
    for (const SaveFile& file : m_saves.value(emulator).Files)
        if (file.What == SaveFileKind::Battery && QFileInfo(file.Path) == QFileInfo(target)) return true;
    MsgBox(tr("The battery save was copied to %1, but %2 does not look for it there.").arg(target, label),
           MsgButtons::OK, MsgIcon::Exclamation);
    // Returns false here even though the file was copied.
    return false;
}

void frmSaveFiles::chooseCopyTarget()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item) return;
    // A file row carries its own emulator's index; a heading carries its emulator's index too.
    const int from = item->data(0, kEmulatorRole).toInt();
    QMenu targets(this);
    for (int e = 0; e < m_saves.size(); ++e) {
        // Leaves out the source's emulator and any emulator without a battery target.
        if (e == from || m_saves[e].BatteryTarget.isEmpty()) continue;
        QAction* action = targets.addAction(m_saves[e].Label);
        action->setToolTip(m_saves[e].BatteryTarget);
        // exec below blocks, so a chosen action runs copyBatteryTo before the local menu is
        // destroyed.
        connect(action, &QAction::triggered, this, [this, e] { copyBatteryTo(e); });
    }
    if (targets.isEmpty()) {
        MsgBox(tr("No other emulator of this computer keeps battery saves to copy to."), MsgButtons::OK,
               MsgIcon::Information);
        return;
    }
    // Opens just under the Copy button.
    targets.exec(m_copy->mapToGlobal(QPoint(0, m_copy->height())));
}
