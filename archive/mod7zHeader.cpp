/*
 * Checks a 7z file's header before libarchive reads it, walking the header's structure without
 * unpacking anything. SevenZip_CheckHeader reads the 32-byte start header, takes from it the
 * offset and size of the next header, checks them against the file size and kMaxHeaderBytes, reads
 * that header into memory and hands it to Parser. Parser reads the format's numbers forward
 * through the buffer, refusing any count, size or position that the buffer or the file cannot
 * hold, and marks the result TooBig when a declared unpacked size passes the caller's limit. The
 * first verdict other than Fine sticks: byte() then returns zeros, and refuse and tooBig change
 * nothing more.
 */
#include "archive/mod7zHeader.h"

#include <QCoreApplication>
#include <QFile>

#include <vector>

namespace {
// Empty class that only supplies the "Archive" translation context for tr() below.
class Archive {
    Q_DECLARE_TR_FUNCTIONS(Archive)
};


// A header is kept in memory whole; none of a real game archive comes near this.
constexpr qint64 kMaxHeaderBytes = qint64(64) << 20;
// Coders per folder, and streams per coder, above this are refused.
constexpr quint64 kMaxCodersPerFolder = 64;
// Length of the fixed start header; the offsets it and the pack info give count from its end.
constexpr qint64 kSignatureHeaderBytes = 32;

// The property ids the parser knows; where one of these is expected, any other id is refused.
enum Id : quint64 {
    kEnd = 0x00, kHeader = 0x01, kArchiveProperties = 0x02, kAdditionalStreamsInfo = 0x03,
    kMainStreamsInfo = 0x04, kFilesInfo = 0x05, kPackInfo = 0x06, kUnpackInfo = 0x07,
    kSubStreamsInfo = 0x08, kSize = 0x09, kCrc = 0x0A, kFolder = 0x0B, kCodersUnpackSize = 0x0C,
    kNumUnpackStream = 0x0D, kEncodedHeader = 0x17,
};

// Reads count bytes, lowest first: the bytes 0x10, 0x00 give 16.
quint64 littleEndian(const char* bytes, int count)
{
    quint64 value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[i]);
    return value;
}

class Parser {
public:
    Parser(const QByteArray& header, qint64 fileSize, qint64 maxUnpack)
        : m_data(header), m_fileSize(fileSize), m_maxUnpack(maxUnpack) {}

    SevenZipHeaderCheck run()
    {
        // A plain header is walked whole; a packed one only through the streams that describe it,
        // its unpacked size bounded by kMaxHeaderBytes.
        const quint64 id = number();
        if (id == kHeader) header();
        else if (id == kEncodedHeader) streamsInfo(kMaxHeaderBytes, true);
        else refuse(Archive::tr("its header begins with an unknown mark"));
        return m_result;
    }

private:
    // A reference: the header bytes must outlive the Parser, as they do in SevenZip_CheckHeader,
    // where the Parser is a temporary.
    const QByteArray& m_data;
    qint64 m_at = 0;
    const qint64 m_fileSize;
    const qint64 m_maxUnpack;
    SevenZipHeaderCheck m_result;

    bool ok() const { return m_result.verdict == SevenZipHeaderCheck::Fine; }
    qint64 left() const { return m_data.size() - m_at; }
    void refuse(const QString& why)
    {
        // Only the first reason is kept.
        if (!ok()) return;
        m_result.verdict = SevenZipHeaderCheck::Damaged;
        m_result.why = why;
    }
    void tooBig()
    {
        if (ok()) m_result.verdict = SevenZipHeaderCheck::TooBig;
    }

    quint8 byte()
    {
        if (!ok()) return 0;
        if (left() < 1) {
            refuse(Archive::tr("its header ends too early"));
            return 0;
        }
        return quint8(m_data[m_at++]);
    }
    // The format's numbers: the first byte's leading one bits count the bytes that follow.
    quint64 number()
    {
        // E.g. 0x05 gives 5; 0x81 0x23 gives 0x123: one leading one bit, so one more byte as the
        // low bits, with the first byte's remaining bits above it.
        const quint8 first = byte();
        quint64 value = 0;
        quint8 mask = 0x80;
        for (int i = 0; i < 8; ++i) {
            if ((first & mask) == 0) return value | (quint64(first & (mask - 1)) << (8 * i));
            value |= quint64(byte()) << (8 * i);
            mask >>= 1;
        }
        return value;
    }
    // A count of things each written in at least one byte of what is left.
    quint64 count()
    {
        const quint64 value = number();
        // Each item takes at least one byte, so a larger count cannot be true; refusing it keeps
        // later loops and vectors bounded.
        if (value > quint64(left())) refuse(Archive::tr("its header counts more items than it holds"));
        return ok() ? value : 0;
    }
    void skip(quint64 bytes)
    {
        if (bytes > quint64(left())) refuse(Archive::tr("its header claims more bytes than it holds"));
        else m_at += qint64(bytes);
    }
    // Bits are taken most significant first; with into null they are only consumed.
    void bits(quint64 items, std::vector<bool>* into)
    {
        quint8 current = 0;
        for (quint64 i = 0; i < items && ok(); ++i) {
            if (i % 8 == 0) current = byte();
            if (into) into->push_back((current & (0x80 >> (i % 8))) != 0);
        }
    }
    void digests(quint64 items, std::vector<bool>* defined = nullptr)
    {
        // Each item's flag needs at least one bit of what is left; each defined digest then takes
        // four bytes.
        if (items > quint64(left()) * 8) return refuse(Archive::tr("its header counts more checksums than it holds"));
        std::vector<bool> which;
        // A nonzero byte marks every item defined; zero means a bit vector follows.
        if (byte() != 0) which.assign(items, true);
        else bits(items, &which);
        for (bool one : which) if (one) skip(4);
        if (defined) *defined = which;
    }
    void properties()
    {
        // Each property is an id, then a size and that many bytes, skipped unread, until kEnd.
        for (quint64 type = number(); type != kEnd && ok(); type = number()) skip(number());
    }

