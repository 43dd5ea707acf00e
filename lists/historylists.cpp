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
    struct Game {
        GameFile file;
        qint64 playedMs;
        int plays;
    };
    std::vector<Game> byRecency; // newest first
    std::vector<int> byTime;     // positions in byRecency, most played first
    int historyChanges = -1, tableChanges = -1;
};
std::optional<Resolved> s_resolved;

QSet<QString> listedPaths()
{
    QSet<QString> paths;
    const QList<GameFile> listed = library().games();
    paths.reserve(listed.size());
    for (const GameFile& file : listed) paths.insert(file.path());
    return paths;
}

// A game still listed as it was when the lists were built (a change of the library that was not
// counted shows here).
bool stillAt(const Resolved::Game& game)
{
    const Game* listed = library().find(game.file);
    return listed && !listed->removed();
}

const Resolved& resolved(bool again = false)
{
    if (!again && s_resolved && s_resolved->historyChanges == History_Changes() && s_resolved->tableChanges == library().changes())
        return *s_resolved;
    Resolved built;
    const std::vector<PlayedGame>& played = History_Played();
    built.historyChanges = History_Changes();
    built.tableChanges = library().changes();
    const QSet<QString> listed = listedPaths();
    for (const PlayedGame& game : played)
        if (listed.contains(game.Game.path())) built.byRecency.push_back({game.Game, game.PlayedMs, game.Plays});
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

QList<GameFile> HistoryList_Members(HistoryList List)
{
    if (List == HistoryList::Favourites) {
        const QSet<QString>& favourites = History_FavouritePaths();
        QList<GameFile> members;
        if (favourites.isEmpty()) return members;
        for (const GameFile& file : library().games())
            if (favourites.contains(file.path())) members << file;
        return library().inCaptionOrder(members);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Resolved& lists = resolved(attempt > 0);
        QList<GameFile> members;
        bool stale = false;
        if (List == HistoryList::RecentlyPlayed) {
            for (std::size_t i = 0; i < lists.byRecency.size() && members.size() < kRecentlyPlayedCount && !stale; ++i) {
                stale = !stillAt(lists.byRecency[i]);
                members << lists.byRecency[i].file;
            }
        } else {
            members.reserve(qsizetype(lists.byTime.size()));
            for (const int at : lists.byTime) {
                const Resolved::Game& game = lists.byRecency[std::size_t(at)];
                if (!stillAt(game)) {
                    stale = true;
                    break;
                }
                members << game.file;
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

QList<GameFile> History_Sorted(const QList<GameFile>& InCaptionOrder, const QString& SortBy)
{
    const bool byTime = SortBy == QLatin1String("Play Time");
    if (History_FileName().isEmpty() || (!byTime && SortBy != QLatin1String("Last Played"))) return InCaptionOrder;
    const Resolved& lists = resolved();
    // The rank of each played game in the order asked for; the others after them.
    QHash<QString, int> rank;
    rank.reserve(qsizetype(lists.byRecency.size()));
    for (std::size_t i = 0; i < lists.byRecency.size(); ++i) {
        const int at = byTime ? lists.byTime[i] : int(i);
        const Resolved::Game& game = lists.byRecency[std::size_t(at)];
        if (stillAt(game)) rank.insert(game.file.path(), int(i));
    }
    // Each game's rank looked up once, not at every comparison.
    std::vector<std::pair<int, qsizetype>> order;
    order.reserve(std::size_t(InCaptionOrder.size()));
    for (qsizetype i = 0; i < InCaptionOrder.size(); ++i) order.emplace_back(rank.value(InCaptionOrder[i].path(), INT_MAX), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<GameFile> sorted;
    sorted.reserve(InCaptionOrder.size());
    for (const auto& [at, i] : order) sorted << InCaptionOrder[i];
    return sorted;
}
