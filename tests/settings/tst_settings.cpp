/*
 * Tests the settings layer from the INI store up to the settings window. StoreTest calls the store
 * functions directly (SaveSetting, GetSetting, GetAllSettings, DeleteSection, Sync, Reset) and
 * checks the file with a separate QSettings reader, including a writer process killed in the
 * middle of a save. SettingsTest covers importing and exporting the global Settings and Emulators,
 * damaged and unusable files, and failed writes. GameFoldersTest covers the fixed-size folder
 * list, EmulatorFinderTest the search for installed emulator programs under a temporary prefix,
 * and SettingsWindowTest the frmSettings pages on a real main window. Each init begins with
 * startFresh, and SettingsStore_Reset drops the store's cache so the next read goes to the file.
 */
#include "testsupport.h"

#include "ground/modDeclarations.h"
#include "ground/modMain.h"
#include "ground/modWinAPI.h"
#include "Snes9X_Profiler.h"
#include "app/startup.h"
#include "settings/profilerinstance.h"
#include "library/modGameList.h"
#include "settings/frmSettings.h"
#include "settings/modEmulatorPrograms.h"
#include "settings/modEmulators.h"
#include "ui/main/frmMain.h"
#include "ui/main/gamelistview.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Reads the file as another program would, without our adapter's cache.
QString readBack(const QString& group, const QString& key)
{
    // A new QSettings is opened on each call, so it sees only what a sync has written. Group and
    // key are joined with '/' as QSettings expects.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    return settings.value(group + QLatin1Char('/') + key).toString();
}
} // namespace

// Store calls take AppTitle and a section whose parts are joined with backslashes. The tests save,
// sync, reset the cache and read again, so each check goes to the file rather than to memory.
class StoreTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        startFresh();
    }

    void keyNamesRoundTrip_data()
    {
        // Each row is a key built from characters that INI files give meaning to. It must come
        // back unchanged, and "a%2Fb%25" must not be read as escape sequences.
        QTest::addColumn<QString>("key");
        QTest::newRow("blanks") << "fast and pal";
        QTest::newRow("semicolon") << "a;b";
        QTest::newRow("equals") << "a=b";
        QTest::newRow("hash") << "#first";
        QTest::newRow("bracket") << "[x]";
        QTest::newRow("percent") << "100%";
        QTest::newRow("escape look-alike") << "a%2Fb%25";
        QTest::newRow("slash") << "fast/pal";
        QTest::newRow("slashes at the ends") << "/a//b/";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Sch\xc3\xb6n \xe6\x97\xa5\xe6\x9c\xac");
        QTest::newRow("quotes") << "say \"hi\" 'there'";
    }
    void keyNamesRoundTrip()
    {
        QFETCH(QString, key);
        const QString section = QStringLiteral("Profiles\\Snes9X");
        // The value holds a semicolon, quotes and a comma, so the value is tested along with the
        // key.
        SaveSetting(AppTitle, section, key, QStringLiteral("-tr; \"x\", y"));
        SaveSetting(AppTitle, section, QStringLiteral("other"), QStringLiteral("o"));
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset(); // read the file again, not the cache
        QCOMPARE(GetSetting(AppTitle, section, key), QString("-tr; \"x\", y"));
        const StoreEntries entries = GetAllSettings(AppTitle, section);
        // Exactly two keys: the special key must not be split into extra keys or merged with
        // "other".
        QCOMPARE(entries.size(), 2);
        QStringList keys;
        for (const auto& entry : entries) keys << entry.first;
        QVERIFY2(keys.contains(key), qPrintable(keys.join(" | ")));
        QVERIFY(keys.contains("other"));
    }

    void folderSectionsRoundTrip()
    {
        // odd starts with plain, so the odd folder's section lies inside the plain folder's
        // section in the path layout.
        const QString odd = QString::fromUtf8("/home/u s;e/r\xc3\xb6ms [1] #2 %3 = \\x/");
        const QString plain = QStringLiteral("/home/u s;e/");
        // A game list section is "Game List\\" followed by a folder path, and its keys are file
        // names.
        SaveSetting(AppTitle, "Game List\\" + odd, "mario kart.smc", "Mario;Ungrouped;Default;Default");
        SaveSetting(AppTitle, "Game List\\" + plain, "zelda.sfc", "Zelda;Ungrouped;Default;Default");
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();
        QCOMPARE(GetSetting(AppTitle, "Game List\\" + odd, "mario kart.smc"),
                 QString("Mario;Ungrouped;Default;Default"));
        // A section lists its own keys only, not those of the folders nested in it.
        const StoreEntries parent = GetAllSettings(AppTitle, "Game List\\" + plain);
        QCOMPARE(parent.size(), 1);
        QCOMPARE(parent.first().first, QString("zelda.sfc"));
    }

    void missingValuesAndSections()
    {
        // A missing key gives the fallback and a missing section lists empty. A stored empty value
        // gives "" rather than the fallback, so an empty value and an absent one stay different.
        QCOMPARE(GetSetting(AppTitle, "Nowhere", "key", "fallback"), QString("fallback"));
        QVERIFY(GetAllSettings(AppTitle, "Nowhere").isEmpty());
        DeleteSection(AppTitle, "Nowhere"); // no error
        SaveSetting(AppTitle, "Group List", "00", "");
        QCOMPARE(GetSetting(AppTitle, "Group List", "00", "fallback"), QString(""));
    }

    void deleteSectionLeavesOthers()
    {
        // Keys "00" to "04", each a number with two digits and zero padding.
        for (int i = 0; i < 5; ++i)
            SaveSetting(AppTitle, "Folders\\Game Folders", QString("%1").arg(i, 2, 10, QChar('0')), "x");
        SaveSetting(AppTitle, "Folders", "Snapshot Folder", "/snaps/");
        // Only the nested section goes; "Folders" itself holds "Snapshot Folder" and must keep it.
        DeleteSection(AppTitle, "Folders\\Game Folders");
        // A save after the delete starts the section anew, so one key is listed, not six.
        SaveSetting(AppTitle, "Folders\\Game Folders", "00", "a");
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();
        QCOMPARE(GetAllSettings(AppTitle, "Folders\\Game Folders").size(), 1);
        QCOMPARE(GetSetting(AppTitle, "Folders", "Snapshot Folder"), QString("/snaps/"));
    }

    // Listing a section follows every change made since the last listing.
    void sectionListingFollowsChanges()
    {
        const QString section = "Game List\\/home/u/roms/";
        SaveSetting(AppTitle, section, "a.smc", "A");
        QCOMPARE(GetAllSettings(AppTitle, section).size(), 1);
        // A key may contain a slash and still belong to this section. The "sub/" folder is a
        // section of its own, and the listing leaves it out.
        SaveSetting(AppTitle, section, "b/c.smc", "B");
        SaveSetting(AppTitle, "Game List\\/home/u/roms/sub/", "d.smc", "D");
        QCOMPARE(GetAllSettings(AppTitle, section),
                 (StoreEntries{{"a.smc", "A"}, {"b/c.smc", "B"}}));
        // The same folder written with doubled or missing separators is the same section.
        QCOMPARE(GetAllSettings(AppTitle, "Game List\\//home//u/roms").size(), 2);
        // The listing is empty right after the delete and again after the sync, so the cache and
        // the file agree.
        DeleteSection(AppTitle, section);
        QVERIFY(GetAllSettings(AppTitle, section).isEmpty());
        SettingsStore_Sync(AppTitle);
        QVERIFY(GetAllSettings(AppTitle, section).isEmpty());
    }

    // A killed writer leaves the old file or the new one, never a mix or a torn file.
    void killedWhileSaving()
    {
        const QString file = settingsFile();
        // The user's own files of the form a half-written copy takes stay through every clean-up.
        writeFile(file + ".backup", "[Settings]\nmine");
        writeFile(file + ".old123", "[Settings]\nmine too");
        // Twelve rounds. Each waits a random 20 to 400 ms after the writer starts and then kills
        // it, and the writer rewrites every setting with one generation number per round.
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(SAVE_LOOP_EXE, {});
            QVERIFY(writer.waitForStarted());
            // Waits for the writer's first output line, which it prints after importing and before
            // its first save.
            QVERIFY(writer.waitForReadyRead(20000));
            QTest::qWait(int(QRandomGenerator::global()->bounded(20, 400)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished());
            if (!QFile::exists(file)) continue; // killed before the first save was complete
            QSettings settings(file, QSettings::IniFormat);
            QCOMPARE(settings.status(), QSettings::NoError);
            // Every value in one file must carry the same generation: the window geometry as
            // g;g;g;g;0, an emulator slot's folders as g;g;g, and all 1000 game list keys.
            const QString generation = settings.value("Settings/DefaultEmulator").toString();
            QVERIFY(!generation.isEmpty());
            QCOMPARE(settings.value("Settings/MainForm").toString(),
                     QString("%1;%1;%1;%1;0").arg(generation));
            QCOMPARE(settings.value("Folders/Snes9X").toString(),
                     QString("%1;%1;%1").arg(generation));
            // These two nested groups are how QSettings reaches the keys of the section "Game
            // List\\/roms/".
            settings.beginGroup("Game List\\");
            settings.beginGroup("roms");
            QCOMPARE(settings.childKeys().size(), 1000);
            QCOMPARE(settings.value("game 999.smc").toString().section(';', 0, 0), generation);
        }
        // Clears what the killed writes left. The user's files that look like copies, .backup and
        // .old123, must survive, and the note file must be gone.
        SettingsStore_RemoveUnfinishedWrites(AppTitle);
        QCOMPARE(QDir(QFileInfo(file).path()).entryList({"Cartobox.ini.??????", "Cartobox.ini.write-under-way"}, QDir::AllEntries | QDir::Hidden),
                 (QStringList{"Cartobox.ini.backup", "Cartobox.ini.old123"}));
    }

    // Only a copy that a write of ours left (made after its note, not listed in it) is removed.
    void unfinishedWritesRemoved_data()
    {
        QTest::addColumn<QByteArray>("note"); // "" for none
        QTest::addColumn<bool>("removed");
        QTest::newRow("no note: an older program's or the user's") << QByteArray() << false;
        // The note lacks its "-- end --" line, so nothing it leaves unlisted can be tied to a
        // write, and the copy stays.
        QTest::newRow("note cut short before the write") << QByteArray("Cartobox.ini.backup\n") << false;
        QTest::newRow("whole note") << QByteArray("Cartobox.ini.backup\n-- end --\n") << true;
    }
    void unfinishedWritesRemoved()
    {
        QFETCH(QByteArray, note);
        QFETCH(bool, removed);
        const QString file = settingsFile();
        writeFile(file + ".backup", "mine");
        if (!note.isEmpty()) writeFile(file + ".write-under-way", note);
        // .Ab3xYz has the six-character suffix of a write's copy and is not listed in the note.
        writeFile(file + ".Ab3xYz", "[Settings]\nhalf");
        ::symlink(QFile::encodeName(file + ".backup").constData(), QFile::encodeName(file + ".lnk123").constData());
        SettingsStore_RemoveUnfinishedWrites(AppTitle);
        QCOMPARE(QFile::exists(file + ".Ab3xYz"), !removed);
        QVERIFY(QFile::exists(file + ".backup"));
        QVERIFY(QFileInfo(file + ".lnk123").isSymLink());
        // The note itself is removed in all three rows, whether or not a copy went.
        QVERIFY(!QFile::exists(file + ".write-under-way"));
        // Removes this row's files so the next row starts without them.
        for (const char* name : {".backup", ".Ab3xYz", ".lnk123"}) QFile::remove(file + name);
    }

    // A write killed while nothing cleaned up after it, then another write: what the first left
    // goes before the second notes what is there (else it would be listed as the user's and kept).
    void leftoverOfAnEarlierWriteGoes()
    {
        const QString file = settingsFile();
        writeFile(file + ".backup", "mine");
        writeFile(file + ".write-under-way", "Cartobox.ini.backup\n-- end --\n");
        writeFile(file + ".Qq7Rt2", "[Settings]\nhalf");
        SaveSetting(AppTitle, "Settings", "DefaultEmulator", "Snes9X");
        // The sync first removes what the complete note leaves unlisted (.Qq7Rt2) and then writes.
        // The user's .backup is listed in the note and stays.
        QVERIFY(SettingsStore_Sync(AppTitle));
        QVERIFY(!QFile::exists(file + ".Qq7Rt2"));
        QVERIFY(QFile::exists(file + ".backup"));
        QVERIFY(!QFile::exists(file + ".write-under-way"));
        QFile::remove(file + ".backup");
    }
};

