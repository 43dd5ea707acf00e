#pragma once
// Rebuilds the game list from the game folders.

#include "library/modListStorage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <memory>

// The file patterns of a game, matched ignoring case. A soft patch (.bps, .ups, .ips) is a game
// of its own: a translation or hack of the game it names.
inline const QString GameFilePatterns =
    QStringLiteral("*.1;*.058;*.078;*.fig;*.sfc;*.smc;*.swc;*.zip;*.7z;*.bps;*.ups;*.ips");

// The progress window a rebuild shows while it runs (none when unset, as in tests of the core).
using LoadProgressWindowFactory = std::function<std::unique_ptr<LoadProgress>()>;
void setLoadProgressWindowFactory(LoadProgressWindowFactory factory);

// Clears the list, scans every folder, merges the stored values and tags duplicates.
void GameList_Refresh();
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

