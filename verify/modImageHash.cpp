/*
 * Computes a game image's hashes in one read. GameImage_Read hands each chunk to a Hasher, which
 * updates CRC32, SHA-1 and, only when asked, MD5 together, and counts the image bytes. finish then
 * turns these into an ImageHashes marked Ok. A failed read returns a default result with Ok false.
 * The hex helpers format hashes in lower case.
 */
#include "verify/modImageHash.h"

#include "archive/modGameImage.h"

#include <memory>
#include <openssl/evp.h>
#include <zlib.h>

namespace {
// Every hash fed from one reading of the image.
class Hasher {
public:
    explicit Hasher(bool md5)
    {
        // SHA-1 is always computed; the MD5 context exists only on request, and feed and finish
        // test its pointer to decide whether to use it.
        EVP_DigestInit_ex(m_sha1.get(), EVP_sha1(), nullptr);
        if (md5) {
            m_md5.reset(EVP_MD_CTX_new());
            EVP_DigestInit_ex(m_md5.get(), EVP_md5(), nullptr);
        }
    }
    void feed(const char* data, qint64 size)
    {
        // crc32_z takes a z_size_t length, so large chunks need not be split into uInt-sized
        // pieces.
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
    qint64 m_size = 0;
    // zlib's initial CRC value; each feed chains on from the previous one.
    uLong m_crc = crc32_z(0, nullptr, 0);
    Context m_sha1{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    Context m_md5{nullptr, &EVP_MD_CTX_free};
};
} // namespace

ImageHashes ImageHashes_Of(const QString& Path, bool WithMd5, const std::atomic_bool* Cancel)
{
    Hasher hasher(WithMd5);
    qint64 read = 0;
    if (!GameImage_Read(Path, true, [&](const char* data, qint64 size) {
            hasher.feed(data, size);
            // Returning false asks the reader to stop; a relaxed load is enough because only the
            // flag itself is read.
            return !(Cancel && Cancel->load(std::memory_order_relaxed));
        }, &read))
        return {};
    ImageHashes hashes = hasher.finish();
    // BytesRead counts what was read from the file or the archive entry, which can differ from
    // ImageSize when a copier header is left out.
    hashes.BytesRead = read;
    return hashes;
}

QString ImageHashes_Hex(const std::uint8_t* Bytes, std::size_t Count)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(Bytes), qsizetype(Count)).toHex());
}

// Zero-padded to eight digits: 0x1a2b gives "00001a2b".
QString ImageHashes_Crc32Hex(std::uint32_t Crc32) { return QStringLiteral("%1").arg(Crc32, 8, 16, QLatin1Char('0')); }
