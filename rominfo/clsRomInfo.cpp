/*
 * Finds and decodes the internal header of a cartridge image and checks the header's checksum
 * against the sum of the image's bytes. RomHeaderReader hides where the bytes come from:
 * MemoryReader serves an image held in memory, and RomFile serves a file read with pread, caching
 * the two spans around the usual header places. FindRomHeaderOffset chooses among
 * RomHeaderCandidates. clsRomInfo::ReadROM reads the header, the byte before it and, up to
 * MaxVerifiedSize, the whole image to set the checksum verdict. GetInfo fills the text fields that
 * GameData returns by a 1-based index.
 */
#include "rominfo/clsRomInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class MemoryReader final : public RomHeaderReader {
public:
    explicit MemoryReader(QByteArrayView image) : m_image(image) {}
    bool read(qint64 offset, RomHeader& out) override
    {
        // A header that would run past the image's end is refused, which the finder counts as the
        // candidate not passing.
        if (offset < 0 || offset + RomHeaderSize > m_image.size()) return false;
        std::memcpy(out.data(), m_image.data() + offset, RomHeaderSize);
        return true;
    }
    qint64 size() const override { return m_image.size(); }

private:
    QByteArrayView m_image;
};

// A little-endian word: bytes 0x34 then 0x12 give 0x1234.
quint16 word(const RomHeader& header, int at) { return quint16(header[at] | (header[at + 1] << 8)); }

quint64 byteSum(const uchar* bytes, qint64 size)
{
    // Unsigned 32-bit lanes the compiler can vectorise; flushed before they could overflow.
    quint64 total = 0;
    while (size > 0) {
        // Parts of 2^24 bytes keep the 32-bit lane safe: 16 777 216 × 255 = 4 278 190 080, below
        // 2^32.
        const qint64 part = std::min<qint64>(size, qint64(1) << 24);
        quint32 sum = 0;
        for (qint64 i = 0; i < part; ++i) sum += bytes[i];
        total += sum;
        bytes += part;
        size -= part;
    }
    return total;
}

// The sum of size bytes seen through a window of span bytes (a power of two), the cartridge's
// mirroring filling what the bytes leave over.
quint64 mirroredSum(const uchar* bytes, qint64 size, qint64 span)
{
    // Example: a 3 MiB image in a 4 MiB span sums its first 2 MiB plus twice its last 1 MiB,
    // because the 1 MiB rest fills the 2 MiB upper half twice.
    if (size >= span) return byteSum(bytes, span);
    const qint64 half = span / 2;
    if (size <= half) return 2 * mirroredSum(bytes, size, half);
    return byteSum(bytes, half) + mirroredSum(bytes + half, size - half, half);
}

} // namespace

RomFile::RomFile(const QString& path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
    struct stat info {};
    // A failed open leaves m_fd negative and m_size unset, and every read then returns false.
    if (m_fd < 0) return;
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A folder, device or pipe is no game image (a pipe would wait for a writer).
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_size = info.st_size;
}

RomFile::~RomFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

// Retries on EINTR and stops early at end of file, still returning true; *got tells the caller how
// many bytes arrived, so callers must check it against size.
bool RomFile::readAt(qint64 offset, quint8* out, int size, int* got)
{
    *got = 0;
    if (m_fd < 0) return false;
    while (*got < size) {
        const ssize_t n = ::pread(m_fd, out + *got, size_t(size - *got), offset + *got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false; // a folder, or a read error
        if (n == 0) break;       // end of file
        *got += int(n);
    }
    return true;
}

bool RomFile::read(qint64 offset, RomHeader& out)
{
    if (m_fd < 0) return false;
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        // The first span holds the header area at 0x7FC0 and any later one the area at 0xFFC0; a
        // span is read from the file once, and its start then marks it as loaded.
        const qint64 start = i == 0 ? 0x7FC0 : 0xFFC0;
        if (offset < start || offset + RomHeaderSize > start + kSpanSize) continue;
        Span& span = m_spans[i];
        if (span.start != start) {
            if (!readAt(start, span.bytes.data(), kSpanSize, &span.size)) return false;
            span.start = start;
        }
        // A file shorter than the span leaves span.size below kSpanSize, so a header reaching past
        // the bytes actually read fails.
        if (offset + RomHeaderSize > start + span.size) return false; // beyond the end
        std::memcpy(out.data(), span.bytes.data() + (offset - start), RomHeaderSize);
        return true;
    }
    // Any other offset is read straight from the file and must yield a whole header.
    int got = 0;
    return readAt(offset, out.data(), RomHeaderSize, &got) && got == RomHeaderSize;
}

std::optional<qint64> FindRomHeaderOffset(RomHeaderReader& reader)
{
    // Candidates that only make sense after a copier header are tried only when the file's size
    // says one is present.
    const bool copier = HasCopierHeader(reader.size());
    auto admitted = [copier](qint64 candidate) { return copier || !IsCopierCandidate(candidate); };
    RomHeader header{};
    // A checksum and complement that add up are a header's; code and padding seldom hold one.
    for (const qint64 candidate : RomHeaderCandidates) {
        if (!admitted(candidate) || !reader.read(candidate, header)) continue;
        // Example: complement 0x1234 and checksum 0xEDCB add up to 0xFFFF, so that candidate is
        // taken at once.
        if (word(header, 28) + word(header, 30) == 0xFFFF) return candidate;
    }
    // The second pass is looser: complement and checksum only need to cover every bit between
    // them. If nothing passes, the first admitted candidate is returned, or none at all when no
    // candidate is admitted.
    std::optional<qint64> first;
    for (std::size_t i = 0; i < RomHeaderCandidates.size(); ++i) {
        const qint64 candidate = RomHeaderCandidates[i];
        if (!admitted(candidate)) continue;
        if (!first) first = candidate;
        if (!reader.read(candidate, header)) continue; // beyond the end: does not pass
        const quint16 complement = word(header, 28);
        const quint16 checksum = word(header, 30);
        if (complement == 0xFFFF && checksum == 0xFFFF) {
            // Erased: at the last place there is no header at all.
            if (i == RomHeaderCandidates.size() - 1) return std::nullopt;
            continue;
        }
        if ((complement | checksum) == 0xFFFF) return candidate;
    }
    return first;
}

