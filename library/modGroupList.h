#pragma once
// The user's groups; the fixed group "Ungrouped" is never stored here.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr int GroupListSize = 100;
inline const QString UngroupedGroup = QStringLiteral("Ungrouped");
// A group's name as the player reads it: the fixed group in the chosen language (it is stored as it is).
QString Group_Shown(const QString& Name);

extern std::array<QString, GroupListSize> GroupList;

// Index ignoring case over all 100 entries; "Ungrouped" (exactly) is never found; the empty
// name finds the first free entry; -1 when absent.
qint16 GroupList_Search(const QString& Name);
bool GroupList_Add(const QString& Name);
// Why a new group of that name is refused (empty, ";", the fixed group, taken, list full);
// "" when it may be added.
QString GroupList_RefusalReason(const QString& Name);
// Adds the group the user typed; a refusal is said in a message, a cancelled box says nothing.
bool GroupList_AddAnswered(const std::optional<QString>& Answer);
// Does not touch the games: see GroupList_MoveGamesToUngrouped.
bool GroupList_Remove(const QString& Name);
// Every used game of the group (ignoring case) goes to "Ungrouped".
void GroupList_MoveGamesToUngrouped(const QString& Name);
void GroupList_Clear();
// What a group selector offers: "Ungrouped", then the entries from 0 to the first empty one.
QStringList GroupList_SelectorEntries();