// init also defines the emulators, so Emulators holds the three slots that import and export read
// and write. m_log collects the log text the tests compare.
class SettingsTest : public QObject {
    Q_OBJECT
    MemoryLog m_log;
private slots:
    void init()
    {
        startFresh();
        m_log.attach();
        Emulators_Define();
    }

    void defaultsOnEmptyStore()
    {
        // An import from an empty store gives the defaults. Folder defaults use the test
        // environment's home, which QDir::homePath must return.
        Settings_Import("reg", "");
        const QString home = QDir::homePath() + "/";
        QCOMPARE(home, testEnvironment().home() + "/");
        // Snapshots get a folder of their own, not the top of the home folder; made when first needed.
        QCOMPARE(Settings.SnapshotFolder, testEnvironment().dataHome() + "/Cartobox/snapshots/");
        QVERIFY(!QFileInfo::exists(Settings.SnapshotFolder));
        QCOMPARE(Settings.SpcFolder, home);
        QCOMPARE(Settings.ExportFolder, home);
        QCOMPARE(Settings.UnzipFolder, TempFolder());
        for (const EmulatorDefinition& emulator : Emulators) {
            QCOMPARE(emulator.Folder, home);
            QCOMPARE(emulator.SaveFolder, home);
            QCOMPARE(emulator.DefaultProfile, QString());
        }
        // SPC_App holds the program and its arguments split by ';'; the default has empty
        // arguments.
        QCOMPARE(Settings.SPC_App, QString("zdspc.exe;"));
        QCOMPARE(Settings.SPC_DisplayList, qint16(0));
        QCOMPARE(Settings.SPC_OpenWith, QString("%WIN"));
        QCOMPARE(Settings.SPC_ShowMenu, qint16(1));
        QCOMPARE(Settings.SPC_UseWizard, qint16(1));
        QCOMPARE(Settings.DefaultEmulator, QString("ZSnes"));
        QCOMPARE(Settings.DefaultGroup, QString("Ungrouped"));
        QCOMPARE(Settings.AutoSwitchGroup, qint16(1));
        QCOMPARE(Settings.RomBatchFileSupport, qint16(1));
        QCOMPARE(Settings.UseBaseFilenames, qint16(0));
        QCOMPARE(Settings.StateClickDeletes, qint16(0));
        QCOMPARE(Settings.Snapshots_AutoRenameAll, qint16(0));
        QCOMPARE(Settings.Snapshots_AutoUse1st, qint16(0));
        QCOMPARE(Settings.Snapshots_HideIfPicExists, qint16(1));
        QCOMPARE(Settings.Snapshots_NoSnapPic, QString());
        QCOMPARE(Settings.Snapshots_Show, qint16(1));
        QCOMPARE(Settings.Snapshots_UseWizard, qint16(1));
        // MainForm holds Left, Top, Width, Height and WindowState, and these are its defaults.
        QCOMPARE(Settings.MainForm.Left, 1860);
        QCOMPARE(Settings.MainForm.Top, 1260);
        QCOMPARE(Settings.MainForm.Width, 6810);
        QCOMPARE(Settings.MainForm.Height, 4260);
        QCOMPARE(Settings.MainForm.WindowState, qint16(0));
    }

