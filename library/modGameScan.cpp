#include "library/modGameScan.h"

#include "ground/longwork.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/ending.h"
#include "ground/prompts.h"
#include "library/library.h"
#include "library/modGroupList.h"
#include "rominfo/modRomRoutines.h"
#include "settings/modGameFolders.h"
#include "settings/settingsstore.h"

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
// Error numbers of the scan's log line, as the platform reports them.
constexpr int kSubscriptOutOfRange = 9;
constexpr int kPathNotFound = 76;

void logError(int number)
{
    AddToEventLog(QStringLiteral("Error #") + QString::number(number) +
                  QStringLiteral(" accured in GameList_ImportFileList"));
}
} // namespace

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

namespace {
// A folder's listed game files into the table, from the first free record on; false when the
// table was full before the last of them.
bool takeFolder(const QString& FolderPath, const QStringList& files)
{
    const qint16 entry = GameFolders_Search(FolderPath);
    if (entry >= 0) GameFolderList[entry].RomCount = qint16(files.size());

    QString folder = FolderPath;
    while (folder.endsWith(PathSeparator)) folder.chop(1);
    folder += PathSeparator;
    // The first free record, then the next one after each fill: the same records a search for
    // the empty name would find each time, without going over the whole table per file.
    int free = GameList_Search(QStringLiteral("filename"), QString());
    for (qsizetype n = 0; n < files.size(); ++n) {
        const QString& name = files.at(n);
        while (free >= 0 && free < GameListSize && !GameList[free].Filename.isEmpty()) ++free;
        if (free < 0 || free >= GameListSize) {
            logError(kSubscriptOutOfRange);
            // The user is told how many did not fit (GameList_LeftOut).
            GameList_LeftOut += int(files.size() - n);
            for (qsizetype rest = n; rest < files.size(); ++rest) GameList_LeftOutFiles << GameFile{folder, files.at(rest)};
            return false;
        }
        Game& game = GameList[free];
        game = Game();
        game.Title = LowerCase(name);
        game.Filename = name;
        game.Folder = folder;
        game.Group = UngroupedGroup;
        game.Emulator = QStringLiteral("Default");
        game.Profile = QStringLiteral("Default");
    }
    return true;
}

void unreadable(const QString& FolderPath, const QString& why)
{
    logError(kPathNotFound);
    // Said in the status bar: a folder that cannot be read (a link loop, no permission, an
    // unplugged disk) must not look like an empty one.
    GameList_UnreadableFolders.append({FolderPath, why});
}
} // namespace

void GameList_ImportFileList(const QString& FolderPath)
{
    AddToEventLog(QStringLiteral("Importing files from: ") + FolderPath + QStringLiteral("..."));
    QString why;
    const std::optional<QStringList> files = GameFilesIn(FolderPath, &why);
    if (!files) {
        unreadable(FolderPath, why);
        return;
    }
    if (takeFolder(FolderPath, *files)) AddToEventLog(QStringLiteral("Done."), true);
}

GameScanRead GameScan_Read(const QStringList& Folders, const QHash<QString, QSet<QString>>& Recorded, LongWork* Work)
{
    GameScanRead read;
    qint64 done = 0, total = 0;
    for (const QString& path : Folders) {
        if (Work && Work->stopped()) return read;
        if (Work) Work->progress(0, 0, path);
        QString why;
        read.Folders.append({path, GameFilesIn(path, &why), why});
        if (read.Folders.last().Files) total += read.Folders.last().Files->size();
    }
    // The captions of the games without a record come from their headers: the reading that
    // takes long (a file opened each), done here rather than on the window's thread.
    for (const GameScanRead::Folder& folder : std::as_const(read.Folders)) {
        if (!folder.Files) continue;
        const QString base = AddBackslash(folder.Path);
        const QSet<QString> recorded = Recorded.value(base);
        for (const QString& name : *folder.Files) {
            if (Work) {
                if (Work->stopped()) return read;
                if (++done % 64 == 0) Work->progress(done, total, name);
            }
            if (recorded.contains(GameList_StoreKey(name)) || recorded.contains(GameList_LegacyStoreKey(name))) continue;
            read.Titles.insert(base + name, ReadInternalTitle(base + name));
        }
    }
    return read;
}

QHash<QString, QSet<QString>> GameScan_RecordedKeys(const QStringList& Folders)
{
    QHash<QString, QSet<QString>> keys;
    for (const QString& folder : Folders) {
        const QString base = AddBackslash(folder);
        const QStringList held = GetSettingKeys(AppTitle, GameList_StoreSection(base));
        keys.insert(base, QSet<QString>(held.begin(), held.end()));
    }
    return keys;
}

void GameScan_Take(const GameScanRead& Read)
{
    GameList_Clear(); // nothing left out either
    GameList_UnreadableFolders.clear();
    for (const GameScanRead::Folder& folder : Read.Folders) {
        AddToEventLog(QStringLiteral("Importing files from: ") + folder.Path + QStringLiteral("..."));
        if (!folder.Files) unreadable(folder.Path, folder.Why);
        else if (takeFolder(folder.Path, *folder.Files)) AddToEventLog(QStringLiteral("Done."), true);
    }
    GameList_ImportWith(&Read.Titles);
    GameList_TagDuplicates();
    GameList_Changed();
    library().replaced();
}

QStringList GameScan_Folders()
{
    QStringList folders;
    for (const GameFolderEntry& entry : GameFolderList) {
        if (entry.Path.isEmpty()) break;
        folders << entry.Path;
    }
    return folders;
}

namespace {
// The reading as the user stops it: at start the process being told to end does not, since the
// session it then saves must hold every game.
class UserStops final : public LongWork {
public:
    UserStops(LongWork& Work, bool FinishWhenEnding) : m_work(Work), m_finish(FinishWhenEnding) {}
    void progress(qint64 Done, qint64 Total, const QString& What) override { m_work.progress(Done, Total, What); }
    bool stopped() const override { return m_finish ? m_work.cancelled() : m_work.stopped(); }

private:
    LongWork& m_work;
    bool m_finish;
};
} // namespace

bool GameList_RefreshAsLongWork(bool FinishWhenEnding)
{
    if (FinishWhenEnding && Prompts_Ending()) {
        GameList_Refresh();
        return true;
    }
    const QStringList folders = GameScan_Folders();
    const QHash<QString, QSet<QString>> recorded = GameScan_RecordedKeys(folders);
    GameScanRead read;
    bool complete = false;
    prompts().longWork(QCoreApplication::translate("GameScan", "Reading the game folders"), [&](LongWork& work) {
        UserStops reading(work, FinishWhenEnding);
        read = GameScan_Read(folders, recorded, &reading);
        complete = !reading.stopped();
    });
    if (!complete) return false;
    GameScan_Take(read);
    return true;
}

void GameList_Refresh()
{
    // The same two halves as the long work, here on the caller's thread.
    const QStringList folders = GameScan_Folders();
    GameScan_Take(GameScan_Read(folders, GameScan_RecordedKeys(folders)));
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
    library().replaced();
    return after - before;
}
