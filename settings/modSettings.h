#pragma once
// Every option of the program: loaded once at start-up, changed in memory, saved at exit.

#include <QString>

// The range of the setting "MaxGames" (the game table's size). Signed 16-bit indexes (qint16)
// reach 32767, above the largest size.
inline constexpr int DefaultGameListSize = 1000;
inline constexpr int MaxGameListSize = 30000;

struct MainFormGeometry {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    qint16 WindowState = 0; // 0 normal, 1 minimized, 2 maximized
};

struct SettingsValues {
    // Section "Folders"
    QString SnapshotFolder;
    QString SpcFolder;
    QString ExportFolder;
    QString UnzipFolder;
    // Section "Settings"; flags hold 0 or 1
    QString SPC_App;
    qint16 SPC_DisplayList = 0;
    QString SPC_OpenWith;
    qint16 SPC_ShowMenu = 0;
    qint16 SPC_UseWizard = 0;
    QString DefaultEmulator;
    QString DefaultGroup;
    qint16 AutoSwitchGroup = 0;
    qint16 RomBatchFileSupport = 0;
    qint16 UseBaseFilenames = 0;
    qint16 StateClickDeletes = 0;
    qint16 Snapshots_AutoRenameAll = 0;
    qint16 Snapshots_AutoUse1st = 0;
    qint16 Snapshots_HideIfPicExists = 0;
    QString Snapshots_NoSnapPic;
    qint16 Snapshots_Show = 0;
    qint16 Snapshots_UseWizard = 0;
    MainFormGeometry MainForm;
    // How many games the table holds (DefaultGameListSize to MaxGameListSize), from the next start.
    qint32 MaxGames = 1000;
    // The order of a group's list: "Caption" (the default), "Last Played" or "Play Time".
    QString SortBy = QStringLiteral("Caption");
    // The command line of a waited launch is shown in a box before the game starts, until the
    // user asks not to see it again (debug mode always shows it).
    qint16 ShowCommandLine = 1;
};

// The process-wide settings values.
extern SettingsValues Settings;

// Target "reg"/"registry" reads or writes the settings store; "file"/"ini" only logs.
void Settings_Import(const QString& Target, const QString& FileName);
void Settings_Export(const QString& Target, const QString& FileName);
// Every value back to empty or 0, as before the first import.
void Settings_Clear();

// The folder that stands for "c:\" here: the user's home folder.
QString DefaultFolder();
// Where snapshots go when no folder was ever stored: $XDG_DATA_HOME/Cartobox/snapshots/.
QString DefaultSnapshotFolder();
// An unzip folder must be absolute: an empty or relative one would unpack into the working folder.
bool IsUsableUnzipFolder(const QString& Folder);

enum class StoreTarget { Registry, File, None };
// How a load or save routine reads its target word.
StoreTarget StoreTargetOf(const QString& Target);
// True for the settings store. A file target only logs FileMessage (on the current line when
// SameLine) and gives false; any other word gives false and logs nothing.
bool IsStoreTarget(const QString& Target, const QString& FileMessage, bool SameLine = false);
