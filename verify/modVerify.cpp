#include "verify/modVerify.h"

#include <QLocale>
#include <QCoreApplication>

#include "ground/filekinds.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "history/modHistory.h"
#include "history/sqlitedb.h"
#include "patch/patchbase.h"
#include "library/library.h"
#include "settings/settingsstore.h"
#include "verify/modImageHash.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>

#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>

namespace {
const QString kAppName = QStringLiteral("Cartobox");
const QString kDatSection = QStringLiteral("DAT Files");

constexpr char kSchema[] = "CREATE TABLE IF NOT EXISTS image_hashes("
                           " path TEXT PRIMARY KEY,"       // folder and file name, as listed
                           " size INTEGER NOT NULL,"       // of the file
                           " mtime_ns INTEGER NOT NULL,"   // of the file
                           " crc32 TEXT, sha1 TEXT, md5 TEXT," // of the image without a copier header; NULL: unreadable
                           " image_size INTEGER,"
                           " verdict TEXT, dat_game TEXT, dat_name TEXT);"; // of the last verification

constexpr int kBusyTimeoutMs = 3000;

struct Kept {
    qint64 size = -1, mtimeNs = -1;
    QString crc32, sha1, md5, verdict;
    qint64 imageSize = 0;
};

// A connection of its own: verification runs off the window's thread (one run at a time).
class Database {
public:
    explicit Database(const QString& file)
    {
        if (file.isEmpty() || m_db.open(file, false, kBusyTimeoutMs) != SQLITE_OK || m_db.useLog() != SQLITE_OK) {
            m_db.close();
            return;
        }
        // The kept hashes are a cache: a table of another layout (an older or newer copy of the
        // program, a hand edit) is made again, never read by columns it lacks.
        if (!hasOurColumns()) {
            AddToEventLog(QStringLiteral("Kept hashes: the table image_hashes of ") + file +
                          QStringLiteral(" has another layout; it is made again (its games are read again)"));
            if (!exec("DROP TABLE image_hashes")) {
                m_db.close();
                return;
            }
        }
        if (!exec(kSchema)) m_db.close();
    }
    bool open() const { return m_db.isOpen(); }
    bool exec(const char* sql) { return m_db.exec(sql); }
    sqlite3* handle() const { return m_db.handle(); }
    SqlStatement statement(const char* sql) { return m_db.statement(sql); }

private:
    bool hasOurColumns()
    {
        static const QStringList ours = {"path", "size", "mtime_ns", "crc32", "sha1", "md5", "image_size", "verdict", "dat_game", "dat_name"};
        QStringList columns;
        for (SqlStatement s = m_db.statement("PRAGMA table_info(image_hashes)"); s.row();) columns << s.text(1);
        return columns.isEmpty() || columns == ours;
    }
    SqliteDb m_db;
};



QString csvField(QString value)
{
    // A cell a spreadsheet would take for a formula (DAT names and file names reach one) is
    // written as text.
    if (!value.isEmpty() && QStringView(u"=+-@\t\r").contains(value.front())) value.prepend(QLatin1Char('\''));
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')))
        return value;
    return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The verdicts remembered, by path; loaded from the database once when first asked.
QHash<QString, KnownVerdict> s_verdicts;
bool s_verdictsLoaded = false;

} // namespace

namespace {
// The verdict's word: kept in English by the database and the CSV, translated where it is read.
const char* verdictWord(Verdict Value)
{
    switch (Value) {
    case Verdict::Verified: return QT_TRANSLATE_NOOP("Verdict", "verified");
    case Verdict::BadDump: return QT_TRANSLATE_NOOP("Verdict", "bad dump");
    case Verdict::NotInDat: return QT_TRANSLATE_NOOP("Verdict", "not in DAT");
    case Verdict::Unreadable: return QT_TRANSLATE_NOOP("Verdict", "unreadable");
    case Verdict::Patched: return QT_TRANSLATE_NOOP("Verdict", "patched");
    }
    return "";
}
} // namespace

QString Verdict_Text(Verdict Value) { return QString::fromLatin1(verdictWord(Value)); }

QString Verdict_Shown(Verdict Value) { return QCoreApplication::translate("Verdict", verdictWord(Value)); }

bool Verdict_FromText(const QString& Text, Verdict* Value)
{
    for (const Verdict v : {Verdict::Verified, Verdict::BadDump, Verdict::NotInDat, Verdict::Unreadable, Verdict::Patched})
        if (Verdict_Text(v) == Text) {
            *Value = v;
            return true;
        }
    return false;
}

QStringList Verify_ListedGames()
{
    QStringList games;
    for (const GameFile& file : library().games()) games << file.path();
    // A verification never presents part of the collection as the whole.
    for (const GameFile& file : std::as_const(GameList_LeftOutFiles)) games << file.path();
    return games;
}

namespace {
// The connection and the kept hashes of the last run, for the next one in this process: read
// again when another connection changed the database (its data_version moved) or another
// database is asked for.
struct KeptCache {
    QString file;
    dev_t device = 0;
    ino_t inode = 0; // a database moved aside and made anew at the same name is another one
    std::unique_ptr<Database> db;
    qint64 dataVersion = -1;
    QHash<QString, Kept> rows;
};
QMutex s_keptMutex;

// Every game moved (renamed) in this process, in order: a verification under way when a game
// moves follows the move before it keeps or reports anything, so that its hashes and verdict are
// the game's under its new name, not a stranger's under the old one.
QMutex s_movesMutex;
QList<QPair<QString, QString>> s_moves;

int movesNow()
{
    QMutexLocker locked(&s_movesMutex);
    return int(s_moves.size());
}

QList<QPair<QString, QString>> movesSince(int Seen)
{
    QMutexLocker locked(&s_movesMutex);
    return s_moves.mid(Seen);
}

// A path as it stands after the moves (a file renamed twice follows both).
QString followed(QString Path, const QList<QPair<QString, QString>>& Moves)
{
    for (const auto& [from, to] : Moves)
        if (Path == from) Path = to;
    return Path;
}
KeptCache s_kept;

qint64 dataVersion(Database& db)
{
    SqlStatement version = db.statement("PRAGMA data_version");
    return version.row() ? version.number(0) : -1;
}
} // namespace

QList<MissingGame> VerifyReport::missing() const
{
    QList<MissingGame> games;
    games.reserve(missingCount());
    for (const std::uint32_t at : MissingRoms) {
        const DatRom& rom = Dats->roms()[at];
        games.append({Dats->gameName(rom.Game), Dats->datName(rom.Game), rom.Has & kHasCrc ? ImageHashes_Crc32Hex(rom.Crc32) : QString(),
                      rom.Has & kHasSha1 ? ImageHashes_Hex(rom.Sha1.data(), rom.Sha1.size()) : QString()});
    }
    return games;
}

namespace {
// Each patch gets its base's verdict: the base found among the games just read, by the CRC the
// patch names (this run's hashes stand for the images) or, for IPS, by its name.
void judgePatches(const QStringList& Patches, VerifyReport& Report, VerifyProgress& Progress,
                  const std::function<void(const VerifyProgress&)>& Tell)
{
    QHash<QString, qsizetype> byPath;
    QList<GameFile> listed;
    for (qsizetype i = 0; i < Report.Games.size(); ++i) {
        byPath.insert(Report.Games[i].Path, i);
        listed << GameFile::ofPath(Report.Games[i].Path);
    }
    const KeptCrc kept = [&](const GameFile& game) -> std::optional<std::uint32_t> {
        const auto it = byPath.constFind(game.path());
        if (it == byPath.cend() || Report.Games[*it].Crc32.isEmpty()) return std::nullopt;
        return std::uint32_t(Report.Games[*it].Crc32.toUInt(nullptr, 16));
    };
    for (const QString& path : Patches) {
        VerifiedGame game;
        game.Path = path;
        game.Result = Verdict::Patched;
        const PatchBase base = PatchBase_Find(GameFile::ofPath(path), listed, kept);
        if (base.Base.isEmpty()) {
            game.BaseWhy = base.Why;
        } else {
            const VerifiedGame& judged = Report.Games[byPath.value(base.Base.path())];
            game.BasePath = judged.Path;
            game.BaseResult = judged.Result;
            game.DatGame = judged.DatGame;
            game.DatName = judged.DatName;
        }
        ++Report.Counts[int(Verdict::Patched)];
        Report.Games << game;
        ++Progress.Done;
        if (Tell) Tell(Progress);
    }
}
} // namespace

VerifyReport Verify_Run(const QStringList& Games, const DatSet& Dats, const QString& DatabaseFile,
                        const std::function<void(const VerifyProgress&)>& Progress, const std::atomic_bool* Cancel)
{
    return Verify_Run(Games, std::make_shared<const DatSet>(Dats), DatabaseFile, Progress, Cancel);
}

VerifyReport Verify_Run(const QStringList& Games, const std::shared_ptr<const DatSet>& Set, const QString& DatabaseFile,
                        const std::function<void(const VerifyProgress&)>& Progress, const std::atomic_bool* Cancel)
{
    const DatSet& Dats = *Set;
    VerifyReport report;
    report.MovesSeen = movesNow();
    QElapsedTimer clock;
    clock.start();
    QMutexLocker one(&s_keptMutex);
    struct stat file {};
    const bool there = ::stat(QFile::encodeName(DatabaseFile).constData(), &file) == 0;
    if (s_kept.file != DatabaseFile || !s_kept.db || !s_kept.db->open() || !there || file.st_dev != s_kept.device ||
        file.st_ino != s_kept.inode) {
        s_kept = KeptCache();
        s_kept.file = DatabaseFile;
        s_kept.db = std::make_unique<Database>(DatabaseFile);
        if (::stat(QFile::encodeName(DatabaseFile).constData(), &file) == 0) {
            s_kept.device = file.st_dev;
            s_kept.inode = file.st_ino;
        }
    }
    Database& db = *s_kept.db;
    // The kept hashes, read once (again only when someone else wrote).
    QHash<QString, Kept>& kept = s_kept.rows;
    if (db.open() && dataVersion(db) != s_kept.dataVersion) {
        kept.clear();
        for (SqlStatement all = db.statement("SELECT path, size, mtime_ns, crc32, sha1, md5, image_size, verdict FROM image_hashes");
             all.row();)
            kept.insert(all.text(0), {all.number(1), all.number(2), all.text(3), all.text(4), all.text(5), all.text(7), all.number(6)});
        s_kept.dataVersion = dataVersion(db);
    }
    report.Games.reserve(Games.size());
    SqlStatement store = db.statement(
        "INSERT OR REPLACE INTO image_hashes(path, size, mtime_ns, crc32, sha1, md5, image_size, verdict, dat_game, dat_name)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    SqlStatement judged = db.statement("UPDATE image_hashes SET verdict = ?2, dat_game = ?3, dat_name = ?4 WHERE path = ?1");
    // Whether this run keeps what it reads: no longer once a write failed.
    bool keeping = store && judged && db.exec("BEGIN");
    // Hashes that cannot be kept (another program holds the database, the disk is full) are
    // said once; the verification goes on without keeping them rather than waiting at each game.
    auto keepFailed = [&] {
        if (report.KeepProblem.isEmpty())
            report.KeepProblem = QCoreApplication::translate("Verify", "The hashes read could not be kept in %1: %2. The verification went on; "
                                                                       "the next one reads these files again.")
                                     .arg(DatabaseFile, QString::fromUtf8(sqlite3_errmsg(db.handle())));
        db.exec("ROLLBACK");
        keeping = false;
        // What this run put in the kept rows is read again from what the database holds.
        kept.clear();
        s_kept.dataVersion = -1;
    };
    // Written in steps: a cancel or a crash keeps every row whole.
    QElapsedTimer sinceCommit;
    sinceCommit.start();
    std::vector<bool> found(Dats.gameCount(), false);
    const bool md5 = Dats.needsMd5();
    VerifyProgress progress;
    progress.Total = int(Games.size());
    // Patches are judged by their bases, once every image was read.
    QStringList patches;
    for (const QString& path : Games) {
        if (Cancel && Cancel->load()) {
            report.Cancelled = true;
            break;
        }
        if (IsPatchFileName(path)) {
            patches << path;
            continue;
        }
        VerifiedGame game;
        game.Path = path;
        qint64 size = -1, mtimeNs = -1;
        ImageHashes hashes;
        bool fresh = false;
        const bool exists = RegularFileStamp(path, &size, &mtimeNs);
        auto it = kept.find(path);
        QString keptCrc, keptSha1;
        if (exists && it != kept.end() && it->size == size && it->mtimeNs == mtimeNs && (!md5 || !it->md5.isEmpty() || it->sha1.isEmpty())) {
            hashes.Ok = !it->sha1.isEmpty() && Dat_FromHex(it->sha1, hashes.Sha1);
            hashes.Crc32 = it->crc32.toUInt(nullptr, 16);
            hashes.HasMd5 = !it->md5.isEmpty() && Dat_FromHex(it->md5, hashes.Md5);
            hashes.ImageSize = it->imageSize;
            keptCrc = it->crc32;
            keptSha1 = it->sha1;
        } else if (exists) {
            hashes = ImageHashes_Of(path, md5, Cancel);
            if (Cancel && Cancel->load()) {
                report.Cancelled = true;
                break;
            }
            fresh = true;
            ++report.FilesHashed;
            report.BytesHashed += hashes.BytesRead;
            progress.Bytes += hashes.BytesRead;
        }
        if (hashes.Ok) {
            game.Crc32 = fresh ? ImageHashes_Crc32Hex(hashes.Crc32) : keptCrc;
            game.Sha1 = fresh ? ImageHashes_Hex(hashes.Sha1.data(), hashes.Sha1.size()) : keptSha1;
            const DatRom* rom = Dats.find(hashes.Crc32, hashes.Sha1, hashes.HasMd5 ? &hashes.Md5 : nullptr, hashes.ImageSize);
            if (rom) {
                found[rom->Game] = true;
                game.Result = rom->BadDump ? Verdict::BadDump : Verdict::Verified;
                game.DatGame = Dats.gameName(rom->Game);
                game.DatName = Dats.datName(rom->Game);
            } else {
                game.Result = Verdict::NotInDat;
            }
        }
        const QString verdict = Verdict_Text(game.Result);
        if (exists && fresh && keeping) {
            sqlite3_reset(store);
            store.bind(1, path);
            store.bind(2, size);
            store.bind(3, mtimeNs);
            store.bind(4, hashes.Ok ? game.Crc32 : QString());
            store.bind(5, hashes.Ok ? game.Sha1 : QString());
            store.bind(6, hashes.Ok && hashes.HasMd5 ? ImageHashes_Hex(hashes.Md5.data(), hashes.Md5.size()) : QString());
            store.bind(7, qint64(hashes.ImageSize));
            store.bind(8, verdict);
            store.bind(9, game.DatGame);
            store.bind(10, game.DatName);
            if (store.done())
                kept.insert(path, {size, mtimeNs, hashes.Ok ? game.Crc32 : QString(), hashes.Ok ? game.Sha1 : QString(),
                                   hashes.Ok && hashes.HasMd5 ? ImageHashes_Hex(hashes.Md5.data(), hashes.Md5.size()) : QString(), verdict,
                                   hashes.ImageSize});
            else
                keepFailed();
        } else if (exists && !fresh && keeping && it != kept.end() && it->verdict != verdict) {
            sqlite3_reset(judged);
            judged.bind(1, path);
            judged.bind(2, verdict);
            judged.bind(3, game.DatGame);
            judged.bind(4, game.DatName);
            if (judged.done()) it->verdict = verdict;
            else keepFailed();
        }
        if (keeping && sinceCommit.elapsed() > 500) {
            if (!db.exec("COMMIT")) keepFailed();
            else db.exec("BEGIN");
            sinceCommit.restart();
        }
        ++report.Counts[int(game.Result)];
        report.Games << game;
        ++progress.Done;
        progress.Seconds = double(clock.nsecsElapsed()) / 1e9;
        if (Progress) Progress(progress);
    }
    if (keeping && !db.exec("COMMIT")) keepFailed();
    if (!report.Cancelled && !patches.isEmpty()) judgePatches(patches, report, progress, Progress);
    // Games renamed while this ran: what was kept and reported under the old names follows.
    if (const QList<QPair<QString, QString>> moved = movesSince(report.MovesSeen); !moved.isEmpty()) {
        report.MovesSeen += int(moved.size());
        for (const auto& [from, to] : moved) {
            SqlStatement move = db.statement("UPDATE OR REPLACE image_hashes SET path = ?2 WHERE path = ?1");
            move.bind(1, from);
            move.bind(2, to);
            move.done();
            if (const auto row = kept.constFind(from); row != kept.cend()) {
                const Kept value = *row;
                kept.remove(from);
                kept.insert(to, value);
            }
        }
        for (VerifiedGame& game : report.Games) {
            game.Path = followed(game.Path, moved);
            if (!game.BasePath.isEmpty()) game.BasePath = followed(game.BasePath, moved);
        }
    }
    // Our own writes are in the kept rows already: only another connection's make them stale.
    if (db.open() && report.KeepProblem.isEmpty()) s_kept.dataVersion = dataVersion(db);
    report.Dats = Set;
    if (!report.Cancelled) {
        // A DAT given twice (or two copies of it) lists each game twice; a file matches the first
        // copy only, and the second must not be called missing.
        const QStringList datNames = Dats.datNames();
        if (QSet<QString>(datNames.begin(), datNames.end()).size() != datNames.size()) {
            QSet<QString> foundNames; // found, or already said missing
            for (std::uint32_t game = 0; game < Dats.gameCount(); ++game)
                if (found[game]) foundNames.insert(Dats.datName(game) + QChar(0) + Dats.gameName(game));
            // A game no file is, listed by both copies, is said once.
            for (std::uint32_t game = 0; game < Dats.gameCount(); ++game) {
                if (found[game]) continue;
                const QString key = Dats.datName(game) + QChar(0) + Dats.gameName(game);
                if (foundNames.contains(key)) found[game] = true;
                else foundNames.insert(key);
            }
        }
        // The DAT's games no file is: each once, by its first ROM.
        std::vector<bool> said(Dats.gameCount(), false);
        for (std::uint32_t at = 0; at < Dats.roms().size(); ++at) {
            const std::uint32_t game = Dats.roms()[at].Game;
            if (found[game] || said[game]) continue;
            said[game] = true;
            report.MissingRoms.push_back(at);
        }
    }
    return report;
}

bool Verify_WriteCsv(const VerifyReport& Report, const QString& FileName, QString* Error)
{
    if (const QString problem = ReportTargetProblem(FileName); !problem.isEmpty()) {
        if (Error) *Error = problem;
        return false;
    }
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (Error) *Error = file.errorString();
        return false;
    }
    QString out = QStringLiteral("file,verdict,dat_name,crc32,sha1\n");
    for (const VerifiedGame& game : Report.Games)
        // A patch: its base's DAT name, and its base's verdict after "patched" ("patched/verified").
        out += csvField(game.Path) + QLatin1Char(',') + Verdict_Text(game.Result) +
               (game.Result == Verdict::Patched && !game.BasePath.isEmpty() ? QLatin1Char('/') + Verdict_Text(game.BaseResult) : QString()) +
               QLatin1Char(',') + csvField(game.DatGame) + QLatin1Char(',') + game.Crc32 + QLatin1Char(',') + game.Sha1 + QLatin1Char('\n');
    for (const MissingGame& game : Report.missing())
        out += QStringLiteral(",missing,") + csvField(game.DatGame) + QLatin1Char(',') + game.Crc32 + QLatin1Char(',') + game.Sha1 +
               QLatin1Char('\n');
    const QByteArray bytes = out.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (Error) *Error = file.errorString();
        return false;
    }
    return true;
}

