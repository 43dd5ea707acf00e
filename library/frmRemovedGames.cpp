/*
 * A dialog listing the games GameList_Removed reports, each item carrying its GameList row under
 * Qt::UserRole. It restores the selected rows through GameList_Restore, logs them and refills the
 * list. Restore is reached by the button or by a double-click, and the button is enabled only
 * while something is selected.
 */
#include "library/frmRemovedGames.h"

#include "ground/modEventLog.h"
#include "library/modGameList.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmRemovedGames::frmRemovedGames(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmRemovedGames"));
    setWindowTitle(tr("Removed Games"));
    auto* hint = new QLabel(tr("Games removed from the list. Choose the ones to bring back:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstRemoved"));
    m_list->setAccessibleName(tr("Removed Games"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_restore = new QPushButton(tr("&Restore"), this);
    m_restore->setObjectName(QStringLiteral("cmdRestore"));
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_restore->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_restore);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_restore->setEnabled(!m_list->selectedItems().isEmpty()); });
    // A double-click restores the whole selection as it stands, not only the clicked item.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { cmdRestore_Click(); });
    connect(m_restore, &QPushButton::clicked, this, [this] { cmdRestore_Click(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 340);
    lstRemoved_Fill();
}

void frmRemovedGames::lstRemoved_Fill()
{
    m_list->clear();
    for (const int index : GameList_Removed()) {
        const Game& game = GameList[index];
        auto* item = new QListWidgetItem(game.Filename + QStringLiteral("   (") + game.Folder + QLatin1Char(')'), m_list);
        // The row is stored so Restore can hand GameList_Restore the rows without matching the
        // shown text.
        item->setData(Qt::UserRole, index);
    }
    // Clearing drops the selection, so Restore starts disabled after every fill.
    m_restore->setEnabled(false);
}

int frmRemovedGames::cmdRestore_Click()
{
    QList<int> chosen;
    for (const QListWidgetItem* item : m_list->selectedItems()) chosen << item->data(Qt::UserRole).toInt();
    if (chosen.isEmpty()) return 0;
    GameList_Restore(chosen);
    // Titles are read after the restore, so the log shows the caption each game was brought back
    // with.
    for (const int index : std::as_const(chosen))
        AddToEventLog(QStringLiteral("Restored Game To List: ") + GameList[index].Title);
    lstRemoved_Fill();
    // The count is the number of selected rows handed to GameList_Restore.
    return int(chosen.size());
}