    // Every value written is read back as it was, under the keys of the store layout.
    void roundTrip()
    {
        Settings_Import("reg", "");
        Settings.SnapshotFolder = "/snaps/";
        Settings.SpcFolder = "/spc/";
        Settings.ExportFolder = "/exp/";
        Settings.UnzipFolder = "/unz/";
        // Slot 1 is replaced whole: it keeps its LaunchFiles and gets a new folder, save folder
        // and profile.
        Emulators[1] = {"Snes9X", "/emu/s9x/", "/emu/s9x/saves/", Emulators[1].LaunchFiles, "Fast", ""};
        Settings.SPC_App = "player;-x";
        Settings.SPC_DisplayList = 1;
        Settings.SPC_OpenWith = "%CUSTOM";
        Settings.SPC_ShowMenu = 0;
        Settings.SPC_UseWizard = 0;
        Settings.DefaultEmulator = "Snes9X";
        Settings.DefaultGroup = "Racing";
        Settings.AutoSwitchGroup = 0;
        Settings.RomBatchFileSupport = 0;
        Settings.UseBaseFilenames = 1;
        Settings.StateClickDeletes = 1;
        Settings.Snapshots_AutoRenameAll = 1;
        Settings.Snapshots_AutoUse1st = 1;
        Settings.Snapshots_HideIfPicExists = 0;
        Settings.Snapshots_NoSnapPic = "/pics/none.bmp";
        Settings.Snapshots_Show = 0;
        Settings.Snapshots_UseWizard = 0;
        Settings.MainForm = {100, 200, 7000, 5000, 2};
        // A copy of every value before export, compared field by field after a reload from the
        // file.
        const SettingsValues saved = Settings;
        Settings_Export("reg", "");

        QCOMPARE(readBack("Folders", "Snapshot Folder"), QString("/snaps/"));
        // A slot's three values go to one key under "Folders" as folder;save folder;profile.
        QCOMPARE(readBack("Folders", "Snes9X"), QString("/emu/s9x/;/emu/s9x/saves/;Fast"));
        QCOMPARE(readBack("Settings", "MainForm"), QString("100;200;7000;5000;2"));
        QCOMPARE(readBack("Settings", "UseBaseFilenames"), QString("1"));
        QCOMPARE(readBack("Settings", "AutoSwitchGroup"), QString("0"));

        // The "Settings" group must hold exactly these 21 keys, so an added, missing or renamed
        // key fails here.
        const QStringList keys = {"SPC_App", "SPC_DisplayList", "SPC_OpenWith", "SPC_ShowMenu",
                                  "SPC_UseWizard", "DefaultEmulator", "DefaultGroup",
                                  "AutoSwitchGroup", "RomBatchFileSupport", "UseBaseFilenames",
                                  "StateClickDeletes", "Snapshots_AutoRenameAll",
                                  "Snapshots_AutoUse1st", "Snapshots_HideIfPicExists",
                                  "Snapshots_NoSnapPic", "Snapshots_Show", "Snapshots_UseWizard",
                                  "MainForm", "MaxGames", "SortBy", "ShowCommandLine"};
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Settings");
        const QStringList stored = file.childKeys();
        QCOMPARE(QSet<QString>(stored.begin(), stored.end()), QSet<QString>(keys.begin(), keys.end()));
        file.endGroup();
        file.beginGroup("Folders");
        // The "Folders" count is fixed at seven, so a stray or lost key fails here.
        QCOMPARE(file.childKeys().size(), 7);
        file.endGroup();

        // The slots are defined again after resetProcessState and before the import, as at program
        // start, so every value comes from the file.
        resetProcessState();
        Emulators_Define();
        Settings_Import("reg", "");
        QCOMPARE(Settings.SnapshotFolder, saved.SnapshotFolder);
        QCOMPARE(Settings.SpcFolder, saved.SpcFolder);
        QCOMPARE(Settings.ExportFolder, saved.ExportFolder);
        QCOMPARE(Settings.UnzipFolder, saved.UnzipFolder);
        QCOMPARE(Settings.SPC_App, saved.SPC_App);
        QCOMPARE(Settings.SPC_DisplayList, saved.SPC_DisplayList);
        QCOMPARE(Settings.SPC_OpenWith, saved.SPC_OpenWith);
        QCOMPARE(Settings.SPC_ShowMenu, saved.SPC_ShowMenu);
        QCOMPARE(Settings.SPC_UseWizard, saved.SPC_UseWizard);
        QCOMPARE(Settings.DefaultEmulator, saved.DefaultEmulator);
        QCOMPARE(Settings.DefaultGroup, saved.DefaultGroup);
        QCOMPARE(Settings.AutoSwitchGroup, saved.AutoSwitchGroup);
        QCOMPARE(Settings.RomBatchFileSupport, saved.RomBatchFileSupport);
        QCOMPARE(Settings.UseBaseFilenames, saved.UseBaseFilenames);
        QCOMPARE(Settings.StateClickDeletes, saved.StateClickDeletes);
        QCOMPARE(Settings.Snapshots_AutoRenameAll, saved.Snapshots_AutoRenameAll);
        QCOMPARE(Settings.Snapshots_AutoUse1st, saved.Snapshots_AutoUse1st);
        QCOMPARE(Settings.Snapshots_HideIfPicExists, saved.Snapshots_HideIfPicExists);
        QCOMPARE(Settings.Snapshots_NoSnapPic, saved.Snapshots_NoSnapPic);
        QCOMPARE(Settings.Snapshots_Show, saved.Snapshots_Show);
        QCOMPARE(Settings.Snapshots_UseWizard, saved.Snapshots_UseWizard);
        QCOMPARE(Settings.MainForm.Left, 100);
        QCOMPARE(Settings.MainForm.Top, 200);
        QCOMPARE(Settings.MainForm.Width, 7000);
        QCOMPARE(Settings.MainForm.Height, 5000);
        QCOMPARE(Settings.MainForm.WindowState, qint16(2));
        QCOMPARE(Emulators[1].Folder, QString("/emu/s9x/"));
        QCOMPARE(Emulators[1].SaveFolder, QString("/emu/s9x/saves/"));
        QCOMPARE(Emulators[1].DefaultProfile, QString("Fast"));
        // Slot 0 was never changed, so it keeps the home folder default.
        QCOMPARE(Emulators[0].Folder, QDir::homePath() + "/");
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // the value in memory, as text
        QTest::addColumn<bool>("defaulted");
        // A flag must be a whole number that fits a qint16. "yes", "1.5" and 99999 (over 32767)
        // each fall back to the flag's default and log it.
        QTest::newRow("flag on") << "AutoSwitchGroup" << "1" << "1" << false;
        QTest::newRow("flag off") << "AutoSwitchGroup" << "0" << "0" << false;
        QTest::newRow("flag not a number") << "AutoSwitchGroup" << "yes" << "1" << true;
        QTest::newRow("flag with a fraction") << "UseBaseFilenames" << "1.5" << "0" << true;
        QTest::newRow("flag out of range") << "Snapshots_Show" << "99999" << "1" << true;
        // Geometry: missing fields become 0 and extra ones are dropped, neither with a log line. A
        // field that is not a number takes its own default (Top 1260, state 0) and is logged.
        QTest::newRow("geometry, four fields") << "MainForm" << "10;20;3000;4000" << "10;20;3000;4000;0" << false;
        QTest::newRow("geometry, extra fields") << "MainForm" << "10;20;3000;4000;2;9" << "10;20;3000;4000;2" << false;
        QTest::newRow("geometry, missing fields") << "MainForm" << "10;20" << "10;20;0;0;0" << false;
        QTest::newRow("geometry, broken number") << "MainForm" << "10;x;3000;4000;1" << "10;1260;3000;4000;1" << true;
        QTest::newRow("geometry, broken state") << "MainForm" << "10;20;3000;4000;max" << "10;20;3000;4000;0" << true;
    }
    void storedValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(bool, defaulted);
        // The raw text is stored under "Settings" and imported with DebugMode set, so the import's
        // log lines reach m_log.
        SaveSetting(AppTitle, "Settings", key, stored);
        DebugMode = true;
        Settings_Import("reg", "");
        const MainFormGeometry& g = Settings.MainForm;
        QString actual;
        if (key == "MainForm")
            actual = QString("%1;%2;%3;%4;%5").arg(g.Left).arg(g.Top).arg(g.Width).arg(g.Height).arg(g.WindowState);
        else if (key == "AutoSwitchGroup") actual = QString::number(Settings.AutoSwitchGroup);
        else if (key == "UseBaseFilenames") actual = QString::number(Settings.UseBaseFilenames);
        else if (key == "Snapshots_Show") actual = QString::number(Settings.Snapshots_Show);
        QCOMPARE(actual, expected);
        QVERIFY(m_log.text.contains("\r\nImporting Settings from: Registry...Done."));
        // The "default taken" line appears exactly when the row expects a default.
        QCOMPARE(m_log.text.contains("default taken: Settings\\" + key), defaulted);
    }

    void emulatorFolders()
    {
        // With two fields the profile stays empty. With four, the third field is the profile and
        // the fourth is ignored.
        SaveSetting(AppTitle, "Folders", "Snes9X", "/emu/snes9x/;/emu/saves/");
        SaveSetting(AppTitle, "Folders", "ZSnes", "/z/;/zs/;Fast;extra");
        Settings_Import("reg", "");
        QCOMPARE(Emulators[1].Folder, QString("/emu/snes9x/"));
        QCOMPARE(Emulators[1].SaveFolder, QString("/emu/saves/"));
        QCOMPARE(Emulators[1].DefaultProfile, QString());
        QCOMPARE(Emulators[2].DefaultProfile, QString("Fast"));
    }

    void targetWords()
    {
        DebugMode = true;
        // "INI" and "file" go to a file and only log a line, while "disk" matches no target and
        // logs nothing. None of the three calls creates the settings file.
        Settings_Import("INI", "x.ini");
        Settings_Export("file", "y.ini");
        Settings_Export("disk", "z.ini");
        QCOMPARE(m_log.text, QString("\r\nImporting Settings from file: x.ini\r\nExporting Settings to file: y.ini"));
        QVERIFY(!QFile::exists(settingsFile()));
        // An import with "REG" then leaves DefaultGroup at its default.
        Settings_Import("REG", "");
        QCOMPARE(Settings.DefaultGroup, QString("Ungrouped"));
    }

    // A write that fails is reported with its reason, the file before it stays whole, and the
    // same changes reach the file at the next try.
    void failedWriteReportedAndRetried()
    {
        SaveSetting(AppTitle, "Settings", "DefaultGroup", "Before");
        QVERIFY(SettingsStore_Sync(AppTitle));
        BlockedFolder blocked(QFileInfo(settingsFile()).path());
        SaveSetting(AppTitle, "Settings", "DefaultGroup", "After");
        // While blocked is in place the sync fails and WriteError holds a reason.
        QVERIFY(!SettingsStore_Sync(AppTitle));
        QVERIFY(!SettingsStore_WriteError(AppTitle).isEmpty());
        {
            // A batch that ends while the folder is still blocked also fails, and the error stays
            // set.
            StoreBatch batch;
            SaveSetting(AppTitle, "Settings", "AutoSwitchGroup", "0");
        }
        QVERIFY(!SettingsStore_WriteError(AppTitle).isEmpty());
        blocked.restore();
        QFile before(settingsFile());
        QVERIFY(before.open(QIODevice::ReadOnly));
        // The failed writes left the last good file untouched.
        QVERIFY(before.readAll().contains("DefaultGroup=Before"));
        // Both pending changes, DefaultGroup and the one made in the batch, reach the file in one
        // sync, and the error clears.
        QVERIFY(SettingsStore_Sync(AppTitle));
        QCOMPARE(SettingsStore_WriteError(AppTitle), QString());
        QCOMPARE(readBack("Settings", "DefaultGroup"), QString("After"));
        QCOMPARE(readBack("Settings", "AutoSwitchGroup"), QString("0"));
    }

    // What cannot be read as a settings file (a folder, a FIFO that would hang the read, a link to
    // one) is moved aside unchanged, the user is told which file, why and where it went, and a
    // save then writes a regular file.
    void unusableFileMovedAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to fifo") << "link";
    }
    void unusableFileMovedAside()
    {
        QFETCH(QString, kind);
        QDir().mkpath(QFileInfo(settingsFile()).path());
        QTemporaryDir elsewhere;
        // In the link row the FIFO lives elsewhere and the settings path is a link to it. In the
        // other rows the folder or FIFO sits at the settings path itself.
        const QString fifo = kind == "link" ? elsewhere.path() + "/fifo" : settingsFile();
        if (kind == "folder") QVERIFY(QDir().mkdir(settingsFile()));
        else QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == "link") QVERIFY(QFile::link(fifo, settingsFile()));

        // The read must not block on the FIFO: the object is moved aside, the read returns the
        // fallback, and the store is marked damaged.
        QCOMPARE(GetSetting(AppTitle, "Settings", "DefaultGroup", "none"), QString("none"));
        QVERIFY(SettingsStore_Damaged(AppTitle));
        const QString aside = SettingsStore_DamagedCopy(AppTitle);
        // The moved object is named after the settings path plus ".unreadable-" and a suffix.
        QVERIFY(aside.startsWith(settingsFile() + ".unreadable-"));
        const QString text = DamagedSettingsText();
        QVERIFY(text.contains(settingsFile()));
        QVERIFY(text.contains(aside));
        QVERIFY2(text.contains(kind == "folder" ? "not a regular file" : "not a regular file"), qPrintable(text));
        SaveSetting(AppTitle, "Settings", "DefaultGroup", "Saved");
        QVERIFY(SettingsStore_Sync(AppTitle));
        QVERIFY(QFileInfo(settingsFile()).isFile() && !QFileInfo(settingsFile()).isSymLink());
        QCOMPARE(readBack("Settings", "DefaultGroup"), QString("Saved"));
        struct stat info {};
        // Stats what was moved, or for the link row the FIFO it pointed to, which stays where it
        // was. Either way the object keeps its kind, a folder or a FIFO.
        QCOMPARE(::stat(QFile::encodeName(fifo == settingsFile() ? aside : fifo).constData(), &info), 0);
        QVERIFY(kind == "folder" ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode));
        // The moved-aside object is left for the test to remove.
        if (kind == "folder") QDir(aside).removeRecursively();
        else QFile::remove(aside);
    }

    // A link put at the file's name after it was read: only a regular file is ever replaced.
    void saveThroughLinkToFifoRefused()
    {
        SaveSetting(AppTitle, "Settings", "DefaultGroup", "One");
        QVERIFY(SettingsStore_Sync(AppTitle));
        QTemporaryDir elsewhere;
        const QString fifo = elsewhere.path() + "/fifo";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The regular file is swapped for a link to a FIFO after the store has read it, so the
        // sync first meets the link when it writes.
        QFile::remove(settingsFile());
        QVERIFY(QFile::link(fifo, settingsFile()));
        SaveSetting(AppTitle, "Settings", "DefaultGroup", "Two");
        // The sync refuses and leaves both the link and the FIFO as they were.
        QVERIFY(!SettingsStore_Sync(AppTitle));
        QCOMPARE(SettingsStore_WriteError(AppTitle), QString("it is not a regular file"));
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QVERIFY(QFileInfo(settingsFile()).isSymLink());
        QFile::remove(settingsFile());
        // A link to a regular file is written through and stays a link.
        const QString real = writeFile(elsewhere.path() + "/real.ini", "");
        QVERIFY(QFile::link(real, settingsFile()));
        QVERIFY(SettingsStore_Sync(AppTitle));
        QVERIFY(QFileInfo(settingsFile()).isSymLink());
        // The value went into the link's target, not into a new file at the settings path.
        QCOMPARE(QSettings(real, QSettings::IniFormat).value("Settings/DefaultGroup").toString(), QString("Two"));
        QFile::remove(settingsFile());
    }

    // A file that cannot be read whole gives what it holds, defaults for the rest, a log line,
    // and a copy of itself before anything replaces it.
    void damagedFile()
    {
        // The "[Broken" line has no closing bracket, so the file cannot be read whole, yet
        // DefaultGroup, which comes before it, is still read.
        writeFile(settingsFile(), "[Settings]\nDefaultGroup=Racing\n[Broken\nAutoSwitchGroup=0\n");
        DebugMode = true;
        Settings_Import("reg", "");
        QCOMPARE(Settings.DefaultGroup, QString("Racing"));
        QCOMPARE(Settings.DefaultEmulator, QString("ZSnes"));
        QVERIFY(m_log.text.contains("Settings file could not be read whole: " + settingsFile()));
        // A copy of the file as it was is kept before any write replaces it.
        const QString copy = SettingsStore_DamagedCopy(AppTitle);
        QVERIFY(!copy.isEmpty());
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains("[Broken"));
        // After export and a fresh read the file is whole again and keeps the value taken from the
        // damaged one.
        Settings_Export("reg", "");
        SettingsStore_Reset();
        QVERIFY(!SettingsStore_Damaged(AppTitle));
        QCOMPARE(GetSetting(AppTitle, "Settings", "DefaultGroup"), QString("Racing"));
        QFile::remove(copy);
    }

    void garbageFile()
    {
        // 4096 random bytes: import, export and a clean import again must all finish and give the
        // defaults, e.g. Width 6810.
        QByteArray noise(4096, '\0');
        for (char& c : noise) c = char(QRandomGenerator::global()->bounded(256));
        writeFile(settingsFile(), noise);
        Settings_Import("reg", "");
        Settings_Export("reg", "");
        SettingsStore_Reset();
        Settings_Clear();
        Settings_Import("reg", "");
        QCOMPARE(Settings.MainForm.Width, 6810);
        // Removes the copies the store kept of the garbage, which carry ".damaged-" in their
        // names.
        for (const QString& name : QDir(QFileInfo(settingsFile()).path()).entryList({"*.damaged-*"}))
            QFile::remove(QFileInfo(settingsFile()).path() + "/" + name);
    }

    void emulatorSearch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // The slot name matches in any letter case but otherwise exactly. A trailing blank, an
        // empty name or "Default" give -1, and the slots are numbered 0, 1, 2 in definition order.
        QTest::newRow("lower") << "snes9x" << 1;
        QTest::newRow("upper") << "SNES9X" << 1;
        QTest::newRow("exact") << "Snes9X" << 1;
        QTest::newRow("first") << "nlke" << 0;
        QTest::newRow("last") << "ZSNES" << 2;
        QTest::newRow("trailing blank") << "Snes9X " << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("default") << "Default" << -1;
    }
    void emulatorSearch()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(int(Emulators_Search(name)), index);
    }

    void emulatorDefinitions()
    {
        resetProcessState();
        DebugMode = true;
        m_log.text.clear();
        Emulators_Define();
        // Each definition logs one line. LaunchFiles lists the lower-case slot name with .pif,
        // .lnk, .bat and .exe, in that order.
        QCOMPARE(m_log.text, QString("\r\nEmulator Defined: Nlke\r\nEmulator Defined: Snes9X\r\nEmulator Defined: ZSnes"));
        QCOMPARE(Emulators[0].LaunchFiles, QString("nlke.pif;nlke.lnk;nlke.bat;nlke.exe"));
        QCOMPARE(Emulators[1].LaunchFiles, QString("snes9x.pif;snes9x.lnk;snes9x.bat;snes9x.exe"));
        QCOMPARE(Emulators[2].LaunchFiles, QString("zsnes.pif;zsnes.lnk;zsnes.bat;zsnes.exe"));
    }
};

