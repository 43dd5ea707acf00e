#pragma once
// Finds and decodes the 32-byte internal header of a SNES game image.

#include "rominfo/modRomTables.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

// Where the header may stand, in the order they are tried.
inline constexpr std::array<qint64, 4> RomHeaderCandidates = {0x81C0, 0x7FC0, 0x101C0, 0xFFC0};
inline constexpr int RomHeaderSize = 32;
using RomHeader = std::array<quint8, RomHeaderSize>;

// Reads the 32 bytes at an offset; false when they are not all there.
struct RomHeaderReader {
    virtual ~RomHeaderReader() = default;
    virtual bool read(qint64 offset, RomHeader& out) = 0;
    // The image's size in bytes; -1 when unknown.
    virtual qint64 size() const = 0;
};

// True for the candidates behind a 512-byte copier header.
inline constexpr bool IsCopierCandidate(qint64 offset) { return offset % 0x8000 == 0x1C0; }
// A copier header is taken to be there when the size leaves 512 bytes over whole KiB, as every
// image is a multiple of 1 KiB.
inline constexpr bool HasCopierHeader(qint64 size) { return size >= 0 && size % 1024 == 512; }

// A game file opened for reading; closes itself. The candidates come in pairs 0x200 bytes apart
// (without and with a copier header), so each pair is read from the file in one go.
class RomFile final : public RomHeaderReader {
public:
    explicit RomFile(const QString& path);
    ~RomFile() override;
    RomFile(const RomFile&) = delete;
    RomFile& operator=(const RomFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool read(qint64 offset, RomHeader& out) override;
    qint64 size() const override { return m_size; }
    // Reads up to size bytes at offset; got says how many were there. False on a read error.
    bool readAt(qint64 offset, quint8* out, int size, int* got);

private:
    static constexpr int kSpanSize = 0x200 + RomHeaderSize;
    struct Span {
        qint64 start = -1;
        int size = 0; // bytes the file had there
        std::array<quint8, kSpanSize> bytes{};
    };

    int m_fd = -1;
    qint64 m_size = -1;
    std::array<Span, 2> m_spans{}; // the pair at 0x7FC0 and the pair at 0xFFC0
};

// The header search: the first candidate whose checksum and complement add up to 0xFFFF; when
// none does, the first to pass the bitwise-OR test (an erased area passes nowhere, and at the
// last candidate ends the search); when none passes, the first candidate. The copier-header
// candidates count only in images with a copier header. Its bytes, or nothing when the search
// fails or the header it settles on lies beyond the end of the file.
std::optional<RomHeader> FindRomHeader(RomHeaderReader& reader);
std::optional<RomHeader> FindRomHeader(QByteArrayView image);
// The offset the search settles on, or nothing when it fails.
std::optional<qint64> FindRomHeaderOffset(RomHeaderReader& reader);

// The 21 title bytes with blanks trimmed at both ends.
QString RomHeaderTitle(const RomHeader& header);

// The checksum a cartridge's header should hold for this image (copier header left out): the
// 16-bit sum of its bytes, with a size that is no power of two counted as the cartridge mirrors
// it, its last part repeated up to the next power of two.
quint16 RomImageChecksum(QByteArrayView image);

// How the stored checksum compares with the image's own.
enum class ChecksumVerdict { Unknown, Matches, DoesNotMatch };

class clsRomInfo {
public:
    clsRomInfo();

    // Reads the header of the file into the eleven texts and checks the stored checksum against
    // the image; false (texts unchanged) when the path is empty, names no readable file, or holds
    // no header.
    bool ReadROM(const QString& path);
    // Texts 1 to 11; a null QString for any other index.
    QString GameData(int index) const;
    // The last read's checksum verdict, and the image's own checksum when it was computed.
    ChecksumVerdict Verdict() const { return m_verdict; }
    std::optional<quint16> ImageChecksum() const { return m_imageChecksum; }
    // The verdict as the information window words it.
    QString VerdictText() const;
    // A 16-bit checksum as the information window shows it: "0xDC66 (56422)".
    static QString ChecksumText(quint16 Value);

    // Decodes a header into the eleven texts; subtype is the byte before it, when known.
    void GetInfo(const RomHeader& header, std::optional<quint8> subtype = std::nullopt);

    // Images larger than this are not read whole: their checksum is not verified.
    static constexpr qint64 MaxVerifiedSize = qint64(32) << 20;

private:
    LicenseeTable m_licensees;
    std::array<QString, 11> m_data;
    ChecksumVerdict m_verdict = ChecksumVerdict::Unknown;
    std::optional<quint16> m_imageChecksum;
};
