/*
 * Extracts every file entry of a zip archive with libzip into ExtractDir, following the options
 * set on the QuzUnzipFiles object, and records what it wrote in one file-level Results value that
 * FileList, WrittenFile, WrittenFiles and GetLastMessage read back. Unzip resets that record and
 * opens the archive read-only with consistency checks. For each entry it then maps the name to a
 * path that stays inside the target, settles a clash with an existing file (free name, question,
 * skip or replace), and streams the data through a temporary file that is renamed into place only
 * after a complete, checked read. A running byte total stops extraction past MaxTotalBytes, and
 * Prompts_Ending is polled between entries and between chunks. Because the record is shared, every
 * object sees the last extraction made by any of them.
 */
#include "archive/QuzUnzipFiles.h"

#include "ground/ending.h"
#include "archive/archivelimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

// Results of the last extraction, shared by every object as the classic interface does.
struct Results {
    // Reported names, filled from slot 0 in extraction order until FileListSize slots are used;
    // later entries still go into written but not here.
    std::array<QString, QuzUnzipFiles::FileListSize> files;
    // Relative paths as actually written, after any free-name change; not capped.
    QStringList written;
    // Number of filled slots in files, never above FileListSize.
    int count = 0;
    QString lastMessage;
    // Set once a password has been asked for, so the user is asked at most once per extraction.
    bool passwordAsked = false;
};
// One instance for the whole process; Unzip replaces it wholesale at its start, so reads after a
// failed Unzip see only that run's partial record.
Results s_results;

