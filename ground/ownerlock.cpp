#include "ground/ownerlock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>

#include <sys/stat.h>

namespace {
// What stands at the name (not followed through a link), when it is not a plain file; "" when it
// is one or nothing is there.
QString nonFileKind(const QString& fileName)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(fileName).constData(), &info) != 0) return QString();
    if (S_ISREG(info.st_mode)) return QString();
    if (S_ISDIR(info.st_mode)) return QCoreApplication::translate("OwnerLock", "a folder");
    if (S_ISFIFO(info.st_mode)) return QCoreApplication::translate("OwnerLock", "a FIFO (named pipe)");
    if (S_ISLNK(info.st_mode)) return QCoreApplication::translate("OwnerLock", "a symbolic link");
    if (S_ISSOCK(info.st_mode)) return QCoreApplication::translate("OwnerLock", "a socket");
    return QCoreApplication::translate("OwnerLock", "a device");
}
} // namespace

OwnerLock::OwnerLock(const QString& fileName) : m_fileName(fileName), m_lock(fileName)
{
    m_lock.setStaleLockTime(0);
}

QString OwnerLock::lockFileSays(const QString& what) const
{
    return QCoreApplication::translate("OwnerLock", "The lock file") + QStringLiteral("\r\n") + m_fileName + QStringLiteral("\r\n") + what;
}

OwnerLock::State OwnerLock::take()
{
    m_doubt.clear();
    m_notAFile = false;
    // Looked at before the lock reads it: reading a FIFO would wait for ever.
    if (const QString kind = nonFileKind(m_fileName); !kind.isEmpty()) {
        m_notAFile = true;
        m_doubt = lockFileSays(QCoreApplication::translate("OwnerLock", "is %1, not a file, so it cannot tell whether another copy runs.").arg(kind));
        return State::Doubtful;
    }
    if (m_lock.tryLock(200)) return State::Owned;
    if (m_lock.error() != QLockFile::LockFailedError) {
        // The folder cannot be written: the store's own save will say so; nothing to guard.
        return State::Owned;
    }
    if (!m_lock.getLockInfo(&m_pid, &m_host, nullptr)) {
        m_pid = 0;
        m_host.clear();
        m_doubt = lockFileSays(QCoreApplication::translate("OwnerLock", "cannot be read as a lock: it names no process."));
        return State::Doubtful;
    }
    if (!m_host.isEmpty() && m_host != QSysInfo::machineHostName()) {
        m_doubt = lockFileSays(QCoreApplication::translate("OwnerLock", "says that process %1 on the computer \"%2\" owns the settings file. A copy on "
                                                                 "another computer cannot be checked from here.")
                                   .arg(QString::number(m_pid), m_host));
        return State::Doubtful;
    }
    return State::RunningHere;
}

bool OwnerLock::takeOver()
{
    if (m_notAFile) {
        // Whatever it is, it is the user's: moved aside, never removed.
        const QString aside = m_fileName + QStringLiteral(".aside-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
        if (::rename(QFile::encodeName(m_fileName).constData(), QFile::encodeName(aside).constData()) != 0)
            return false;
        m_movedTo = aside;
    } else if (!m_lock.removeStaleLockFile()) {
        return false;
    }
    return take() == State::Owned;
}
