/*
 * Exercises the zip reader QuzUnzipFiles, the game extraction built on it and on 7z archives, and
 * the hashing of archived game images, by building archives in a temporary folder and checking
 * what lands on disk. Each test class clears its output folder in init, which Qt Test runs before
 * every test function, and attaches scripted prompts so tests can check in m_prompts.calls that no
 * prompt was raised. Most checks compare against filesUnder, a recursive, name-sorted listing, so
 * any stray file, planted link or escaped entry changes the expected list. Tests that change
 * process-wide values set them back themselves, or rely on init to do so.
 */
#include "testsupport.h"

#include "ground/modDeclarations.h"
#include "ground/prompts.h"
#include "archive/QuzUnzipFiles.h"
#include "archive/mod7z.h"
#include "archive/modExtractGame.h"
#include "archive/modGameImage.h"
#include "settings/modSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
// Lists every file below folder as a path relative to it, sorted by name at each level. Hidden and
// system entries are included, so nothing that was written can hide from a check. A symlink to a
// folder is listed as one entry and never followed, so a planted link cannot pull outside files
// into the listing. A folder with no files adds nothing, so empty folders never show up. A missing
// folder gives an empty list.
QStringList filesUnder(const QString& folder)
{
    QStringList result;
    QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        if (info.isDir() && !info.isSymLink()) {
            for (const QString& inner : filesUnder(info.filePath())) result << info.fileName() + "/" + inner;
        } else {
            result << info.fileName();
        }
    }
    return result;
}
// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class UnzipTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    // Holds every archive and output folder for the class; it is removed along with the test
    // object.
    QTemporaryDir m_dir;
    QString target() const { return m_dir.path() + "/out"; }

