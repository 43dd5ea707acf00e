#include "testsupport.h"

#include "history/modHistory.h"
#include "library/modGameList.h"
#include "settings/settingsstore.h"
#include "verify/modDat.h"
#include "verify/modImageHash.h"
#include "verify/modVerify.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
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
        QCOMPARE(Verify_VerdictOf(2).Result, Verdict::BadDump);
        Verify_Forget();
        QVERIFY(History_Open(m_dir.path()));
        const KnownVerdict kept = Verify_VerdictOf(0);
        History_Close();
        QVERIFY(kept.Known);
        QCOMPARE(kept.Result, Verdict::Verified);
        QCOMPARE(kept.DatGame, QString("Hello World (World)"));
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
        writeFile(m_dir.path() + "/bad.dat", "<datafile><game name=\"x\">");
        QCOMPARE(run({"--verify", m_dir.path() + "/bad.dat"}, nullptr, &err), 1);
        QVERIFY2(err.contains("bad.dat was not read: "), err);
        QCOMPARE(run({"--verify"}, nullptr, &err), 2);
        // While a copy runs (it holds the lock), it refuses and touches nothing.
        QLockFile running(home + "/.config/Cartobox/Cartobox.ini.owner");
        QVERIFY(running.tryLock());
        QFile::remove(csv);
        QCOMPARE(run({"--verify", datFile, "--csv", csv}, nullptr, &err), 1);
        QVERIFY2(err.contains("is running"), err);
        QVERIFY(!QFile::exists(csv));
    }
};

CARTOBOX_TEST_MAIN(new VerifyTest)
#include "tst_verify.moc"
