#include "library/modGroupList.h"

#include "app/prompts.h"

#include "app/modEventLog.h"
#include "library/modGameList.h"

std::array<QString, GroupListSize> GroupList;

qint16 GroupList_Search(const QString& Name)
{
    if (Name == UngroupedGroup) return -1;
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
        MsgBox(QStringLiteral("A group name cannot hold \";\": it separates what is stored of each game."),
               MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    const qint16 free = GroupList_Search(QString());
    if (Name.toLower() == QLatin1String("ungrouped") || free < 0) {
        AddToEventLog(QStringLiteral("GroupList is either full or the group to add is the Fixed Group."));
        return false;
    }
    GroupList[free] = Name;
    AddToEventLog(QStringLiteral("Success."), true);
    return true;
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
    for (GameRecord& game : GameList) {
        if (game.Filename.isEmpty()) break;
        if (game.Group.compare(Name, Qt::CaseInsensitive) == 0) game.Group = UngroupedGroup;
    }
}

void GroupList_Clear() { GroupList.fill(QString()); }

QStringList GroupList_SelectorEntries()
{
    QStringList entries{UngroupedGroup};
    for (const QString& group : GroupList) {
        if (group.isEmpty()) break;
        entries << group;
    }
    return entries;
}