private slots:
    // Runs before each test: the output folder is deleted and made again, so a test never sees
    // files left by the one before it.
    void init()
    {
        m_prompts.attach();
        QDir(target()).removeRecursively();
        QDir().mkpath(target());
    }

    // Pins the starting option values of a fresh reader; the tests below change only the options
    // they name.
    void defaults()
    {
        QuzUnzipFiles unzip;
        QCOMPARE(unzip.Privilege, qint16(2));
        QCOMPARE(unzip.HonorDirectories, qint16(1));
        QCOMPARE(unzip.OverWriteFiles, qint16(1));
        QCOMPARE(unzip.CaseSensitive, qint16(1));
        QCOMPARE(unzip.PromptOverwrite, qint16(0));
        QCOMPARE(unzip.ZipFileName, QString());
    }

    void flatFolders_data()
    {
        QTest::addColumn<bool>("store");
        QTest::newRow("deflated") << false;
        QTest::newRow("stored") << true;
    }
    // Runs once with deflated and once with stored entries, so both ways of reading data are
    // covered.
    void flatFolders()
    {
        QFETCH(bool, store);
        const QString zip = makeZip(m_dir.path() + "/nested.zip",
                                    {{"a/game.smc", "GAME", {}, store},
                                     {"readme.txt", "README", {}, store},
                                     {"a/b/deep.sfc", "DEEP", {}, store},
                                     {"a/", "", {}, store}});
        QuzUnzipFiles unzip;
        // With folders dropped, every entry, however deep, is written straight into the target.
        // The "a/" folder entry writes nothing.
        unzip.HonorDirectories = 0;
        QCOMPARE(unzip.Unzip(zip, target()), 0);
        QCOMPARE(filesUnder(target()), (QStringList{"deep.sfc", "game.smc", "readme.txt"}));
        QCOMPARE(readAll(target() + "/deep.sfc"), QByteArray("DEEP"));
        // FileList holds the names as listed, and WrittenFile holds the flat names that reached
        // disk; for example "a/b/deep.sfc" is listed as "b/deep.sfc" but written as "deep.sfc".
        QCOMPARE((QStringList{unzip.FileList(0), unzip.FileList(1), unzip.FileList(2)}),
                 (QStringList{"game.smc", "readme.txt", "b/deep.sfc"}));
        QCOMPARE((QStringList{unzip.WrittenFile(0), unzip.WrittenFile(1), unzip.WrittenFile(2)}),
                 (QStringList{"game.smc", "readme.txt", "deep.sfc"}));
        // The folder entry "a/" is the fourth listed name. It is an empty string that is not null,
        // while indexes past the list or below zero give a null string.
        QCOMPARE(unzip.FileList(3), QString(""));
        QVERIFY(!unzip.FileList(3).isNull());
        QVERIFY(unzip.FileList(100).isNull());
        QVERIFY(unzip.FileList(-1).isNull());
    }

    void keptFolders()
    {
        const QString zip = makeZip(m_dir.path() + "/kept.zip", {{"a/b/deep.sfc", "DEEP"}, {"top.smc", "TOP"}});
        QuzUnzipFiles unzip;
        QCOMPARE(unzip.Unzip(zip, target()), 0);
        QCOMPARE(filesUnder(target()), (QStringList{"a/b/deep.sfc", "top.smc"}));
        // Folders are kept on disk, yet FileList still reports the same "b/deep.sfc" form as in
        // flatFolders.
        QCOMPARE(unzip.FileList(0), QString("b/deep.sfc"));
    }

    // Names that climb out, absolute names and drive letters stay inside the target folder.
    void hostileNames_data()
    {
        QTest::addColumn<int>("honor");
        QTest::newRow("folders kept") << 1;
        QTest::newRow("folders dropped") << 0;
    }
    // Every unsafe name is brought down to its last part inside the target. The entry named ".."
    // writes nothing at all, so four files come out of five entries.
    void hostileNames()
    {
        QFETCH(int, honor);
        const QString zip = makeZip(m_dir.path() + "/evil.zip",
                                    {{"../escape1.smc", "1"}, {"/tmp/escape2.smc", "2"},
                                     {"a/../../escape3.smc", "3"}, {"C:\\windows\\escape4.smc", "4"},
                                     {"..", "5"}});
        QuzUnzipFiles unzip;
        unzip.HonorDirectories = qint16(honor);
        QCOMPARE(unzip.Unzip(zip, target()), 0);
        QCOMPARE(filesUnder(target()), (QStringList{"escape1.smc", "escape2.smc", "escape3.smc", "escape4.smc"}));
        // Both outside spots are checked directly, since filesUnder only looks inside the target.
        QVERIFY(!QFile::exists(m_dir.path() + "/escape1.smc"));
        QVERIFY(!QFile::exists("/tmp/escape2.smc"));
    }

    // A link planted at a target name is replaced, never written through.
    void plantedLink()
    {
        const QString victim = writeFile(m_dir.path() + "/victim.txt", "PRECIOUS");
        // game.smc in the target is made a link to a file outside, and sub a link to an outside
        // folder, before extraction starts.
        QVERIFY(QFile::link(victim, target() + "/game.smc"));
        QDir().mkpath(m_dir.path() + "/elsewhere");
        QVERIFY(QFile::link(m_dir.path() + "/elsewhere", target() + "/sub"));
        const QString zip = makeZip(m_dir.path() + "/link.zip", {{"game.smc", "GAME"}, {"sub/inner.smc", "IN"}});
        QuzUnzipFiles unzip;
        QCOMPARE(unzip.Unzip(zip, target()), 0);
        // The victim keeps its bytes, game.smc becomes a plain file holding the archive's data,
        // and nothing is written through the sub link.
        QCOMPARE(readAll(victim), QByteArray("PRECIOUS"));
        QVERIFY(!QFileInfo(target() + "/game.smc").isSymLink());
        QCOMPARE(readAll(target() + "/game.smc"), QByteArray("GAME"));
        QVERIFY(!QFile::exists(m_dir.path() + "/elsewhere/inner.smc"));
    }

    void password()
    {
        // The 5000-byte entry makes sure a large encrypted entry decrypts fully; the second entry
        // uses the same password.
        const QString zip = makeZip(m_dir.path() + "/locked.zip",
                                    {{"game.smc", QByteArray(5000, 'g'), "secret"}, {"b.sfc", "B", "secret"}});
        QuzUnzipFiles unzip;
        int asked = 0;
        QString answer = "secret";
        unzip.AskPassword = [&]() -> std::optional<QString> {
            ++asked;
            return answer;
        };
        QCOMPARE(unzip.Unzip(zip, target()), 0);
        // Two encrypted entries still bring a single question per Unzip call.
        QCOMPARE(asked, 1);
        QCOMPARE(readAll(target() + "/game.smc"), QByteArray(5000, 'g'));

        // Each wrong answer, the empty one included, must fail the whole call after one question
        // and leave the target empty; the folder is cleared first so a file from the previous
        // round cannot hide a partial write.
        for (const char* wrong : {"wrong", "", "nope1", "nope2", "nope3"}) {
            QDir(target()).removeRecursively();
            QDir().mkpath(target());
            asked = 0;
            answer = QString::fromLatin1(wrong);
            QVERIFY(unzip.Unzip(zip, target()) != 0);
            QCOMPARE(asked, 1);
            QVERIFY2(unzip.GetLastMessage().contains("password"), qPrintable(unzip.GetLastMessage()));
            QCOMPARE(filesUnder(target()), QStringList());
        }
    }

    void badArchives()
    {
        QuzUnzipFiles unzip;
        // A missing archive returns the code 9 and names the full path. A file that is not a zip
        // fails with a message naming just the file name.
        QCOMPARE(unzip.Unzip(m_dir.path() + "/missing.zip", target()), 9);
        QCOMPARE(unzip.GetLastMessage(), "The archive \"" + m_dir.path() + "/missing.zip\" does not exist.");
        writeFile(m_dir.path() + "/text.zip", "this is not a zip archive at all");
        QVERIFY(unzip.Unzip(m_dir.path() + "/text.zip", target()) != 0);
        QCOMPARE(unzip.GetLastMessage(), QString("\"text.zip\" is not a zip archive."));

        // Damaged data: the entry fails its check and nothing of it is left on disk.
        QByteArray data(20000, '\0');
        // Fills the data from a formula so that a 64-byte slice at offset 5000 can be found again
        // in the archive. Both entries are stored, so their raw bytes appear in the file as they
        // are.
        for (int i = 0; i < data.size(); ++i) data[i] = char((i * 7919) % 251);
        const QString zip = makeZip(m_dir.path() + "/damaged.zip", {{"ok.smc", "OK", {}, true}, {"game.smc", data, {}, true}});
        QByteArray bytes = readAll(zip);
        const qsizetype at = bytes.indexOf(data.mid(5000, 64));
        QVERIFY(at > 0);
        // Flipping one byte inside game.smc's data makes that entry fail its check. ok.smc, which
        // comes first and is intact, must stay, while the failed entry must leave nothing.
        bytes[at] = char(bytes[at] ^ 0x55);
        writeFile(zip, bytes);
        QVERIFY(unzip.Unzip(zip, target()) != 0);
        QVERIFY2(unzip.GetLastMessage().contains("damaged"), qPrintable(unzip.GetLastMessage()));
        QCOMPARE(filesUnder(target()), QStringList{"ok.smc"});

        // Keeping only the first 100 bytes cuts the archive inside its data; any message at all is
        // accepted for this case.
        writeFile(m_dir.path() + "/cut.zip", readAll(zip).left(100));
        QVERIFY(unzip.Unzip(m_dir.path() + "/cut.zip", target()) != 0);
        QVERIFY(!unzip.GetLastMessage().isEmpty());
    }

    void sizeCap()
    {
        const qint64 saved = QuzUnzipFiles::MaxTotalBytes;
        // Lowers the shared cap so that two 60000-byte entries cross it: a.smc brings the total to
        // 60000 and is written, b.smc would reach 120000 and is refused.
        QuzUnzipFiles::MaxTotalBytes = 100000;
        const QString zip = makeZip(m_dir.path() + "/big.zip",
                                    {{"a.smc", QByteArray(60000, 'a')}, {"b.smc", QByteArray(60000, 'b')}});
        QuzUnzipFiles unzip;
        QVERIFY(unzip.Unzip(zip, target()) != 0);
        // The saved cap is put back before the message checks, so a failing check cannot leave the
        // lowered value for later tests.
        QuzUnzipFiles::MaxTotalBytes = saved;
        QVERIFY(unzip.GetLastMessage().contains("512 MiB"));
        QCOMPARE(filesUnder(target()), QStringList{"a.smc"});
    }

    void overwriteQuestion()
    {
        writeFile(target() + "/a.smc", "OLD A");
        writeFile(target() + "/b.smc", "OLD B");
        writeFile(target() + "/c.smc", "OLD C");
        const QString zip = makeZip(m_dir.path() + "/over.zip", {{"a.smc", "NEW A"}, {"b.smc", "NEW B"}, {"c.smc", "NEW C"}});
        QuzUnzipFiles unzip;
        // With PromptOverwrite set, each existing target file brings a question through
        // AskOverwrite, answered here from the list in order.
        unzip.PromptOverwrite = 1;
        QStringList asked;
        QList<QuzUnzipFiles::Overwrite> answers = {QuzUnzipFiles::Overwrite::Yes, QuzUnzipFiles::Overwrite::NoMore};
        unzip.AskOverwrite = [&](const QString& relative) {
            asked << QuzUnzipFiles::OverwriteQuestion(relative);
            return answers.takeFirst();
        };
        QCOMPARE(unzip.Unzip(zip, target()), 0);
        // Yes replaces a.smc. NoMore keeps b.smc and also stops further questions, so c.smc is
        // kept without being asked, and the call still returns 0.
        QCOMPARE(asked, (QStringList{"Overwrite a.smc?", "Overwrite b.smc?"}));
        QCOMPARE(QuzUnzipFiles::OverwriteTitle(), QString("VBUnZip32 - File Already Exists!"));
        QCOMPARE(readAll(target() + "/a.smc"), QByteArray("NEW A"));
        QCOMPARE(readAll(target() + "/b.smc"), QByteArray("OLD B"));
        QCOMPARE(readAll(target() + "/c.smc"), QByteArray("OLD C"));
    }
};

class ExtractGameTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
    // The trailing slash lets tests add a file name straight onto this path.
    QString unzipFolder() const { return m_dir.path() + "/unzip/"; }
private slots:
    // Besides clearing the folder, resets the shared process state and points the unzip folder
    // setting at this class's temporary folder.
    void init()
    {
        resetProcessState();
        m_prompts.attach();
        QDir(unzipFolder()).removeRecursively();
        QDir().mkpath(unzipFolder());
        Settings.UnzipFolder = m_dir.path() + "/unzip";
    }

    // Each row gives the entries in archive order and the name ExtractGame_Unpack must pick. The
    // rows show that extensions match in any case, that digit extensions such as "1" and "058"
    // count, that the first match wins, that names ending in a dot or without an extension are
    // passed over, and that a game in a folder comes out flat.
    void gameFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("game");
        QTest::newRow("extension in other case") << QStringList{"readme.txt", "Game.SMC"} << "Game.SMC";
        QTest::newRow("first extracted wins") << QStringList{"game.smc", "game.sfc"} << "game.smc";
        QTest::newRow("every extension") << QStringList{"x.txt", "a.1"} << "a.1";
        QTest::newRow("copier formats") << QStringList{"a.058", "b.078"} << "a.058";
        QTest::newRow("fig and swc") << QStringList{"a.FIG", "b.swc"} << "a.FIG";
        QTest::newRow("name ending in a dot") << QStringList{"game.", "game", "x.sfc"} << "x.sfc";
        QTest::newRow("in a folder") << QStringList{"dir/inner.smc"} << "inner.smc";
    }
    void gameFile()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, game);
        QList<ZipEntry> entries;
        // Each entry holds its own name as data, so a file's bytes show which entry it came from.
        for (const QString& name : names) entries.append({name, name.toUtf8()});
        const QString zip = makeZip(m_dir.path() + "/g.zip", entries);
        QCOMPARE(ExtractGame_Unpack(zip, unzipFolder()).Game, game);
        QVERIFY(QFile::exists(unzipFolder() + game));
        // ExtractGame_Flush removes what the unpack left, so the unzip folder must end up empty.
        ExtractGame_Flush();
        QCOMPARE(filesUnder(unzipFolder()), QStringList());
    }

    void noGameLeavesNothing()
    {
        const QString zip = makeZip(m_dir.path() + "/n.zip", {{"readme.txt", "x"}, {"game.", "y"}, {"game", "z"}});
        // When no entry is a game, every file that was unpacked is removed again, and no prompt is
        // raised.
        QVERIFY(ExtractGame_Unpack(zip, unzipFolder()).Game.isEmpty());
        QCOMPARE(filesUnder(unzipFolder()), QStringList());
        QVERIFY(m_prompts.calls.isEmpty());
    }

    void damagedArchiveShowsItsMessage()
    {
        writeFile(m_dir.path() + "/bad.zip", "garbage");
        const ExtractedGame bad = ExtractGame_Unpack(m_dir.path() + "/bad.zip", unzipFolder());
        QVERIFY(bad.Game.isEmpty());
        // The failure text comes back in the result's Message field instead of a prompt. An empty
        // archive path gives no game either.
        QCOMPARE(bad.Message, QString("\"bad.zip\" is not a zip archive."));
        QVERIFY(m_prompts.calls.isEmpty());
        QVERIFY(ExtractGame_Unpack("", unzipFolder()).Game.isEmpty());
    }

    // Thousands of entries of one name: a launch unpacks up to the first game only; a whole
    // extraction gives each copy its free name in one look and stops looking after the cap.
    void manyEntriesOfOneName()
    {
        // One name in 3000 folders: unpacked flat, they all want the same name.
        QList<ZipEntry> entries;
        // The four-digit folder names keep the 3000 entries distinct in the archive, while flat
        // extraction maps them all onto one name.
        for (int i = 0; i < 3000; ++i) entries.append({QString::asprintf("%04d/aaaa.sfc", i), QByteArray::number(i), {}, true});
        const QString zip = makeZip(m_dir.path() + "/many.zip", entries);
        // The launch path stops at the first game, so only one copy is written.
        QCOMPARE(ExtractGame_Unpack(zip, unzipFolder()).Game, QString("aaaa.sfc"));
        QCOMPARE(filesUnder(unzipFolder()), QStringList{"aaaa.sfc"});
        ExtractGame_Flush();

        QuzUnzipFiles unzip;
        unzip.HonorDirectories = 0;
        // KeepExisting makes each later copy take the next free name instead of replacing the one
        // before, for example the second becomes "aaaa (2).sfc".
        unzip.KeepExisting = 1;
        // Past 1024 entries the call fails with the cap message, yet the 1024 files already
        // written stay. Entry 1023 ends up as "aaaa (1024).sfc", so its content is "1023".
        QVERIFY(unzip.Unzip(zip, unzipFolder()) != 0);
        QCOMPARE(unzip.GetLastMessage(), QString("The archive \"many.zip\" holds more than 1024 entries; only the first 1024 were looked at."));
        const QStringList written = unzip.WrittenFiles();
        QCOMPARE(written.size(), 1024);
        QCOMPARE(written.at(1), QString("aaaa (2).sfc"));
        QCOMPARE(written.last(), QString("aaaa (1024).sfc"));
        QCOMPARE(readAll(unzipFolder() + "aaaa (1024).sfc"), QByteArray("1023"));
        QVERIFY(m_prompts.calls.isEmpty());
    }

    // A termination signal before or while unpacking: no game is started, nothing stays, no box.
    void signalEndsTheExtraction()
    {
        const QString zip = makeZip(m_dir.path() + "/s.zip", {{"readme.txt", "x"}, {"game.sfc", makeRomImage("SIGNAL")}});
        // The ending flag is set before unpacking and cleared right after, before the checks, so a
        // failed check cannot leave it set for later tests.
        Prompts_SetEnding();
        QVERIFY(ExtractGame_Unpack(zip, unzipFolder()).Game.isEmpty());
        Prompts_SetEnding(false);
        QCOMPARE(filesUnder(unzipFolder()), QStringList());
        QVERIFY(m_prompts.calls.isEmpty());
    }

    void debugListsTheFiles()
    {
        // Even with DebugMode on, the unpack must not raise a prompt; the file list is checked
        // through ExtractGame_ListText instead.
        DebugMode = true;
        const QString zip = makeZip(m_dir.path() + "/d.zip", {{"a.txt", "a"}, {"b.smc", "b"}});
        const ExtractedGame unpacked = ExtractGame_Unpack(zip, m_dir.path() + "/unzip");
        QCOMPARE(unpacked.Game, QString("b.smc"));
        // The folder was passed without a trailing slash and comes back with one.
        QCOMPARE(unpacked.Folder, unzipFolder());
        DebugMode = false;
        // The list numbers files from 0 in extraction order and ends each line with CRLF.
        QCOMPARE(ExtractGame_ListText(unpacked), QString("The following files were unzipped:\r\n\r\n 0) a.txt\r\n 1) b.smc\r\n"));
        QVERIFY(m_prompts.calls.isEmpty());
        ExtractGame_Flush();
        QCOMPARE(filesUnder(unzipFolder()), QStringList());
    }
};

