#include "history/modHistory.h"

#include "ground/filekinds.h"
#include "ground/longwork.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "archive/modGameImage.h"
#include "history/sqlitedb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <optional>
#include <utility>
#include <vector>
#include <sys/stat.h>

namespace {
class HistoryText {
    Q_DECLARE_TR_FUNCTIONS(HistoryText)
};


// The process's connection (the window's thread); the verification keeps its own.
SqliteDb s_conn;
QString s_fileName;
QString s_openNotice;
QString s_writeProblem;
bool s_writeProblemSaid = false;
// "folder/file" of every favourite, for the list's marks.
QSet<QString> s_favourites;
// Opened read only for this run: another program held the file at the start, its side files or
// folder are in the way, or a large file's pages are being checked.
bool s_readOnly = false;
// Opened without its side files (they are in the way): read as the file lies.
bool s_unchanged = false;
// Why the last opening failed (SQLite's words).
QString s_failure;
// The check of a large file's pages, on a thread of its own.
struct PageCheck {
    std::thread thread;
    std::mutex lock;
    SqliteDb* db = nullptr; // while it runs, to interrupt it
    int generation = 0;
    std::atomic_bool damaged = false; // what it found, once its thread ended
};
PageCheck s_check;
bool s_checking = false;
std::function<void(const QString&)> s_noticeListener;
// Another connection's write is waited for this long; the start waits longer for the file.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kOpenBusyTimeoutMs = 4000;
// The game row of a file, by its path, while the file keeps its size: a play's start then costs
// one write.
struct KnownGame {
    qint64 size;
    qint64 id;
};
QHash<QString, KnownGame> s_known;

// Plays that could not be written (the disk full, the file locked by another program): kept
// here and written at the next chance, never dropped. By their handle (negative, so that a
// caller can tell them from a row id).
struct PendingSession {
    QString folder, file; // the game, where it was played
    QString slot, program;
    qint64 startedMs = 0;
    qint64 row = 0;       // its start is in the database (only its end failed)
    bool ended = false;
    qint64 lengthMs = 0;
};
std::map<qint64, PendingSession> s_pending;
qint64 s_nextPending = -1;
// Every failed write counts here: a caller tells "could not be read" from "could not be written".
int s_writeFailures = 0;

// The played games, read once and kept until a play ends, a game moves or an import: choosing a
// list then costs no more than filling it.
std::optional<std::vector<PlayedGame>> s_played;
int s_changes = 0;

// What the lists are built from changed.
void playedChanged()
{
    s_played.reset();
    ++s_changes;
}

constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS games("
    " id INTEGER PRIMARY KEY,"
    " sha1 TEXT NOT NULL UNIQUE,"        // of the image without a copier header
    " size INTEGER NOT NULL,"            // of the file (a zip's own size)
    " folder TEXT NOT NULL,"             // where it was last seen, with a trailing "/"
    " file TEXT NOT NULL,"
    " favourite INTEGER NOT NULL DEFAULT 0,"
    " plays INTEGER NOT NULL DEFAULT 0,"
    " played_ms INTEGER NOT NULL DEFAULT 0," // the sessions whose length is known
    " unknown_plays INTEGER NOT NULL DEFAULT 0," // the sessions whose end was not seen
    " last_played_ms INTEGER);"          // Unix time in milliseconds
    "CREATE INDEX IF NOT EXISTS games_path ON games(folder, file);"
    "CREATE TABLE IF NOT EXISTS sessions("
    " id INTEGER PRIMARY KEY,"
    " game INTEGER NOT NULL REFERENCES games(id),"
    " slot TEXT NOT NULL,"
    " program TEXT NOT NULL,"
    " started_ms INTEGER NOT NULL,"      // Unix time in milliseconds
    " length_ms INTEGER,"                // NULL: its end was not seen
    " open INTEGER NOT NULL DEFAULT 1);"
    // The first session of the last run: only that run's sessions can still be open at a start.
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value INTEGER);"
    "DROP INDEX IF EXISTS sessions_open;"
    // A session that closes counts for its game, in the same statement: a play is recorded with
    // one write at its start and one at its end.
    "CREATE TRIGGER IF NOT EXISTS session_closed AFTER UPDATE OF open ON sessions"
    " WHEN OLD.open = 1 AND NEW.open = 0 BEGIN"
    " UPDATE games SET plays = plays + 1, played_ms = played_ms + COALESCE(NEW.length_ms, 0),"
    " unknown_plays = unknown_plays + (NEW.length_ms IS NULL),"
    " last_played_ms = MAX(COALESCE(last_played_ms, 0), NEW.started_ms) WHERE id = NEW.game;"
    " END;";

QString key(const QString& folder, const QString& file)
{
    return (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + file;
}

QString errorText() { return s_conn.failureText(); }

void noteDamage(const QString& file, const QString& why);

void writeFailed()
{
    ++s_writeFailures;
    // Damage met by a statement: the file is moved aside, as it is, at the next start.
    if (const int code = s_conn.failureCode() & 0xff; (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) && !s_fileName.isEmpty())
        noteDamage(s_fileName, s_conn.failureText());
    if (s_writeProblem.isEmpty())
        s_writeProblem = HistoryText::tr("The play history could not be written to %1: %2. Games still start; a play that could "
                                         "not be written is kept and written as soon as the history can be written again (until "
                                         "Cartobox ends).")
                             .arg(s_fileName, errorText());
    AddToEventLog(QStringLiteral("Play history: write failed: ") + errorText());
}

using Statement = SqlStatement;
Statement statement(const char* sql) { return s_conn.statement(sql); }


bool exec(const char* sql) { return s_conn.exec(sql); }

// One change, whole or not at all; a failure is counted and said once.
bool transaction(const std::function<bool()>& work)
{
    if (!s_conn.isOpen()) return false;
    if (s_conn.transaction(work)) return true;
    writeFailed();
    return false;
}

bool step(sqlite3_stmt* s) { return s && sqlite3_step(s) == SQLITE_DONE; }
// A write that must change exactly one row: a row gone (its insert was never committed) is a
// failure, not a success.
bool stepOne(sqlite3_stmt* s) { return step(s) && s_conn.changes() == 1; }

QString stamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")); }

// Moves the database and its journal files aside, unchanged; where it went, "" when it could not.
QString moveAside(const QString& file, const QString& why)
{
    const QString aside = file + QStringLiteral(".") + why + QLatin1Char('-') + stamp();
    if (::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) != 0) return QString();
    for (const char* extra : {"-wal", "-shm"})
        ::rename(QFile::encodeName(file + QLatin1String(extra)).constData(), QFile::encodeName(aside + QLatin1String(extra)).constData());
    return aside;
}

enum class OpenResult { Opened, Busy, Damaged, Failed };

// What an SQLite result says of the file: held by another program, damaged, or something else
// (no permission, an input/output error) that moving the file aside would not mend.
OpenResult classify(int code)
{
    switch (code & 0xff) {
    case SQLITE_OK: return OpenResult::Opened;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenResult::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return OpenResult::Damaged;
    default: return OpenResult::Failed;
    }
}

int execCode(const char* sql) { return s_conn.execCode(sql); }

void closeDb(bool keepLog = false) { s_conn.close(keepLog); }

// The schema's versions: 1 the games, sessions and meta; 2 the imported plays' columns. A
// database of version 0 was made before versions were kept (by a copy of the program that had
// the games and sessions, with or without the imported columns).
constexpr int kSchemaVersion = 2;

int probe(const char* sql) { return s_conn.probe(sql); }

// Brings the schema up to this program's version, in one transaction; a newer one is left as
// it is (its tables hold what this program reads).
int migrate()
{
    const int version = s_conn.userVersion();
    if (version >= kSchemaVersion) return version > kSchemaVersion ? SQLITE_OK : execCode(kSchema);
    int code = execCode("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = execCode(kSchema);
    // Plays another frontend counted, kept apart from what was measured here (older copies of
    // the program pass the columns over).
    if (code == SQLITE_OK && probe("SELECT imported_plays FROM games LIMIT 0") != SQLITE_OK)
        code = execCode("ALTER TABLE games ADD COLUMN imported_plays INTEGER NOT NULL DEFAULT 0;"
                        "ALTER TABLE games ADD COLUMN imported_last_ms INTEGER");
    if (code == SQLITE_OK && !s_conn.setUserVersion(kSchemaVersion)) code = s_conn.errorCode();
    if (code == SQLITE_OK) code = execCode("COMMIT");
    if (code != SQLITE_OK) execCode("ROLLBACK");
    return code;
}

// What the pages say: Opened when a quick check finds them whole, Damaged when it finds damage
// (or SQLite says the file is not a database or damaged), Busy when held, Failed for anything else
// (a side file in the way, an input/output error), which moving the file aside would not mend.
OpenResult checkPages(SqliteDb& db)
{
    SqlStatement quick = db.statement("PRAGMA quick_check");
    if (!quick) {
        const OpenResult result = classify(db.errorCode());
        return result == OpenResult::Opened ? OpenResult::Failed : result;
    }
    if (const int step = sqlite3_step(quick); step != SQLITE_ROW) {
        const OpenResult result = classify(step);
        return result == OpenResult::Opened ? OpenResult::Failed : result;
    }
    return quick.text(0) == QLatin1String("ok") ? OpenResult::Opened : OpenResult::Damaged;
}

// How a file is opened: for writing (the schema made or brought up to date), to read it, or to
// read it as it lies without its side files (when they or the folder are in the way).
enum class OpenMode { Write, Read, Unchanged };

// Opens the file; nothing is made or changed unless Mode is Write. CheckPages: its pages are
// checked before anything is written (a damaged file is then moved aside as it was).
OpenResult openAt(const QString& file, OpenMode mode, int busyMs = kBusyTimeoutMs, bool checkFirst = false)
{
    const bool readOnly = mode != OpenMode::Write;
    // Another process holding the file (a backup tool, sqlite3) is waited for a few seconds.
    const int opened = mode == OpenMode::Unchanged ? s_conn.openUnchanged(file) : s_conn.open(file, readOnly, busyMs);
    if (opened != SQLITE_OK) return classify(opened);
    // A damaged file says so here, in its header, its schema or its games; a small file's pages
    // are all checked before the first write (a large one's off the window's thread, see
    // History_Open). It is read before anything is written, so that a damaged file is moved
    // aside as it was.
    int code = probe("SELECT COUNT(*) FROM sqlite_master");
    // The games are counted once: before anything is written when the table is there, else once
    // the schema made it (a file without it must get it, or it is no history).
    const bool hadGames = code == SQLITE_OK && probe("SELECT 1 FROM games LIMIT 0") == SQLITE_OK;
    if (hadGames) code = probe("SELECT COUNT(*) FROM games");
    if (code != SQLITE_OK && s_conn.errorCode() != SQLITE_OK) code = s_conn.errorCode();
    OpenResult result = classify(code);
    if (result == OpenResult::Opened && checkFirst && hadGames) result = checkPages(s_conn);
    if (result == OpenResult::Opened && !readOnly) {
        code = s_conn.useLog();
        if (code == SQLITE_OK) code = migrate();
        if (code == SQLITE_OK && !hadGames) code = probe("SELECT COUNT(*) FROM games");
        if (code != SQLITE_OK && s_conn.errorCode() != SQLITE_OK) code = s_conn.errorCode();
        result = classify(code);
    }
    // Neither busy nor said to be damaged: damaged only when its pages fail the check; else it is
    // what it is (a side file in the way, a folder that cannot be written).
    if (result == OpenResult::Failed) {
        s_failure = s_conn.errorText();
        const OpenResult pages = checkPages(s_conn);
        if (pages == OpenResult::Damaged || pages == OpenResult::Busy) result = pages;
    }
    // What the opening wrote stays in the log beside the file and goes aside with it, so that
    // the damaged file keeps its own pages.
    if (result != OpenResult::Opened) closeDb(result == OpenResult::Damaged);
    return result;
}

void loadFavourites()
{
    s_favourites.clear();
    Statement s = statement("SELECT folder, file FROM games WHERE favourite = 1");
    while (s && sqlite3_step(s) == SQLITE_ROW) s_favourites.insert(key(s.text(0), s.text(1)));
    ++s_changes;
}

qint64 fileSize(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) ? qint64(info.st_size) : -1;
}

// The game row of the file at Folder (with its "/") and File, made when Create and it has none:
// by its path when the file there has the size recorded, else by the hash of its image (then
// its path is brought up to date). 0 when the file cannot be read or the row not written.
// Images read ahead off the window's thread, by path, while the file keeps its size and time.
struct ReadAhead {
    qint64 size = -1, mtimeNs = -1;
    QString sha1;
};
QMutex s_aheadMutex;
QHash<QString, ReadAhead> s_ahead;

qint64 mtimeNsOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

QString imageSha1(const QString& path, qint64 size)
{
    {
        QMutexLocker lock(&s_aheadMutex);
        if (const auto it = s_ahead.constFind(path); it != s_ahead.cend()) {
            const ReadAhead ahead = *it;
            s_ahead.erase(it);
            if (ahead.size == size && ahead.mtimeNs == mtimeNsOf(path)) return ahead.sha1;
        }
    }
    // A verification that read this file as it is now kept the same key (of the image without a
    // copier header): taken instead of reading the image again. No such table: nothing kept.
    if (Statement kept = statement("SELECT sha1 FROM image_hashes WHERE path = ?1 AND size = ?2 AND mtime_ns = ?3 AND sha1 IS NOT NULL")) {
        kept.bindText(1, path);
        kept.bind(2, size);
        kept.bind(3, mtimeNsOf(path));
        if (kept.row() && !kept.text(0).isEmpty()) return kept.text(0);
    }
    return GameImage_Hash(path, QCryptographicHash::Sha1, true);
}

qint64 gameIdAt(const QString& folder, const QString& file, qint64 size, bool create)
{
    {
        Statement byPath = statement("SELECT id, size FROM games WHERE folder = ?1 AND file = ?2");
        byPath.bindText(1, folder);
        byPath.bindText(2, file);
        if (byPath && sqlite3_step(byPath) == SQLITE_ROW && byPath.number(1) == size)
            return byPath.number(0);
    }
    if (!create) return 0;
    const QString sha1 = imageSha1(folder + file, size);
    if (sha1.isEmpty()) return 0;
    qint64 id = 0;
    const bool stored = transaction([&] {
        Statement bySha = statement("SELECT id FROM games WHERE sha1 = ?1");
        bySha.bindText(1, sha1);
        if (bySha && sqlite3_step(bySha) == SQLITE_ROW) {
            id = bySha.number(0);
            Statement move = statement("UPDATE games SET folder = ?1, file = ?2, size = ?3 WHERE id = ?4");
            move.bindText(1, folder);
            move.bindText(2, file);
            move.bind(3, qint64(size));
            move.bind(4, qint64(id));
            return stepOne(move);
        }
        Statement insert = statement("INSERT INTO games(sha1, size, folder, file) VALUES(?1, ?2, ?3, ?4)");
        insert.bindText(1, sha1);
        insert.bind(2, qint64(size));
        insert.bindText(3, folder);
        insert.bindText(4, file);
        if (!step(insert)) return false;
        id = sqlite3_last_insert_rowid(s_conn.handle());
        return true;
    });
    // The row id of an insert whose COMMIT failed names no row.
    if (!stored) return 0;
    loadFavourites(); // a joined game may bring its mark to a new path
    playedChanged();
    s_known.clear();
    return id;
}

// The same for a game, remembered while its file keeps its path and size.
qint64 gameId(const GameFile& game, bool create)
{
    if (!s_conn.isOpen() || game.isEmpty()) return 0;
    const QString path = game.path();
    const qint64 size = fileSize(path);
    if (size < 0) return 0;
    if (const auto known = s_known.constFind(path); known != s_known.cend() && known->size == size) return known->id;
    const qint64 id = gameIdAt(game.Folder, game.Name, size, create);
    if (id != 0) s_known.insert(path, {size, id});
    return id;
}

void reopenWritable();

// Writes the plays kept in memory; true when none is left.
bool flushPending()
{
    if (!s_pending.empty()) reopenWritable();
    if (!s_conn.isOpen()) return s_pending.empty();
    for (auto it = s_pending.begin(); it != s_pending.end();) {
        PendingSession& play = it->second;
        if (play.row == 0) {
            const qint64 size = fileSize(play.folder + play.file);
            const int failuresBefore = s_writeFailures;
            const qint64 game = size < 0 ? 0 : gameIdAt(play.folder, play.file, size, true);
            if (game == 0) {
                if (s_writeFailures != failuresBefore) return false;
                // The file is gone or unreadable: nothing names the game any more.
                AddToEventLog(QStringLiteral("Play history: a kept play of ") + play.folder + play.file +
                              QStringLiteral(" cannot be written: the file cannot be read"));
                it = s_pending.erase(it);
                continue;
            }
            qint64 row = 0;
            const bool done = transaction([&] {
                Statement insert = statement("INSERT INTO sessions(game, slot, program, started_ms) VALUES(?1, ?2, ?3, ?4)");
                insert.bind(1, qint64(game));
                insert.bindText(2, play.slot);
                insert.bindText(3, play.program);
                insert.bind(4, qint64(play.startedMs));
                if (!step(insert)) return false;
                row = sqlite3_last_insert_rowid(s_conn.handle());
                if (!play.ended) return true;
                Statement end = statement("UPDATE sessions SET length_ms = ?1, open = 0 WHERE id = ?2 AND open = 1");
                end.bind(1, qint64(play.lengthMs));
                end.bind(2, qint64(row));
                return stepOne(end);
            });
            if (!done) return false;
            play.row = row;
        } else if (play.ended) {
            const bool done = transaction([&] {
                Statement end = statement("UPDATE sessions SET length_ms = ?1, open = 0 WHERE id = ?2 AND open = 1");
                end.bind(1, qint64(play.lengthMs));
                end.bind(2, qint64(play.row));
                return step(end); // no row: a later start closed it, its length unknown
            });
            if (!done) return false;
        }
        if (play.ended) {
            AddToEventLog(QStringLiteral("Play history: a kept play of ") + play.folder + play.file + QStringLiteral(" is written"));
            playedChanged();
            it = s_pending.erase(it);
            // Written again: a later failure is said again.
            if (s_pending.empty()) {
                s_writeProblem.clear();
                s_writeProblemSaid = false;
            }
        } else {
            ++it;
        }
    }
    return true;
}

} // namespace

