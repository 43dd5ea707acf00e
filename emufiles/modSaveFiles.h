#pragma once
// A game's saves across every emulator of this computer: the slots' programs first, then the
// launch-file emulators of the other slots, then any other installed emulator that has files
// for the game. What the save-state window lists; nothing here is read at start-up.

#include "emufiles/modEmulatorFiles.h"
#include "settings/modEmulatorPrograms.h"
#include "snapshots/modSaveStates.h"

struct EmulatorSaves {
    QString Label;          // "Snes9X: Mednafen", "ZSnes (launch files)", "RetroArch: bsnes mercury"
    EmulatorPlaces Places;  // Kind "" for a launch-file emulator (its save folder)
    QString BatteryTarget;  // where a battery save copied to it goes
    QList<SaveFile> Files;
};

// The names the emulators give the game of File: after what its play hands over (the plan's
// image: a zip's game member, a hack's own image), the image hashed.
GameNames SaveFiles_GameNames(const GameFile& File);
// Everything for the game; Log gets what could not be read. installed: the programs found on
// this computer (only those with files for the game are listed).
QList<EmulatorSaves> SaveFiles_ForGame(const GameFile& File, const QList<EmulatorProgram>& installed, QStringList* Log = nullptr);
// What the game menu's Save States submenu of a slot played by a program shows for the game: its
// states by slot (0 to 9) and its battery save, found where the program keeps them under the
// name it is handed (Game: SaveFiles_GameNames, asked once for every slot); not Touched when the
// slot has no program whose files are known.
EmulatorSaveStates SaveFiles_SlotMenu(const GameNames& Game, qint16 Slot);
// A zipped game's saves made under a former name (its member's) that its own name has nothing
// for are copied to its own name, where the program looks for them now; never over a file, the
// old ones stay. What was copied ("from -> to").
QStringList SaveFiles_CarryFormer(const EmulatorProgram& Program, const GameNames& Game);
// Where a slot's program keeps its files for a game (its own configuration read).
EmulatorPlaces SaveFiles_PlacesOf(const EmulatorProgram& Program, const GameNames& Game);
// The same for no game in particular, as the settings window shows it: "States: ...",
// "Battery saves: ...", "Screenshots: ...", one line each.
QString SaveFiles_FoldersText(const EmulatorProgram& Program);
// The MD5 of a game's image: the file itself, or for a zip its first game file; "" when unreadable.
QString SaveFiles_ImageMd5(const QString& Path);
