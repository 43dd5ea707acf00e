/*
 * Reads and writes the program's settings and the emulator slots' folders through the settings
 * store, holding the values in the shared Settings. Import reads every value with a first-start
 * default, turns unreadable numbers and an unusable unzip folder into defaults, and logs those
 * only after its own line is done. Export writes the same keys back in the forms Import parses,
 * then syncs the store. Both act only when the target names the registry; a file target is just
 * logged. Slots must already be named by Emulators_Define, or Import skips their folders.
 */
#include "settings/modSettings.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/modWinAPI.h"
#include "settings/modEmulatorPrograms.h"
#include "settings/modEmulators.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include <limits>
#include <optional>

SettingsValues Settings;

namespace {

const QString kFolders = QStringLiteral("Folders");
const QString kSettings = QStringLiteral("Settings");
// Left;Top;Width;Height, the same numbers readGeometry falls back to field by field; the window
// state field is absent and reads as 0.
const QString kMainFormDefault = QStringLiteral("1860;1260;6810;4260");

// Values that could not be read as numbers; reported once the import line is complete.
QStringList s_defaulted;
// Holds the stored unzip folder when it could not be used; empty when it could.
std::optional<QString> s_badUnzipFolder;

template <typename Int>
Int toWhole(const QString& text, Int fallback, const QString& what)
{
    bool ok = false;
    // Parses as a 64-bit number after trimming, then checks the target type's range: " 12 " gives
    // 12, while "40000" for a qint16, or "1.5", takes the fallback and is recorded as what =
    // "text".
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (ok && value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max())
        return Int(value);
    s_defaulted.append(what + QStringLiteral(" = \"") + text + QStringLiteral("\""));
    return fallback;
}

qint16 readFlag(const QString& key, qint16 fallback)
{
    // The fallback is also the default text, so a key never stored parses cleanly and is not
    // reported.
    const QString text = GetSetting(AppTitle, kSettings, key, QString::number(fallback));
    return toWhole<qint16>(text, fallback, kSettings + QLatin1Char('\\') + key);
}

QString readText(const QString& section, const QString& key, const QString& fallback)
{
    return GetSetting(AppTitle, section, key, fallback);
}

void writeText(const QString& section, const QString& key, const QString& value)
{
    SaveSetting(AppTitle, section, key, value);
}

void writeFlag(const QString& key, qint16 value)
{
    SaveSetting(AppTitle, kSettings, key, QString::number(value));
}

// A missing field reads as 0; a field that is not a whole number keeps the default's.
MainFormGeometry readGeometry(const QString& text)
{
    const QString what = kSettings + QStringLiteral("\\MainForm");
    auto field = [&](int index, qint32 fallback) -> qint32 {
        // Fields are numbered 1 to 5 in the stored order Left;Top;Width;Height;WindowState.
        const QString part = GetField(text, index, QStringLiteral(";"));
        if (part.isEmpty()) return 0;
        return toWhole<qint32>(part, fallback, what + QStringLiteral(" field ") +
                                                   QString::number(index));
    };
    MainFormGeometry g;
    g.Left = field(1, 1860);
    g.Top = field(2, 1260);
    g.Width = field(3, 6810);
    g.Height = field(4, 4260);
    const QString state = GetField(text, 5, QStringLiteral(";"));
    // The window state falls back to 0 both when missing and when unreadable.
    g.WindowState = state.isEmpty() ? 0 : toWhole<qint16>(state, 0, what + QStringLiteral(" field 5"));
    return g;
}

} // namespace

bool IsUsableUnzipFolder(const QString& Folder)
{
    // Both checks use the trimmed text: "" and "  " fail, and so does a relative "unzip".
    return !Folder.trimmed().isEmpty() && QDir::isAbsolutePath(Folder.trimmed());
}

QString DefaultFolder() { return AddBackslash(QDir::homePath()); }