namespace {
// What every start does once the file is open for writing. Sessions a killed run left open:
// their length is unknown, never made up. Only the last run's sessions are looked at (every
// earlier one was closed by the start after it).
void startRun()
{
    if (!exec("UPDATE sessions SET open = 0 WHERE open = 1 AND"
              " id >= COALESCE((SELECT value FROM meta WHERE key = 'run_first_session'), 0);"
              "INSERT OR REPLACE INTO meta(key, value) VALUES('run_first_session',"
              " (SELECT COALESCE(MAX(id), 0) + 1 FROM sessions))"))
        writeFailed();
}

// A history opened read only (another program held it, a side file was in the way, its pages
// were being checked): written again once it can be.
void finishPageCheck();

void reopenWritable()
{
    if (!s_readOnly || s_fileName.isEmpty()) return;
    // A write does not wait for the check to end on its own time: it is finished now.
    if (s_checking) return finishPageCheck();
    closeDb();
    if (openAt(s_fileName, OpenMode::Write, 200) == OpenResult::Opened) {
        s_readOnly = false;
        s_unchanged = false;
        AddToEventLog(QStringLiteral("Play history: ") + s_fileName + QStringLiteral(" is written from now on"));
        startRun();
    } else if (openAt(s_fileName, s_unchanged ? OpenMode::Unchanged : OpenMode::Read, 200) != OpenResult::Opened) {
        AddToEventLog(QStringLiteral("Play history: ") + s_fileName + QStringLiteral(" cannot be read any more"));
    }
}

// Where damage met during a run is noted, so that the next start moves the file aside.
QString damageNote(const QString& file) { return file + QStringLiteral(".damage-found"); }

void noteDamage(const QString& file, const QString& why)
{
    QFile note(damageNote(file));
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate)) note.write(why.toUtf8() + '\n');
    AddToEventLog(QStringLiteral("Play history: ") + file + QStringLiteral(" is damaged (") + why +
                  QStringLiteral("); it is moved aside at the next start"));
}

