#include "verify/modImageHash.h"

#include "archive/mod7z.h"
#include "archive/modExtractGame.h"
#include "archive/modGameImage.h"
#include "launch/modWinAPI.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <openssl/evp.h>
#include <zip.h>
#include <zlib.h>

namespace {
// One pass over the image's bytes: the copier header is left out once, then every hash is fed.
class Hasher {
public:
    Hasher(qint64 totalSize, bool md5) : m_skip(totalSize % 1024 == 512 ? 512 : 0)
    {
        EVP_DigestInit_ex(m_sha1.get(), EVP_sha1(), nullptr);
        if (md5) {
            m_md5.reset(EVP_MD_CTX_new());
            EVP_DigestInit_ex(m_md5.get(), EVP_md5(), nullptr);
        }
    }
    void feed(const char* data, qint64 size)
    {
        const qint64 dropped = qMin(m_skip, size);
        m_skip -= dropped;
        data += dropped;
        size -= dropped;
        if (size <= 0) return;
        m_crc = crc32_z(m_crc, reinterpret_cast<const Bytef*>(data), z_size_t(size));
        EVP_DigestUpdate(m_sha1.get(), data, size_t(size));
        if (m_md5) EVP_DigestUpdate(m_md5.get(), data, size_t(size));
        m_size += size;
    }
    ImageHashes finish()
    {
        ImageHashes hashes;
        hashes.Ok = true;
        hashes.Crc32 = std::uint32_t(m_crc);
        EVP_DigestFinal_ex(m_sha1.get(), hashes.Sha1.data(), nullptr);
        if (m_md5) {
            EVP_DigestFinal_ex(m_md5.get(), hashes.Md5.data(), nullptr);
            hashes.HasMd5 = true;
        }
        hashes.ImageSize = m_size;
        return hashes;
    }

private:
    using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
    qint64 m_skip;
    qint64 m_size = 0;
    uLong m_crc = crc32_z(0, nullptr, 0);
    Context m_sha1{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    Context m_md5{nullptr, &EVP_MD_CTX_free};
};

bool cancelled(const std::atomic_bool* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }
} // namespace

ImageHashes ImageHashes_Of(const QString& Path, bool WithMd5, const std::atomic_bool* Cancel)
{
    if (!IsRegularFile(Path)) return {};
    constexpr qint64 kBlock = 1 << 20;
    if (Path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        // The image's size (for its copier header) is known at its end: kept until then.
        QByteArray image;
        if (!SevenZip_ReadImage(Path, [&](const char* data, qint64 size) {
                image.append(data, size);
                return !cancelled(Cancel);
            }, nullptr, kGameImageLimit))
            return {};
        Hasher hasher(image.size(), WithMd5);
        hasher.feed(image.constData(), image.size());
        ImageHashes hashes = hasher.finish();
        hashes.BytesRead = image.size();
        return hashes;
    }
    if (Path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        int error = 0;
        std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(QFile::encodeName(Path).constData(), ZIP_RDONLY, &error),
                                                               &zip_discard);
        if (!archive) return {};
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
                !(stat.valid & ZIP_STAT_SIZE) || !IsSnesFileName(QFileInfo(QString::fromUtf8(stat.name)).fileName()))
                continue;
            if (stat.size > zip_uint64_t(kGameImageLimit)) return {};
            std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), zip_uint64_t(i), 0), &zip_fclose);
            if (!entry) return {};
            Hasher hasher(qint64(stat.size), WithMd5);
            std::unique_ptr<char[]> buffer(new char[kBlock]);
            qint64 total = 0;
            for (zip_int64_t got; (got = zip_fread(entry.get(), buffer.get(), zip_uint64_t(kBlock))) != 0;) {
                if (got < 0 || cancelled(Cancel)) return {};
                total += got;
                if (total > kGameImageLimit) return {};
                hasher.feed(buffer.get(), got);
            }
            // A damaged entry says so at its close (its CRC).
            if (zip_fclose(entry.release()) != 0) return {};
            ImageHashes hashes = hasher.finish();
            hashes.BytesRead = total;
            return hashes;
        }
        return {};
    }
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() > kGameImageLimit) return {};
    Hasher hasher(file.size(), WithMd5);
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    qint64 total = 0;
    for (qint64 got; (got = file.read(buffer.get(), kBlock)) != 0;) {
        if (got < 0 || cancelled(Cancel)) return {};
        total += got;
        if (total > kGameImageLimit) return {};
        hasher.feed(buffer.get(), got);
    }
    ImageHashes hashes = hasher.finish();
    hashes.BytesRead = total;
    return hashes;
}

QString ImageHashes_Hex(const std::uint8_t* Bytes, std::size_t Count)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(Bytes), qsizetype(Count)).toHex());
}

QString ImageHashes_Crc32Hex(std::uint32_t Crc32) { return QStringLiteral("%1").arg(Crc32, 8, 16, QLatin1Char('0')); }