QString Verify_CountsText(const VerifyReport& Report)
{
    // The counts in the locale's form.
    const QLocale locale;
    return QCoreApplication::translate("Verify", "verified: %1, bad dump: %2, not in DAT: %3, unreadable: %4, missing: %5")
               .arg(locale.toString(Report.Counts[0]), locale.toString(Report.Counts[1]), locale.toString(Report.Counts[2]),
                    locale.toString(Report.Counts[3]), locale.toString(Report.missingCount())) +
           // Said only where there are hacks: the counts of a collection without any read as before.
           (Report.Counts[int(Verdict::Patched)] > 0
                ? QCoreApplication::translate("Verify", ", patched: %1").arg(locale.toString(Report.Counts[int(Verdict::Patched)]))
                : QString());
}

QString Verify_PatchedText(const VerifiedGame& Game)
{
    if (Game.BasePath.isEmpty()) return QCoreApplication::translate("Verify", "base not found: %1").arg(Game.BaseWhy);
    return Game.DatGame.isEmpty()
               ? QCoreApplication::translate("Verify", "base %1: %2").arg(Game.BasePath, Verdict_Shown(Game.BaseResult))
               : QCoreApplication::translate("Verify", "base %1: %2, %3").arg(Game.BasePath, Verdict_Shown(Game.BaseResult), Game.DatGame);
}

