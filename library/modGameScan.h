#pragma once
// Rebuilds the game list from the game folders.

#include "library/modListStorage.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <memory>

// The file patterns of a game, matched ignoring case. A soft patch (.bps, .ups, .ips) is a game
// of its own: a translation or hack of the game it names.
inline const QString GameFilePatterns =
    QStringLiteral("*.1;*.058;*.078;*.fig;*.sfc;*.smc;*.swc;*.zip;*.7z;*.bps;*.ups;*.ips");

// Clears the list, scans every folder, merges the stored values and tags duplicates, on the
// caller's thread (the command line, tests; the window reads as long work).
void GameList_Refresh();

// A scan in two halves, so that the reading runs off the window's thread. What the reading
// found: each folder's game files (or why it cannot be read), and the captions the headers give
// the games without a stored record, by path.
struct GameScanRead {
    struct Folder {
        QString Path;
        std::optional<QStringList> Files;
        QString Why;
    };
    QList<Folder> Folders;
    QHash<QString, QString> Titles;
};
class LongWork;
// The game folders of the settings, in order.
QStringList GameScan_Folders();
// The keys of the stored records of each folder (by the folder with its "/"), read on the
// window's thread for the reading.
QHash<QString, QSet<QString>> GameScan_RecordedKeys(const QStringList& Folders);
// Lists the folders and reads the headers of the games without a record; any thread, no store.
// Work: told how far it is and asked whether to stop.
GameScanRead GameScan_Read(const QStringList& Folders, const QHash<QString, QSet<QString>>& Recorded, LongWork* Work = nullptr);
// On the window's thread: the table rebuilt from what was read (stored values merged, captions
// tagged), as GameList_Refresh leaves it.
void GameScan_Take(const GameScanRead& Read);
// GameList_Refresh with its reading as long work (a window with Cancel, the window's thread free
// meanwhile); false when cancelled, the list then as it was. FinishWhenEnding: the process being
// told to end does not stop it (the start's reading: the session saved then holds every game).
bool GameList_RefreshAsLongWork(bool FinishWhenEnding = false);
// Adds a game folder and reads its games into the list (stored values merged, captions tagged):
// the number of games the folder added, or -1 when the folder was refused (already listed, or
// the folder list is full; the event log says which).
int GameFolders_AddAndScan(const QString& Folder);
// Appends the game files of one folder, in name order ignoring case.
void GameList_ImportFileList(const QString& FolderPath);
// True when the name matches one of the game file patterns, ignoring case.
bool IsGameFileName(const QString& name);
// The game files of a folder as the scan lists them; no value when it cannot be listed (Why,
// when given, then says why: "too many levels of symbolic links", ...).
std::optional<QStringList> GameFilesIn(const QString& FolderPath, QString* Why = nullptr);
// The game folders the last scan could not read, each with why; emptied by every scan.
struct UnreadableFolder {
    QString Path;
    QString Why;
};
extern QList<UnreadableFolder> GameList_UnreadableFolders;
// One line for the status bar about the folders the last scan could not read; "" when none.
QString UnreadableFoldersText();

