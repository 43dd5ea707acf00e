#include "patch/modPatch.h"

#include "ground/filekinds.h"
#include "archive/modGameImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <cstring>
#include <future>
#include <optional>

namespace {
// Why a patch cannot be applied, in the player's language.
class PatchText {
    Q_DECLARE_TR_FUNCTIONS(PatchText)
};

// A reader over the patch's bytes that never reads past End (a truncated patch is an error,
// never a read out of bounds).
struct Reader {
    const unsigned char* Data;
    qint64 At = 0;
    qint64 End;

    bool has(qint64 Count) const { return Count >= 0 && End - At >= Count; }
    std::optional<unsigned> byte()
    {
        if (!has(1)) return std::nullopt;
        return Data[At++];
    }
    // The variable-length number of BPS and UPS; none when it runs past the end or overflows.
    std::optional<quint64> number()
    {
        quint64 data = 0, shift = 1;
        for (int i = 0; i < 10; ++i) {
            const std::optional<unsigned> x = byte();
            if (!x) return std::nullopt;
            data += quint64(*x & 0x7f) * shift;
            if (*x & 0x80) return data;
            shift <<= 7;
            data += shift;
        }
        return std::nullopt; // more than 64 bits: no real patch says that
    }
    std::uint32_t le32(qint64 Offset) const
    {
        return std::uint32_t(Data[Offset]) | std::uint32_t(Data[Offset + 1]) << 8 | std::uint32_t(Data[Offset + 2]) << 16 |
               std::uint32_t(Data[Offset + 3]) << 24;
    }
};

std::uint32_t crcOf(const char* Data, qint64 Size)
{
    return std::uint32_t(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(Data), z_size_t(Size)));
}

const unsigned char* bytesOf(const QByteArray& Bytes) { return reinterpret_cast<const unsigned char*>(Bytes.constData()); }

// The checks of BPS and UPS that read whole images (the patch's own CRC, the base's, the made
// image's): made in the apply, or left to a caller that makes them beside other work.
enum class Checks { Made, Left };

// The header and footer of BPS and UPS: magic, sizes (and BPS metadata), three CRCs; Reader left
// at the first action.
PatchInfo readHeader(const QByteArray& Patch, PatchFormat Format, Reader& In, Checks checks = Checks::Made)
{
    PatchInfo info;
    info.Format = Format;
    const char* magic = Format == PatchFormat::Bps ? "BPS1" : "UPS1";
    if (Patch.size() < 4 + 3 + 12 || std::memcmp(Patch.constData(), magic, 4) != 0) {
        info.Error = PatchText::tr("it is not a %1 patch (it does not begin with %2)").arg(Patch_FormatName(Format), QLatin1String(magic));
        return info;
    }
    In.End = Patch.size() - 12;
    In.At = 4;
    const std::optional<quint64> source = In.number(), target = In.number();
    if (!source || !target) {
        info.Error = PatchText::tr("its header is cut short");
        return info;
    }
    if (*source > quint64(kPatchMaxOutput) || *target > quint64(kPatchMaxOutput)) {
        info.Error = PatchText::tr("it names an image of %1 bytes, larger than any game").arg(std::max(*source, *target));
        return info;
    }
    info.SourceSize = qint64(*source);
    info.TargetSize = qint64(*target);
    if (Format == PatchFormat::Bps) {
        const std::optional<quint64> metadata = In.number();
        if (!metadata || !In.has(qint64(std::min<quint64>(*metadata, quint64(kPatchMaxSize) + 1)))) {
            info.Error = PatchText::tr("its metadata runs past its end");
            return info;
        }
        info.Metadata = QString::fromUtf8(Patch.constData() + In.At, qsizetype(*metadata));
        In.At += qint64(*metadata);
    }
    info.SourceCrc = In.le32(Patch.size() - 12);
    info.TargetCrc = In.le32(Patch.size() - 8);
    const std::uint32_t own = In.le32(Patch.size() - 4);
    if (checks == Checks::Made && crcOf(Patch.constData(), Patch.size() - 4) != own) {
        info.Error = PatchText::tr("it is damaged (its own checksum does not match)");
        return info;
    }
    info.HasCrcs = true;
    return info;
}

PatchResult failed(const QString& Why)
{
    PatchResult result;
    result.Error = Why;
    return result;
}

PatchResult wrongBase(std::uint32_t Expected, std::uint32_t Found)
{
    PatchResult result = failed(PatchText::tr("it was made for another version of the game: expected CRC %1, found %2")
                                    .arg(Patch_CrcText(Expected), Patch_CrcText(Found)));
    result.WrongBase = true;
    result.Expected = Expected;
    result.Found = Found;
    return result;
}

