#pragma once
// A game's file renamed as one operation: the file, its stored record (caption, group, emulator,
// profile), its snapshot, every emulator's states and battery saves for it (each under the name
// that emulator will look for: mednafen's MD5-named ones keep their MD5), its play history and
// its kept hashes. Every file that will move is known before anything moves; when one move
// fails, the files already moved go back. No widgets here.

#include "settings/modEmulatorPrograms.h"

#include <QList>
#include <QString>
#include <QStringList>

struct GameMove {
    QString From, To; // whole paths
    QString What;     // "the game", "the snapshot", "Snes9X: Mednafen: state 1", ...
};

struct GameRename {
    int Index = -1;
    QString Folder;       // the game's folder, with a trailing "/"
    QString From, To;     // its file's names
    QList<GameMove> Moves; // every file that moves, the game's first
    QString Skip;          // why it is not renamed ("" when it is)
};

// What renaming the game at Index to NewName (in its folder) moves. Installed: the emulator
// programs of this computer (their files for the game move too).
GameRename GameRename_Plan(int Index, const QString& NewName, const QList<EmulatorProgram>& Installed);
// The preview's lines of a plan: one per file that moves ("what: from -> to").
QStringList GameRename_MovesText(const GameRename& Plan);
// Carries the plan out: "" when done. Otherwise what failed and where each file stands, with every
// file already moved put back. The caller saves the settings.
QString GameRename_Apply(const GameRename& Plan);
