#pragma once
// Continue: the game's newest save state across every emulator that keeps its files, and
// whether the emulator that wrote it can load a state when it starts. Chosen from what the
// save-state window already lists (no folder walked for it). No widgets here.

#include "emufiles/modSaveFiles.h"
#include "resume/handover.h"

#include <QList>
#include <QStringList>
#include <QString>

struct ResumeState {
    bool Found = false;
    QString Label;   // the emulator as the save-state window names it
    SaveFile State;  // the newest state
    // Why it cannot be continued ("" when it can): the emulator has no way to load a state at
    // start, or the state cannot be read.
    QString Why;
    bool canContinue() const { return Found && Why.isEmpty(); }
};

// The newest state (by the time the emulator wrote it) among Saves' states; unreadable files and
// files without a time are passed over. Found false when the game has none.
ResumeState Resume_Newest(const QList<EmulatorSaves>& Saves);
// Why an emulator kind cannot start from a state ("" when it can): RetroArch loads an entry
// state (-e N), mednafen its automatic state, Snes9x a state named on its command line.
QString Resume_WhyNot(const QString& Kind);
// How the chosen state is handed to its emulator (see resume/handover.h).
ResumeHandover Resume_Plan(const ResumeState& Chosen, const GameNames& Game);

// RetroArch's entry state for slot N (from 1; RetroArch 1.14 refuses 0), as "-e N" looks for it
// in the states folder: "<base>.state<N>.entry".
QString Resume_RetroArchEntryName(const QString& Base, int Slot);
