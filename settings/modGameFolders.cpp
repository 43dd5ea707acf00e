/*
 * Keeps the game folders in a fixed array of 100 entries whose used entries stay packed at the
 * front, so the first empty Path ends the list. Add fills the first free entry and Remove shifts
 * later entries down to close the gap. Import and Export move the list to and from the settings
 * section under keys "00", "01" and so on, and act only when the target names the registry.
 */
#include "settings/modGameFolders.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

std::array<GameFolderEntry, GameFolderListSize> GameFolderList;

namespace {
const QString kSection = QStringLiteral("Folders\\Game Folders");
// Indexes run 0 to 99, so two zero-padded digits always suffice, e.g. 7 gives "07".
QString twoDigits(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }
} // namespace

qint16 GameFolders_Search(const QString& Path)
{
    QString path = Path;
    // A missing trailing separator is added before comparing, so a folder given with or without
    // one finds the same entry.
    if (!path.isEmpty() && !path.endsWith(PathSeparator)) path += PathSeparator;
    for (int i = 0; i < GameFolderListSize; ++i) {
        const QString& entry = GameFolderList[i].Path;
        // For a real path the first empty entry ends the search, as nothing is kept past it; an
        // empty path instead matches that entry, returning the first free index, or -1 once all
        // 100 are used.
        if (!path.isEmpty() && entry.isEmpty()) return -1;
        if (entry.compare(path, Qt::CaseInsensitive) == 0) return qint16(i);
    }
    return -1;
}

bool GameFolders_Add(const QString& Path)
{
    AddToEventLog(QStringLiteral("Attempting to add game folder: ") + Path + QStringLiteral("..."));
    if (GameFolders_Search(Path) >= 0) {
        AddToEventLog(QStringLiteral("Already Exists!"), true);
        return false;
    }
    const qint16 free = GameFolders_Search(QString());
    if (free < 0) {
        AddToEventLog(QStringLiteral("The maximum number of game folders has been defined."));
        return false;
    }
    GameFolderList[free].Path = Path;
    AddToEventLog(QStringLiteral("Success!"), true);
    return true;
}

bool GameFolders_Remove(const QString& Path)
{
    AddToEventLog(QStringLiteral("Attempting to remove game folder: ") + Path + QStringLiteral("..."));
    const qint16 index = GameFolders_Search(Path);
    if (index < 0) {
        AddToEventLog(QStringLiteral("No game folders have been defined!"), true);
        return false;
    }
    GameFolderList[index].Path.clear();
    // Moves each later entry down one place until the first empty one, e.g. removing index 1 of A,
    // B, C leaves A, C.
    for (int j = index + 1; j < GameFolderListSize; ++j) {
        if (GameFolderList[j].Path.isEmpty()) break;
        GameFolderList[j - 1].Path = GameFolderList[j].Path;
        GameFolderList[j].Path.clear();
    }
    AddToEventLog(QStringLiteral("Success!"), true);
    return true;
}

void GameFolders_Export(const QString& Target, const QString& FileName)
{
    if (!IsStoreTarget(Target, QStringLiteral("Exporting Game Folder List to file: ") + FileName, true)) return;
    AddToEventLog(QStringLiteral("Exporting Game Folder list to: Registry..."));
    // The whole section is cleared first so keys left by a longer earlier list do not return on
    // the next import.
    DeleteSection(AppTitle, kSection);
    for (int i = 0; i < GameFolderListSize && !GameFolderList[i].Path.isEmpty(); ++i)
        SaveSetting(AppTitle, kSection, twoDigits(i), GameFolderList[i].Path);
    SettingsStore_Sync(AppTitle);
    AddToEventLog(QStringLiteral("Done."), true);
}

void GameFolders_Import(const QString& Target, const QString& FileName)
{
    if (!IsStoreTarget(Target, QStringLiteral("Importing Game Folders from file: ") + FileName)) return;
    AddToEventLog(QStringLiteral("Importing Game Folders from: Registry..."));
    for (int i = 0; i < GameFolderListSize; ++i) {
        const QString path = GetSetting(AppTitle, kSection, twoDigits(i), QString());
        // Reading stops at the first missing or empty key, the end Export leaves.
        if (path.isEmpty()) break;
        GameFolderList[i].Path = path;
    }
    AddToEventLog(QStringLiteral("Done."), true);
}
