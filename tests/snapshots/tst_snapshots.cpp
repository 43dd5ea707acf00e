/*
 * Checks how a game's snapshot picture is found, replaced and removed, how the snapshot wizard
 * sorts the screenshots an emulator leaves during play, and how save-state slots are read from
 * each emulator's save folder. It also runs two journeys through the main window. Each class
 * builds its folders inside a QTemporaryDir, calls resetProcessState and hooks up ScriptedPrompts
 * before anything runs. The prompts answer message boxes and file pickers from scripted lists and
 * record every call in calls for the checks. Settings such as SnapshotFolder and emulator save
 * folders are pointed at those folders before the code under test reads them.
 */
#include "testsupport.h"

#include "Snes9X_Profiler.h"
#include "ground/modDeclarations.h"
#include "app/startup.h"
#include "settings/profilerinstance.h"
#include "library/modGameList.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "snapshots/frmSnapshotWizard.h"
#include "snapshots/modSaveStates.h"
#include "snapshots/modSnapshotWizard.h"
#include "snapshots/modSnapshots.h"
#include "ui/main/frmMain.h"
#include "ui/main/gamelistview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

namespace {
// Writes a 16×14 filled picture at path and returns path. Only a .jpg extension (any case) gives
// JPEG bytes. GIF gets placeholder bytes from writeFile. Every other extension, .png included,
// gets BMP bytes, so the lookups under test go by file name alone.
QString picture(const QString& path, QColor color = Qt::red)
{
    QImage image(16, 14, QImage::Format_RGB32);
    image.fill(color);
    // Takes the text after the last dot, so "Shot.JPG" gives "JPG".
    const QString format = path.section('.', -1).toUpper();
    if (format == "GIF") return writeFile(path, "GIF89a-not-really");
    // QImage::save does not create folders, and a path such as pics/Shot.JPG points into a folder
    // that does not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    image.save(path, format == "JPG" ? "JPG" : "BMP");
    return path;
}
// Lists plain and hidden files sorted by name, leaving out folders, so a check can assert exactly
// what a folder holds. A folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
// Gives an empty array when the file cannot be opened, so checking a file that is not there
// compares contents rather than stopping.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Checks FindSnapshot, ChangeSnapshot and IsSameSnapshot against a snapshot folder that init
// empties before each test.
class SnapshotFilesTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
    QString snaps() const { return m_dir.path() + "/snaps/"; }
private slots:
    void init()
    {
        resetProcessState();
        ImageTypes_Fill();
        m_prompts.attach();
        QDir(snaps()).removeRecursively();
        QDir().mkpath(snaps());
        // Set without a trailing slash on purpose; preferenceOrder checks that the lookup adds
        // one.
        Settings.SnapshotFolder = m_dir.path() + "/snaps";
    }

    // Traced: jpg and gif give gif; adding png still gives gif; adding FF3.BMP gives the BMP. So
    // BMP beats GIF, and GIF beats JPG and PNG. The game's extension is dropped, case is ignored,
    // a name with no extension is used whole, and no match returns an empty string.
    void preferenceOrder()
    {
        picture(snaps() + "ff3.jpg");
        picture(snaps() + "ff3.gif");
        QCOMPARE(FindSnapshot("ff3.smc"), snaps() + "ff3.gif");
        // Looking up a snapshot leaves the folder setting ending in a slash.
        QCOMPARE(Settings.SnapshotFolder, snaps());
        picture(snaps() + "ff3.png");
        QCOMPARE(FindSnapshot("ff3.smc"), snaps() + "ff3.gif");
        picture(snaps() + "FF3.BMP");
        QCOMPARE(FindSnapshot("ff3.smc"), snaps() + "FF3.BMP");
        picture(snaps() + "noext.bmp");
        QCOMPARE(FindSnapshot("noext"), snaps() + "noext.bmp");
        QCOMPARE(FindSnapshot("other.smc"), QString());
    }

