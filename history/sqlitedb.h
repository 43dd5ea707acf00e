#pragma once
// The one way to the play history's SQLite file, for the history and the verification alike: a
// connection opened with a busy timeout (and the write-ahead log when it writes), statements
// prepared once and reset when their user is done with them (one left on a row would keep an old
// snapshot open and make the next write fail as "locked"), transactions whose COMMIT is checked,
// and the schema's version in PRAGMA user_version. One connection per thread. No widgets here.

#include <QString>

#include <functional>
#include <map>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement lent for one use: reset (its bindings cleared) when it goes.
class SqlStatement {
public:
    explicit SqlStatement(sqlite3_stmt* Prepared = nullptr);
    SqlStatement(SqlStatement&& Other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    SqlStatement& operator=(SqlStatement&&) = delete;
    ~SqlStatement();
    operator sqlite3_stmt*() const { return m_s; }
    explicit operator bool() const { return m_s != nullptr; }

    // Binds a text (a null QString binds NULL) or a number at a 1-based place.
    void bind(int At, const QString& Text);
    // Always a text, "" for a null QString (for columns that take no NULL).
    void bindText(int At, const QString& Text);
    void bind(int At, qint64 Number);
    // One step: true on a row.
    bool row();
    // Runs it to its end: true when it finished (SQLITE_DONE).
    bool done();
    // The 0-based column of the row: text (a null QString for NULL), number, or whether NULL.
    QString text(int At) const;
    qint64 number(int At) const;
    bool isNull(int At) const;

private:
    sqlite3_stmt* m_s;
};

class SqliteDb {
public:
    SqliteDb() = default;
    ~SqliteDb() { close(); }
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens File (made when missing unless ReadOnly) and waits BusyMs for another connection's
    // lock. The SQLite result code: SQLITE_OK when open (then a writing connection is in WAL mode
    // only once useLog is called: a file is read before anything is written to it).
    int open(const QString& File, bool ReadOnly, int BusyMs);
    // Opens File to read it as it lies on disk, without its side files (the write-ahead log and
    // its index are neither read nor made): for a file whose folder or side files are in the way.
    int openUnchanged(const QString& File);
    // Stops what runs on the connection now (from any thread).
    void interrupt();
    // The write-ahead log; the result code.
    int useLog();
    // KeepLog: what the log holds is not folded into the file (a damaged file keeps its pages).
    void close(bool KeepLog = false);
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // The SQLite result code of running Sql (several statements may follow each other).
    int execCode(const char* Sql);
    bool exec(const char* Sql);
    // Runs Sql once, its first row read, without keeping it (the checks at opening): the SQLite
    // result code, SQLITE_OK for a row or the end.
    int probe(const char* Sql);
    // Prepared the first time, by the address of its text (each call site's literal).
    SqlStatement statement(const char* Sql);
    // One change, whole or not at all: BEGIN IMMEDIATE, Work, COMMIT; false (rolled back) when
    // any of them fails.
    bool transaction(const std::function<bool()>& Work);
    // Rows the last statement changed.
    int changes() const;
    QString errorText() const;
    int errorCode() const;
    // What made the last thing fail: the last call's error, or when that succeeded (a rollback
    // after a failed change), the failed change's.
    int failureCode() const;
    QString failureText() const;

    // The schema's version (PRAGMA user_version); -1 when it cannot be read.
    int userVersion();
    bool setUserVersion(int Version);

private:
    sqlite3* m_db = nullptr;
    std::map<const char*, sqlite3_stmt*> m_statements;
    int m_failureCode = 0;
    QString m_failureText;
};
