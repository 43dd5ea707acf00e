#include "testsupport.h"

#include "../patch/patchencoders.h"

#include "ground/modDeclarations.h"
#include "archive/modGameImage.h"
#include "emufiles/modSaveFiles.h"
#include "history/modHistory.h"
#include "patch/patchbase.h"
#include "lists/historylists.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "library/modSave.h"
#include "library/modListStorage.h"
#include "rename/modGameRename.h"
#include "rename/renamejournal.h"
#include "settings/settingsstore.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// A game renamed as one operation: its file, record, snapshot, every emulator's states and
// battery saves (each under the name that emulator looks for), its favourite mark and history.
class GameRenameTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
    QString m_md5;
    QList<EmulatorProgram> m_installed;

    QString roms() const { return m_dir.path() + "/roms/"; }
    QString home() const { return QDir::homePath(); }
    QString ra() const { return testEnvironment().configHome() + "/retroarch/"; }
    // Every file of the game under its base name, as each emulator names it.
    QStringList filesOf(const QString& base) const
    {
        return {roms() + base + ".sfc",
                Settings.SnapshotFolder + base + ".png",
                home() + "/.mednafen/mcs/" + base + "." + m_md5 + ".mc0",
                home() + "/.mednafen/sav/" + base + "." + m_md5 + ".srm",
                ra() + "states/" + base + ".state1",
                ra() + "states/" + base + ".state1.png",
                ra() + "saves/" + base + ".srm"};
    }