std::optional<RomHeader> FindRomHeader(RomHeaderReader& reader)
{
    const std::optional<qint64> offset = FindRomHeaderOffset(reader);
    if (!offset) return std::nullopt;
    RomHeader header{};
    if (!reader.read(*offset, header)) return std::nullopt;
    return header;
}

std::optional<RomHeader> FindRomHeader(QByteArrayView image)
{
    MemoryReader reader(image);
    return FindRomHeader(reader);
}

QString RomHeaderTitle(const RomHeader& header)
{
    // The title is the header's first 21 bytes read as Latin-1; only spaces are trimmed, so other
    // padding bytes stay in it.
    QString title = QString::fromLatin1(reinterpret_cast<const char*>(header.data()), 21);
    qsizetype start = 0;
    qsizetype end = title.size();
    while (start < end && title.at(start) == QLatin1Char(' ')) ++start;
    while (end > start && title.at(end - 1) == QLatin1Char(' ')) --end;
    return title.mid(start, end - start);
}

quint16 RomImageChecksum(QByteArrayView image)
{
    const qint64 size = image.size();
    if (size == 0) return 0;
    // Example: a 0x180000-byte image gets a span of 0x200000; the sum is then cut to its low 16
    // bits.
    qint64 span = 1;
    while (span < size) span *= 2;
    return quint16(mirroredSum(reinterpret_cast<const uchar*>(image.data()), size, span));
}

clsRomInfo::clsRomInfo() : m_licensees(BuildLicenseeTable()) {}

bool clsRomInfo::ReadROM(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) return false;
    RomFile file(path);
    if (!file.isOpen()) return false;
    const std::optional<qint64> offset = FindRomHeaderOffset(file);
    RomHeader header{};
    if (!offset || !file.read(*offset, header)) return false;
    std::optional<quint8> subtype;
    quint8 before = 0;
    int got = 0;
    // When the header starts at offset 0, the read at -1 fails and no subtype is passed to
    // GetInfo.
    if (file.readAt(*offset - 1, &before, 1, &got) && got == 1) subtype = before;
    GetInfo(header, subtype);

    // The verdict and the image checksum are reset, so that an image too large or unreadable shows
    // Unknown rather than the previous file's result.
    m_verdict = ChecksumVerdict::Unknown;
    m_imageChecksum.reset();
    const qint64 size = file.size();
    if (size > 0 && size <= MaxVerifiedSize) {
        QByteArray image(size, Qt::Uninitialized);
        if (file.readAt(0, reinterpret_cast<quint8*>(image.data()), int(size), &got) && got == size) {
            // The 512-byte copier header is not part of the cartridge, so it is left out of the
            // sum.
            const qsizetype skip = HasCopierHeader(size) ? 512 : 0;
            m_imageChecksum = RomImageChecksum(QByteArrayView(image).sliced(skip));
            m_verdict = *m_imageChecksum == word(header, 30) ? ChecksumVerdict::Matches
                                                             : ChecksumVerdict::DoesNotMatch;
        }
    }
    // Returns true once the header was decoded, even when the checksum could not be verified.
    return true;
}

QString clsRomInfo::VerdictText() const
{
    switch (m_verdict) {
    case ChecksumVerdict::Matches: return QCoreApplication::translate("clsRomInfo", "matches the image");
    case ChecksumVerdict::DoesNotMatch:
        return QCoreApplication::translate("clsRomInfo", "does not match: bad dump, hack or translation; the image sums to %1")
            .arg(ChecksumText(m_imageChecksum.value_or(0)));
    case ChecksumVerdict::Unknown: break;
    }
    return QCoreApplication::translate("clsRomInfo", "cannot be verified");
}

QString clsRomInfo::ChecksumText(quint16 Value)
{
    // Example: 0x1A2B is padded to four hex digits, upper-cased, its prefix lowered back to "0x",
    // and the decimal added, giving "0x1A2B (6699)".
    return QStringLiteral("0x%1 (%2)").arg(Value, 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x")).arg(Value);
}

QString clsRomInfo::GameData(int index) const
{
    // The index is 1-based: 1 to the field count returns a field, and anything else returns an
    // empty string.
    if (index < 1 || index > int(m_data.size())) return QString();
    return m_data[index - 1];
}

void clsRomInfo::GetInfo(const RomHeader& header, std::optional<quint8> subtype)
{
    // The low four bits of byte 21 give the bank layout, and the whole byte gives the speed.
    const int mapMode = header[21];
    m_data[0] = BankLayoutText(mapMode & 0x0F);
    m_data[1] = QString::number(word(header, 30));
    m_data[2] = CountryText(header[25]);
    m_data[3] = RomHeaderTitle(header);
    // The version is shown as "1." plus byte 27, so 0 reads "1.0".
    m_data[4] = QStringLiteral("1.") + QString::number(header[27]);
    m_data[5] = QString::number(word(header, 28));
    m_data[6] = m_licensees[header[26]];
    m_data[7] = RomSizeText(header[23]);
    m_data[8] = RomSpeedText(mapMode);
    m_data[9] = RomTypeText(header[22], subtype);
    m_data[10] = SramSizeText(header[24]);
}
