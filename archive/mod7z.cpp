/*
 * Reads 7z archives through libarchive for two callers: SevenZip_Extract unpacks every plain file
 * flat into a folder, and SevenZip_ReadImage streams the first SNES game file to a sink. Both open
 * through openArchive, which runs SevenZip_CheckHeader on the file first so that declared sizes
 * past the limits are refused before libarchive reads the header. Entries are taken in order with
 * archive_read_next_header; each one is read into a temporary file, streamed, or read and
 * discarded, since libarchive has to unpack what lies before the next entry. A running total of
 * unpacked bytes, discarded entries included, is held against SevenZipMaxTotalBytes, and a failed
 * extraction deletes every file it had written.
 */
#include "archive/mod7z.h"

#include "ground/ending.h"
#include "ground/filekinds.h"
#include "ground/modMain.h"
#include "archive/archivelimits.h"
#include "archive/mod7zHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using Reader = std::unique_ptr<struct archive, decltype(&archive_read_free)>;

// Only the 7z format, raw or with any filter libarchive knows; nothing else is taken for one.
// Headers that claim more than the file and the limits allow are refused before the reader
// believes them (Check says why).
Reader openArchive(const QString& path, SevenZipHeaderCheck* check = nullptr)
{
    // The deleter frees this reader on every return, including those that hand back a null Reader.
    Reader reader(archive_read_new(), &archive_read_free);
    archive_read_support_format_7zip(reader.get());
    archive_read_support_filter_all(reader.get());
    // A path that is not a regular file gets no header check, so check is left untouched.
    if (!IsRegularFile(path)) return Reader(nullptr, &archive_read_free);
    const SevenZipHeaderCheck checked = SevenZip_CheckHeader(path, SevenZipMaxTotalBytes);
    if (check) *check = checked;
    // Only a Fine verdict lets libarchive open the file, reading it in 64 KiB blocks.
    if (checked.verdict != SevenZipHeaderCheck::Fine ||
        archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), 1 << 16) != ARCHIVE_OK)
        return Reader(nullptr, &archive_read_free);
    return reader;
}

QString errorOf(struct archive* reader)
{
    const char* text = archive_error_string(reader);
    // When libarchive gives no text, a generic translated phrase is used.
    return text ? QString::fromUtf8(text) : QCoreApplication::translate("Archive", "its contents cannot be read");
}

bool encrypted(struct archive* reader, struct archive_entry* entry)
{
    if (entry && (archive_entry_is_encrypted(entry) || archive_entry_is_data_encrypted(entry))) return true;
    // Besides the entry's flags, an error text mentioning encryption counts, which also covers a
    // null entry.
    return errorOf(reader).contains(QLatin1String("encrypt"), Qt::CaseInsensitive);
}

// The entry's name when it may be unpacked: a plain file whose name is relative and never
// climbs out; its last part alone is used. "" otherwise.
QString plainName(struct archive_entry* entry)
{
    // Only regular files with no hardlink or symlink target; folders, links and devices yield "".
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) || archive_entry_symlink(entry))
        return QString();
    const char* utf8 = archive_entry_pathname_utf8(entry);
    // The UTF-8 pathname is preferred; otherwise the raw bytes are decoded with the local file
    // name encoding.
    const QString name = utf8 ? QString::fromUtf8(utf8) : QFile::decodeName(archive_entry_pathname(entry));
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || (path.size() > 1 && path[1] == QLatin1Char(':')))
        return QString();
    // Any ".." part refuses the entry, even though only the last part would be used.
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part == QLatin1String("..")) return QString();
    // Only the last part is returned, so "roms/a.sfc" becomes "a.sfc"; "." or a name holding a NUL
    // is refused.
    const QString last = path.section(QLatin1Char('/'), -1);
    if (last.isEmpty() || last == QLatin1String(".") || last.contains(QChar(0))) return QString();
    return last;
}

QString tooBig(const QString& archiveName)
{
    // The MiB figure comes from the current SevenZipMaxTotalBytes, so a lowered limit shows in the
    // message.
    return QCoreApplication::translate("Archive", "The archive \"%1\" would unpack to more than %2 MiB; extraction stopped.").arg(archiveName, QString::number(SevenZipMaxTotalBytes >> 20));
}