PatchResult notPromised(std::uint32_t Made, std::uint32_t Promised)
{
    return failed(PatchText::tr("the patched image is not what the patch promises (CRC %1 instead of %2)").arg(Patch_CrcText(Made), Patch_CrcText(Promised)));
}

// What BPS and UPS do first: the header read and the base checked (its size always, its CRC when
// the apply makes the checks); a refusal, or nothing with In at the first action.
std::optional<PatchResult> opened(const QByteArray& Patch, PatchFormat Format, const QByteArray& Base, Checks checks, Reader& In,
                                  PatchInfo& Info)
{
    In = Reader{bytesOf(Patch), 0, 0};
    Info = readHeader(Patch, Format, In, checks);
    if (!Info.Error.isEmpty()) return failed(Info.Error);
    // The actions rely on the size whoever checks the CRC.
    if (qint64(Base.size()) != Info.SourceSize) return wrongBase(Info.SourceCrc, Patch_Crc32(Base));
    if (checks == Checks::Made)
        if (const std::uint32_t found = Patch_Crc32(Base); found != Info.SourceCrc) return wrongBase(Info.SourceCrc, found);
    return std::nullopt;
}

// What they do last: the made image's CRC checked when the apply makes the checks.
PatchResult closed(QByteArray Out, const PatchInfo& Info, Checks checks)
{
    if (checks == Checks::Made)
        if (const std::uint32_t made = Patch_Crc32(Out); made != Info.TargetCrc) return notPromised(made, Info.TargetCrc);
    PatchResult result;
    result.Output = std::move(Out);
    return result;
}

PatchResult applyBps(const QByteArray& Patch, const QByteArray& Base, Checks checks = Checks::Made)
{
    Reader in{nullptr, 0, 0};
    PatchInfo info;
    if (std::optional<PatchResult> refused = opened(Patch, PatchFormat::Bps, Base, checks, in, info)) return *refused;
    QByteArray out(qsizetype(info.TargetSize), '\0');
    unsigned char* target = reinterpret_cast<unsigned char*>(out.data());
    const unsigned char* source = bytesOf(Base);
    const qint64 targetSize = info.TargetSize, sourceSize = Base.size();
    qint64 output = 0, sourceRelative = 0, targetRelative = 0;
    const QString damaged = PatchText::tr("it is damaged (an action reaches past the image)");
    while (in.At < in.End) {
        const std::optional<quint64> data = in.number();
        if (!data) return failed(PatchText::tr("it is cut short"));
        const quint64 length64 = (*data >> 2) + 1;
        if (length64 > quint64(targetSize - output)) return failed(damaged);
        const qint64 length = qint64(length64);
        switch (*data & 3) {
        case 0: // SourceRead: the base's bytes at the same place
            if (output + length > sourceSize) return failed(damaged);
            std::memcpy(target + output, source + output, size_t(length));
            output += length;
            break;
        case 1: // TargetRead: bytes of the patch
            if (!in.has(length)) return failed(PatchText::tr("it is cut short"));
            std::memcpy(target + output, in.Data + in.At, size_t(length));
            in.At += length;
            output += length;
            break;
        case 2:   // SourceCopy: the base's bytes from elsewhere
        case 3: { // TargetCopy: bytes made earlier (may overlap what it writes: byte by byte)
            const std::optional<quint64> move = in.number();
            if (!move) return failed(PatchText::tr("it is cut short"));
            const qint64 step = qint64(*move >> 1);
            if (step < 0 || (*move >> 1) > quint64(kPatchMaxOutput)) return failed(damaged);
            qint64& relative = (*data & 3) == 2 ? sourceRelative : targetRelative;
            relative += (*move & 1) ? -step : step;
            if ((*data & 3) == 2) {
                if (relative < 0 || relative + length > sourceSize) return failed(damaged);
                std::memcpy(target + output, source + relative, size_t(length));
                output += length;
                relative += length;
            } else {
                if (relative < 0 || relative >= output) return failed(damaged);
                for (qint64 i = 0; i < length; ++i) target[output++] = target[relative++];
            }
            break;
        }
        }
    }
    if (output != targetSize) return failed(PatchText::tr("it is damaged (it makes %1 of the %2 bytes it names)").arg(QString::number(output), QString::number(targetSize)));
    return closed(std::move(out), info, checks);
}

