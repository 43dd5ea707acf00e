// libFuzzer entry: any bytes as a 7z archive, unpacked as a 7z game is and streamed as its image
// is for hashing. Nothing may be written outside the extract folder, every written file must be
// reported, and the user's file beside them must stay as it was.
#include "archive/mod7z.h"

#include "fuzzfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* s_root = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir root;
    s_root = &root;
    static QCoreApplication application(*argc, *argv);
    SevenZipMaxTotalBytes = qint64(4) << 20;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString root = s_root->path();
    const QString archive = root + QStringLiteral("/in.7z");
    const QString target = root + QStringLiteral("/out/target");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QDir(root + QStringLiteral("/out")).removeRecursively();
    QDir().mkpath(target);
    {
        QFile mine(target + QStringLiteral("/game.smc"));
        if (!mine.open(QIODevice::WriteOnly)) std::abort();
        mine.write("MINE");
    }
    const SevenZipExtract result = SevenZip_Extract(archive, target);
    QStringList written = result.Written;
    // A failure takes back what it wrote.
    if (!result.Message.isEmpty() && !written.isEmpty()) std::abort();
    written << QStringLiteral("game.smc");
    written.sort();
    if (written.removeDuplicates() != 0) std::abort();
    if (QDir(root + QStringLiteral("/out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) !=
        QStringList{QStringLiteral("target")})
        std::abort();
    if (filesUnder(target) != written) std::abort();
    QFile mine(target + QStringLiteral("/game.smc"));
    if (!mine.open(QIODevice::ReadOnly) || mine.readAll() != "MINE") std::abort();
    // The image streamed for hashing stays within its limit.
    qint64 streamed = 0;
    SevenZip_ReadImage(archive, [&](const char*, qint64 n) { streamed += n; return true; }, nullptr, qint64(1) << 20);
    if (streamed > (qint64(1) << 20) + (1 << 16)) std::abort();
    return 0;
}