QString damagedText(const QString& file, const QString& aside)
{
    QString text = HistoryText::tr("The play history %1 could not be read (it is damaged).").arg(file);
    if (!aside.isEmpty()) text += QLatin1Char(' ') + HistoryText::tr("It was moved, unchanged, to %1.").arg(aside);
    return text;
}

QString keptText(bool opened)
{
    return opened ? HistoryText::tr("A new history is kept from now on.") : HistoryText::tr("No history can be kept this session.");
}

void stopPageCheck()
{
    ++s_check.generation;
    {
        const std::lock_guard<std::mutex> hold(s_check.lock);
        if (s_check.db) s_check.db->interrupt();
    }
    if (s_check.thread.joinable()) s_check.thread.join();
    s_checking = false;
}

// The large file's check has ended: written from now on, or moved aside and a new one started.
void pageCheckEnded(int generation, bool damaged)
{
    if (generation != s_check.generation) return; // closed, opened again, or finished since
    if (s_check.thread.joinable()) s_check.thread.join();
    ++s_check.generation; // told once
    s_checking = false;
    if (!damaged) {
        reopenWritable();
        flushPending();
        return;
    }
    AddToEventLog(QStringLiteral("Play history: ") + s_fileName + QStringLiteral(" failed its quick check"));
    const QString file = s_fileName;
    closeDb();
    const QString aside = moveAside(file, QStringLiteral("damaged"));
    QFile::remove(damageNote(file));
    const bool opened = openAt(file, OpenMode::Write) == OpenResult::Opened;
    // The rows of the file moved aside name nothing in the new one.
    s_known.clear();
    s_readOnly = !opened;
    s_unchanged = false;
    if (opened) {
        startRun();
        loadFavourites();
        playedChanged();
        flushPending();
    }
    s_openNotice = damagedText(file, aside) + QLatin1Char(' ') + keptText(opened);
    if (s_noticeListener) s_noticeListener(s_openNotice);
}

