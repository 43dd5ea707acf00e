/*
 * Reads RetroArch .rdb files into an index that keeps each file's bytes and only the scanned keys
 * of its records, decoding a record's facts only when factsOf finds it. addFile scans one file,
 * appends its bytes, then rebuilds two open-addressed tables, by SHA-1 and by CRC32, over all
 * records so far. factsOf probes those tables. stopText turns a scan's stop into the message
 * callers get.
 */
#include "facts/retroarchdb.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// Why a reading stopped, in the player's words ("" at the end).
QString stopText(RdbStop Stop, int Read)
{
    switch (Stop) {
    case RdbStop::End: return {};
    case RdbStop::NotADatabase: return QCoreApplication::translate("Facts", "it is not a RetroArch database");
    case RdbStop::Cut: return QCoreApplication::translate("Facts", "it is cut short after %1 records").arg(Read);
    // A record that fails is one past those read: after 3 good records, "record 4 is damaged".
    case RdbStop::NotAMap: return QCoreApplication::translate("Facts", "record %1 is not a map of fields").arg(Read + 1);
    case RdbStop::Damaged: return QCoreApplication::translate("Facts", "record %1 is damaged").arg(Read + 1);
    }
    return {};
}
} // namespace

int RetroArchDb_Read(const QByteArray& Bytes, const std::function<void(RdbRecord&&)>& Record, QString* Error)
{
    int read = 0;
    const RdbStop stop = RetroArchDb_Decode(Bytes, Record, &read);
    *Error = stopText(stop, read);
    return read;
}

namespace {
// A CRC's or a SHA-1's place in a table of Mask + 1 slots (a SHA-1's bytes are spread already).
std::size_t slotOfCrc(quint32 Crc, std::size_t Mask) { return std::size_t(Crc * 0x9E3779B1u) & Mask; }
// The SHA-1's first eight bytes read as a little-endian integer, then masked.
std::size_t slotOfSha1(const quint8* Sha1, std::size_t Mask) { return std::size_t(qFromLittleEndian<quint64>(Sha1)) & Mask; }
} // namespace

void RetroArchDbIndex::index()
{
    // A power of two, at least 16 and at least twice the records, so a mask replaces modulo: 40
    // records give 16, 32, 64, then 128 slots.
    std::size_t size = 16;
    while (size < 2 * m_records.size()) size *= 2;
    m_bySha1.assign(size, kEmpty);
    m_byCrc.assign(size, kEmpty);
    const std::size_t mask = size - 1;
    for (std::size_t at = 0; at < m_records.size(); ++at) {
        const RdbKeys& keys = m_records[at].Keys;
        if (keys.HasSha1) {
            std::size_t slot = slotOfSha1(keys.Sha1.data(), mask);
            while (m_bySha1[slot] != kEmpty) slot = (slot + 1) & mask;
            m_bySha1[slot] = quint32(at);
        }
        if (keys.HasCrc) {
            std::size_t slot = slotOfCrc(keys.Crc, mask);
            while (m_byCrc[slot] != kEmpty) slot = (slot + 1) & mask;
            m_byCrc[slot] = quint32(at);
        }
    }
}

bool RetroArchDbIndex::addFile(const QString& Path, QString* Problem)
{
    QByteArray bytes;
    if (!Facts_ReadFile(Path, kRdbMaxBytes, &bytes, Problem)) return false;
    // The index these bytes will take in m_files, which each kept record carries.
    const int file = int(m_files.size());
    int read = 0;
    // RetroArch's records take about 250 bytes each.
    m_records.reserve(m_records.size() + std::size_t(bytes.size() / 200));
    const RdbStop stop = RetroArchDb_Scan(
        bytes,
        [&](const RdbKeys& keys) {
            // A record with neither key could never be found, so it is not kept.
            if (keys.HasCrc || keys.HasSha1) m_records.push_back({file, keys});
        },
        &read);
    // Kept even after damage, as the records scanned before it point into these bytes.
    m_files.append(bytes);
    index();
    *Problem = stopText(stop, read);
    return stop == RdbStop::End;
}

GameFacts RetroArchDbIndex::factsAt(const Record& Found) const { return RetroArchDb_RecordAt(m_files[Found.File], Found.Keys).Facts; }

GameFacts RetroArchDbIndex::factsOf(const QByteArray& Sha1, quint32 Crc, qint64 Size) const
{
    if (m_records.empty()) return {};
    // Both tables share one size; with records present, index() has built them.
    const std::size_t mask = m_byCrc.size() - 1;
    if (Sha1.size() == 20)
        for (std::size_t slot = slotOfSha1(reinterpret_cast<const quint8*>(Sha1.constData()), mask); m_bySha1[slot] != kEmpty;
             slot = (slot + 1) & mask)
            if (std::memcmp(m_records[m_bySha1[slot]].Keys.Sha1.data(), Sha1.constData(), 20) == 0) return factsAt(m_records[m_bySha1[slot]]);
    // A record without a SHA-1 (or a game whose SHA-1 is not known) is matched by its CRC32 and
    // size; a record with a SHA-1 only by it. The first in file order wins.
    const Record* found = nullptr;
    for (std::size_t slot = slotOfCrc(Crc, mask); m_byCrc[slot] != kEmpty; slot = (slot + 1) & mask) {
        const Record& record = m_records[m_byCrc[slot]];
        // Qualifies on an equal CRC, a SHA-1 that did not already decide, and an unknown or equal
        // size. Records are appended in file order, so the lowest address is the earliest.
        if (record.Keys.Crc == Crc && (!record.Keys.HasSha1 || Sha1.isEmpty()) && (record.Keys.Size < 0 || record.Keys.Size == Size) &&
            (!found || &record < found))
            found = &record;
    }
    return found ? factsAt(*found) : GameFacts();
}
