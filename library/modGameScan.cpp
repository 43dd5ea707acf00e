#include "library/modGameScan.h"

#include "app/modEventLog.h"
#include "app/modMain.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "settings/modGameFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {
LoadProgressWindowFactory s_windowFactory;

// Error numbers of the scan's log line, as the platform reports them.
constexpr int kSubscriptOutOfRange = 9;
constexpr int kPathNotFound = 76;

void logError(int number)
{
    AddToEventLog(QStringLiteral("Error #") + QString::number(number) +
                  QStringLiteral(" accured in GameList_ImportFileList"));
}
} // namespace

void setLoadProgressWindowFactory(LoadProgressWindowFactory factory)
{
    s_windowFactory = std::move(factory);
}

bool IsGameFileName(const QString& name)
{
    // The patterns are all "*." + extension; compare the extension ignoring case.
    static const QStringList extensions = [] {
        QStringList list;
        for (const QString& pattern : GameFilePatterns.split(QLatin1Char(';'))) list << pattern.mid(1);
        return list;
    }();
    for (const QString& extension : extensions)
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}

std::optional<QStringList> GameFilesIn(const QString& FolderPath)
{
    const QFileInfo info(FolderPath);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return std::nullopt;
    QStringList names;
    // Files directly in the folder; hidden ones are left out, as a file lister does.
    QDirIterator it(FolderPath, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().fileName();
        if (IsGameFileName(name)) names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

void GameList_ImportFileList(const QString& FolderPath)
{
    AddToEventLog(QStringLiteral("Importing files from: ") + FolderPath + QStringLiteral("..."));
    const std::optional<QStringList> files = GameFilesIn(FolderPath);
    if (!files) {
        logError(kPathNotFound);
        return;
    }
    const qint16 entry = GameFolders_Search(FolderPath);
    if (entry >= 0) GameFolderList[entry].RomCount = qint16(files->size());

    QString folder = FolderPath;
    while (folder.endsWith(PathSeparator)) folder.chop(1);
    folder += PathSeparator;
    // The first free record, then the next one after each fill: the same records a search for
    // the empty name would find each time, without going over the whole table per file.
    int free = GameList_Search(QStringLiteral("filename"), QString());
    for (const QString& name : *files) {
        while (free >= 0 && free < GameListSize && !GameList[free].Filename.isEmpty()) ++free;
        if (free < 0 || free >= GameListSize) {
            logError(kSubscriptOutOfRange);
            return;
        }
        GameRecord& game = GameList[free];
        game = GameRecord();
        game.Title = name.toLower();
        game.Filename = name;
        game.Folder = folder;
        game.Group = UngroupedGroup;
        game.Emulator = QStringLiteral("Default");
        game.Profile = QStringLiteral("Default");
    }
    AddToEventLog(QStringLiteral("Done."), true);
}

void GameList_Refresh()
{
    std::unique_ptr<LoadProgress> window = s_windowFactory ? s_windowFactory() : nullptr;
    LoadProgress* previous = loadProgress();
    if (window) setLoadProgress(window.get());
    GameList_Clear();
    for (const GameFolderEntry& entry : GameFolderList) {
        if (entry.Path.isEmpty()) break;
        GameList_ImportFileList(entry.Path);
        if (window) window->stillWorking();
    }
    GameList_Import(QStringLiteral("reg"), QString());
    GameList_TagDuplicates();
    setLoadProgress(previous);
}