PatchResult applyUps(const QByteArray& Patch, const QByteArray& Base, Checks checks = Checks::Made)
{
    Reader in{nullptr, 0, 0};
    PatchInfo info;
    if (std::optional<PatchResult> refused = opened(Patch, PatchFormat::Ups, Base, checks, in, info)) return *refused;
    const qint64 targetSize = info.TargetSize;
    QByteArray out(qsizetype(targetSize), '\0');
    std::memcpy(out.data(), Base.constData(), size_t(std::min<qint64>(Base.size(), targetSize)));
    unsigned char* target = reinterpret_cast<unsigned char*>(out.data());
    // The changes run over the longer of the two images; past the target's end they only say
    // what the base held there (a patch that makes a smaller image).
    const qint64 limit = std::max(targetSize, info.SourceSize);
    qint64 output = 0;
    while (in.At < in.End) {
        const std::optional<quint64> skip = in.number();
        if (!skip) return failed(PatchText::tr("it is cut short"));
        if (output > limit || *skip > quint64(limit - output)) return failed(PatchText::tr("it is damaged (a change lies past the image)"));
        output += qint64(*skip);
        // XOR bytes up to and with a zero byte; the zero only moves on.
        for (;;) {
            const std::optional<unsigned> x = in.byte();
            if (!x) return failed(PatchText::tr("it is cut short"));
            // The closing zero may stand just past the end.
            if (output >= limit && (*x != 0 || output > limit)) return failed(PatchText::tr("it is damaged (a change lies past the image)"));
            if (output < targetSize) target[output] ^= static_cast<unsigned char>(*x);
            ++output;
            if (*x == 0) break;
        }
    }
    return closed(std::move(out), info, checks);
}

// IPS: "PATCH", records (3-byte offset, 2-byte size, data; size 0: a 2-byte count of one byte),
// "EOF", and an optional 3-byte size the image is cut to. "EOF" is a record's offset (0x454F46)
// when more than the cut follows it.
struct IpsWalk {
    QString Error;
    int Records = 0;
};
template <typename Write>
IpsWalk walkIps(const QByteArray& Patch, Write&& write, qint64* Truncate)
{
    IpsWalk walk;
    Reader in{bytesOf(Patch), 0, Patch.size()};
    if (Patch.size() < 8 || std::memcmp(Patch.constData(), "PATCH", 5) != 0) {
        walk.Error = PatchText::tr("it is not an IPS patch (it does not begin with PATCH)");
        return walk;
    }
    in.At = 5;
    for (;;) {
        if (!in.has(3)) {
            walk.Error = PatchText::tr("it is cut short (no EOF)");
            return walk;
        }
        const qint64 offset = qint64(in.Data[in.At]) << 16 | qint64(in.Data[in.At + 1]) << 8 | in.Data[in.At + 2];
        const qint64 after = in.End - in.At - 3;
        if (offset == 0x454F46 && (after == 0 || after == 3)) {
            if (after == 3 && Truncate)
                *Truncate = qint64(in.Data[in.At + 3]) << 16 | qint64(in.Data[in.At + 4]) << 8 | in.Data[in.At + 5];
            return walk;
        }
        in.At += 3;
        if (!in.has(2)) {
            walk.Error = PatchText::tr("it is cut short");
            return walk;
        }
        const qint64 size = qint64(in.Data[in.At]) << 8 | in.Data[in.At + 1];
        in.At += 2;
        if (size > 0) {
            if (!in.has(size)) {
                walk.Error = PatchText::tr("it is cut short");
                return walk;
            }
            if (!write(offset, in.Data + in.At, size, 0)) {
                walk.Error = PatchText::tr("it makes an image larger than any game");
                return walk;
            }
            in.At += size;
        } else {
            if (!in.has(3)) {
                walk.Error = PatchText::tr("it is cut short");
                return walk;
            }
            const qint64 count = qint64(in.Data[in.At]) << 8 | in.Data[in.At + 1];
            const unsigned char value = in.Data[in.At + 2];
            in.At += 3;
            if (!write(offset, nullptr, count, value)) {
                walk.Error = PatchText::tr("it makes an image larger than any game");
                return walk;
            }
        }
        ++walk.Records;
    }
}

