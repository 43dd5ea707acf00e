#pragma once
// Continue: the game's newest save state across every emulator that keeps its files, and
// whether the emulator that wrote it can load a state when it starts. Chosen from what the
// save-state window already lists (no folder walked for it). No widgets here.

#include "emufiles/modSaveFiles.h"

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
// How the chosen state reaches its emulator for this play: a copy put where the emulator loads
// a state when it starts (RetroArch's entry state, mednafen's automatic state), or its path on
// the command line (Snes9x); and the arguments that make it load.
struct ResumeHandover {
    QString State;         // the chosen state's file
    QString Target;        // where a copy of it is put for this play ("": none needed)
    QStringList Arguments; // added to the emulator's command line
    QString Why;           // why it cannot be handed over ("" when it can)
};
ResumeHandover Resume_Plan(const ResumeState& Chosen, const GameNames& Game);

// Puts the copy in place. A file of the player's at Target is moved aside first, and the
// journal beside the settings file says so before anything moves (a killed run is taken back at
// the next start). "" when done, else why not (then nothing moved).
QString Resume_HandOver(const ResumeHandover& Handover);
// After play: the copy taken away and the player's own file put back. What the emulator wrote
// there at its exit (mednafen writes its automatic state) is the player's: it goes to the
// emulator's first free slot (else beside, with the time in its name), never lost. What was
// kept where, one line each.
QStringList Resume_TakeBack(const ResumeHandover& Handover);
// At start: a handover a killed run left is taken back. What was done, one line each.
QStringList Resume_Recover();
// The journal's file (beside the settings file).
QString Resume_JournalFileName();

// RetroArch's entry state for slot N (from 1; RetroArch 1.14 refuses 0), as "-e N" looks for it
// in the states folder: "<base>.state<N>.entry".
QString Resume_RetroArchEntryName(const QString& Base, int Slot);
