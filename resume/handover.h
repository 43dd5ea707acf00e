#pragma once
// A state handed to an emulator for one play, and taken back after: safe to kill at any moment
// (a journal beside the settings file names what was moved before anything moves). No widgets.

#include <QString>
#include <QStringList>

// How the chosen state reaches its emulator for this play: a copy put where the emulator loads
// a state when it starts (RetroArch's entry state, mednafen's automatic state), or its path on
// the command line (Snes9x); and the arguments that make it load.
struct ResumeHandover {
    QString State;         // the chosen state's file
    QString Target;        // where a copy of it is put for this play ("": none needed)
    QStringList Arguments; // added to the emulator's command line
    QString Why;           // why it cannot be handed over ("" when it can)
};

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

