#pragma once
// "Rename Files to Their DAT Names...": each game a DAT knows takes the DAT's name (its own
// extension kept), never over an existing file, each rename one operation: the settings file's
// records (caption, group, emulator, profile), the snapshot, every emulator's states and battery
// saves, the play history and the kept hashes follow the new name.

#include "rename/modGameRename.h"

#include <QList>
#include <QString>

struct DatRename {
    QString Folder; // with a trailing "/"
    QString From, To;
    QString Skip;   // why it is not renamed ("" when it is)
    QStringList Moves; // every file that moves with it, for the preview ("what: from -> to")
    GameRename Whole;  // the moves themselves, planned once for the preview and the renaming
};
// The renames the last verification allows, for the preview: games verified or bad dumps whose
// file name is not the DAT name already. Each folder is listed once for the whole plan.
QList<DatRename> DatRename_Plan();
// Renames those without a Skip, as planned (a move whose new name was taken since is not made, and
// its game keeps its name); the number renamed. Problems gets one line per rename that failed (the
// file keeps its name). Every move is written down first, so that a kill part-way is settled at
// the next start; the settings file is saved.
int DatRename_Apply(const QList<DatRename>& Plan, QStringList* Problems);
// --verify ... --rename: the renames the verification allows, made; each printed on standard
// output with the files that moved with it, what was not renamed (and why) on standard error.
// 0 when every rename that was tried was made, 1 otherwise.
int DatRename_CommandLine();