private slots:
    void init()
    {
        resetProcessState();
        m_prompts.attach();
        ImageTypes_Fill();
        Emulators_Define();
        removeHistory();
        QDir(home() + "/.mednafen").removeRecursively();
        QDir(ra()).removeRecursively();
        QDir(roms()).removeRecursively();
        Settings.SnapshotFolder = m_dir.path() + "/snaps/";
        QDir(Settings.SnapshotFolder).removeRecursively();
        const QByteArray image = makeRomImage("SAVE COUNTER");
        m_md5 = QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
        writeFile(roms() + "Save Counter (USA).sfc", image);
        GameList[0] = {"Save Counter", "Save Counter (USA).sfc", "", "", roms(), UngroupedGroup, "Default", "Default"};
        GameList[1] = {"Save Counter 2", "Save Counter (USA) 2.sfc", "", "", roms(), UngroupedGroup, "Default", "Default"};
        writeFile(roms() + "Save Counter (USA) 2.sfc", makeRomImage("ANOTHER"));
        for (const QString& file : filesOf("Save Counter (USA)").mid(1)) writeFile(file, file.toUtf8());
        // Another game's files whose names begin alike stay where they are.
        writeFile(ra() + "saves/Save Counter (USA) 2.srm", "other game");
        // The ZSnes slot plays with mednafen; RetroArch is installed.
        const QString mednafen = writeFile(m_dir.path() + "/bin/mednafen", "#!/bin/sh\n");
        Emulators[2].Program = {"mednafen", "Mednafen", mednafen, {}, mednafen, {}};
        const QString retroarch = writeFile(m_dir.path() + "/bin/retroarch", "#!/bin/sh\n");
        m_installed = {{"retroarch", "RetroArch: a core", retroarch, {}, retroarch, {}}};
        QVERIFY(History_Open());
    }
    void cleanup() { History_Close(); }

    void everythingFollows()
    {
        QVERIFY(History_SetFavourite(GameList_FileOf(0), true));
        History_EndSession(History_BeginSession(GameList_FileOf(0), "ZSnes", "mednafen"), 4000);
        const GameRename plan = GameRename_Plan(GameList_FileOf(0), "Save Counter (Europe).sfc", m_installed);
        QCOMPARE(plan.Skip, QString());
        QStringList from, to;
        for (const GameMove& move : plan.Moves) {
            from << move.From;
            to << move.To;
        }
        from.sort();
        to.sort();
        QStringList before = filesOf("Save Counter (USA)"), after = filesOf("Save Counter (Europe)");
        before.sort();
        after.sort();
        QCOMPARE(from, before);
        QCOMPARE(to, after);
        QVERIFY(GameRename_MovesText(plan).join('\n').contains("ZSnes: Mednafen: battery save"));

        QCOMPARE(GameRename_Apply(plan), QString());
        for (const QString& file : filesOf("Save Counter (USA)")) QVERIFY2(!QFile::exists(file), qPrintable(file));
        const QStringList old = filesOf("Save Counter (USA)");
        const QStringList moved = filesOf("Save Counter (Europe)");
        for (int i = 1; i < moved.size(); ++i) QCOMPARE(readAll(moved[i]), old[i].toUtf8());
        QCOMPARE(readAll(ra() + "saves/Save Counter (USA) 2.srm"), QByteArray("other game"));
        QCOMPARE(GameList[0].Filename, QString("Save Counter (Europe).sfc"));
        // The history and the star follow at once, not at the next start.
        QVERIFY(History_IsFavourite(GameList_FileOf(0)));
        QCOMPARE(History_Of(GameList_FileOf(0)).Plays, 1);
        QCOMPARE(HistoryList_Members(HistoryList::RecentlyPlayed), QList<GameFile>{GameList_FileOf(0)});
    }

    // An IPS patch that chose this game as its base keeps it under the new name; a patch renamed
    // keeps the base it chose.
    void patchBasesFollow()
    {
        writeFile(roms() + "Fan Hack.ips", "PATCHEOF");
        GameList[2] = {"*Fan Hack.ips", "Fan Hack.ips", "", "", roms(), UngroupedGroup, "Default", "Default"};
        PatchBase_Choose({roms(), "Fan Hack.ips"}, roms() + "Save Counter (USA).sfc");
        PatchBase_KeepPlayedCrc({roms(), "Fan Hack.ips"}, 0x1234abcdU);
        QCOMPARE(GameRename_Apply(GameRename_Plan(GameList_FileOf(0), "Save Counter (Europe).sfc", m_installed)), QString());
        QCOMPARE(PatchBase_Chosen({roms(), "Fan Hack.ips"}), roms() + "Save Counter (Europe).sfc");
        QCOMPARE(GameRename_Apply(GameRename_Plan(GameList_FileOf(2), "Better Hack.ips", m_installed)), QString());
        QCOMPARE(PatchBase_Chosen({roms(), "Fan Hack.ips"}), QString());
        QCOMPARE(PatchBase_Chosen({roms(), "Better Hack.ips"}), roms() + "Save Counter (Europe).sfc");
        QCOMPARE(PatchBase_PlayedCrc({roms(), "Better Hack.ips"}), std::optional<std::uint32_t>(0x1234abcdU));
        QCOMPARE(PatchBase_PlayedCrc({roms(), "Fan Hack.ips"}), std::nullopt);
    }

    // A step that fails (a file appeared at one of the new names since the preview): every file
    // already moved goes back, and the message says what failed.
    void failedStepIsUndone()
    {
        const GameRename plan = GameRename_Plan(GameList_FileOf(0), "Save Counter (Europe).sfc", m_installed);
        QCOMPARE(plan.Skip, QString());
        writeFile(home() + "/.mednafen/sav/Save Counter (Europe)." + m_md5 + ".srm", "appeared");
        const QString problem = GameRename_Apply(plan);
        QVERIFY2(problem.contains("could not be moved") && problem.contains("Nothing was renamed"), qPrintable(problem));
        for (const QString& file : filesOf("Save Counter (USA)")) QVERIFY2(QFile::exists(file), qPrintable(file));
        QVERIFY(!QFile::exists(roms() + "Save Counter (Europe).sfc"));
        QCOMPARE(GameList[0].Filename, QString("Save Counter (USA).sfc"));
        // Planned again, the file in the way is named and nothing is attempted.
        QVERIFY(GameRename_Plan(GameList_FileOf(0), "Save Counter (Europe).sfc", m_installed).Skip.startsWith("a file is already at "));
    }

    // A rename of several games killed part-way (the settings file not yet saved): the next start
    // finishes the game whose file moved (its saves, record and history follow) and puts back the
    // files of the one whose game had not moved, and the records keep what the player set.
    void killedRenameIsSettled()
    {
        GameList[0].Title = "My Counter";
        GameList[0].Group = "Favs";
        GameList[0].Emulator = "Snes9X";
        writeFile(roms() + "Third.sfc", makeRomImage("THIRD"));
        writeFile(ra() + "saves/Third.srm", "third's save");
        GameList[2] = {"Third Game", "Third.sfc", "", "", roms(), UngroupedGroup, "Default", "Default"};
        QVERIFY(SaveEverything());
        History_EndSession(History_BeginSession(GameList_FileOf(1), "ZSnes", "mednafen"), 4000);
        const QList<GameRename> plans{GameRename_Plan(GameList_FileOf(0), "Save Counter (Europe).sfc", m_installed),
                                      GameRename_Plan(GameList_FileOf(1), "Second (Europe).sfc", m_installed), GameRename_Plan(GameList_FileOf(2), "Third (Europe).sfc", m_installed)};
        for (const GameRename& plan : plans) QCOMPARE(plan.Skip, QString());
        QVERIFY(plans[1].Moves.size() >= 2 && plans[2].Moves.size() >= 2);
        QCOMPARE(RenameJournal_Write(plans), QString());
        // The kill: the first game renamed whole, the second's file moved but nothing after it,
        // the third's save moved while its game was not (a kill during a putting back).
        QCOMPARE(GameRename_Apply(plans[0]), QString());
        QVERIFY(GameRename_MoveFile(plans[1].Moves[0].From, plans[1].Moves[0].To));
        QVERIFY(GameRename_MoveFile(plans[2].Moves[1].From, plans[2].Moves[1].To));
        History_Close();
        resetProcessState();
        QVERIFY(History_Open());

        const QString notice = RenameJournal_Recover();
        QVERIFY2(notice.contains("2 kept their new names") && notice.contains("1 keep their old names"), qPrintable(notice));
        QVERIFY(!QFile::exists(RenameJournal_FileName()));
        for (const GameMove& move : plans[0].Moves + plans[1].Moves) QVERIFY2(QFile::exists(move.To) && !QFile::exists(move.From), qPrintable(move.To));
        for (const GameMove& move : plans[2].Moves) QVERIFY2(QFile::exists(move.From) && !QFile::exists(move.To), qPrintable(move.From));
        QCOMPARE(readAll(ra() + "saves/Second (Europe).srm"), QByteArray("other game"));
        // What the player set is in the settings file under the new names.
        SettingsStore_Reset();
        const QString section = GameList_StoreSection(roms());
        QCOMPARE(GetSetting(AppTitle, section, "Save Counter (Europe).sfc"), QString("My Counter;Favs;Snes9X;Default"));
        QCOMPARE(GetSetting(AppTitle, section, "Second (Europe).sfc"), QString("Save Counter 2;Ungrouped;Default;Default"));
        QCOMPARE(GetSetting(AppTitle, section, "Save Counter (USA).sfc"), QString());
        QCOMPARE(GetSetting(AppTitle, section, "Third.sfc"), QString("Third Game;Ungrouped;Default;Default"));
        QCOMPARE(History_Of(GameFile::at(roms(), "Second (Europe).sfc")).Plays, 1);
        // Said once.
        QCOMPARE(RenameJournal_Recover(), QString());
    }

    // A zipped game's saves are named after the name of its own it is handed (the zip's), and
    // those made before under the game file's name inside are its too: both are listed, and a
    // rename of the zip takes both to the new name, where mednafen looks for them from then on.
    void zippedGameSavesFollow()
    {
        const QByteArray image = makeRomImage("ZIPPED");
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
        makeZip(roms() + "pack.zip", {{"readme.txt", "x"}, {"Inner Game.sfc", image}});
        GameList[2] = {"Zipped", "pack.zip", "", "", roms(), UngroupedGroup, "Default", "Default"};
        const QString mcs = home() + "/.mednafen/mcs/";
        writeFile(mcs + "pack." + md5 + ".mc0", "own");
        writeFile(mcs + "Inner Game." + md5 + ".mc1", "before");
        writeFile(mcs + "Inner Game." + md5 + ".mc0", "hidden by the own slot 0");
        auto listed = [this] {
            QStringList names;
            for (const EmulatorSaves& saves : SaveFiles_ForGame(GameList_FileOf(2), m_installed))
                for (const SaveFile& file : saves.Files) names << QFileInfo(file.Path).fileName();
            return names;
        };
        QCOMPARE(listed(), (QStringList{"pack." + md5 + ".mc0", "Inner Game." + md5 + ".mc1"}));
        const GameRename plan = GameRename_Plan(GameList_FileOf(2), "Zipped (World).zip", m_installed);
        QCOMPARE(plan.Skip, QString());
        QCOMPARE(plan.Moves.size(), 3);
        QCOMPARE(GameRename_Apply(plan), QString());
        QCOMPARE(listed(), (QStringList{"Zipped (World)." + md5 + ".mc0", "Zipped (World)." + md5 + ".mc1"}));
        QCOMPARE(readAll(mcs + "Zipped (World)." + md5 + ".mc1"), QByteArray("before"));
        // The old slot 0 that the own one stands in front of stays where it was.
        QVERIFY(QFile::exists(mcs + "Inner Game." + md5 + ".mc0"));
    }

    // A caption made from the file name and the game chosen at the next start follow the rename;
    // a caption of the player's own stays.
    void nameCaptionAndSelectionFollow()
    {
        GameList[1].Title = "*Save Counter (USA) 2.sfc";
        SaveSetting(AppTitle, "Main Window", "Selected Game", roms() + "Save Counter (USA) 2.sfc");
        QCOMPARE(GameRename_Apply(GameRename_Plan(GameList_FileOf(1), "Counter Two.sfc", m_installed)), QString());
        QCOMPARE(GameList[1].Title, QString("*Counter Two.sfc"));
        QCOMPARE(GetSetting(AppTitle, "Main Window", "Selected Game"), roms() + "Counter Two.sfc");
        QCOMPARE(GetSetting(AppTitle, GameList_StoreSection(roms()), "Counter Two.sfc").section(';', 0, 0), QString("*Counter Two.sfc"));
        QCOMPARE(GameRename_Apply(GameRename_Plan(GameList_FileOf(0), "Save Counter (Europe).sfc", m_installed)), QString());
        QCOMPARE(GameList[0].Title, QString("Save Counter"));
    }

    // A hack named like its base has saves of its own ("Zeta.ips.srm"); renamed, they take the name
    // the emulator is handed from then on, and the original's stay.
    void hackSavesFollowItsName()
    {
        QByteArray base(0x8000, '\0');
        QByteArray hack = base;
        hack.replace(0x7fc0, 4, "HACK");
        writeFile(roms() + "Zeta.sfc", base);
        writeFile(roms() + "Zeta.ips", patchenc::ips(base, hack));
        GameList[2] = {"Zeta", "Zeta.sfc", "", "", roms(), UngroupedGroup, "Default", "Default"};
        GameList[3] = {"*Zeta.ips", "Zeta.ips", "", "", roms(), UngroupedGroup, "Default", "Default"};
        writeFile(ra() + "saves/Zeta.srm", "original's");
        writeFile(ra() + "saves/Zeta.ips.srm", "hack's");
        const GameRename plan = GameRename_Plan(GameList_FileOf(3), "Zeta Fix.ips", m_installed);
        QCOMPARE(plan.Skip, QString());
        QCOMPARE(GameRename_Apply(plan), QString());
        QCOMPARE(readAll(ra() + "saves/Zeta Fix.srm"), QByteArray("hack's"));
        QCOMPARE(readAll(ra() + "saves/Zeta.srm"), QByteArray("original's"));
    }

    // Two games whose names differ only in letter case: each has its own saves, as the emulator
    // names them, and a rename moves the game's own and never the other's.
    void namesDifferingInCase()
    {
        const QString saves = m_dir.path() + "/saves/";
        QDir(saves).removeRecursively();
        Emulators[1].SaveFolder = saves;
        writeFile(roms() + "Zelda.sfc", makeRomImage("ZELDA"));
        writeFile(roms() + "zelda.sfc", makeRomImage("ZELDA HACK"));
        writeFile(saves + "Zelda.srm", "upper's save");
        writeFile(saves + "zelda.000", "lower's state");
        GameList[2] = {"Zelda", "Zelda.sfc", "", "", roms(), UngroupedGroup, "Default", "Default"};
        GameList[3] = {"zelda", "zelda.sfc", "", "", roms(), UngroupedGroup, "Default", "Default"};
        const GameRename plan = GameRename_Plan(GameList_FileOf(3), "Zelda Hack.sfc", m_installed);
        QCOMPARE(plan.Skip, QString());
        QCOMPARE(GameRename_Apply(plan), QString());
        QCOMPARE(readAll(saves + "Zelda.srm"), QByteArray("upper's save"));
        QCOMPARE(readAll(saves + "Zelda Hack.000"), QByteArray("lower's state"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("skip");
        QTest::newRow("same name") << "Save Counter (USA).sfc" << "it has that name already";
        QTest::newRow("a folder in it") << "sub/x.sfc" << "\"sub/x.sfc\" is no file name";
        QTest::newRow("another game's name") << "Save Counter (USA) 2.sfc" << "a file of that name is there";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, skip);
        const GameRename plan = GameRename_Plan(GameList_FileOf(0), name, m_installed);
        QCOMPARE(plan.Skip, skip);
        QCOMPARE(GameRename_Apply(plan), skip);
        for (const QString& file : filesOf("Save Counter (USA)")) QVERIFY(QFile::exists(file));
    }
};

CARTOBOX_TEST_MAIN(new GameRenameTest)
#include "tst_rename.moc"
