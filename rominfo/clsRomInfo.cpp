#include "rominfo/clsRomInfo.h"

#include <QFile>
#include <QFileInfo>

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
        if (offset < 0 || offset + RomHeaderSize > m_image.size()) return false;
        std::memcpy(out.data(), m_image.data() + offset, RomHeaderSize);
        return true;
    }

private:
    QByteArrayView m_image;
};

quint16 word(const RomHeader& header, int at) { return quint16(header[at] | (header[at + 1] << 8)); }

} // namespace

RomFile::RomFile(const QString& path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
{
}

RomFile::~RomFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

bool RomFile::readDirect(qint64 offset, quint8* out, int size, int* got)
{
    *got = 0;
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
        const qint64 start = i == 0 ? 0x7FC0 : 0xFFC0;
        if (offset < start || offset + RomHeaderSize > start + kSpanSize) continue;
        Span& span = m_spans[i];
        if (span.start != start) {
            if (!readDirect(start, span.bytes.data(), kSpanSize, &span.size)) return false;
            span.start = start;
        }
        if (offset + RomHeaderSize > start + span.size) return false; // beyond the end
        std::memcpy(out.data(), span.bytes.data() + (offset - start), RomHeaderSize);
        return true;
    }
    int got = 0;
    return readDirect(offset, out.data(), RomHeaderSize, &got) && got == RomHeaderSize;
}

std::optional<qint64> FindRomHeaderOffset(RomHeaderReader& reader)
{
    RomHeader header{};
    for (std::size_t i = 0; i < RomHeaderCandidates.size(); ++i) {
        const qint64 candidate = RomHeaderCandidates[i];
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
    return RomHeaderCandidates.front();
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
    QString title = QString::fromLatin1(reinterpret_cast<const char*>(header.data()), 21);
    qsizetype start = 0;
    qsizetype end = title.size();
    while (start < end && title.at(start) == QLatin1Char(' ')) ++start;
    while (end > start && title.at(end - 1) == QLatin1Char(' ')) --end;
    return title.mid(start, end - start);
}

clsRomInfo::clsRomInfo() : m_licensees(BuildLicenseeTable()) {}

bool clsRomInfo::ReadROM(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) return false;
    RomFile file(path);
    if (!file.isOpen()) return false;
    const std::optional<RomHeader> header = FindRomHeader(file);
    if (!header) return false;
    GetInfo(*header);
    return true;
}

QString clsRomInfo::GameData(int index) const
{
    if (index < 1 || index > int(m_data.size())) return QString();
    return m_data[index - 1];
}

void clsRomInfo::GetInfo(const RomHeader& header)
{
    const int mapMode = header[21];
    m_data[0] = BankLayoutText(mapMode & 0x0F);
    m_data[1] = QString::number(word(header, 30));
    m_data[2] = CountryText(header[25]);
    m_data[3] = RomHeaderTitle(header);
    m_data[4] = QStringLiteral("1.") + QString::number(header[27]);
    m_data[5] = QString::number(word(header, 28));
    m_data[6] = m_licensees[header[26]];
    m_data[7] = RomSizeText(header[23]);
    m_data[8] = RomSpeedText(mapMode >> 4);
    m_data[9] = RomTypeText(header[22]);
    m_data[10] = SramSizeText(header[24]);
}