// GameFolderList has GameFolderListSize fixed entries, and an empty Path marks a free one.
// DebugMode is on, so adding and removing log their steps.
class GameFoldersTest : public QObject {
    Q_OBJECT
    MemoryLog m_log;
    QStringList paths()
    {
        // Paths in list order with the free entries at the end dropped. A free entry before a used
        // one would stay in the list.
        QStringList result;
        for (const GameFolderEntry& entry : GameFolderList) result << entry.Path;
        while (!result.isEmpty() && result.last().isEmpty()) result.removeLast();
        return result;
    }
private slots:
    void init()
    {
        startFresh();
        m_log.attach();
        DebugMode = true;
    }

    void addTwiceInOtherSpelling()
    {
        QVERIFY(GameFolders_Add("/Games/SNES/"));
        // The same folder in other letter case and without the trailing slash is refused and
        // logged as existing.
        QVERIFY(!GameFolders_Add("/games/snes"));
        QCOMPARE(m_log.text, QString("\r\nAttempting to add game folder: /Games/SNES/...Success!"
                                     "\r\nAttempting to add game folder: /games/snes...Already Exists!"));
        QCOMPARE(paths(), QStringList{"/Games/SNES/"});
        // Search ignores case and the trailing slash. An empty name finds the first free entry,
        // here index 1.
        QCOMPARE(int(GameFolders_Search("/GAMES/snes")), 0);
        QCOMPARE(int(GameFolders_Search("")), 1);
    }