PatchResult applyIps(const QByteArray& Patch, const QByteArray& Base)
{
    // The size first (a walk that writes nothing), so that the image is made once.
    qint64 size = Base.size();
    qint64 truncate = -1;
    qint64 written = 0;
    const IpsWalk sized = walkIps(Patch, [&size, &written](qint64 offset, const unsigned char*, qint64 count, unsigned char) {
        size = std::max(size, offset + count);
        written += count;
        return size <= kPatchMaxOutput;
    }, &truncate);
    if (!sized.Error.isEmpty()) return failed(sized.Error);
    QByteArray out(qsizetype(size), '\0');
    std::memcpy(out.data(), Base.constData(), size_t(Base.size()));
    unsigned char* target = reinterpret_cast<unsigned char*>(out.data());
    auto put = [target](qint64 offset, const unsigned char* data, qint64 count, unsigned char value) {
        if (data) std::memcpy(target + offset, data, size_t(count));
        else std::memset(target + offset, value, size_t(count));
        return true;
    };
    if (written <= 4 * size + (1 << 20)) {
        walkIps(Patch, put, nullptr);
    } else {
        // Records that write the same bytes again and again (millions of long run-length records
        // over one place): only the last write of a byte counts, so the records are applied from
        // the last, each only where no later one wrote. The work is then the image's size, not
        // the sum of the records' lengths.
        // Where each record starts in the patch (checked by the walk above): half the patch's size.
        const unsigned char* bytes = bytesOf(Patch);
        std::vector<quint32> starts;
        starts.reserve(size_t(sized.Records));
        for (qint64 at = 5, r = 0; r < sized.Records; ++r) {
            starts.push_back(quint32(at));
            const qint64 length = qint64(bytes[at + 3]) << 8 | bytes[at + 4];
            at += 5 + (length > 0 ? length : 3);
        }
        std::map<qint64, qint64> covered; // start -> end of the bytes a later record wrote, apart
        for (auto start = starts.crbegin(); start != starts.crend(); ++start) {
            const unsigned char* record = bytes + *start;
            const qint64 length = qint64(record[3]) << 8 | record[4];
            const unsigned char* data = length > 0 ? record + 5 : nullptr;
            const qint64 count = length > 0 ? length : qint64(record[5]) << 8 | record[6];
            const unsigned char value = length > 0 ? 0 : record[7];
            const qint64 begin = qint64(record[0]) << 16 | qint64(record[1]) << 8 | record[2], end = begin + count;
            if (count == 0) continue;
            auto part = [&](qint64 from, qint64 to) { put(from, data ? data + (from - begin) : nullptr, to - from, value); };
            auto it = covered.upper_bound(begin);
            if (it != covered.begin() && std::prev(it)->second >= begin) --it;
            qint64 at = begin, joinedBegin = begin, joinedEnd = end;
            while (it != covered.end() && it->first <= end) {
                if (it->first > at) part(at, it->first);
                at = std::max(at, it->second);
                joinedBegin = std::min(joinedBegin, it->first);
                joinedEnd = std::max(joinedEnd, it->second);
                it = covered.erase(it);
            }
            if (at < end) part(at, end);
            covered.emplace(joinedBegin, joinedEnd);
        }
    }
    if (truncate >= 0) out.resize(qsizetype(truncate), '\0');
    PatchResult result;
    result.Output = std::move(out);
    return result;
}
} // namespace

PatchFormat Patch_FormatOfName(const QString& FileName)
{
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    if (suffix == QLatin1String("bps")) return PatchFormat::Bps;
    if (suffix == QLatin1String("ups")) return PatchFormat::Ups;
    if (suffix == QLatin1String("ips")) return PatchFormat::Ips;
    return PatchFormat::None;
}

QString Patch_FormatName(PatchFormat Format)
{
    switch (Format) {
    case PatchFormat::Bps: return QStringLiteral("BPS");
    case PatchFormat::Ups: return QStringLiteral("UPS");
    case PatchFormat::Ips: return QStringLiteral("IPS");
    case PatchFormat::None: break;
    }
    return QString();
}

PatchInfo Patch_Read(const QByteArray& Patch, PatchFormat Format)
{
    if (Format == PatchFormat::Bps || Format == PatchFormat::Ups) {
        Reader in{bytesOf(Patch), 0, 0};
        return readHeader(Patch, Format, in);
    }
    PatchInfo info;
    info.Format = Format;
    if (Format != PatchFormat::Ips) {
        info.Error = PatchText::tr("it is not a patch");
        return info;
    }
    qint64 size = 0;
    const IpsWalk walk = walkIps(Patch, [&size](qint64 offset, const unsigned char*, qint64 count, unsigned char) {
        size = std::max(size, offset + count);
        return size <= kPatchMaxOutput;
    }, nullptr);
    info.Error = walk.Error;
    info.Records = walk.Records;
    return info;
}

