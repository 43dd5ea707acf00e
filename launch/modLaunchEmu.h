#pragma once

#include "library/gamefile.h"

#include <QString>

#include <QtGlobal>

// Starts the game of File in its emulator: a batch file beside the game, or the emulator's
// launch file with the game's path; a zipped game is unpacked first.
// Slot, when given, plays it this once with that slot (nothing is stored). Continue, when given,
// starts it from a state (Resume_Plan). What the status bar should say afterwards ("" for
// nothing): new screenshots the hidden wizard did not show.
struct ResumeHandover;
QString LaunchEmu(const GameFile& File, const QString& Slot = QString(), const ResumeHandover* Continue = nullptr);
// Why the slot cannot play anything now (its program cannot be started; none of its launch
// files is in its folder); "" when it can.
QString LaunchEmu_SlotProblem(qint16 Slot);
// Unpacks a zipped or 7z game into the unzip folder in use, asking for a password when one is
// needed and saying what went wrong (and, in debug mode, what was unpacked). The game file's
// name ("" for none); its folder in Folder. ExtractGame_Flush takes it away again. Said: whether
// a problem was told.
QString LaunchEmu_Unpack(const QString& Archive, QString* Folder, bool* Said = nullptr);
// Deletes what non-waiting launches of zipped games unpacked and still wait to delete (at exit).
void LaunchEmu_FlushPending();
// The program is ending (its session saved): a launch still under way starts nothing more and
// shows nothing more; false starts afresh.
void LaunchEmu_EndSession(bool ending = true);
bool LaunchEmu_SessionEnding();
// True while a launch is under way (a waiting one runs the event loop until its emulator ends).
bool LaunchEmu_Running();
