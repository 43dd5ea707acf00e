#pragma once
// The fixed table of games. The first entry with an empty Filename ends the used part.

#include <QString>
#include <QStringList>
#include <array>

struct GameRecord {
    QString Title;
    QString Filename;
    QString UnzippedName;
    QString UnzippedLongName;
    QString Folder;
    QString Group;
    QString Emulator;
    QString Profile;
};

inline constexpr int GameListSize = 1000;
// The caption of a game the user removed from view.
inline const QString InvisibleTitle = QStringLiteral("/invisible");

extern std::array<GameRecord, GameListSize> GameList;

void GameList_Clear();
// Key "title" or "filename"; the first entry whose field equals Value ignoring case, over the
// whole table (so the empty value finds the first free entry); -1 for no match or another key.
qint16 GameList_Search(const QString& Key, const QString& Value);
// Later games with a caption already used get " (2)", " (3)", ... in table order.
void GameList_TagDuplicates();
// Sorts captions as a list shows them: ignoring case, numbers by value ("Game 2" before
// "Game 10"), letters with accents beside their plain letters (the user's language's order).
void SortCaptions(QStringList& Captions);
// The removed games (caption "/invisible"), by file name.
QList<int> GameList_Removed();
// Brings removed games back with the captions their headers (or file names) give; a caption
// already in use is tagged as at start.
void GameList_Restore(const QList<int>& Indexes);
// Text as the search compares it: case folded, accents and other combining marks dropped.
QString FoldForSearch(const QString& Text);
// The listed games (every group, removed ones left out) whose caption or file name holds Text
// as plain text, ignoring case and accents; table indexes in the list's order. Empty Text: none.
QList<int> GameList_Matches(const QString& Text);
