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

#include <functional>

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

// Why a reading stopped: at the end, or at damage.
enum class RdbStop { End, NotADatabase, Cut, NotAMap, Damaged };
// Calls Record for every game record of Bytes, in file order, until the end or the damage; Read
// is the number of records read.
RdbStop RetroArchDb_Decode(const QByteArray& Bytes, const std::function<void(RdbRecord&&)>& Record, int* Read);
// The same, with the reason said in Error ("" when all were read). The number of records read.
int RetroArchDb_Read(const QByteArray& Bytes, const std::function<void(RdbRecord&&)>& Record, QString* Error);

// The games of RetroArch's SNES databases, found by the SHA-1 of the image without its copier
// header, else by its CRC32 and size (as RetroArch's own scanner matches).
class RetroArchDbIndex {
public:
    // Reads one .rdb file; false with Problem when it could not be read whole (what was read
    // before the damage is kept).
    bool addFile(const QString& Path, QString* Problem);
    // Sha1: 20 raw bytes (or empty); Size: of the image without its copier header.
    GameFacts factsOf(const QByteArray& Sha1, quint32 Crc, qint64 Size) const;
    qsizetype size() const { return m_records.size(); }

private:
    QList<RdbRecord> m_records;
    QHash<QByteArray, int> m_bySha1;
    QMultiHash<quint32, int> m_byCrc;
};

