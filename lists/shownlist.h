#pragma once
// What the game list shows: one of the user's groups (the fixed one too) or a play-history list.
// A typed choice, so that a list is never taken for a group of its name nor a group for a list;
// it stands above the game table and the history, which know nothing of each other's lists.
// No widgets here.

#include "lists/historylists.h"

#include <QList>
#include <QString>

#include <optional>

struct ShownList {
    std::optional<HistoryList> History; // set: that play-history list
    QString Group;                      // otherwise: the group, by name

    static ShownList ofGroup(const QString& Name) { return {std::nullopt, Name}; }
    static ShownList ofHistory(HistoryList List) { return {List, QString()}; }
    bool isGroup() const { return !History; }
    // The same list: the same history list, or groups whose names are equal ignoring case.
    bool operator==(const ShownList& Other) const;
    bool operator!=(const ShownList& Other) const { return !(*this == Other); }
};

// The games it shows, in its order: a history list in its own order; a group's
// games (removed ones left out) by caption, then as the Sort By choice orders them.
QList<GameFile> ShownList_Members(const ShownList& List);
// The same as the library's games (valid until the library changes).
QList<const Game*> ShownList_Games(const ShownList& List);
// What the group selector offers, in its order: the history lists that have games, then the
// fixed group and the user's groups.
QList<ShownList> ShownList_SelectorEntries();
// The selector's text for it: the history list's caption or the group's name.
QString ShownList_Caption(const ShownList& List);