void Verify_Remember(const VerifyReport& Report)
{
    s_verdictsLoaded = true;
    // Games moved since the run ended are remembered under their new names.
    const QList<QPair<QString, QString>> moved = movesSince(Report.MovesSeen);
    for (const VerifiedGame& game : Report.Games)
        s_verdicts.insert(followed(game.Path, moved), {true, game.Result, game.DatGame, game.DatName});
}

void Verify_Forget()
{
    // What was remembered belongs to the database: a new one is read again when asked.
    s_verdicts.clear();
    s_verdictsLoaded = false;
}

namespace {
void loadVerdicts()
{
    if (!s_verdictsLoaded) {
        s_verdictsLoaded = true;
        const QString file = History_FileName();
        SqliteDb db;
        // Read only, and only when there is a database with verdicts: the start costs nothing else.
        if (!file.isEmpty() && QFileInfo::exists(file) && db.open(file, true, kBusyTimeoutMs) == SQLITE_OK) {
            for (SqlStatement s = db.statement("SELECT path, verdict, dat_game, dat_name FROM image_hashes WHERE verdict IS NOT NULL");
                 s.row();) {
                KnownVerdict known;
                if (!Verdict_FromText(s.text(1), &known.Result)) continue;
                known.Known = true;
                known.DatGame = s.text(2);
                known.DatName = s.text(3);
                s_verdicts.insert(s.text(0), known);
            }
        }
    }
}
} // namespace

