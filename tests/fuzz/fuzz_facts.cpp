// libFuzzer entry: any bytes as a facts file, read as RetroArch's database and as GameDataBase's
// table. Neither may crash or use memory past its limits; a database's records are as many as
// it says it read, and a refusal always says why.
#include "facts/gamefacts.h"
#include "facts/retroarchdb.h"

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
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    int seen = 0;
    const int read = RetroArchDb_Read(bytes, [&](RdbRecord&& record) {
        ++seen;
        if (record.Sha1.size() != 0 && record.Sha1.size() != 20) std::abort();
    }, &error);
    if (read != seen) std::abort();
    if (!bytes.startsWith(QByteArray("RARCHDB", 8)) && (read != 0 || error.isEmpty())) std::abort();

    const QString path = s_root->path() + QStringLiteral("/in.csv");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(bytes);
    }
    GameDataBaseIndex table;
    // A refusal says why (the rows before a broken one are kept).
    if (!table.addFile(path, &error) && error.isEmpty()) std::abort();
    return 0;
}
