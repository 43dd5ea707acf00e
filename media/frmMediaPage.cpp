/*
 * The settings page for picture folders. m_list holds the folders and is mirrored row for row in
 * m_folders; every edit changes both together, so a row index means the same in each. The kind
 * combo shows and sets the selected folder's kind. The second list holds the picture kinds in
 * order, each item carrying its kind in Qt::UserRole, which choice() reads back. Folder edits set
 * both m_chosen and m_changed; reordering kinds sets only m_changed.
 */
#include "media/frmMediaPage.h"

#include "ground/modMain.h"
#include "ground/prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// A row's text is the kind's translated name, a dash and the path; it is rebuilt whenever a
// folder's kind changes.
QString rowText(const MediaFolder& folder)
{
    return MediaKind_Shown(folder.Kind) + QStringLiteral(" \u2014 ") + folder.Path;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    return made;
}
} // namespace

// Builds both boxes, wires the buttons and selects the first folder if there is one. showFolder is
// also called directly, because with an empty list no row change fires and the remove button and
// kind combo must still start disabled.
frmMediaPage::frmMediaPage(const MediaChoice& Choice, QWidget* parent)
    : QWidget(parent), m_list(Choice.Folders), m_chosen(Choice.Chosen)
{
    auto* foldersBox = new QGroupBox(tr("Folders of pictures scraped by other frontends"), this);
    m_folders = new QListWidget(foldersBox);
    m_folders->setObjectName(QStringLiteral("lstMediaFolders"));
    m_folders->setAccessibleName(tr("Picture folders"));
    // Rows are added in m_list's order, so row i is m_list[i].
    for (const MediaFolder& folder : m_list) m_folders->addItem(rowText(folder));
    m_kind = new QComboBox(foldersBox);
    m_kind->setObjectName(QStringLiteral("cboMediaKind"));
    // Each combo entry carries its kind as data; showFolder finds the entry by that data, not by
    // its text.
    for (const MediaKind kind : MediaKind_All()) m_kind->addItem(MediaKind_Shown(kind), int(kind));
    auto* add = button(tr("A&dd..."), QStringLiteral("cmdMediaAdd"), foldersBox);
    m_remove = button(tr("Re&move"), QStringLiteral("cmdMediaRemove"), foldersBox);
    auto* up = button(tr("&Up"), QStringLiteral("cmdMediaUp"), foldersBox);
    auto* down = button(tr("Do&wn"), QStringLiteral("cmdMediaDown"), foldersBox);
    auto* kindLabel = new QLabel(tr("&Holds:"), foldersBox);
    kindLabel->setBuddy(m_kind);
    auto* folderLayout = new QGridLayout(foldersBox);
    // The folder list spans rows 0 to 4 beside the four buttons; the kind label and combo sit on
    // row 5.
    folderLayout->addWidget(m_folders, 0, 0, 5, 2);
    folderLayout->addWidget(add, 0, 2);
    folderLayout->addWidget(m_remove, 1, 2);
    folderLayout->addWidget(up, 2, 2);
    folderLayout->addWidget(down, 3, 2);
    folderLayout->addWidget(kindLabel, 5, 0);
    folderLayout->addWidget(m_kind, 5, 1);
    folderLayout->setColumnStretch(1, 1);

    auto* orderBox =
        new QGroupBox(tr("A game without a snapshot shows its first picture of these, in this order"), this);
    m_order = new QListWidget(orderBox);
    m_order->setObjectName(QStringLiteral("lstPictureOrder"));
    m_order->setAccessibleName(tr("Kinds of pictures, in the order they are shown"));
    for (const MediaKind kind : Choice.Order) {
        auto* item = new QListWidgetItem(MediaKind_Shown(kind), m_order);
        item->setData(Qt::UserRole, int(kind));
    }
    // Every kind in sight: the order is the point of the list.
    m_order->setMinimumHeight(m_order->count() * m_order->sizeHintForRow(0) + 2 * m_order->frameWidth() + 4);
    auto* kindUp = button(tr("U&p"), QStringLiteral("cmdKindUp"), orderBox);
    auto* kindDown = button(tr("Dow&n"), QStringLiteral("cmdKindDown"), orderBox);
    auto* orderLayout = new QGridLayout(orderBox);
    orderLayout->addWidget(m_order, 0, 0, 3, 1);
    orderLayout->addWidget(kindUp, 0, 1);
    orderLayout->addWidget(kindDown, 1, 1);

    auto* layout = new QVBoxLayout(this);
    // The folders box takes three parts of any spare height to the order box's two.
    layout->addWidget(foldersBox, 3);
    layout->addWidget(orderBox, 2);

    connect(add, &QPushButton::clicked, this, &frmMediaPage::cmdAdd_Click);
    connect(m_remove, &QPushButton::clicked, this, &frmMediaPage::cmdRemove_Click);
    connect(up, &QPushButton::clicked, this, [this] { moveFolder(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveFolder(1); });
    connect(kindUp, &QPushButton::clicked, this, [this] { moveKind(-1); });
    connect(kindDown, &QPushButton::clicked, this, [this] { moveKind(1); });
    connect(m_folders, &QListWidget::currentRowChanged, this, &frmMediaPage::showFolder);
    // activated fires only on the user's own choice, so setting the combo in showFolder is never
    // taken as an edit.
    connect(m_kind, &QComboBox::activated, this, &frmMediaPage::folderChosen);
    if (!m_list.isEmpty()) m_folders->setCurrentRow(0);
    showFolder(m_folders->currentRow());
}

// Kinds are read back from each item's data in the list's current order, so a reordering shows up
// here.
MediaChoice frmMediaPage::choice() const
{
    MediaChoice choice;
    choice.Folders = m_list;
    choice.Chosen = m_chosen;
    for (int row = 0; row < m_order->count(); ++row) {
        choice.Order << MediaKind(m_order->item(row)->data(Qt::UserRole).toInt());
    }
    return choice;
}

// Row -1 (no selection) or a row past the list disables remove and the kind combo. Otherwise the
// combo is set to the folder's kind with its signals blocked.
void frmMediaPage::showFolder(int Row)
{
    const bool any = Row >= 0 && Row < m_list.size();
    m_remove->setEnabled(any);
    m_kind->setEnabled(any);
    if (any) {
        const QSignalBlocker quiet(m_kind);
        m_kind->setCurrentIndex(m_kind->findData(int(m_list[Row].Kind)));
    }
}

// The kind chosen for the selected folder.
void frmMediaPage::folderChosen()
{
    const int row = m_folders->currentRow();
    if (row < 0 || row >= m_list.size()) return;
    // The model is updated first; the row text is then rebuilt from it.
    m_list[row].Kind = MediaKind(m_kind->currentData().toInt());
    m_folders->item(row)->setText(rowText(m_list[row]));
    m_chosen = m_changed = true;
}

void frmMediaPage::cmdAdd_Click()
{
    // A cancelled or empty pick does nothing.
    const std::optional<QString> picked = BrowseForFolder(this, tr("Please choose a folder of game pictures:"));
    if (!picked || picked->isEmpty()) return;
    // The path goes through AddBackslash, as loaded paths do, before the duplicate check; that
    // check compares exactly, case included.
    const QString path = AddBackslash(*picked);
    for (const MediaFolder& folder : m_list)
        if (folder.Path == path) return; // already there
    // A new folder's kind is guessed from its name; the user can change it with the combo.
    m_list.append({path, MediaKind_Guess(path)});
    m_folders->addItem(rowText(m_list.last()));
    m_folders->setCurrentRow(int(m_list.size()) - 1);
    m_chosen = m_changed = true;
}

void frmMediaPage::cmdRemove_Click()
{
    const int row = m_folders->currentRow();
    if (row < 0 || row >= m_list.size()) return;
    // Removes the same row from model and widget. The widget's new current row then drives
    // showFolder, which disables the controls once the last folder is gone.
    m_list.removeAt(row);
    delete m_folders->takeItem(row);
    m_chosen = m_changed = true;
    showFolder(m_folders->currentRow());
}

void frmMediaPage::moveFolder(int Step)
{
    const int row = m_folders->currentRow();
    const int to = row + Step;
    // Example: row 2 with Step -1 moves to row 1; row 0 with Step -1 would go to -1 and is
    // ignored, as is no selection.
    if (row < 0 || to < 0 || to >= m_list.size()) return;
    // The model swaps and the widget moves its item the same way, keeping row i equal to
    // m_list[i].
    m_list.swapItemsAt(row, to);
    m_folders->insertItem(to, m_folders->takeItem(row));
    m_folders->setCurrentRow(to);
    m_chosen = m_changed = true;
}

void frmMediaPage::moveKind(int Step)
{
    const int row = m_order->currentRow();
    const int to = row + Step;
    if (row < 0 || to < 0 || to >= m_order->count()) return;
    // The kind list is its own model, so only the widget moves; m_chosen is left alone because the
    // folders did not change.
    m_order->insertItem(to, m_order->takeItem(row));
    m_order->setCurrentRow(to);
    m_changed = true;
}