KeptCrc Verify_KeptCrcs(const QString& DatabaseFile)
{
    struct Stamped {
        qint64 size, mtimeNs;
        std::uint32_t crc;
    };
    auto rows = std::make_shared<QHash<QString, Stamped>>();
    SqliteDb db;
    if (!DatabaseFile.isEmpty() && IsRegularFile(DatabaseFile) && db.open(DatabaseFile, true, kBusyTimeoutMs) == SQLITE_OK) {
        SqlStatement all = db.statement("SELECT path, size, mtime_ns, crc32 FROM image_hashes WHERE crc32 IS NOT NULL AND crc32 != ''");
        while (all.row()) {
            bool ok = false;
            const std::uint32_t crc = all.text(3).toUInt(&ok, 16);
            if (ok) rows->insert(all.text(0), {all.number(1), all.number(2), crc});
        }
    }
    // Only while the file is as it was when its hashes were kept.
    return [rows](const GameFile& Game) -> std::optional<std::uint32_t> {
        const auto it = rows->constFind(Game.path());
        qint64 size = -1, mtimeNs = -1;
        if (it == rows->cend() || !RegularFileStamp(Game.path(), &size, &mtimeNs) || size != it->size || mtimeNs != it->mtimeNs)
            return std::nullopt;
        return it->crc;
    };
}

