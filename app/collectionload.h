#pragma once
// What every start reads before it lists a game, the window's and the command line's alike, so
// that both see (and a save of either keeps) the same collection. No widgets here.

// The picture types, the emulator slots and the settings (the game table's size among them).
void Collection_ReadSettings();
// The game folders, the groups and the play history (the owner lock is held by now).
void Collection_Open();