// Checks a large file's pages on a thread of its own; the history is read only meanwhile.
void runPageCheck(const QString& file, int generation)
{
    s_check.thread = std::thread([file, generation] {
        SqliteDb db;
        OpenResult result = OpenResult::Failed;
        if (db.open(file, true, kBusyTimeoutMs) == SQLITE_OK) {
            {
                const std::lock_guard<std::mutex> hold(s_check.lock);
                s_check.db = &db;
            }
            result = checkPages(db);
            const std::lock_guard<std::mutex> hold(s_check.lock);
            s_check.db = nullptr;
        }
        const bool damaged = result == OpenResult::Damaged;
        s_check.damaged = damaged;
        // Noted at once (a file, no log line off the window's thread): a run that ends before the
        // window hears of it still moves the file aside at the next start.
        if (damaged) {
            QFile note(damageNote(file));
            if (note.open(QIODevice::WriteOnly | QIODevice::Truncate)) note.write("quick check\n"); // Stays English: a note for the next start
        }
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [generation, damaged] { pageCheckEnded(generation, damaged); }, Qt::QueuedConnection);
    });
}

// The check begins once the start is over (it would compete with it for the processor).
constexpr int kPageCheckDelayMs = 2000;

void startPageCheck(const QString& file)
{
    s_checking = true;
    const int generation = ++s_check.generation;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return runPageCheck(file, generation);
    QTimer::singleShot(kPageCheckDelayMs, application, [file, generation] {
        if (generation == s_check.generation && !s_check.thread.joinable()) runPageCheck(file, generation);
    });
}

