/*
 * Finds the folders and files that facts are read from. Facts_AllFolders joins RetroArch's
 * database folders, the program's own data folder and the folders kept in settings, in that order.
 * Facts_FindFiles walks each folder recursively and keeps only SNES tables of the three known
 * kinds. It tags each file with its kind and stamps it with size and modification time, so that a
 * refresh can tell whether the sources moved.
 */
#include "facts/factsources.h"

#include "emufiles/modEmulatorFiles.h"
#include "facts/gamefacts.h"
#include "ground/filekinds.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>


namespace {
const QString kAppName = QStringLiteral("Cartobox");
const QString kFoldersSection = QStringLiteral("Facts Folders");

bool isFolder(const QString& Path) { return !Path.isEmpty() && QFileInfo(Path).isDir(); }

// GameDataBase names its tables after the console ("console_nintendo_superfamicom_snes.csv").
bool gameDataBaseTable(const QString& FileName)
{
    return FileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) &&
           (FileName.contains(QLatin1String("superfamicom"), Qt::CaseInsensitive) || FileName.contains(QLatin1String("snes"), Qt::CaseInsensitive));
}
} // namespace

QStringList Facts_RetroArchFolders(const QString& Home, const QString& ConfigHome)
{
    QStringList folders;
    // Two configuration folders are tried: the given one and the Flatpak's below Home. A database
    // folder named by both is listed once, and only if it exists.
    for (const QString& config : {ConfigHome, Home + QStringLiteral("/.var/app/org.libretro.RetroArch/config")}) {
        const QString folder = RetroArch_ConfigFolder(Home, config, QStringLiteral("content_database_path"), QStringLiteral("database/rdb"));
        if (isFolder(folder) && !folders.contains(folder)) folders << folder;
    }
    return folders;
}

QString Facts_OwnFolder()
{
    // Returned whether or not the folder exists; Facts_FindFiles skips folders that are missing.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Cartobox/facts/");
}

QStringList Facts_Folders() { return GetSettingList(kAppName, kFoldersSection); }

void Facts_SetFolders(const QStringList& Folders) { SaveSettingList(kAppName, kFoldersSection, QStringLiteral("Folder"), Folders); }

QStringList Facts_AllFolders(const QString& Home, const QString& ConfigHome)
{
    return Facts_RetroArchFolders(Home, ConfigHome) + QStringList{Facts_OwnFolder()} + Facts_Folders();
}

QList<FactsFile> Facts_FindFiles(const QStringList& Folders)
{
    QList<FactsFile> found;
    QSet<QString> seen;
    for (const QString& folder : Folders) {
        if (!isFolder(folder)) continue;
        QStringList paths;
        // Readable files with the three extensions, in any subfolder, following links. The sort
        // after it makes the order independent of listing order, which keeps the stamp lists that
        // Facts_Refresh compares stable between runs.
        QDirIterator walk(folder, {QStringLiteral("*.rdb"), QStringLiteral("*.dat"), QStringLiteral("*.csv")}, QDir::Files | QDir::Readable,
                          QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (walk.hasNext()) paths << walk.next();
        paths.sort();
        for (const QString& path : std::as_const(paths)) {
            const QString name = QFileInfo(path).fileName();
            FactsFile file{path};
            if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
                // A .csv counts only as the GameDataBase SNES table; every other table in the
                // folder is skipped.
                if (!gameDataBaseTable(name)) continue;
                file.Kind = FactsFileKind::GameDataBase;
            } else if (!Facts_IsSnesSystemFile(name)) {
                continue;
            } else {
                file.Kind = name.endsWith(QLatin1String(".rdb"), Qt::CaseInsensitive) ? FactsFileKind::RetroArchDatabase : FactsFileKind::Metadat;
            }
            // One file reached through two folders (a link, a folder added twice) is read once.
            const QString real = QFileInfo(path).canonicalFilePath();
            if (seen.contains(real)) continue;
            seen.insert(real);
            // Size and time go into the record so that Facts_Refresh can compare them with the
            // stamps kept in the database.
            RegularFileStamp(path, &file.Size, &file.MtimeNs);
            found << file;
        }
    }
    return found;
}

QString Facts_CreditText()
{
    // Stays English: the data sets' names, makers and licences, as they ask to be credited.
    return QStringLiteral("libretro-database (libretro, CC BY-SA 4.0); GameDataBase (PigSaint, CC BY 4.0)");
}