    void header()
    {
        // Parts must come in this order and each at most once; anything else reaches the final
        // check and is refused.
        quint64 id = number();
        if (id == kArchiveProperties) {
            properties();
            id = number();
        }
        if (id == kAdditionalStreamsInfo) {
            streamsInfo(kMaxHeaderBytes, true);
            id = number();
        }
        if (id == kMainStreamsInfo) {
            // Only the main streams are held to the caller's limit; additional streams use the
            // header limit.
            streamsInfo(m_maxUnpack, false);
            id = number();
        }
        if (id == kFilesInfo) {
            // The file count is only checked against the bytes left; the file properties are
            // skipped.
            count();
            properties();
            id = number();
        }
        if (id != kEnd) refuse(Archive::tr("its header holds an unknown part"));
    }

    // OfHeader: the streams hold a header, whose unpacked size is bounded by the header's own limit.
    void streamsInfo(qint64 maxUnpack, bool ofHeader)
    {
        quint64 id = number();
        if (id == kPackInfo) {
            const quint64 position = number();
            const quint64 streams = count();
            if (position > quint64(m_fileSize)) return refuse(Archive::tr("its packed data lies past the end of the file"));
            id = number();
            if (id == kSize) {
                // Pack streams start after the 32-byte start header at position, so with position
                // 100 and sizes 50 and 40 the end is 222, which must not pass the file size.
                quint64 end = quint64(kSignatureHeaderBytes) + position;
                for (quint64 i = 0; i < streams && ok(); ++i) {
                    const quint64 size = number();
                    // A single size above the file size is refused first, so the running sum
                    // cannot wrap.
                    if (size > quint64(m_fileSize) || (end += size) > quint64(m_fileSize))
                        return refuse(Archive::tr("its packed data lies past the end of the file"));
                }
                id = number();
            }
            if (id == kCrc) {
                digests(streams);
                id = number();
            }
            if (id != kEnd) return refuse(Archive::tr("its header holds an unknown part"));
            id = number();
        }
        std::vector<quint64> outputs; // per folder, its coders' outputs
        std::vector<bool> folderCrc;
        if (id == kUnpackInfo) {
            if (number() != kFolder) return refuse(Archive::tr("its header holds an unknown part"));
            const quint64 folders = count();
            // A nonzero byte here means the folders are stored elsewhere; that form is refused.
            if (byte() != 0) return refuse(Archive::tr("its folders lie outside its header"));
            for (quint64 f = 0; f < folders && ok(); ++f) outputs.push_back(folder());
            if (number() != kCodersUnpackSize) return refuse(Archive::tr("its header holds an unknown part"));
            // Every coder output's unpacked size is checked; for the main streams passing the
            // limit only marks TooBig, while for a packed header it is damage.
            for (quint64 f = 0; f < outputs.size() && ok(); ++f)
                for (quint64 o = 0; o < outputs[f] && ok(); ++o)
                    if (number() > quint64(maxUnpack)) {
                        if (ofHeader) refuse(Archive::tr("its header would unpack to more than %1 MiB").arg(maxUnpack >> 20));
                        else tooBig();
                    }
            id = number();
            if (id == kCrc) {
                digests(outputs.size(), &folderCrc);
                id = number();
            }
            if (id != kEnd) return refuse(Archive::tr("its header holds an unknown part"));
            id = number();
        }
        if (id == kSubStreamsInfo) {
            // Each folder holds one file unless kNumUnpackStream says otherwise.
            std::vector<quint64> streams(outputs.size(), 1);
            id = number();
            if (id == kNumUnpackStream) {
                quint64 total = 0;
                for (quint64& n : streams) {
                    n = number();
                    // File counts are bounded by the header's size, so the size loop below stays
                    // bounded.
                    if (n > quint64(m_data.size()) || (total += n) > quint64(m_data.size()))
                        return refuse(Archive::tr("its header counts more files than it holds"));
                }
                id = number();
            }
            if (id == kSize) {
                for (quint64 n : streams)
                    for (quint64 i = 1; i < n && ok(); ++i) number();
                id = number();
            }
            quint64 unknownCrcs = 0;
            // A folder of exactly one file whose folder CRC is defined needs no digest here; every
            // other file counts toward the digests listed.
            for (size_t f = 0; f < streams.size(); ++f)
                if (streams[f] != 1 || f >= folderCrc.size() || !folderCrc[f]) unknownCrcs += streams[f];
            while (id != kEnd && ok()) {
                if (id != kCrc) return refuse(Archive::tr("its header holds an unknown part"));
                digests(unknownCrcs);
                id = number();
            }
            id = number();
        }
        if (id != kEnd) refuse(Archive::tr("its header holds an unknown part"));
    }