    void full()
    {
        // With every entry filled there is no free one, so Search("") gives -1 and Add logs that
        // the maximum is reached.
        for (int i = 0; i < GameFolderListSize; ++i) GameFolderList[i].Path = QString("/f%1/").arg(i);
        QCOMPARE(int(GameFolders_Search("")), -1);
        QVERIFY(!GameFolders_Add("/one/more/"));
        QCOMPARE(m_log.text, QString("\r\nAttempting to add game folder: /one/more/..."
                                     "\r\nThe maximum number of game folders has been defined."));
    }

    void removeShifts()
    {
        GameFolderList[0] = {"/a/", 1};
        GameFolderList[1] = {"/b/", 2};
        GameFolderList[2] = {"/c/", 3};
        // "/B" finds "/b/". The entries after it move up one, and the last used one is cleared.
        QVERIFY(GameFolders_Remove("/B"));
        QCOMPARE(paths(), (QStringList{"/a/", "/c/"}));
        QCOMPARE(GameFolderList[2].Path, QString());
        QVERIFY(!GameFolders_Remove("/x/"));
        // A path that is not in the list logs this text even though the list holds entries.
        QVERIFY(m_log.text.endsWith("\r\nAttempting to remove game folder: /x/...No game folders have been defined!"));
        GameFolderList.fill(GameFolderEntry());
        // On an empty list the remove fails too.
        QVERIFY(!GameFolders_Remove("/a/"));
    }

    // Saving two folders over five stored leaves exactly "00" and "01"; they load back.
    void storeRoundTrip()
    {
        for (int i = 0; i < 5; ++i) GameFolderList[i].Path = QString("/f%1/").arg(i);
        // Exporting two folders over five stored must clear the old keys, so only "00" and "01"
        // remain.
        GameFolders_Export("reg", "");
        GameFolderList.fill(GameFolderEntry());
        // A path with a non-ASCII letter, ';', brackets, '=' and '#' must survive the store.
        GameFolderList[0].Path = QString::fromUtf8("/r\xc3\xb6ms; [x] = #1/");
        GameFolderList[1].Path = "/b/";
        GameFolders_Export("reg", "");
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Folders\\Game Folders");
        QCOMPARE(file.childKeys(), (QStringList{"00", "01"}));
        GameFolderList.fill(GameFolderEntry());
        SettingsStore_Reset();
        GameFolders_Import("reg", "");
        QCOMPARE(paths(), (QStringList{QString::fromUtf8("/r\xc3\xb6ms; [x] = #1/"), "/b/"}));
        QVERIFY(m_log.text.endsWith("\r\nImporting Game Folders from: Registry...Done."));
        m_log.text.clear();
        // File targets only log, and the two lines come out as shown, with no break between them.
        GameFolders_Import("file", "f.txt");
        GameFolders_Export("ini", "f.txt");
        QCOMPARE(m_log.text, QString("\r\nImporting Game Folders from file: f.txtExporting Game Folder List to file: f.txt"));
    }
};

// m_root holds a fake file tree, and search points every lookup into it, so programs installed on
// the machine are never seen.
class EmulatorFinderTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;

    // A fake install under the temporary prefix: an executable program, a core, an export.
    QString program(const QString& path)
    {
        // A shell script with the owner's execute bit set is enough for the finder to count it as
        // a program.
        const QString file = writeFile(m_root.path() + path, "#!/bin/sh\n");
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
        return file;
    }
    EmulatorSearch search() const
    {
        const QString r = m_root.path();
        EmulatorSearch where;
        where.ProgramFolders = {r + "/usr/bin", r + "/usr/games"};
        where.CoreFolders = {r + "/usr/lib/x86_64-linux-gnu/libretro", r + "/home/.config/retroarch/cores"};
        where.FlatpakFolders = {r + "/var/lib/flatpak/exports/bin", r + "/home/.local/share/flatpak/exports/bin"};
        where.Home = r + "/home";
        return where;
    }
    // "label|program|arguments|found at|screenshots" with the prefix written as "@".
    QStringList described(const QList<EmulatorProgram>& found) const
    {
        // Joins each found program's fields with '|' and writes the fake prefix as "@", so rows
        // can name paths without the temporary folder.
        QStringList lines;
        for (const EmulatorProgram& p : found)
            lines << QString(p.Label + "|" + p.Path + "|" + p.Arguments.join(' ') + "|" + p.FoundAt + "|" + p.ScreenshotFolder)
                         .replace(m_root.path(), "@");
        return lines;
    }
