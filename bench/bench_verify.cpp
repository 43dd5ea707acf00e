// The verification's own costs, each against its reference measured in the same run:
//   hashing 500 MB of game images (CRC32 and SHA-1 in one pass) against sha1sum over the same
//   files (target 1.15);
//   reading a 50 MB DAT against a bare QXmlStreamReader pass over it (target 1.5), and the
//   resident memory it adds against 3 x its ROM entries x 100 bytes;
//   extracting a 4 MiB image from a 7z (LZMA2) against 7zz x of the same archive (target 1.0);
//   a second verification of an unchanged collection of 1000 games against listing the folders
//   (target 1.5).
#include "benchutil.h"

#include "archive/mod7z.h"
#include "library/modGameList.h"
#include "verify/modDat.h"
#include "verify/modImageHash.h"
#include "verify/modVerify.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

namespace {
// Fills the buffer four bytes at a time from a generator seeded with Seed, so a given seed always
// gives the same content; every size passed here is a multiple of 4, so the size / 4 words cover
// each byte.
QByteArray randomBytes(qint64 size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32*>(data.data()), size / 4);
    return data;
}

// Starts Program in Folder (the current one when empty) and waits up to 600000 ms, ten minutes;
// true only when it finished in that time with exit code 0. Its standard output is thrown away so
// it costs no terminal output.
bool run(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(600000) && process.exitCode() == 0;
}

