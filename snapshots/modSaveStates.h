#pragma once
// The save states and SRAM file of a game, per emulator, as the save-state menu shows them.

#include "library/gamefile.h"

#include <QString>
#include <QVector>

struct SaveStateEntry {
    QString Caption;
    bool Enabled = false;
    bool Checked = false;
    QString Tag; // the file a click acts on
};

struct EmulatorSaveStates {
    bool Touched = false; // false when the emulator has no save folder: its menu stays as it was
    QVector<SaveStateEntry> States;
    SaveStateEntry Sram;
};

// The entries' captions in the player's language: "(3) Empty", "(3) Used", "SRAM File", "No SRAM File".
QString SaveStates_SlotCaption(int Slot, bool Used);
QString SaveStates_SramCaption(bool Exists);

// Slot counts: Nlke 3, Snes9X and ZSnes 10. The slot file's extension ("sg0", "000", "zst").
int SaveStateSlots(int emulator);
QString SaveStateExtension(int emulator, int slot);
// What the menu shows for the game, for each emulator (0 Nlke, 1 Snes9X, 2 ZSnes).
QVector<EmulatorSaveStates> SaveStates_Scan(const GameFile& File);
// Moves a save file to the trash when the setting says a click deletes; a save is never deleted
// outright: when the trash cannot take it, a message says so and the file stays.
void SaveStates_Click(const QString& Tag);
