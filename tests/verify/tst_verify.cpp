#include "testsupport.h"

#include "../patch/patchencoders.h"

#include "ground/modDeclarations.h"
#include "history/modHistory.h"
#include "library/modGameList.h"
#include "library/modGameScan.h"
#include "rename/modGameRename.h"
#include "settings/modGameFolders.h"
#include "settings/settingsstore.h"
#include "verify/modDat.h"
#include "verify/modImageHash.h"
#include "verify/modVerify.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {
const QString kFixtures = QStringLiteral(FIXTURES_DIR "/roms/");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A <game> of a DAT for an image, with its real hashes (of the image without a copier header).
QByteArray datGame(const QString& name, const QByteArray& image, const QByteArray& extra = {}, bool withSha1 = true)
{
    const QByteArray crc = QByteArray::number(uint(crc32(0, reinterpret_cast<const Bytef*>(image.constData()), uInt(image.size()))), 16)
                               .rightJustified(8, '0');
    QByteArray rom = "<rom name=\"" + name.toUtf8() + ".sfc\" size=\"" + QByteArray::number(image.size()) + "\" crc=\"" + crc.toUpper() +
                     "\" md5=\"" + QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex() + "\"";
    if (withSha1) rom += " sha1=\"" + QCryptographicHash::hash(image, QCryptographicHash::Sha1).toHex().toUpper() + "\"";
    return "\t<game name=\"" + name.toUtf8() + "\">\n\t\t<description>" + name.toUtf8() + "</description>\n\t\t" + rom + extra + "/>\n\t</game>\n";
}
QByteArray dat(const QByteArray& games)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE datafile PUBLIC \"-//Logiqx//DTD ROM Management Datafile//EN\" "
           "\"http://www.logiqx.com/Dats/datafile.dtd\">\n<datafile>\n\t<header>\n\t\t<name>Nintendo - Super Nintendo Entertainment "
           "System</name>\n\t</header>\n" +
           games + "</datafile>\n";
}
} // namespace

class VerifyTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    MemoryLog m_log;
    QString roms() const { return m_dir.path() + "/roms/"; }
    QString database() const { return m_dir.path() + "/history.sqlite"; }

    int add(int index, const QString& file)
    {
        GameList[index] = {file, file, "", "", roms(), "Ungrouped", "Default", "Default"};
        return index;
    }
    // The collection: a plain fixture, a copier-headered copy, one the DAT calls a bad dump, a
    // made-up image, a zipped and a 7z game, a damaged zip and a file that is gone.
    QString makeCollection()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(roms());
        const QByteArray hello = readAll(kFixtures + "pvsneslib_hello_world.sfc");
        if (hello.isEmpty()) qFatal("fixtures missing");
        writeFile(roms() + "hello.sfc", hello);
        writeFile(roms() + "hello copy.smc", QByteArray(512, '\x5a') + hello);
        writeFile(roms() + "pino.sfc", readAll(kFixtures + "pino_lorom-template.sfc"));
        writeFile(roms() + "homebrew.sfc", makeRomImage("MY OWN GAME"));
        makeZip(roms() + "pal.zip", {{"readme.txt", "x"}, {"Accuracy (Europe).sfc", readAll(kFixtures + "accuracysnes-pal.sfc")}});
        make7z(roms() + "cpu.7z", {{"docs/readme.txt", "x"}, {"65816 Test.sfc", readAll(kFixtures + "gilyon_cputest-basic.sfc")}});
        writeFile(roms() + "broken.zip", "PK\x03\x04 not really a zip");
        GameList_SetSize(1000);
        GameList_Clear();
        for (const char* file : {"hello.sfc", "hello copy.smc", "pino.sfc", "homebrew.sfc", "pal.zip", "cpu.7z", "broken.zip", "gone.sfc"})
            add(GameList_Search("filename", QString()), QString::fromLatin1(file));
        return writeFile(m_dir.path() + "/snes.dat",
                         dat(datGame("Hello World (World)", hello) +
                             datGame("Pino Template (World)", readAll(kFixtures + "pino_lorom-template.sfc"), " status=\"baddump\"") +
                             datGame("Accuracy (Europe)", readAll(kFixtures + "accuracysnes-pal.sfc")) +
                             datGame("CPU Test (World)", readAll(kFixtures + "gilyon_cputest-basic.sfc")) +
                             datGame("Missing Game (USA)", makeRomImage("NOT HERE"))));
    }
    QStringList verdicts(const VerifyReport& report)
    {
        QStringList rows;
        for (const VerifiedGame& game : report.Games)
            rows << QString(game.Path).remove(roms()) + "|" + Verdict_Text(game.Result) + "|" + game.DatGame;
        return rows;
    }