// Reads the current entry's data to nothing, counted into Total: an entry passed over still costs
// its unpacking in a solid archive, so it counts against the limit like one written.
bool passOver(struct archive* reader, qint64& total)
{
    char buffer[1 << 16];
    for (;;) {
        const la_ssize_t got = archive_read_data(reader, buffer, sizeof buffer);
        if (got == 0) return true;
        // False covers a read error, a pending end and the limit alike; callers tell them apart by
        // checking Prompts_Ending and total again.
        if (got < 0 || Prompts_Ending()) return false;
        total += got;
        if (total > SevenZipMaxTotalBytes) return false;
    }
}
} // namespace

SevenZipExtract SevenZip_Extract(const QString& Archive, const QString& Folder,
                                 const std::function<bool(const QString&)>& StopAfter)
{
    SevenZipExtract result;
    const QString archiveName = QFileInfo(Archive).fileName();
    const QString folder = AddBackslash(Folder);
    // Removes every file listed in Written before returning a copy of result with the message, so
    // any failure leaves only files that were there before.
    auto fail = [&](const QString& message) {
        // Nothing half-unpacked stays behind.
        for (const QString& name : std::as_const(result.Written)) QFile::remove(folder + name);
        result.Written.clear();
        result.Message = message;
        return result;
    };
    SevenZipHeaderCheck check;
    Reader reader = openArchive(Archive, &check);
    // Verdicts are checked before reader, because a refused header also gives a null reader and
    // these messages are more precise.
    if (check.verdict == SevenZipHeaderCheck::TooBig) return fail(tooBig(archiveName));
    if (check.verdict == SevenZipHeaderCheck::Damaged)
        return fail(QCoreApplication::translate("Archive", "The archive \"%1\" is damaged: %2.").arg(archiveName, check.why));
    if (!reader) return fail(QCoreApplication::translate("Archive", "\"%1\" is not a 7z archive that can be read.").arg(archiveName));
    if (!QDir().mkpath(folder)) return fail(QCoreApplication::translate("Archive", "The folder \"%1\" cannot be created.").arg(folder));
    qint64 total = 0;
    // Taken also for dangling links, since QFileInfo::exists follows links and isSymLink does not.
    FreeNames freeNames([&folder](const QString& name) {
        return QFileInfo::exists(folder + name) || QFileInfo(folder + name).isSymLink();
    });
    const QString stopped = Archive_StoppedText(archiveName);
    struct archive_entry* entry = nullptr;
    // looked counts every header asked for, skipped entries included; at 1024 the whole extraction
    // fails and what it wrote is removed.
    for (int looked = 0;; ++looked) {
        if (Prompts_Ending()) return fail(stopped);
        if (looked == kArchiveMaxEntries) return fail(Archive_TooManyEntriesText(archiveName));
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        // ARCHIVE_OK and ARCHIVE_WARN go on; anything worse, or an encrypted entry, ends the
        // extraction.
        if (status < ARCHIVE_WARN || encrypted(reader.get(), entry)) {
            if (encrypted(reader.get(), entry))
                return fail(QCoreApplication::translate("Archive", "\"%1\" is encrypted: nothing was extracted.").arg(archiveName));
            // A format code of 0 is reported as not a readable 7z rather than as damage.
            if (archive_format(reader.get()) == 0)
                return fail(QCoreApplication::translate("Archive", "\"%1\" is not a 7z archive that can be read.").arg(archiveName));
            return fail(QCoreApplication::translate("Archive", "The archive \"%1\" is damaged: %2").arg(archiveName, errorOf(reader.get())));
        }
        const QString name = plainName(entry);
        // The declared size is checked before any data is read, for refused entries too: 500 MiB
        // done plus 20 MiB declared stops at once.
        if (archive_entry_size_is_set(entry) && total + archive_entry_size(entry) > SevenZipMaxTotalBytes)
            return fail(tooBig(archiveName));
        if (name.isEmpty()) {
            // A refused entry is still read through into total; on failure the message is chosen
            // by checking ending first, then the limit, else damage.
            if (!passOver(reader.get(), total))
                return fail(Prompts_Ending() ? stopped : total > SevenZipMaxTotalBytes ? tooBig(archiveName)
                                                         : QCoreApplication::translate("Archive", "The archive \"%1\" is damaged: %2").arg(archiveName, errorOf(reader.get())));
            continue;
        }
        // Written to a temporary name, then given a free name without replacing anything.
        QByteArray temporary = QFile::encodeName(folder + QStringLiteral(".cartobox-XXXXXX"));
        // The temporary file lies in the target folder itself, so the final rename stays on one
        // file system.
        const int fd = ::mkstemp(temporary.data());
        if (fd < 0) return fail(QCoreApplication::translate("Archive", "Cannot write into \"%1\".").arg(folder));
        bool ok = true;
        QString problem;
        char buffer[1 << 16];
        for (;;) {
            const la_ssize_t got = archive_read_data(reader.get(), buffer, sizeof buffer);
            if (got == 0) break;
            if (got < 0) {
                ok = false;
                problem = encrypted(reader.get(), entry)
                              ? QCoreApplication::translate("Archive", "\"%1\" is encrypted: nothing was extracted.").arg(archiveName)
                              : QCoreApplication::translate("Archive", "The archive \"%1\" is damaged: %2").arg(archiveName, errorOf(reader.get()));
                break;
            }
            total += got;
            if (total > SevenZipMaxTotalBytes || Prompts_Ending()) {
                ok = false;
                problem = Prompts_Ending() ? stopped : tooBig(archiveName);
                break;
            }
            // The inner loop also stops once ok turns false; a failed write adds nothing to done.
            for (la_ssize_t done = 0; done < got && ok;) {
                const ssize_t w = ::write(fd, buffer + done, size_t(got - done));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) {
                    ok = false;
                    problem = QCoreApplication::translate("Archive", "Cannot write into \"%1\".").arg(folder);
                }
                done += w > 0 ? w : 0;
            }
            if (!ok) break;
        }
        // Closed before the name is chosen; a close failure fails the entry too.
        ok = ::close(fd) == 0 && ok;
        QString target = freeNames.take(name);
        if (ok) {
            ::fchmodat(AT_FDCWD, temporary.constData(), 0644, 0);
            // A file that appeared at the name meanwhile is not replaced either.
            while (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, QFile::encodeName(folder + target).constData(),
                               RENAME_NOREPLACE) != 0) {
                // EEXIST means something appeared at the name after it was chosen; the next free
                // name is taken, and FreeNames resumes past it, so the loop moves on.
                if (errno != EEXIST) {
                    ok = false;
                    problem = QCoreApplication::translate("Archive", "Cannot write into \"%1\".").arg(folder);
                    break;
                }
                target = freeNames.take(name);
            }
        }
        if (!ok) {
            ::unlink(temporary.constData());
            return fail(problem);
        }
        // Final names are recorded, which may differ from the entry's, e.g. "game (2).sfc".
        result.Written << target;
        // StopAfter gets the name as written; true ends with success and keeps every file.
        if (StopAfter && StopAfter(target)) break;
    }
    return result;
}

