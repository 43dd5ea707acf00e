#pragma once
// The folders that hold the games, addressed by index; the first empty Path ends the list.

#include <QString>
#include <array>

struct GameFolderEntry {
    QString Path;     // with one trailing separator
    qint16 RomCount = 0; // game files the last scan found; not stored
};

inline constexpr int GameFolderListSize = 100;
extern std::array<GameFolderEntry, GameFolderListSize> GameFolderList;

// Index of the folder ignoring case and a missing trailing separator; the empty path finds the
// first free entry; -1 when absent.
qint16 GameFolders_Search(const QString& Path);
bool GameFolders_Add(const QString& Path);
bool GameFolders_Remove(const QString& Path);
void GameFolders_Import(const QString& Target, const QString& FileName);
void GameFolders_Export(const QString& Target, const QString& FileName);
