#pragma once
// "Rename Files to Their DAT Names...": each game a DAT knows takes the DAT's name (its own
// extension kept), never over an existing file, each rename one operation: the settings file's
// records (caption, group, emulator, profile), the snapshot, every emulator's states and battery
// saves, the play history and the kept hashes follow the new name.

#include <QList>
#include <QString>

struct DatRename {
    int Index = -1;
    QString Folder; // with a trailing "/"
    QString From, To;
    QString Skip;   // why it is not renamed ("" when it is)
    QStringList Moves; // every file that moves with it, for the preview ("what: from -> to")
};
// The renames the last verification allows, for the preview: games verified or bad dumps whose
// file name is not the DAT name already.
QList<DatRename> DatRename_Plan();
// Renames those without a Skip; the number renamed. Problems gets one line per rename that
// failed (the file keeps its name). The settings file is saved.
int DatRename_Apply(const QList<DatRename>& Plan, QStringList* Problems);
// --verify ... --rename: the renames the verification allows, made; each printed on standard
// output with the files that moved with it, what was not renamed (and why) on standard error.
// 0 when every rename that was tried was made, 1 otherwise.
int DatRename_CommandLine();