void finishPageCheck()
{
    if (!s_checking) return;
    const int generation = s_check.generation;
    if (!s_check.thread.joinable()) runPageCheck(s_fileName, generation); // still waiting to begin
    s_check.thread.join();
    pageCheckEnded(generation, s_check.damaged);
}

// The side file of the history that is in the way (not a regular file), "" when none is.
QString sideFileInTheWay(const QString& file)
{
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const QString path = file + QLatin1String(side);
        const QFileInfo info(path);
        if ((info.exists() || info.isSymLink()) && !IsRegularFile(path)) return path;
    }
    return QString();
}
} // namespace

bool History_Open(const QString& Folder)
{
    History_Close();
    s_openNotice.clear();
    s_writeProblem.clear();
    s_writeProblemSaid = false;
    s_readOnly = false;
    s_unchanged = false;
    s_failure.clear();
    const QString folder = Folder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Cartobox")
                               : Folder;
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/history.sqlite");
    const QString named = file;
    // Not a file (a FIFO would hang the open), or damaged: kept aside, a new one started.
    const QFileInfo info(file);
    const bool there = info.exists() || info.isSymLink();
    OpenResult opened = OpenResult::Failed;
    if (there && !IsRegularFile(file)) {
        const QString aside = moveAside(file, QStringLiteral("unreadable"));
        s_openNotice = HistoryText::tr("The play history %1 is not a regular file.").arg(named);
        if (!aside.isEmpty()) s_openNotice += QLatin1Char(' ') + HistoryText::tr("It was moved, unchanged, to %1.").arg(aside);
    } else if (there && QFileInfo(damageNote(file)).isFile()) {
        // The last run met damage in it.
        const QString aside = moveAside(file, QStringLiteral("damaged"));
        if (!aside.isEmpty()) QFile::remove(damageNote(file));
        s_openNotice = damagedText(named, aside);
    } else {
        if (!there) QFile::remove(damageNote(file));
        // A large file is read while its pages are checked off the window's thread; a small
        // one is checked before the first write.
        const bool large = there && info.size() > History_CheckAtOpenBytes;
        if (large && sideFileInTheWay(file).isEmpty() && openAt(file, OpenMode::Read, kOpenBusyTimeoutMs) == OpenResult::Opened) {
            s_readOnly = true;
            s_fileName = file;
            loadFavourites();
            startPageCheck(file);
            return true;
        }
        opened = openAt(file, OpenMode::Write, kOpenBusyTimeoutMs, true);
        if (opened == OpenResult::Busy) {
            // Held by another program: never moved aside (it goes on writing into it), nothing
            // lost. Read only when it lets us read; else no history this run.
            AddToEventLog(QStringLiteral("The play history ") + named + QStringLiteral(" is in use by another program"));
            if (openAt(file, OpenMode::Read, 500) == OpenResult::Opened) {
                s_readOnly = true;
                s_fileName = file;
                s_openNotice = HistoryText::tr("The play history %1 is in use by another program: it is shown but not written this "
                                               "session (until the other program lets go of it). Nothing in it was changed.")
                                   .arg(named);
                loadFavourites();
                return true;
            }
            s_openNotice = HistoryText::tr("The play history %1 is in use by another program; no history is kept this session. "
                                           "Nothing in it was changed.")
                               .arg(named);
            return false;
        }
        if (opened == OpenResult::Failed && there) {
            // Not damaged: something else is in the way. The file is never moved for it; it is
            // read as it lies, and nothing in it changes.
            const QString side = sideFileInTheWay(file);
            const QString why = side.isEmpty() ? HistoryText::tr("The play history %1 cannot be written: %2.").arg(named, s_failure)
                                               : HistoryText::tr("The play history %1 cannot be written: its side file %2 is in the way "
                                                                 "(it is not a regular file); remove it to keep your history again.")
                                                     .arg(named, side);
            AddToEventLog(QStringLiteral("Play history: ") + named + QStringLiteral(" cannot be written: ") + (side.isEmpty() ? s_failure : side));
            if (openAt(file, OpenMode::Read, 500) == OpenResult::Opened ||
                (s_unchanged = openAt(file, OpenMode::Unchanged) == OpenResult::Opened)) {
                s_readOnly = true;
                s_fileName = file;
                s_openNotice = why + QLatin1Char(' ') + HistoryText::tr("It is shown but not written this session. Nothing in it was changed.");
                loadFavourites();
                return true;
            }
            s_openNotice = why + QLatin1Char(' ') + HistoryText::tr("No history is kept this session. Nothing in it was changed.");
            return false;
        }
        if (opened == OpenResult::Damaged && QFileInfo::exists(file))
            s_openNotice = damagedText(named, moveAside(file, QStringLiteral("damaged")));
    }
    if (opened != OpenResult::Opened && !s_openNotice.isEmpty()) opened = openAt(file, OpenMode::Write);
    if (!s_openNotice.isEmpty()) s_openNotice += QLatin1Char(' ') + keptText(opened == OpenResult::Opened);
    if (opened != OpenResult::Opened) {
        if (s_openNotice.isEmpty())
            s_openNotice = HistoryText::tr("The play history %1 cannot be opened; no history is kept this session.").arg(named);
        return false;
    }
    s_fileName = file;
    startRun();
    loadFavourites();
    return true;
}

