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
// Empties every field, as before start-up.
void Emulators_Clear();
