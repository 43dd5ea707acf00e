#pragma once
// A rename of many games is safe to kill at any moment: before its first move, every planned move
// is written down beside the settings file; the next start finishes the games whose file already
// has its new name (their other files, record, hashes and history follow) and puts back the
// files of those that had not, and says so once. No widgets here.

#include "rename/modGameRename.h"

#include <QList>
#include <QString>

// Where the journal is kept: beside the settings file.
QString RenameJournal_FileName();
// Writes the journal of Plans (atomically); "" when written, else why not (then nothing may move).
QString RenameJournal_Write(const QList<GameRename>& Plans);
// The rename ended (each game renamed or put back) and the settings file was saved.
void RenameJournal_Done();
// At start, with the settings, the game folders and the play history open: finishes or undoes
// what a journal left names, and saves the settings. What the player is told, once ("" when
// there was no journal).
QString RenameJournal_Recover();