private slots:
    void init()
    {
        // Each row starts from an empty tree and then fresh settings and slots.
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path());
        startFresh();
        Emulators_Define();
        Settings_Import("reg", "");
    }

    void finds_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QStringList>("files"); // cores, exports and other plain files
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing") << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("mednafen in /usr/games") << QStringList{"/usr/games/mednafen"} << QStringList{}
            << QStringList{"Mednafen|@/usr/games/mednafen||@/usr/games/mednafen|@/home/.mednafen/snaps/"};
        // Program paths get the execute bit and files are written plain, so a plain file in a
        // program folder must be ignored.
        QTest::newRow("not executable") << QStringList{} << QStringList{"/usr/bin/zsnes"} << QStringList{};
        // Each core found becomes an entry that runs the frontend with -L and the core. The name
        // before "_libretro.so" gives the label, with '_' shown as blanks. The .libretro file
        // beside a core and the core missing from the expected list give nothing.
        QTest::newRow("retroarch with cores") << QStringList{"/usr/bin/retroarch"}
            << QStringList{"/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_accuracy_libretro.so",
                           "/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_accuracy.libretro",
                           "/usr/lib/x86_64-linux-gnu/libretro/nestopia_libretro.so",
                           "/home/.config/retroarch/cores/snes9x_libretro.so"}
            << QStringList{"RetroArch: bsnes mercury accuracy|@/usr/bin/retroarch|-L @/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_accuracy_libretro.so|@/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_accuracy_libretro.so|",
                           "RetroArch: snes9x|@/usr/bin/retroarch|-L @/home/.config/retroarch/cores/snes9x_libretro.so|@/home/.config/retroarch/cores/snes9x_libretro.so|"};
        // Cores give nothing without the frontend that loads them.
        QTest::newRow("cores without retroarch") << QStringList{}
            << QStringList{"/usr/lib/x86_64-linux-gnu/libretro/snes9x_libretro.so"} << QStringList{};
        // Sandbox exports from the system and the user folder are run through the sandbox program
        // as "run" plus the id. An export whose id is not expected gives nothing.
        QTest::newRow("flatpak, system and user") << QStringList{"/usr/bin/flatpak"}
            << QStringList{"/var/lib/flatpak/exports/bin/com.snes9x.Snes9x", "/home/.local/share/flatpak/exports/bin/dev.bsnes.bsnes",
                           "/var/lib/flatpak/exports/bin/org.gnome.Maps"}
            << QStringList{"Snes9x (Flatpak)|@/usr/bin/flatpak|run com.snes9x.Snes9x|@/var/lib/flatpak/exports/bin/com.snes9x.Snes9x|",
                           "bsnes (Flatpak)|@/usr/bin/flatpak|run dev.bsnes.bsnes|@/home/.local/share/flatpak/exports/bin/dev.bsnes.bsnes|"};
        // Programs come out in a fixed order, not the order the files were made. The one that
        // cannot be given a game is marked in its label, and only the /usr/games program gets a
        // screenshot folder under the fake home.
        QTest::newRow("every program, in slot order") << QStringList{"/usr/bin/ares", "/usr/bin/zsnes", "/usr/bin/snes9x-gtk", "/usr/games/mednafen", "/usr/bin/bsnes", "/usr/bin/higan", "/usr/bin/Mesen"}
            << QStringList{}
            << QStringList{"Snes9x (GTK)|@/usr/bin/snes9x-gtk||@/usr/bin/snes9x-gtk|", "ZSNES|@/usr/bin/zsnes||@/usr/bin/zsnes|",
                           "Mednafen|@/usr/games/mednafen||@/usr/games/mednafen|@/home/.mednafen/snaps/", "bsnes|@/usr/bin/bsnes||@/usr/bin/bsnes|",
                           "higan|@/usr/bin/higan||@/usr/bin/higan|", "ares (cannot be given a game)|@/usr/bin/ares||@/usr/bin/ares|", "Mesen|@/usr/bin/Mesen||@/usr/bin/Mesen|"};
    }
    void finds()
    {
        QFETCH(QStringList, programs);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        for (const QString& path : programs) program(path);
        for (const QString& path : files) writeFile(m_root.path() + path, "x");
        QCOMPARE(described(FindEmulatorPrograms(search())), expected);
    }

    // Nothing stored: Snes9X takes a snes9x, ZSnes a zsnes, the others go to the free expectedSlots with
    // the default emulator's first; a filled slot's save folder becomes the screenshot folder.
    // A stored slot (even one stored as "none") is left alone.
    void firstStartFillsFreeSlots_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("stored"); // an emulator whose slot is stored as "none", or "launch files" (see below)
        QTest::addColumn<QStringList>("slotLabels"); // Nlke, Snes9X, ZSnes labels
        QTest::newRow("mednafen only") << QStringList{"/usr/games/mednafen"} << ""
                                       << QStringList{"", "", "Mednafen"};
        QTest::newRow("snes9x and mednafen") << QStringList{"/usr/games/mednafen", "/usr/bin/snes9x"} << ""
                                             << QStringList{"", "Snes9x", "Mednafen"};
        // Slot 2, the default emulator's, takes the program of its own name; the /usr/games
        // program goes to slot 0 and the third program to slot 1.
        QTest::newRow("three") << QStringList{"/usr/games/mednafen", "/usr/bin/zsnes", "/usr/bin/bsnes"} << ""
                               << QStringList{"Mednafen", "bsnes", "ZSNES"};
        // ares 126 opens its start screen whatever it is given: found, never put in a slot.
        QTest::newRow("ares cannot be given a game") << QStringList{"/usr/bin/ares", "/usr/games/mednafen"} << ""
                                                     << QStringList{"", "", "Mednafen"};
        // Slot 2 is stored with no program, so it stays empty and the program it would have taken
        // goes to the first free slot, slot 0.
        QTest::newRow("default slot stored as none") << QStringList{"/usr/games/mednafen"} << "ZSnes"
                                                     << QStringList{"Mednafen", "", ""};
        // The old layout: Snes9X and ZSnes folders hold snes9x.bat and zsnes.bat.
        QTest::newRow("launch files set up") << QStringList{"/usr/games/mednafen", "/usr/bin/zsnes"} << "launch files"
                                             << QStringList{"Mednafen", "", ""};
    }
    void firstStartFillsFreeSlots()
    {
        QFETCH(QStringList, programs);
        QFETCH(QString, stored);
        QFETCH(QStringList, slotLabels);
        const QStringList expectedSlots = slotLabels;
        for (const QString& path : programs) program(path);
        // Both slots' folders hold .bat launch files, so those slots count as set up and are not
        // filled.
        if (stored == "launch files") {
            const QString emu = m_root.path() + "/my emulators/";
            writeFile(emu + "snes9x.bat", "snes9x");
            writeFile(emu + "zsnes.bat", "zsnes");
            SaveSetting(AppTitle, "Folders", "Snes9X", emu + ";" + emu + ";");
            SaveSetting(AppTitle, "Folders", "ZSnes", emu + ";" + emu + ";");
            Settings_Import("reg", "");
        } else if (!stored.isEmpty()) {
            // An empty "<slot> Program" value under "Emulator Programs" marks the slot as stored
            // with no program.
            SaveSetting(AppTitle, "Emulator Programs", stored + " Program", "");
            Settings_Import("reg", "");
        }
        EmulatorPrograms_FillFreeSlots(FindEmulatorPrograms(search()));
        QStringList labels;
        for (const EmulatorDefinition& e : Emulators) labels << e.Program.Label;
        QCOMPARE(labels, expectedSlots);
        // In the launch files row, slots 1 and 2 keep the folders stored above, so only slot 0's
        // save folder is checked.
        for (const EmulatorDefinition& e : Emulators)
            if (stored != "launch files" || e.Name == "Nlke")
                QCOMPARE(e.SaveFolder, e.Program.Kind == "mednafen" ? m_root.path() + "/home/.mednafen/snaps/" : DefaultFolder());

        // Kept over a restart, in its own section; the layout of "Folders" is untouched.
        Settings_Export("reg", "");
        const QString folders = GetSetting(AppTitle, "Folders", "ZSnes");
        SettingsStore_Reset();
        resetProcessState();
        Emulators_Define();
        Settings_Import("reg", "");
        QStringList again;
        for (const EmulatorDefinition& e : Emulators) again << e.Program.Label;
        QCOMPARE(again, expectedSlots);
        // The slot's "Folders" value keeps its three-field form, with two semicolons; the program
        // is stored in its own section instead.
        QCOMPARE(GetField(folders, 3, ";") , QString());
        QCOMPARE(folders.count(';'), 2);
        // Filling again after the restart changes nothing, because every slot is now stored.
        EmulatorPrograms_FillFreeSlots(FindEmulatorPrograms(search()));
        QStringList unchanged;
        for (const EmulatorDefinition& e : Emulators) unchanged << e.Program.Label;
        QCOMPARE(unchanged, expectedSlots);
    }

    void argumentsReachTheVectorUnchanged()
    {
        // Arguments come in order: the program's own, the user's options, then the game path. Each
        // stays one element, with its quotes, blanks and ';' untouched.
        const QString core = QString::fromUtf8("/cores/my \"bsnes\" 'ü'_libretro.so");
        const EmulatorProgram retroarch{"retroarch", "R", "/usr/bin/retroarch", {"-L", core}, core, {}};
        QCOMPARE(EmulatorProgram_Arguments(retroarch, {"-x"}, "/g a/m;e.sfc"),
                 (QStringList{"-L", core, "-x", "/g a/m;e.sfc"}));
        // For the sandboxed entry, the game's folder is added read-only as
        // --filesystem=<folder>:ro right after "run".
        EmulatorProgram flatpak{"snes9x", "S", "/usr/bin/flatpak", {"run", "com.snes9x.Snes9x"}, "", {}, true};
        QCOMPARE(EmulatorProgram_Arguments(flatpak, {}, "/roms/g.sfc"),
                 (QStringList{"run", "--filesystem=/roms:ro", "com.snes9x.Snes9x", "/roms/g.sfc"}));
        // A folder the option cannot carry is left out rather than mangled.
        QCOMPARE(EmulatorProgram_Arguments(flatpak, {}, "/ro:ms/g.sfc"),
                 (QStringList{"run", "com.snes9x.Snes9x", "/ro:ms/g.sfc"}));
    }
};