void History_SetNoticeListener(const std::function<void(const QString&)>& Listener) { s_noticeListener = Listener; }

void History_Close()
{
    stopPageCheck();
    // The last chance for plays kept in memory; what still cannot be written is named in the
    // event log rather than dropped without a word.
    if (!flushPending() || (!s_conn.isOpen() && !s_pending.empty())) {
        for (const auto& [handle, play] : s_pending)
            AddToEventLog(QStringLiteral("Play history: a play of ") + play.folder + play.file + QStringLiteral(" started ") +
                          QDateTime::fromMSecsSinceEpoch(play.startedMs).toString(Qt::ISODate) +
                          (play.ended ? QStringLiteral(", %1 ms long,").arg(play.lengthMs) : QString()) +
                          QStringLiteral(" could not be written"));
    }
    s_pending.clear();
    playedChanged();
    s_known.clear();
    closeDb();
    s_readOnly = false;
    s_unchanged = false;
    s_fileName.clear();
    s_favourites.clear();
}

QString History_FileName() { return s_fileName; }
QString History_OpenNotice() { return s_openNotice; }

QString History_TakeWriteProblem()
{
    if (s_writeProblemSaid || s_writeProblem.isEmpty()) return QString();
    s_writeProblemSaid = true;
    return s_writeProblem;
}

GameHistory History_Of(const GameFile& Game)
{
    GameHistory history;
    const qint64 id = gameId(Game, false);
    if (id == 0) return history;
    Statement s = statement("SELECT favourite, plays, played_ms, MAX(COALESCE(last_played_ms, 0), COALESCE(imported_last_ms, 0)),"
                                " unknown_plays, imported_plays FROM games WHERE id = ?1");
    s.bind(1, qint64(id));
    if (!s || sqlite3_step(s) != SQLITE_ROW) return history;
    history.Known = true;
    history.Favourite = sqlite3_column_int(s, 0) != 0;
    history.Plays = sqlite3_column_int(s, 1);
    history.PlayedMs = s.number(2);
    if (s.number(3) > 0) history.LastPlayed = QDateTime::fromMSecsSinceEpoch(s.number(3));
    history.UnknownLengths = sqlite3_column_int(s, 4);
    history.ImportedPlays = sqlite3_column_int(s, 5);
    return history;
}

QString History_Summary(const GameHistory& History)
{
    if (!History.Known || (History.Plays == 0 && History.ImportedPlays == 0)) return HistoryText::tr("Played: never");
    // Counts and dates in the locale's form.
    const QLocale locale;
    auto times = [](int plays) { return plays == 1 ? HistoryText::tr("once") : HistoryText::tr("%Ln times", nullptr, plays); };
    const QString last = History.LastPlayed.isValid()
                             ? HistoryText::tr("; last on %1").arg(locale.toString(History.LastPlayed, QLocale::ShortFormat))
                             : QString();
    if (History.Plays == 0) return HistoryText::tr("Played: %1 elsewhere (imported)").arg(times(History.ImportedPlays)) + last;
    QString text = HistoryText::tr("Played: %1, %2 in all").arg(times(History.Plays), LengthText((History.PlayedMs + 500) / 1000));
    if (History.UnknownLengths > 0) text += HistoryText::tr(" (%n of unknown length)", nullptr, History.UnknownLengths);
    if (History.ImportedPlays > 0) text += HistoryText::tr("; %1 elsewhere (imported)").arg(times(History.ImportedPlays));
    return text + last;
}

bool History_HasFavourites() { return !s_favourites.isEmpty(); }

bool History_IsFavourite(const GameFile& Game)
{
    return !s_favourites.isEmpty() && !Game.isEmpty() && s_favourites.contains(Game.path());
}

bool History_SetFavourite(const GameFile& Game, bool Favourite)
{
    reopenWritable();
    flushPending();
    const qint64 id = gameId(Game, true);
    if (id == 0) return false;
    const bool done = transaction([&] {
        Statement s = statement("UPDATE games SET favourite = ?1 WHERE id = ?2");
        sqlite3_bind_int(s, 1, Favourite ? 1 : 0);
        s.bind(2, qint64(id));
        return stepOne(s);
    });
    if (done) {
        if (Favourite) s_favourites.insert(Game.path());
        else s_favourites.remove(Game.path());
        ++s_changes;
    } else {
        s_known.clear(); // the row may be gone with the transaction that made it
    }
    return done;
}

