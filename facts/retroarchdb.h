#pragma once
// RetroArch's own game database (the .rdb files of its "database/rdb" folder): the bytes
// "RARCHDB\0", the 64-bit big-endian offset of a closing map {"count": N}, and between them one
// MessagePack map per game (crc, size, sha1 and md5 as raw bytes; name, developer, genre, users,
// releaseyear, ...). Read with the MessagePack library, within limits a game's record never
// needs, so a damaged or hostile file is refused with its reason and never exhausts memory.

#include "facts/gamefacts.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// One game's record as the file holds it.
struct RdbRecord {
    QString Name;
    bool HasCrc = false;
    quint32 Crc = 0;
    qint64 Size = -1;  // -1: not said
    QByteArray Sha1;   // 20 raw bytes, or empty
    GameFacts Facts;   // each from FactSource::RetroArchDatabase
};

// The most a database file may be (RetroArch's SNES one is 2 MB).
inline constexpr qint64 kRdbMaxBytes = 64LL * 1024 * 1024;

// What finds a record again: its keys and where it lies in the file.
struct RdbKeys {
    quint32 Offset = 0, Length = 0; // of its map in the file's bytes
    bool HasCrc = false, HasSha1 = false;
    quint32 Crc = 0;
    qint64 Size = -1;
    std::array<quint8, 20> Sha1{};
};

// Why a reading stopped: at the end, or at damage.
enum class RdbStop { End, NotADatabase, Cut, NotAMap, Damaged };
// Calls Each with the keys of every game record of Bytes, in file order, until the end or the
// damage; Read is the number of records read. The facts are not decoded.
RdbStop RetroArchDb_Scan(const QByteArray& Bytes, const std::function<void(const RdbKeys&)>& Each, int* Read);
// The whole record Keys were scanned from (Bytes unchanged since).
RdbRecord RetroArchDb_RecordAt(const QByteArray& Bytes, const RdbKeys& Keys);
// Calls Record for every game record of Bytes, decoded whole.
RdbStop RetroArchDb_Decode(const QByteArray& Bytes, const std::function<void(RdbRecord&&)>& Record, int* Read);
// The same, with the reason said in Error ("" when all were read). The number of records read.
int RetroArchDb_Read(const QByteArray& Bytes, const std::function<void(RdbRecord&&)>& Record, QString* Error);

// The games of RetroArch's SNES databases, found by the SHA-1 of the image without its copier
// header, else by its CRC32 and size (as RetroArch's own scanner matches). The file's bytes are
// kept as they are and a record decoded when its game is asked for: reading a database costs
// little more than passing over it, and memory little more than its size.
class RetroArchDbIndex {
public:
    // Reads one .rdb file; false with Problem when it could not be read whole (what was read
    // before the damage is kept).
    bool addFile(const QString& Path, QString* Problem);
    // Sha1: 20 raw bytes (or empty); Size: of the image without its copier header.
    GameFacts factsOf(const QByteArray& Sha1, quint32 Crc, qint64 Size) const;
    qsizetype size() const { return qsizetype(m_records.size()); }

private:
    struct Record {
        int File;
        RdbKeys Keys;
    };
    GameFacts factsAt(const Record& Found) const;
    void index();
    QList<QByteArray> m_files;
    std::vector<Record> m_records;
    // Open-addressed tables of record numbers (by SHA-1, by CRC32), made again after each file:
    // a power of two at least twice the records, kEmpty where none.
    static constexpr quint32 kEmpty = 0xFFFFFFFF;
    std::vector<quint32> m_bySha1, m_byCrc;
};

