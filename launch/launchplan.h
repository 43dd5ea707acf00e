#pragma once
// A play is a plan first: what the emulator will be handed and how it is started, decided once,
// without windows and before anything is unpacked, made or started. The launch carries it out;
// every other room that needs the name an emulator sees asks the plan instead of building it.

#include "library/gamefile.h"
#include "patch/patchbase.h"
#include "resume/handover.h"

#include <QString>
#include <QStringList>

#include <optional>

struct Game;

// What is handed to the emulator: the game's own file, the game file an archive holds (unpacked
// into the unzip folder), or the image a patch makes of its base (made in the unzip folder).
enum class PlayImage { File, Unpacked, Patched };

// Why a play cannot start; None when it can.
enum class PlayProblem {
    None,
    GameGone,        // the game file is not there any more
    NameNotText,     // its file name is not valid text, so it cannot be handed over
    PatchUnreadable, // a patch that cannot be read as one
    NoBase,          // a patch whose base is not listed
    UnknownSlot,     // the game's emulator is no slot
    ProgramUnusable, // the slot's program cannot be started
    NoLaunchFile,    // none of the slot's launch files is in its folder
};

struct PlayPlan {
    GameFile Game;
    PlayImage Image = PlayImage::File;
    // Where the image lies for play and the name the emulator sees (it names the game's states
    // and battery saves after it): the file's own; for an archive a name of its own, the
    // archive's with its game member's extension ("Pack.zip" holding "game.sfc" is played as
    // "Pack.sfc", as the emulators that open zips themselves name it), so that two archives
    // holding members of one name never share saves; for a patch the hack's own name + ".sfc".
    QString HandedFolder;
    QString HandedName;
    // Names an archive's game was handed before it had a name of its own (its member's, the
    // names stored from its last play): the saves made under them are found, listed and carried.
    QStringList FormerNames;
    PatchBase Base; // Patched: the base the patch is applied to
    // A per-game script beside the game (named after what is handed over) runs instead of an
    // emulator; "" for none.
    QString Script;
    // The slot and what starts the game in it: its program, or its launch file in its folder.
    qint16 Slot = -1;
    QString SlotName;
    bool Program = false;
    QString Starter;      // the program's path, or the launch file's as the file system spells it
    QString LaunchListed; // a launch file as the slot lists it ("snes9x.bat")
    // The game's Snes9X profile, when the slot takes one; a note when the program does not.
    QString ProfileOptions;
    QStringList Options;
    QString ProfileNote;
    // "--no-patch" or "-nopatch" for a program that would apply patches beside the game itself.
    QString NoPatch;
    // RetroArch handed a temporary image (unpacked or patched, gone after play): its content
    // history is turned off for this play (an "--appendconfig" of the program's private folder),
    // so that it never lists a file that is not there.
    bool KeepOutOfHistory = false;
    // Continue: the state the emulator loads as it starts (put in place just before, taken back
    // after); empty for a plain play.
    ResumeHandover Continue;
    PlayProblem Problem = PlayProblem::None;
    QString Why; // the problem's reason, where it has one of its own
};

struct EmulatorDefinition;
// The launch file of a slot played by launch files, found in its folder: its name as the slot
// lists it and as the file system has it; none when no listed file is there as a plain file.
// Looked for before anything is unpacked, so that one an archive would put there never counts.
struct FoundLaunchFile {
    QString Listed, OnDisk;
};
std::optional<FoundLaunchFile> LaunchEmu_FindLaunchFile(const EmulatorDefinition& Emulator);

// The plan to play Game in Slot ("": its own). Base: the patch's base, when the caller already
// looked (the search may be long work); else it is looked for here.
PlayPlan LaunchEmu_Plan(const Game& Game, const QString& Slot = QString(), const std::optional<PatchBase>& Base = std::nullopt);
// The image part of the plan alone (what is handed over, where, under which name), without
// looking for a patch's base or at the slot: what the rooms that name an emulator's files ask.
PlayPlan LaunchEmu_PlanImage(const Game& Game);
// The name the emulator is handed for a patch: the hack's own, never its base's. Its name with
// ".sfc" ("Zeta Hack.sfc"); when a game of that name lies beside it (an IPS named like its
// base), the patch's whole file name with ".sfc" ("Zeta.ips.sfc"), so that the emulators keep
// the hack's battery saves and states apart from the original's.
QString LaunchEmu_PatchedName(const GameFile& Patch);
// The name an archive's game is handed: the archive's own with the member's extension (".sfc"
// while the member is not known).
QString LaunchEmu_UnpackedName(const GameFile& Archive, const QString& Member);
