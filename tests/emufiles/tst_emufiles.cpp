/*
 * Tests how the save states and battery saves of each emulator are found, and how a battery save
 * is copied from one emulator to another. EmulatorFilesTest lays out files under a fake home in a
 * temporary folder. For each row it first builds the places with EmulatorFiles_Places from the
 * emulator kind, an EmulatorHome and the game's names. It then hands those places to
 * EmulatorFiles_Saves and EmulatorFiles_BatteryPath, and compares the results with the home prefix
 * cut off and the image's MD5 written as "MD5". SaveFilesWindowTest uses the test environment's
 * home and scripted prompt answers to drive the frmSaveFiles window, SaveFiles_SlotMenu and
 * SaveFiles_ForGame over the global GameList, Emulators and Settings.
 */
#include "testsupport.h"

#include "../patch/patchencoders.h"

#include "emufiles/frmSaveFiles.h"
#include "archive/modGameImage.h"
#include "emufiles/modEmulatorFiles.h"
#include "emufiles/modSaveFiles.h"
#include "library/modGameList.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"

#include <QPushButton>
#include <QTreeWidget>

#include <QCryptographicHash>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// Gives the lowercase hex digest that mednafen-style names carry, so tests can build those names
// and turn them back into "MD5".
QString md5Of(const QByteArray& bytes) { return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()); }
QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, so a missing target fails the byte
    // comparison instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Each emulator's states and battery saves, found in a fake home as the emulator lays them out.
class EmulatorFilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Every relative path in the data rows is resolved against this folder.
    QString home() const { return m_dir.path() + "/home"; }
    // Kept inside home so that "roms/..." rows land beside the game, and ends in a slash so file
    // names can be appended directly.
    QString roms() const { return m_dir.path() + "/home/roms/"; }

