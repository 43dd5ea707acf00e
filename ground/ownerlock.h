#pragma once
// The lock beside the settings file that says which running copy owns it. Only a live copy on
// this machine keeps another out for sure; a lock that cannot tell (a folder or other non-file
// in its place, a file that names no process, one written on another computer) is described to
// the user, who may take it over.

#include <QLockFile>
#include <QString>

class OwnerLock {
public:
    enum class State { Owned, RunningHere, Doubtful };

    explicit OwnerLock(const QString& fileName);
    // Tries to own the lock. RunningHere: a live copy on this machine holds it. Doubtful: see
    // doubtText(). A stale lock of a copy that ended is taken over without a word.
    State take();
    // What stands in the lock's place and why it cannot be trusted, for the question.
    QString doubtText() const { return m_doubt; }
    // The process that holds the lock (RunningHere).
    qint64 pid() const { return m_pid; }
    QString host() const { return m_host; }
    // After the user confirmed that no other copy runs: the doubtful lock goes (a non-file is
    // moved aside, never deleted) and this copy takes it. False when it still cannot.
    bool takeOver();
    // Where a non-file in the lock's place was moved; empty when none was.
    QString movedTo() const { return m_movedTo; }

private:
    // "The lock file", its path, then what.
    QString lockFileSays(const QString& what) const;

    QString m_fileName;
    QLockFile m_lock;
    QString m_doubt;
    qint64 m_pid = 0;
    QString m_host;
    QString m_movedTo;
    bool m_notAFile = false;
};