    // The game starts with two snapshots, and a blue JPG is picked from another folder.
    void changeKeepsOnlyTheNewPicture()
    {
        picture(snaps() + "ff3.bmp");
        picture(snaps() + "ff3.gif");
        const QString picked = picture(m_dir.path() + "/pics/Shot.JPG", Qt::blue);
        QVERIFY(!IsSameSnapshot("ff3.smc", picked));
        QVERIFY(ChangeSnapshot("ff3.smc", picked));
        // Both old snapshots are deleted. The new one takes the game's base name with the picked
        // file's extension as written ("JPG").
        QCOMPARE(filesIn(snaps()), QStringList{"ff3.JPG"});
        QCOMPARE(readAll(snaps() + "ff3.JPG"), readAll(picked));
        // True for any path in the snapshot folder whose base name is the game's, whatever its
        // case or extension and whether or not the file exists. A different base name gives false.
        QVERIFY(IsSameSnapshot("ff3.smc", snaps() + "FF3.gif"));
        QVERIFY(!IsSameSnapshot("ff3.smc", snaps() + "smw.bmp"));
    }

    // A picture that cannot be read changes nothing: the old snapshot stays.
    void failedChangeKeepsTheOldSnapshot()
    {
        picture(snaps() + "ff3.bmp");
        const QByteArray before = readAll(snaps() + "ff3.bmp");
        // The source path does not exist, so the change returns false before touching ff3.bmp.
        QVERIFY(!ChangeSnapshot("ff3.smc", m_dir.path() + "/missing.jpg"));
        QCOMPARE(filesIn(snaps()), QStringList{"ff3.bmp"});
        QCOMPARE(readAll(snaps() + "ff3.bmp"), before);
        // The only prompt is a single critical message.
        QCOMPARE(m_prompts.calls.size(), 1);
        QCOMPARE(m_prompts.calls.first().icon, MsgIcon::Critical);
    }
};

// Covers the wizard's sorting and choosing through SnapshotWizard, then the same steps through the
// frmSnapshotWizard window. shots() stands for the emulator's screenshot folder; snaps() is the
// snapshot folder.
class WizardTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
    QString shots() const { return m_dir.path() + "/shots/"; }
    QString snaps() const { return m_dir.path() + "/snaps/"; }

    // The `before` files are written ahead of setFilePath, and the wizard never lists them, so
    // they count as already there. Anything written after the wizard is made can count as new.
    std::unique_ptr<SnapshotWizard> wizardFor(const QString& game, const QStringList& before)
    {
        for (const QString& name : before) writeFile(shots() + name, "old");
        auto wizard = std::make_unique<SnapshotWizard>();
        wizard->setRomFilename(game);
        wizard->setFilePath(shots());
        return wizard;
    }