QHash<QString, ImageHashes> Verify_Hashes(const QStringList& Games, const QString& DatabaseFile, const std::atomic_bool* Cancel, int* Read)
{
    QHash<QString, ImageHashes> found;
    Database db(DatabaseFile);
    QHash<QString, Kept> kept;
    if (db.open())
        for (SqlStatement all = db.statement("SELECT path, size, mtime_ns, crc32, sha1, image_size FROM image_hashes"); all.row();)
            kept.insert(all.text(0), {all.number(1), all.number(2), all.text(3), all.text(4), {}, {}, all.number(5)});
    SqlStatement store = db.open() ? db.statement("INSERT OR REPLACE INTO image_hashes(path, size, mtime_ns, crc32, sha1, md5, image_size)"
                                                  " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)")
                                   : SqlStatement();
    bool keeping = store && db.exec("BEGIN");
    QElapsedTimer sinceCommit;
    sinceCommit.start();
    for (const QString& path : Games) {
        if (Cancel && Cancel->load()) break;
        qint64 size = -1, mtimeNs = -1;
        if (IsPatchFileName(path) || !RegularFileStamp(path, &size, &mtimeNs)) continue;
        const auto it = kept.constFind(path);
        if (it != kept.cend() && it->size == size && it->mtimeNs == mtimeNs) {
            ImageHashes hashes;
            hashes.Ok = !it->sha1.isEmpty() && Dat_FromHex(it->sha1, hashes.Sha1);
            hashes.Crc32 = it->crc32.toUInt(nullptr, 16);
            hashes.ImageSize = it->imageSize;
            if (hashes.Ok) found.insert(path, hashes);
            continue;
        }
        const ImageHashes hashes = ImageHashes_Of(path, true, Cancel);
        if (Cancel && Cancel->load()) break;
        if (Read) ++*Read;
        if (hashes.Ok) found.insert(path, hashes);
        if (!keeping) continue;
        sqlite3_reset(store);
        store.bind(1, path);
        store.bind(2, size);
        store.bind(3, mtimeNs);
        store.bind(4, hashes.Ok ? ImageHashes_Crc32Hex(hashes.Crc32) : QString());
        store.bind(5, hashes.Ok ? ImageHashes_Hex(hashes.Sha1.data(), hashes.Sha1.size()) : QString());
        store.bind(6, hashes.Ok ? ImageHashes_Hex(hashes.Md5.data(), hashes.Md5.size()) : QString());
        store.bind(7, qint64(hashes.ImageSize));
        // What cannot be kept is read again next time; the hashes are still given.
        if (!store.done()) keeping = false;
        if (keeping && sinceCommit.elapsed() > 500) {
            keeping = db.exec("COMMIT") && db.exec("BEGIN");
            sinceCommit.restart();
        }
    }
    if (keeping) db.exec("COMMIT");
    else if (db.open()) db.exec("ROLLBACK");
    return found;
}

