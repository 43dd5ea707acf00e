#include "library/modGameScan.h"

#include "app/modEventLog.h"
#include "app/modMain.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "settings/modGameFolders.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

namespace {
// The order ignoring case is the order of the case-folded names; ASCII names fold to lower case.
QString sortKey(const QString& name)
{
    for (const QChar c : name)
        if (c.unicode() >= 0x80) return name.toCaseFolded();
    return LowerCase(name);
}
} // namespace

QList<UnreadableFolder> GameList_UnreadableFolders;

QString UnreadableFoldersText()
{
    if (GameList_UnreadableFolders.isEmpty()) return QString();
    const UnreadableFolder& first = GameList_UnreadableFolders.first();
    const QString said = QCoreApplication::translate("GameScan", "The game folder %1 cannot be read: %2.").arg(first.Path, first.Why);
    if (GameList_UnreadableFolders.size() == 1) return said;
    return QCoreApplication::translate("GameScan", "%n game folders cannot be read.", nullptr, int(GameList_UnreadableFolders.size())) + QLatin1Char(' ') + said;
}

std::optional<QStringList> GameFilesIn(const QString& FolderPath, QString* Why)
{
    const QByteArray path = QFile::encodeName(FolderPath);
    auto refused = [Why]() -> std::optional<QStringList> {
        if (Why) *Why = QString::fromLocal8Bit(std::strerror(errno)).toLower();
        return std::nullopt;
    };
    if (::access(path.constData(), R_OK | X_OK) != 0) return refused();
    DIR* folder = ::opendir(path.constData());
    if (!folder) return refused();
    struct Entry {
        QString key;
        QString name;
    };
    std::vector<Entry> entries;
    // Files directly in the folder, links to files among them; hidden ones are left out, as a
    // file lister does. The kind comes with the entry on most file systems, saving a stat each.
    while (const dirent* item = ::readdir(folder)) {
        if (item->d_name[0] == '.') continue;
        bool isFile = item->d_type == DT_REG;
        if (item->d_type == DT_LNK || item->d_type == DT_UNKNOWN) {
            struct stat info {};
            isFile = ::fstatat(::dirfd(folder), item->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (!isFile) continue;
        const QString name = QFile::decodeName(item->d_name);
        if (IsGameFileName(name)) entries.push_back({sortKey(name), name});
    }
    ::closedir(folder);
    // Ascending by name ignoring case; names that differ only in case keep a fixed order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int order = a.key.compare(b.key);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (Entry& entry : entries) names << std::move(entry.name);
    return names;
}

void GameList_ImportFileList(const QString& FolderPath)
{
    AddToEventLog(QStringLiteral("Importing files from: ") + FolderPath + QStringLiteral("..."));
    QString why;
    const std::optional<QStringList> files = GameFilesIn(FolderPath, &why);
    if (!files) {
        logError(kPathNotFound);
        // Said in the status bar: a folder that cannot be read (a link loop, no permission, an
        // unplugged disk) must not look like an empty one.
        GameList_UnreadableFolders.append({FolderPath, why});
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
    for (qsizetype n = 0; n < files->size(); ++n) {
        const QString& name = files->at(n);
        while (free >= 0 && free < GameListSize && !GameList[free].Filename.isEmpty()) ++free;
        if (free < 0 || free >= GameListSize) {
            logError(kSubscriptOutOfRange);
            // The user is told how many did not fit (GameList_LeftOut).
            GameList_LeftOut += int(files->size() - n);
            for (qsizetype rest = n; rest < files->size(); ++rest) GameList_LeftOutFiles << GameFile{folder, files->at(rest)};
            return;
        }
        GameRecord& game = GameList[free];
        game = GameRecord();
        game.Title = LowerCase(name);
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
    GameList_LeftOut = 0;
    GameList_LeftOutFiles.clear();
    GameList_UnreadableFolders.clear();
    for (const GameFolderEntry& entry : GameFolderList) {
        if (entry.Path.isEmpty()) break;
        GameList_ImportFileList(entry.Path);
        if (window) window->stillWorking();
    }
    GameList_Import(QStringLiteral("reg"), QString());
    GameList_TagDuplicates();
    GameList_Changed();
    setLoadProgress(previous);
}

int GameFolders_AddAndScan(const QString& Folder)
{
    const QString folder = AddBackslash(Folder);
    if (!GameFolders_Add(folder) || GameFolders_Search(folder) < 0) return -1;
    GameList_LeftOut = 0;
    GameList_LeftOutFiles.clear();
    GameList_UnreadableFolders.clear();
    int before = GameList_Search(QStringLiteral("filename"), QString());
    if (before < 0) before = GameListSize;
    GameList_ImportFileList(folder);
    GameList_Import(QStringLiteral("reg"), QString());
    GameList_TagDuplicates();
    GameList_Changed();
    int after = GameList_Search(QStringLiteral("filename"), QString());
    if (after < 0) after = GameListSize;
    return after - before;
}