// 7z games: unpacked into the unzip folder as safely as zipped ones, hashed as their image.
class SevenZipTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
    QString unzipFolder() const { return m_dir.path() + "/unzip/"; }
private slots:
    void init()
    {
        resetProcessState();
        m_prompts.attach();
        QDir(unzipFolder()).removeRecursively();
        QDir().mkpath(unzipFolder());
        Settings.UnzipFolder = m_dir.path() + "/unzip";
        // Sets the 7z size cap back to 512 MiB before each test, since passedOverEntriesCount and
        // the bomb row of refused lower it.
        SevenZipMaxTotalBytes = qint64(512) << 20;
    }

    // The game comes out flat, beside a file already there under a free name, and goes again.
    void gameUnpackedAndCleared()
    {
        // A file of the user's already holds the game's name, so the unpacked game must take the
        // free name "Game (2).sfc".
        writeFile(unzipFolder() + "Game.sfc", "the user's");
        const QString archive = make7z(m_dir.path() + "/g.7z", {{"docs", {}, 'd'}, {"docs/readme.txt", "read me"},
                                                                  {"roms/Game.sfc", makeRomImage("SEVEN")}});
        QCOMPARE(ExtractGame_Unpack(archive, unzipFolder()).Game, QString("Game (2).sfc"));
        QCOMPARE(filesUnder(unzipFolder()), (QStringList{"Game (2).sfc", "Game.sfc", "readme.txt"}));
        // Hashing the archive must equal hashing the unpacked image. ArchiveMember reports the
        // entry's full path inside the archive.
        QCOMPARE(GameImage_Hash(archive, QCryptographicHash::Sha1, true), GameImage_Hash(unzipFolder() + "Game (2).sfc", QCryptographicHash::Sha1, true));
        QCOMPARE(GameImage_ArchiveMember(archive), QString("roms/Game.sfc"));
        // Flush removes the game and readme.txt but leaves the user's Game.sfc.
        ExtractGame_Flush();
        QCOMPARE(filesUnder(unzipFolder()), QStringList{"Game.sfc"});
        QVERIFY(m_prompts.calls.isEmpty());
    }

    // What is not a plain file with a name inside the folder never comes out: links (to a
    // system file or to another entry), absolute names, names that climb out.
    void hostileEntries_data()
    {
        QTest::addColumn<QList<SevenZipEntry>>("entries");
        QTest::newRow("link to a system file") << QList<SevenZipEntry>{{"evil.sfc", "/etc/passwd", 'l'}};
        QTest::newRow("link out of the folder") << QList<SevenZipEntry>{{"up.sfc", "../../outside.sfc", 'l'}};
        QTest::newRow("dot-dot") << QList<SevenZipEntry>{{"../escape.sfc", "x"}, {"a/../../escape.sfc", "x"}};
        QTest::newRow("absolute") << QList<SevenZipEntry>{{"/tmp/absolute.sfc", "x"}, {"C:\\game.sfc", "x"}};
    }
    void hostileEntries()
    {
        QFETCH(QList<SevenZipEntry>, entries);
        entries.append(SevenZipEntry{"ok.txt", "fine"});
        // The archive sits alone in its own folder h, so any file landing beside it shows up in
        // the listing of h.
        const QString archive = make7z(m_dir.path() + "/h/h.7z", entries);
        // ok.txt is harmless but not a game, so it is removed too, and nothing remains in the
        // unzip folder.
        QVERIFY(ExtractGame_Unpack(archive, unzipFolder()).Game.isEmpty());
        QCOMPARE(filesUnder(m_dir.path() + "/h"), QStringList{"h.7z"});
        QVERIFY(!QFile::exists("/tmp/absolute.sfc"));
        QVERIFY(!QFile::exists(m_dir.path() + "/escape.sfc"));
        QCOMPARE(filesUnder(unzipFolder()), QStringList());
        QVERIFY(m_prompts.calls.isEmpty());
        // An archive with such entries also gives no hash.
        QVERIFY(GameImage_Hash(archive, QCryptographicHash::Sha1, true).isEmpty());
    }

    // 5000 entries of one name: the launch takes the first game; a whole unpacking stops after the cap.
    void manyEntriesOfOneName()
    {
        QList<SevenZipEntry> entries;
        for (int i = 0; i < 5000; ++i) entries.append({"a.sfc", QByteArray::number(i)});
        const QString archive = make7z(m_dir.path() + "/many.7z", entries);
        // Only the first a.sfc is written when launching.
        QCOMPARE(ExtractGame_Unpack(archive, unzipFolder()).Game, QString("a.sfc"));
        QCOMPARE(filesUnder(unzipFolder()), QStringList{"a.sfc"});
        ExtractGame_Flush();

        // SevenZip_Extract over more than 1024 entries gives the cap message and leaves no file at
        // all, unlike the zip reader, which keeps what it wrote.
        const SevenZipExtract all = SevenZip_Extract(archive, unzipFolder());
        QCOMPARE(all.Message, QString("The archive \"many.7z\" holds more than 1024 entries; only the first 1024 were looked at."));
        QCOMPARE(filesUnder(unzipFolder()), QStringList());
        QVERIFY(m_prompts.calls.isEmpty());
    }

    // An entry that is passed over still unpacks in a solid archive: its bytes count against the
    // limit, so a game behind a bomb is refused at once instead of after the bomb is unpacked.
    void passedOverEntriesCount()
    {
        // 3 MiB of junk stands before the game in the archive.
        const QString archive = make7z(m_dir.path() + "/behind.7z", {{"junk.bin", QByteArray(3 << 20, 'j')}, {"game.sfc", makeRomImage("BEHIND")}});
        // Under the default 512 MiB cap the game hashes. At 1 MiB the junk alone goes over, so
        // both hashing and unpacking are refused.
        QVERIFY(!GameImage_Hash(archive, QCryptographicHash::Sha1, true).isEmpty());
        SevenZipMaxTotalBytes = qint64(1) << 20;
        QVERIFY(GameImage_Hash(archive, QCryptographicHash::Sha1, true).isEmpty());
        const ExtractedGame refused = ExtractGame_Unpack(archive, unzipFolder());
        QVERIFY(refused.Game.isEmpty());
        QCOMPARE(refused.Message, QString("The archive \"behind.7z\" would unpack to more than 1 MiB; extraction stopped."));
        QCOMPARE(filesUnder(unzipFolder()), QStringList());
    }

    // Refused with a message, nothing left behind: an encrypted archive (data, or names too), a
    // bomb past the limit, a damaged or truncated one, one that is no 7z at all.
    void refused_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("message");
        QTest::newRow("encrypted") << QString(FIXTURES_DIR "/encrypted.7z") << "\"encrypted.7z\" is encrypted: nothing was extracted.";
        QTest::newRow("names encrypted") << QString(FIXTURES_DIR "/encrypted-names.7z")
                                         << "\"encrypted-names.7z\" is encrypted: nothing was extracted.";
        QTest::newRow("bomb") << "bomb" << "The archive \"bomb.7z\" would unpack to more than 1 MiB; extraction stopped.";
        QTest::newRow("truncated") << "truncated" << "The archive \"truncated.7z\" is damaged: ";
        QTest::newRow("a 7z signature, then garbage") << "signature" << "The archive \"signature.7z\" is damaged: ";
        QTest::newRow("not a 7z") << "garbage" << "\"garbage.7z\" is not a 7z archive that can be read.";
        // 258 bytes that make the reader reserve 18 GB: refused on what its first header claims.
        QTest::newRow("a header that asks for 18 GB") << QString(FIXTURES_DIR "/../../fuzz/corpus/7z/asks-18-gb.7z")
                                                      << "The archive \"asks-18-gb.7z\" is damaged: its header lies past the end of the file.";
    }
    void refused()
    {
        QFETCH(QString, archive);
        QFETCH(QString, message);
        // Two 700 KiB entries make 1400 KiB, past the 1 MiB cap set here.
        if (archive == "bomb") {
            SevenZipMaxTotalBytes = qint64(1) << 20;
            archive = make7z(m_dir.path() + "/bomb.7z", {{"a.txt", QByteArray(700 * 1024, '\0')}, {"b.sfc", QByteArray(700 * 1024, '\0')}});
        } else if (archive == "truncated") {
            // Eight copies of the image make an archive large enough that keeping half of it cuts
            // into the data.
            QFile whole(make7z(m_dir.path() + "/whole.7z", {{"a.sfc", makeRomImage("WHOLE").repeated(8)}}));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            archive = writeFile(m_dir.path() + "/truncated.7z", whole.read(whole.size() / 2));
        } else if (archive == "signature") {
            // Writes the six signature bytes followed by 64 bytes of filler, so the file starts
            // like a 7z archive but has no valid header.
            archive = writeFile(m_dir.path() + "/signature.7z", QByteArray("7z\xbc\xaf\x27\x1c", 6) + QByteArray(64, 'x'));
        } else if (archive == "garbage") {
            archive = writeFile(m_dir.path() + "/garbage.7z", "plain text, not an archive");
        }
        const ExtractedGame refused = ExtractGame_Unpack(archive, unzipFolder());
        QVERIFY(refused.Game.isEmpty());
        QVERIFY2(refused.Message.startsWith(message), qPrintable(refused.Message));
        // Every refusal must leave the unzip folder empty, whatever the reason.
        QCOMPARE(filesUnder(unzipFolder()), QStringList());
    }
};

CARTOBOX_TEST_MAIN(new UnzipTest, new ExtractGameTest, new SevenZipTest)
#include "tst_archive.moc"
