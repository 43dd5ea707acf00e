#pragma once
// The fixed table of games. The first entry with an empty Filename ends the used part.

#include "library/gamefile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// A game of the library: its file (Folder and Filename), the caption a list shows (Title), its
// group, its slot (Emulator: a slot's name or "Default"), its Snes9X profile and the names its
// archive's game file had when last unpacked.
struct Game {
    QString Title;
    QString Filename;
    QString UnzippedName;
    QString UnzippedLongName;
    QString Folder;
    QString Group;
    QString Emulator;
    QString Profile;

    GameFile file() const { return Filename.isEmpty() ? GameFile() : GameFile::at(Folder, Filename); }
    bool removed() const;
};

// The table's size: DefaultGameListSize unless the setting "MaxGames" says otherwise (within
// MaxGameListSize, settings/modSettings.h), set once at start.
extern int GameListSize;
// The caption of a game the user removed from view.
inline const QString InvisibleTitle = QStringLiteral("/invisible");
inline bool Game::removed() const { return Title == InvisibleTitle; }

extern std::vector<Game> GameList;
// Makes the table hold Size games (kept within 1000 to 30000), all free.
void GameList_SetSize(int Size);
// Games a scan found but the full table could not take, since the last GameList_Refresh.
extern int GameList_LeftOut;
// The files of the game folders the full table left out, in scan order (a verification still
// reads them: it covers every game of the folders).
extern QList<GameFile> GameList_LeftOutFiles;

void GameList_Clear();
// Key "title" or "filename"; the first entry whose field equals Value ignoring case, over the
// whole table (so the empty value finds the first free entry); -1 for no match or another key.
qint16 GameList_Search(const QString& Key, const QString& Value);
// Later games with a caption already used get " (2)", " (3)", ... in table order.
void GameList_TagDuplicates();
// Sorts captions as a list shows them: ignoring case, numbers by value ("Game 2" before
// "Game 10"), letters with accents beside their plain letters (the user's language's order).
void SortCaptions(QStringList& Captions);
// The games of Group (case ignored, removed ones left out): table indexes in caption order.
QList<int> GameList_GroupMembers(const QString& Group);
// The caption a list shows for a game: its own, unless a source of shown captions is set (the
// DAT names, when the user chose them); the list's order follows what is shown. None: nullptr.
using ShownCaptionSource = QString (*)(const Game& Game);
void GameList_SetShownCaptionSource(ShownCaptionSource Source);
QString GameList_ShownCaption(int Index);
// Table indexes put in the list's order (by caption).
QList<int> GameList_InCaptionOrder(const QList<int>& Indexes);
// The removed games (caption "/invisible"), by file name.
QList<int> GameList_Removed();
// Brings back the removed game of that file with the caption it had (an undone removal); its
// table index, -1 when no removed game has that file any more.
int GameList_Unremove(const GameFile& File, const QString& Title);
// Brings removed games back with the captions their headers (or file names) give; a caption
// already in use is tagged as at start.
void GameList_Restore(const QList<int>& Indexes);
// The one way a game's file is named and the table walked. A game's file: its folder (with a
// trailing "/") and its name; empty outside the used part.
GameFile GameList_FileOf(int Index);
QString GameList_PathOf(int Index);
// True when the entry at Index holds File (asked for many entries at a time: nothing is built).
bool GameList_Holds(int Index, const GameFile& File);
// Counts the changes of which games the table holds and where (a scan, a load, a restore, a
// rename): what keeps table indexes of its own reads them again when this moved.
int GameList_Changes();
void GameList_Changed();
// The games in use (the table up to its first free entry), in table order; the removed ones
// (caption "/invisible") only when asked for.
QList<int> GameList_Used(bool WithRemoved = false);
// Their files, in the same order.
QList<GameFile> GameList_Files(bool WithRemoved = false);
// The listed game (removed ones left out) whose folder and file name make Path; -1 for none.
int GameList_IndexOfPath(const QString& Path);
// The caption as another program should show it: a caption made from the file name loses its
// mark ("*") and the extension ("*Game (Japan).7z" is "Game (Japan)", "*a.smc (2)" is "a (2)");
// any other caption is as it stands.
QString GameList_PlainCaption(int Index);
QString GameList_PlainCaptionOf(const Game& Game);
// A list entry's tooltip: the game's file and its folder, which tell games of one caption apart
// ("Hello_World (2)").
QString GameList_ToolTip(int Index);
// A search row: the caption and group, and the file name too when the match is in it alone (a
// caption that does not hold the text would not say why it is listed).
QString GameList_SearchRow(int Index, const QString& Text);
// Text as the search compares it: case folded, accents and other combining marks dropped.
QString FoldForSearch(const QString& Text);
// The listed games (every group, removed ones left out) whose caption or file name holds Text
// as plain text, ignoring case and accents; table indexes in the list's order. Empty Text: none.
QList<int> GameList_Matches(const QString& Text);
