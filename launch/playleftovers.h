#pragma once
// What a play makes in the unzip folder (an unpacked game, a patched image) is noted there before
// it is made, so that what a killed play left behind is known as ours: the next play of the same
// game removes it first and is handed the same name again (the emulator names the game's saves
// after it). A file the note does not name is never touched. No widgets here.

#include <QString>
#include <QStringList>

// The note's file in Folder (with its trailing "/").
QString PlayLeftovers_NoteFile(const QString& Folder);
// Removes what earlier plays of Game (the game file's whole path) left in Folder, and its lines.
void PlayLeftovers_Clear(const QString& Folder, const QString& Game);
// Notes that Names (relative to Folder) are made for a play of Game.
void PlayLeftovers_Note(const QString& Folder, const QString& Game, const QStringList& Names);
// Names were removed after their play: their lines go.
void PlayLeftovers_Gone(const QString& Folder, const QStringList& Names);
