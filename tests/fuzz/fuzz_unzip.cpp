// libFuzzer entry: any bytes as a zip archive, unpacked through the unzip wrapper as a zipped
// game is (file names only, the user's files kept) and with the archive's folders. Nothing may
// be written outside the extract folder, and every written file must be reported.
#include "ground/prompts.h"
#include "archive/QuzUnzipFiles.h"

#include "fuzzfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// Archives may ask for a password: no answer.
class NoAnswers final : public Prompts {
public:
    MsgResult messageBox(const QString&, const QString&, MsgButtons, MsgIcon) override { return MsgResult::Cancel; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return QStringLiteral("pw"); }
    std::optional<QString> openFileName(const QString&, const QString&, const QStringList&) override { return {}; }
    std::optional<QString> saveFileName(const QString&, const QString&, const QStringList&, QString*) override { return {}; }
    std::optional<QString> browseForFolder(const QString&) override { return {}; }
};

QTemporaryDir* s_root = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir root;
    s_root = &root;
    static QCoreApplication application(*argc, *argv);
    static NoAnswers answers;
    setPrompts(&answers);
    QuzUnzipFiles::MaxTotalBytes = qint64(4) << 20;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString root = s_root->path();
    const QString zip = root + QStringLiteral("/in.zip");
    const QString target = root + QStringLiteral("/out/target");
    {
        QFile file(zip);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (int honor = 0; honor <= 1; ++honor) {
        QDir(root + QStringLiteral("/out")).removeRecursively();
        QDir().mkpath(target);
        // A file of the user's that must survive.
        {
            QFile mine(target + QStringLiteral("/game.smc"));
            if (!mine.open(QIODevice::WriteOnly)) std::abort();
            mine.write("MINE");
        }
        QuzUnzipFiles unzip;
        unzip.HonorDirectories = qint16(honor);
        unzip.KeepExisting = 1;
        unzip.Unzip(zip, target);
        QStringList written = unzip.WrittenFiles();
        written << QStringLiteral("game.smc");
        written.sort();
        written.removeDuplicates();
        // Nothing beside the target, only reported files in it, and the user's file untouched.
        if (QDir(root + QStringLiteral("/out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) !=
            QStringList{QStringLiteral("target")})
            std::abort();
        if (filesUnder(target) != written) std::abort();
        QFile mine(target + QStringLiteral("/game.smc"));
        if (!mine.open(QIODevice::ReadOnly) || mine.readAll() != "MINE") std::abort();
    }
    return 0;
}
