/*
 * Unpacks a .7z through SevenZip_Extract, or any other archive through the zip reader, into one
 * folder. It keeps the written names in ExtractedFiles and the folder in s_folder, and both stay
 * until the next unpack. Flush, Wrote and Rename all work on that shared list and folder, so they
 * always refer to the last ExtractGame_Unpack call. The game is the first written name that
 * IsSnesFileName accepts; with none, or after a termination signal, everything written is removed
 * again.
 */
#include "archive/modExtractGame.h"

#include "ground/ending.h"
#include "ground/filekinds.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "archive/QuzUnzipFiles.h"
#include "archive/mod7z.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

QStringList ExtractedFiles;

namespace {
QString s_folder;
} // namespace

void ExtractGame_Flush()
{
    for (const QString& name : std::as_const(ExtractedFiles)) QFile::remove(s_folder + name);
    ExtractedFiles.clear();
}

QString ExtractGame_Folder() { return s_folder; }

ExtractedGame ExtractGame_Unpack(const QString& Archive, const QString& Folder,
                                 const std::function<std::optional<QString>()>& AskPassword)
{
    ExtractedGame result;
    ExtractedFiles.clear();
    // Set before the empty-archive return, so ExtractGame_Folder reports this folder even when
    // nothing is unpacked.
    s_folder = result.Folder = AddBackslash(Folder);
    if (Archive.isEmpty()) return result;
    if (Archive.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        const SevenZipExtract unpacked = SevenZip_Extract(Archive, result.Folder, IsSnesFileName);
        result.Message = unpacked.Message;
        ExtractedFiles = unpacked.Written;
    } else {
        QuzUnzipFiles unzip;
        unzip.ZipFileName = Archive;
        unzip.ExtractDir = result.Folder;
        unzip.HonorDirectories = 0;
        unzip.KeepExisting = 1;
        unzip.StopAfter = IsSnesFileName;
        unzip.AskPassword = AskPassword;
        if (unzip.Unzip() != 0) result.Message = unzip.GetLastMessage();
        // What was written is what a flush must delete: the names as they lie in the folder.
        ExtractedFiles = unzip.WrittenFiles();
    }
    // Copied before any flush, so on the no-game path Written still lists the names that were just
    // deleted from the folder.
    result.Written = ExtractedFiles;
    // A termination signal came while unpacking: the game is not started, nothing stays behind.
    if (Prompts_Ending()) {
        ExtractGame_Flush();
        result.Message.clear();
        return result;
    }
    // Written order decides: the first accepted name becomes the game, and every other written
    // file stays until a later flush.
    for (const QString& name : std::as_const(ExtractedFiles))
        if (IsSnesFileName(name)) {
            result.Game = name;
            return result;
        }
    ExtractGame_Flush();
    return result;
}

QString ExtractGame_ListText(const ExtractedGame& Unpacked)
{
    QString list;
    for (int i = 0; i < Unpacked.Written.size(); ++i)
        list += QStringLiteral(" ") + QString::number(i) + QStringLiteral(") ") + Unpacked.Written[i] + vbCrLf;
    return QCoreApplication::translate("Archive", "The following files were unzipped:") + vbCrLf + vbCrLf + list;
}

bool ExtractGame_Wrote(const QString& path)
{
    // By the file itself, not its spelling: the emulator's folder may name the unzip folder in
    // another way (a link, a trailing separator, another letter case of a launch file).
    struct stat asked {};
    // A path that does not exist gives false at once, without scanning the list; matches are by
    // device and inode, not by name.
    if (::stat(QFile::encodeName(path).constData(), &asked) != 0) return false;
    for (const QString& name : std::as_const(ExtractedFiles)) {
        struct stat written {};
        if (::stat(QFile::encodeName(s_folder + name).constData(), &written) == 0 && written.st_dev == asked.st_dev &&
            written.st_ino == asked.st_ino)
            return true;
    }
    return false;
}

bool ExtractGame_Rename(const QString& From, const QString& To)
{
    const qsizetype at = ExtractedFiles.indexOf(From);
    // A name containing '/' is refused so that the new name stays inside the unpack folder.
    if (at < 0 || To.isEmpty() || To.contains(QLatin1Char('/')) || From == To) return false;
    // RENAME_NOREPLACE makes the call fail when To already exists; the list entry is changed only
    // after success and keeps its position, so archive order is preserved.
    if (::renameat2(AT_FDCWD, QFile::encodeName(s_folder + From).constData(), AT_FDCWD, QFile::encodeName(s_folder + To).constData(),
                    RENAME_NOREPLACE) != 0)
        return false;
    ExtractedFiles[at] = To;
    return true;
}
