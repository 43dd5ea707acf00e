#include "lists/shownlist.h"

#include "library/library.h"
#include "library/modGroupList.h"
#include "settings/modSettings.h"

bool ShownList::operator==(const ShownList& Other) const
{
    if (History || Other.History) return History == Other.History;
    return Group.compare(Other.Group, Qt::CaseInsensitive) == 0;
}

QList<const Game*> ShownList_Games(const ShownList& List)
{
    if (List.History) return HistoryList_Games(*List.History);
    return History_Sorted(library().groupGames(List.Group), Settings.SortBy);
}

QList<GameFile> ShownList_Members(const ShownList& List) { return library().filesOf(ShownList_Games(List)); }

QList<ShownList> ShownList_SelectorEntries()
{
    QList<ShownList> entries;
    for (const HistoryList list : HistoryList_Shown()) entries << ShownList::ofHistory(list);
    for (const QString& group : GroupList_SelectorEntries()) entries << ShownList::ofGroup(group);
    return entries;
}

QString ShownList_Caption(const ShownList& List) { return List.History ? HistoryList_Caption(*List.History) : Group_Shown(List.Group); }
