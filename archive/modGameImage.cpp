/*
 * Reads a game image from a plain file, from the first SNES entry of a zip through libzip, or from
 * a .7z through SevenZip_ReadImage, and feeds its bytes in order to a callback. GameImage_Read is
 * the single reader: the hash and the whole-image read are callbacks over it, and the member name
 * uses the same entry search. Every path stops once more than kGameImageLimit bytes arrive. A
 * copier header is chosen by the image's total size before its first byte reaches the callback.
 */
#include "archive/modGameImage.h"

#include "ground/filekinds.h"
#include "archive/mod7z.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <zip.h>


namespace {
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
Archive openZip(const QString& path)
{
    int error = 0;
    // zip_discard closes without writing anything back; libzip's error code is dropped, so a null
    // archive is the only sign of failure.
    return Archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error), &zip_discard);
}
// The index of the image's entry, with its name and size; -1 when none.
zip_int64_t imageEntry(zip_t* archive, zip_stat_t* stat)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Entries whose name or size libzip does not report are passed over, since both are used
        // by the callers.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, stat) != 0 || !(stat->valid & ZIP_STAT_NAME) ||
            !(stat->valid & ZIP_STAT_SIZE))
            continue;
        // Only the last path part is tested, so an image inside a subfolder of the zip still
        // counts.
        if (IsSnesFileName(QFileInfo(QString::fromUtf8(stat->name)).fileName())) return i;
    }
    return -1;
}
} // namespace

QString GameImage_ArchiveMember(const QString& Path)
{
    if (Path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        QString name;
        // Only the name is wanted: the first block read is enough.
        SevenZip_ReadImage(Path, [](const char*, qint64) { return false; }, &name, kGameImageLimit);
        return name;
    }
    if (!Path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) || !IsRegularFile(Path)) return QString();
    const Archive archive = openZip(Path);
    zip_stat_t stat;
    if (!archive || imageEntry(archive.get(), &stat) < 0) return QString();
    return QString::fromUtf8(stat.name);
}

bool GameImage_Read(const QString& Path, bool WithoutCopierHeader, const std::function<bool(const char*, qint64)>& Data,
                    qint64* BytesRead)
{
    if (!IsRegularFile(Path)) return false;
    qint64 read = 0;
    // The image's size is known before its bytes: a copier's 512 bytes (a size of 512 over whole
    // KiB) are left out of what Data gets.
    auto feeder = [&](qint64 size) {
        // Example: a 1 049 088-byte image is 1 MiB plus 512, its remainder by 1024 is 512, so its
        // first 512 bytes are skipped; a 1 048 576-byte image skips none.
        qint64 skip = WithoutCopierHeader && size % 1024 == 512 ? 512 : 0;
        return [&, skip](const char* data, qint64 got) mutable {
            read += got;
            // read counts the raw bytes, header included, so the limit applies to the file or
            // entry as stored.
            if (read > kGameImageLimit) return false;
            const qint64 dropped = qMin(skip, got);
            skip -= dropped;
            // A block that lies wholly inside the header is consumed without calling Data at all.
            return got == dropped || Data(data + dropped, got - dropped);
        };
    };
    bool done = false;
    if (Path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        // The image's size is known at its end only: kept until then.
        QByteArray image;
        done = SevenZip_ReadImage(Path, [&](const char* data, qint64 size) {
            image.append(data, size);
            return true;
        }, nullptr, kGameImageLimit) && feeder(image.size())(image.constData(), image.size());
    } else {
        constexpr qint64 kBlock = 1 << 20;
        std::unique_ptr<char[]> buffer(new char[kBlock]);
        if (Path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
            const Archive archive = openZip(Path);
            zip_stat_t stat;
            const zip_int64_t at = archive ? imageEntry(archive.get(), &stat) : -1;
            // The size libzip reports is checked before any byte is inflated, so an oversized
            // entry costs no reading.
            if (at < 0 || stat.size > zip_uint64_t(kGameImageLimit)) return false;
            std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), zip_uint64_t(at), 0), &zip_fclose);
            if (!entry) return false;
            auto feed = feeder(qint64(stat.size));
            done = true;
            for (zip_int64_t got; done && (got = zip_fread(entry.get(), buffer.get(), zip_uint64_t(kBlock))) != 0;)
                done = got > 0 && feed(buffer.get(), got);
            // A damaged entry says so at its close (its CRC).
            done = zip_fclose(entry.release()) == 0 && done;
        } else {
            QFile file(Path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() > kGameImageLimit) return false;
            auto feed = feeder(file.size());
            done = true;
            // file.read gives -1 on error, which ends the loop with false; 0 ends it at the end of
            // the file.
            for (qint64 got; done && (got = file.read(buffer.get(), kBlock)) != 0;) done = got > 0 && feed(buffer.get(), got);
        }
    }
    if (BytesRead) *BytesRead = read;
    return done;
}

QString GameImage_Hash(const QString& Path, QCryptographicHash::Algorithm Algorithm, bool WithoutCopierHeader)
{
    QCryptographicHash hash(Algorithm);
    if (!GameImage_Read(Path, WithoutCopierHeader, [&](const char* data, qint64 size) {
            hash.addData(QByteArrayView(data, size));
            return true;
        }))
        return QString();
    // toHex gives lower-case digits, as the header promises.
    return QString::fromLatin1(hash.result().toHex());
}

bool GameImage_ReadWhole(const QString& Path, bool WithoutCopierHeader, QByteArray* Image)
{
    Image->clear();
    // One allocation for a plain file; an archive's entry grows as it is read.
    if (IsRegularFile(Path) && !IsArchiveFileName(Path)) Image->reserve(qsizetype(std::min(QFileInfo(Path).size(), kGameImageLimit)));
    return GameImage_Read(Path, WithoutCopierHeader, [Image](const char* data, qint64 size) {
        Image->append(data, qsizetype(size));
        return true;
    });
}
