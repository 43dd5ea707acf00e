#pragma once
// The game list and the group list in the settings store, and the game list report file.

#include <QHash>
#include <QString>


// Completes the games already in the list from the store; never adds or removes one.
void GameList_Import(const QString& Target, const QString& FileName);
// The same from the store; a game without a record takes its caption from Titles (by its path,
// read off the window's thread beforehand) when it is there, else from its header now.
void GameList_ImportWith(const QHash<QString, QString>* Titles);
// Saves every used game; "file" writes the plain-text report into the export folder.
void GameList_Export(const QString& Target, const QString& FileName);
void GroupList_Import(const QString& Target, const QString& FileName);
void GroupList_Export(const QString& Target, const QString& FileName);

struct Game;
// A game's record as the store keeps it: "caption;group;emulator;profile[;unzipped names]".
QString GameList_StoredValue(const Game& game);

// Store section and key of a game, and its stored value.
QString GameList_StoreSection(const QString& Folder);
// A game's key: its file name as the file system spells it, so that names differing only in case
// keep their own records.
QString GameList_StoreKey(const QString& Filename);
// The lower-cased key older stores used; read when a game has no record of its own.
QString GameList_LegacyStoreKey(const QString& Filename);
// A game's record follows its file to a new name in its folder (From and To: whole paths): taken
// from the old key and stored under the new one, a caption made from the old name made from the
// new one. An older store's lower-cased key goes too, unless another game's file has that name.
struct GameFile;
void GameList_MoveRecord(const GameFile& From, const GameFile& To);
