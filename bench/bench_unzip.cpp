// Extracting a zipped 4 MiB game into the unzip folder, against `unzip -o -j -qq` of the same
// archive into a fresh folder, for a stored and a deflated entry.
#include "benchutil.h"

#include "archive/QuzUnzipFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

namespace {
// Writes a one-entry archive holding data as "roms/Super Game.smc", stored or deflated. The buffer
// source does not own data, which is read only when zip_close writes the archive, so data must
// outlive this call.
QString makeArchive(const QString& path, const QByteArray& data, bool store)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
    const zip_int64_t index = zip_file_add(archive, "roms/Super Game.smc", source, 0);
    zip_set_file_compression(archive, zip_uint64_t(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_close(archive);
    return path;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // A missing unzip returns 2, apart from the 1 of a missed target, since there is nothing to
    // compare with.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        std::printf("unzip is not installed: no reference to measure against\n");
        return 2;
    }
    QTemporaryDir dir;
    // A game image: partly random, partly repeated, as real ones are.
    QByteArray data(4 << 20, '\0');
    // The fixed seed gives the same image every run: every third byte random, the rest i / 4096,
    // so byte 4097 is 1 and runs repeat for 4 KiB.
    QRandomGenerator random(4);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = i % 3 == 0 ? char(random.bounded(256)) : char(i / 4096);
    int status = 0;
    for (const bool store : {true, false}) {
        const QString zip = makeArchive(dir.path() + (store ? "/stored.zip" : "/deflated.zip"), data, store);
        int round = 0;
        // Within one archive's run, each call makes the next numbered folder, so each extraction
        // is timed into an empty folder.
        const auto fresh = [&] {
            const QString folder = dir.path() + QStringLiteral("/out%1").arg(++round);
            QDir().mkpath(folder);
            return folder;
        };
        const auto reference = [&] {
            QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-o"), QStringLiteral("-j"),
                                                        QStringLiteral("-qq"), zip, QStringLiteral("-d"), fresh()});
        };
        const auto ours = [&] {
            QuzUnzipFiles unzip;
            unzip.HonorDirectories = 0;
            unzip.Unzip(zip, fresh());
        };
        // Results are combined with OR, so a miss in either the stored or the deflated case makes
        // the exit status nonzero.
        status |= bench::compare(store ? "extract 4 MiB stored vs unzip -o -j -qq"
                                       : "extract 4 MiB deflated vs unzip -o -j -qq",
                                 reference, ours, 0.9, 15);
    }
    return status;
}
