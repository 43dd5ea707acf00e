#include "library/modGameScan.h"

#include "app/modEventLog.h"
#include "app/modMain.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "settings/modGameFolders.h"

#include <QDir>
#include <QFileInfo>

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

std::optional<QStringList> GameFilesIn(const QString& FolderPath)
{
    const QFileInfo info(FolderPath);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return std::nullopt;
    QDir folder(FolderPath);
    folder.setNameFilters(GameFilePatterns.split(QLatin1Char(';')));
    // Without QDir::CaseSensitive the patterns match ignoring case.
    folder.setFilter(QDir::Files);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    return folder.entryList();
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
    for (const QString& name : *files) {
        const qint16 free = GameList_Search(QStringLiteral("filename"), QString());
        if (free < 0) {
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
    }
    GameList_Import(QStringLiteral("reg"), QString());
    GameList_TagDuplicates();
    setLoadProgress(previous);
}