// Deleter for unique_ptr: zip_discard closes the archive without writing anything back, which fits
// a read-only open.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
// Deleter for an entry handle; on success Unzip calls zip_fclose itself through release so that
// its result, the CRC check, can be seen.
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// lstat does not follow the last link, so a link whose target is missing still counts;
// QFileInfo::exists follows links and reports false for such a dangling link.
bool isSymLink(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The entry's place inside the extract folder: never outside it. A name that climbs out or is
// absolute (or carries a drive letter) keeps only its file name.
QString safeRelativePath(QString name, bool honorDirectories)
{
    // Backslashes are treated as separators, so a name written with either kind splits the same
    // way.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Last component: "roms/../x.sfc" gives "x.sfc".
    const QString fileName = name.section(QLatin1Char('/'), -1);
    if (!honorDirectories) return fileName;
    // A leading "/" or a colon as second character, as in "C:game.sfc", marks the name as
    // absolute.
    const bool absolute = name.startsWith(QLatin1Char('/')) ||
                          (name.size() > 1 && name.at(1) == QLatin1Char(':'));
    // SkipEmptyParts drops doubled slashes; any "." or ".." part makes the whole path fall back to
    // the bare file name, so "a/./b" becomes "b".
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (absolute || parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
        return fileName;
    // Rejoined with single slashes: "a//b/c" yields "a/b/c".
    return parts.join(QLatin1Char('/'));
}

QString reportedName(const QString& name)
{
    // Drops everything up to the first slash of the raw entry name: "Game/disk/a.sfc" reports
    // "disk/a.sfc"; a name without a slash is returned whole.
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    return slash < 0 ? name : name.mid(slash + 1);
}

// Empty class that only supplies the "Archive" translation context for tr() below.
class Archive {
    Q_DECLARE_TR_FUNCTIONS(Archive)
};

// Turns a libzip error code into text; the text is copied into the QString before zip_error_fini
// releases the error structure it belongs to.
QString describe(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

} // namespace

int QuzUnzipFiles::Unzip(const QString& zipName, const QString& extractDir)
{
    // Empty arguments keep the current members, so a call without arguments repeats the last
    // archive and folder.
    if (!zipName.isEmpty()) ZipFileName = zipName;
    if (!extractDir.isEmpty()) ExtractDir = extractDir;
    // Reset first, so even an early return leaves no names from an earlier extraction.
    s_results = Results();
    Results& r = s_results;

    const QString archiveName = QFileInfo(ZipFileName).fileName();
    // Checked before zip_open so a missing path or a folder gets its own message; ZIP_ER_NOENT is
    // returned as a libzip code would be.
    if (!QFileInfo(ZipFileName).isFile()) {
        r.lastMessage = Archive::tr("The archive \"%1\" does not exist.").arg(ZipFileName);
        return ZIP_ER_NOENT;
    }
    int openError = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency at open, refusing some damaged
    // archives before any entry is read.
    std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        if (openError == ZIP_ER_NOZIP)
            r.lastMessage = Archive::tr("\"%1\" is not a zip archive.").arg(archiveName);
        else
            r.lastMessage = Archive::tr("The archive \"%1\" cannot be read: %2.").arg(archiveName, describe(openError));
        return openError;
    }
    const QDir target(ExtractDir);
    // mkpath creates missing parents too; a target that exists is used as it is.
    if (!target.exists() && !QDir().mkpath(ExtractDir)) {
        r.lastMessage = Archive::tr("The folder \"%1\" cannot be created.").arg(ExtractDir);
        return ZIP_ER_OPEN;
    }

    // Uncompressed bytes written in all, checked against MaxTotalBytes from each entry's declared
    // size before it is opened and from the bytes actually read.
    qint64 total = 0;
    // Set by a NoMore answer; every later clashing entry is then skipped without asking.
    bool replaceNone = false;
    int extracted = 0;
    // A name counts as taken when anything is at it, dangling links included, so a free name never
    // lands on a link.
    FreeNames freeNames([&target](const QString& name) {
        const QString path = target.filePath(name);
        return QFileInfo::exists(path) || isSymLink(path);
    });
    const auto stopped = [&] {
        r.lastMessage = Archive_StoppedText(archiveName);
        return ZIP_ER_CANCELLED;
    };
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        if (Prompts_Ending()) return stopped();
        // With kArchiveMaxEntries at 1024, indexes 0 to 1023 are handled; reaching 1024 ends the
        // extraction with ZIP_ER_INCONS, and files already written stay.
        if (i == kArchiveMaxEntries) {
            r.lastMessage = Archive_TooManyEntriesText(archiveName);
            return ZIP_ER_INCONS;
        }
        zip_stat_t info;
        // ZIP_FL_ENC_GUESS has libzip return the name as UTF-8; an entry whose stat fails is
        // skipped, not fatal.
        if (zip_stat_index(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS, &info) != 0) continue;
        const QString name = QString::fromUtf8(info.name);
        if (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'))) continue; // a folder
        // With HonorDirectories 0 every file goes flat into the target under its last name part.
        QString relative = safeRelativePath(name, HonorDirectories != 0);
        // A name like "a/.." falls back to its last part ".."; such results, and empty ones, are
        // skipped.
        if (relative.isEmpty() || relative == QLatin1String("..") || relative == QLatin1String(".")) continue;
        // Applied to folder parts too: "My Games/a b.sfc" becomes "My_Games/a_b.sfc".
        if (SpaceToUnderScore) relative.replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString entryPath = target.filePath(relative);

        // Folders of the entry: created inside the target, never through a planted link.
        const QString folder = QFileInfo(entryPath).path();
        bool folderSafe = true;
        // Walks from the deepest folder up: "a/b/c.sfc" checks "a/b", then "a"; a link at any
        // level skips the entry so mkpath never writes through it.
        for (QString step = relative.section(QLatin1Char('/'), 0, -2); !step.isEmpty();
             step = step.section(QLatin1Char('/'), 0, -2)) {
            if (isSymLink(target.filePath(step))) folderSafe = false;
            if (!step.contains(QLatin1Char('/'))) break;
        }
        // A folder that cannot be created skips only this entry.
        if (!folderSafe || !QDir().mkpath(folder)) continue;

        QString finalPath = entryPath;
        bool exists = QFileInfo::exists(finalPath) || isSymLink(finalPath);
        // KeepExisting turns a clash into a free name such as "a (2).sfc", never a question or a
        // replacement.
        if (KeepExisting && exists) {
            relative = freeNames.take(relative);
            finalPath = target.filePath(relative);
            exists = false;
        }
        if (exists) {
            if (replaceNone) continue;
            if (PromptOverwrite) {
                // Without AskOverwrite the answer is No, so PromptOverwrite alone skips every
                // clash.
                const Overwrite answer = AskOverwrite ? AskOverwrite(relative) : Overwrite::No;
                if (answer == Overwrite::No) continue;
                if (answer == Overwrite::NoMore) {
                    replaceNone = true;
                    continue;
                }
            } else if (!OverWriteFiles) {
                continue;
            }
        }

        // Declared size, checked before opening: with 500 MiB done and an entry claiming 20 MiB,
        // 520 MiB passes 512 MiB, so extraction ends with ZIP_ER_WRITE and earlier files stay.
        if (total + qint64(info.size) > MaxTotalBytes) {
            r.lastMessage = Archive::tr("The archive \"%1\" would unpack to more than 512 MiB; extraction stopped.").arg(archiveName);
            return ZIP_ER_WRITE;
        }

        std::unique_ptr<zip_file_t, FileCloser> entry(zip_fopen_index(archive.get(), zip_uint64_t(i), 0));
        if (!entry) {
            const int code = zip_error_code_zip(zip_get_error(archive.get()));
            // Only the first password failure asks; a later one, or a failure after a password was
            // given, ends extraction.
            if ((code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD) && !r.passwordAsked) {
                r.passwordAsked = true;
                // No AskPassword, no value or an empty answer means no retry; the answer is cut to
                // 255 characters and passed as Latin-1 bytes.
                const QString password = (AskPassword ? AskPassword().value_or(QString()) : QString()).left(255);
                if (!password.isEmpty()) {
                    // The default password applies to this entry and every later one of the
                    // archive.
                    zip_set_default_password(archive.get(), password.toLatin1().constData());
                    entry.reset(zip_fopen_index(archive.get(), zip_uint64_t(i), 0));
                }
            }
            if (!entry) {
                // Read again, since the retry may have left a different code; a zero code is still
                // returned as ZIP_ER_READ.
                const int failure = zip_error_code_zip(zip_get_error(archive.get()));
                r.lastMessage = failure == ZIP_ER_WRONGPASSWD
                    ? Archive::tr("The password is wrong: nothing more was extracted from \"%1\".").arg(archiveName)
                    : failure == ZIP_ER_NOPASSWD
                          ? Archive::tr("\"%1\" is protected by a password: nothing more was extracted.").arg(archiveName)
                          : Archive::tr("\"%1\" in \"%2\" cannot be read: %3.").arg(name, archiveName, describe(failure));
                return failure == 0 ? ZIP_ER_READ : failure;
            }
        }

        // Written to a temporary name beside the target; kept only when the read, the CRC check
        // and the close all succeeded, then renamed over the target (replacing a link itself).
        QByteArray templ = QFile::encodeName(folder + QStringLiteral("/.cartobox-XXXXXX"));
        // mkstemp fills in the XXXXXX and creates a new file; placing it in the entry's own folder
        // keeps the later rename on one file system.
        const int fd = ::mkstemp(templ.data());
        if (fd < 0) {
            r.lastMessage = Archive::tr("Cannot write into \"%1\".").arg(folder);
            return ZIP_ER_TMPOPEN;
        }
        bool ok = true;
        int failure = 0;
        char buffer[1 << 16];
        for (;;) {
            const zip_int64_t n = zip_fread(entry.get(), buffer, sizeof buffer);
            if (n < 0) {
                ok = false;
                failure = zip_error_code_zip(zip_file_get_error(entry.get()));
                break;
            }
            if (n == 0) break;
            // -1 (limit) and -2 (ending) are local markers, sorted out after the temporary file is
            // removed.
            if (Prompts_Ending()) {
                ok = false;
                failure = -2;
                break;
            }
            total += n;
            // The bytes actually read are counted too, as an entry may unpack to more than it
            // declares.
            if (total > MaxTotalBytes) {
                ok = false;
                failure = -1;
                break;
            }
            for (zip_int64_t done = 0; done < n;) {
                // A short write resumes where it stopped; EINTR retries; zero or another error
                // fails the entry with ZIP_ER_WRITE.
                const ssize_t w = ::write(fd, buffer + done, size_t(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) { ok = false; failure = ZIP_ER_WRITE; break; }
                done += w;
            }
            if (!ok) break;
        }
        // release hands the handle to zip_fclose so the deleter does not close it again; a nonzero
        // result is reported as a CRC failure. After an earlier failure the deleter closes it.
        if (ok && zip_fclose(entry.release()) != 0) { ok = false; failure = ZIP_ER_CRC; }
        // close runs after every outcome so the descriptor is never left open; its failure also
        // fails the entry.
        ok = (::close(fd) == 0) && ok;
        // mkstemp creates the file readable by its owner only; it gets 0644 before its final name.
        if (ok) ::fchmodat(AT_FDCWD, templ.constData(), 0644, 0);
        // With KeepExisting a file that appeared at the name meanwhile is not replaced either.
        const unsigned flags = KeepExisting ? RENAME_NOREPLACE : 0;
        // renameat2 puts the complete file in place in one step, replacing a link at finalPath
        // rather than writing through it; RENAME_NOREPLACE makes it fail instead when something is
        // there.
        if (ok && ::renameat2(AT_FDCWD, templ.constData(), AT_FDCWD,
                              QFile::encodeName(finalPath).constData(), flags) != 0) {
            ok = false;
            failure = ZIP_ER_RENAME;
        }
        if (!ok) {
            ::unlink(templ.constData());
            if (failure == -2) return stopped();
            if (failure == -1) {
                r.lastMessage = Archive::tr("The archive \"%1\" would unpack to more than 512 MiB; extraction stopped.").arg(archiveName);
                return ZIP_ER_WRITE;
            }
            // A wrong password can pass the quick check and fail only while reading.
            const bool encrypted = (info.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
                                   info.encryption_method != ZIP_EM_NONE;
            // For an encrypted entry any read or CRC failure is put down to the password; write
            // and rename failures keep their own message.
            if (failure == ZIP_ER_WRONGPASSWD || (encrypted && failure != ZIP_ER_WRITE && failure != ZIP_ER_RENAME)) {
                r.lastMessage = Archive::tr("The password is wrong: nothing more was extracted from \"%1\".").arg(archiveName);
                return ZIP_ER_WRONGPASSWD;
            }
            r.lastMessage = Archive::tr("\"%1\" in \"%2\" is damaged (%3); it was not extracted.")
                                .arg(name, archiveName, describe(failure == 0 ? ZIP_ER_READ : failure));
            return failure == 0 ? ZIP_ER_READ : failure;
        }
        ++extracted;
        r.written.append(relative);
        // Past 100 entries the reported list stops growing, while written keeps every path.
        if (r.count < FileListSize) r.files[r.count++] = reportedName(name);
        // StopAfter sees the name as written, after any free-name change; true leaves the loop and
        // the extraction counts as a success.
        if (StopAfter && StopAfter(relative)) break;
    }
    r.lastMessage = Archive::tr("Extracted %1 file(s) from \"%2\".").arg(QString::number(extracted), archiveName);
    return 0;
}

QString QuzUnzipFiles::FileList(int index) const
{
    // Indexes 0 to 99: a filled slot gives its name, an unfilled one an empty, non-null string;
    // other indexes give a null QString.
    if (index < 0 || index >= FileListSize) return QString();
    return s_results.files[index].isNull() ? QStringLiteral("") : s_results.files[index];
}

QString QuzUnzipFiles::WrittenFile(int index) const
{
    // Same 0 to 99 window as FileList even when written holds more; WrittenFiles returns them all.
    if (index < 0 || index >= FileListSize) return QString();
    return index < s_results.written.size() ? s_results.written[index] : QStringLiteral("");
}

QStringList QuzUnzipFiles::WrittenFiles() const { return s_results.written; }

QString QuzUnzipFiles::GetLastMessage() const { return s_results.lastMessage; }