PatchResult Patch_Apply(const QByteArray& Patch, PatchFormat Format, const QByteArray& Base)
{
    if (Patch.size() > kPatchMaxSize) return failed(PatchText::tr("it is larger than any patch of a game"));
    switch (Format) {
    case PatchFormat::Bps: return applyBps(Patch, Base);
    case PatchFormat::Ups: return applyUps(Patch, Base);
    case PatchFormat::Ips: return applyIps(Patch, Base);
    case PatchFormat::None: break;
    }
    return failed(PatchText::tr("it is not a patch"));
}

QString Patch_ReadFile(const QString& Path, QByteArray* Bytes)
{
    if (!IsRegularFile(Path)) return PatchText::tr("the patch %1 is not a file that can be read").arg(Path);
    QFile file(Path);
    if (file.size() > kPatchMaxSize) return PatchText::tr("it is larger than any patch of a game");
    if (!file.open(QIODevice::ReadOnly)) return PatchText::tr("%1 cannot be read: %2").arg(Path, file.errorString());
    *Bytes = file.readAll();
    return QString();
}

PatchResult Patch_MakeFile(const QString& PatchPath, const QString& BasePath, const QString& OutPath)
{
    const PatchFormat format = Patch_FormatOfName(PatchPath);
    if (format == PatchFormat::None) return failed(PatchText::tr("it is not a patch (.bps, .ups or .ips)"));
    QByteArray patch;
    if (const QString why = Patch_ReadFile(PatchPath, &patch); !why.isEmpty()) return failed(why);
    // BPS and UPS: their header first; the three whole-image CRCs are then made on the second
    // core beside the reading, the patching and the writing they do not depend on.
    const bool checked = format != PatchFormat::Ips;
    PatchInfo info;
    if (checked) {
        Reader in{bytesOf(patch), 0, 0};
        info = readHeader(patch, format, in, Checks::Left);
        if (!info.Error.isEmpty()) return failed(info.Error);
    }
    std::future<std::uint32_t> patchCrc;
    if (checked) patchCrc = std::async(std::launch::async, [&patch] { return crcOf(patch.constData(), patch.size() - 4); });
    QByteArray base;
    if (!GameImage_ReadWhole(BasePath, true, &base)) {
        if (patchCrc.valid()) patchCrc.wait();
        return failed(PatchText::tr("its base %1 cannot be read").arg(BasePath));
    }
    std::future<std::uint32_t> baseCrc = std::async(std::launch::async, [&base] { return Patch_Crc32(base); });
    PatchResult result = format == PatchFormat::Bps   ? applyBps(patch, base, Checks::Left)
                         : format == PatchFormat::Ups ? applyUps(patch, base, Checks::Left)
                                                      : applyIps(patch, base);
    const std::uint32_t found = baseCrc.get();
    if (checked) {
        // In the order the apply in memory says them: a damaged patch, then a wrong base.
        const std::uint32_t own = Reader{bytesOf(patch), 0, patch.size()}.le32(patch.size() - 4);
        const std::uint32_t ownMade = patchCrc.get();
        if (ownMade != own) return failed(PatchText::tr("it is damaged (its own checksum does not match)"));
        if (found != info.SourceCrc || qint64(base.size()) != info.SourceSize) return wrongBase(info.SourceCrc, found);
    }
    result.BaseCrc = found;
    if (!result.Error.isEmpty()) return result;
    base = QByteArray(); // not needed beside what is written
    if (const QString problem = ReportTargetProblem(OutPath); !problem.isEmpty()) return failed(OutPath + QStringLiteral(": ") + problem);
    std::future<std::uint32_t> madeCrc;
    if (checked) madeCrc = std::async(std::launch::async, [&result] { return Patch_Crc32(result.Output); });
    // A copy for one play in the unzip folder: nothing to keep safe across a crash, so written
    // plainly (no rename, no sync); what a failed or wrong write left is taken away.
    QFile out(OutPath);
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(result.Output) == result.Output.size() && out.flush();
    const QString why = out.errorString();
    out.close();
    const std::uint32_t made = checked ? madeCrc.get() : 0;
    if (!written) {
        QFile::remove(OutPath);
        return failed(PatchText::tr("the patched game cannot be written to %1: %2").arg(OutPath, why));
    }
    if (checked && made != info.TargetCrc) {
        QFile::remove(OutPath);
        return notPromised(made, info.TargetCrc);
    }
    return result;
}

std::uint32_t Patch_Crc32(const QByteArray& Bytes) { return crcOf(Bytes.constData(), Bytes.size()); }

QString Patch_CrcText(std::uint32_t Crc) { return QStringLiteral("0x%1").arg(Crc, 8, 16, QLatin1Char('0')); }