// m_prompts answers dialogs from textAnswers and records calls and messages. m_main is a QPointer,
// so cleanup deletes the main window only if it still exists.
class SettingsWindowTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    MemoryLog m_log;
    QTemporaryDir m_dir;
    QPointer<frmMain> m_main;

    frmMain* start()
    {
        // Fresh state, then the main window built by Main, on which each test opens its
        // frmSettings.
        startFresh();
        m_main = Main("");
        return m_main.data();
    }
private slots:
    void init()
    {
        m_prompts.attach();
        m_log.attach();
    }
    void cleanup()
    {
        if (m_main) delete m_main.data();
        // Snes9XProfiler is a global, and it is reset so that no instance carries over into the
        // next test.
        Snes9XProfiler.reset();
        DebugMode = false;
    }

    // An empty or relative unzip folder would unpack into the working folder: it is refused in
    // the window (the previous one stays, and the user is told) and ignored in the file.
    void unzipFolderMustBeAbsolute_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("relative") << "unzip/here";
    }
    void unzipFolderMustBeAbsolute()
    {
        QFETCH(QString, typed);
        frmMain* main = start();
        Settings.UnzipFolder = m_dir.path() + "/unzip/";
        {
            frmSettings window(main, main->mediaChoice());
            main->listenTo(&window);
            QLineEdit* box = window.txtFolders(2);
            // editingFinished applies the text. A rejected text restores both the setting and the
            // box and shows exactly one message.
            box->setText(typed);
            emit box->editingFinished();
            QCOMPARE(Settings.UnzipFolder, m_dir.path() + "/unzip/");
            QCOMPARE(box->text(), m_dir.path() + "/unzip/");
            QCOMPARE(m_prompts.messages().size(), 1);
            QVERIFY(m_prompts.messages().first().endsWith("The unzip folder stays " + m_dir.path() + "/unzip/"));
            box->setText("/elsewhere/unzip/");
            emit box->editingFinished();
            QCOMPARE(Settings.UnzipFolder, QString("/elsewhere/unzip/"));
        }
        // The same value stored in the file is ignored on import, which falls back to
        // TempFolder().
        SaveSetting(AppTitle, "Folders", "Unzip Folder", typed);
        Settings_Import("reg", "");
        QCOMPARE(Settings.UnzipFolder, TempFolder());
    }

    // The Emulators page shows each slot's program and where it was found; a program is picked
    // from those found, chosen with the file dialog (refused when it cannot run), or left for
    // launch files, whose Windows-era names show only then.
    void programOnEmulatorsPage()
    {
        QTemporaryDir root;
        const QString mednafen = writeFile(root.path() + "/usr/games/mednafen", "#!/bin/sh\n");
        QFile::setPermissions(mednafen, QFile::permissions(mednafen) | QFile::ExeOwner);
        // The old CARTOBOX_EMULATOR_ROOT value is kept and put back after the window closes, so
        // later tests search where they did before.
        const QByteArray before = qgetenv("CARTOBOX_EMULATOR_ROOT");
        qputenv("CARTOBOX_EMULATOR_ROOT", QFile::encodeName(root.path()));
        frmMain* main = start();
        QCOMPARE(Emulators[2].Program.Path, mednafen); // the default emulator's slot, filled at start
        {
            frmSettings window(main, main->mediaChoice());
            main->listenTo(&window);
            window.show();
            // Slot 2 shows its program, where it was found and its name in the slot list, and the
            // launch file names are greyed out.
            window.cboEmulators()->setCurrentIndex(2);
            QCOMPARE(window.cboProgram()->currentText(), QString("Mednafen"));
            QVERIFY(window.lblProgramFound()->text().endsWith("Found at " + mednafen));
            QVERIFY(!window.lblLaunchFiles()->isEnabled());
            QCOMPARE(window.cboEmulators()->currentText(), QString("ZSnes slot: Mednafen"));
            // A program's own folders instead of the launch files' two, and an example it takes.
            QVERIFY(window.lblProgramFolders()->isVisible());
            QVERIFY(!window.txtFolders(4)->isVisible());
            QVERIFY2(window.lblProgramFolders()->text().startsWith("States: " + testEnvironment().home() + "/.mednafen/mcs"),
                     qPrintable(window.lblProgramFolders()->text()));
            QVERIFY(window.lblProgramFolders()->text().contains("\nScreenshots: " + testEnvironment().home() + "/.mednafen/snaps"));
            QCOMPARE(window.txtProgramOptions()->placeholderText(), QString("for example -video.fs 1"));
            const QRect options = window.txtProgramOptions()->geometry();

            // Another slot: the rows stay where they were, what does not apply greyed.
            window.cboEmulators()->setCurrentIndex(0);
            QCOMPARE(window.cboProgram()->currentText(), QString("Launch files in the emulator's folder"));
            QVERIFY(window.lblLaunchFiles()->isEnabled());
            QVERIFY(!window.txtProgramOptions()->isEnabled());
            QCOMPARE(window.txtProgramOptions()->geometry(), options);
            QVERIFY(window.txtFolders(4)->isVisible() && window.txtFolders(5)->isVisible());
            QVERIFY(!window.lblProgramFolders()->isVisible());
            // Entry 0 of the program list is the program found under root, and activating it fills
            // slot 0.
            window.cboProgram()->setCurrentIndex(0);
            emit window.cboProgram()->activated(0);
            QCOMPARE(Emulators[0].Program.Path, mednafen);

            const QString plain = writeFile(m_dir.path() + "/not a program", "x");
            // The dialog answers with a plain file, which is refused with a message, and the slot
            // keeps its program.
            m_prompts.textAnswers = {plain};
            window.findChild<QPushButton*>("cmdProgram")->click();
            QCOMPARE(m_prompts.messages().last(), plain + "\r\ncannot play Nlke: it is not executable.");
            QCOMPARE(Emulators[0].Program.Path, mednafen);
            // An executable picked by hand in a folder with a non-ASCII name is taken, and its
            // file name selects the matching label.
            const QString own = writeFile(m_dir.path() + QString::fromUtf8("/my émus/zsnes"), "#!/bin/sh\n");
            QFile::setPermissions(own, QFile::permissions(own) | QFile::ExeOwner);
            m_prompts.textAnswers = {own};
            window.findChild<QPushButton*>("cmdProgram")->click();
            QCOMPARE(Emulators[0].Program.Path, own);
            QCOMPARE(window.cboProgram()->currentText(), QString("ZSNES"));
            // The program's own switches, typed on the page.
            QVERIFY(window.txtProgramOptions()->isEnabled());
            // The options are stored exactly as typed, quotes included.
            QTest::keyClicks(window.txtProgramOptions(), "-fullscreen 'a b'");
            QCOMPARE(Emulators[0].Program.Options, QString("-fullscreen 'a b'"));

            window.cboEmulators()->setCurrentIndex(2);
            // The last program entry is launch files. Activating it empties the slot's program and
            // greys out the options.
            const int last = window.cboProgram()->count() - 1;
            window.cboProgram()->setCurrentIndex(last);
            emit window.cboProgram()->activated(last);
            QCOMPARE(Emulators[2].Program.Path, QString());
            QVERIFY(!window.txtProgramOptions()->isEnabled());
        }
        qputenv("CARTOBOX_EMULATOR_ROOT", before);
        // Kept over a restart: a slot set to launch files is not filled again.
        Settings_Export("reg", "");
        SettingsStore_Reset();
        resetProcessState();
        Emulators_Define();
        Settings_Import("reg", "");
        QCOMPARE(Emulators[0].Program.Path, QString(m_dir.path() + QString::fromUtf8("/my émus/zsnes")));
        QCOMPARE(Emulators[0].Program.Options, QString("-fullscreen 'a b'"));
        // ProgramStored marks slot 2 as chosen, so the fill at start leaves it empty.
        QVERIFY(Emulators[2].ProgramStored);
        QCOMPARE(Emulators[2].Program.Path, QString());
    }

    // "Most games:" on General Options: 1000 to 30000, kept for the next start.
    void mostGames()
    {
        frmMain* main = start();
        frmSettings window(main, main->mediaChoice());
        main->listenTo(&window);
        window.sstabSettings()->setCurrentIndex(1);
        QCOMPARE(window.spnMaxGames()->value(), 1000);
        QCOMPARE(window.spnMaxGames()->minimum(), 1000);
        QCOMPARE(window.spnMaxGames()->maximum(), 30000);
        window.spnMaxGames()->setValue(12000);
        QCOMPARE(Settings.MaxGames, 12000);
        // QSpinBox clamps to its maximum, so 90000 becomes 30000, and that is the value saved.
        window.spnMaxGames()->setValue(90000);
        QCOMPARE(Settings.MaxGames, 30000);
        Settings_Export("reg", "");
        QCOMPARE(GetSetting(AppTitle, "Settings", "MaxGames"), QString("30000"));
    }

    void checkBoxesSetTheirFlags()
    {
        frmMain* main = start();
        frmSettings window(main, main->mediaChoice());
        main->listenTo(&window);
        // Each box is paired with the flag it sets. A box starts checked exactly when its flag is
        // non-zero, and a click flips the flag between 0 and 1.
        struct Box { QCheckBox* box; qint16* flag; };
        const QList<Box> boxes = {
            {window.chkGeneralSetting(0), &Settings.UseBaseFilenames}, {window.chkGeneralSetting(1), &Settings.StateClickDeletes},
            {window.chkGeneralSetting(2), &Settings.RomBatchFileSupport}, {window.chkGeneralSetting(3), &Settings.AutoSwitchGroup},
            {window.chkSnapshotSetting(0), &Settings.Snapshots_Show}, {window.chkSnapshotSetting(1), &Settings.Snapshots_UseWizard},
            {window.chkSnapshotSetting(2), &Settings.Snapshots_HideIfPicExists}, {window.chkSnapshotSetting(3), &Settings.Snapshots_AutoUse1st},
            {window.chkSnapshotSetting(4), &Settings.Snapshots_AutoRenameAll}, {window.chkSpcSetting(0), &Settings.SPC_UseWizard},
            {window.chkSpcSetting(1), &Settings.SPC_ShowMenu}, {window.chkSpcSetting(2), &Settings.SPC_DisplayList}};
        for (const Box& b : boxes) {
            const qint16 before = *b.flag;
            QCOMPARE(b.box->isChecked(), before != 0);
            b.box->click();
            QCOMPARE(*b.flag, qint16(before ? 0 : 1));
        }
        QCOMPARE(window.chkGeneralSetting(3)->text(), QString("Auto Switch To \"Send To Group...\""));
        QVERIFY(!main->picSnapshot()->isVisible()); // "Show Snapshots" went off: hidden at once
    }

    void emulators()
    {
        frmMain* main = start();
        frmSettings window(main, main->mediaChoice());
        main->listenTo(&window);
        // Each slot named with what plays it.
        QCOMPARE(window.cboEmulators()->currentText(), QString("Nlke slot: launch files"));
        // The handler is called directly after the index changes. It then sets the default
        // emulator and moves the slot list to that slot.
        window.cboDefaultEmu()->setCurrentIndex(1);
        window.cboDefaultEmu_Click();
        QCOMPARE(Settings.DefaultEmulator, QString("Snes9X"));
        QCOMPARE(window.cboEmulators()->currentText(), QString("Snes9X slot: launch files"));
        QCOMPARE(window.lblLaunchFiles()->text(), QString("snes9x.pif snes9x.lnk snes9x.bat snes9x.exe"));
        QVERIFY(window.cmdEmuSettings()->isEnabled());
        // Three dialog answers in order: the emulator folder, a cancel (nullopt), and "/" for the
        // snapshot folder.
        m_prompts.textAnswers = {QString("/emu/snes9x"), std::nullopt, QString("/")};
        window.cmdFolders_Click(4);
        QCOMPARE(m_prompts.calls.last().text, QString("Please choose the folder where Snes9X resides:"));
        // The chosen folder is stored with a trailing slash.
        QCOMPARE(Emulators[1].Folder, QString("/emu/snes9x/"));
        QCOMPARE(window.txtFolders(4)->text(), QString("/emu/snes9x/"));
        window.cmdFolders_Click(5); // cancelled
        QCOMPARE(Emulators[1].SaveFolder, testEnvironment().home() + "/");
        window.cmdFolders_Click(0);
        QCOMPARE(Settings.SnapshotFolder, QString("/"));
        window.txtDefaultSettings()->setText("Fast");
        emit window.txtDefaultSettings()->editingFinished();
        QCOMPARE(Emulators[1].DefaultProfile, QString("Fast"));
        window.cboEmulators()->setCurrentIndex(2);
        // The emulator settings button is enabled on slot 1 but not on slot 2.
        QVERIFY(!window.cmdEmuSettings()->isEnabled());
    }

    void spcOptions()
    {
        frmMain* main = start();
        // A lower-case %custom is set before the window opens. Opening it selects the custom
        // option and stores the value in upper case. SPC_App is split at ';' into the program and
        // arguments boxes and joined again when the arguments change.
        Settings.SPC_OpenWith = "%custom";
        Settings.SPC_App = "player;-q";
        frmSettings window(main, main->mediaChoice());
        main->listenTo(&window);
        QVERIFY(window.optOpenWith(0)->isChecked());
        QVERIFY(window.txtSPCApp()->isEnabled());
        QCOMPARE(window.txtSPCApp()->text(), QString("player"));
        QCOMPARE(window.txtSPCApp_Params()->text(), QString("-q"));
        QCOMPARE(Settings.SPC_OpenWith, QString("%CUSTOM"));
        window.optOpenWith(1)->click();
        QVERIFY(!window.txtSPCApp()->isEnabled());
        QCOMPARE(Settings.SPC_OpenWith, QString("%WIN"));
        window.txtSPCApp_Params()->setText("-x");
        QCOMPARE(Settings.SPC_App, QString("player;-x"));
    }

    void gameFolders()
    {
        frmMain* main = start();
        DebugMode = true;
        const QString roms = m_dir.path() + "/roms";
        writeFile(roms + "/a.smc", "A");
        writeFile(roms + "/b.sfc", "B");
        {
            frmSettings window(main, main->mediaChoice());
            main->listenTo(&window);
            QVERIFY(!window.cmdRomFolders_Remove()->isEnabled());
            // Two answers, the folder without and then with a trailing slash. The second add is
            // refused as the same folder.
            m_prompts.textAnswers = {roms, roms + "/"};
            window.cmdRomFolders_Add_Click();
            QCOMPARE(m_prompts.calls.last().text, QString("Please choose a folder containing SNES games:"));
            QCOMPARE(window.lstRomFolders()->count(), 1);
            // Adding the folder loads its two files into the main game list at once.
            QCOMPARE(main->lstGameList()->count(), 2);
            window.cmdRomFolders_Add_Click();
            QVERIFY(m_log.text.contains("Attempting to add game folder: " + roms + "/...Already Exists!"));
            QCOMPARE(window.lstRomFolders()->count(), 1);
            window.lstRomFolders()->setCurrentRow(0);
            QCOMPARE(window.lblRomCount()->text(), QString("Game Count: 2"));
            QVERIFY(window.cmdRomFolders_Remove()->isEnabled());
            // Removing the folder also empties the game list and clears the first GameList entry.
            window.cmdRomFolders_Remove_Click();
            QCOMPARE(window.lstRomFolders()->count(), 0);
            QCOMPARE(main->lstGameList()->count(), 0);
            QCOMPARE(GameList[0].Filename, QString());
            m_prompts.textAnswers = {roms};
            window.cmdRomFolders_Add_Click();
            window.reject(); // the close box: settings saved, folder list not
        }
        QVERIFY(m_log.text.contains("=== Unloaded frmSettings ==="));
        QSettings file(settingsFile(), QSettings::IniFormat);
        // Closing with the close box saved the settings (MainForm is present) but not the folder
        // added last.
        QVERIFY(file.contains("Settings/MainForm"));
        QVERIFY(!file.contains("Folders\\Game Folders/00"));
        {
            frmSettings window(main, main->mediaChoice());
            main->listenTo(&window);
            // The Close button also saves the folder list, under key "00".
            window.cmdClose_Click();
        }
        QSettings again(settingsFile(), QSettings::IniFormat);
        QCOMPARE(again.value("Folders\\Game Folders/00").toString(), roms + "/");
    }
};

CARTOBOX_TEST_MAIN(new EmulatorFinderTest, new StoreTest, new SettingsTest, new GameFoldersTest, new SettingsWindowTest)
#include "tst_settings.moc"
