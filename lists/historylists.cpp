#include "lists/historylists.h"

#include "history/modHistory.h"
#include "library/modGameList.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace {
// The played games that are listed, in table terms; built again when the history or the table
// changed, so that choosing a list costs no more than filling it.
struct Resolved {
    struct Game {
        int index;
        GameFile file;
        qint64 playedMs;
        int plays;
    };
    std::vector<Game> byRecency; // newest first
    std::vector<int> byTime;     // positions in byRecency, most played first
    int historyChanges = -1, tableChanges = -1;
};
std::optional<Resolved> s_resolved;

QHash<QString, int> indexesByPath()
{
    QHash<QString, int> indexes;
    const QList<int> used = GameList_Used();
    indexes.reserve(used.size());
    for (const int i : used) indexes.insert(GameList_PathOf(i), i);
    return indexes;
}

// A game still where it was when the lists were built (a direct change of the table that was
// not counted shows here).
bool stillAt(const Resolved::Game& game)
{
    return GameList_Holds(game.index, game.file) && GameList[game.index].Title != InvisibleTitle;
}

const Resolved& resolved(bool again = false)
{
    if (!again && s_resolved && s_resolved->historyChanges == History_Changes() && s_resolved->tableChanges == GameList_Changes())
        return *s_resolved;
    Resolved built;
    const std::vector<PlayedGame>& played = History_Played();
    built.historyChanges = History_Changes();
    built.tableChanges = GameList_Changes();
    const QHash<QString, int> indexes = indexesByPath();
    for (const PlayedGame& game : played) {
        if (const int index = indexes.value(game.Game.path(), -1); index >= 0)
            built.byRecency.push_back({index, game.Game, game.PlayedMs, game.Plays});
    }
    built.byTime.resize(built.byRecency.size());
    for (std::size_t i = 0; i < built.byTime.size(); ++i) built.byTime[i] = int(i);
    std::stable_sort(built.byTime.begin(), built.byTime.end(), [&](int a, int b) {
        const Resolved::Game &ga = built.byRecency[std::size_t(a)], &gb = built.byRecency[std::size_t(b)];
        return ga.playedMs != gb.playedMs ? ga.playedMs > gb.playedMs : ga.plays > gb.plays;
    });
    s_resolved = std::move(built);
    return *s_resolved;
}
} // namespace

QString HistoryList_Caption(HistoryList List)
{
    switch (List) {
    case HistoryList::Favourites: return QCoreApplication::translate("HistoryLists", "Favourites");
    case HistoryList::RecentlyPlayed: return QCoreApplication::translate("HistoryLists", "Recently Played");
    case HistoryList::MostPlayed: return QCoreApplication::translate("HistoryLists", "Most Played");
    }
    return QString();
}

QList<int> HistoryList_Members(HistoryList List)
{
    if (List == HistoryList::Favourites) {
        const QSet<QString>& favourites = History_FavouritePaths();
        QList<int> members;
        if (favourites.isEmpty()) return members;
        for (const int i : GameList_Used())
            if (favourites.contains(GameList_PathOf(i))) members << i;
        return GameList_InCaptionOrder(members);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Resolved& lists = resolved(attempt > 0);
        QList<int> members;
        bool stale = false;
        if (List == HistoryList::RecentlyPlayed) {
            for (std::size_t i = 0; i < lists.byRecency.size() && members.size() < kRecentlyPlayedCount && !stale; ++i) {
                stale = !stillAt(lists.byRecency[i]);
                members << lists.byRecency[i].index;
            }
        } else {
            members.reserve(qsizetype(lists.byTime.size()));
            for (const int at : lists.byTime) {
                const Resolved::Game& game = lists.byRecency[std::size_t(at)];
                if (!stillAt(game)) {
                    stale = true;
                    break;
                }
                members << game.index;
            }
        }
        if (!stale) return members;
    }
    return {};
}

QList<HistoryList> HistoryList_Shown()
{
    QList<HistoryList> shown;
    if (History_FileName().isEmpty()) return shown;
    if (!History_FavouritePaths().isEmpty()) shown << HistoryList::Favourites;
    if (History_HasPlays()) shown << HistoryList::RecentlyPlayed << HistoryList::MostPlayed;
    return shown;
}

QList<int> History_Sorted(const QList<int>& InCaptionOrder, const QString& SortBy)
{
    const bool byTime = SortBy == QLatin1String("Play Time");
    if (History_FileName().isEmpty() || (!byTime && SortBy != QLatin1String("Last Played"))) return InCaptionOrder;
    const Resolved& lists = resolved();
    // The rank of each played game in the order asked for; the others after them.
    QHash<int, int> rank;
    rank.reserve(qsizetype(lists.byRecency.size()));
    for (std::size_t i = 0; i < lists.byRecency.size(); ++i) {
        const int at = byTime ? lists.byTime[i] : int(i);
        const Resolved::Game& game = lists.byRecency[std::size_t(at)];
        if (stillAt(game)) rank.insert(game.index, int(i));
    }
    QList<int> sorted = InCaptionOrder;
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return rank.value(a, INT_MAX) < rank.value(b, INT_MAX); });
    return sorted;
}
