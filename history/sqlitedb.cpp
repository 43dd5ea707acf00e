/*
 * Wraps the SQLite C library for the history: SqliteDb owns one connection and a cache of prepared
 * statements, and SqlStatement lends one cached statement to a caller for a single use. A
 * statement comes from statement(), is bound and stepped, then reset when the SqlStatement goes;
 * the cache is finalized only in close(). transaction() brackets a caller's work in BEGIN
 * IMMEDIATE and COMMIT, keeping the failing error so failureCode() can still report it after the
 * rollback.
 */
#include "history/sqlitedb.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QFile>
#include <QUrl>

#include <sqlite3.h>

#include <utility>

SqlStatement::SqlStatement(sqlite3_stmt* Prepared) : m_s(Prepared) {}
// The moved-from object is left null, so its destructor does not reset a statement now in other
// hands.
SqlStatement::SqlStatement(SqlStatement&& Other) noexcept : m_s(std::exchange(Other.m_s, nullptr)) {}
// Only reset, never finalized: the statement stays in SqliteDb's cache, and resetting ends the
// read it may hold open.
SqlStatement::~SqlStatement()
{
    if (!m_s) return;
    sqlite3_reset(m_s);
    sqlite3_clear_bindings(m_s);
}

void SqlStatement::bind(int At, const QString& Text)
{
    if (!m_s) return;
    if (Text.isNull()) {
        sqlite3_bind_null(m_s, At);
        return;
    }
    const QByteArray utf8 = Text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone when this returns.
    sqlite3_bind_text(m_s, At, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}
void SqlStatement::bindText(int At, const QString& Text) { bind(At, Text.isNull() ? QStringLiteral("") : Text); }
void SqlStatement::bind(int At, qint64 Number)
{
    if (m_s) sqlite3_bind_int64(m_s, At, Number);
}
bool SqlStatement::row() { return m_s && sqlite3_step(m_s) == SQLITE_ROW; }
bool SqlStatement::done() { return m_s && sqlite3_step(m_s) == SQLITE_DONE; }
QString SqlStatement::text(int At) const
{
    // Checked first so a NULL column gives a null QString, told apart from an empty text.
    if (sqlite3_column_type(m_s, At) == SQLITE_NULL) return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_s, At)), sqlite3_column_bytes(m_s, At));
}
qint64 SqlStatement::number(int At) const { return sqlite3_column_int64(m_s, At); }
bool SqlStatement::isNull(int At) const { return sqlite3_column_type(m_s, At) == SQLITE_NULL; }

int SqliteDb::open(const QString& File, bool ReadOnly, int BusyMs)
{
    close();
    const int flags = ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(QFile::encodeName(File).constData(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails; closing frees it and leaves
        // m_db null.
        close();
        return code;
    }
    sqlite3_busy_timeout(m_db, BusyMs);
    return SQLITE_OK;
}

int SqliteDb::openUnchanged(const QString& File)
{
    close();
    // immutable=1 tells SQLite the file cannot change: no locks are taken and no side files are
    // read or made.
    const QByteArray uri = "file:" + QUrl::fromLocalFile(File).toEncoded(QUrl::RemoveScheme) + "?immutable=1";
    const int code = sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code != SQLITE_OK) close();
    return code;
}

void SqliteDb::interrupt()
{
    if (m_db) sqlite3_interrupt(m_db);
}

int SqliteDb::useLog()
{
    const int code = execCode("PRAGMA journal_mode=WAL");
    // synchronous is set only once WAL took; otherwise WAL's failing code is returned.
    return code == SQLITE_OK ? execCode("PRAGMA synchronous=NORMAL") : code;
}

void SqliteDb::close(bool KeepLog)
{
    // Cached statements must be finalized first, or sqlite3_close refuses with SQLITE_BUSY.
    for (auto& [sql, prepared] : m_statements) sqlite3_finalize(prepared);
    m_statements.clear();
    if (!m_db) return;
    if (KeepLog) sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(m_db);
    m_db = nullptr;
}

int SqliteDb::execCode(const char* Sql) { return m_db ? sqlite3_exec(m_db, Sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE; }
bool SqliteDb::exec(const char* Sql) { return execCode(Sql) == SQLITE_OK; }

int SqliteDb::probe(const char* Sql)
{
    sqlite3_stmt* prepared = nullptr;
    int result = m_db ? sqlite3_prepare_v2(m_db, Sql, -1, &prepared, nullptr) : SQLITE_MISUSE;
    if (result == SQLITE_OK) {
        result = sqlite3_step(prepared);
        if (result == SQLITE_ROW || result == SQLITE_DONE) result = SQLITE_OK;
    }
    sqlite3_finalize(prepared);
    return result;
}

SqlStatement SqliteDb::statement(const char* Sql)
{
    if (!m_db) return SqlStatement();
    // Keyed by the text's address, so two equal texts at different addresses are prepared apart.
    if (const auto it = m_statements.find(Sql); it != m_statements.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return SqlStatement(it->second);
    }
    sqlite3_stmt* prepared = nullptr;
    // A failed prepare is not cached and is tried again at the next call.
    if (sqlite3_prepare_v2(m_db, Sql, -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return SqlStatement();
    }
    m_statements.emplace(Sql, prepared);
    return SqlStatement(prepared);
}

bool SqliteDb::transaction(const std::function<bool()>& Work)
{
    // IMMEDIATE takes the write lock at the start, so a busy database fails here, before Work
    // runs.
    if (!m_db || !exec("BEGIN IMMEDIATE")) return false;
    if (!Work() || !exec("COMMIT")) {
        // What failed, before the rollback's own result replaces it.
        m_failureCode = errorCode();
        m_failureText = errorText();
        exec("ROLLBACK");
        return false;
    }
    return true;
}

int SqliteDb::changes() const { return m_db ? sqlite3_changes(m_db) : 0; }
QString SqliteDb::errorText() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QCoreApplication::translate("HistoryText", "no database"); }
int SqliteDb::errorCode() const { return m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE; }
// The mask takes the primary code from an extended one: 778 (SQLITE_IOERR_WRITE) & 0xff is 10
// (SQLITE_IOERR), not SQLITE_OK.
int SqliteDb::failureCode() const { return (errorCode() & 0xff) != SQLITE_OK ? errorCode() : m_failureCode; }
QString SqliteDb::failureText() const { return (errorCode() & 0xff) != SQLITE_OK ? errorText() : m_failureText; }

int SqliteDb::userVersion()
{
    SqlStatement version = statement("PRAGMA user_version");
    return version.row() ? int(version.number(0)) : -1;
}

bool SqliteDb::setUserVersion(int Version)
{
    return exec(QByteArray("PRAGMA user_version = " + QByteArray::number(Version)).constData());
}