private slots:
    void init()
    {
        resetProcessState();
        m_prompts.attach();
        for (const QString& folder : {shots(), snaps()}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        Settings.SnapshotFolder = snaps();
    }

    // Each row gives the screenshot folder before play, after play, and the pictures the wizard
    // must list. Only added names count, deleted ones are ignored, only bmp/gif/jpg/png of any
    // case qualify, and names are compared case-sensitively, so A.bmp is new beside a.bmp.
    void newPictures_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("one new") << QStringList{"a.bmp", "b.bmp"} << QStringList{"a.bmp", "b.bmp", "c.bmp"} << QStringList{"c.bmp"};
        QTest::newRow("deleted ones do not count") << QStringList{"a.bmp", "b.bmp", "c.bmp"} << QStringList{"c.bmp"} << QStringList{};
        QTest::newRow("replaced") << QStringList{"x.bmp", "y.bmp"} << QStringList{"y.bmp", "z.bmp"} << QStringList{"z.bmp"};
        QTest::newRow("only pictures") << QStringList{} << QStringList{"s.png", "t.txt", "u.gif", "v.jpg", "w.PNG"} << QStringList{"s.png", "u.gif", "v.jpg", "w.PNG"};
        QTest::newRow("case counts") << QStringList{"a.bmp"} << QStringList{"a.bmp", "A.bmp"} << QStringList{"A.bmp"};
    }
    void newPictures()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, listed);
        auto wizard = wizardFor("game.smc", before);
        // Turns the before set into the after set once the wizard exists, so the removals and
        // additions happen during play.
        for (const QString& name : before) if (!after.contains(name)) QFile::remove(shots() + name);
        for (const QString& name : after) if (!before.contains(name)) writeFile(shots() + name, "new");
        wizard->SortForNewImages();
        QCOMPARE(wizard->newImages(), listed);
        QCOMPARE(wizard->ImageCount(), int(listed.size()));
    }

    // The first snapshot kept makes its folder (the default one is not there at a first start).
    void autoUseAndRename()
    {
        // Removed first so the check at the end shows the snapshot folder being created.
        QVERIFY(QDir(snaps()).removeRecursively());
        auto wizard = wizardFor("Mario Kart (1.1).smc", {"old.bmp"});
        // Only the last extension is dropped; the dot inside "(1.1)" stays.
        QCOMPARE(wizard->RomFilename(), QString("Mario Kart (1.1)"));
        // With both flags set, the first new picture becomes the snapshot and the other new
        // pictures are renamed, all without a prompt.
        wizard->AutoUseFirst = true;
        wizard->AutoRenameAll = true;
        writeFile(shots() + "shot1.bmp", "first");
        writeFile(shots() + "shot2.bmp", "second");
        wizard->SortForNewImages();
        QVERIFY(wizard->FirstPicUsed());
        QCOMPARE(wizard->ImageCount(), 0);
        // The snapshot name is the lowercased game name, and its contents show shot1.bmp was taken
        // rather than shot2.bmp.
        QCOMPARE(filesIn(snaps()), QStringList{"mario kart (1.1).bmp"});
        QCOMPARE(readAll(snaps() + "mario kart (1.1).bmp"), QByteArray("first"));
        // shot2.bmp is renamed to the lowercased game name plus "_00". old.bmp was there before
        // play, so it keeps its name.
        QCOMPARE(filesIn(shots()), (QStringList{"mario kart (1.1)_00.bmp", "old.bmp"}));
        QVERIFY(m_prompts.calls.isEmpty());
    }

    // The counter is shared, the free-name test looks at one extension.
    void leftoversRenamed()
    {
        // No files exist before play, so all three pictures are new and AutoUseFirst is left off.
        auto wizard = wizardFor("FF3.smc", {});
        wizard->AutoRenameAll = true;
        for (const char* name : {"a.bmp", "b.bmp", "c.gif"}) writeFile(shots() + name, name);
        wizard->SortForNewImages();
        // All three pictures are still unused when the wizard is closed.
        wizard->closeWindow();
        // a.bmp and b.bmp take numbers 00 and 01. c.gif also gets 01, because ff3_01.gif is free
        // even though ff3_01.bmp is taken.
        QCOMPARE(filesIn(shots()), (QStringList{"ff3_00.bmp", "ff3_01.bmp", "ff3_01.gif"}));
        // The contents show c.gif itself was renamed to ff3_01.gif.
        QCOMPARE(readAll(shots() + "ff3_01.gif"), QByteArray("c.gif"));
    }

    // Use Snapshot uses the picture at once; only a snapshot from before this play is asked
    // about. A second choice puts the first back among the new pictures.
    void useAndChangeOnesMind()
    {
        // A snapshot exists before play, so replacing it has to be confirmed.
        picture(snaps() + "ff3.bmp", Qt::green);
        auto wizard = wizardFor("ff3.smc", {});
        writeFile(shots() + "FF3000.BMP", "shot");
        writeFile(shots() + "FF3001.gif", "gif");
        writeFile(shots() + "FF3002.bmp", "third");
        wizard->SortForNewImages();
        m_prompts.messageAnswers = {MsgResult::No};
        QVERIFY(!wizard->useImage(0)); // the replace question answered No: nothing moves
        QCOMPARE(m_prompts.messages(), QStringList{"There's already a snapshot for this game, do you want to replace it with this one?"});
        QCOMPARE(wizard->ImageCount(), 3);
        // A declined replace leaves the status line empty as well as the files.
        QCOMPARE(wizard->status(), QString());
        m_prompts.reset();
        m_prompts.messageAnswers = {MsgResult::Yes};
        QVERIFY(wizard->useImage(0));
        // The snapshot takes the game's lowercased name with a lowercased extension: FF3000.BMP
        // becomes ff3.bmp.
        QCOMPARE(readAll(snaps() + "ff3.bmp"), QByteArray("shot"));
        QCOMPARE(wizard->status(), QString("FF3000.BMP is now the snapshot of this game (ff3.bmp)."));
        QVERIFY(wizard->windowLoaded()); // two left to choose from
        m_prompts.reset();
        // No question this time, because the current snapshot came from this play. The gif takes
        // its place as ff3.gif, and ff3.bmp goes back to the screenshot folder as FF3000.BMP with
        // its contents unchanged.
        QVERIFY(wizard->useImage(wizard->newImages().indexOf("FF3001.gif")));
        QVERIFY(m_prompts.calls.isEmpty());
        QCOMPARE(filesIn(snaps()), QStringList{"ff3.gif"});
        QCOMPARE(filesIn(shots()), (QStringList{"FF3000.BMP", "FF3002.bmp"}));
        QCOMPARE(readAll(shots() + "FF3000.BMP"), QByteArray("shot"));
        // The returned picture is put at the end of the list, after FF3002.bmp.
        QCOMPARE(wizard->newImages(), (QStringList{"FF3002.bmp", "FF3000.BMP"}));
    }

    // The last picture used: nothing is left to decide, the wizard closes by itself.
    void closesWhenNothingIsLeft()
    {
        auto wizard = wizardFor("smw.sfc", {});
        writeFile(shots() + "s1.jpg", "1");
        wizard->SortForNewImages();
        // No earlier snapshot exists, so the picture is used without a prompt: s1.jpg becomes
        // smw.jpg for the .sfc game.
        QVERIFY(wizard->useImage(0));
        QVERIFY(!wizard->windowLoaded());
        QVERIFY(m_prompts.calls.isEmpty());
        QCOMPARE(filesIn(snaps()), QStringList{"smw.jpg"});
    }

    void window()
    {
        frmSnapshotWizard wizard;
        wizard.setRomFilename("ff3.smc");
        // No window exists until a screenshot folder is set.
        QVERIFY(!wizard.window());
        wizard.setFilePath(shots());
        QVERIFY(wizard.window());
        QCOMPARE(wizard.window()->windowTitle(), QString("Snapshot Wizard"));
        picture(shots() + "new.bmp");
        picture(shots() + "other.bmp", Qt::blue);
        wizard.SortForNewImages();
        QCOMPARE(wizard.lstNewImages()->count(), 2);
        // Use stays disabled until a row is chosen; choosing one also fills the preview.
        QVERIFY(!wizard.cmdUse()->isEnabled());
        wizard.lstNewImages()->setCurrentRow(0);
        QVERIFY(wizard.cmdUse()->isEnabled());
        QVERIFY(!wizard.imgPreview()->pixmap().isNull());
        // new.bmp is used without a prompt, since no snapshot existed before.
        QTest::mouseClick(wizard.cmdUse(), Qt::LeftButton);
        QVERIFY(m_prompts.calls.isEmpty());
        QCOMPARE(filesIn(snaps()), QStringList{"ff3.bmp"});
        QCOMPARE(wizard.lblStatus()->text(), QString("new.bmp is now the snapshot of this game (ff3.bmp)."));
        QCOMPARE(wizard.lstNewImages()->count(), 1);
        wizard.lstNewImages()->setCurrentRow(0);
        // Space on the focused button works like a click. It replaces the snapshot with other.bmp
        // and sends new.bmp back to the screenshot folder.
        QTest::keyClick(wizard.cmdUse(), Qt::Key_Space);
        QCOMPARE(filesIn(shots()), QStringList{"new.bmp"});
        // The returned picture keeps the window open with one entry to choose from.
        QVERIFY(wizard.window()); // the first one is back to choose from
        QCOMPARE(wizard.lstNewImages()->count(), 1);
    }
};

