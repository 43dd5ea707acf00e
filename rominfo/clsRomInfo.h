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
};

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

private:
    static constexpr int kSpanSize = 0x200 + RomHeaderSize;
    struct Span {
        qint64 start = -1;
        int size = 0; // bytes the file had there
        std::array<quint8, kSpanSize> bytes{};
    };
    bool readDirect(qint64 offset, quint8* out, int size, int* got);

    int m_fd = -1;
    std::array<Span, 2> m_spans{}; // the pair at 0x7FC0 and the pair at 0xFFC0
};

// The header search: its bytes, or nothing when the search fails or the header it settles on
// lies beyond the end of the file.
std::optional<RomHeader> FindRomHeader(RomHeaderReader& reader);
std::optional<RomHeader> FindRomHeader(QByteArrayView image);
// The offset the search settles on, or nothing when it fails.
std::optional<qint64> FindRomHeaderOffset(RomHeaderReader& reader);

// The 21 title bytes with blanks trimmed at both ends.
QString RomHeaderTitle(const RomHeader& header);

class clsRomInfo {
public:
    clsRomInfo();

    // Reads the header of the file into the eleven texts; false (texts unchanged) when the path
    // is empty, names no readable file, or holds no header.
    bool ReadROM(const QString& path);
    // Texts 1 to 11; a null QString for any other index.
    QString GameData(int index) const;

    // Decodes a header into the eleven texts.
    void GetInfo(const RomHeader& header);

private:
    LicenseeTable m_licensees;
    std::array<QString, 11> m_data;
};
