#pragma once
// The play-history lists of the group selector (Favourites, Recently Played, Most Played) and the
// Sort By orders that come from the history: the history's games (named by their files) that the
// library lists. No widgets here.

#include "library/gamefile.h"

#include <QList>
#include <QString>

enum class HistoryList { Favourites, RecentlyPlayed, MostPlayed };
inline constexpr int kRecentlyPlayedCount = 50;
QString HistoryList_Caption(HistoryList List);
struct Game;
// Its members: listed games (removed ones left out), in the list's own order; the library's games
// themselves for a list filled often (valid until the library changes).
QList<GameFile> HistoryList_Members(HistoryList List);
QList<const Game*> HistoryList_Games(HistoryList List);
// The lists that have members, in the selector's order. A list with none is left out.
QList<HistoryList> HistoryList_Shown();

// Puts games (in caption order) in the order of the setting "SortBy": by when last played or by
// play time, most first; the games never played keep their caption order after them.
QList<const Game*> History_Sorted(const QList<const Game*>& InCaptionOrder, const QString& SortBy);
