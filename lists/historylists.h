#pragma once
// The play-history lists of the group selector (Favourites, Recently Played, Most Played) and the
// Sort By orders that come from the history: the history's games (named by their files) put in
// the table's terms, the listed games' indexes. No widgets here.

#include <QList>
#include <QString>

enum class HistoryList { Favourites, RecentlyPlayed, MostPlayed };
inline constexpr int kRecentlyPlayedCount = 50;
QString HistoryList_Caption(HistoryList List);
// Its members: table indexes of listed games (removed ones left out), in the list's own order.
QList<int> HistoryList_Members(HistoryList List);
// The lists that have members, in the selector's order. A list with none is left out.
QList<HistoryList> HistoryList_Shown();

// Puts games (in caption order) in the order of the setting "SortBy": by when last played or by
// play time, most first; the games never played keep their caption order after them.
QList<int> History_Sorted(const QList<int>& InCaptionOrder, const QString& SortBy);
