// Applying a soft patch as a launch does (the base and the patch read, the patched image
// written), against reading the same base and patch and writing an output of the same size with
// plain POSIX calls, measured in the same run (target 1.2): a BPS that makes a 6 MiB image of a
// 4 MiB one, and an IPS of 2 000 records on a 4 MiB image. Memory: the base, the patch and the
// output once each, at most (the resident growth is printed).
#include "benchutil.h"

#include "patch/modPatch.h"
#include "../tests/patch/patchencoders.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
QByteArray image(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(seed);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// One file read whole, or Bytes written whole, with plain calls.
void readWhole(const QByteArray& path, std::vector<char>& bytes)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    for (std::size_t done = 0; fd >= 0 && done < bytes.size();) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += std::size_t(n);
    }
    if (fd >= 0) ::close(fd);
}

void writeWhole(const QByteArray& path, const std::vector<char>& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::size_t done = 0; fd >= 0 && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += std::size_t(n);
    }
    if (fd >= 0) ::close(fd);
}

// Read both files whole and write Size bytes, with plain calls.
void posixWork(const QByteArray& base, const QByteArray& patch, const QByteArray& out, qint64 size)
{
    std::vector<char> a(std::size_t(QFile(QString::fromUtf8(base)).size())), b(std::size_t(QFile(QString::fromUtf8(patch)).size()));
    readWhole(base, a);
    readWhole(patch, b);
    writeWhole(out, std::vector<char>(std::size_t(size), 'x'));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const QByteArray base = image(4 << 20, 1);
    // The BPS: the base kept, 2 MiB of new data after it, a changed byte every 8 KiB.
    QByteArray grown = base + image(2 << 20, 2);
    for (qsizetype i = 0; i < grown.size(); i += 8192) grown[i] = char(grown[i] ^ 0x55);
    // The IPS: 2 000 records of 16 bytes spread over the image.
    QList<patchenc::IpsRecord> records;
    for (int r = 0; r < 2000; ++r) records.append({qint64(r) * 2000 + 17, QByteArray(16, char('a' + r % 26))});
    const QString basePath = dir.path() + QStringLiteral("/game.sfc");
    write(basePath, base);
    write(dir.path() + QStringLiteral("/hack.bps"), patchenc::bps(base, grown));
    write(dir.path() + QStringLiteral("/hack.ips"), patchenc::ipsOf(records));
    int status = 0;
    for (const auto& [name, patch, size] : {std::tuple{"a BPS making 6 MiB of a 4 MiB image", QStringLiteral("/hack.bps"), qint64(grown.size())},
                                            std::tuple{"an IPS of 2 000 records on a 4 MiB image", QStringLiteral("/hack.ips"), qint64(base.size())}}) {
        const QString patchPath = dir.path() + patch, out = dir.path() + QStringLiteral("/out.sfc");
        const long before = bench::residentKiB();
        const PatchResult made = Patch_MakeFile(patchPath, basePath, out);
        if (!made.Error.isEmpty()) {
            std::printf("%s: %s\n", name, qPrintable(made.Error));
            return 2;
        }
        std::printf("%s: resident growth %ld KiB\n", name, bench::residentKiB() - before);
        const QByteArray b = QFile::encodeName(basePath), p = QFile::encodeName(patchPath), o = QFile::encodeName(dir.path() + QStringLiteral("/posix.sfc"));
        status |= bench::compare((QByteArray(name) + " vs reading and writing with POSIX calls").constData(),
                                 [&] { posixWork(b, p, o, size); }, [&] { Patch_MakeFile(patchPath, basePath, out); }, 1.2, 15);
    }
    return status;
}