// A No-Intro-like DAT of Games games, one ROM each.
QString writeDat(const QString& path, int games)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    // The header comes first, then one <game> per loop round; the closing </datafile> is written
    // only after the last one.
    file.write("<?xml version=\"1.0\"?>\n<datafile>\n\t<header>\n\t\t<name>Benchmark - SNES</name>\n\t</header>\n");
    // A fixed seed, so every call writes the same hashes in the same order: a DAT of N games holds
    // the first N entries of any larger one.
    QRandomGenerator generator(7);
    for (int i = 0; i < games; ++i) {
        QByteArray sha1(20, '\0'), md5(16, '\0');
        generator.fillRange(reinterpret_cast<quint32*>(sha1.data()), 5);
        generator.fillRange(reinterpret_cast<quint32*>(md5.data()), 4);
        const QByteArray name = "Game Number " + QByteArray::number(i) + " (USA) (Rev 1)";
        file.write("\t<game name=\"" + name + "\">\n\t\t<description>" + name + "</description>\n\t\t<rom name=\"" + name +
                   ".sfc\" size=\"1048576\" crc=\"" + QByteArray::number(generator.generate(), 16).rightJustified(8, '0') + "\" md5=\"" +
                   md5.toHex() + "\" sha1=\"" + sha1.toHex() + "\" status=\"verified\"/>\n\t</game>\n");
    }
    file.write("</datafile>\n");
    return path;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    int status = 0;

    // The DAT first, while the process is small: its resident growth is what it holds.
    {
        // 170000 games are written and read before any other part of the benchmark has grown the
        // process.
        const QString dat = writeDat(dir.path() + QStringLiteral("/big.dat"), 170000);
        const double megabytes = double(QFileInfo(dat).size()) / 1e6;
        const long before = bench::residentKiB();
        auto* kept = new DatSet;
        kept->add(dat, nullptr);
        const long grown = bench::residentKiB() - before;
        // Three times the ROM count times 100 bytes, in KiB: for 170000 ROMs, 3 * 170000 * 100 /
        // 1024 gives about 49805 KiB.
        const double allowed = 3.0 * double(kept->romCount()) * 100 / 1024;
        std::printf("reading a %.1f MB DAT of %zu ROMs: resident memory grew %ld KiB (target <= %.0f KiB) %s\n", megabytes,
                    kept->romCount(), grown, allowed, double(grown) <= allowed ? "OK" : "OVER");
        // Each check ORs in 1 when it misses its target, so one miss is enough to make the exit
        // status 1.
        status |= double(grown) <= allowed ? 0 : 1;
        // Freed before the timed rounds, so the sets built in those rounds do not pile up on top
        // of this one.
        delete kept;
        status |= bench::compare("reading the DAT (against a bare QXmlStreamReader pass)",
                                 [&] {
                                     QFile file(dat);
                                     file.open(QIODevice::ReadOnly);
                                     QXmlStreamReader xml(&file);
                                     while (!xml.atEnd()) xml.readNext();
                                 },
                                 [&] {
                                     DatSet set;
                                     set.add(dat, nullptr);
                                 },
                                 1.5, 5);
    }

    // 500 MB of images: 125 of 4 MiB.
    {
        const QString roms = dir.path() + QStringLiteral("/hash/");
        QDir().mkpath(roms);
        QStringList files;
        for (int i = 0; i < 125; ++i) {
            // Three-digit names padded with zeros, "game 007.sfc" for i = 7, so the files sort and
            // list in order.
            files << roms + QStringLiteral("game %1.sfc").arg(i, 3, 10, QChar('0'));
            QFile file(files.last());
            // 4 << 20 is 4194304 bytes, and each file gets its own seed i, so no two of them are
            // alike.
            if (file.open(QIODevice::WriteOnly)) file.write(randomBytes(4 << 20, quint32(i)));
        }
        status |= bench::compare("hashing 500 MB of images, CRC32 and SHA-1 in one pass (against sha1sum)",
                                 [&] { run(QStringLiteral("sha1sum"), files); },
                                 [&] {
                                     // Each file is hashed on its own call, and the time covers
                                     // all 125 files, just as sha1sum's single run over all of
                                     // them does.
                                     for (const QString& file : files) ImageHashes_Of(file, false);
                                 },
                                 1.15, 5);
        // Removed once timed, so the later parts do not hold 125 files of 4 MiB on disk.
        QDir(roms).removeRecursively();
    }

    // A 4 MiB image in a 7z (LZMA2), half of it compressible as an image's empty banks are.
    {
        const QString folder = dir.path() + QStringLiteral("/7z/");
        QDir().mkpath(folder);
        // 2 MiB of random bytes that LZMA2 can barely shrink, followed by 2 MiB of 0xFF that it
        // shrinks to almost nothing.
        QByteArray image = randomBytes(2 << 20, 3);
        image += QByteArray(2 << 20, '\xff');
        QFile file(folder + QStringLiteral("game.sfc"));
        if (file.open(QIODevice::WriteOnly)) file.write(image);
        file.close();
        const QString archive = folder + QStringLiteral("game.7z");
        // "a" with -m0=lzma2 builds the archive with LZMA2 as its first method. Without it there
        // is nothing to compare against, so the benchmark stops here and the collection part never
        // runs.
        if (!run(QStringLiteral("7zz"), {QStringLiteral("a"), QStringLiteral("-m0=lzma2"), archive, folder + QStringLiteral("game.sfc")})) {
            std::printf("7zz is not installed (Debian package 7zip)\n");
            return 1;
        }
        const QString theirs = folder + QStringLiteral("theirs/"), ours = folder + QStringLiteral("ours/");
        status |= bench::compare("extracting a 4 MiB image from a 7z (against 7zz x)",
                                 [&] {
                                     // Both sides clear their output folder before every round, so
                                     // each extraction writes new files rather than finding the
                                     // old ones already there.
                                     QDir(theirs).removeRecursively();
                                     run(QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + theirs, archive});
                                 },
                                 [&] {
                                     QDir(ours).removeRecursively();
                                     SevenZip_Extract(archive, ours);
                                 },
                                 1.0, 9);
    }

    // A collection of 1000 games in 10 folders, verified once; the second verification.
    {
        const QString root = dir.path() + QStringLiteral("/collection/");
        // The table is sized before GameList[i] is filled for i up to 999.
        GameList_SetSize(1000);
        QStringList folders;
        for (int i = 0; i < 1000; ++i) {
            // i / 100 sends each hundred games to one folder: i = 250 goes to "folder 2/". The
            // folder is made and recorded only for its first game, at i % 100 == 0.
            const QString folder = root + QStringLiteral("folder %1/").arg(i / 100);
            if (i % 100 == 0) {
                QDir().mkpath(folder);
                folders << folder;
            }
            // Four digits padded with zeros, "Game 0042 (USA).sfc" for i = 42.
            const QString name = QStringLiteral("Game %1 (USA).sfc").arg(i, 4, 10, QChar('0'));
            QFile file(folder + name);
            // 256 KiB each, seeded from 1000 + i so that they differ from each other and from the
            // images above.
            if (file.open(QIODevice::WriteOnly)) file.write(randomBytes(256 * 1024, quint32(1000 + i)));
            GameList[i] = {name, name, {}, {}, folder, QStringLiteral("Ungrouped"), QStringLiteral("Default"), QStringLiteral("Default")};
        }
        DatSet dats;
        // Written with the same seed as big.dat, so its 3000 entries are the first 3000 of that
        // file.
        dats.add(writeDat(dir.path() + QStringLiteral("/small.dat"), 3000), nullptr);
        const QString database = dir.path() + QStringLiteral("/history.sqlite");
        const QStringList games = Verify_ListedGames();
        // The first, untimed verification fills history.sqlite, and the timed rounds are then
        // compared against what it recorded.
        Verify_Run(games, dats, database);
        status |= bench::compare("a second verification of 1000 unchanged games (against listing their folders)",
                                 [&] {
                                     qint64 total = 0;
                                     for (const QString& folder : folders) {
                                         QDirIterator it(folder, QDir::Files);
                                         while (it.hasNext()) {
                                             it.next();
                                             total += it.fileInfo().size();
                                         }
                                     }
                                     // Printed when the listing found no bytes, which would mean
                                     // the reference did no real work.
                                     if (total == 0) std::printf("nothing listed\n");
                                 },
                                 [&] {
                                     // A second run over unchanged files is meant to hash none of
                                     // them, so any FilesHashed above zero is reported.
                                     if (Verify_Run(games, dats, database).FilesHashed != 0) std::printf("a file was read again\n");
                                 },
                                 1.5, 9);
    }
    // 0 only when the DAT memory check and all four comparisons met their targets.
    return status;
}