void Verify_Moved(const QString& From, const QString& To)
{
    {
        QMutexLocker locked(&s_movesMutex);
        s_moves.append({From, To});
    }
    loadVerdicts();
    if (const auto it = s_verdicts.constFind(From); it != s_verdicts.cend()) {
        const KnownVerdict known = *it;
        s_verdicts.remove(From);
        s_verdicts.insert(To, known);
    }
    Database db(History_FileName());
    if (!db.open()) return;
    SqlStatement move = db.statement("UPDATE OR REPLACE image_hashes SET path = ?2 WHERE path = ?1");
    move.bind(1, From);
    move.bind(2, To);
    move.done();
}

bool Verify_AnyVerdicts()
{
    loadVerdicts();
    return !s_verdicts.isEmpty();
}

QString Verify_ReadText(int Games, int Read, qint64 Bytes)
{
    // Sizes and counts in the locale's form; the games' count with the language's plural forms.
    const QLocale locale;
    const QString megabytes = locale.toString(double(Bytes) / 1e6, 'f', 1);
    if (Read >= Games)
        return Games == 1 ? QCoreApplication::translate("Verify", "%Ln game, read (%1 MB).", nullptr, Games).arg(megabytes)
                          : QCoreApplication::translate("Verify", "%Ln games, all read (%1 MB).", nullptr, Games).arg(megabytes);
    if (Read == 0)
        return Games == 1 ? QCoreApplication::translate("Verify", "%Ln game, none changed since the last verification.", nullptr, Games)
                          : QCoreApplication::translate("Verify", "%Ln games, none changed since the last verification.", nullptr, Games);
    // Some read, some not: two games or more.
    return QCoreApplication::translate("Verify", "%Ln games: %1 read (%2 MB), %3 unchanged since the last verification.", nullptr, Games)
        .arg(locale.toString(Read), megabytes, locale.toString(Games - Read));
}

