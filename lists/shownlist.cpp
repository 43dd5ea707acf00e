/*
 * Turns a ShownList choice into games. A history list goes to the history lists. A group takes the
 * library's games in caption order and reorders them by the SortBy setting: by year or developer
 * from the stored facts, otherwise by the history's orders. Also builds the selector's entries,
 * history lists first, and their captions.
 */
#include "lists/shownlist.h"

#include "facts/factsstore.h"
#include "library/library.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "settings/modSettings.h"

bool ShownList::operator==(const ShownList& Other) const
{
    // A history list on either side makes this a history comparison, so a group never equals a
    // list, even one of the same name.
    if (History || Other.History) return History == Other.History;
    return Group.compare(Other.Group, Qt::CaseInsensitive) == 0;
}

namespace {
// Games (in caption order) by a fact: the year, oldest first, or the developer, by name; the
// games whose facts do not say keep their caption order after them.
QList<const Game*> factsSorted(const QList<const Game*>& InCaptionOrder, Fact By)
{
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(std::size_t(InCaptionOrder.size()));
    for (qsizetype i = 0; i < InCaptionOrder.size(); ++i) {
        const GameFactsEntry* facts = Facts_Of(GameFile::at(InCaptionOrder[i]->Folder, InCaptionOrder[i]->Filename));
        const QString value = facts ? facts->Facts.value(By).Value : QString();
        // The year is cut to its first four characters, so dates of different lengths still
        // compare by year; the developer goes through FoldForSearch before comparing.
        keys.emplace_back(By == Fact::Year ? value.left(4) : FoldForSearch(value), i);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        // An empty key sorts after any non-empty one; two empties compare equal, so stable_sort
        // keeps their caption order.
        if (a.first.isEmpty() != b.first.isEmpty()) return b.first.isEmpty();
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    QList<const Game*> sorted;
    sorted.reserve(InCaptionOrder.size());
    for (const auto& [key, i] : keys) sorted << InCaptionOrder[i];
    return sorted;
}
} // namespace

QList<const Game*> ShownList_Games(const ShownList& List)
{
    if (List.History) return HistoryList_Games(*List.History);
    // Year and Developer come from the facts; any other SortBy goes to History_Sorted, which
    // returns caption order for orders it does not know.
    if (Settings.SortBy == QLatin1String("Year")) return factsSorted(library().groupGames(List.Group), Fact::Year);
    if (Settings.SortBy == QLatin1String("Developer")) return factsSorted(library().groupGames(List.Group), Fact::Developer);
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