qint64 History_BeginSession(const GameFile& Game, const QString& Slot, const QString& Program)
{
    if (!s_conn.isOpen() || Game.isEmpty()) return 0;
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    reopenWritable();
    const int failuresBefore = s_writeFailures;
    // Plays kept earlier go first; when even they cannot be written, this one is kept at once
    // (a launch waits for the database once, not twice).
    if (flushPending()) {
        if (const qint64 id = gameId(Game, true); id != 0) {
            Statement insert = statement("INSERT INTO sessions(game, slot, program, started_ms) VALUES(?1, ?2, ?3, ?4)");
            insert.bind(1, qint64(id));
            insert.bindText(2, Slot);
            insert.bindText(3, Program);
            insert.bind(4, qint64(started));
            if (step(insert)) return sqlite3_last_insert_rowid(s_conn.handle());
            writeFailed();
            s_known.clear();
        }
    }
    // An unreadable file: nothing can name the game. Otherwise the play is kept until it can be written.
    if (s_writeFailures == failuresBefore) return 0;
    const qint64 handle = s_nextPending--;
    s_pending[handle] = {Game.Folder, Game.Name, Slot, Program, started};
    return handle;
}

void History_EndSession(qint64 Session, qint64 LengthMs)
{
    if (Session < 0) {
        if (const auto it = s_pending.find(Session); it != s_pending.end()) {
            it->second.ended = true;
            it->second.lengthMs = LengthMs;
        }
        flushPending();
        return;
    }
    if (Session == 0 || !s_conn.isOpen()) return;
    const bool flushed = flushPending();
    Statement end = statement("UPDATE sessions SET length_ms = ?1, open = 0 WHERE id = ?2 AND open = 1");
    end.bind(1, qint64(LengthMs));
    end.bind(2, qint64(Session));
    if (!flushed || !step(end)) {
        if (flushed) writeFailed();
        // Its start is written; its end waits here for the next chance.
        PendingSession play;
        play.row = Session;
        play.ended = true;
        play.lengthMs = LengthMs;
        Statement game = statement("SELECT g.folder, g.file FROM sessions s JOIN games g ON g.id = s.game WHERE s.id = ?1");
        game.bind(1, qint64(Session));
        if (game && sqlite3_step(game) == SQLITE_ROW) {
            play.folder = game.text(0);
            play.file = game.text(1);
        }
        s_pending[s_nextPending--] = play;
    }
    playedChanged();
}

void History_CancelSession(qint64 Session)
{
    if (Session < 0) {
        s_pending.erase(Session);
        return;
    }
    if (Session == 0 || !s_conn.isOpen()) return;
    Statement remove = statement("DELETE FROM sessions WHERE id = ?1 AND open = 1");
    if (!remove) return;
    remove.bind(1, qint64(Session));
    if (!step(remove)) writeFailed();
}

int History_PendingPlays() { return int(s_pending.size()); }

const std::vector<PlayedGame>& History_Played()
{
    if (s_played) return *s_played;
    std::vector<PlayedGame> played;
    Statement s = statement("SELECT folder, file, MAX(COALESCE(last_played_ms, 0), COALESCE(imported_last_ms, 0)) AS last,"
                                " played_ms, plays + imported_plays, id FROM games WHERE plays > 0 OR imported_plays > 0"
                                " OR imported_last_ms IS NOT NULL ORDER BY last DESC, id DESC");
    while (s && sqlite3_step(s) == SQLITE_ROW)
        played.push_back({GameFile{s.text(0), s.text(1)}, s.number(2), s.number(3), sqlite3_column_int(s, 4)});
    s_played = std::move(played);
    return *s_played;
}

bool History_HasPlays()
{
    if (!s_conn.isOpen()) return false;
    Statement s = statement("SELECT 1 FROM games WHERE plays > 0 OR imported_plays > 0 OR imported_last_ms IS NOT NULL LIMIT 1");
    return s && sqlite3_step(s) == SQLITE_ROW;
}

const QSet<QString>& History_FavouritePaths() { return s_favourites; }

int History_Changes() { return s_changes; }

QStringList History_FilesToRead(const QList<GameFile>& Games)
{
    QStringList paths;
    if (!s_conn.isOpen()) return paths;
    for (const GameFile& game : Games) {
        const qint64 size = game.isEmpty() ? -1 : fileSize(game.path());
        if (size >= 0 && gameIdAt(game.Folder, game.Name, size, false) == 0) paths << game.path();
    }
    return paths;
}

void History_ReadAhead(const QStringList& Paths, LongWork* Work)
{
    for (qsizetype i = 0; i < Paths.size(); ++i) {
        if (Work && Work->stopped()) return;
        if (Work) Work->progress(i, Paths.size(), HistoryText::tr("Reading %1").arg(Paths[i]));
        const qint64 size = fileSize(Paths[i]), mtimeNs = mtimeNsOf(Paths[i]);
        const QString sha1 = GameImage_Hash(Paths[i], QCryptographicHash::Sha1, true);
        if (sha1.isEmpty() || size < 0) continue;
        QMutexLocker lock(&s_aheadMutex);
        s_ahead.insert(Paths[i], {size, mtimeNs, sha1});
    }
}

