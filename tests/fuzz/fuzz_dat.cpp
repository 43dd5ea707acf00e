// libFuzzer entry: any bytes as a DAT file, read as a verification reads one. A DAT that is
// refused adds nothing; one that is read holds together: every ROM belongs to a game read, and
// each is found again by its own hashes.
#include "verify/modDat.h"

#include <QCoreApplication>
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = s_root->path() + QStringLiteral("/in.dat");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    DatSet set;
    QString error;
    if (!set.add(path, &error)) {
        if (error.isEmpty() || set.romCount() != 0 || set.gameCount() != 0) std::abort();
        return 0;
    }
    for (const DatRom& rom : set.roms()) {
        if (rom.Game >= set.gameCount()) std::abort();
        set.gameName(rom.Game);
        set.datName(rom.Game);
        if (!(rom.Has & kHasCrc) && !(rom.Has & kHasSha1) && !(rom.Has & kHasMd5)) continue;
        const DatRom* found = set.find(rom.Crc32, rom.Sha1, (rom.Has & kHasMd5) ? &rom.Md5 : nullptr, rom.Size);
        if (!found) std::abort();
    }
    return 0;
}
