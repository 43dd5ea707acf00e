// Decoded apart from the texts the player reads: the MessagePack headers are kept out of the
// translation tools' reading (they parse every header a file includes).
#include "facts/retroarchdb.h"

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

// The facts a record's keys name (RetroArch's own key names).
const std::pair<std::string_view, Fact> kRdbFacts[] = {
    {"developer", Fact::Developer}, {"publisher", Fact::Publisher}, {"genre", Fact::Genre},
    {"releaseyear", Fact::Year},    {"releasemonth", Fact::Month},  {"users", Fact::Players},
    {"franchise", Fact::Franchise}, {"serial", Fact::Serial},       {"esrb_rating", Fact::Rating},
    {"enhancement_hw", Fact::EnhancementChip}, {"region", Fact::Region}, {"description", Fact::Description},
};

// The keys of a record's map, without decoding its texts.
RdbKeys keysOf(const msgpack::object& Map)
{
    RdbKeys keys;
    for (std::uint32_t i = 0; i < Map.via.map.size; ++i) {
        const msgpack::object_kv& pair = Map.via.map.ptr[i];
        const std::string_view key = keyOf(pair.key);
        if (key == "crc") {
            const msgpack::object& value = pair.val;
            if ((value.type == msgpack::type::BIN && value.via.bin.size == 4) || (value.type == msgpack::type::STR && value.via.str.size == 4)) {
                keys.HasCrc = true;
                keys.Crc = qFromBigEndian<quint32>(value.type == msgpack::type::BIN ? value.via.bin.ptr : value.via.str.ptr);
            }
        } else if (key == "size") {
            if (pair.val.type == msgpack::type::POSITIVE_INTEGER && pair.val.via.u64 < (1ULL << 40)) keys.Size = qint64(pair.val.via.u64);
        } else if (key == "sha1") {
            const msgpack::object& value = pair.val;
            const char* bytes = value.type == msgpack::type::BIN ? value.via.bin.ptr : value.type == msgpack::type::STR ? value.via.str.ptr : nullptr;
            const std::uint32_t size = value.type == msgpack::type::BIN ? value.via.bin.size : value.via.str.size;
            if (bytes && size == 20) {
                keys.HasSha1 = true;
                std::memcpy(keys.Sha1.data(), bytes, 20);
            }
        }
    }
    return keys;
}

RdbRecord recordOf(const msgpack::object& Map)
{
    const RdbKeys keys = keysOf(Map);
    RdbRecord record;
    record.HasCrc = keys.HasCrc;
    record.Crc = keys.Crc;
    record.Size = keys.Size;
    if (keys.HasSha1) record.Sha1 = QByteArray(reinterpret_cast<const char*>(keys.Sha1.data()), 20);
    for (std::uint32_t i = 0; i < Map.via.map.size; ++i) {
        const msgpack::object_kv& pair = Map.via.map.ptr[i];
        const std::string_view key = keyOf(pair.key);
        if (key == "name") {
            record.Name = textOf(pair.val);
            continue;
        }
        for (const auto& [name, fact] : kRdbFacts)
            if (key == name) {
                const QString value = textOf(pair.val);
                // RetroArch writes 0 for a year or a month it does not know.
                if (!value.isEmpty() && value != QLatin1String("0")) record.Facts.insert(fact, {value, FactSource::RetroArchDatabase});
            }
    }
    return record;
}
} // namespace


RdbStop RetroArchDb_Scan(const QByteArray& Bytes, const std::function<void(const RdbKeys&)>& Each, int* Read)
{
    *Read = 0;
    if (Bytes.size() < qsizetype(kHeaderBytes) || std::memcmp(Bytes.constData(), kMagic, sizeof kMagic) != 0) return RdbStop::NotADatabase;
    const quint64 metadata = qFromBigEndian<quint64>(Bytes.constData() + 8);
    const bool cut = metadata > quint64(Bytes.size());
    const std::size_t end = cut ? std::size_t(Bytes.size()) : std::size_t(metadata);
    std::size_t offset = kHeaderBytes;
    try {
        while (offset < end) {
            const std::size_t start = offset;
            const msgpack::object_handle handle = msgpack::unpack(Bytes.constData(), end, offset, referInPlace, nullptr, kRecordLimit);
            const msgpack::object& item = handle.get();
            if (item.type == msgpack::type::NIL) break; // the end of the records
            if (item.type != msgpack::type::MAP) return RdbStop::NotAMap;
            RdbKeys keys = keysOf(item);
            keys.Offset = quint32(start);
            keys.Length = quint32(offset - start);
            Each(keys);
            ++*Read;
        }
    } catch (const msgpack::insufficient_bytes&) {
        return RdbStop::Cut;
    } catch (const std::exception&) {
        // A size past the limits (a bomb), a type byte that is none, a nesting too deep.
        return RdbStop::Damaged;
    }
    return cut ? RdbStop::Cut : RdbStop::End;
}

RdbRecord RetroArchDb_RecordAt(const QByteArray& Bytes, const RdbKeys& Keys)
{
    if (quint64(Keys.Offset) + Keys.Length > quint64(Bytes.size())) return {};
    std::size_t offset = 0;
    try {
        const msgpack::object_handle handle =
            msgpack::unpack(Bytes.constData() + Keys.Offset, Keys.Length, offset, referInPlace, nullptr, kRecordLimit);
        if (handle.get().type == msgpack::type::MAP) return recordOf(handle.get());
    } catch (const std::exception&) {
    }
    return {};
}

RdbStop RetroArchDb_Decode(const QByteArray& Bytes, const std::function<void(RdbRecord&&)>& Record, int* Read)
{
    return RetroArchDb_Scan(Bytes, [&](const RdbKeys& keys) { Record(RetroArchDb_RecordAt(Bytes, keys)); }, Read);
}
