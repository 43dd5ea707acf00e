#include "testsupport.h"

#include "../patch/patchencoders.h"
#include "patch/modPatch.h"
#include "patch/patchbase.h"

#include "ground/modDeclarations.h"
#include "ground/prompts.h"
#include "ground/termination.h"
#include "emufiles/modSaveFiles.h"
#include "launch/launchplan.h"
#include "launch/modLaunchEmu.h"
#include "resume/resume.h"
#include "ground/modWinAPI.h"
#include "launch/playleftovers.h"
#include "library/library.h"
#include "library/modGameScan.h"
#include "settings/modGameFolders.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "verify/modVerify.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// A small program made by the test: waits, then writes its arguments to a file.
QString makeScript(const QString& folder, const QString& body)
{
    const QString path = writeFile(folder + "/child.sh", ("#!/bin/sh\n" + body + "\n").toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}
} // namespace

class ServicesTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
private slots:
    void init()
    {
        m_prompts.attach();
    }

    void shortPathName_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // "" = missing
        QTest::newRow("exact") << QStringList{"mario.bmp"} << "mario.bmp" << "mario.bmp";
        QTest::newRow("other case") << QStringList{"Mario.BMP"} << "mario.bmp" << "Mario.BMP";
        QTest::newRow("missing") << QStringList{"mario.gif"} << "mario.bmp" << "";
        QTest::newRow("two case matches, one exact") << QStringList{"a.srm", "A.SRM"} << "a.srm" << "a.srm";
        QTest::newRow("two case matches, none exact") << QStringList{"a.srm", "A.SRM"} << "A.srm" << "";
        QTest::newRow("blanks and quotes") << QStringList{"it's \"a\" game.smc"} << "IT'S \"A\" GAME.SMC" << "it's \"a\" game.smc";
        QTest::newRow("non-ASCII") << QStringList{QString::fromUtf8("\xc3\xa9t\xc3\xa9.sfc")} << QString::fromUtf8("\xc3\x89T\xc3\x89.sfc") << QString::fromUtf8("\xc3\xa9t\xc3\xa9.sfc");
        QTest::newRow("missing folder") << QStringList{} << "nowhere/x.smc" << "";
    }
    void shortPathName()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QTemporaryDir dir;
        for (const QString& name : files) writeFile(dir.path() + "/" + name, "x");
        const QString result = ShortPathName(dir.path() + "/" + asked);
        QCOMPARE(result, found.isEmpty() ? QString() : dir.path() + "/" + found);
        QCOMPARE(ShortPathName(""), QString());
        QCOMPARE(ShortPathName(dir.path()), dir.path());
    }

    void tempFolder()
    {
        const QString folder = TempFolder();
        QVERIFY(folder.endsWith('/'));
        QVERIFY(folder.startsWith(testEnvironment().tmp()));
        QVERIFY(QFileInfo(folder).isDir());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);
        QCOMPARE(TempFolder(), folder);
    }

    // A name taken by a link or by a folder that is not ours: a fresh private folder, never the
    // shared one, and the settings keep the usual name.
    void squattedTempFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link") << "link";
        QTest::newRow("other owner") << "owner";
        QTest::newRow("open to all") << "mode";
    }
    void squattedTempFolder()
    {
        QFETCH(QString, kind);
        const QString usual = testEnvironment().tmp() + "/cartobox-" + QString::number(::getuid());
        QDir(usual).removeRecursively();
        QFile::remove(usual);
        const QString elsewhere = m_dir.path() + "/planted";
        QDir().mkpath(elsewhere);
        if (kind == "link") QVERIFY(QFile::link(elsewhere, usual));
        if (kind != "link") QVERIFY(QDir().mkdir(usual));
        if (kind == "owner") QCOMPARE(::chown(QFile::encodeName(usual).constData(), 4321, 4321), 0);
        if (kind == "mode") QCOMPARE(::chmod(QFile::encodeName(usual).constData(), 0777), 0);

        const QString folder = TempFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(folder != usual + "/");
        QVERIFY(folder.startsWith(usual + "-"));
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(int(info.st_mode & 0777), 0700);
        QCOMPARE(TempFolder(), folder);
        QVERIFY(TempFolder_IsSessionFolder(folder));
        QCOMPARE(UnzipFolderInUse(usual + "/"), folder);

        // Stored under the usual name, which is checked again at the next start.
        Settings_Import("reg", "");
        QCOMPARE(Settings.UnzipFolder, folder);
        Settings_Export("reg", "");
        QCOMPARE(GetSetting(AppTitle, "Folders", "Unzip Folder"), usual + "/");
        QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

        QFile::remove(usual);
        QDir(usual).removeRecursively();
        QVERIFY(TempFolder() == usual + "/");
    }

    void copyFile()
    {
        const QString source = writeFile(m_dir.path() + "/new.bmp", "NEW");
        const QString target = writeFile(m_dir.path() + "/snaps/old.bmp", "OLD");
        QCOMPARE(ShellCopyFile(nullptr, source, target), 0);
        QCOMPARE(readAll(target), QString("NEW"));
        QVERIFY(m_prompts.calls.isEmpty());
    }

    void copyFailureShowsErrorNumber()
    {
        // A folder under a regular file cannot exist, whoever we are.
        const QString blocker = writeFile(m_dir.path() + "/blocker", "x");
        QCOMPARE(ShellCopyFile(nullptr, m_dir.path() + "/missing.bmp", m_dir.path() + "/copy.bmp"), ENOENT);
        QVERIFY(ShellCopyFile(nullptr, blocker, blocker + "/sub/copy.bmp") > 0);
        QVERIFY(m_prompts.calls.isEmpty());
        QVERIFY(!QFile::exists(m_dir.path() + "/copy.bmp"));
    }

    void recycle()
    {
        const QString file = writeFile(m_dir.path() + "/save.srm", "SAVE");
        QDir(testEnvironment().dataHome()).removeRecursively();
        ShellRecycleFile(file);
        QVERIFY(!QFile::exists(file));
        QVERIFY(QFile::exists(testEnvironment().dataHome() + "/Trash/files/save.srm"));
        ShellRecycleFile(m_dir.path() + "/missing.srm"); // silent
        QVERIFY(m_prompts.calls.isEmpty());
    }

    void browseCancelled()
    {
        m_prompts.textAnswers = {std::nullopt, QString("/roms")};
        const auto cancelled = BrowseForFolder(nullptr, "Select a folder");
        QVERIFY(!cancelled.has_value());
        QCOMPARE(BrowseForFolder(nullptr, "Select a folder").value(), QString("/roms"));
        QCOMPARE(m_prompts.calls[0].text, QString("Select a folder"));
    }

    // The waiting words return only once the child has finished.
    void shellAndWaitWaits_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("ShellAndWait") << "ShellAndWait";
        QTest::newRow("shellthenclose") << "SHELLTHENCLOSE";
        QTest::newRow("runthenexit") << "runThenExit";
    }
    void shellAndWaitWaits()
    {
        QFETCH(QString, word);
        QTemporaryDir dir;
        const QString out = dir.path() + "/out.txt";
        const QString script = makeScript(dir.path(), "sleep 0.5\nprintf '%s|' \"$@\" > \"" + out + "\"");
        const QString game = dir.path() + "/My \"Game\"; $(touch pwned) -x.smc";
        ShellAndWait({script, {"-tr", game}}, word);
        QCOMPARE(readAll(out), "-tr|" + game + "|");
        QVERIFY(!QFile::exists(dir.path() + "/pwned"));
        QVERIFY(!QFile::exists("pwned"));
        QCOMPARE(ShellAndWait_HeldProcess(), 0);
    }

    void runReturnsAtOnce()
    {
        QTemporaryDir dir;
        const QString out = dir.path() + "/out.txt";
        const QString script = makeScript(dir.path(), "sleep 1\necho done > \"" + out + "\"");
        QElapsedTimer timer;
        timer.start();
        ShellAndWait({script, {}}, "Run");
        QVERIFY(timer.elapsed() < 900);
        QVERIFY(!QFile::exists(out));
        QVERIFY(ShellAndWait_HeldProcess() != 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QCOMPARE(ShellAndWait({script, {}}, "close"), QString()); // releases the handle, nothing to say
        QVERIFY(m_prompts.calls.isEmpty());
        QCOMPARE(ShellAndWait_HeldProcess(), 0);
    }

    void closeWithoutProcessAndUnknownWords()
    {
        QCOMPARE(ShellAndWait({"/bin/true", {}}, "CLOSE"), QString("No App Shelled!"));
        QVERIFY(m_prompts.calls.isEmpty());
        QTemporaryDir dir;
        const QString out = dir.path() + "/out.txt";
        const QString script = makeScript(dir.path(), "echo x > \"" + out + "\"");
        ShellAndWait({script, {}}, "start");
        QTest::qWait(300);
        QVERIFY(!QFile::exists(out));
        QVERIFY(m_prompts.calls.isEmpty());
    }

    void commandText()
    {
        const CommandLine command{"/emu/snes9x", {"-tr", "/roms/My Game.smc"}};
        QCOMPARE(command.text(), QString("/emu/snes9x -tr \"/roms/My Game.smc\""));
    }
};

class LaunchTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    MemoryLog m_log;
    QTemporaryDir m_dir;

    QString emu() const { return m_dir.path() + "/emu/"; }
    QString saves() const { return m_dir.path() + "/saves/"; }
    QString roms() const { return m_dir.path() + "/roms/"; }
    QString unzip() const { return m_dir.path() + "/unzip/"; }
    QString snaps() const { return m_dir.path() + "/snaps/"; }
    QString runFile() const { return m_dir.path() + "/run.txt"; }

    // An emulator stand-in: records how it was started, optionally waits and drops pictures.
    QString standIn(const QString& name, const QString& extra = {}, bool executable = false)
    {
        const QString path = writeFile(emu() + name,
            ("#!/bin/sh\n"
             "{ echo \"$(basename \"$0\")\"; pwd; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"" +
             runFile() + ".tmp\"\n" + extra + "\nmv \"" + runFile() + ".tmp\" \"" + runFile() + "\"\n").toUtf8());
        if (executable) QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }
    QStringList run() const
    {
        QFile file(runFile());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    Game& game(const QString& file, const QString& emulator = "Snes9X", const QString& profile = "Default")
    {
        GameList[0] = {"Mario", file, "", "", roms(), "Ungrouped", emulator, profile};
        return GameList[0];
    }
    QStringList logLines() const { return m_log.text.split("\r\n"); }

private slots:
    void init()
    {
        resetProcessState();
        m_prompts.attach();
        m_log.attach();
        for (const QString& folder : {emu(), saves(), roms(), unzip(), snaps()}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        QFile::remove(runFile());
        Emulators_Define();
        Settings_Import("reg", "");
        for (EmulatorDefinition& emulator : Emulators) {
            emulator.Folder = emu();
            emulator.SaveFolder = saves();
        }
        Settings.UnzipFolder = unzip();
        Settings.SnapshotFolder = snaps();
        DebugMode = true;
    }
    void cleanup() { DebugMode = false; }

    void waitingLaunchWithProfile()
    {
        standIn("snes9x.bat");
        writeFile(roms() + "Mario Kart (1.1).smc", "ROM");
        SaveSetting(AppTitle, "Profiles\\Snes9X", "Fast", "  -tr  \"-maxspritetiles 128\"  ");
        Game& g = game("Mario Kart (1.1).smc", "Snes9X", "Fast");
        const QString before = QDir::currentPath();
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(QDir::currentPath(), before);
        const QString gamePath = roms() + "Mario Kart (1.1).smc";
        QCOMPARE(run(), (QStringList{"snes9x.bat", QDir(emu()).canonicalPath(), "[-tr]", "[-maxspritetiles 128]", "[" + gamePath + "]"}));
        QCOMPARE(m_prompts.messages(), QStringList{"snes9x.bat -tr  \"-maxspritetiles 128\" " + gamePath});
        QCOMPARE(m_prompts.calls.first().icon, MsgIcon::None);
        QCOMPARE(logLines(), (QStringList{"", "", "{ BEGIN LaunchEmu", "    Game Caption: Mario",
                                          "    Filename: " + gamePath, "    Settings Profile: Fast", "",
                                          "    Emulator: Snes9X", "    Launch File: snes9x.bat",
                                          "    Command Line Defined", "    Snapshot Wizard Activated",
                                          "    Shell Using: ShellAndWait (WaitForSingleObject Win32 API)",
                                          "    Snapshot Wizard Deacticated: No new images found.",
                                          "} END LaunchEmu"}));
        QCOMPARE(g.Folder, roms());
        for (const EmulatorDefinition& emulator : Emulators) QCOMPARE(emulator.ScreenshotFolder, saves());
    }

    // The box with the command line before a waited game: until the player checks "Do not show
    // this again" (kept in the settings); then only the event log has the line. Debug mode
    // always shows it.
    void commandLineBoxCanBeHidden()
    {
        DebugMode = false;
        standIn("snes9x.bat");
        writeFile(roms() + "Hide.smc", "ROM");
        game("Hide.smc", "Snes9X", "Default");
        const QString line = "snes9x.bat  " + roms() + "Hide.smc";
        qint16 index = 0;
        m_prompts.checkAnswers = {true};
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages(), QStringList{line});
        QCOMPARE(m_prompts.calls.last().kind, QString("check"));
        QCOMPARE(m_prompts.calls.last().text, QString("Do not show this again"));
        QCOMPARE(GetSetting(AppTitle, "Settings", "ShowCommandLine"), QString("0"));
        m_prompts.calls.clear();
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages(), QStringList());
        QCOMPARE(run().size(), 3);
        DebugMode = true;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages(), QStringList{line});
        Settings_Import("reg", "");
        QCOMPARE(Settings.ShowCommandLine, qint16(0));
    }

    // The box before a waited game has Play and Cancel, the game's caption in its title (the
    // plain one), the command in it; Cancel (Escape, closing) starts nothing and leaves nothing
    // unpacked.
    void commandLineBoxCancelled_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("box shown") << false;
        QTest::newRow("debug mode") << true;
    }
    void commandLineBoxCancelled()
    {
        QFETCH(bool, debug);
        DebugMode = debug;
        Settings.ShowCommandLine = 1;
        standIn("snes9x.bat");
        makeZip(roms() + "pack.zip", {{"Game.smc", "ROM"}});
        GameList[0] = {"*pack.zip", "pack.zip", "", "", roms(), "Ungrouped", "Snes9X", "Default"};
        m_prompts.commandAnswers = {false};
        QCOMPARE(LaunchEmu(GameList_FileOf(0)), QString());
        // (Debug mode shows what was unpacked first.)
        const PromptCall box = m_prompts.calls.value(debug ? 1 : 0);
        QCOMPARE(box.title, QString("Play pack"));
        QVERIFY2(box.text.endsWith(unzip() + "pack.smc", Qt::CaseInsensitive), qPrintable(box.text));
        QVERIFY(run().isEmpty());
        QCOMPARE(QDir(unzip()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // Play starts it.
        LaunchEmu(GameList_FileOf(0));
        QCOMPARE(run().value(0), QString("snes9x.bat"));
    }

    // A game that has a snapshot: new screenshots do not bring up the wizard (the option), but
    // the status bar is told how many there are and where the option is.
    void hiddenWizardSaysSo()
    {
        standIn("snes9x.bat", "echo one > \"" + saves() + "shot1.bmp\"; echo two > \"" + saves() + "shot2.bmp\"");
        writeFile(roms() + "Hide.smc", "ROM");
        writeFile(snaps() + "hide.bmp", "OLD");
        game("Hide.smc", "Snes9X", "Default");
        Settings.Snapshots_UseWizard = 1;
        Settings.Snapshots_HideIfPicExists = 1;
        qint16 index = 0;
        const QString note = LaunchEmu(GameList_FileOf(index));
        QCOMPARE(note, QString("2 new screenshots of Mario: the Snapshot Wizard stayed hidden, as the game has a snapshot "
                               "(Options > Front-End Settings... > Snapshot Options > Hide wizard if game has snapshot)."));
        QVERIFY(QFile::exists(saves() + "shot1.bmp"));
        // Nothing new: nothing to say.
        QVERIFY(QFile::remove(runFile()));
        standIn("snes9x.bat");
        QCOMPARE(LaunchEmu(GameList_FileOf(index)), QString());
    }

    // The game list scanned again while a waited game plays (a new file now stands where the
    // game stood): the play ends as the game's own, under its caption.
    void rescanWhileWaitedPlay()
    {
        standIn("snes9x.bat", "sleep 0.6; echo one > \"" + saves() + "shot1.bmp\"");
        writeFile(roms() + "Hide.smc", "ROM");
        writeFile(snaps() + "hide.bmp", "OLD");
        GameFolderList[0].Path = roms();
        const auto noFolders = qScopeGuard([] { GameFolderList[0].Path.clear(); });
        GameList_Refresh();
        const GameFile hide{roms(), "Hide.smc"};
        QVERIFY(library().setSlot(hide, "Snes9X"));
        Settings.Snapshots_UseWizard = 1;
        Settings.Snapshots_HideIfPicExists = 1;
        bool rescanned = false;
        QTimer::singleShot(200, [&] {
            writeFile(roms() + "Aardvark.smc", "ROM");
            GameList_Refresh();
            rescanned = true;
        });
        const QString note = LaunchEmu(hide);
        QVERIFY(rescanned);
        QCOMPARE(GameList_FileOf(0).Name, QString("Aardvark.smc"));
        QVERIFY2(note.startsWith("1 new screenshot of Hide:"), qPrintable(note));
    }

    // A hack is a game: its base found by CRC among the listed games, patched into the unzip
    // folder under the hack's name, handed to the emulator, removed after play; the originals
    // untouched. Without its base, or with another version beside it, nothing starts.
    void patchedGamePlays()
    {
        const QString seen = m_dir.path() + "/seen.sfc";
        standIn("snes9x.bat", "for a in \"$@\"; do last=\"$a\"; done; cp \"$last\" \"" + seen + "\"");
        QByteArray base(0x8000, '\0');
        for (int i = 0; i < base.size(); ++i) base[i] = char(i * 13);
        QByteArray target = base;
        target.replace(0x7fc0, 12, "HACKED TITLE");
        target.append(QByteArray(0x8000, 'H'));
        const QString patch = writeFile(roms() + "Game (Hack).bps", patchenc::bps(base, target));
        const QString original = writeFile(roms() + "sub/Game.sfc", base);
        GameList[1] = {"Game", "Game.sfc", "", "", roms() + "sub/", "Ungrouped", "Snes9X", "Default"};
        game("Game (Hack).bps", "Snes9X", "Default");
        Settings.Snapshots_UseWizard = 1; // a waited launch
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QVERIFY2(!run().isEmpty(), qPrintable(m_prompts.messages().join("\n") + m_log.text));
        QCOMPARE(run().last(), "[" + unzip() + "Game (Hack).sfc]");
        QFile made(seen);
        QVERIFY(made.open(QIODevice::ReadOnly));
        QVERIFY(made.readAll() == target);
        QVERIFY(!QFile::exists(unzip() + "Game (Hack).sfc"));
        QFile check(original);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QVERIFY(check.readAll() == base);

        // Another version of the game beside a patch of its name: said with both CRCs; nothing starts.
        QVERIFY(QFile::remove(runFile()));
        QVERIFY(QFile::rename(patch, roms() + "Game.bps"));
        game("Game.bps", "Snes9X", "Default");
        QByteArray other = base;
        other[5] = 'X';
        writeFile(roms() + "Game.sfc", other);
        GameList[1] = {"Game", "Game.sfc", "", "", roms(), "Ungrouped", "Snes9X", "Default"};
        m_prompts.calls.clear();
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().size(), 1);
        QVERIFY2(m_prompts.messages().first().startsWith("Mario cannot be played: Game.sfc beside it is another version of the game it "
                                                         "was made for: expected CRC " + Patch_CrcText(Patch_Crc32(base)) + ", found " +
                                                         Patch_CrcText(Patch_Crc32(other)) + "."),
                 qPrintable(m_prompts.messages().first()));
        QVERIFY(!QFile::exists(runFile()));
        // No base at all: the chosen DATs say which game it needs.
        GameList[1] = Game();
        const QString dat = writeFile(m_dir.path() + "/snes.dat",
                                      "<datafile><header><name>Nintendo - SNES</name></header><game name=\"Game (World)\">"
                                      "<rom name=\"Game (World).sfc\" size=\"32768\" crc=\"" +
                                          QByteArray::number(Patch_Crc32(base), 16).rightJustified(8, '0') + "\"/></game></datafile>");
        Verify_SetDatFiles({dat});
        const auto noDats = qScopeGuard([] { Verify_SetDatFiles({}); });
        m_prompts.calls.clear();
        // A caption made from the file name stands in the sentence without its mark.
        GameList[index].Title = "*Game.bps";
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().first().section('\r', 0, 0),
                 "Game cannot be played: its base, an image of CRC " + Patch_CrcText(Patch_Crc32(base)) +
                     " and 32768 bytes, is not among the listed games (Game (World) (Nintendo - SNES)).");
        QVERIFY(!QFile::exists(runFile()));
        QCOMPARE(QDir(unzip()).entryList(QDir::Files), QStringList());
        QVERIFY(QFile::exists(roms() + "Game.bps"));
    }

    // An IPS names no base: the version it was first played with is kept, and another one later
    // is told with both CRCs; Cancel starts nothing and leaves nothing, "Play Anyway" plays and
    // keeps the new version. A base chosen by hand is the one meant.
    void ipsBaseChangedAsks()
    {
        standIn("snes9x.bat");
        QByteArray base(0x8000, 'B');
        QByteArray target = base;
        target.replace(0x100, 4, "HACK");
        writeFile(roms() + "Game.ips", patchenc::ips(base, target));
        writeFile(roms() + "Game.sfc", base);
        GameList[1] = {"Game", "Game.sfc", "", "", roms(), "Ungrouped", "Snes9X", "Default"};
        game("Game.ips", "Snes9X", "Default");
        const GameFile patch{roms(), "Game.ips"};
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QVERIFY(QFile::remove(runFile()));
        QCOMPARE(PatchBase_PlayedCrc(patch), std::optional<std::uint32_t>(Patch_Crc32(base)));

        QByteArray other = base;
        other[7] = 'X';
        writeFile(roms() + "Game.sfc", other);
        m_prompts.calls.clear();
        m_prompts.messageAnswers = {MsgResult::No};
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().size(), 1);
        QVERIFY2(m_prompts.messages().first().startsWith("Mario: its base is not the version it was played with before: expected CRC " +
                                                         Patch_CrcText(Patch_Crc32(base)) + ", found " + Patch_CrcText(Patch_Crc32(other)) + "."),
                 qPrintable(m_prompts.messages().first()));
        QCOMPARE(m_prompts.calls.last().kind, QString("anyway"));
        QCOMPARE(m_prompts.calls.last().text, QString("Play Anyway"));
        QVERIFY(!QFile::exists(runFile()));
        QCOMPARE(QDir(unzip()).entryList(QDir::Files), QStringList());
        QCOMPARE(PatchBase_PlayedCrc(patch), std::optional<std::uint32_t>(Patch_Crc32(base)));

        m_prompts.calls.clear();
        m_prompts.messageAnswers = {MsgResult::Yes};
        LaunchEmu(GameList_FileOf(index));
        QVERIFY(QFile::exists(runFile()));
        QCOMPARE(PatchBase_PlayedCrc(patch), std::optional<std::uint32_t>(Patch_Crc32(other)));
        // The new version is now the one played: no question the next time.
        QVERIFY(QFile::remove(runFile()));
        m_prompts.calls.clear();
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.calls.size(), 1); // the command line only
        QVERIFY(QFile::exists(runFile()));
    }

    // An original with a patch of its name beside it plays as listed: RetroArch and Snes9x are
    // told not to apply it (the hack is a game of its own); others get nothing more.
    void noDoublePatching_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("RetroArch, .ips") << "retroarch" << "Game.ips" << "--no-patch";
        QTest::newRow("RetroArch, .ips1") << "retroarch" << "Game.ips1" << "--no-patch";
        QTest::newRow("Snes9x, .bps") << "snes9x" << "Game.BPS" << "-nopatch";
        QTest::newRow("Snes9x, name with extension") << "snes9x" << "Game.smc.ups" << "-nopatch";
        QTest::newRow("RetroArch, no patch") << "retroarch" << "" << "";
        QTest::newRow("RetroArch, another game's patch") << "retroarch" << "Game 2.ips" << "";
        QTest::newRow("mednafen") << "mednafen" << "Game.ips" << "";
    }
    void noDoublePatching()
    {
        QFETCH(QString, kind);
        QFETCH(QString, patch);
        QFETCH(QString, expected);
        const QString path = standIn("player", {}, true);
        Emulators[2].Program = {kind, "Player", path, {}, path, {}};
        writeFile(roms() + "Game.smc", "ROM");
        if (!patch.isEmpty()) writeFile(roms() + patch, "PATCH");
        game("Game.smc", "ZSnes", "Default");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        const QStringList args = run().mid(2);
        QVERIFY(!args.isEmpty());
        QCOMPARE(args.last(), "[" + roms() + "Game.smc]");
        QCOMPARE(args.size(), expected.isEmpty() ? 1 : 2);
        if (!expected.isEmpty()) QCOMPARE(args.first(), "[" + expected + "]");
    }

    void launchFileOrder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("started");
        QTest::newRow("bat before exe") << QStringList{"zsnes.exe", "zsnes.bat"} << "zsnes.bat";
        QTest::newRow("pif first") << QStringList{"zsnes.exe", "zsnes.pif", "zsnes.bat"} << "zsnes.pif";
        QTest::newRow("lnk before bat") << QStringList{"zsnes.bat", "zsnes.lnk"} << "zsnes.lnk";
        QTest::newRow("other case") << QStringList{"ZSNES.EXE"} << "ZSNES.EXE";
    }
    void launchFileOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, started);
        for (const QString& name : files) standIn(name, {}, name.endsWith("exe", Qt::CaseInsensitive));
        writeFile(roms() + "game.smc", "ROM");
        SaveSetting(AppTitle, "Profiles\\Snes9X", "Fast", "-tr");
        game("game.smc", "DEFAULT", "Fast"); // the default emulator, ZSnes: no profile options
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run(), (QStringList{started, QDir(emu()).canonicalPath(), "[" + roms() + "game.smc]"}));
        QVERIFY(m_log.text.contains("\r\n    Emulator: ZSnes\r\n    Launch File: " + started.toLower() + "\r\n"));
    }

    void batchFiles_data()
    {
        QTest::addColumn<QStringList>("beside");
        QTest::addColumn<int>("support");
        QTest::addColumn<QString>("started");
        QTest::newRow("pif before bat") << QStringList{"game.pif", "game.bat"} << 1 << "game.pif";
        QTest::newRow("bat") << QStringList{"game.bat"} << 1 << "game.bat";
        QTest::newRow("support off") << QStringList{"game.pif", "game.bat"} << 0 << "snes9x.bat";
    }
    void batchFiles()
    {
        QFETCH(QStringList, beside);
        QFETCH(int, support);
        QFETCH(QString, started);
        standIn("snes9x.bat");
        for (const QString& name : beside) {
            const QString script = "#!/bin/sh\necho " + name + " > \"" + runFile() + "\"\n";
            writeFile(roms() + name, script.toUtf8());
        }
        writeFile(roms() + "game.smc", "ROM");
        Settings.RomBatchFileSupport = qint16(support);
        game("game.smc");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QTRY_VERIFY_WITH_TIMEOUT(!run().isEmpty(), 10000);
        QCOMPARE(run().first(), started);
        QCOMPARE(m_log.text.contains("Emulator: "), support == 0);
        if (support) QVERIFY(m_log.text.contains("    Launch File: " + roms() + started + "\r\n    Shell Using: ShellExecute (Win32 API)\r\n} END LaunchEmu"));
    }

    // Without the wizard the start does not wait; the game's profile is added all the same.
    void notWaiting()
    {
        standIn("snes9x.bat", "sleep 1");
        writeFile(roms() + "game.smc", "ROM");
        SaveSetting(AppTitle, "Profiles\\Snes9X", "Fast", "-tr");
        Settings.Snapshots_UseWizard = 0;
        game("game.smc", "snes9x", "Fast");
        QElapsedTimer timer;
        timer.start();
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QVERIFY(timer.elapsed() < 900);
        QVERIFY(run().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!run().isEmpty(), 10000);
        QCOMPARE(run(), (QStringList{"snes9x.bat", QDir(emu()).canonicalPath(), "[-tr]", "[" + roms() + "game.smc]"}));
        QVERIFY(m_prompts.calls.isEmpty());
        QVERIFY(m_log.text.endsWith("    Command Line Defined\r\n    Shell Using: ShellExecute (Win32 API)\r\n} END LaunchEmu"));
    }

    // A name with blanks, quotes, ";", "$(...)" and a leading "-" reaches the emulator whole.
    void hostileGameName()
    {
        standIn("snes9x.bat");
        const QString name = "-x $(touch pwned) \"q\" 'a';b&c.smc";
        writeFile(roms() + name, "ROM");
        game(name);
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().mid(2), QStringList{"[" + roms() + name + "]"});
        QVERIFY(!QFile::exists(emu() + "pwned"));
        QVERIFY(!QFile::exists(roms() + "pwned"));
    }

    // A zipped or 7z game is unpacked for the emulator under a name of its own (the archive's,
    // with the member's extension) and cleared away after play.
    void zippedWaiting_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::newRow("zip") << "pack.zip";
        QTest::newRow("7z") << "pack.7z";
    }
    void zippedWaiting()
    {
        QFETCH(QString, archive);
        standIn("snes9x.bat");
        if (archive.endsWith(".zip")) makeZip(roms() + archive, {{"docs/readme.txt", "x"}, {"Game.SMC", "ROM"}});
        else make7z(roms() + archive, {{"docs/readme.txt", "x"}, {"Game.SMC", "ROM"}});
        Game& g = game(archive);
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().mid(2), QStringList{"[" + unzip() + "pack.SMC]"});
        QCOMPARE(g.UnzippedLongName, QString("pack.SMC"));
        QCOMPARE(g.UnzippedName, QString("pack.SMC"));
        QCOMPARE(QDir(unzip()).entryList(QDir::Files), QStringList());
        QVERIFY(m_log.text.contains("\r\n    Decompressing: " + roms() + archive + "...done.\r\n    Filename: " + unzip() + "pack.SMC\r\n    Emulator: Snes9X"));
    }

    // A zipped game's states made under its member's name before it had a name of its own are
    // copied to its own name before play, where the program looks now; the old ones stay, and a
    // state of its own is never replaced.
    void zippedGameCarriesFormerSaves()
    {
        const QByteArray image = makeRomImage("ZIPPED");
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
        makeZip(roms() + "pack.zip", {{"Inner Game.sfc", image}});
        const QString program = standIn("mednafen", {}, true);
        Emulators[Emulators_Search("Snes9X")].Program = {"mednafen", "Mednafen", program, {}, program, {}};
        game("pack.zip");
        const QString mcs = QDir::homePath() + "/.mednafen/mcs/";
        writeFile(mcs + "Inner Game." + md5 + ".mc0", "old slot 0");
        writeFile(mcs + "Inner Game." + md5 + ".mc1", "old slot 1");
        writeFile(mcs + "pack." + md5 + ".mc1", "own slot 1");
        DebugMode = false;
        Settings.ShowCommandLine = 0;
        LaunchEmu(GameList_FileOf(0));
        QCOMPARE(run().last(), "[" + unzip() + "pack.sfc]");
        QCOMPARE(readAll(mcs + "pack." + md5 + ".mc0"), QString("old slot 0"));
        QCOMPARE(readAll(mcs + "pack." + md5 + ".mc1"), QString("own slot 1"));
        QCOMPARE(readAll(mcs + "Inner Game." + md5 + ".mc0"), QString("old slot 0"));
    }

    // RetroArch handed a temporary image (gone after play) keeps it out of its content history:
    // an --appendconfig that turns the history off, read from the program's private folder,
    // which goes after play; a game played as its own file is handed nothing of the kind.
    void temporaryImageOutOfRetroArchHistory()
    {
        const QString seen = m_dir.path() + "/seen.cfg";
        const QString program =
            standIn("retroarch", "for a in \"$@\"; do [ \"$prev\" = --appendconfig ] && cp \"$a\" \"" + seen + "\"; prev=\"$a\"; done", true);
        Emulators[Emulators_Search("Snes9X")].Program = {"retroarch", "RetroArch", program, {}, program, {}};
        makeZip(roms() + "pack.zip", {{"Game.smc", "ROM"}});
        writeFile(roms() + "Game.smc", "ROM");
        DebugMode = false;
        Settings.ShowCommandLine = 0;
        for (const QString& file : {QString("pack.zip"), QString("Game.smc")}) {
            QFile::remove(seen);
            QFile::remove(runFile());
            game(file);
            LaunchEmu(GameList_FileOf(0));
            const bool temporary = file.endsWith(".zip");
            QCOMPARE(run().contains("[--appendconfig]"), temporary);
            QCOMPARE(readAll(seen), temporary ? QString("history_list_enable = \"false\"\n") : QString());
            QVERIFY(!QFileInfo::exists(run().value(1)));
        }
    }

    // Continue with RetroArch: "-e 1" on its command line and the chosen state as the entry state
    // it reads as it starts; after play the player's own entry state is back, whether the play
    // was waited for or watched.
    void continueFromState_data()
    {
        QTest::addColumn<int>("wizard");
        QTest::newRow("waited for") << 1;
        QTest::newRow("watched") << 0;
    }
    void continueFromState()
    {
        QFETCH(int, wizard);
        const QString states = m_dir.path() + "/ra-states/";
        QDir(states).removeRecursively();
        const QString seen = m_dir.path() + "/seen-entry";
        QFile::remove(seen);
        const QString program = standIn("retroarch", "cp \"" + states + "Game.state1.entry\" \"" + seen + "\"", true);
        Emulators[Emulators_Search("Snes9X")].Program = {"retroarch", "RetroArch", program, {}, program, {}};
        writeFile(roms() + "Game.smc", makeRomImage("GAME"));
        writeFile(states + "Game.state7", "the newest state");
        writeFile(states + "Game.state1.entry", "the player's own entry state");
        game("Game.smc");
        ResumeState newest;
        newest.Found = true;
        newest.State = {"retroarch", SaveFileKind::State, 7, states + "Game.state7", QDateTime::currentDateTime(), {}, "Game"};
        const ResumeHandover handover = Resume_Plan(newest, SaveFiles_GameNames(GameList_FileOf(0)));
        DebugMode = false;
        Settings.ShowCommandLine = 0;
        Settings.Snapshots_UseWizard = wizard;
        LaunchEmu(GameList_FileOf(0), QString(), &handover);
        QTRY_VERIFY_WITH_TIMEOUT(!run().isEmpty(), 10000);
        QVERIFY2(run().join(' ').contains("[-e] [1]"), qPrintable(run().join(' ')));
        QCOMPARE(readAll(seen), QString("the newest state"));
        QTRY_COMPARE_WITH_TIMEOUT(readAll(states + "Game.state1.entry"), QString("the player's own entry state"), 10000);
        QTRY_VERIFY(!QFile::exists(Resume_JournalFileName()));
        QCOMPARE(readAll(states + "Game.state7"), QString("the newest state"));
    }

    // A start that does not wait keeps the unpacked game until its emulator has gone.
    void zippedNotWaiting()
    {
        standIn("snes9x.bat", "sleep 1.5");
        makeZip(roms() + "pack.zip", {{"Game.SMC", "ROM"}});
        Settings.Snapshots_UseWizard = 0;
        game("pack.zip");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QVERIFY(QFile::exists(unzip() + "pack.SMC"));
        QTRY_VERIFY_WITH_TIMEOUT(!run().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(unzip() + "pack.SMC"), 10000);
    }

    void noLaunchFile()
    {
        makeZip(roms() + "pack.zip", {{"Game.SMC", "ROM"}});
        game("pack.zip", "Nlke");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        // Planned before anything is unpacked: nothing is, for a play that cannot start.
        QCOMPARE(m_prompts.messages(),
                 QStringList{"No files were found to launch Nlke\r\n\r\nYou must setup this emulator in the Settings dialog in order to use this emulator.\r\nIf you have already done this and get this message check to be sure one of these files are present in the folder you specified: nlke.pif;nlke.lnk;nlke.bat;nlke.exe\r\n\r\nHow To Get There: Options > Front-End Settings... > Emulators: choose a program for Nlke, or the folder that holds its launch file."});
        QCOMPARE(m_prompts.calls.last().icon, MsgIcon::Information);
        QVERIFY(m_log.text.endsWith("\r\nLaunch File: NONE FOUND\r\n} EXIT LaunchEmu (No Launch File Exists)"));
        QCOMPARE(QDir(unzip()).entryList(QDir::Files), QStringList());
    }

    void noGameInArchive()
    {
        standIn("snes9x.bat");
        makeZip(roms() + "pack.zip", {{"readme.txt", "x"}});
        game("pack.zip");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().mid(1), QStringList{"No SNES game file was found in the requested file, you may want to remove the file from the list (Right-Click the file to bring up the menu)"});
        QCOMPARE(m_prompts.calls.last().icon, MsgIcon::Exclamation);
        QVERIFY(m_log.text.endsWith("\r\n} EXIT LaunchEmu (Error, file not found)"));
        QVERIFY(run().isEmpty());
        QCOMPARE(QDir(unzip()).entryList(QDir::Files), QStringList());
    }

    // A damaged archive is said once, with its own reason; no second box about a missing game.
    void damagedArchiveSaidOnce_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::newRow("zip") << "pack.zip";
        QTest::newRow("7z") << "pack.7z";
    }
    void damagedArchiveSaidOnce()
    {
        QFETCH(QString, archive);
        DebugMode = false;
        standIn("snes9x.bat");
        writeFile(roms() + archive, archive.endsWith(".7z") ? QByteArray("7z\xBC\xAF\x27\x1C") + QByteArray(200, '\xff') : QByteArray("PK\x03\x04") + QByteArray(200, '\xff'));
        game(archive);
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().size(), 1);
        QVERIFY2(!m_prompts.messages().first().startsWith("No SNES game file"), qPrintable(m_prompts.messages().first()));
        QVERIFY(run().isEmpty());
    }

    // A damaged patch says what is wrong with the patch, not that its game is missing.
    void damagedPatchSaysSo()
    {
        DebugMode = false;
        standIn("snes9x.bat");
        writeFile(roms() + "Broken.bps", "BPS1 not really");
        game("Broken.bps");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().size(), 1);
        const QString said = m_prompts.messages().first();
        QVERIFY2(said.contains("the patch cannot be read") && said.contains("The patch file is damaged or is not a patch") &&
                     !said.contains("Put the game it patches"),
                 qPrintable(said));
        QVERIFY(run().isEmpty());
        QCOMPARE(QDir(unzip()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void unknownEmulator()
    {
        writeFile(roms() + "game.smc", "ROM");
        game("game.smc", "Bsnes");
        const QString before = QDir::currentPath();
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages(), QStringList{"The emulator \"Bsnes\" set for Mario is not one Cartobox knows (Nlke, Snes9X, ZSnes).\r\n\r\nChoose one with the game menu's \"Launch Using\", or set the default emulator in Options > Front-End Settings... > Emulators."});
        QVERIFY(m_log.text.endsWith("\r\n} EXIT LaunchEmu (Unknown Emulator)"));
        QCOMPARE(QDir::currentPath(), before);
    }

    void windowsProgramWithoutWine()
    {
        if (!QStandardPaths::findExecutable("wine").isEmpty()) QSKIP("wine is installed here");
        writeFile(emu() + "zsnes.exe", "MZ\x90\x00 a Windows program");
        writeFile(roms() + "game.smc", "ROM");
        game("game.smc", "ZSnes");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().last(), "The launch file " + emu() + "zsnes.exe is a Windows program, which needs wine; wine is not installed.");
    }

    // A script that came out of the archive is never the game's launch script, even when the
    // unzip folder is the game folder itself.
    void scriptInArchiveNotRun_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("unzipIsGameFolder");
        QTest::newRow("bat") << "game.bat" << false;
        QTest::newRow("pif") << "game.pif" << false;
        QTest::newRow("bat, unzip folder = game folder") << "game.bat" << true;
    }
    void scriptInArchiveNotRun()
    {
        QFETCH(QString, script);
        QFETCH(bool, unzipIsGameFolder);
        standIn("snes9x.bat");
        if (unzipIsGameFolder) Settings.UnzipFolder = roms();
        const QByteArray body = "#!/bin/sh\necho SCRIPT > \"" + runFile().toUtf8() + "\"\n";
        makeZip(roms() + "pack.zip", {{"game.smc", "ROM"}, {script, body}});
        game("pack.zip");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().first(), QString("snes9x.bat"));
        QCOMPARE(run().mid(2), QStringList{"[" + Settings.UnzipFolder + "pack.smc]"});
        QVERIFY(!QFile::exists(Settings.UnzipFolder + script));
    }

    // A launch file that came out of the archive never runs, whichever way the emulator's folder
    // names the unzip folder: the user's own launch file does.
    void launchFileFromArchiveNotRun_data()
    {
        QTest::addColumn<QString>("spelling"); // how the emulator folder names the unzip folder
        QTest::newRow("same path") << "same";
        QTest::newRow("through a link") << "link";
        QTest::newRow("without the separator") << "bare";
    }
    void launchFileFromArchiveNotRun()
    {
        QFETCH(QString, spelling);
        standIn("snes9x.exe", {}, true);
        Settings.UnzipFolder = emu();
        const QString link = m_dir.path() + "/emu-link";
        QFile::remove(link);
        QFile::link(QDir::cleanPath(emu()), link);
        for (EmulatorDefinition& emulator : Emulators)
            emulator.Folder = spelling == "link" ? link + "/" : spelling == "bare" ? QDir::cleanPath(emu()) + "/." + "/" : emu();
        const QByteArray planted = "#!/bin/sh\necho PLANTED > \"" + runFile().toUtf8() + "\"\n";
        makeZip(roms() + "pack.zip", {{"hello.sfc", "ROM"}, {"snes9x.pif", planted}});
        game("pack.zip");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().value(0), QString("snes9x.exe"));
        QCOMPARE(run().mid(2), QStringList{"[" + emu() + "pack.sfc]"});
        QVERIFY(!QFile::exists(emu() + "snes9x.pif"));
    }

    // What is not a plain file (a FIFO named like a launch file or a game's script) is passed
    // over without opening it, which would wait for ever.
    void fifoLaunchFilesPassedOver()
    {
        standIn("snes9x.bat");
        QCOMPARE(::mkfifo(QFile::encodeName(emu() + "snes9x.pif").constData(), 0600), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(roms() + "game.pif").constData(), 0600), 0);
        writeFile(roms() + "game.smc", "ROM");
        game("game.smc");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().value(0), QString("snes9x.bat"));
        QCOMPARE(run().mid(2), QStringList{"[" + roms() + "game.smc]"});
    }

    // A script the user put beside a zipped game in its game folder (named after it) still counts.
    void scriptBesideArchiveRuns()
    {
        standIn("snes9x.bat");
        writeFile(roms() + "pack.bat", "#!/bin/sh\necho SCRIPT > \"" + runFile().toUtf8() + "\"\n");
        makeZip(roms() + "pack.zip", {{"game.smc", "ROM"}});
        Settings.Snapshots_UseWizard = 0;
        game("pack.zip");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QTRY_VERIFY_WITH_TIMEOUT(!run().isEmpty(), 10000);
        QCOMPARE(run(), QStringList{"SCRIPT"});
    }

    // A play killed with the program leaves what it made in the unzip folder: the next play of the
    // same game replaces it and hands the emulator the same name (the game's saves are named after
    // it), while a file the program did not make is still never touched.
    void killedPlayLeftoverReplaced_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("made");
        QTest::newRow("zip") << "pack.zip" << "pack.smc";
        QTest::newRow("BPS hack") << "Zeta Hack.bps" << "Zeta Hack.sfc";
    }
    void killedPlayLeftoverReplaced()
    {
        QFETCH(QString, file);
        QFETCH(QString, made);
        QByteArray base(0x8000, '\0');
        for (int i = 0; i < base.size(); ++i) base[i] = char(i * 7);
        QByteArray target = base;
        target.replace(0x7fc0, 4, "ZETA");
        if (file.endsWith(".zip")) {
            makeZip(roms() + file, {{"Inner.smc", "ROM"}});
        } else {
            writeFile(roms() + file, patchenc::bps(base, target));
            writeFile(roms() + "Zeta.sfc", base);
            GameList[1] = {"Zeta", "Zeta.sfc", "", "", roms(), "Ungrouped", "Snes9X", "Default"};
        }
        DebugMode = false;
        Settings.ShowCommandLine = 0;
        Settings.Snapshots_UseWizard = 0; // not waited: the made file lives while the program runs
        standIn("snes9x.bat", "sleep 1");
        game(file);
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QTRY_VERIFY_WITH_TIMEOUT(!run().isEmpty(), 10000);
        // What a SIGKILL of Cartobox now would leave behind: the made file and the note naming it.
        const QString note = PlayLeftovers_NoteFile(unzip());
        QVERIFY(QFile::exists(unzip() + made));
        const QByteArray noted = readAll(note).toUtf8();
        QVERIFY2(noted.contains(made.toUtf8()), noted.constData());
        QFile madeFile(unzip() + made);
        QVERIFY(madeFile.open(QIODevice::ReadOnly));
        const QByteArray leftover = madeFile.readAll();
        madeFile.close();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(unzip() + made), 10000);
        QVERIFY(!QFile::exists(note));
        writeFile(unzip() + made, leftover);
        writeFile(note, noted);
        writeFile(unzip() + "Other.smc", "the player's own");

        Settings.Snapshots_UseWizard = 1;
        QVERIFY(QFile::remove(runFile()));
        standIn("snes9x.bat");
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().last(), "[" + unzip() + made + "]");
        QCOMPARE(QDir(unzip()).entryList(QDir::Files | QDir::Hidden), QStringList{"Other.smc"});
    }

    // The user's own file at an entry's name, or at the name the game would be handed, is
    // neither replaced nor deleted: the game is handed under the free name it was unpacked to.
    void userFileInUnzipFolderKept()
    {
        standIn("snes9x.bat");
        Settings.UnzipFolder = roms();
        writeFile(roms() + "hello.sfc", "USER");
        writeFile(roms() + "hello (2).sfc", "USER 2");
        writeFile(roms() + "pack.sfc", "USER 3");
        makeZip(roms() + "pack.zip", {{"hello.sfc", "ZIP"}});
        game("pack.zip");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().mid(2), QStringList{"[" + roms() + "hello (3).sfc]"});
        QCOMPARE(readAll(roms() + "hello.sfc"), QString("USER"));
        QCOMPARE(readAll(roms() + "hello (2).sfc"), QString("USER 2"));
        QCOMPARE(readAll(roms() + "pack.sfc"), QString("USER 3"));
        QVERIFY(!QFile::exists(roms() + "hello (3).sfc"));
    }

    // Every file an archive unpacked goes after play, however many there were.
    void everyExtractedFileRemoved()
    {
        standIn("snes9x.bat");
        QList<ZipEntry> entries;
        for (int i = 0; i < 150; ++i) entries.append(ZipEntry{QString("note%1.txt").arg(i), "x"});
        entries.append(ZipEntry{"game.smc", "ROM"});
        makeZip(roms() + "pack.zip", entries);
        DebugMode = false;
        game("pack.zip");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().mid(2), QStringList{"[" + unzip() + "pack.smc]"});
        QCOMPARE(QDir(unzip()).entryList(QDir::Files), QStringList());
    }

    // A game that can no longer be started is said so; the emulator never starts without it.
    void gameNotThere_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("message");
        QTest::newRow("deleted") << QByteArray("gone.smc") << false << "Can no longer be found!";
        QTest::newRow("deleted zip") << QByteArray("gone.zip") << false << "Can no longer be found!";
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9.smc") << true << "is not valid UTF-8";
    }
    void gameNotThere()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(bool, create);
        QFETCH(QString, message);
        standIn("snes9x.bat");
        if (create) {
            const QByteArray path = QFile::encodeName(roms()) + fileName;
            const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        game(QFile::decodeName(fileName));
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().size(), 1);
        QVERIFY2(m_prompts.messages().first().contains(message), qPrintable(m_prompts.messages().first()));
        QVERIFY(m_prompts.messages().first().startsWith(roms() + QFile::decodeName(fileName) + "\r\n"));
        QVERIFY(run().isEmpty());
        QVERIFY(m_log.text.endsWith("} EXIT LaunchEmu (Error, file not found)"));
    }

    // A termination signal during play saves at once (here: the handler runs before the
    // emulator ends), and nothing is shown after the emulator.
    void signalDuringPlayHandledAtOnce()
    {
        standIn("snes9x.bat", "kill -TERM $PPID; sleep 1.5; printf x > \"" + saves() + "shot.bmp\"");
        writeFile(roms() + "game.smc", "ROM");
        Settings.Snapshots_AutoUse1st = 1;
        game("game.smc");
        bool handledBeforeEnd = false;
        TerminationSignals termination([&] {
            handledBeforeEnd = run().isEmpty();
            LaunchEmu_EndSession();
        });
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QVERIFY(handledBeforeEnd);
        QCOMPARE(run().mid(2), QStringList{"[" + roms() + "game.smc]"});
        QCOMPARE(QDir(snaps()).entryList(QDir::Files), QStringList());
        QVERIFY(m_log.text.contains("\r\n    Session ending: no Snapshot Wizard"));
    }

    // A signal while the command-line box is open: the emulator is never started afterwards.
    void signalDuringMessageBoxStartsNothing()
    {
        standIn("snes9x.bat");
        makeZip(roms() + "pack.zip", {{"game.smc", "ROM"}});
        game("pack.zip");
        bool handled = false;
        TerminationSignals termination([&] {
            handled = true;
            LaunchEmu_EndSession();
        });
        m_prompts.onMessage = [&] {
            if (!m_prompts.calls.last().text.startsWith("snes9x.bat")) return;
            ::raise(SIGTERM);
            QElapsedTimer waited;
            waited.start();
            while (!handled && waited.elapsed() < 10000) QCoreApplication::processEvents();
        };
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QVERIFY(handled);
        QTest::qWait(300);
        QVERIFY(run().isEmpty());
        QVERIFY(m_log.text.endsWith("} EXIT LaunchEmu (Session ending)"));
        QCOMPARE(QDir(unzip()).entryList(QDir::Files), QStringList());
    }

    // A slot's program is started with its own arguments, the profile's options (a Snes9X
    // program only, whatever the slot), the user's options for it and the game, whatever the
    // path holds; the box shows what really runs, and a profile it was not given.
    void programSlot_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fixed");
        QTest::addColumn<bool>("sandboxed");
        QTest::addColumn<QString>("options"); // the user's own for the program
        QTest::addColumn<QStringList>("expected"); // after the program's name and folder; GAME = the game's path
        QTest::addColumn<QString>("note");         // before the command line in the box
        QTest::newRow("plain") << "ZSnes" << "zsnes" << QStringList{} << false << "" << QStringList{"GAME"}
                               << "Profile Fast not used: zsnes does not take Snes9X switches.";
        QTest::newRow("core") << "Nlke" << "retroarch" << QStringList{"-L", "CORE"} << false << ""
                              << QStringList{"-L", "CORE", "GAME"} << "Profile Fast not used: retroarch does not take Snes9X switches.";
        QTest::newRow("snes9x profile") << "Snes9X" << "snes9x" << QStringList{} << false << "" << QStringList{"-tr", "GAME"} << "";
        QTest::newRow("mednafen in the Snes9X slot") << "Snes9X" << "mednafen" << QStringList{} << false << ""
                                                     << QStringList{"GAME"} << "Profile Fast not used: mednafen does not take Snes9X switches.";
        QTest::newRow("own options") << "Snes9X" << "mednafen" << QStringList{} << false << "-video.fs 1 \"-a b\" 'c d'"
                                     << QStringList{"-video.fs", "1", "-a b", "c d", "GAME"}
                                     << "Profile Fast not used: mednafen does not take Snes9X switches.";
        QTest::newRow("snes9x flatpak") << "ZSnes" << "snes9x" << QStringList{"run", "com.snes9x.Snes9x"} << true << "-fullscreen"
                                        << QStringList{"run", "--filesystem=ROMS:ro", "com.snes9x.Snes9x", "-tr", "-fullscreen", "GAME"} << "";
    }
    void programSlot()
    {
        QFETCH(QString, slot);
        QFETCH(QString, kind);
        QFETCH(QStringList, fixed);
        QFETCH(bool, sandboxed);
        QFETCH(QString, options);
        QFETCH(QStringList, expected);
        QFETCH(QString, note);
        const QString odd = m_dir.path() + QString::fromUtf8("/my \"émus\"/");
        const QString core = writeFile(odd + "core 'x'_libretro.so", "core");
        const QString path = standIn("emu one", {}, true);
        QDir().mkpath(odd);
        QFile::remove(odd + "emu one");
        QVERIFY(QFile::rename(path, odd + "emu one"));
        for (QString& argument : fixed) argument.replace("CORE", core);
        EmulatorDefinition& emulator = Emulators[Emulators_Search(slot)];
        emulator.Program = {kind, "Emu One", odd + "emu one", fixed, odd + "emu one", {}, sandboxed, options};
        SaveSetting(AppTitle, "Profiles\\Snes9X", "Fast", "-tr");
        writeFile(roms() + "Game (1).smc", "ROM");
        game("Game (1).smc", slot, "Fast");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QStringList args;
        for (QString e : expected) args << "[" + e.replace("GAME", roms() + "Game (1).smc").replace("CORE", core).replace("ROMS", QDir::cleanPath(roms())) + "]";
        QCOMPARE(run().mid(2), args);
        QCOMPARE(run().first(), QString("emu one"));
        // Its working folder was a private empty one, gone after play: a switch that names a
        // file cannot reach the user's.
        QVERIFY2(run().value(1).startsWith(QDir(TempFolder()).canonicalPath() + "/run-"), qPrintable(run().value(1)));
        QVERIFY(!QFileInfo::exists(run().value(1)));
        const QStringList plain = QStringList(args).replaceInStrings(QRegularExpression("^\\[|\\]$"), "");
        const QString shown = CommandLine{odd + "emu one", plain}.text();
        QCOMPARE(m_prompts.messages(), QStringList{(note.isEmpty() ? QString() : note + "\r\n\r\n") + shown});
    }

    // The plan of a play, without windows and before anything is unpacked, made or started: what
    // starts it, its arguments, the image handed over and the name the emulator sees, or why not.
    void plan_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("kind"); // the slot's program ("": launch files)
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("handed"); // the name the emulator sees
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("starter"); // the program or launch file, its file name
        const int none = int(PlayProblem::None), file = int(PlayImage::File);
        QTest::newRow("launch file") << "Game.smc" << "Snes9X" << "" << none << file << "Game.smc" << QStringList{"-tr"} << "snes9x.bat";
        QTest::newRow("mednafen") << "Game.smc" << "Snes9X" << "mednafen" << none << file << "Game.smc" << QStringList{} << "emu";
        QTest::newRow("snes9x program, a patch beside") << "Game.smc" << "Snes9X" << "snes9x" << none << file << "Game.smc"
                                                        << QStringList{"-nopatch", "-tr"} << "emu";
        QTest::newRow("RetroArch, a patch beside") << "Beside.smc" << "ZSnes" << "retroarch" << none << file << "Beside.smc"
                                                   << QStringList{"--no-patch"} << "emu";
        QTest::newRow("zip, another member name") << "pack.zip" << "Snes9X" << "mednafen" << none << int(PlayImage::Unpacked)
                                                  << "pack.sfc" << QStringList{} << "emu";
        QTest::newRow("BPS hack") << "Game (Hack).bps" << "Snes9X" << "mednafen" << none << int(PlayImage::Patched) << "Game (Hack).sfc"
                                  << QStringList{} << "emu";
        QTest::newRow("IPS hack named like its base") << "Game.ips" << "Snes9X" << "mednafen" << none << int(PlayImage::Patched)
                                                      << "Game.ips.sfc" << QStringList{} << "emu";
        QTest::newRow("missing base") << "Stranger.bps" << "Snes9X" << "mednafen" << int(PlayProblem::NoBase) << int(PlayImage::Patched)
                                      << "Stranger.sfc" << QStringList{} << "";
        QTest::newRow("missing program") << "Game.smc" << "Snes9X" << "gone" << int(PlayProblem::ProgramUnusable) << file << "Game.smc"
                                         << QStringList{} << "";
        QTest::newRow("no launch file") << "Game.smc" << "Nlke" << "" << int(PlayProblem::NoLaunchFile) << file << "Game.smc" << QStringList{}
                                        << "";
        QTest::newRow("no such slot") << "Game.smc" << "Bsnes" << "" << int(PlayProblem::UnknownSlot) << file << "Game.smc" << QStringList{}
                                      << "";
        QTest::newRow("game gone") << "Gone.smc" << "Snes9X" << "" << int(PlayProblem::GameGone) << file << "" << QStringList{} << "";
    }
    void plan()
    {
        QFETCH(QString, file);
        QFETCH(QString, slot);
        QFETCH(QString, kind);
        QFETCH(int, problem);
        QFETCH(int, image);
        QFETCH(QString, handed);
        QFETCH(QStringList, options);
        QFETCH(QString, starter);
        standIn("snes9x.bat");
        QByteArray base(0x8000, '\0');
        for (int i = 0; i < base.size(); ++i) base[i] = char(i * 11);
        QByteArray hack = base;
        hack.replace(0x7fc0, 4, "HACK");
        writeFile(roms() + "Game.smc", base);
        writeFile(roms() + "Beside.smc", "ROM");
        writeFile(roms() + "Beside.ips", patchenc::ips(base, hack));
        writeFile(roms() + "Game (Hack).bps", patchenc::bps(base, hack));
        writeFile(roms() + "Game.ips", patchenc::ips(base, hack));
        writeFile(roms() + "Stranger.bps", patchenc::bps(makeRomImage("NOT HERE"), hack));
        makeZip(roms() + "pack.zip", {{"docs/readme.txt", "x"}, {"sub/Inner Game.sfc", "ROM"}});
        GameList[1] = {"Game", "Game.smc", "", "", roms(), "Ungrouped", "Snes9X", "Default"};
        if (!kind.isEmpty()) {
            const QString program = kind == "gone" ? m_dir.path() + "/no such emu" : standIn("emu", {}, true);
            Emulators[Emulators_Search(slot)].Program = {kind, "Emu", program, {}, program, {}};
        }
        SaveSetting(AppTitle, "Profiles\\Snes9X", "Fast", "-tr");
        const PlayPlan plan = LaunchEmu_Plan(game(file, slot, "Fast"));
        QCOMPARE(int(plan.Problem), problem);
        QCOMPARE(int(plan.Image), image);
        if (problem == int(PlayProblem::None) || problem == int(PlayProblem::NoBase)) QCOMPARE(plan.HandedName, handed);
        QCOMPARE(plan.HandedFolder, problem == int(PlayProblem::GameGone) ? QString() : image == int(PlayImage::File) ? roms() : unzip());
        if (problem != int(PlayProblem::None)) return;
        QCOMPARE(plan.Options, options);
        QCOMPARE(QFileInfo(plan.Starter).fileName(), starter);
        if (image == int(PlayImage::Patched)) QCOMPARE(plan.Base.Base, (GameFile{roms(), "Game.smc"}));
        // The saves a zipped game made under its member's name are still its own.
        QCOMPARE(plan.FormerNames, image == int(PlayImage::Unpacked) ? QStringList{"Inner Game.sfc"} : QStringList());
        // Nothing was unpacked, made or started.
        QCOMPARE(QDir(unzip()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(run().isEmpty());
    }

    // An IPS hack named like its base is handed over under a name of its own, so that RetroArch
    // (which names battery saves after the file) keeps its saves apart from the original's; the
    // save-state window and the rename ask the same names.
    void hackNamedLikeItsBaseKeepsItsOwnSaves()
    {
        QByteArray base(0x8000, '\0');
        QByteArray hack = base;
        hack.replace(0x7fc0, 4, "HACK");
        writeFile(roms() + "Zeta.sfc", base);
        writeFile(roms() + "Zeta.ips", patchenc::ips(base, hack));
        GameList[0] = {"Zeta", "Zeta.sfc", "", "", roms(), "Ungrouped", "Snes9X", "Default"};
        GameList[1] = {"*Zeta.ips", "Zeta.ips", "", "", roms(), "Ungrouped", "Snes9X", "Default"};
        const QString program = standIn("retroarch", {}, true);
        const EmulatorProgram retroarch{"retroarch", "RetroArch", program, {}, program, {}};
        const GameNames original = SaveFiles_GameNames(GameList_FileOf(0)), hacked = SaveFiles_GameNames(GameList_FileOf(1));
        QCOMPARE(original.Base, QString("Zeta"));
        QCOMPARE(hacked.Base, QString("Zeta.ips"));
        QCOMPARE(hacked.Folder, unzip());
        const QString originalSave = EmulatorFiles_BatteryPath(SaveFiles_PlacesOf(retroarch, original), original);
        const QString hackSave = EmulatorFiles_BatteryPath(SaveFiles_PlacesOf(retroarch, hacked), hacked);
        QVERIFY2(hackSave.endsWith("/Zeta.ips.srm") && originalSave.endsWith("/Zeta.srm"), qPrintable(hackSave + " " + originalSave));
        // And the play hands over that name.
        Settings.Snapshots_UseWizard = 1;
        DebugMode = false;
        Settings.ShowCommandLine = 0;
        standIn("snes9x.bat");
        qint16 index = 1;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(run().last(), "[" + unzip() + "Zeta.ips.sfc]");
    }

    // A switch that the program takes as a file to write ("-r 4": a video file to one of them)
    // lands in the program's private folder, never on a user's file of that name.
    void switchNamingAFileStaysPrivate_data()
    {
        QTest::addColumn<bool>("waiting");
        QTest::newRow("waiting") << true;
        QTest::newRow("not waiting") << false;
    }
    void switchNamingAFileStaysPrivate()
    {
        QFETCH(bool, waiting);
        const QString path = standIn("player", "[ \"$1\" = -r ] && printf VIDEO > \"$2\"", true);
        Emulators[1].Program = {"kind", "Player", path, {"-r", "4"}, path, {}};
        for (const QString& folder : {emu(), testEnvironment().home() + "/", QDir::currentPath() + "/"})
            writeFile(folder + "4", "USER");
        Settings.Snapshots_UseWizard = waiting ? 1 : 0;
        writeFile(roms() + "game.smc", "ROM");
        game("game.smc", "Snes9X");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QTRY_VERIFY_WITH_TIMEOUT(!run().isEmpty(), 10000);
        QCOMPARE(run().mid(2), (QStringList{"[-r]", "[4]", "[" + roms() + "game.smc]"}));
        for (const QString& folder : {emu(), testEnvironment().home() + "/", QDir::currentPath() + "/"}) {
            QCOMPARE(readAll(folder + "4"), QString("USER"));
            QFile::remove(folder + "4");
        }
        QTRY_COMPARE_WITH_TIMEOUT(readAll(run().value(1) + "/4"), QString("VIDEO"), 10000);
    }

    // A program that vanished, is a folder or may not be run: a clear message, nothing started,
    // and the setting kept for the user to fix.
    void programSlotUnusable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("vanished") << "vanished" << "it is no longer there";
        QTest::newRow("folder") << "folder" << "it is a folder, not a program";
        QTest::newRow("not executable") << "plain" << "it is not executable";
        QTest::newRow("core vanished") << "core" << "its core";
        // Checked in one folder and started in another, a relative name would run another file.
        QTest::newRow("relative path") << "relative" << "its path is not absolute";
        // ares 126, stored in a slot by an earlier start: it would show its start screen and wait.
        QTest::newRow("ares 126") << "ares" << "it cannot be given a game on its command line";
    }
    void programSlotUnusable()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString path = emu() + "emulator";
        QStringList fixed;
        if (kind == "folder") QDir().mkpath(path);
        if (kind == "plain") writeFile(path, "#!/bin/sh\ntouch \"" + runFile().toUtf8() + "\"\n");
        if (kind == "relative") {
            standIn("emulator", {}, true);
            path = "./emulator";
        }
        if (kind == "core") {
            path = standIn("emulator", {}, true);
            fixed = QStringList{"-L", emu() + "gone_libretro.so"};
        }
        if (kind == "ares") path = standIn("ares", {}, true);
        Emulators[2].Program = {kind == "ares" ? "ares" : "kind", "Emulator", path, fixed, path, {}};
        writeFile(roms() + "game.smc", "ROM");
        makeZip(roms() + "pack.zip", {{"game.smc", "ROM"}});
        game("pack.zip", "ZSnes");
        DebugMode = false;
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(m_prompts.messages().size(), 1);
        QVERIFY2(m_prompts.messages().first().startsWith("The program set for ZSnes,\r\n" + path + "\r\ncannot be started: " + reason),
                 qPrintable(m_prompts.messages().first()));
        QVERIFY(m_prompts.messages().first().endsWith("Choose another in Options > Front-End Settings... > Emulators."));
        QVERIFY(run().isEmpty());
        QCOMPARE(Emulators[2].Program.Path, path);
        QCOMPARE(QDir(unzip()).entryList(QDir::Files), QStringList());
    }

    // An emulator that ends at once with a failure says so with its status and last words; a
    // normal end says nothing. Both for a waiting start and for one that does not wait.
    void failingEmulatorSpeaks_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("bad switch") << "echo early >&2; echo 'bad switch' >&2; exit 3" << true
                                    << QStringList{"with exit status 3.", "bad switch"};
        QTest::newRow("bad switch, not waiting") << "echo 'bad switch' >&2; exit 3" << false
                                                 << QStringList{"with exit status 3.", "bad switch"};
        QTest::newRow("crash") << "kill -SEGV $$" << true << QStringList{"by a crash"};
        // As Debian's RetroArch does without a session bus (GameMode asks D-Bus).
        QTest::newRow("no session bus")
            << "echo 'ERROR: Could not connect to D-Bus: org.freedesktop.DBus.Error.NotSupported' >&2; exit 1" << true
            << QStringList{"with exit status 1.", "It needs a desktop session bus (D-Bus): start Cartobox from your desktop session"};
        QTest::newRow("normal end") << "echo chatter >&2; exit 0" << true << QStringList{};
    }
    void failingEmulatorSpeaks()
    {
        QFETCH(QString, body);
        QFETCH(bool, waiting);
        QFETCH(QStringList, said);
        const QString path = writeFile(emu() + "failing", ("#!/bin/sh\n" + body + "\n").toUtf8());
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        Emulators[2].Program = {"kind", "Failing Emulator", path, {}, path, {}};
        Settings.Snapshots_UseWizard = waiting ? 1 : 0;
        writeFile(roms() + "game.smc", "ROM");
        game("game.smc", "ZSnes");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        if (!waiting) QTest::qWait(1500);
        const QStringList messages = m_prompts.messages().mid(waiting ? 1 : 0);
        if (said.isEmpty()) {
            QCOMPARE(messages, QStringList());
            return;
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith("Failing Emulator ended after "));
        QCOMPARE(messages.first().contains("session bus"), body.contains("D-Bus"));
        for (const QString& text : said) QVERIFY2(messages.first().contains(text), qPrintable(messages.first()));
    }

    void programThatCannotStart()
    {
        const RunResult result = RunAndWait({m_dir.path() + "/no such program", {}});
        QVERIFY(!result.Started);
        QVERIFY(!result.StartError.isEmpty());
        bool ended = false;
        QCOMPARE(StartWatched({m_dir.path() + "/no such program", {}}, {}, [&](const RunResult& r) { ended = !r.Started; }), qint64(0));
        QVERIFY(ended);
    }

    // With a program playing, the wizard watches that program's screenshot folder and offers only
    // the pictures it names after this game.
    void wizardWatchesTheProgramsScreenshots_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shots");    // the folder it writes to (HOME, CONFIG: $XDG_CONFIG_HOME, ROMS)
        QTest::addColumn<QStringList>("names"); // what it writes there during play; the first is this game's
        QTest::newRow("retroarch") << "retroarch" << "CONFIG/retroarch/screenshots/"
                                   << QStringList{"game-261213-010203.png", "other-261213-010204.png", "game.txt"};
        QTest::newRow("ares, beside the game") << "ares" << "ROMS"
                                               << QStringList{"game 2026-12-13 01-02-03.png", "game.png"};
        QTest::newRow("mednafen") << "mednafen" << "HOME/.mednafen/snaps/"
                                  << QStringList{"game-0000.png", "game2-0000.png"};
    }
    void wizardWatchesTheProgramsScreenshots()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shots);
        QFETCH(QStringList, names);
        shots.replace("HOME", testEnvironment().home()).replace("CONFIG", testEnvironment().configHome()).replace("ROMS", roms());
        QDir().mkpath(shots);
        QString body;
        for (const QString& name : names) body += "printf shot > \"" + shots + name + "\"\n";
        const QString path = standIn("player", body, true);
        Emulators[1].Program = {kind, "Player", path, {}, path, {}};
        writeFile(roms() + "game.smc", "ROM");
        Settings.Snapshots_AutoUse1st = 1;
        game("game.smc", "Snes9X");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(QDir(snaps()).entryList(QDir::Files), QStringList{"game." + names.first().section('.', -1)});
        for (const QString& name : names.mid(1)) QVERIFY2(QFile::exists(shots + name), qPrintable(name));
        QDir(shots).removeRecursively();
    }

    // The wizard sees the pictures the emulator wrote and uses the first one.
    void wizardUsesFirstPicture()
    {
        standIn("snes9x.bat", "printf x > \"" + saves() + "SHOT0001.BMP\"; printf y > \"" + saves() + "shot0002.bmp\"; printf z > \"" + saves() + "zshot.png\"");
        writeFile(saves() + "old.bmp", "old");
        writeFile(roms() + "Mario Kart (1.1).smc", "ROM");
        Settings.Snapshots_AutoUse1st = 1;
        Settings.Snapshots_AutoRenameAll = 1;
        game("Mario Kart (1.1).smc");
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QCOMPARE(QDir(snaps()).entryList(QDir::Files), QStringList{"mario kart (1.1).bmp"});
        QCOMPARE(QDir(saves()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"mario kart (1.1)_00.bmp", "mario kart (1.1)_00.png", "old.bmp"}));
        QVERIFY(m_log.text.contains("    Snapshot Wizard Activated"));
        QVERIFY(m_log.text.contains("\r\n    Snapshot Wizard Deacticated: No new images found.\r\n    Snapshot Wizard: Automatically Used First New Image\r\n} END LaunchEmu"));
    }
};

CARTOBOX_TEST_MAIN(new ServicesTest, new LaunchTest)
#include "tst_launch.moc"