// Scans save-state slots for game 0 across three emulators, each with its own save folder.
class SaveStatesTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
    QString saves(int e) const { return m_dir.path() + QString("/saves%1/").arg(e); }
private slots:
    void init()
    {
        resetProcessState();
        // Emulators_Define runs first so the save folders set after it are not overwritten.
        Emulators_Define();
        m_prompts.attach();
        for (int e = 0; e < 3; ++e) {
            QDir(saves(e)).removeRecursively();
            QDir().mkpath(saves(e));
            // Stored without a trailing slash; slotFiles shows that scanning adds it back.
            Emulators[e].SaveFolder = saves(e).chopped(1);
        }
        GameList[0] = {"Super Metroid", "Super Metroid.smc", "", "", m_dir.path() + "/roms/", "Ungrouped", "Default", "Default"};
        // The ROM file itself is created, since GameList_FileOf(0) points to it.
        writeFile(m_dir.path() + "/roms/Super Metroid.smc", "ROM");
    }

    void slotFiles()
    {
        writeFile(saves(1) + "Super Metroid.srm", "s");
        writeFile(saves(1) + "Super Metroid.000", "s");
        writeFile(saves(2) + "Super Metroid.zst", "z");
        writeFile(saves(2) + "Super Metroid.zs3", "z");
        writeFile(saves(2) + "Super Metroid.zs0", "z");
        writeFile(saves(0) + "Super Metroid.sg5", "n");
        const QVector<EmulatorSaveStates> states = SaveStates_Scan(GameList_FileOf(0));
        // Emulator 0 reports only three entries, and the .sg5 file enables none of them.
        QCOMPARE(states[0].States.size(), 3);
        for (const SaveStateEntry& entry : states[0].States) QVERIFY(!entry.Enabled);
        QCOMPARE(states[0].Sram.Caption, QString("No SRAM File"));
        QCOMPARE(states[1].States[0].Caption, QString("(0) Used"));
        QVERIFY(states[1].States[0].Enabled);
        // The tag holds the full path of the slot file, which is what SaveStates_Click receives.
        QCOMPARE(states[1].States[0].Tag, saves(1) + "Super Metroid.000");
        QCOMPARE(states[1].States[1].Caption, QString("(1) Empty"));
        QVERIFY(!states[1].States[9].Enabled);
        QCOMPARE(states[1].Sram.Caption, QString("SRAM File"));
        // An .srm file beside the game marks the SRAM entry checked.
        QVERIFY(states[1].Sram.Checked);
        // For emulator 2, .zst fills slot 0 and .zs3 fills slot 3, while slot 1 stays empty.
        QCOMPARE(states[2].States[0].Caption, QString("(0) Used"));
        QCOMPARE(states[2].States[3].Caption, QString("(3) Used"));
        QCOMPARE(states[2].States[1].Caption, QString("(1) Empty"));
        QCOMPARE(Emulators[1].SaveFolder, saves(1));
    }

    // A zipped game is handed over under a name of its own (the zip's): its saves are found by
    // it, and those made under the game file's own name (or the names of its last play) before.
    void zippedGames()
    {
        GameList[0] = {"Pack", "pack.zip", "", "", m_dir.path() + "/roms/", "Ungrouped", "Default", "Default"};
        makeZip(m_dir.path() + "/roms/pack.zip", {{"Inner Game.smc", "ROM"}});
        // Slots 1 to 4 each use a different base name: the zip's, the inner file's, the short name
        // and an unrelated game.
        writeFile(saves(1) + "pack.001", "s");
        writeFile(saves(1) + "Inner Game.002", "s");
        writeFile(saves(1) + "INNERG~1.003", "s");
        writeFile(saves(1) + "Another Game.004", "s");
        QVector<EmulatorSaveStates> states = SaveStates_Scan(GameList_FileOf(0));
        QVERIFY(states[1].States[1].Enabled);
        QVERIFY(states[1].States[2].Enabled);
        // Before the unzipped names are recorded, only the zip's name and the inner file's name
        // find saves.
        QVERIFY(!states[1].States[3].Enabled);
        GameList[0].UnzippedName = "INNERG~1.SMC";
        GameList[0].UnzippedLongName = "Inner Game.smc";
        states = SaveStates_Scan(GameList_FileOf(0));
        // Once UnzippedName and UnzippedLongName are set, the short-name save is found too; the
        // unrelated game's never is.
        QVERIFY(states[1].States[1].Enabled && states[1].States[2].Enabled && states[1].States[3].Enabled);
        QVERIFY(!states[1].States[4].Enabled);
    }

    void emptySaveFolder()
    {
        // With no save folder, emulator 1 is not scanned at all, so even an existing slot file
        // stays disabled.
        Emulators[1].SaveFolder.clear();
        writeFile(saves(1) + "Super Metroid.000", "s");
        const QVector<EmulatorSaveStates> states = SaveStates_Scan(GameList_FileOf(0));
        QVERIFY(!states[1].Touched);
        QVERIFY(!states[1].States[0].Enabled);
    }

    void clicks()
    {
        const QString state = writeFile(saves(1) + "Super Metroid.000", "s");
        // With StateClickDeletes at 0, a click leaves the file alone.
        Settings.StateClickDeletes = 0;
        SaveStates_Click(state);
        QVERIFY(QFile::exists(state));
        Settings.StateClickDeletes = 1;
        SaveStates_Click(state);
        QVERIFY(!QFile::exists(state));
        // At 1 the file moves under the Trash/files folder of the test data home. The next scan
        // then shows slot 0 empty, and no prompt is raised.
        QVERIFY(QFile::exists(testEnvironment().dataHome() + "/Trash/files/Super Metroid.000"));
        QVERIFY(!SaveStates_Scan(GameList_FileOf(0))[1].States[0].Enabled);
        QVERIFY(m_prompts.calls.isEmpty());
    }

    // When the trash cannot take a save, it stays where it is and a message says so.
    void trashRefused()
    {
        if (::geteuid() == 0) QSKIP("root can move any file, so nothing here can refuse it");
        const QString state = writeFile(saves(1) + "Super Metroid.001", "s");
        // Removing write permission from the folder stops the file from being moved out of it.
        QFile::setPermissions(saves(1), QFile::ReadOwner | QFile::ExeOwner);
        Settings.StateClickDeletes = 1;
        SaveStates_Click(state);
        // Restored before any check, because a failing QVERIFY returns at once and would leave a
        // folder QTemporaryDir cannot delete.
        QFile::setPermissions(saves(1), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFile::exists(state));
        QCOMPARE(m_prompts.messages(), QStringList{"The save file " + state + " could not be moved to the trash, so it was kept."});
    }
};