private slots:
    void init()
    {
        resetProcessState();
        Verify_Forget();
    }

    // A verification covers every game of the folders, also those a full game list left out.
    void gamesBeyondTheListVerified()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(roms());
        const QByteArray hello = readAll(kFixtures + "pvsneslib_hello_world.sfc");
        for (int i = 0; i < 1005; ++i) writeFile(roms() + QString("game %1.sfc").arg(i, 4, 10, QChar('0')), QByteArray::number(i));
        writeFile(roms() + "zz hello.sfc", hello); // last in name order: beyond the list
        GameList_SetSize(1000);
        GameFolderList[0].Path = roms();
        const auto noFolders = qScopeGuard([] { GameFolderList[0].Path.clear(); });
        GameList_Refresh();
        QCOMPARE(GameList_LeftOut, 6);
        const QStringList games = Verify_ListedGames();
        QCOMPARE(games.size(), 1006);
        QCOMPARE(games.last(), roms() + "zz hello.sfc");
        DatSet dats;
        QVERIFY(dats.add(writeFile(m_dir.path() + "/snes.dat", dat(datGame("Hello World (World)", hello))), nullptr));
        const VerifyReport report = Verify_Run(games, dats, database());
        QCOMPARE(report.Games.size(), 1006);
        QCOMPARE(report.Counts[int(Verdict::Verified)], 1);
        QCOMPARE(report.missingCount(), 0);
    }

    // A hack's base is found by the CRCs a verification kept: an archive (or a file) whose hash
    // is kept is not read again while it keeps its size and time; one changed since is read.
    void patchBaseFromKeptHashes()
    {
        makeCollection();
        const QByteArray pal = readAll(kFixtures + "accuracysnes-pal.sfc");
        QByteArray hack = pal;
        hack.replace(0x100, 4, "HACK");
        writeFile(roms() + "Accuracy (Hack).bps", patchenc::bps(pal, hack));
        Verify_Run(Verify_ListedGames(), DatSet(), database());
        // The zip now holds another image; its size and time are put back as they were.
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(roms() + "pal.zip").constData(), &before), 0);
        QByteArray other = pal;
        other[0x200] = char(other[0x200] ^ 0xff);
        makeZip(roms() + "pal.zip", {{"readme.txt", "x"}, {"Accuracy (Europe).sfc", other}});
        QCOMPARE(::truncate(QFile::encodeName(roms() + "pal.zip").constData(), before.st_size), 0);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(roms() + "pal.zip").constData(), times, 0), 0);
        const GameFile patch{roms(), "Accuracy (Hack).bps"};
        QCOMPARE(PatchBase_Find(patch, GameList_Files(), Verify_KeptCrcs(database())).Base.Name, QString("pal.zip"));
        // Read (not taken from what was kept), the zip is no longer the base.
        QVERIFY(PatchBase_Find(patch, GameList_Files()).Base.isEmpty());
        // Touched since: its kept CRC no longer stands for it.
        const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 5, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(roms() + "pal.zip").constData(), later, 0), 0);
        QVERIFY(PatchBase_Find(patch, GameList_Files(), Verify_KeptCrcs(database())).Base.isEmpty());
    }

    // Hacks are judged by their bases, never "not in DAT": a BPS whose base is listed (here inside
    // a zip) gets its base's verdict and DAT name, one whose base is not listed says what it needs.
    void patchedGames()
    {
        const QString datFile = makeCollection();
        const QByteArray pal = readAll(kFixtures + "accuracysnes-pal.sfc");
        QByteArray hack = pal;
        hack.replace(0x100, 4, "HACK");
        writeFile(roms() + "Accuracy (Hack).bps", patchenc::bps(pal, hack));
        writeFile(roms() + "Stranger.ups", patchenc::ups(makeRomImage("NOT LISTED"), makeRomImage("STILL NOT")));
        add(GameList_Search("filename", QString()), "Accuracy (Hack).bps");
        add(GameList_Search("filename", QString()), "Stranger.ups");
        DatSet dats;
        QString problem;
        QVERIFY2(dats.add(datFile, &problem), qPrintable(problem));
        const VerifyReport report = Verify_Run(Verify_ListedGames(), dats, database());
        QCOMPARE(verdicts(report).mid(8), (QStringList{"Accuracy (Hack).bps|patched|Accuracy (Europe)", "Stranger.ups|patched|"}));
        QCOMPARE(report.Games[8].BasePath, roms() + "pal.zip");
        QCOMPARE(report.Games[8].BaseResult, Verdict::Verified);
        QCOMPARE(Verify_PatchedText(report.Games[8]), "base " + roms() + "pal.zip: verified, Accuracy (Europe)");
        QVERIFY(Verify_PatchedText(report.Games[9]).startsWith("base not found: its base, an image of CRC "));
        QCOMPARE(Verify_CountsText(report), QString("verified: 4, bad dump: 1, not in DAT: 1, unreadable: 2, missing: 1, patched: 2"));
        const QString csv = m_dir.path() + "/out/patched.csv";
        QDir().mkpath(m_dir.path() + "/out");
        QVERIFY(Verify_WriteCsv(report, csv));
        const QList<QByteArray> lines = readAll(csv).split('\n');
        QCOMPARE(lines[9], QFile::encodeName(roms()) + "Accuracy (Hack).bps,patched/verified,Accuracy (Europe),,");
        QCOMPARE(lines[10], QFile::encodeName(roms()) + "Stranger.ups,patched,,,");
    }

    // What a finished verification says it read: never "the others had not changed" when all were read.
    void readText_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("text");
        QTest::newRow("all read") << 9 << 9 << "9 games, all read (1.5 MB).";
        QTest::newRow("some read") << 9 << 2 << "9 games: 2 read (1.5 MB), 7 unchanged since the last verification.";
        QTest::newRow("none read") << 9 << 0 << "9 games, none changed since the last verification.";
        QTest::newRow("one game") << 1 << 1 << "1 game, read (1.5 MB).";
    }
    void readText()
    {
        QFETCH(int, games);
        QFETCH(int, read);
        QFETCH(QString, text);
        QCOMPARE(Verify_ReadText(games, read, 1500000), text);
    }

    // Every game gets its verdict, nothing is hidden; the DAT's games no file is are missing.
    void verdicts()
    {
        const QString datFile = makeCollection();
        DatSet dats;
        QString problem;
        QVERIFY2(dats.add(datFile, &problem), qPrintable(problem));
        QCOMPARE(dats.gameCount(), std::size_t(5));
        const VerifyReport report = Verify_Run(Verify_ListedGames(), dats, database());
        QCOMPARE(verdicts(report), (QStringList{"hello.sfc|verified|Hello World (World)", "hello copy.smc|verified|Hello World (World)",
                                                "pino.sfc|bad dump|Pino Template (World)", "homebrew.sfc|not in DAT|",
                                                "pal.zip|verified|Accuracy (Europe)", "cpu.7z|verified|CPU Test (World)",
                                                "broken.zip|unreadable|", "gone.sfc|unreadable|"}));
        QCOMPARE(report.Games[0].DatName, QString("Nintendo - Super Nintendo Entertainment System"));
        QCOMPARE(report.missingCount(), 1);
        QCOMPARE(report.missing()[0].DatGame, QString("Missing Game (USA)"));
        QCOMPARE(Verify_CountsText(report), QString("verified: 4, bad dump: 1, not in DAT: 1, unreadable: 2, missing: 1"));
        QCOMPARE(report.FilesHashed, 7);

        // The CSV: a row per file as stored, then the missing game.
        const QString csv = m_dir.path() + "/out/report.csv";
        QDir().mkpath(m_dir.path() + "/out");
        QVERIFY(Verify_WriteCsv(report, csv));
        const QList<QByteArray> lines = readAll(csv).split('\n');
        QCOMPARE(lines[0], QByteArray("file,verdict,dat_name,crc32,sha1"));
        const QByteArray hello = readAll(kFixtures + "pvsneslib_hello_world.sfc");
        const QByteArray helloHashes = QByteArray::number(uint(crc32(0, reinterpret_cast<const Bytef*>(hello.constData()), uInt(hello.size()))), 16)
                                           .rightJustified(8, '0') + "," + QCryptographicHash::hash(hello, QCryptographicHash::Sha1).toHex();
        QCOMPARE(lines[1], QFile::encodeName(roms()) + "hello.sfc,verified,Hello World (World)," + helloHashes);
        QCOMPARE(lines[2], QFile::encodeName(roms()) + "hello copy.smc,verified,Hello World (World)," + helloHashes);
        QCOMPARE(lines[8], QFile::encodeName(roms()) + "gone.sfc,unreadable,,,");
        QVERIFY(lines[9].startsWith(",missing,Missing Game (USA),"));
        QCOMPARE(lines.size(), 11); // and the last line's end

        // The marks and the information window: from this run, then from the database.
        Verify_Remember(report);
        QCOMPARE(Verify_VerdictOf(GameList_FileOf(2)).Result, Verdict::BadDump);
        Verify_Forget();
        QVERIFY(History_Open(m_dir.path()));
        const KnownVerdict kept = Verify_VerdictOf(GameList_FileOf(0));
        History_Close();
        QVERIFY(kept.Known);
        QCOMPARE(kept.Result, Verdict::Verified);
        QCOMPARE(kept.DatGame, QString("Hello World (World)"));
    }

    // A game renamed while a verification runs keeps its hashes and verdict under its new name:
    // the run follows the move before it keeps or reports anything.
    void renameWhileVerifying()
    {
        const QString datFile = makeCollection();
        DatSet dats;
        QVERIFY(dats.add(datFile, nullptr));
        QVERIFY(History_Open(m_dir.path()));
        const auto closeHistory = qScopeGuard([] { History_Close(); });
        const QStringList games = Verify_ListedGames();
        std::atomic_int stage{0};
        VerifyReport report;
        std::thread run([&] {
            report = Verify_Run(games, dats, History_FileName(), [&](const VerifyProgress& progress) {
                if (progress.Done != 1) return;
                // The first game is read and kept (not yet committed): the rename comes now.
                stage = 1;
                while (stage != 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            });
        });
        while (stage != 1) QThread::msleep(5);
        const GameRename plan = GameRename_Plan(GameList_FileOf(0), "Hello World (World).sfc", {});
        QCOMPARE(plan.Skip, QString());
        stage = 2;
        const QString problem = GameRename_Apply(plan);
        run.join();
        QCOMPARE(problem, QString());
        Verify_Remember(report);
        const GameFile renamed{roms(), "Hello World (World).sfc"}, old{roms(), "hello.sfc"};
        QCOMPARE(report.Games[0].Path, renamed.path());
        QCOMPARE(Verify_VerdictOf(renamed).Result, Verdict::Verified);
        QVERIFY(!Verify_VerdictOf(old).Known);
        // So the database says, as the next start reads it.
        Verify_Forget();
        QCOMPARE(Verify_VerdictOf(renamed).Result, Verdict::Verified);
        QVERIFY(!Verify_VerdictOf(old).Known);
        QVERIFY(Verify_KeptCrcs(History_FileName())(renamed).has_value());
    }

    // A second verification reads nothing that did not change; a changed file is read again and
    // judged anew; Cancel keeps what was hashed by then, whole.
    void keptHashes()
    {
        const QString datFile = makeCollection();
        DatSet dats;
        QVERIFY(dats.add(datFile, nullptr));
        std::atomic_bool cancel{false};
        VerifyReport report = Verify_Run(Verify_ListedGames(), dats, database(), [&](const VerifyProgress& progress) {
            QCOMPARE(progress.Total, 8);
            if (progress.Done == 3) cancel = true;
        }, &cancel);
        QVERIFY(report.Cancelled);
        QCOMPARE(report.Games.size(), 3);
        QCOMPARE(report.missingCount(), 0);
        report = Verify_Run(Verify_ListedGames(), dats, database());
        QCOMPARE(report.FilesHashed, 4); // the three before the cancel were kept (and one file is gone)
        report = Verify_Run(Verify_ListedGames(), dats, database());
        QCOMPARE(report.FilesHashed, 0);
        QCOMPARE(report.Counts[int(Verdict::Verified)], 4);
        // The same size, another content, another time: read again.
        QByteArray changed = readAll(roms() + "hello.sfc");
        changed[0x100] = char(changed[0x100] ^ 0xFF);
        writeFile(roms() + "hello.sfc", changed);
        struct timespec times[2] = {{0, UTIME_NOW}, {1600000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(roms() + "hello.sfc").constData(), times, 0), 0);
        report = Verify_Run(Verify_ListedGames(), dats, database());
        QCOMPARE(report.FilesHashed, 1);
        QCOMPARE(verdicts(report).first(), QString("hello.sfc|not in DAT|"));
    }

    // A DAT with MD5 alone is matched by MD5 (read only then); CRC32 alone needs the size too.
    void weakerHashes()
    {
        makeCollection();
        const QByteArray hello = readAll(kFixtures + "pvsneslib_hello_world.sfc");
        const QByteArray pino = readAll(kFixtures + "pino_lorom-template.sfc");
        QByteArray pinoCrcOnly = datGame("Pino (CRC)", pino, {}, false);
        pinoCrcOnly.replace(QByteArray("md5=\"") + QCryptographicHash::hash(pino, QCryptographicHash::Md5).toHex() + "\"", "");
        DatSet dats;
        QVERIFY(dats.add(writeFile(m_dir.path() + "/md5.dat", dat(datGame("Hello (MD5)", hello, {}, false) + pinoCrcOnly)), nullptr));
        QVERIFY(dats.needsMd5());
        const VerifyReport report = Verify_Run(Verify_ListedGames(), dats, database());
        QCOMPARE(verdicts(report).mid(0, 3), (QStringList{"hello.sfc|verified|Hello (MD5)", "hello copy.smc|verified|Hello (MD5)",
                                                         "pino.sfc|verified|Pino (CRC)"}));
    }

    // A DAT that is not one, or tries what XML allows and a DAT never needs, is refused whole,
    // saying why; one that names the Logiqx DTD is read.
    void hostileDats_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        QTest::newRow("truncated") << dat(datGame("A", "a")).left(150) << "was not read: ";
        QTest::newRow("malformed") << QByteArray("<datafile><game name=\"a\"><rom crc=\"1\"></datafile>") << "was not read: ";
        QTest::newRow("entity expansion")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
                          "<datafile><game name=\"&b;\"><rom name=\"x\" crc=\"00000000\"/></game></datafile>")
            << "declares entities";
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
                          "<datafile><game name=\"&x;\"><rom name=\"x\" crc=\"00000000\"/></game></datafile>")
            << "declares entities";
        QTest::newRow("another kind of file") << QByteArray("<gameList><game/></gameList>") << "not a DAT file";
        QTest::newRow("empty") << QByteArray() << "was not read: ";
    }
    void hostileDats()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        DatSet dats;
        QVERIFY(dats.add(writeFile(m_dir.path() + "/good.dat", dat(datGame("Good", "good"))), nullptr));
        QString problem;
        QVERIFY(!dats.add(writeFile(m_dir.path() + "/bad.dat", content), &problem));
        QVERIFY2(problem.contains(why), qPrintable(problem));
        QCOMPARE(dats.gameCount(), std::size_t(1));
        QCOMPARE(dats.romCount(), std::size_t(1));
        QCOMPARE(dats.files(), QStringList{m_dir.path() + "/good.dat"});
    }
    void hugeDatNotRead()
    {
        QFile huge(m_dir.path() + "/huge.dat");
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(200LL * 1024 * 1024)); // sparse
        huge.close();
        QString problem;
        QVERIFY(!DatSet().add(huge.fileName(), &problem));
        QVERIFY2(problem.endsWith("is 200 MB; a DAT file larger than 128 MB is not read."), qPrintable(problem));
    }

    // The chosen DATs are kept in the settings file and read again only when one changed.
    void datFilesKept()
    {
        startFresh();
        const QString a = writeFile(m_dir.path() + "/a.dat", dat(datGame("A", "a")));
        const QString b = writeFile(m_dir.path() + "/b.dat", dat(datGame("B", "b")));
        Verify_SetDatFiles({a, b});
        QVERIFY(SettingsStore_Sync("Cartobox"));
        SettingsStore_Reset();
        QCOMPARE(Verify_DatFiles(), (QStringList{a, b}));
        std::shared_ptr<const DatSet> dats;
        QVERIFY(Verify_LoadDats({a, b}, dats, nullptr));
        QCOMPARE(dats->gameCount(), std::size_t(2));
        // Unchanged files: the same set, not read again.
        const std::shared_ptr<const DatSet> first = dats;
        QVERIFY(Verify_LoadDats({a, b}, dats, nullptr));
        QCOMPARE(dats.get(), first.get());
        writeFile(b, dat(datGame("B", "b") + datGame("C", "c")));
        struct timespec times[2] = {{0, UTIME_NOW}, {1600000000, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(b).constData(), times, 0);
        QVERIFY(Verify_LoadDats({a, b}, dats, nullptr));
        QCOMPARE(dats->gameCount(), std::size_t(3));
        writeFile(b, "<datafile><game");
        QStringList problems;
        QVERIFY(!Verify_LoadDats({a, b}, dats, &problems));
        QCOMPARE(problems.size(), 1);
        QCOMPARE(dats->gameCount(), std::size_t(1));
    }


    // A report is written to a regular file or a new name only: a pipe, a folder or a link that
    // leads nowhere is refused, says why and stays as it was.
    void csvTargets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("written");
        QTest::newRow("new name") << "new" << true;
        QTest::newRow("regular file") << "regular" << true;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link that leads nowhere") << "dangling" << false;
    }
    void csvTargets()
    {
        QFETCH(QString, kind);
        QFETCH(bool, written);
        QDir().mkpath(m_dir.path());
        const QString target = m_dir.path() + "/target.csv";
        QFile::remove(target);
        QDir(target).removeRecursively();
        if (kind == "regular") writeFile(target, "old");
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir().mkpath(target));
        if (kind == "dangling") QVERIFY(QFile::link(m_dir.path() + "/nowhere/at/all", target));
        VerifyReport report;
        report.Games.append({"/games/a.sfc", Verdict::NotInDat});
        QString error;
        QCOMPARE(Verify_WriteCsv(report, target, &error), written);
        struct stat info {};
        if (written) {
            QCOMPARE(readAll(target), QByteArray("file,verdict,dat_name,crc32,sha1\n/games/a.sfc,not in DAT,,,\n"));
        } else {
            QVERIFY(!error.isEmpty());
            QCOMPARE(::lstat(QFile::encodeName(target).constData(), &info), 0);
            QVERIFY(kind != "fifo" || S_ISFIFO(info.st_mode));
            QVERIFY(kind != "folder" || S_ISDIR(info.st_mode));
            QVERIFY(kind != "dangling" || S_ISLNK(info.st_mode));
        }
        QFile::remove(target);
        QDir(target).removeRecursively();
    }

    // Cells a spreadsheet would run as a formula (DAT names reach one) are written as text.
    void csvFormulas()
    {
        VerifyReport report;
        report.Games.append({"/games/a.sfc", Verdict::Verified, "=HYPERLINK(\"http://x\",\"a\")"});
        report.Games.append({"/games/b.sfc", Verdict::Verified, "-2+3"});
        report.Games.append({"/games/c.sfc", Verdict::Verified, "@SUM(1)"});
        report.Games.append({"/games/d.sfc", Verdict::Verified, "\tTab"});
        report.Games.append({"/games/e.sfc", Verdict::Verified, "Plain - Name"});
        QDir().mkpath(m_dir.path());
        const QString csv = writeFile(m_dir.path() + "/formulas.csv", "");
        QVERIFY(Verify_WriteCsv(report, csv));
        const QList<QByteArray> lines = readAll(csv).split('\n');
        QCOMPARE(lines[1], QByteArray("/games/a.sfc,verified,\"'=HYPERLINK(\"\"http://x\"\",\"\"a\"\")\",,"));
        QCOMPARE(lines[2], QByteArray("/games/b.sfc,verified,'-2+3,,"));
        QCOMPARE(lines[3], QByteArray("/games/c.sfc,verified,'@SUM(1),,"));
        QCOMPARE(lines[4], QByteArray("/games/d.sfc,verified,'\tTab,,"));
        QCOMPARE(lines[5], QByteArray("/games/e.sfc,verified,Plain - Name,,"));
    }

    // A <rom> outside any <game> belongs to no game; a DAT given twice does not call the games
    // its files are missing, and a game no file is is said missing once.
    void datOddities()
    {
        const QString datFile = makeCollection();
        const QByteArray hello = readAll(kFixtures + "pvsneslib_hello_world.sfc");
        const QString stray = writeFile(m_dir.path() + "/stray.dat",
                                        dat(datGame("Other (World)", "other") +
                                            datGame("Hello World (World)", hello).replace("<game name=\"Hello World (World)\">", "").replace("</game>", "")));
        DatSet strayDats;
        QVERIFY(strayDats.add(stray, nullptr));
        QCOMPARE(strayDats.gameCount(), std::size_t(1));
        QCOMPARE(strayDats.romCount(), std::size_t(1));
        DatSet twice;
        QVERIFY(twice.add(datFile, nullptr));
        QVERIFY(twice.add(datFile, nullptr));
        const VerifyReport report = Verify_Run(Verify_ListedGames(), twice, database());
        QCOMPARE(report.missingCount(), 1);
        QCOMPARE(report.missing()[0].DatGame, QString("Missing Game (USA)"));
        QCOMPARE(report.Counts[int(Verdict::Verified)], 4);
    }

    // The kept hashes' table of another layout (an older or newer copy, a hand edit) is made
    // again with a line in the event log; the verification is whole.
    void otherLayout_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::newRow("older, without md5 and image_size")
            << QByteArray("CREATE TABLE image_hashes(path TEXT PRIMARY KEY, size INTEGER, mtime_ns INTEGER, crc32 TEXT, sha1 TEXT,"
                          " verdict TEXT, dat_game TEXT, dat_name TEXT)");
        QTest::newRow("newer, one more column")
            << QByteArray("CREATE TABLE image_hashes(path TEXT PRIMARY KEY, size INTEGER NOT NULL, mtime_ns INTEGER NOT NULL, crc32 TEXT,"
                          " sha1 TEXT, md5 TEXT, image_size INTEGER, verdict TEXT, dat_game TEXT, dat_name TEXT, sha256 TEXT NOT NULL)");
        QTest::newRow("hand-made") << QByteArray("CREATE TABLE image_hashes(a, b)");
    }
    void otherLayout()
    {
        QFETCH(QByteArray, table);
        const QString datFile = makeCollection();
        DebugMode = true;
        m_log.attach();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(database()).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, table.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_exec(db, "INSERT INTO image_hashes(path) VALUES('x')", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        DatSet dats;
        QVERIFY(dats.add(datFile, nullptr));
        const VerifyReport report = Verify_Run(Verify_ListedGames(), dats, database());
        QCOMPARE(Verify_CountsText(report), QString("verified: 4, bad dump: 1, not in DAT: 1, unreadable: 2, missing: 1"));
        QVERIFY(report.KeepProblem.isEmpty());
        QVERIFY2(m_log.text.contains("Kept hashes: the table image_hashes of " + database() + " has another layout"), qPrintable(m_log.text));
        // Kept this time: a second run reads no file.
        QCOMPARE(Verify_Run(Verify_ListedGames(), dats, database()).FilesHashed, 0);
    }

    // Another program holding a write lock: the verification goes on and says once that it kept
    // nothing, instead of waiting at every game.
    void lockedWhileVerifying()
    {
        const QString datFile = makeCollection();
        DatSet dats;
        QVERIFY(dats.add(datFile, nullptr));
        QCOMPARE(Verify_Run({}, dats, database()).Games.size(), 0); // the table made
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(database()).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        QElapsedTimer clock;
        clock.start();
        const VerifyReport report = Verify_Run(Verify_ListedGames(), dats, database());
        const qint64 took = clock.elapsed();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(Verify_CountsText(report), QString("verified: 4, bad dump: 1, not in DAT: 1, unreadable: 2, missing: 1"));
        QVERIFY2(report.KeepProblem.startsWith("The hashes read could not be kept in " + database() + ": "), qPrintable(report.KeepProblem));
        QVERIFY2(took < 7 * 3000, qPrintable(QString::number(took))); // not a wait at each of the 7 files
        // Free again: this run keeps them.
        QCOMPARE(Verify_Run(Verify_ListedGames(), dats, database()).KeepProblem, QString());
        QCOMPARE(Verify_Run(Verify_ListedGames(), dats, database()).FilesHashed, 0);
    }

    // The command line: counts on standard output, the CSV, status 0; status 1 for a DAT it
    // cannot read and while another copy owns the settings.
    void commandLine()
    {
        const QString datFile = makeCollection();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = m_dir.path() + "/cli-home";
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        environment.insert("XDG_DATA_HOME", home + "/.local/share");
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        // English, whatever the machine's language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(name);
        environment.insert("LANG", "C.UTF-8");
        writeFile(home + "/.config/Cartobox/Cartobox.ini", "[Folders%5CGame%20Folders]\n00=" + QFile::encodeName(roms()) + "\n");
        auto run = [&](const QStringList& arguments, QByteArray* out = nullptr, QByteArray* err = nullptr) {
            QProcess cartobox;
            cartobox.setProcessEnvironment(environment);
            cartobox.start(CARTOBOX_PROGRAM, arguments);
            if (!cartobox.waitForFinished(60000)) return -1;
            if (out) *out = cartobox.readAllStandardOutput();
            if (err) *err = cartobox.readAllStandardError();
            return cartobox.exitStatus() == QProcess::NormalExit ? cartobox.exitCode() : -2;
        };
        QByteArray out, err;
        const QString csv = m_dir.path() + "/cli.csv";
        QCOMPARE(run({"--verify", datFile, "--csv", csv}, &out, &err), 0);
        QVERIFY2(out.contains("verified: 4\nbad dump: 1\nnot in DAT: 1\nunreadable: 1\nmissing: 1\n"), out + err);
        const QList<QByteArray> lines = readAll(csv).split('\n');
        QCOMPARE(lines[0], QByteArray("file,verdict,dat_name,crc32,sha1"));
        QCOMPARE(lines.size(), 1 + 7 + 1 + 1); // the files found by the scan, the missing game
        QVERIFY(readAll(csv).contains(QFile::encodeName(roms()) + "cpu.7z,verified,CPU Test (World),"));
        QCOMPARE(run({"--verify", m_dir.path() + "/no such.dat"}, nullptr, &err), 1);
        QVERIFY2(err.contains("no such.dat is not a file that can be read."), err);
        // In the player's language; a language Cartobox does not speak: English.
        environment.insert("LANGUAGE", "de");
        QCOMPARE(run({"--verify", m_dir.path() + "/no such.dat"}, nullptr, &err), 1);
        QVERIFY2(err.contains("no such.dat ist keine lesbare Datei."), err);
        environment.insert("LANGUAGE", "fr");
        QCOMPARE(run({"--verify"}, nullptr, &err), 2);
        QVERIFY2(err.contains("Utilisation : cartobox --verify DAT"), err);
        environment.insert("LANGUAGE", "pt_BR");
        QCOMPARE(run({"--verify", m_dir.path() + "/no such.dat"}, nullptr, &err), 1);
        QVERIFY2(err.contains("no such.dat is not a file that can be read."), err);
        environment.remove("LANGUAGE");
        writeFile(m_dir.path() + "/bad.dat", "<datafile><game name=\"x\">");
        QCOMPARE(run({"--verify", m_dir.path() + "/bad.dat"}, nullptr, &err), 1);
        QVERIFY2(err.contains("bad.dat was not read: "), err);
        QCOMPARE(run({"--verify"}, nullptr, &err), 2);
        QCOMPARE(run({"--verify", datFile, "--csv", ""}, nullptr, &err), 2);
        QVERIFY2(err.contains("--csv needs a file name."), err);
        // Never over a pipe or a device: refused before any work, status 1.
        const QString fifo = m_dir.path() + "/report.fifo";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(run({"--verify", datFile, "--csv", fifo}, &out, &err), 1);
        QVERIFY2(err.contains("The CSV file " + QFile::encodeName(fifo) + " is not written: it is a device, a pipe or another special file"), err);
        QVERIFY(!out.contains("Wrote"));
        struct stat info {};
        QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        // While a copy runs (it holds the lock), it refuses and touches nothing.
        QLockFile running(home + "/.config/Cartobox/Cartobox.ini.owner");
        QVERIFY(running.tryLock());
        QFile::remove(csv);
        QCOMPARE(run({"--verify", datFile, "--csv", csv, "--rename"}, nullptr, &err), 1);
        QVERIFY2(err.contains("is running"), err);
        QVERIFY(!QFile::exists(csv));
        QVERIFY(QFile::exists(roms() + "hello.sfc"));
        running.unlock();

        // --rename: the verified games take their DAT names, each printed with what moved with
        // it (here mednafen's battery save, MD5 kept); the stored folders and groups stay.
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(readAll(roms() + "hello.sfc"), QCryptographicHash::Md5).toHex());
        writeFile(home + "/.mednafen/sav/hello." + md5 + ".srm", "battery");
        const QString root = qEnvironmentVariable("CARTOBOX_EMULATOR_ROOT");
        writeFile(root + "/usr/bin/mednafen", "#!/bin/sh\n");
        QFile::setPermissions(root + "/usr/bin/mednafen", QFile::permissions(root + "/usr/bin/mednafen") | QFile::ExeOwner);
        const auto gone = qScopeGuard([&] { QDir(root + "/usr").removeRecursively(); });
        QCOMPARE(run({"--verify", datFile, "--rename", "--rename"}, nullptr, &err), 2);
        const int renameStatus = run({"--verify", datFile, "--rename"}, &out, &err);
        QVERIFY2(renameStatus == 0, out + err);
        QVERIFY2(out.contains("Renamed: " + QFile::encodeName(roms()) + "hello.sfc -> Hello World (World).sfc\n"), out + err);
        QVERIFY2(out.contains("battery save: " + QFile::encodeName(home) + "/.mednafen/sav/hello." + md5.toLatin1() + ".srm -> Hello World (World)." + md5.toLatin1() + ".srm"), out);
        QVERIFY2(out.contains("5 files renamed."), out);
        QVERIFY(QFile::exists(roms() + "Hello World (World).sfc") && !QFile::exists(roms() + "hello.sfc"));
        QCOMPARE(readAll(home + "/.mednafen/sav/Hello World (World)." + md5 + ".srm"), QByteArray("battery"));
        QCOMPARE(run({"--verify", datFile}, &out, &err), 0);
        QVERIFY2(out.contains("verified: 4\n"), out + err);
    }
};

CARTOBOX_TEST_MAIN(new VerifyTest)
#include "tst_verify.moc"
