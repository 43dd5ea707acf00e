#pragma once
// The programs that play the three emulator slots on Linux: found on this machine (PATH,
// /usr/games, libretro cores for RetroArch, Flatpak installs) or chosen by the user, and kept
// in the settings section "Emulator Programs". A slot without a program keeps the launch files
// of its emulator folder.

#include <QString>
#include <QStringList>

struct EmulatorProgram {
    QString Kind;             // "mednafen", "retroarch", "snes9x", ...; "" for a program the user chose
    QString Label;            // what the user sees: "Mednafen", "RetroArch: bsnes mercury accuracy"
    QString Path;             // the program started; "" for none (launch files)
    QStringList Arguments;    // its own arguments before the game ("-L CORE", "run APP-ID")
    QString FoundAt;          // where it was found: the program, core or Flatpak export
    QString ScreenshotFolder; // where it writes screenshots unless told otherwise; "" when unknown
    bool Sandboxed = false;   // a Flatpak: the game's folder is opened to it at launch
    QString Options{};        // the user's own switches for it ("-video.fs 1"), split as a shell would
    QString CannotPlay{};     // why it cannot start a game ("" when it can): listed, never put in a slot
};

// Where the finder looks.
struct EmulatorSearch {
    QStringList ProgramFolders; // PATH, then /usr/games and /usr/local/games
    QStringList CoreFolders;    // libretro core folders
    QStringList FlatpakFolders; // Flatpak "exports/bin" folders (system, then user)
    QString Home;
};

// This machine's places. CARTOBOX_EMULATOR_ROOT, when set, puts every system folder under
// that prefix and leaves PATH out (tests and packaging checks).
EmulatorSearch EmulatorSearch_Default();
// Every SNES emulator found, in the order the slots take them.
QList<EmulatorProgram> FindEmulatorPrograms(const EmulatorSearch& where);
// The emulator a program path names (its kind, label and screenshot folder), for a program the
// user chose with the file dialog.
EmulatorProgram EmulatorProgram_ForPath(const QString& path, const QString& home);

// The settings section's values for each slot; a slot never stored keeps Stored false.
void EmulatorPrograms_Import();
void EmulatorPrograms_Export();
// Fills every slot with nothing stored from what was found: Snes9X takes a snes9x, ZSnes a
// zsnes, and the free slots the others, the default emulator's slot first. A slot whose stored
// folder holds one of its launch files is stored as "Launch files" instead (the user's set-up). A filled slot whose
// save folder was never stored takes the emulator's screenshot folder. Returns the slots filled.
QStringList EmulatorPrograms_FillFreeSlots(const QList<EmulatorProgram>& found);
// Why a program of this kind at this path cannot be given a game on its command line; "" when it
// can. Debian's ares 126 opens its start screen whatever it is given (a newer one, as dpkg tells,
// is taken at its word).
QString EmulatorProgram_CannotPlay(const QString& Kind, const QString& Path);
// Why the slot's program cannot be started ("" when it can): vanished, a folder, not executable,
// cannot be given a game.
QString EmulatorProgram_Problem(const EmulatorProgram& program);
// Words as a shell splits them: blanks part them, '...' and "..." keep them whole (the quotes
// go), a backslash keeps the next character. Nothing is expanded.
QStringList SplitLikeShell(const QString& text);
// How the program is named to the user in a sentence: its kind ("mednafen"), else its file name.
QString EmulatorProgram_Name(const EmulatorProgram& program);
// Program, fixed arguments and (for a Flatpak) the game's folder opened to it, then extra, the
// user's own options and the game.
QStringList EmulatorProgram_Arguments(const EmulatorProgram& program, const QStringList& extra,
                                      const QString& gamePath);
