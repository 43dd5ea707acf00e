#pragma once
// A game's file renamed as one operation: the file, its stored record (caption, group, emulator,
// profile), its snapshot, every emulator's states and battery saves for it (each under the name
// that emulator will look for: mednafen's MD5-named ones keep their MD5), its play history and
// its kept hashes. Every file that will move is known before anything moves; when one move
// fails, the files already moved go back. No widgets here.

#include "library/gamefile.h"
#include "settings/modEmulatorPrograms.h"

#include <QList>
#include <QString>
#include <QStringList>

struct GameMove {
    QString From, To; // whole paths
    QString What;     // "the game", "the snapshot", "Snes9X: Mednafen: state 1", ...
};

struct GameRename {
    QString Folder;       // the game's folder, with a trailing "/"
    QString From, To;     // its file's names
    QList<GameMove> Moves; // every file that moves, the game's first
    QString Skip;          // why it is not renamed ("" when it is)
    QString Record;        // its record in the settings store when planned (it goes to the new name)
};

// What renaming the game of File to NewName (in its folder) moves. Installed: the emulator
// programs of this computer (their files for the game move too).
GameRename GameRename_Plan(const GameFile& File, const QString& NewName, const QList<EmulatorProgram>& Installed);
// The preview's lines of a plan: one per file that moves ("what: from -> to").
QStringList GameRename_MovesText(const GameRename& Plan);
// Carries the plan out: "" when done. Otherwise what failed and where each file stands, with every
// file already moved put back. Each move is made only when nothing is at its new name by then.
// The caller saves the settings.
QString GameRename_Apply(const GameRename& Plan);
// What follows a game whose file now has its new name (Folder with its "/"): its record in the
// settings store (Record, when given, is the one it takes), its kept hashes and verdict, the patch
// bases that name it, its play history. "" when all followed, else why the history did not.
QString GameRename_Follow(const QString& Folder, const QString& From, const QString& To, const QString& Record);
// Moves a file to a name nothing holds; false (errno set) when something is there or it fails.
bool GameRename_MoveFile(const QString& From, const QString& To);
