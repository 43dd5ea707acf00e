/*
 * Builds the settings page that lists where game facts are read from, and keeps the player's own
 * folders. The constructor starts m_own from Facts_Folders and lays out the widgets; showFolders
 * rebuilds the list and the count of found files from scratch each time. cmdAdd_Click and
 * cmdRemove_Click change m_own, store it at once through Facts_SetFolders, set m_changed and
 * redraw. Each row carries two values: Qt::UserRole says whether the player may remove it, and
 * Qt::UserRole + 1 holds the bare folder without its note.
 */
#include "facts/frmFactsPage.h"

#include "facts/factsources.h"
#include "ground/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
// Passed to both Facts_RetroArchFolders and Facts_AllFolders, so the list and the file count start
// from the same places.
QString home() { return QDir::homePath(); }
QString configHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }
} // namespace

frmFactsPage::frmFactsPage(QWidget* parent) : QWidget(parent), m_own(Facts_Folders())
{
    auto* intro = new QLabel(tr("Genre, players, year, developer and more are read from these folders, offline. RetroArch's game "
                                "database is found where its settings say; put libretro's metadat files or GameDataBase's table in "
                                "any folder below."),
                             this);
    intro->setWordWrap(true);
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("lstFactsFolders"));
    m_folders->setAccessibleName(tr("Folders of game facts"));
    auto* add = new QPushButton(tr("&Add..."), this);
    add->setObjectName(QStringLiteral("cmdFactsFolders_Add"));
    m_remove = new QPushButton(tr("&Remove"), this);
    m_remove->setObjectName(QStringLiteral("cmdFactsFolders_Remove"));
    m_files = new QLabel(this);
    m_files->setObjectName(QStringLiteral("lblFactsFiles"));
    m_files->setWordWrap(true);
    m_files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* credit = new QLabel(tr("Facts from: %1").arg(Facts_CreditText()), this);
    credit->setObjectName(QStringLiteral("lblFactsCredit"));
    credit->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(m_remove);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_folders, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_files);
    layout->addWidget(credit);
    connect(add, &QPushButton::clicked, this, &frmFactsPage::cmdAdd_Click);
    connect(m_remove, &QPushButton::clicked, this, &frmFactsPage::cmdRemove_Click);
    connect(m_folders, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list is emptied or nothing is current; the check comes first so
        // item() is never asked for it.
        m_remove->setEnabled(row >= 0 && m_folders->item(row)->data(Qt::UserRole).toBool());
    });
    showFolders();
}

void frmFactsPage::showFolders()
{
    m_folders->clear();
    // The folders found without asking come first and cannot be removed here.
    const auto add = [this](const QString& folder, const QString& note, bool own) {
        // The shown text may carry a note, "/games/facts/   (RetroArch's database)", so the bare
        // folder is kept apart for removal.
        auto* item = new QListWidgetItem(note.isEmpty() ? folder : folder + QStringLiteral("   (") + note + QLatin1Char(')'), m_folders);
        item->setData(Qt::UserRole, own);
        item->setData(Qt::UserRole + 1, folder);
    };
    for (const QString& folder : Facts_RetroArchFolders(home(), configHome())) add(folder, tr("RetroArch's database"), false);
    // Listed even when the folder does not exist yet; isDir only chooses the note.
    add(Facts_OwnFolder(), QFileInfo(Facts_OwnFolder()).isDir() ? tr("Cartobox's own") : tr("Cartobox's own, not made yet"), false);
    for (const QString& folder : std::as_const(m_own)) add(folder, QString(), true);
    // The rebuilt list has no current row, so Remove stays off until a removable row is picked.
    m_remove->setEnabled(false);
    const QList<FactsFile> files = Facts_FindFiles(Facts_AllFolders(home(), configHome()));
    // One slot per kind, indexed by the kind's integer value: two metadat files and one table show
    // "0 ..., 2 ..., 1 ...".
    int counts[3] = {0, 0, 0};
    for (const FactsFile& file : files) ++counts[int(file.Kind)];
    m_files->setText(files.isEmpty() ? tr("No facts files found yet.")
                                     : tr("Found: %1 RetroArch database file(s), %2 metadat file(s), %3 GameDataBase table(s).")
                                           .arg(counts[int(FactsFileKind::RetroArchDatabase)])
                                           .arg(counts[int(FactsFileKind::Metadat)])
                                           .arg(counts[int(FactsFileKind::GameDataBase)]));
}

void frmFactsPage::cmdAdd_Click()
{
    const std::optional<QString> picked = BrowseForFolder(this, tr("Please choose a folder of game facts:"));
    if (!picked || picked->isEmpty()) return;
    // "/games/facts" becomes "/games/facts/", so picking the same folder with or without the slash
    // matches contains and is not added twice.
    const QString folder = picked->endsWith(QLatin1Char('/')) ? *picked : *picked + QLatin1Char('/');
    if (m_own.contains(folder)) return;
    m_own << folder;
    Facts_SetFolders(m_own);
    m_changed = true;
    showFolders();
}

void frmFactsPage::cmdRemove_Click()
{
    const QListWidgetItem* item = m_folders->currentItem();
    // Checked again because the method is public and can be called whatever the button's state.
    if (!item || !item->data(Qt::UserRole).toBool()) return;
    // Removed by the bare folder from Qt::UserRole + 1, never by the shown text.
    m_own.removeAll(item->data(Qt::UserRole + 1).toString());
    Facts_SetFolders(m_own);
    m_changed = true;
    showFolders();
}
