/*
 * Keeps the user's group names in a fixed array of GroupListSize entries, packed from index 0:
 * adding fills the first empty entry and removing shifts the later names down one, so the first
 * empty entry always ends the list. Lookups ignore case, and searching for the empty name finds
 * the first free entry. RefusalReason gives the user-facing reason for the conditions Add also
 * checks, so AddAnswered shows it before calling Add. Removing a group leaves the games' Group
 * fields as they are; MoveGamesToUngrouped is the separate call for that.
 */
#include "library/modGroupList.h"

#include "ground/prompts.h"

#include "ground/modEventLog.h"
#include "library/modGameList.h"

#include <QCoreApplication>

std::array<QString, GroupListSize> GroupList;

qint16 GroupList_Search(const QString& Name)
{
    // Only the exact spelling is turned away here; Add refuses other casings of the fixed name
    // with its own lower-case check.
    if (Name == UngroupedGroup) return -1;
    // The loop does not stop at the first empty entry, which is how the empty name finds the first
    // free one.
    for (int i = 0; i < GroupListSize; ++i)
        if (GroupList[i].compare(Name, Qt::CaseInsensitive) == 0) return qint16(i);
    return -1;
}

bool GroupList_Add(const QString& Name)
{
    AddToEventLog(QStringLiteral("Attempting to add group: ") + Name + QStringLiteral("..."));
    if (GroupList_Search(Name) >= 0) {
        AddToEventLog(QStringLiteral("Already Exists!"), true);
        return false;
    }
    if (Name.contains(QLatin1Char(';'))) {
        // ";" separates what is stored of each game; a group name holding one would shift it.
        AddToEventLog(QStringLiteral("A group name cannot hold \";\"."));
        return false;
    }
    // Because the entries are packed, the first free entry is the one just after the last group.
    const qint16 free = GroupList_Search(QString());
    if (Name.toLower() == QLatin1String("ungrouped") || free < 0) {
        AddToEventLog(QStringLiteral("GroupList is either full or the group to add is the Fixed Group."));
        return false;
    }
    GroupList[free] = Name;
    AddToEventLog(QStringLiteral("Success."), true);
    return true;
}

QString GroupList_RefusalReason(const QString& Name)
{
    if (Name.trimmed().isEmpty()) return QCoreApplication::translate("Groups", "A group needs a name.");
    if (Name.contains(QLatin1Char(';')))
        return QCoreApplication::translate("Groups", "A group name cannot hold \";\": it separates what is stored of each game.");
    if (Name.compare(UngroupedGroup, Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate("Groups", "\"%1\" is the fixed group that holds every game not in another group.").arg(Group_Shown(UngroupedGroup));
    if (const qint16 taken = GroupList_Search(Name); taken >= 0)
        return QCoreApplication::translate("Groups", "A group named \"%1\" already exists (names are compared ignoring case).").arg(GroupList[taken]);
    if (GroupList_Search(QString()) < 0)
        return QCoreApplication::translate("Groups", "There are already %1 groups; remove one first.").arg(GroupListSize);
    return QString();
}

bool GroupList_AddAnswered(const std::optional<QString>& Answer)
{
    if (!Answer) return false; // cancelled: nothing to say
    if (const QString reason = GroupList_RefusalReason(*Answer); !reason.isEmpty()) {
        MsgBox(reason, MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    return GroupList_Add(*Answer);
}

bool GroupList_Remove(const QString& Name)
{
    AddToEventLog(QStringLiteral("Attempting to remove group: ") + Name + QStringLiteral("..."));
    const qint16 index = GroupList_Search(Name);
    if (index < 0) {
        AddToEventLog(QStringLiteral("No Custom Groups Exist!"), true);
        return false;
    }
    GroupList[index].clear();
    // Keeps the list packed: with A, B, C at 0 to 2, removing B clears 1, copies C into 1, clears
    // 2, and stops at the empty entry 3.
    for (int j = index + 1; j < GroupListSize; ++j) {
        if (GroupList[j].isEmpty()) break;
        GroupList[j - 1] = GroupList[j];
        GroupList[j].clear();
    }
    AddToEventLog(QStringLiteral("Success!"), true);
    return true;
}

void GroupList_MoveGamesToUngrouped(const QString& Name)
{
    for (Game& game : GameList) {
        // The game table is packed the same way, so the first empty file name ends the used part.
        if (game.Filename.isEmpty()) break;
        if (game.Group.compare(Name, Qt::CaseInsensitive) == 0) game.Group = UngroupedGroup;
    }
}

void GroupList_Clear() { GroupList.fill(QString()); }

QStringList GroupList_SelectorEntries()
{
    // The fixed group comes first and is never in GroupList, so the selector always offers it even
    // when no group exists.
    QStringList entries{UngroupedGroup};
    for (const QString& group : GroupList) {
        if (group.isEmpty()) break;
        entries << group;
    }
    return entries;
}

QString Group_Shown(const QString& Name)
{
    return Name.compare(UngroupedGroup, Qt::CaseInsensitive) == 0 ? QCoreApplication::translate("Groups", "Ungrouped") : Name;
}
