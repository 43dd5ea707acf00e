/*
 * A dialog listing the group names from GroupList and letting the user add or remove them. Each
 * button handler calls the group-list functions, then rebuilds or trims the list widget. Close
 * exports the groups under "reg" before accepting.
 */
#include "library/frmGroupManager.h"

#include "ground/modEventLog.h"
#include "ground/prompts.h"
#include "library/modGroupList.h"
#include "library/modListStorage.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmGroupManager::frmGroupManager(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGroupManager"));
    setWindowTitle(tr("Group Manager"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstGroupList"));
    m_list->setAccessibleName(tr("Groups"));
    m_add = new QPushButton(tr("&Add..."), this);
    m_remove = new QPushButton(tr("&Remove"), this);
    m_close = new QPushButton(tr("&Close"), this);
    m_add->setAutoDefault(false);
    m_remove->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &frmGroupManager::cmdAdd_Click);
    connect(m_remove, &QPushButton::clicked, this, &frmGroupManager::cmdRemove_Click);
    connect(m_close, &QPushButton::clicked, this, &frmGroupManager::cmdClose_Click);
    // Remove works on the selected group only.
    m_remove->setEnabled(false);
    // Remove follows the current item, so it is enabled only while an item is current.
    connect(m_list, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current) { m_remove->setEnabled(current != nullptr); });
    resize(360, 260);

    AddToEventLog(vbCrLf + QStringLiteral("=== Loaded ") + windowTitle() + QStringLiteral(" ==="));
    lstGroupList_AddGroupList();
}

frmGroupManager::~frmGroupManager()
{
    AddToEventLog(QStringLiteral("=== Unloaded frmGroupManager ===") + vbCrLf);
}

void frmGroupManager::lstGroupList_AddGroupList()
{
    m_list->clear();
    // Clearing leaves no current item, so Remove is disabled again until one is chosen.
    m_remove->setEnabled(false);
    // Empty group names are not shown.
    for (const QString& group : GroupList)
        if (!group.isEmpty()) m_list->addItem(group);
}

void frmGroupManager::cmdAdd_Click()
{
    // The list is rebuilt only when GroupList_AddAnswered returns true for the answer.
    if (GroupList_AddAnswered(InputBox(tr("Enter the new group's caption:"), tr("Create Group"))))
        lstGroupList_AddGroupList();
}

void frmGroupManager::cmdRemove_Click()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item) return;
    const QString name = item->text();
    // When GroupList_Remove returns false, the item stays and no games are moved.
    if (!GroupList_Remove(name)) return;
    // Only this item is deleted rather than the whole list rebuilt; the removed group's games then
    // go to ungrouped.
    delete item;
    GroupList_MoveGamesToUngrouped(name);
}

void frmGroupManager::cmdClose_Click()
{
    // The export runs only through this handler; Escape closes the dialog through reject, which
    // does not call it.
    GroupList_Export(QStringLiteral("reg"), QString());
    accept();
}
