#include "facts/retroarchdb.h"

#include <QCoreApplication>
#include <QtEndian>

// Header-only use: Debian's library needs no Boost for what is read here.
#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include <string_view>

namespace {
constexpr char kMagic[] = "RARCHDB";
constexpr std::size_t kHeaderBytes = 16;

// What one game's record may hold: a flat map of a few dozen keys, texts up to a long
// description, hashes of a few bytes. Anything larger is damage or a bomb.
const msgpack::unpack_limit kRecordLimit(/*array*/ 64, /*map*/ 256, /*str*/ 1 << 20, /*bin*/ 1 << 20, /*ext*/ 0, /*depth*/ 4);

// Texts and bytes are read where they lie in the file, never copied into the library's zone.
bool referInPlace(msgpack::type::object_type, std::size_t, void*) { return true; }

std::string_view keyOf(const msgpack::object& Key)
{
    if (Key.type == msgpack::type::STR) return {Key.via.str.ptr, Key.via.str.size};
    if (Key.type == msgpack::type::BIN) return {Key.via.bin.ptr, Key.via.bin.size};
    return {};
}

QString textOf(const msgpack::object& Value)
{
    switch (Value.type) {
    case msgpack::type::STR: return QString::fromUtf8(Value.via.str.ptr, qsizetype(Value.via.str.size)).trimmed();
    case msgpack::type::BIN: return QString::fromUtf8(Value.via.bin.ptr, qsizetype(Value.via.bin.size)).trimmed();
    case msgpack::type::POSITIVE_INTEGER: return QString::number(Value.via.u64);
    default: return {};
    }
}

QByteArray bytesOf(const msgpack::object& Value)
{
    if (Value.type == msgpack::type::BIN) return QByteArray(Value.via.bin.ptr, qsizetype(Value.via.bin.size));
    if (Value.type == msgpack::type::STR) return QByteArray(Value.via.str.ptr, qsizetype(Value.via.str.size));
    return {};
}

// The facts a record's keys name (RetroArch's own key names).
const std::pair<std::string_view, Fact> kRdbFacts[] = {
    {"developer", Fact::Developer}, {"publisher", Fact::Publisher}, {"genre", Fact::Genre},
    {"releaseyear", Fact::Year},    {"releasemonth", Fact::Month},  {"users", Fact::Players},
    {"franchise", Fact::Franchise}, {"serial", Fact::Serial},       {"esrb_rating", Fact::Rating},
    {"enhancement_hw", Fact::EnhancementChip}, {"region", Fact::Region}, {"description", Fact::Description},
};

RdbRecord recordOf(const msgpack::object& Map)
{
    RdbRecord record;
    for (std::uint32_t i = 0; i < Map.via.map.size; ++i) {
        const msgpack::object_kv& pair = Map.via.map.ptr[i];
        const std::string_view key = keyOf(pair.key);
        if (key == "name") {
            record.Name = textOf(pair.val);
        } else if (key == "crc") {
            const QByteArray crc = bytesOf(pair.val);
            if (crc.size() == 4) {
                record.HasCrc = true;
                record.Crc = qFromBigEndian<quint32>(crc.constData());
            }
        } else if (key == "size") {
            if (pair.val.type == msgpack::type::POSITIVE_INTEGER && pair.val.via.u64 < (1ULL << 40)) record.Size = qint64(pair.val.via.u64);
        } else if (key == "sha1") {
            const QByteArray sha1 = bytesOf(pair.val);
            if (sha1.size() == 20) record.Sha1 = sha1;
        } else {
            for (const auto& [name, fact] : kRdbFacts)
                if (key == name) {
                    const QString value = textOf(pair.val);
                    // RetroArch writes 0 for a year or a month it does not know.
                    if (!value.isEmpty() && value != QLatin1String("0")) record.Facts.insert(fact, {value, FactSource::RetroArchDatabase});
                }
        }
    }
    return record;
}
} // namespace

int RetroArchDb_Read(const QByteArray& Bytes, const std::function<void(RdbRecord&&)>& Record, QString* Error)
{
    Error->clear();
    if (Bytes.size() < qsizetype(kHeaderBytes) || std::memcmp(Bytes.constData(), kMagic, sizeof kMagic) != 0) {
        *Error = QCoreApplication::translate("Facts", "it is not a RetroArch database");
        return 0;
    }
    const quint64 metadata = qFromBigEndian<quint64>(Bytes.constData() + 8);
    const bool cut = metadata > quint64(Bytes.size());
    const std::size_t end = cut ? std::size_t(Bytes.size()) : std::size_t(metadata);
    int read = 0;
    std::size_t offset = kHeaderBytes;
    try {
        while (offset < end) {
            const msgpack::object_handle handle = msgpack::unpack(Bytes.constData(), end, offset, referInPlace, nullptr, kRecordLimit);
            const msgpack::object& item = handle.get();
            if (item.type == msgpack::type::NIL) break; // the end of the records
            if (item.type != msgpack::type::MAP) {
                *Error = QCoreApplication::translate("Facts", "record %1 is not a map of fields").arg(read + 1);
                return read;
            }
            Record(recordOf(item));
            ++read;
        }
    } catch (const msgpack::insufficient_bytes&) {
        *Error = QCoreApplication::translate("Facts", "it is cut short after %1 records").arg(read);
        return read;
    } catch (const std::exception&) {
        // A size past the limits (a bomb), a type byte that is none, a nesting too deep.
        *Error = QCoreApplication::translate("Facts", "record %1 is damaged").arg(read + 1);
        return read;
    }
    if (cut) *Error = QCoreApplication::translate("Facts", "it is cut short after %1 records").arg(read);
    return read;
}

bool RetroArchDbIndex::addFile(const QString& Path, QString* Problem)
{
    QByteArray bytes;
    if (!Facts_ReadFile(Path, kRdbMaxBytes, &bytes, Problem)) return false;
    // Equal values (a maker, a genre) share one text: thousands of records name a few hundred.
    QHash<QString, QString> texts;
    RetroArchDb_Read(
        bytes,
        [&](RdbRecord&& record) {
            if (!record.HasCrc && record.Sha1.isEmpty()) return;
            for (SourcedFact& fact : record.Facts) fact.Value = *texts.insert(fact.Value, fact.Value);
            const int at = int(m_records.size());
            if (!record.Sha1.isEmpty()) m_bySha1.insert(record.Sha1, at);
            if (record.HasCrc) m_byCrc.insert(record.Crc, at);
            m_records.append(std::move(record));
        },
        Problem);
    return Problem->isEmpty();
}

GameFacts RetroArchDbIndex::factsOf(const QByteArray& Sha1, quint32 Crc, qint64 Size) const
{
    if (const auto it = m_bySha1.constFind(Sha1); !Sha1.isEmpty() && it != m_bySha1.cend()) return m_records[*it].Facts;
    // A record without a SHA-1 (or a game whose SHA-1 is not known) is matched by its CRC32 and
    // size; a record with a SHA-1 only by it.
    for (auto it = m_byCrc.constFind(Crc); it != m_byCrc.cend() && it.key() == Crc; ++it) {
        const RdbRecord& record = m_records[*it];
        if ((record.Sha1.isEmpty() || Sha1.isEmpty()) && (record.Size < 0 || record.Size == Size)) return record.Facts;
    }
    return {};
}
