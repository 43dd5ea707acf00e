/*
 * Builds the play-history lists and the history's Sort By orders from the history's played games
 * that the library lists. resolved() caches the played games in s_resolved, matched to library
 * games by path. The cache holds them in the history's order and also as positions sorted by play
 * time, and is rebuilt only when the history's or the library's change count moves.
 * HistoryList_Games reads that cache; if a listed game no longer matches, it rebuilds once and
 * tries again. History_Sorted ranks a group's games by the same cache, while Favourites skip it
 * and are filtered from the library's listed games on each call.
 */
#include "lists/historylists.h"

#include "history/modHistory.h"
#include "library/library.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace {
// The played games that are listed; built again when the history or the library changed, so
// that choosing a list costs no more than filling it.
struct Resolved {
    // One history entry matched to a listed game, with the history's played milliseconds and play
    // count copied in for sorting.
    struct Played {
        const Game* game; // the library's, valid while its changes stay as counted here
        GameFile file;    // as the history names it
        qint64 playedMs;
        int plays;
    };
    std::vector<Played> byRecency; // newest first
    std::vector<int> byTime;       // positions in byRecency, most played first
    // The change counts the cache was built at; resolved() compares them with the current ones.
    int historyChanges = -1, tableChanges = -1;
};
// Empty until the first resolved(); afterwards holds the last build, shared by every caller.
std::optional<Resolved> s_resolved;

// A game still listed as it was when the lists were built (a change of the library that was not
// counted shows here): its name, and not removed since.
bool stillAt(const Resolved::Played& played) { return played.game->Filename == played.file.Name && !played.game->removed(); }

// Library games keyed by file path, so each history entry is matched in one lookup; if two listed
// games share a path, the later one in listed() wins.
QHash<QString, const Game*> listedByPath()
{
    QHash<QString, const Game*> games;
    const QList<const Game*> listed = library().listed();
    games.reserve(listed.size());
    for (const Game* game : listed) games.insert(game->file().path(), game);
    return games;
}

// Returns the cache unless again is set or either change count moved. Otherwise each played game
// is matched by path and kept in the history's order, and those not listed are dropped. Positions
// are then sorted by playedMs descending, ties by plays descending, and stable_sort keeps recency
// order on full ties. Example: A(100,3), B(300,1), C(100,5) in recency order give byTime B, C, A.
const Resolved& resolved(bool again = false)
{
    if (!again && s_resolved && s_resolved->historyChanges == History_Changes() && s_resolved->tableChanges == library().changes())
        return *s_resolved;
    Resolved built;
    const std::vector<PlayedGame>& played = History_Played();
    built.historyChanges = History_Changes();
    built.tableChanges = library().changes();
    const QHash<QString, const Game*> listed = listedByPath();
    for (const PlayedGame& game : played)
        if (const Game* at = listed.value(game.Game.path())) built.byRecency.push_back({at, game.Game, game.PlayedMs, game.Plays});
    built.byTime.resize(built.byRecency.size());
    for (std::size_t i = 0; i < built.byTime.size(); ++i) built.byTime[i] = int(i);
    std::stable_sort(built.byTime.begin(), built.byTime.end(), [&](int a, int b) {
        const Resolved::Played &ga = built.byRecency[std::size_t(a)], &gb = built.byRecency[std::size_t(b)];
        return ga.playedMs != gb.playedMs ? ga.playedMs > gb.playedMs : ga.plays > gb.plays;
    });
    // The reference returned points into s_resolved and stays valid only until the next rebuild.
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
    // Reached only for a value outside the three cases.
    return QString();
}

// Favourites: the library's listed games whose path is a favourite, in caption order. The other
// lists are read from the cache in at most two passes; the second forces a rebuild, and a list
// still stale after it comes back empty rather than holding games that no longer match.
QList<const Game*> HistoryList_Games(HistoryList List)
{
    if (List == HistoryList::Favourites) {
        const QSet<QString>& favourites = History_FavouritePaths();
        QList<const Game*> members;
        // No favourites: the walk over the library is skipped.
        if (favourites.isEmpty()) return members;
        for (const Game* game : library().listed())
            if (favourites.contains(game->file().path())) members << game;
        return library().inCaptionOrder(members);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Resolved& lists = resolved(attempt > 0);
        QList<const Game*> members;
        bool stale = false;
        if (List == HistoryList::RecentlyPlayed) {
            // Stops at kRecentlyPlayedCount games (50) or at the first stale entry; that entry is
            // still appended, but the whole pass is then discarded.
            for (std::size_t i = 0; i < lists.byRecency.size() && members.size() < kRecentlyPlayedCount && !stale; ++i) {
                stale = !stillAt(lists.byRecency[i]);
                members << lists.byRecency[i].game;
            }
        } else {
            members.reserve(qsizetype(lists.byTime.size()));
            for (const int at : lists.byTime) {
                const Resolved::Played& played = lists.byRecency[std::size_t(at)];
                if (!stillAt(played)) {
                    stale = true;
                    break;
                }
                members << played.game;
            }
        }
        if (!stale) return members;
    }
    return {};
}

// The files of HistoryList_Games' games, mapped by the library.
QList<GameFile> HistoryList_Members(HistoryList List) { return library().filesOf(HistoryList_Games(List)); }

QList<HistoryList> HistoryList_Shown()
{
    QList<HistoryList> shown;
    // No history file means no history lists at all; both play lists appear together once the
    // history has any play.
    if (History_FileName().isEmpty()) return shown;
    if (!History_FavouritePaths().isEmpty()) shown << HistoryList::Favourites;
    if (History_HasPlays()) shown << HistoryList::RecentlyPlayed << HistoryList::MostPlayed;
    return shown;
}

// Only "Play Time" and "Last Played" reorder; any other SortBy, or no history file, returns the
// input. Unranked games get INT_MAX so they sort last, and stable_sort keeps caption order among
// equal ranks. Example: caption order X, Y, Z with ranks Z=0, X=1 and Y unplayed gives Z, X, Y.
QList<const Game*> History_Sorted(const QList<const Game*>& InCaptionOrder, const QString& SortBy)
{
    const bool byTime = SortBy == QLatin1String("Play Time");
    if (History_FileName().isEmpty() || (!byTime && SortBy != QLatin1String("Last Played"))) return InCaptionOrder;
    const Resolved& lists = resolved();
    // The rank of each played game in the order asked for; the others after them.
    QHash<const Game*, int> rank;
    rank.reserve(qsizetype(lists.byRecency.size()));
    for (std::size_t i = 0; i < lists.byRecency.size(); ++i) {
        // By play time the i-th rank goes to byTime's i-th entry; by last played, to byRecency's
        // own i-th entry.
        const int at = byTime ? lists.byTime[i] : int(i);
        const Resolved::Played& played = lists.byRecency[std::size_t(at)];
        // An entry that no longer matches gets no rank, so its game sorts with the unplayed ones.
        if (stillAt(played)) rank.insert(played.game, int(i));
    }
    // Each game's rank looked up once, not at every comparison.
    std::vector<std::pair<int, qsizetype>> order;
    order.reserve(std::size_t(InCaptionOrder.size()));
    for (qsizetype i = 0; i < InCaptionOrder.size(); ++i) order.emplace_back(rank.value(InCaptionOrder[i], INT_MAX), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<const Game*> sorted;
    sorted.reserve(InCaptionOrder.size());
    for (const auto& [at, i] : order) sorted << InCaptionOrder[i];
    return sorted;
}