StoreTarget StoreTargetOf(const QString& Target)
{
    // Compared in lower case, so "Registry" and "REG" both name the registry and "INI" the file;
    // any other word is None.
    const QString word = Target.toLower();
    if (word == QLatin1String("reg") || word == QLatin1String("registry"))
        return StoreTarget::Registry;
    if (word == QLatin1String("file") || word == QLatin1String("ini")) return StoreTarget::File;
    return StoreTarget::None;
}

QString DefaultSnapshotFolder()
{
    // GenericDataLocation is the user's shared data folder, on Linux normally ~/.local/share, so
    // snapshots go to its Cartobox/snapshots/.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Cartobox/snapshots/");
}

bool IsStoreTarget(const QString& Target, const QString& FileMessage, bool SameLine)
{
    switch (StoreTargetOf(Target)) {
    case StoreTarget::Registry: return true;
    // A file target is not handled: only its message is logged, on the current line when SameLine
    // is set, and the caller then stops.
    case StoreTarget::File: AddToEventLog(FileMessage, SameLine); return false;
    case StoreTarget::None: return false;
    }
    return false;
}

void Settings_Clear() { Settings = SettingsValues(); }

void Settings_Import(const QString& Target, const QString& FileName)
{
    if (!IsStoreTarget(Target, QStringLiteral("Importing Settings from file: ") + FileName)) return;
    AddToEventLog(QStringLiteral("Importing Settings from: Registry..."));
    // Both reports are reset so each import logs only what it found itself.
    s_defaulted.clear();
    s_badUnzipFolder.reset();
    const QString home = DefaultFolder();

    // Never stored (a first start): a folder of Cartobox's own, made when the first snapshot is
    // kept, rather than the top of the home folder. A stored folder is used as it stands.
    Settings.SnapshotFolder = readText(kFolders, QStringLiteral("Snapshot Folder"), DefaultSnapshotFolder());
    Settings.SpcFolder = readText(kFolders, QStringLiteral("SPC Folder"), home);
    Settings.ExportFolder = readText(kFolders, QStringLiteral("Export Folder"), home);
    {
        // An empty or relative folder would unpack into the working folder: the temporary one
        // is used instead.
        const QString unzip = readText(kFolders, QStringLiteral("Unzip Folder"), TempFolder_StoredName());
        Settings.UnzipFolder = UnzipFolderInUse(IsUsableUnzipFolder(unzip) ? unzip : TempFolder_StoredName());
        // An empty or relative value is kept so the end of the import can name it; the temporary
        // folder's stored name is used in its place.
        if (!IsUsableUnzipFolder(unzip)) s_badUnzipFolder = unzip;
    }

    // A first start gives "home;home;": both folders in the home folder and no default profile.
    const QString emulatorDefault = home + QLatin1Char(';') + home + QLatin1Char(';');
    for (const EmulatorDefinition& definition : Emulators) {
        const qint16 index = Emulators_Search(definition.Name);
        // A slot with no name yet, before Emulators_Define or after Emulators_Clear, finds no
        // index and keeps its fields empty.
        if (index < 0) continue;
        EmulatorDefinition& emulator = Emulators[index];
        // Stored as Folder;SaveFolder;DefaultProfile, the form Export writes; a missing field
        // comes back empty.
        const QString value = readText(kFolders, emulator.Name, emulatorDefault);
        const QString semicolon = QStringLiteral(";");
        emulator.Folder = GetField(value, 1, semicolon);
        emulator.SaveFolder = GetField(value, 2, semicolon);
        emulator.DefaultProfile = GetField(value, 3, semicolon);
    }

    EmulatorPrograms_Import();

    Settings.SPC_App = readText(kSettings, QStringLiteral("SPC_App"), QStringLiteral("zdspc.exe;"));
    Settings.SPC_DisplayList = readFlag(QStringLiteral("SPC_DisplayList"), 0);
    Settings.SPC_OpenWith = readText(kSettings, QStringLiteral("SPC_OpenWith"), QStringLiteral("%WIN"));
    Settings.SPC_ShowMenu = readFlag(QStringLiteral("SPC_ShowMenu"), 1);
    Settings.SPC_UseWizard = readFlag(QStringLiteral("SPC_UseWizard"), 1);
    Settings.DefaultEmulator =
        readText(kSettings, QStringLiteral("DefaultEmulator"), QStringLiteral("ZSnes"));
    Settings.DefaultGroup =
        readText(kSettings, QStringLiteral("DefaultGroup"), QStringLiteral("Ungrouped"));
    Settings.AutoSwitchGroup = readFlag(QStringLiteral("AutoSwitchGroup"), 1);
    Settings.RomBatchFileSupport = readFlag(QStringLiteral("RomBatchFileSupport"), 1);
    Settings.UseBaseFilenames = readFlag(QStringLiteral("UseBaseFilenames"), 0);
    Settings.StateClickDeletes = readFlag(QStringLiteral("StateClickDeletes"), 0);
    Settings.Snapshots_AutoRenameAll = readFlag(QStringLiteral("Snapshots_AutoRenameAll"), 0);
    Settings.Snapshots_AutoUse1st = readFlag(QStringLiteral("Snapshots_AutoUse1st"), 0);
    Settings.Snapshots_HideIfPicExists = readFlag(QStringLiteral("Snapshots_HideIfPicExists"), 1);
    Settings.Snapshots_NoSnapPic = readText(kSettings, QStringLiteral("Snapshots_NoSnapPic"), QString());
    Settings.Snapshots_Show = readFlag(QStringLiteral("Snapshots_Show"), 1);
    Settings.Snapshots_UseWizard = readFlag(QStringLiteral("Snapshots_UseWizard"), 1);
    Settings.MainForm = readGeometry(readText(kSettings, QStringLiteral("MainForm"), kMainFormDefault));
    {
        // Not a number, or out of 1000 to 30000: the default 1000, and the log says so.
        const QString text = readText(kSettings, QStringLiteral("MaxGames"), QStringLiteral("1000"));
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        // The range bounds are DefaultGameListSize and MaxGameListSize, the default being the
        // lower bound.
        Settings.MaxGames = ok && value >= DefaultGameListSize && value <= MaxGameListSize ? value : DefaultGameListSize;
        // Compared with the parsed value, so "abc" (parsed as 0) and "50000" both end as 1000 and
        // are reported, while "2000" is kept silently.
        if (Settings.MaxGames != value) s_defaulted.append(kSettings + QStringLiteral("\\MaxGames = \"") + text + QStringLiteral("\""));
    }

    {
        const QString order = readText(kSettings, QStringLiteral("SortBy"), QStringLiteral("Caption"));
        // Only these four exact spellings are kept; any other text, even "year" in another case,
        // becomes "Caption" without a report.
        Settings.SortBy = order == QLatin1String("Last Played") || order == QLatin1String("Play Time") || order == QLatin1String("Year") ||
                                  order == QLatin1String("Developer")
                              ? order
                              : QStringLiteral("Caption");
    }

    Settings.ShowCommandLine = readFlag(QStringLiteral("ShowCommandLine"), 1);
    AddToEventLog(QStringLiteral("Done."), true);

    // Reported after "Done." so the damage starts its own line, naming the kept copy when there is
    // one.
    if (SettingsStore_Damaged(AppTitle)) {
        const QString copy = SettingsStore_DamagedCopy(AppTitle);
        AddToEventLog(QStringLiteral("Settings file could not be read whole: ") +
                      SettingsStore_FileName(AppTitle) +
                      QStringLiteral("; what could not be read takes its default") +
                      (copy.isEmpty() ? QString() : QStringLiteral(" (kept as ") + copy + QStringLiteral(")")));
    }
    for (const QString& value : std::as_const(s_defaulted))
        AddToEventLog(QStringLiteral("Not a whole number in range, default taken: ") + value);
    if (s_badUnzipFolder)
        AddToEventLog(QStringLiteral("Unzip Folder \"") + *s_badUnzipFolder +
                      QStringLiteral("\" is not an absolute folder; the temporary folder is used"));
}

