#pragma once
// The three emulators the program knows by name, addressed by index 0 to 2.

#include "settings/modEmulatorPrograms.h"

#include <QString>
#include <array>

struct EmulatorDefinition {
    QString Name;
    QString Folder;
    QString SaveFolder;
    QString LaunchFiles; // ";"-joined, in the order a launch tries them
    QString DefaultProfile;
    QString ScreenshotFolder;
    // The program that plays this slot; an empty Path keeps the launch files of Folder.
    EmulatorProgram Program;
    // True once the slot's program was stored or chosen (then a first start leaves it alone).
    bool ProgramStored = false;
};

extern std::array<EmulatorDefinition, 3> Emulators;

void Emulators_Define();
// Index of the emulator named Name ignoring case; -1 for the empty name or no match.
qint16 Emulators_Search(const QString& Name);
// The slot with the program that plays it, as menus show it: "ZSnes — Mednafen", "Snes9X —
// launch files" when no program is set; "" for no slot.
// What plays the slot: its program's label (or file name), or "launch files".
QString Emulators_PlayedBy(qint16 Index);
QString Emulators_SlotCaption(qint16 Index);
// The slot a game plays in: its own, or the default emulator's for "Default" or none.
QString Emulators_SlotOf(const QString& GameEmulator);
// True when the slot takes Snes9X profiles (their switches): a Snes9X program, or the Snes9X
// slot's launch file.
bool Emulators_TakesProfiles(const EmulatorDefinition& Emulator);
// Why the slot's profile is not used; "" when it is.
QString Emulators_ProfileUnused(qint16 Index);
// Empties every field, as before start-up.
void Emulators_Clear();
