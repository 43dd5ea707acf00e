#pragma once
// DAT files in the Logiqx XML format No-Intro publishes (<datafile>, <header><name>, <game> or
// <machine> with <rom name size crc md5 sha1 status>), read as a stream into a compact table:
// a DAT's games cost their names and a few dozen bytes per ROM, never the file's size in objects.
// No widgets here.

#include <QString>
#include <QStringView>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

inline int Dat_HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Hex text (as DATs and the kept hashes write it) into Bytes; false unless it is exactly that
// many bytes of hex.
template <std::size_t N>
bool Dat_FromHex(QStringView text, std::array<std::uint8_t, N>& bytes)
{
    if (text.size() != qsizetype(2 * N)) return false;
    const char16_t* c = text.utf16();
    for (std::size_t i = 0; i < N; ++i) {
        const int high = Dat_HexDigit(c[2 * i]), low = Dat_HexDigit(c[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = std::uint8_t(high << 4 | low);
    }
    return true;
}

// The largest DAT read (the largest No-Intro DATs are a few tens of MB).
inline constexpr qint64 kDatLimit = 128 * 1024 * 1024;
// No DAT nests its elements deeper than a few levels; a file that does is refused, not followed.
inline constexpr int kDatMaxDepth = 64;

struct DatRom {
    std::array<std::uint8_t, 20> Sha1{};
    std::array<std::uint8_t, 16> Md5{};
    std::uint32_t Crc32 = 0;
    std::uint32_t Game = 0; // index into the games
    qint64 Size = -1;
    std::uint8_t Has = 0;   // kHasCrc | kHasMd5 | kHasSha1
    bool BadDump = false;
};
inline constexpr std::uint8_t kHasCrc = 1, kHasMd5 = 2, kHasSha1 = 4;

class DatSet {
public:
    // Reads one DAT and adds its games; false with Error saying why (the DAT then adds nothing).
    bool add(const QString& FileName, QString* Error);
    // The ROM an image is, by SHA-1 where the DAT has it, else MD5, else CRC32 and size.
    const DatRom* find(std::uint32_t Crc32, const std::array<std::uint8_t, 20>& Sha1,
                       const std::array<std::uint8_t, 16>* Md5, qint64 Size) const;
    // True when some ROM can only be matched by MD5 (the hashing then reads MD5 too).
    bool needsMd5() const { return m_md5Only; }
    std::size_t romCount() const { return m_roms.size(); }
    std::size_t gameCount() const { return m_gameNameAt.size(); }
    const std::vector<DatRom>& roms() const { return m_roms; }
    QString gameName(std::uint32_t Game) const;
    // The name of the DAT (its header's <name>, else its file name) a game came from.
    QString datName(std::uint32_t Game) const;
    QStringList files() const { return m_files; }
    // The name of each DAT read, in the order read.
    QStringList datNames() const { return m_datNames; }

private:
    void index();
    std::vector<DatRom> m_roms;
    std::vector<std::uint32_t> m_bySha1, m_byMd5, m_byCrc; // ROM positions, sorted by the key
    QByteArray m_names;                      // every game's name, UTF-8, back to back
    std::vector<std::uint32_t> m_gameNameAt; // where each game's name starts in m_names
    std::vector<std::uint16_t> m_gameDat;    // which DAT each game came from
    QStringList m_datNames;
    QStringList m_files;
    bool m_md5Only = false;
};