private slots:
    void init()
    {
        // Runs before every data row, so files left by the previous row cannot show up in this
        // row's listing; the temporary folder itself lives as long as the object.
        QDir(home()).removeRecursively();
        // Recreating the roms folder also recreates home, which the game image is written into
        // next.
        QDir().mkpath(roms());
    }

    void saves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("flatpak");
        QTest::addColumn<QString>("mednafenHome"); // below the home folder; "" for none
        QTest::addColumn<QStringList>("files");    // below the home folder ("name=content" for a config); MD5 = the game's
        QTest::addColumn<QStringList>("expected"); // "S<slot> path" / "B path", "+" when a thumbnail goes with it
        QTest::addColumn<QString>("battery");      // where a copied battery save goes
        // Has the length of an MD5 hex digest, so it reads as the hash of another game; a state
        // carrying it must not be listed.
        const QString other(32, 'a');
        // Slots come from the extension: mc0 gives 0 and mc3 gives 3, while mca gives -1; the file
        // with another hash and the one under the "Gamer" prefix are left out.
        QTest::newRow("mednafen") << "mednafen" << "" << ""
            << QStringList{".mednafen/mcs/Game.MD5.mc0", ".mednafen/mcs/Game.MD5.mc3", ".mednafen/mcs/Game.MD5.mca",
                           ".mednafen/mcs/Game." + other + ".mc1", ".mednafen/mcs/Gamer.MD5.mc2", ".mednafen/sav/Game.MD5.srm"}
            << QStringList{"S0 .mednafen/mcs/Game.MD5.mc0", "S3 .mednafen/mcs/Game.MD5.mc3", "S-1 .mednafen/mcs/Game.MD5.mca",
                           "B .mednafen/sav/Game.MD5.srm"}
            << ".mednafen/sav/Game.MD5.srm";
        // Slot 0 exists both with and without the hash, and only the plain name is listed; slot 1
        // exists only hashed, so the hashed file is kept. The battery target then follows the
        // plain "Game.srm".
        QTest::newRow("mednafen, unhashed names win") << "mednafen" << "" << ""
            << QStringList{".mednafen/mcs/Game.MD5.mc0", ".mednafen/mcs/Game.mc0", ".mednafen/mcs/Game.MD5.mc1", ".mednafen/sav/Game.srm"}
            << QStringList{"S0 .mednafen/mcs/Game.mc0", "S1 .mednafen/mcs/Game.MD5.mc1", "B .mednafen/sav/Game.srm"}
            << ".mednafen/sav/Game.srm";
        // The line starting with ';' is skipped; the relative state path is resolved inside
        // .mednafen; the absolute save path is used as given. Once the state path is moved, the
        // state in the default mcs folder is no longer listed.
        QTest::newRow("mednafen, folders moved in its file") << "mednafen" << "" << ""
            << QStringList{".mednafen/mednafen.cfg=;comment\nfilesys.path_state my states\nfilesys.path_sav " + home() + "/batteries\n",
                           ".mednafen/my states/Game.MD5.mc4", "batteries/Game.MD5.srm", ".mednafen/mcs/Game.MD5.mc5"}
            << QStringList{"S4 .mednafen/my states/Game.MD5.mc4", "B batteries/Game.MD5.srm"} << "batteries/Game.MD5.srm";
        // The mednafen home replaces .mednafen entirely: the state there is ignored, and the
        // battery target lies under elsewhere/sav although no file exists there yet.
        QTest::newRow("MEDNAFEN_HOME") << "mednafen" << "" << "elsewhere"
            << QStringList{"elsewhere/mcs/Game.MD5.mc2", ".mednafen/mcs/Game.MD5.mc1"}
            << QStringList{"S2 elsewhere/mcs/Game.MD5.mc2"} << "elsewhere/sav/Game.MD5.srm";
        // ".state" is slot 0 and gets "+" for its ".png"; ".state12" is slot 12; ".state.auto" is
        // slot -1; "Game2" is another game.
        QTest::newRow("retroarch") << "retroarch" << "" << ""
            << QStringList{".config/retroarch/states/Game.state", ".config/retroarch/states/Game.state.png",
                           ".config/retroarch/states/Game.state12", ".config/retroarch/states/Game.state.auto",
                           ".config/retroarch/saves/Game.srm", ".config/retroarch/states/Game2.state"}
            << QStringList{"S0+ .config/retroarch/states/Game.state", "S12 .config/retroarch/states/Game.state12",
                           "S-1 .config/retroarch/states/Game.state.auto", "B .config/retroarch/saves/Game.srm"}
            << ".config/retroarch/saves/Game.srm";
        // "~" expands to the fake home. Sorting by content adds the rom folder name "roms", so the
        // state at the top of the folder is passed over. "default" keeps the default saves folder,
        // and sorting saves adds the core name from EmulatorHome's last field.
        QTest::newRow("retroarch, moved and sorted") << "retroarch" << "" << ""
            << QStringList{".config/retroarch/retroarch.cfg=savestate_directory = \"~/ra states\"\nsort_savestates_by_content_enable = \"true\"\n"
                           "savefile_directory = \"default\"\nsort_savefiles_enable = \"true\"\n",
                           "ra states/roms/Game.state1", "ra states/Game.state2", ".config/retroarch/saves/bsnes-mercury/Game.srm"}
            << QStringList{"S1 ra states/roms/Game.state1", "B .config/retroarch/saves/bsnes-mercury/Game.srm"}
            << ".config/retroarch/saves/bsnes-mercury/Game.srm";
        // Without a settings file, ares keeps states (bsN gives slot N) and the ".ram" battery
        // save beside the game.
        QTest::newRow("ares, beside the game") << "ares" << "" << ""
            << QStringList{"roms/Game.bs1", "roms/Game.bs9", "roms/Game.ram"}
            << QStringList{"S1 roms/Game.bs1", "S9 roms/Game.bs9", "B roms/Game.ram"} << "roms/Game.ram";
        // Only "Saves" under the Paths section counts, not the one under Video. The system folder
        // "Super Famicom" is added below it. Once it is set, the state beside the game is ignored,
        // and the battery target goes there although no file exists yet.
        QTest::newRow("ares, saves path set") << "ares" << "" << ""
            << QStringList{".local/share/ares/settings.bml=Paths\n  Home: \n  Saves: ~/ares saves/\nVideo\n  Saves: wrong/\n",
                           "ares saves/Super Famicom/Game.bs2", "roms/Game.bs3"}
            << QStringList{"S2 ares saves/Super Famicom/Game.bs2"} << "ares saves/Super Famicom/Game.ram";
        // The Flatpak configuration sits under .var/app/<id>/config. The state folder moves to
        // ~/s9x, so Game.000 beside the game drops out. An empty SRAM folder leaves the battery
        // save beside the game.
        QTest::newRow("snes9x flatpak, state folder set") << "snes9x" << "com.snes9x.Snes9x" << ""
            << QStringList{".var/app/com.snes9x.Snes9x/config/snes9x/snes9x.conf=[Files]\nSaveStateDirectory = ~/s9x\nSRAMDirectory = \n",
                           "s9x/Game.001", "roms/Game.000", "roms/Game.srm"}
            << QStringList{"S1 s9x/Game.001", "B roms/Game.srm"} << "roms/Game.srm";
        // A ".bsz" state counts as slot -1.
        QTest::newRow("bsnes") << "bsnes" << "" << "" << QStringList{"roms/Game.bsz", "roms/Game.srm"}
            << QStringList{"S-1 roms/Game.bsz", "B roms/Game.srm"} << "roms/Game.srm";
        // ".zst" is slot 0, and ".zsN" is slot N.
        QTest::newRow("zsnes") << "zsnes" << "" << ""
            << QStringList{".zsnes/Game.zst", ".zsnes/Game.zs2", ".zsnes/Game.srm"}
            << QStringList{"S0 .zsnes/Game.zst", "S2 .zsnes/Game.zs2", "B .zsnes/Game.srm"} << ".zsnes/Game.srm";
        // The slot is the number after the underscore and can take more than one digit: _10 gives
        // 10.
        QTest::newRow("mesen") << "mesen" << "" << ""
            << QStringList{".config/Mesen2/SaveStates/Game_1.mss", ".config/Mesen2/SaveStates/Game_10.mss", ".config/Mesen2/Saves/Game.srm"}
            << QStringList{"S1 .config/Mesen2/SaveStates/Game_1.mss", "S10 .config/Mesen2/SaveStates/Game_10.mss",
                           "B .config/Mesen2/Saves/Game.srm"}
            << ".config/Mesen2/Saves/Game.srm";
        // Bad input: a configuration that is a FIFO (defaults used, said), a FIFO and a folder named
        // like states (never opened, never listed), a state folder that is a file.
        QTest::newRow("hostile files") << "mednafen" << "" << ""
            << QStringList{"fifo:.mednafen/mednafen.cfg", "fifo:.mednafen/mcs/Game.MD5.mc1", "dir:.mednafen/mcs/Game.MD5.mc2",
                           ".mednafen/mcs/Game.MD5.mc3", ".mednafen/sav=not a folder"}
            << QStringList{"S3 .mednafen/mcs/Game.MD5.mc3"} << ".mednafen/sav/Game.MD5.srm";
    }
    void saves()
    {
        QFETCH(QString, kind);
        QFETCH(QString, flatpak);
        QFETCH(QString, mednafenHome);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        QFETCH(QString, battery);
        // The image is named Game.sfc so that every row's "Game" names refer to it.
        const QByteArray image = makeRomImage("GAME");
        writeFile(roms() + "Game.sfc", image);
        const QString md5 = md5Of(image);
        // The loop works on a copy, so replacing the placeholder does not change the row's data.
        for (QString file : files) {
            file.replace("MD5", md5);
            if (file.startsWith("fifo:")) {
                QDir().mkpath(QFileInfo(home() + "/" + file.mid(5)).path());
                // The "fifo:" prefix is 5 characters and is cut off; comparing the result with 0
                // makes the row fail if the pipe could not be made.
                QCOMPARE(::mkfifo(QFile::encodeName(home() + "/" + file.mid(5)).constData(), 0600), 0);
            } else if (file.startsWith("dir:")) {
                // The "dir:" prefix is 4 characters; the folder is given a state's name to check
                // that it is not listed.
                QVERIFY(QDir().mkpath(home() + "/" + file.mid(4)));
            } else {
                // The text before the first '=' is the path and everything after it is the
                // content, so later '=' in a config stay in place. Rows without '=' get "x".
                // ".mednafen/sav=not a folder" makes sav a plain file.
                writeFile(home() + "/" + file.section('=', 0, 0), file.contains('=') ? file.section('=', 1).toUtf8() : "x");
            }
        }
        // Counts how often the hash callback runs, so a row can bound how many times the image is
        // hashed.
        int md5Asked = 0;
        // Fields: the game's name, its folder, that folder's name (used for sorting by content),
        // and a lazily called hash of the image.
        const GameNames game{"Game", roms(), "roms", [&] { ++md5Asked; return GameImage_Hash(roms() + "Game.sfc", QCryptographicHash::Md5, false); }};
        // The mednafen home is made absolute and stays a null string when the row gives none;
        // "bsnes-mercury" is the core name used for sorting by core.
        const EmulatorHome where{home(), flatpak, mednafenHome.isEmpty() ? QString() : home() + "/" + mednafenHome, {}, {}, "bsnes-mercury"};
        const EmulatorPlaces places = EmulatorFiles_Places(kind, where, game);
        QStringList skipped;
        QStringList listed;
        // Reasons for files that were passed over are collected in skipped; the hostile row checks
        // them.
        for (const SaveFile& save : EmulatorFiles_Saves(places, game, &skipped)) {
            // Renders a save in the row's notation, e.g. a state in slot 12 becomes "S12" and a
            // battery save "B".
            QString line = save.What == SaveFileKind::Battery ? QString("B") : "S" + QString::number(save.Slot);
            if (!save.Thumbnail.isEmpty()) line += "+";
            // The home prefix is cut off and the real digest is turned back into "MD5", so the
            // output matches the row text.
            listed << line + " " + QString(save.Path).remove(home() + "/").replace(md5, "MD5");
            // Every listed file must carry a valid saved time.
            QVERIFY(save.Saved.isValid());
        }
        QCOMPARE(listed, expected);
        // The battery target is compared in the same home-relative form.
        QCOMPARE(QString(EmulatorFiles_BatteryPath(places, game)).remove(home() + "/").replace(md5, "MD5"), battery.replace("MD5", "MD5"));
        // The MD5 only where a name holds one, and once.
        QVERIFY(md5Asked <= (kind == "mednafen" ? 2 : 0));
        if (QTest::currentDataTag() == QString("hostile files")) {
            // The FIFO configuration must be reported in the log as unreadable, and the defaults
            // are used.
            QVERIFY2(places.Log.join(' ').contains("mednafen.cfg cannot be read"), qPrintable(places.Log.join(' ')));
            // The FIFO named like a state must be reported as skipped, not merely left out.
            QVERIFY2(skipped.join(' ').contains("Game." + md5 + ".mc1: not a regular file"), qPrintable(skipped.join(' ')));
        }
    }

    // RetroArch sorting saves by core: a battery save goes to the folder of the core that plays
    // the game, made when it is not there yet, and is found there afterwards; never beside the
    // game, and nowhere when the core is not known.
    void retroarchSortedByCore_data()
    {
        // The RetroArch configuration for the row, written to retroarch.cfg.
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("battery");
        // Turns on sorting saves by core only; one row also adds sorting by content.
        const QString byCore = "sort_savefiles_enable = \"true\"\n";
        // The save beside the game is ignored, and the target folder is one that does not exist
        // yet.
        QTest::newRow("its folder not made yet") << byCore << "bsnes-mercury" << QStringList{"roms/Game.srm"}
                                                 << ".config/retroarch/saves/bsnes-mercury/Game.srm";
        // A save in another core's folder does not change the target; the core given by
        // EmulatorHome decides it.
        QTest::newRow("another core's folder there") << byCore << "bsnes-mercury" << QStringList{".config/retroarch/saves/Snes9x/Game.srm"}
                                                     << ".config/retroarch/saves/bsnes-mercury/Game.srm";
        // The core folder comes first and the content folder "roms" below it.
        QTest::newRow("by core and by content") << byCore + "sort_savefiles_by_content_enable = \"true\"\n" << "bsnes-mercury" << QStringList{}
                                                << ".config/retroarch/saves/bsnes-mercury/roms/Game.srm";
        // Without a core name there is no target, even though saves exist beside the game and in
        // another core's folder.
        QTest::newRow("core unknown") << byCore << "" << QStringList{"roms/Game.srm", ".config/retroarch/saves/Snes9x/Game.srm"} << "";
    }
    void retroarchSortedByCore()
    {
        QFETCH(QString, config);
        QFETCH(QString, core);
        QFETCH(QStringList, files);
        QFETCH(QString, battery);
        writeFile(home() + "/.config/retroarch/retroarch.cfg", config.toUtf8());
        for (const QString& file : files) writeFile(home() + "/" + file, "other");
        // RetroArch names carry no hash, so no hash callback is given.
        const GameNames game{"Game", roms(), "roms", {}};
        const EmulatorPlaces places = EmulatorFiles_Places("retroarch", {home(), {}, {}, {}, {}, core}, game);
        const QString target = EmulatorFiles_BatteryPath(places, game);
        QCOMPARE(QString(target).remove(home() + "/"), battery);
        // With no target there is nothing to copy, and the row ends after the comparison.
        if (target.isEmpty()) return;
        const QString source = writeFile(m_dir.path() + "/source.srm", QByteArray(8192, '\x22'));
        // An empty string means the copy succeeded; it also has to create the missing core folder.
        QCOMPARE(EmulatorFiles_CopyBattery(source, target), QString());
        QCOMPARE(readAll(target), QByteArray(8192, '\x22'));
        QStringList found;
        // The places are built again so the folder made by the copy is seen.
        for (const SaveFile& save : EmulatorFiles_Saves(EmulatorFiles_Places("retroarch", {home(), {}, {}, {}, {}, core}, game), game))
            if (save.What == SaveFileKind::Battery) found << save.Path;
        QVERIFY2(found.contains(target), qPrintable(found.join(' ')));
        // Files already there, beside the game or in another core's folder, are left unchanged.
        for (const QString& file : files) QCOMPARE(readAll(home() + "/" + file), QByteArray("other"));
    }

    // The core's name is asked of the core itself (its folder's name in RetroArch, not its label).
    void coreName()
    {
        const QString core = "/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_balanced_libretro.so";
        // Depends on the test system having this core installed.
        QVERIFY2(QFile::exists(core), "the test installation brings the bsnes-mercury core");
        QCOMPARE(EmulatorFiles_CoreName(core), QString("bsnes-mercury"));
        // A file named like a core that cannot be read as one gives an empty name instead of one
        // taken from the file name.
        QCOMPARE(EmulatorFiles_CoreName(writeFile(m_dir.path() + "/fake_libretro.so", "not a core")), QString());
        QCOMPARE(EmulatorFiles_CoreName(m_dir.path() + "/missing_libretro.so"), QString());
    }

    // A zipped game: the states are named after the zip, mednafen's MD5 is that of the file inside.
    void zippedGame()
    {
        const QByteArray image = makeRomImage("INSIDE");
        makeZip(roms() + "pack.zip", {{"inside.sfc", image}});
        QFile zip(roms() + "pack.zip");
        QVERIFY(zip.open(QIODevice::ReadOnly));
        // The zip's own MD5 names another game's state for mednafen.
        const QString zipMd5 = md5Of(zip.readAll());
        // Named with the inner image's digest, so this is the pack's slot 0.
        writeFile(home() + "/.mednafen/mcs/pack." + md5Of(image) + ".mc0", "x");
        writeFile(home() + "/.mednafen/mcs/pack." + zipMd5 + ".mc1", "x");
        writeFile(home() + "/.config/retroarch/states/pack.state4", "x");
        // The hash callback returns the inner image's digest, as it would for a zipped game.
        const GameNames game{"pack", roms(), "roms", [&] { return md5Of(image); }};
        // An EmulatorHome that gives only the home folder leaves every other field at its default.
        const QList<SaveFile> mednafen = EmulatorFiles_Saves(EmulatorFiles_Places("mednafen", {home()}, game), game);
        QCOMPARE(mednafen.size(), 1);
        // Only the slot-0 state is found, which shows that the zip's own digest is not used.
        QCOMPARE(mednafen.first().Slot, 0);
        const QList<SaveFile> retroarch = EmulatorFiles_Saves(EmulatorFiles_Places("retroarch", {home()}, game), game);
        QCOMPARE(retroarch.size(), 1);
        // The RetroArch state is named after the zip's base name "pack".
        QCOMPARE(retroarch.first().Slot, 4);
    }

    void screenshotNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("belongs");
        QTest::newRow("mednafen") << "mednafen" << "Game-0003.png" << true;
        // "Game 2" starts with "Game" but is another game's name, so the shot does not belong.
        QTest::newRow("mednafen, another game") << "mednafen" << "Game 2-0003.png" << false;
        QTest::newRow("retroarch") << "retroarch" << "Game-261213-010203.png" << true;
        // RetroArch's counter file shares the prefix but is not a screenshot.
        QTest::newRow("retroarch, counter file") << "retroarch" << "Game-counter.txt" << false;
        QTest::newRow("ares") << "ares" << "Game 2026-12-13 01-02-03.png" << true;
        QTest::newRow("snes9x numbered") << "snes9x" << "Game.002.png" << true;
        QTest::newRow("bsnes bmp") << "bsnes" << "Game-001.bmp" << true;
        QTest::newRow("mesen") << "mesen" << "Game_000.png" << true;
    }
    void screenshotNames()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, belongs);
        // "Game" is the game name the file name is matched against.
        QCOMPARE(EmulatorFiles_IsScreenshotOf(kind, name, "Game"), belongs);
    }

    // A battery save taken to another emulator: the old one there goes to the trash first, the
    // bytes arrive whole; a target that is not a file is refused and kept.
    void copyBattery()
    {
        const QString source = writeFile(home() + "/a/Game.srm", QByteArray(8192, '\x5a'));
        // The folder "b" does not exist yet; the first copy has to make it.
        const QString target = home() + "/b/Game.ram";
        QCOMPARE(EmulatorFiles_CopyBattery(source, target), QString());
        QCOMPARE(QFile(target).size(), qint64(8192));
        // Puts an older save in place so the second copy has to replace it.
        writeFile(target, "older save");
        QCOMPARE(EmulatorFiles_CopyBattery(source, target), QString());
        QFile copied(target);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray(8192, '\x5a'));
        bool trashed = false;
        // Looks in the freedesktop trash under the test's data folder; the trashed file may have
        // been renamed, so each file is matched by its content.
        for (const QString& name : QDir(testEnvironment().dataHome() + "/Trash/files").entryList(QDir::Files)) {
            QFile file(testEnvironment().dataHome() + "/Trash/files/" + name);
            trashed = trashed || (file.open(QIODevice::ReadOnly) && file.readAll() == "older save");
        }
        QVERIFY(trashed);
        // A folder where the battery save should go.
        QVERIFY(QDir().mkpath(home() + "/c/Game.srm"));
        // A target that is not a file gives an error message rather than an empty string.
        QVERIFY(!EmulatorFiles_CopyBattery(source, home() + "/c/Game.srm").isEmpty());
        // The refused target is left in place as a folder.
        QVERIFY(QFileInfo(home() + "/c/Game.srm").isDir());
    }
};

