#pragma once
// Small encoders of the three patch formats, for tests and the fuzz targets' seeds: each makes
// a patch from a base and a target the plain way (changed runs; BPS copies unchanged runs from
// the base), so that what the reader makes can be compared with the target.

#include <QByteArray>
#include <QList>

#include <zlib.h>

namespace patchenc {

inline void number(QByteArray& out, quint64 data)
{
    for (;;) {
        const quint64 x = data & 0x7f;
        data >>= 7;
        if (data == 0) {
            out.append(char(0x80 | x));
            return;
        }
        out.append(char(x));
        --data;
    }
}

inline void le32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i) out.append(char((value >> (8 * i)) & 0xff));
}

inline quint32 crc(const QByteArray& bytes)
{
    return quint32(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.constData()), z_size_t(bytes.size())));
}

// The footer: the base's, the target's and the patch's own CRC.
inline QByteArray sealed(QByteArray out, const QByteArray& base, const QByteArray& target)
{
    le32(out, crc(base));
    le32(out, crc(target));
    le32(out, crc(out));
    return out;
}

// BPS actions, to write a patch by hand.
struct BpsAction {
    int Mode;              // 0 SourceRead, 1 TargetRead, 2 SourceCopy, 3 TargetCopy
    quint64 Length;
    QByteArray Bytes = {}; // TargetRead
    qint64 Move = 0;       // SourceCopy / TargetCopy: the relative offset's change
};
inline QByteArray bpsOf(const QByteArray& base, const QByteArray& target, const QList<BpsAction>& actions,
                        const QByteArray& metadata = {})
{
    QByteArray out("BPS1");
    number(out, quint64(base.size()));
    number(out, quint64(target.size()));
    number(out, quint64(metadata.size()));
    out.append(metadata);
    for (const BpsAction& action : actions) {
        number(out, ((action.Length - 1) << 2) | quint64(action.Mode));
        if (action.Mode == 1) out.append(action.Bytes);
        if (action.Mode >= 2) number(out, (quint64(action.Move < 0 ? -action.Move : action.Move) << 1) | (action.Move < 0 ? 1 : 0));
    }
    return sealed(out, base, target);
}
// Unchanged runs read from the base, the rest from the patch.
inline QByteArray bps(const QByteArray& base, const QByteArray& target, const QByteArray& metadata = {})
{
    QList<BpsAction> actions;
    qsizetype i = 0;
    while (i < target.size()) {
        const bool same = i < base.size() && base[i] == target[i];
        qsizetype j = i;
        while (j < target.size() && (j < base.size() && base[j] == target[j]) == same) ++j;
        actions.append(same ? BpsAction{0, quint64(j - i)} : BpsAction{1, quint64(j - i), target.mid(i, j - i)});
        i = j;
    }
    return bpsOf(base, target, actions, metadata);
}

inline QByteArray ups(const QByteArray& base, const QByteArray& target)
{
    QByteArray out("UPS1");
    number(out, quint64(base.size()));
    number(out, quint64(target.size()));
    auto at = [](const QByteArray& bytes, qsizetype i) { return i < bytes.size() ? bytes[i] : char(0); };
    const qsizetype size = std::max(base.size(), target.size());
    qsizetype last = 0;
    for (qsizetype i = 0; i < size;) {
        if (at(base, i) == at(target, i)) {
            ++i;
            continue;
        }
        number(out, quint64(i - last));
        while (i < size && at(base, i) != at(target, i)) {
            out.append(char(at(base, i) ^ at(target, i)));
            ++i;
        }
        out.append('\0');
        last = ++i;
    }
    return sealed(out, base, target);
}

struct IpsRecord {
    qint64 Offset;
    QByteArray Bytes;   // empty: an RLE record
    int Count = 0;
    char Value = 0;
};
inline QByteArray ipsOf(const QList<IpsRecord>& records, qint64 truncate = -1)
{
    QByteArray out("PATCH");
    for (const IpsRecord& record : records) {
        out.append(char(record.Offset >> 16)).append(char(record.Offset >> 8)).append(char(record.Offset));
        if (record.Bytes.isEmpty()) {
            out.append('\0').append('\0').append(char(record.Count >> 8)).append(char(record.Count)).append(record.Value);
        } else {
            out.append(char(record.Bytes.size() >> 8)).append(char(record.Bytes.size())).append(record.Bytes);
        }
    }
    out.append("EOF");
    if (truncate >= 0) out.append(char(truncate >> 16)).append(char(truncate >> 8)).append(char(truncate));
    return out;
}
// One record per changed run (at most 0xffff bytes each).
inline QByteArray ips(const QByteArray& base, const QByteArray& target)
{
    QList<IpsRecord> records;
    for (qsizetype i = 0; i < target.size();) {
        if (i < base.size() && base[i] == target[i]) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < target.size() && j - i < 0xffff && !(j < base.size() && base[j] == target[j])) ++j;
        records.append({i, target.mid(i, j - i)});
        i = j;
    }
    return ipsOf(records, target.size() < base.size() ? target.size() : -1);
}

} // namespace patchenc
