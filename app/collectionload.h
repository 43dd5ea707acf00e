#pragma once
// What every start reads before it lists a game, the window's and the command line's alike, so
// that both see (and a save of either keeps) the same collection. No widgets here.

#include <QString>

// The picture types, the emulator slots and the settings (the game table's size among them); the
// stores listen to the game list's moves.
void Collection_ReadSettings();
// The stores that keep something by a game's file listen to its moves (kept hashes and verdicts,
// patch bases, the play history, the game chosen at the next start); once is enough.
void Collection_Listen();
// The game folders, the groups and the play history (the owner lock is held by now); a rename
// that was cut short is settled.
void Collection_Open();
// What the player is told once about the opening (a rename settled); "" when nothing. Taken: a
// second call gives "".
QString Collection_TakeNotice();
