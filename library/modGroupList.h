#pragma once
// The user's groups; the fixed group "Ungrouped" is never stored here.

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int GroupListSize = 100;
inline const QString UngroupedGroup = QStringLiteral("Ungrouped");

extern std::array<QString, GroupListSize> GroupList;

// Index ignoring case over all 100 entries; "Ungrouped" (exactly) is never found; the empty
// name finds the first free entry; -1 when absent.
qint16 GroupList_Search(const QString& Name);
bool GroupList_Add(const QString& Name);
// Does not touch the games: see GroupList_MoveGamesToUngrouped.
bool GroupList_Remove(const QString& Name);
// Every used game of the group (ignoring case) goes to "Ungrouped".
void GroupList_MoveGamesToUngrouped(const QString& Name);
void GroupList_Clear();
// What a group selector offers: "Ungrouped", then the entries from 0 to the first empty one.
QStringList GroupList_SelectorEntries();
