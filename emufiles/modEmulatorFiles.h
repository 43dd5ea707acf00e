#pragma once
// Where each emulator a Linux player has keeps a game's save states, battery saves and
// screenshots, and how it names them: the folders read from the emulator's own configuration
// (the defaults when it has none), the files found for one game, and a battery save copied
// from one emulator to another (battery saves are raw SRAM in all of them).

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The values of Keys in an emulator's configuration file ("key value" when SpaceSeparated, else
// "key = value"; quotes around a value dropped); none, and a line in Log, when it is there but
// cannot be read as one.
QHash<QString, QString> EmulatorConfig_Values(const QString& Path, const QStringList& Keys, bool SpaceSeparated,
                                              QStringList* Log = nullptr);
// A folder as a configuration gives it, with a trailing "/": "~" is Home, a relative one lies
// below Base; "" or "default" gives Fallback.
QString EmulatorConfig_Folder(const QString& Value, const QString& Home, const QString& Base, const QString& Fallback);

// The emulator kinds whose files are known (those the program finder knows).
QStringList EmulatorFiles_Kinds();

// Where one emulator keeps its files, for one game ("" folder: beside the game).
struct EmulatorPlaces {
    QString Kind;
    QStringList StateFolders;
    QStringList BatteryFolders;
    QString BatteryFolder;   // where a battery save for it is written (the first of the above)
    QString ScreenshotFolder;
    QStringList Log;         // what could not be read, and what was used instead
};

// The user's setup: the home folder and, for a Flatpak build, its application id.
struct EmulatorHome {
    QString Home;
    QString FlatpakId; // "" for a native program
    // The environment's MEDNAFEN_HOME ("" when unset).
    QString MednafenHome;
    // $XDG_CONFIG_HOME and $XDG_DATA_HOME of a native program ("": below Home, as by default).
    QString ConfigHome;
    QString DataHome;
    // RetroArch: the core's own name, the folder its files go to when they are sorted by core
    // ("" when unknown: then only the folders already there are looked in, and none is written).
    QString CoreName;
};

// The game as the emulators name their files after it.
struct GameNames {
    QString Base;   // the name the emulator is handed (a hack's image, an archive's own) without its last extension
    QString Folder; // the folder of the file the emulator was given, with a trailing "/"
    QString ContentFolderName; // the name of the game's own folder (RetroArch's sort-by-content)
    // The MD5 of the image the emulator reads (the file inside a zip); asked only when a file
    // name needs it.
    std::function<QString()> Md5;
    // Bases the game's files had before (an archive's member): their saves are found too.
    QStringList FormerBases;
};

// A folder of RetroArch's that its retroarch.cfg (below ConfigHome) names under Key, else its
// default below RetroArch's folder (Default, e.g. "playlists"), with a trailing "/".
QString RetroArch_ConfigFolder(const QString& Home, const QString& ConfigHome, const QString& Key, const QString& Default);

EmulatorPlaces EmulatorFiles_Places(const QString& Kind, const EmulatorHome& Where, const GameNames& Game);

enum class SaveFileKind { State, Battery };

struct SaveFile {
    QString Kind;
    SaveFileKind What = SaveFileKind::State;
    int Slot = 0;          // the state's slot; -1 for an automatic state or a battery save
    QString Path;
    QDateTime Saved;
    QString Thumbnail;     // a picture of the state the emulator wrote beside it; "" when none
    QString Base;          // the game's name it is named after (the base, or a former one)
};

// Every state and battery save the emulator holds for the game, states by slot, then the
// battery save. Only regular files (or links to them); names that are not valid text are left
// out with a line in Skipped.
QList<SaveFile> EmulatorFiles_Saves(const EmulatorPlaces& Places, const GameNames& Game, QStringList* Skipped = nullptr);
// Where the emulator reads the game's battery save from ("" when it keeps none it could read).
// "" when the emulator's folder for it is not known (never the game's folder in its stead).
QString EmulatorFiles_BatteryPath(const EmulatorPlaces& Places, const GameNames& Game);
// A libretro core's own name (what RetroArch names its sorted folders after), asked of the core
// itself; "" when the file is not a core that answers.
QString EmulatorFiles_CoreName(const QString& CorePath);
// True when a picture's file name is one the emulator writes for the game.
bool EmulatorFiles_IsScreenshotOf(const QString& Kind, const QString& FileName, const QString& Base);
// Copies a battery save to Target atomically; a file already there goes to the trash first (and
// nothing is written when it cannot). "" when done, else why not.
QString EmulatorFiles_CopyBattery(const QString& Source, const QString& Target);
