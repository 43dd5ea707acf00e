#include "archive/modGameImage.h"

#include "archive/mod7z.h"
#include "archive/modExtractGame.h"
#include "launch/modWinAPI.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <zip.h>

namespace {
bool hasCopierHeader(qint64 size) { return size % 1024 == 512; }

// Hashes what read() gives, the first 512 bytes left out when asked.
template <typename Read>
QString hashStream(Read read, qint64 size, QCryptographicHash::Algorithm algorithm, bool skipHeader)
{
    QCryptographicHash hash(algorithm);
    qint64 skip = skipHeader && hasCopierHeader(size) ? 512 : 0;
    qint64 total = 0;
    char buffer[65536];
    for (qint64 got; (got = read(buffer, qint64(sizeof buffer))) > 0;) {
        total += got;
        if (total > kGameImageLimit) return QString();
        const qint64 dropped = qMin(skip, got);
        skip -= dropped;
        hash.addData(QByteArrayView(buffer + dropped, got - dropped));
    }
    return QString::fromLatin1(hash.result().toHex());
}
} // namespace

namespace {
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
Archive openZip(const QString& path)
{
    int error = 0;
    return Archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error), &zip_discard);
}
// The index of the image's entry, with its name and size; -1 when none.
zip_int64_t imageEntry(zip_t* archive, zip_stat_t* stat)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (zip_stat_index(archive, zip_uint64_t(i), 0, stat) != 0 || !(stat->valid & ZIP_STAT_NAME) ||
            !(stat->valid & ZIP_STAT_SIZE))
            continue;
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

QString GameImage_Hash(const QString& Path, QCryptographicHash::Algorithm Algorithm, bool WithoutCopierHeader)
{
    if (!IsRegularFile(Path)) return QString();
    if (Path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        // The image comes in blocks; the first 512 bytes of a copier's image are left out once
        // its size is known, so the blocks are kept until the end.
        QByteArray image;
        if (!SevenZip_ReadImage(Path, [&](const char* data, qint64 size) {
                image.append(data, size);
                return true;
            }, nullptr, kGameImageLimit))
            return QString();
        qint64 at = 0;
        return hashStream([&](char* data, qint64 max) {
            const qint64 n = qMin(max, qint64(image.size()) - at);
            memcpy(data, image.constData() + at, size_t(n));
            at += n;
            return n;
        }, image.size(), Algorithm, WithoutCopierHeader);
    }
    if (!Path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        QFile file(Path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kGameImageLimit) return QString();
        return hashStream([&](char* data, qint64 max) { return file.read(data, max); }, file.size(), Algorithm, WithoutCopierHeader);
    }
    const Archive archive = openZip(Path);
    zip_stat_t stat;
    const zip_int64_t at = archive ? imageEntry(archive.get(), &stat) : -1;
    if (at < 0 || stat.size > zip_uint64_t(kGameImageLimit)) return QString();
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), zip_uint64_t(at), 0), &zip_fclose);
    if (!entry) return QString();
    return hashStream([&](char* data, qint64 max) { return qint64(zip_fread(entry.get(), data, zip_uint64_t(max))); },
                      qint64(stat.size), Algorithm, WithoutCopierHeader);
}
