#pragma once
// What each kind of SNES emulator is, in one place: the programs and Flatpak applications it is
// found as, where it puts screenshots by default, how it names a game's states, battery saves
// and screenshots, and whether it takes Snes9X profiles. Adding an emulator is adding one entry
// here (and, when it keeps its folders in a configuration file of its own, reading that file
// where the save files are found). No widgets here.

#include <QList>
#include <QString>
#include <QStringList>

// One way the kind names a file of a game: a pattern after the game's base name (a regular
// expression), the slot it holds, and whether the name carries the image's MD5.
struct EmulatorFileName {
    bool Battery = false;
    QString Pattern;
    int Slot = 0;        // the fixed slot; kSlotInName: the number in the pattern's last group
    bool Hashed = false; // group 1 is mednafen's MD5 of the image
};
inline constexpr int kSlotInName = -2;

struct EmulatorProgramName {
    QString Name;  // the program's file name, or a Flathub id
    QString Label; // what the user sees
};

struct EmulatorKind {
    QString Kind;                          // "mednafen", "retroarch", ...
    QList<EmulatorProgramName> Programs;   // looked for in the program folders, in this order
    QList<EmulatorProgramName> Flatpaks;   // Flathub applications, started as "flatpak run ID"
    QString Screenshots;                   // below the home folder, where screenshots go by default; "" unknown
    QList<EmulatorFileName> Files;         // its states and battery saves
    QString BatteryExtension;              // what a battery save copied to it is named with
    QString ScreenshotPattern;             // after the base name, a screenshot of the game
    bool TakesProfiles = false;            // Snes9X's command-line profiles apply to it
    QString StateThumbnail = {};           // what it adds to a state's name for its picture; "" none
    QString OptionsExample = {};           // a switch of its own, shown as the Options field's example
};

// Every kind, in the order free slots take their programs.
const QList<EmulatorKind>& EmulatorKinds();
// The kind of that name; nullptr for a program the user chose that is none of them.
const EmulatorKind* EmulatorKind_Find(const QString& Kind);
