// Captions for 1000 one-MiB game files from their internal titles, against the floor of opening
// each file and reading the 32 bytes at every header candidate with plain POSIX calls.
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
    return bench::compare("ReadInternalTitle x1000 vs open+4 preads", floor, captions, 1.5, 15);
}
