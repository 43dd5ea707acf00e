// Captions for 1000 one-MiB game files from their internal titles, against the floor of opening
// each file and reading the 32 bytes at every header candidate with plain POSIX calls. And the
// information window's read of a 4 MiB image with its checksum verdict, against reading the file
// whole and summing its bytes in a plain loop.
#include "benchutil.h"

#include "rominfo/clsRomInfo.h"
#include "rominfo/modRomRoutines.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    std::vector<QString> paths;
    std::vector<QByteArray> encoded;
    for (int i = 0; i < 1000; ++i) {
        const QString path = dir.path() + QStringLiteral("/game %1.smc").arg(i, 4, 10, QChar('0'));
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd < 0 || ::ftruncate(fd, 1 << 20) != 0) return 2;
        // Every header place in turn, so the search reads one to four candidates.
        const qint64 at = RomHeaderCandidates[i % 4];
        unsigned char header[32] = {};
        std::snprintf(reinterpret_cast<char*>(header), 22, "%-21s", "BENCHMARK GAME TITLE");
        header[28] = 0x34; header[29] = 0x12; header[30] = 0xCB; header[31] = 0xED;
        if (::pwrite(fd, header, 32, at) != 32) return 2;
        ::close(fd);
        paths.push_back(path);
        encoded.push_back(QFile::encodeName(path));
    }

    volatile unsigned sink = 0;
    const auto floor = [&] {
        unsigned char buffer[32];
        for (const QByteArray& path : encoded) {
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            for (qint64 candidate : RomHeaderCandidates)
                if (::pread(fd, buffer, 32, candidate) == 32) sink = sink + buffer[0];
            ::close(fd);
        }
    };
    const auto captions = [&] {
        for (const QString& path : paths) sink = sink + unsigned(ReadInternalTitle(path).size());
    };
    const int captionsResult = bench::compare("ReadInternalTitle x1000 vs open+4 preads", floor, captions, 1.5, 15);

    // A 4 MiB HiROM image of varied bytes with its header at 0xFFC0.
    const QString large = dir.path() + QStringLiteral("/large.sfc");
    {
        QByteArray image(4 << 20, '\0');
        for (qsizetype i = 0; i < image.size(); ++i) image[i] = char((i * 2654435761u) >> 24);
        image.replace(0xFFC0, 21, QByteArray("LARGE BENCHMARK GAME "));
        image[0xFFD5] = char(0x21);
        image[0xFFDC] = char(0x34); image[0xFFDD] = char(0x12);
        image[0xFFDE] = char(0xCB); image[0xFFDF] = char(0xED);
        QFile file(large);
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) return 2;
    }
    const QByteArray largeEncoded = QFile::encodeName(large);
    const auto readAndSum = [&] {
        const int fd = ::open(largeEncoded.constData(), O_RDONLY | O_CLOEXEC);
        QByteArray bytes(4 << 20, Qt::Uninitialized);
        const ssize_t got = ::read(fd, bytes.data(), size_t(bytes.size()));
        ::close(fd);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        unsigned sum = 0;
        for (ssize_t i = 0; i < got; ++i) sum += data[i];
        sink = sink + (sum & 0xFFFF);
    };
    const auto verdict = [&] {
        clsRomInfo info;
        info.ReadROM(large);
        sink = sink + unsigned(info.Verdict());
    };
    const int verdictResult = bench::compare("checksum verdict of a 4 MiB image vs read + byte sum", readAndSum, verdict, 1.3, 31);
    return captionsResult | verdictResult;
}