KnownVerdict Verify_VerdictOf(const GameFile& Game)
{
    if (Game.isEmpty()) return {};
    loadVerdicts();
    if (s_verdicts.isEmpty()) return {};
    return s_verdicts.value(Game.path());
}

QStringList Verify_DatFiles() { return GetSettingList(kAppName, kDatSection); }

void Verify_SetDatFiles(const QStringList& Files) { SaveSettingList(kAppName, kDatSection, QStringLiteral("DAT"), Files); }

QString Verify_DatGameOf(std::uint32_t Crc32, qint64 Size)
{
    const QStringList files = Verify_DatFiles();
    if (files.isEmpty()) return {};
    std::shared_ptr<const DatSet> dats;
    Verify_LoadDats(files, dats, nullptr); // the DATs that read are enough
    for (const DatRom& rom : dats->roms())
        if ((rom.Has & kHasCrc) && rom.Crc32 == Crc32 && rom.Size == Size) return dats->gameName(rom.Game) + QStringLiteral(" (") + dats->datName(rom.Game) + QLatin1Char(')');
    return {};
}

bool Verify_LoadDats(const QStringList& Files, std::shared_ptr<const DatSet>& Dats, QStringList* Problems)
{
    // The set read last, with each file's size and change time: read again only when one changed.
    struct Stamp {
        QString file;
        qint64 size, mtimeNs;
    };
    static QList<Stamp> s_stamps;
    static std::shared_ptr<const DatSet> s_dats = std::make_shared<const DatSet>();
    static QStringList s_problems;
    QList<Stamp> stamps;
    for (const QString& file : Files) {
        Stamp stamp{file, -1, -1};
        RegularFileStamp(file, &stamp.size, &stamp.mtimeNs);
        stamps << stamp;
    }
    const bool same = stamps.size() == s_stamps.size() &&
                      std::equal(stamps.begin(), stamps.end(), s_stamps.begin(), [](const Stamp& a, const Stamp& b) {
                          return a.file == b.file && a.size == b.size && a.mtimeNs == b.mtimeNs && a.size >= 0;
                      });
    if (!same) {
        auto dats = std::make_shared<DatSet>();
        s_problems.clear();
        for (const QString& file : Files) {
            QString problem;
            if (!dats->add(file, &problem)) s_problems << problem;
        }
        s_dats = std::move(dats);
        s_stamps = stamps;
    }
    Dats = s_dats;
    if (Problems) *Problems = s_problems;
    return s_problems.isEmpty();
}
