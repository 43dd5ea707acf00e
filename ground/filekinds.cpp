/*
 * Answers file-kind questions with POSIX stat, which follows links, and name questions by
 * extension. The stat checks refuse an empty path before any system call. ReportTargetProblem
 * tells a missing target, which may be created, apart from a folder, a special file, a dangling
 * link or another stat error.
 */
#include "ground/filekinds.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

bool IsRegularFile(const QString& Path)
{
    struct stat info {};
    return !Path.isEmpty() && ::stat(QFile::encodeName(Path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool RegularFileStamp(const QString& Path, qint64* Size, qint64* MtimeNs)
{
    struct stat info {};
    // Size and stamp are written only on success. A modification time of 2 s and 5 ns becomes
    // 2000000005.
    if (Path.isEmpty() || ::stat(QFile::encodeName(Path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    *Size = info.st_size;
    *MtimeNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

QString ReportTargetProblem(const QString& Path)
{
    if (Path.isEmpty()) return QCoreApplication::translate("FileKinds", "no file name was given");
    const QByteArray name = QFile::encodeName(Path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0)
        return S_ISREG(info.st_mode) ? QString()
               : S_ISDIR(info.st_mode) ? QCoreApplication::translate("FileKinds", "it is a folder")
                                       : QCoreApplication::translate("FileKinds", "it is a device, a pipe or another special file, not a regular file");
    // stat failed for a reason other than absence, so the system's own message is given.
    if (errno != ENOENT) return QString::fromLocal8Bit(std::strerror(errno));
    // stat follows links and lstat does not, so a name that only lstat finds is a link to nothing.
    if (::lstat(name.constData(), &info) == 0) return QCoreApplication::translate("FileKinds", "it is a link that leads nowhere");
    // Nothing by that name: the report may be created there.
    return QString();
}

bool IsPatchFileName(const QString& name)
{
    // The length check keeps a bare ".ips", of four characters, from counting.
    for (const char* extension : {".bps", ".ups", ".ips"})
        if (name.size() > 4 && name.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) return true;
    return false;
}

bool IsSnesFileName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // No dot, or a name ending in a dot such as "Game.", has no extension.
    if (dot < 0 || dot == name.size() - 1) return false;
    static const QStringList extensions = {QStringLiteral("1"),   QStringLiteral("058"),
                                           QStringLiteral("078"), QStringLiteral("fig"),
                                           QStringLiteral("sfc"), QStringLiteral("smc"),
                                           QStringLiteral("swc")};
    return extensions.contains(name.mid(dot + 1).toLower());
}

bool IsArchiveFileName(const QString& name)
{
    return name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive);
}

QString FileNameStem(const QString& Name)
{
    const qsizetype dot = Name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes: "a.b.sfc" gives "a.b".
    return dot < 0 ? Name : Name.left(dot);
}