// A played game leaves two screenshots; the wizard offers both and the first becomes the
// snapshot that the main window then shows.
class WizardJourneyTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
private slots:
    void launchThroughTheWizard()
    {
        resetProcessState();
        // Hooks the prompts up through setPrompts rather than attach.
        setPrompts(&m_prompts);
        const QString roms = m_dir.path() + "/roms/", emu = m_dir.path() + "/emu/",
                      saves = m_dir.path() + "/saves/", snaps = m_dir.path() + "/snaps/";
        QDir().mkpath(saves);
        QDir().mkpath(snaps);
        writeFile(roms + "ff3.smc", "ROM");
        const QString shot = picture(m_dir.path() + "/shot.bmp", Qt::yellow);
        // The emulator is a shell script that copies the yellow picture into the save folder
        // twice, which gives the wizard two new screenshots.
        writeFile(emu + "snes9x.bat", ("#!/bin/sh\ncp \"" + shot + "\" \"" + saves + "ff3000.bmp\"\ncp \"" + shot +
                                       "\" \"" + saves + "ff3001.bmp\"\n").toUtf8());
        SaveSetting(AppTitle, "Folders\\Game Folders", "00", roms);
        // Snes9X's emulator folder and save folder, each followed by a semicolon.
        SaveSetting(AppTitle, "Folders", "Snes9X", emu + ";" + saves + ";");
        SaveSetting(AppTitle, "Folders", "Snapshot Folder", snaps);
        SaveSetting(AppTitle, "Settings", "DefaultEmulator", "Snes9X");
        // The game-list key uses the lowercased ROM folder, and its value starts with the title
        // the main window shows.
        SaveSetting(AppTitle, "Game List\\" + roms.toLower(), "ff3.smc", "Final Fantasy III;Ungrouped;Default;Default");
        SettingsStore_Sync(AppTitle);
        // The game list shows the stored title, and no picture is shown yet.
        QPointer<frmMain> window = Main("");
        QCOMPARE(window->lstGameList()->currentText(), QString("Final Fantasy III"));
        QCOMPARE(window->shownPicture(), QString());

        QStringList offered;
        QString status;
        // The wizard runs as a modal dialog while the key click launches the game. The timer
        // drives it from inside that modal loop, and a QVERIFY in the lambda leaves only the
        // lambda.
        QTimer::singleShot(100, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* list = dialog->findChild<QListWidget*>("lstNewImages");
            for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
            list->setCurrentRow(0);
            dialog->findChild<QPushButton*>("cmdUse")->click();
            // One picture is left to choose instead: the wizard stays, saying what it did.
            status = dialog->findChild<QLabel*>("lblStatus")->text();
            dialog->findChild<QPushButton*>("cmdClose")->click();
        });
        // Return on the game list launches the game, and the wizard opens after the script ends.
        QTest::keyClick(window->lstGameList(), Qt::Key_Return);
        QCOMPARE(offered, (QStringList{"ff3000.bmp", "ff3001.bmp"}));
        QCOMPARE(status, QString("ff3000.bmp is now the snapshot of this game (ff3.bmp)."));
        QCOMPARE(filesIn(snaps), QStringList{"ff3.bmp"});
        // The main window shows the new snapshot as soon as the wizard closes.
        QCOMPARE(window->shownPicture(), snaps + "ff3.bmp");

        // The save-state menu shows what the emulator wrote.
        writeFile(saves + "ff3.003", "state");
        // Rebuilds the save-state menu, so the .003 file written after play shows in slot 3.
        window->mnuSaveStates_Click();
        QCOMPARE(window->saveStateEntries(1)[3]->text(), QString("(3) Used"));
        QVERIFY(window->saveStateEntries(1)[3]->isEnabled());
        QCOMPARE(window->saveStateEntries(1)[2]->text(), QString("(2) Empty"));
        // The window is deleted and Snes9XProfiler reset, so later test classes start without
        // them.
        delete window.data();
        Snes9XProfiler.reset();
    }
};

class SnapshotMenuTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
private slots:
    // Drives the ROM menu's snapshot actions Change, Edit (open) and Remove on a game that has no
    // snapshot yet.
    void changeOpenRemove()
    {
        resetProcessState();
        m_prompts.attach();
        const QString roms = m_dir.path() + "/roms/", snaps = m_dir.path() + "/snaps";
        writeFile(roms + "ff3.smc", "ROM");
        QDir().mkpath(snaps);
        SaveSetting(AppTitle, "Folders\\Game Folders", "00", roms);
        SaveSetting(AppTitle, "Folders", "Snapshot Folder", snaps);
        SettingsStore_Sync(AppTitle);
        QPointer<frmMain> window = Main("");
        QAction* change = window->mnuRomMenu()->findChild<QAction*>("mnuSnapshot_Change");
        QAction* open = window->mnuRomMenu()->findChild<QAction*>("mnuSnapshot_Edit");
        QAction* remove = window->mnuRomMenu()->findChild<QAction*>("mnuSnapshot_Remove");

        open->trigger();
        // Opening with no snapshot gives one Information message; removing gives none.
        QCOMPARE(m_prompts.messages(), QStringList{"Cannot open snapshot, none exist."});
        QCOMPARE(m_prompts.calls.last().icon, MsgIcon::Information);
        remove->trigger(); // nothing to remove: silent
        QCOMPARE(m_prompts.calls.size(), 1);

        m_prompts.reset();
        // A null answer cancels the file picker, so the picker is the only prompt.
        m_prompts.textAnswers = {std::nullopt};
        change->trigger();
        QCOMPARE(m_prompts.calls.size(), 1);
        QCOMPARE(m_prompts.calls[0].title, QString("Pick New Snapshot"));
        QCOMPARE(m_prompts.calls[0].text, QString("All Supported Formats (*.bmp *.gif *.jpg *.png);;Bitmap Image (*.bmp);;GIF Image (*.gif);;JPEG Image (*.jpg);;PNG Image (*.png)"));
        // Opening the picker leaves the snapshot folder setting ending in a slash.
        QCOMPARE(Settings.SnapshotFolder, snaps + "/");

        m_prompts.reset();
        // The picked path does not exist, yet it is refused because its folder and base name match
        // the game's snapshot.
        m_prompts.textAnswers = {snaps + "/FF3.gif"};
        change->trigger();
        QVERIFY(m_prompts.messages().first().startsWith("Can't Change Snapshot, Source appears to match target\r\n\r\nREASON: The snapshot you picked is already used by the selected game."));

        const QString picked = picture(m_dir.path() + "/pics/new.bmp");
        m_prompts.reset();
        // Two triggers, each asking for a file and then for the replace warning. The first warning
        // is answered No and copies nothing; the second is answered Yes.
        m_prompts.textAnswers = {picked, picked};
        m_prompts.messageAnswers = {MsgResult::No, MsgResult::Yes};
        change->trigger();
        // calls[0] is the file picker and calls[1] the warning.
        QCOMPARE(m_prompts.calls[1].title, QString("Warning"));
        QCOMPARE(m_prompts.calls[1].text, QString("Warning, replacing the snapshot with the one you have chosen will permanently delete all previous snapshots for this game.\r\n\r\nAre you sure you want to replace it?"));
        QCOMPARE(filesIn(snaps), QStringList());
        change->trigger();
        QCOMPARE(filesIn(snaps), QStringList{"ff3.bmp"});
        // Changing the snapshot also refreshes the picture in the main window.
        QCOMPARE(window->shownPicture(), snaps + "/ff3.bmp");

        // Remove deletes the only snapshot and clears the shown picture.
        remove->trigger();
        QCOMPARE(filesIn(snaps), QStringList());
        QCOMPARE(window->shownPicture(), QString());
        delete window.data();
        Snes9XProfiler.reset();
    }
};

// Runs the five test classes.
CARTOBOX_TEST_MAIN(new SnapshotMenuTest, new SnapshotFilesTest, new WizardTest, new SaveStatesTest, new WizardJourneyTest)
#include "tst_snapshots.moc"