void Settings_Export(const QString& Target, const QString& FileName)
{
    if (!IsStoreTarget(Target, QStringLiteral("Exporting Settings to file: ") + FileName)) return;
    AddToEventLog(QStringLiteral("Exporting Settings to: Registry..."));

    writeText(kFolders, QStringLiteral("Snapshot Folder"), Settings.SnapshotFolder);
    writeText(kFolders, QStringLiteral("SPC Folder"), Settings.SpcFolder);
    writeText(kFolders, QStringLiteral("Export Folder"), Settings.ExportFolder);
    // A session's own temporary folder is written as the stored name, which Import reads back and
    // turns into a folder in use again.
    writeText(kFolders, QStringLiteral("Unzip Folder"),
              TempFolder_IsSessionFolder(Settings.UnzipFolder) ? TempFolder_StoredName() : Settings.UnzipFolder);
    // Each slot is written as Folder;SaveFolder;DefaultProfile, the three fields Import splits
    // again.
    for (const EmulatorDefinition& emulator : Emulators)
        writeText(kFolders, emulator.Name,
                  emulator.Folder + QLatin1Char(';') + emulator.SaveFolder + QLatin1Char(';') +
                      emulator.DefaultProfile);

    EmulatorPrograms_Export();

    writeText(kSettings, QStringLiteral("SPC_App"), Settings.SPC_App);
    writeFlag(QStringLiteral("SPC_DisplayList"), Settings.SPC_DisplayList);
    writeText(kSettings, QStringLiteral("SPC_OpenWith"), Settings.SPC_OpenWith);
    writeFlag(QStringLiteral("SPC_ShowMenu"), Settings.SPC_ShowMenu);
    writeFlag(QStringLiteral("SPC_UseWizard"), Settings.SPC_UseWizard);
    writeText(kSettings, QStringLiteral("DefaultEmulator"), Settings.DefaultEmulator);
    writeText(kSettings, QStringLiteral("DefaultGroup"), Settings.DefaultGroup);
    writeFlag(QStringLiteral("AutoSwitchGroup"), Settings.AutoSwitchGroup);
    writeFlag(QStringLiteral("RomBatchFileSupport"), Settings.RomBatchFileSupport);
    writeFlag(QStringLiteral("UseBaseFilenames"), Settings.UseBaseFilenames);
    writeFlag(QStringLiteral("StateClickDeletes"), Settings.StateClickDeletes);
    writeFlag(QStringLiteral("Snapshots_AutoRenameAll"), Settings.Snapshots_AutoRenameAll);
    writeFlag(QStringLiteral("Snapshots_AutoUse1st"), Settings.Snapshots_AutoUse1st);
    writeFlag(QStringLiteral("Snapshots_HideIfPicExists"), Settings.Snapshots_HideIfPicExists);
    writeText(kSettings, QStringLiteral("Snapshots_NoSnapPic"), Settings.Snapshots_NoSnapPic);
    writeFlag(QStringLiteral("Snapshots_Show"), Settings.Snapshots_Show);
    writeFlag(QStringLiteral("Snapshots_UseWizard"), Settings.Snapshots_UseWizard);
    writeText(kSettings, QStringLiteral("MaxGames"), QString::number(Settings.MaxGames));
    writeText(kSettings, QStringLiteral("SortBy"), Settings.SortBy);
    writeFlag(QStringLiteral("ShowCommandLine"), Settings.ShowCommandLine);
    const MainFormGeometry& g = Settings.MainForm;
    // Written in the field order readGeometry reads, the window state fifth.
    writeText(kSettings, QStringLiteral("MainForm"),
              QStringLiteral("%1;%2;%3;%4;%5")
                  .arg(g.Left).arg(g.Top).arg(g.Width).arg(g.Height).arg(g.WindowState));
    // Sync comes once, after every write of the export.
    SettingsStore_Sync(AppTitle);

    AddToEventLog(QStringLiteral("Done."), true);
}