    // One folder (a chain of coders); its count of outputs, each of which has an unpacked size.
    quint64 folder()
    {
        const quint64 coders = number();
        // A folder needs one to kMaxCodersPerFolder coders.
        if (coders == 0 || coders > kMaxCodersPerFolder) {
            refuse(Archive::tr("a folder of it has %1 coders").arg(coders));
            return 0;
        }
        quint64 inputs = 0, outputs = 0;
        for (quint64 c = 0; c < coders && ok(); ++c) {
            // Low four bits: length of the coder id, skipped; 0x10: the coder gives its own stream
            // counts; 0x20: properties follow with their size; 0x80 is refused.
            const quint8 flags = byte();
            skip(flags & 0x0F);
            quint64 in = 1, out = 1;
            if (flags & 0x10) {
                in = number();
                out = number();
                if (in > kMaxCodersPerFolder || out > kMaxCodersPerFolder) refuse(Archive::tr("a coder of it has too many streams"));
            }
            inputs += in;
            outputs += out;
            if (flags & 0x20) skip(number());
            if (flags & 0x80) refuse(Archive::tr("a coder of it names alternatives"));
        }
        // n outputs need n-1 bind pairs, each binding one input, so inputs+1 must reach outputs.
        if (!ok() || outputs == 0 || inputs + 1 < outputs) {
            refuse(Archive::tr("a folder of it binds more streams than it has"));
            return 0;
        }
        // Bind pairs, two numbers each, read and skipped.
        for (quint64 b = 0; b + 1 < outputs && ok(); ++b) {
            number();
            number();
        }
        // Inputs left unbound are packed streams, listed only when there is more than one: 3
        // inputs and 2 outputs leave 2.
        const quint64 packed = inputs - (outputs - 1);
        if (packed > 1)
            for (quint64 p = 0; p < packed && ok(); ++p) number();
        return ok() ? outputs : 0;
    }
};

} // namespace

SevenZipHeaderCheck SevenZip_CheckHeader(const QString& Path, qint64 MaxUnpackBytes)
{
    SevenZipHeaderCheck result;
    QFile file(Path);
    // An unopenable file, or one whose first six bytes are not the signature, gets the
    // default-constructed result.
    if (!file.open(QIODevice::ReadOnly)) return result;
    const QByteArray start = file.read(kSignatureHeaderBytes);
    if (!start.startsWith(QByteArray("7z\xBC\xAF\x27\x1C", 6))) return result;
    const auto damaged = [&](const QString& why) {
        result.verdict = SevenZipHeaderCheck::Damaged;
        result.why = why;
        return result;
    };
    if (start.size() < kSignatureHeaderBytes) return damaged(Archive::tr("it ends inside its first header"));
    // Offset at bytes 12 to 19 and size at 20 to 27 of the start header.
    const quint64 offset = littleEndian(start.constData() + 12, 8);
    const quint64 size = littleEndian(start.constData() + 20, 8);
    const quint64 fileSize = quint64(file.size());
    // Each value is compared with the file size alone first, so the sum cannot wrap.
    if (offset > fileSize || size > fileSize || kSignatureHeaderBytes + offset + size > fileSize)
        return damaged(Archive::tr("its header lies past the end of the file"));
    // An empty next header leaves nothing more to check.
    if (size == 0) return result;
    if (qint64(size) > kMaxHeaderBytes) return damaged(Archive::tr("its header is larger than %1 MiB").arg(kMaxHeaderBytes >> 20));
    if (!file.seek(kSignatureHeaderBytes + qint64(offset))) return damaged(Archive::tr("its header cannot be read"));
    const QByteArray header = file.read(qint64(size));
    if (header.size() != qint64(size)) return damaged(Archive::tr("its header cannot be read"));
    // header outlives the Parser temporary, which keeps a reference to it.
    return Parser(header, qint64(fileSize), MaxUnpackBytes).run();
}