// The window: every emulator's saves for the selected game, a battery save taken to another
// emulator, a state moved to the trash.
class SaveFilesWindowTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QString home() const { return testEnvironment().home(); }
    QString roms() const { return testEnvironment().home() + "/roms/"; }

private slots:
    void init()
    {
        // The tests below change the global Emulators, GameList and Settings, so each test starts
        // from a fresh process state.
        resetProcessState();
        // Questions the window asks are answered from m_prompts' scripted answers and recorded
        // there.
        m_prompts.attach();
        Emulators_Define();
        Settings_Import("reg", "");
    }

    void listsCopiesAndTrashes()
    {
        const QByteArray image = makeRomImage("GAME");
        writeFile(roms() + "Game.sfc", image);
        // Game 0 is Game.sfc in the roms folder.
        GameList[0] = {"Game", "Game.sfc", "", "", roms(), "Ungrouped", "Default", "Default"};
        const QString md5 = md5Of(image);
        // The ZSnes slot plays with mednafen; Snes9X keeps its launch files and save folder.
        const QString mednafen = writeFile(home() + "/bin/mednafen", "#!/bin/sh\n");
        Emulators[2].Program = {"mednafen", "Mednafen", mednafen, {}, mednafen, {}};
        // Slot 1 keeps its launch files and reads states from this folder.
        Emulators[1].SaveFolder = home() + "/saves/";
        // ".003" gives the Snes9X state slot 3.
        writeFile(home() + "/saves/Game.003", "old state");
        writeFile(home() + "/.mednafen/mcs/Game." + md5 + ".mc1", "state");
        writeFile(home() + "/.mednafen/sav/Game." + md5 + ".srm", QByteArray(2048, '\x11'));
        // RetroArch is installed (under the test's system folders) and holds a state of the game.
        const QString root = qEnvironmentVariable("CARTOBOX_EMULATOR_ROOT");
        writeFile(root + "/usr/bin/retroarch", "#!/bin/sh\n");
        // The executable bit is set as well as the file being written.
        QFile::setPermissions(root + "/usr/bin/retroarch", QFile::permissions(root + "/usr/bin/retroarch") | QFile::ExeOwner);
        // The content is not a real core; the expected label "bsnes mercury balanced" matches this
        // file name with "_libretro.so" cut off and underscores turned into spaces.
        writeFile(root + "/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_balanced_libretro.so", "core");
        writeFile(testEnvironment().configHome() + "/retroarch/states/Game.state", "state");
        // Removes the fake installation when the test ends, also when a comparison fails early.
        const auto gone = qScopeGuard([&] { QDir(root + "/usr").removeRecursively(); });

        Settings.StateClickDeletes = 1;
        frmSaveFiles window(GameList_FileOf(0));
        QStringList labels;
        for (const EmulatorSaves& saves : window.emulators()) labels << saves.Label;
        // One entry per slot in slot order; the index in this list is the one used by
        // copyBatteryTo and by the tree's top-level items.
        QCOMPARE(labels, (QStringList{"Nlke (launch files)", "Snes9X (launch files)", "ZSnes: Mednafen",
                                      "RetroArch: bsnes mercury balanced"}));
        QCOMPARE(window.emulators()[1].Files.size(), 1);
        QCOMPARE(window.emulators()[1].Files.first().Slot, 3);
        // Mednafen's state and its battery save.
        QCOMPARE(window.emulators()[2].Files.size(), 2);

        // The mednafen battery save, taken to RetroArch.
        QTreeWidgetItem* battery = window.lstSaves()->topLevelItem(2)->child(1);
        QCOMPARE(battery->text(0), QString("Battery save"));
        window.lstSaves()->setCurrentItem(battery);
        QVERIFY(window.cmdCopyBattery()->isEnabled());
        // Index 3 is RetroArch; with no retroarch.cfg the save goes to its default saves folder.
        QVERIFY(window.copyBatteryTo(3));
        QFile copied(testEnvironment().configHome() + "/retroarch/saves/Game.srm");
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray(2048, '\x11'));
        // RetroArch now lists its state and the copied battery save.
        QCOMPARE(window.emulators()[3].Files.size(), 2);

        // The Snes9X state goes to the trash with the button.
        window.lstSaves()->setCurrentItem(window.lstSaves()->topLevelItem(1)->child(0));
        // Copying is offered only for battery saves, not for states.
        QVERIFY(!window.cmdCopyBattery()->isEnabled());
        QVERIFY(window.cmdTrash()->isEnabled());
        window.cmdTrash()->click();
        QVERIFY(!QFile::exists(home() + "/saves/Game.003"));
        // The window lists the slot again after trashing, and its one state is gone.
        QVERIFY(window.emulators()[1].Files.isEmpty());

        // A state that is a link: the link goes, never what it points to.
        const QString target = writeFile(home() + "/elsewhere/kept.state", "kept");
        // ".004" makes the link a slot-4 state in Snes9X's folder.
        QVERIFY(QFile::link(target, home() + "/saves/Game.004"));
        // Needed so the window sees the link that was created after the last listing.
        window.refresh();
        window.lstSaves()->setCurrentItem(window.lstSaves()->topLevelItem(1)->child(0));
        QCOMPARE(window.selectedFile(), home() + "/saves/Game.004");
        window.cmdTrash()->click();
        QVERIFY(!QFileInfo(home() + "/saves/Game.004").isSymLink());
        QVERIFY(QFile::exists(target));

        // Copied again onto the battery save RetroArch has now: asked first, naming both files;
        // No keeps it.
        writeFile(home() + "/.mednafen/sav/Game." + md5 + ".srm", QByteArray(2048, '\x22'));
        window.refresh();
        window.lstSaves()->setCurrentItem(window.lstSaves()->topLevelItem(2)->child(1));
        // Clears earlier records so only this copy's question is counted.
        m_prompts.calls.clear();
        m_prompts.messageAnswers = {MsgResult::No};
        // Answering No makes the copy report false.
        QVERIFY(!window.copyBatteryTo(3));
        QCOMPARE(m_prompts.messages().size(), 1);
        QVERIFY(m_prompts.messages().first().contains(copied.fileName()));
        QVERIFY(m_prompts.messages().first().contains(home() + "/.mednafen/sav/Game." + md5 + ".srm"));
        QVERIFY(m_prompts.messages().first().contains("goes to the trash"));
        // The handle opened earlier still reads the first copy, 0x11 bytes, so the existing save
        // was not replaced.
        copied.seek(0);
        QCOMPARE(copied.readAll(), QByteArray(2048, '\x11'));
        m_prompts.messageAnswers = {MsgResult::Yes};
        QVERIFY(window.copyBatteryTo(3));
        copied.close();
        // Reopened so the read goes through the path to the file that is there now, not the handle
        // opened before the old save went to the trash.
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray(2048, '\x22'));

        // With the option off, the button (and its key T) still works on the chosen file, after a question.
        Settings.StateClickDeletes = 0;
        window.refresh();
        // Child 0 of the Mednafen slot is its state.
        window.lstSaves()->setCurrentItem(window.lstSaves()->topLevelItem(2)->child(0));
        const QString state = window.selectedFile();
        QVERIFY(window.cmdTrash()->isEnabled());
        m_prompts.calls.clear();
        m_prompts.messageAnswers = {MsgResult::No};
        window.show();
        // The window must be shown and exposed for the key click to reach the tree.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(window.lstSaves(), Qt::Key_T);
        // With the option off, the key asks this exact question, naming the file, before it moves
        // anything.
        QCOMPARE(m_prompts.messages(), QStringList{"Move this file to the trash?\r\n\r\n" + state});
        QVERIFY(QFile::exists(state));
        m_prompts.messageAnswers = {MsgResult::Yes};
        // Answering Yes lets the click move the state.
        window.cmdTrash()->click();
        QVERIFY(!QFile::exists(state));
        // Alt+C is the copy's alone.
        QVERIFY(!window.findChild<QPushButton*>("cmdClose")->text().contains('&'));
    }

    // A hack is played as the image its patch makes: mednafen's names carry that image's MD5,
    // not the patch file's, so the window lists the hack's own saves.
    // The game menu's Save States submenu of a slot played by a program shows that program's
    // files for the game, not the launch files' folder.
    void slotMenuOfAProgram()
    {
        const QByteArray image = makeRomImage("GAME");
        writeFile(roms() + "Game.sfc", image);
        GameList[0] = {"Game", "Game.sfc", "", "", roms(), "Ungrouped", "Default", "Default"};
        const QString mednafen = writeFile(home() + "/bin/mednafen", "#!/bin/sh\n");
        Emulators[2].Program = {"mednafen", "Mednafen", mednafen, {}, mednafen, {}};
        const QString state = writeFile(home() + "/.mednafen/mcs/Game." + md5Of(image) + ".mc1", "state");
        const QString battery = writeFile(home() + "/.mednafen/sav/Game." + md5Of(image) + ".srm", "battery");
        // Slot 2 is played by Mednafen, so the menu is built from that program's files.
        const EmulatorSaveStates menu = SaveFiles_SlotMenu(SaveFiles_GameNames(GameList_FileOf(0)), 2);
        // Set when the menu comes from a program's files; a slot of launch files leaves it unset.
        QVERIFY(menu.Touched);
        // A used slot is captioned with its number and carries the file's path as its tag.
        QCOMPARE(menu.States.value(1).Caption, QString("(1) Used"));
        QCOMPARE(menu.States.value(1).Tag, state);
        // A slot with no file is still listed, as empty.
        QCOMPARE(menu.States.value(0).Caption, QString("(0) Empty"));
        QCOMPARE(menu.Sram.Caption, QString("SRAM File"));
        QCOMPARE(menu.Sram.Tag, battery);
        // A slot of launch files keeps its own scan.
        QVERIFY(!SaveFiles_SlotMenu(SaveFiles_GameNames(GameList_FileOf(0)), 1).Touched);
    }

    void hackSavesNamedByMadeImage()
    {
        const QByteArray image = makeRomImage("BASE");
        QByteArray target = image;
        // Four bytes at offset 0x10 are changed, so the made image has its own MD5.
        target.replace(0x10, 4, "HACK");
        writeFile(roms() + "Game.sfc", image);
        // A BPS patch that turns the base image into the hack.
        const QByteArray patch = patchenc::bps(image, target);
        writeFile(roms() + "Game (Hack).bps", patch);
        GameList[0] = {"Game", "Game.sfc", "", "", roms(), "Ungrouped", "Default", "Default"};
        GameList[1] = {"Game (Hack)", "Game (Hack).bps", "", "", roms(), "Ungrouped", "Default", "Default"};
        const QString mednafen = writeFile(home() + "/bin/mednafen", "#!/bin/sh\n");
        Emulators[2].Program = {"mednafen", "Mednafen", mednafen, {}, mednafen, {}};
        // The one file that should be listed: named with the MD5 of the image the patch makes.
        writeFile(home() + "/.mednafen/sav/Game (Hack)." + md5Of(target) + ".srm", "hack's");
        // Named with the patch file's own MD5, so it must not be matched.
        writeFile(home() + "/.mednafen/sav/Game (Hack)." + md5Of(patch) + ".srm", "another game's");
        // The base game's battery save, which must not be listed for the hack.
        writeFile(home() + "/.mednafen/sav/Game." + md5Of(image) + ".srm", "the original's");
        // Game 1 is the hack, given as the patch file.
        for (const EmulatorSaves& saves : SaveFiles_ForGame(GameList_FileOf(1), {}, nullptr)) {
            if (saves.Label != QLatin1String("ZSnes: Mednafen")) continue;
            // Only the save named by the made image's MD5 is listed.
            QCOMPARE(saves.Files.size(), 1);
            QCOMPARE(saves.Files.first().Path, home() + "/.mednafen/sav/Game (Hack)." + md5Of(target) + ".srm");
            // The copy target is the battery save that already exists.
            QCOMPARE(saves.BatteryTarget, saves.Files.first().Path);
            return;
        }
        // Reached only if no slot carries the Mednafen label.
        QFAIL("no mednafen slot");
    }
};

// Runs both test objects.
CARTOBOX_TEST_MAIN(new EmulatorFilesTest, new SaveFilesWindowTest)
#include "tst_emufiles.moc"