int History_Import(const QList<HistoryImport>& Items)
{
    if (!s_conn.isOpen()) return -1;
    // The rows first (a game new to the history is hashed and gets its own), then every change
    // in one transaction.
    reopenWritable();
    flushPending();
    std::vector<std::pair<qint64, const HistoryImport*>> rows;
    rows.reserve(std::size_t(Items.size()));
    const int failuresBefore = s_writeFailures;
    for (const HistoryImport& item : Items)
        if (const qint64 id = gameId(item.Game, true); id != 0) rows.emplace_back(id, &item);
    {
        // What was read ahead and not taken (a game that needed no row) is not kept for later.
        QMutexLocker lock(&s_aheadMutex);
        s_ahead.clear();
    }
    // A game whose row could not be written would be left out while the rest said done.
    if (s_writeFailures != failuresBefore) {
        s_known.clear();
        loadFavourites();
        playedChanged();
        return -1;
    }
    const bool done = transaction([&] {
        Statement favourite = statement("UPDATE games SET favourite = 1 WHERE id = ?1");
        Statement plays = statement("UPDATE games SET imported_plays = ?1 WHERE id = ?2");
        Statement last = statement("UPDATE games SET imported_last_ms = MAX(COALESCE(imported_last_ms, 0), ?1) WHERE id = ?2");
        for (const auto& [id, item] : rows) {
            if (item->Favourite) {
                sqlite3_reset(favourite);
                favourite.bind(1, qint64(id));
                if (!stepOne(favourite)) return false;
            }
            if (item->Plays >= 0) {
                sqlite3_reset(plays);
                sqlite3_bind_int(plays, 1, item->Plays);
                plays.bind(2, qint64(id));
                if (!stepOne(plays)) return false;
            }
            if (item->LastPlayed.isValid()) {
                sqlite3_reset(last);
                last.bind(1, qint64(item->LastPlayed.toMSecsSinceEpoch()));
                last.bind(2, qint64(id));
                if (!stepOne(last)) return false;
            }
        }
        return true;
    });
    if (!done) s_known.clear();
    loadFavourites();
    playedChanged();
    return done ? int(rows.size()) : -1;
}

bool History_Moved(const QString& FromFolder, const QString& FromFile, const QString& ToFolder, const QString& ToFile)
{
    if (!s_conn.isOpen()) return true;
    reopenWritable();
    const QString from = key(FromFolder, FromFile), to = key(ToFolder, ToFile);
    bool had = false;
    const bool done = transaction([&] {
        Statement move = statement("UPDATE games SET folder = ?1, file = ?2 WHERE folder = ?3 AND file = ?4");
        move.bindText(1, key(ToFolder, QString()));
        move.bindText(2, ToFile);
        move.bindText(3, key(FromFolder, QString()));
        move.bindText(4, FromFile);
        if (!move || sqlite3_step(move) != SQLITE_DONE) return false;
        had = s_conn.changes() > 0;
        return true;
    });
    if (!done) return false;
    if (had) {
        if (s_favourites.remove(from)) s_favourites.insert(to);
        ++s_changes;
        playedChanged();
        s_known.clear();
    }
    return true;
}

HistoryRejoin History_RejoinPlan(const QList<GameFile>& Listed)
{
    HistoryRejoin plan;
    if (!s_conn.isOpen()) return plan;
    // The history whose file is gone, by size.
    QSet<qint64> sizes;
    QSet<QString> known;
    Statement all = statement("SELECT id, sha1, size, folder, file FROM games");
    while (all && sqlite3_step(all) == SQLITE_ROW) {
        const QString path = key(all.text(3), all.text(4));
        known.insert(path);
        if (fileSize(path) >= 0) continue;
        plan.Gone.append({all.number(0), all.number(2), all.text(1)});
        sizes.insert(all.number(2));
    }
    if (plan.Gone.isEmpty()) return plan;
    // Only a listed file of a lost game's size is read.
    for (const GameFile& game : Listed) {
        const QString path = game.path();
        if (known.contains(path)) continue;
        const qint64 size = fileSize(path);
        if (sizes.contains(size)) plan.Files.append({game, size, QString()});
    }
    return plan;
}

void History_RejoinHash(HistoryRejoin& Plan, LongWork* Work)
{
    for (qsizetype i = 0; i < Plan.Files.size(); ++i) {
        if (Work && Work->stopped()) return;
        const QString path = Plan.Files[i].Game.path();
        if (Work) Work->progress(i, Plan.Files.size(), HistoryText::tr("Looking for moved games: %1").arg(path));
        Plan.Files[i].Sha1 = GameImage_Hash(path, QCryptographicHash::Sha1, true);
    }
}

int History_RejoinApply(const HistoryRejoin& Plan)
{
    if (!s_conn.isOpen()) return 0;
    QList<HistoryRejoin::Lost> gone = Plan.Gone;
    int joined = 0;
    for (const HistoryRejoin::File& file : Plan.Files) {
        // The file may have changed while the files were read: only one still there as read counts.
        if (file.Sha1.isEmpty() || fileSize(file.Game.path()) != file.Size) continue;
        for (qsizetype g = 0; g < gone.size(); ++g) {
            if (gone[g].Size != file.Size || gone[g].Sha1 != file.Sha1) continue;
            const qint64 id = gone[g].Id;
            const bool done = transaction([&] {
                Statement move = statement("UPDATE games SET folder = ?1, file = ?2 WHERE id = ?3");
                move.bindText(1, file.Game.Folder);
                move.bindText(2, file.Game.Name);
                move.bind(3, qint64(id));
                return stepOne(move);
            });
            if (done) {
                ++joined;
                AddToEventLog(QStringLiteral("Play history follows a moved game: ") + file.Game.path());
            }
            gone.removeAt(g);
            break;
        }
    }
    if (joined > 0) {
        loadFavourites();
        playedChanged();
        s_known.clear();
    }
    return joined;
}

int History_RejoinMoved(const QList<GameFile>& Listed)
{
    HistoryRejoin plan = History_RejoinPlan(Listed);
    History_RejoinHash(plan, nullptr);
    return History_RejoinApply(plan);
}