// Stops at the first entry whose plain name IsSnesFileName accepts; every earlier entry is read
// through and counted in passed against SevenZipMaxTotalBytes.
bool SevenZip_ReadImage(const QString& Archive, const std::function<bool(const char*, qint64)>& Sink, QString* Name, qint64 Limit)
{
    Reader reader = openArchive(Archive);
    if (!reader) return false;
    struct archive_entry* entry = nullptr;
    qint64 passed = 0;
    // Any status other than ARCHIVE_OK, a warning included, ends the search with false.
    for (int looked = 0; looked < kArchiveMaxEntries && archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK; ++looked) {
        const QString name = plainName(entry);
        if (name.isEmpty() || !IsSnesFileName(name)) {
            if (archive_entry_size_is_set(entry) && passed + archive_entry_size(entry) > SevenZipMaxTotalBytes) return false;
            if (!passOver(reader.get(), passed)) return false;
            continue;
        }
        if (encrypted(reader.get(), entry)) return false;
        if (Name) {
            // Name gets the full UTF-8 path when there is one, otherwise the last part from
            // plainName.
            const char* utf8 = archive_entry_pathname_utf8(entry);
            *Name = utf8 ? QString::fromUtf8(utf8) : name;
        }
        // A declared size over Limit is refused before streaming; the bytes actually read are
        // checked as well, since a size may be unset.
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > Limit) return false;
        qint64 total = 0;
        char buffer[1 << 16];
        for (;;) {
            const la_ssize_t got = archive_read_data(reader.get(), buffer, sizeof buffer);
            if (got == 0) return true;
            if (got < 0) return false;
            total += got;
            // A false from the limit or from Sink comes after earlier chunks were already handed
            // to Sink.
            if (total > Limit || !Sink(buffer, qint64(got))) return false;
        }
    }
    return false;
}
