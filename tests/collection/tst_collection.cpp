/*
 * Tests the import and export of a game collection through gamelist.xml files and RetroArch JSON
 * playlists, against a table of four games written afresh into a temporary folder before every
 * test. init resets process state, settings, emulators and the play history, and cleanup closes
 * the history after each test. Most tests write a file, build a plan with Gamelist_Plan, check its
 * matches, skips and error, and then apply it with Gamelist_Apply or write a file back with
 * Gamelist_Write, ExportGameList or Playlist_Write. The last test runs the installed RetroArch to
 * check that it reads the written playlist and plays from it.
 */
#include "testsupport.h"

#include "ground/modDeclarations.h"
#include "collection/modGamelist.h"
#include "collection/modPlaylist.h"
#include "export/modExport.h"
#include "facts/factsstore.h"
#include "history/modHistory.h"
#include "lists/historylists.h"
#include "library/modGameList.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace {
// Wraps game entries in the XML declaration and the gameList root, so that test data only spells
// out the entries; the caller ends each entry with its own newline.
QByteArray gamelist(const QByteArray& games)
{
    return "<?xml version=\"1.0\"?>\n<gameList>\n" + games + "</gameList>\n";
}

// The <game> entries of a gamelist.xml as "path|name|favorite|playcount|lastplayed|image".
QStringList readBack(const QString& file)
{
    // A file that cannot be opened reads back as an empty list, which no test expects, so the
    // comparison fails visibly.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&in);
    QStringList games;
    while (xml.readNextStartElement()) {
        // The root is stepped into rather than read whole, so the next readNextStartElement
        // returns its first entry.
        if (xml.name() == QLatin1String("gameList")) continue;
        QMap<QString, QString> fields;
        while (xml.readNextStartElement()) fields.insert(xml.name().toString(), xml.readElementText());
        // Fields an entry lacks come out empty through QMap's operator[], so an entry holding only
        // a path and a name reads "./a.sfc|ALPHA||||".
        games << QStringList{fields["path"],      fields["name"],       fields["favorite"],
                             fields["playcount"], fields["lastplayed"], fields["image"]}
                     .join('|');
    }
    // A parse error replaces the whole result with the reader's message, so a malformed written
    // file shows up in the failed comparison.
    return xml.hasError() ? QStringList{xml.errorString()} : games;
}
} // namespace

// QtTest runs init before and cleanup after every slot, so tests share only the members below,
// never their files, table rows or history.
class CollectionTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    // Attached again in every init, as the prompts are.
    MemoryLog m_log;
    // Lives as long as the test object; init empties it and recreates roms/ before each test.
    QTemporaryDir m_dir;
    // Ends with a slash, so file names are appended directly and match the folder field of the
    // table rows.
    QString roms() const { return m_dir.path() + "/roms/"; }

    void addGame(int index, const QString& file, const QByteArray& title)
    {
        // A .zip name gets an archive with one member, "inner/" plus the lower-cased title and
        // ".sfc"; "ECHO" gives inner/echo.sfc, which the playlist tests expect after the '#'.
        if (file.endsWith(".zip"))
            makeZip(roms() + file, {{"inner/" + QString::fromLatin1(title).toLower() + ".sfc", makeRomImage(title)}});
        else
            writeFile(roms() + file, makeRomImage(title));
        // The title becomes the caption and roms() the folder of that table row.
        GameList[index] = {QString::fromLatin1(title), file, "", "", roms(), "Ungrouped", "Default", "Default"};
    }

private slots:
    void init()
    {
        // Process state and history are reset first so that rows, favourites and plays of the
        // previous test do not leak; only then is the folder rebuilt and filled.
        resetProcessState();
        removeHistory();
        m_prompts.attach();
        m_log.attach();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(roms());
        Emulators_Define();
        Settings_Import("reg", "");
        ImageTypes_Fill();
        addGame(0, "a.sfc", "ALPHA");
        addGame(1, "b.sfc", "BRAVO");
        addGame(2, "c.smc", "CHARLIE");
        addGame(3, "e.zip", "ECHO");
        // The history opens after the table is filled; a failure here aborts the test.
        QVERIFY(History_Open());
    }
    // Pairs with History_Open in init, once for every test.
    void cleanup() { History_Close(); }

    // A file that is not a well-formed game list, or that tries what XML allows and a game list
    // never needs, is refused whole, saying why; nothing is changed.
    void hostileFilesRefused_data()
    {
        // content is written verbatim as gamelist.xml; why is a piece of text that the plan's
        // error must contain.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        // Ends in the middle of an element, so the reader runs out of input.
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\n<gameList>\n<game><path>./a.sfc</path><favo")
                                   << "was not read: ";
        // Any DOCTYPE is refused by name, so nested entity definitions are never expanded.
        QTest::newRow("entity expansion") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE gameList [<!ENTITY a "
                                                        "\"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                                        "<!ENTITY c "
                                                        "\"&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n<gameList><game><path>./a.sfc</"
                                                        "path><name>&c;</name></game></gameList>")
                                          << "DOCTYPE";
        // Refused for its DOCTYPE before the external entity could be resolved.
        QTest::newRow("external entity") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE gameList [<!ENTITY x SYSTEM "
                                                       "\"file:///etc/passwd\">]>\n"
                                                       "<gameList><game><path>./a.sfc</path><name>&x;</name></game></gameList>")
                                         << "DOCTYPE";
        // With no DOCTYPE the unknown entity reaches the reader and fails it; the favourite in the
        // same entry must not be applied.
        QTest::newRow("undeclared entity") << gamelist(
                                                  "<game><path>./a.sfc</path><name>&x;</name><favorite>true</favorite></game>")
                                           << "was not read: ";
        // Well-formed XML whose root is not gameList gets its own message, even with the word
        // inside the body.
        QTest::newRow("another kind of file") << QByteArray("<html><body>gameList</body></html>") << "not a game list";
        // The explicit length keeps the embedded zero bytes that a plain literal would cut off.
        QTest::newRow("not XML") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12) << "was not read: ";
        // Bytes that are not UTF-8 in a document declaring no other encoding fail the reader.
        QTest::newRow("not UTF-8") << gamelist("<game><path>./a.sfc</path><name>\xff\xfe</"
                                               "name><favorite>true</favorite></game>")
                                   << "was not read: ";
        QTest::newRow("empty") << QByteArray() << "was not read: ";
        // A 700 KB file that overflowed the stack of a reader that recursed once per level.
        QTest::newRow("nested 100 000 deep in a name")
            << gamelist("<game><path>./a.sfc</path><name>" + QByteArray("<b>").repeated(100000) + QByteArray("</b>").repeated(100000) +
                        "</name></game>")
            << "its elements are nested deeper than 64 levels";
        // Nesting inside a game rather than inside one field meets the same 64-level limit and
        // message.
        QTest::newRow("nested 100 000 deep in a game")
            << gamelist("<game>" + QByteArray("<x>").repeated(100000) + QByteArray("</x>").repeated(100000) + "</game>")
            << "its elements are nested deeper than 64 levels";
    }
    void hostileFilesRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        // writeFile returns the path it wrote, which goes straight to the plan.
        const GamelistPlan plan = Gamelist_Plan(writeFile(roms() + "gamelist.xml", content));
        QVERIFY2(plan.Error.contains(why), qPrintable(plan.Error));
        // A refused file yields no matches at all, not even those read before the error.
        QVERIFY(plan.Matches.isEmpty());
        // Applying the refused plan, even with names chosen, changes no history.
        QCOMPARE(Gamelist_Apply(plan, true).History, 0);
        // Neither the favourite nor the name given for a.sfc in the rows above reaches game 0.
        QVERIFY(!History_IsFavourite(GameList_FileOf(0)));
        QCOMPARE(GameList[0].Title, QString("ALPHA"));
    }

    // What is not a file, or too large to be a game list, is never read.
    void notReadAtAll()
    {
        // A directory named like a gamelist.
        QDir().mkpath(roms() + "folder.xml");
        QVERIFY(Gamelist_Plan(roms() + "folder.xml").Error.endsWith("is not a file that can be read."));
        // Opening a FIFO for reading blocks until a writer appears, so the test would hang if the
        // file were opened instead of refused.
        QCOMPARE(::mkfifo(QFile::encodeName(roms() + "fifo.xml").constData(), 0600), 0);
        QVERIFY(Gamelist_Plan(roms() + "fifo.xml").Error.endsWith("is not a file that can be read."));
        QFile huge(roms() + "huge.xml");
        // Resized to 200 × 1024 × 1024 bytes; the message calls it 200 MB, so sizes are reported
        // in units of 1024 × 1024.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(200LL * 1024 * 1024)); // sparse: nothing is written
        huge.close();
        // The plan is built a second time only to print its error when the check fails.
        QVERIFY2(Gamelist_Plan(huge.fileName()).Error.endsWith("is 200 MB; a gamelist.xml larger than 64 MB is not read."),
                 qPrintable(Gamelist_Plan(huge.fileName()).Error));
    }

    // The preview counts what would change and says what was passed over and why; applying puts
    // the history fields into the play history as imported plays (again: replaced, not added),
    // hidden games into Removed Games, and names only when asked.
    void previewAndApply()
    {
        // The entries cover one case each: a.sfc carries every history field and a new name, b.sfc
        // is hidden, the folder element is no game, the "..", absolute and pathless entries are
        // refused, missing.sfc names no game, the bare c.smc matches but its two fields do not
        // parse, and e.zip brings a name.
        const QString file = writeFile(roms() + "gamelist.xml",
                                       gamelist("<game><path>./a.sfc</path><name>Alpha "
                                                "Name</name><favorite>true</favorite><playcount>5</playcount>"
                                                "<lastplayed>20240131T120000</lastplayed><desc>A &amp; B</desc></game>\n"
                                                "<game><path>./b.sfc</path><hidden>true</hidden></game>\n"
                                                "<folder><path>./sub</path><name>Sub</name></folder>\n"
                                                "<game><path>./sub/../c.smc</path><favorite>true</favorite></game>\n"
                                                "<game><path>/elsewhere/c.smc</path><favorite>true</favorite></game>\n"
                                                "<game><path>./missing.sfc</path><favorite>true</favorite></game>\n"
                                                "<game><path>c.smc</path><playcount>many</playcount><lastplayed>yesterday</"
                                                "lastplayed></game>\n"
                                                "<game><path>./e.zip</path><name>Echo Zipped</name></game>\n"
                                                "<game><name>no path</name></game>\n"));
        const GamelistPlan plan = Gamelist_Plan(file);
        QCOMPARE(plan.Error, QString());
        // The four matches are a.sfc, b.sfc, the bare c.smc and e.zip; the folder element is
        // neither matched nor skipped.
        QCOMPARE(plan.Matches.size(), 4);
        QCOMPARE(plan.Unmatched, QStringList{"./missing.sfc"});
        // The comparison keeps order: the field reasons of the matched c.smc come before the path
        // reasons, though that entry is later in the file.
        QCOMPARE(plan.Skipped,
                 (QStringList{"c.smc: playcount \"many\" is not a count", "c.smc: lastplayed \"yesterday\" is not a time",
                              "./sub/../c.smc: a path that leads out of the file's folder", "/elsewhere/c.smc: an absolute path",
                              "(an entry): no path"}));
        const QString text = Gamelist_PlanText(plan);
        for (const char* expected :
             {"4 entries name games of the list", "  Favourites: 1\n", "  Play counts (kept as played elsewhere): 1\n",
              "  Last played times: 1\n", "  Hidden games, to Removed Games: 1\n",
              "  Names that differ from the caption (only if chosen): 2\n",
              "Entries that name no game of the list (1):\n  ./missing.sfc\n", "Skipped (5):"})
            QVERIFY2(text.contains(expected), qPrintable(text));

        // Without names, History counts only a.sfc, since c.smc matched but both its fields were
        // skipped; b.sfc counts as hidden.
        GamelistApplied applied = Gamelist_Apply(plan, false);
        QCOMPARE(applied.Problem, QString());
        QCOMPARE(applied.History, 1);
        QCOMPARE(applied.Hidden, 1);
        QCOMPARE(applied.Named, 0);
        QVERIFY(History_IsFavourite(GameList_FileOf(0)));
        GameHistory alpha = History_Of(GameList_FileOf(0));
        // The imported count is kept apart from plays made here, which stay at zero.
        QCOMPARE(alpha.Plays, 0);
        QCOMPARE(alpha.PlayedMs, 0);
        QCOMPARE(alpha.ImportedPlays, 5);
        // "20240131T120000" is read as 31 January 2024, 12:00:00.
        QCOMPARE(alpha.LastPlayed, QDateTime(QDate(2024, 1, 31), QTime(12, 0)));
        QVERIFY(History_Summary(alpha).startsWith("Played: 5 times elsewhere (imported); last on "));
        // An imported last-played time is enough to place the game in Recently Played.
        QCOMPARE(HistoryList_Members(HistoryList::RecentlyPlayed), QList<GameFile>{GameList_FileOf(0)});
        QCOMPARE(GameList[0].Title, QString("ALPHA"));
        // A hidden game's caption becomes InvisibleTitle, the table's mark for a removed game.
        QCOMPARE(GameList[1].Title, InvisibleTitle);
        SettingsStore_Reset();
        // The hidden row is read back from the settings under the lower-cased folder key and
        // carries the "/invisible" mark.
        QVERIFY(GetSetting("Cartobox", "Game List\\" + roms().toLower(), "b.sfc").startsWith("/invisible;"));

        // Again, with names: the same counts (replaced, not added), the captions taken.
        const qint64 session = History_BeginSession(GameList_FileOf(0), "Snes9X", "stand-in");
        // One session of 2000 ms played here between the two applies shows that own plays are kept
        // while the imported count is replaced.
        History_EndSession(session, 2000);
        applied = Gamelist_Apply(Gamelist_Plan(file), true);
        QCOMPARE(applied.Named, 2);
        alpha = History_Of(GameList_FileOf(0));
        // Still 5, not 10: importing again replaces the imported count.
        QCOMPARE(alpha.ImportedPlays, 5);
        QCOMPARE(alpha.Plays, 1);
        QCOMPARE(alpha.PlayedMs, 2000);
        // Own plays are summarised before the imported ones.
        QVERIFY2(History_Summary(alpha).startsWith("Played: once, 2 s in all; 5 times elsewhere (imported); last on "),
                 qPrintable(History_Summary(alpha)));
        // With names chosen, both differing names become captions, the zip's included.
        QCOMPARE(GameList[0].Title, QString("Alpha Name"));
        QCOMPARE(GameList[3].Title, QString("Echo Zipped"));
    }

    // A gamelist kept in a frontend's own folder names games relative to their game folder: taken
    // when one game folder has the game, skipped with the reason when several do.
    void gamelistApartFromItsGames()
    {
        // A second game folder that holds x.sfc and another a.sfc, so "./a.sfc" names a game in
        // two folders.
        const QString other = m_dir.path() + "/more/";
        writeFile(other + "x.sfc", makeRomImage("XRAY"));
        writeFile(other + "a.sfc", makeRomImage("ALPHA TOO"));
        GameList[4] = {"XRAY", "x.sfc", "", "", other, "Ungrouped", "Default", "Default"};
        GameList[5] = {"ALPHA TOO", "a.sfc", "", "", other, "Ungrouped", "Default", "Default"};
        // The gamelist lies in a folder holding no games, so its relative paths are looked up in
        // the table's game folders.
        const GamelistPlan plan = Gamelist_Plan(writeFile(m_dir.path() + "/gamelists/snes/gamelist.xml",
                                                          gamelist("<game><path>./x.sfc</path><favorite>true</favorite></game>\n"
                                                                   "<game><path>./a.sfc</path><favorite>true</favorite></game>\n"
                                                                   "<game><path>./none.sfc</path></game>\n")));
        QCOMPARE(plan.Matches.size(), 1);
        // x.sfc exists in one folder only, so it matches game 4.
        QCOMPARE(plan.Matches[0].Game, GameList_FileOf(4));
        // a.sfc is in both roms() and more/, so the entry is skipped with the count rather than
        // guessed.
        QCOMPARE(plan.Skipped, QStringList{"./a.sfc: names a game in 2 game folders"});
        // A path found in no folder is unmatched, not skipped.
        QCOMPARE(plan.Unmatched, QStringList{"./none.sfc"});
    }

    // The gamelist.xml written for a folder reads back with the fields other frontends read, and
    // imports back onto the same games.
    void gamelistWritten()
    {
        // c.png shares the base name of c.smc, so that game is written with a picture.
        Settings.SnapshotFolder = m_dir.path() + "/snaps/";
        writeFile(Settings.SnapshotFolder + "c.png", "picture");
        History_SetFavourite(GameList_FileOf(0), true);
        // Seven plays and a last-played time become the playcount and lastplayed of c.smc below.
        History_Import({{GameList_FileOf(2), false, 7, QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9))}});
        // A removed game is left out of the written file, which holds three entries.
        GameList[1].Title = InvisibleTitle;
        // Characters XML must escape; readBack returns them unescaped.
        GameList[3].Title = "Echo & <Friends>";
        const QString file = roms() + "gamelist.xml";
        QString error;
        QVERIFY2(Gamelist_Write(roms(), file, &error), qPrintable(error));
        // Times are written as yyyyMMddTHHmmss, the picture lies outside roms() so its path stays
        // absolute, and empty fields are not written.
        QCOMPARE(readBack(file),
                 (QStringList{"./a.sfc|ALPHA|true|||", "./c.smc|CHARLIE||7|20230506T070809|" + Settings.SnapshotFolder + "c.png",
                              "./e.zip|Echo & <Friends>||||"}));
        const GamelistPlan back = Gamelist_Plan(file);
        // Every written entry imports back onto its game, so written paths resolve as imported
        // ones do.
        QCOMPARE(back.Matches.size(), 3);
        QVERIFY(back.Unmatched.isEmpty() && back.Skipped.isEmpty());
        // Beside the snapshots, the picture is named relative to the file.
        QVERIFY(Gamelist_Write(roms(), Settings.SnapshotFolder + "gamelist.xml"));
        QCOMPARE(readBack(Settings.SnapshotFolder + "gamelist.xml").at(1).section('|', 0, 0), roms() + "c.smc");
        QCOMPARE(readBack(Settings.SnapshotFolder + "gamelist.xml").at(1).section('|', 5), QString("./c.png"));
        // Through the export window's route: only for a game folder.
        ExportRequest request;
        request.Format = ExportFormat::Gamelist;
        // A request left at its defaults names no game folder, so it is refused and writes no
        // file.
        QVERIFY(!ExportGameList(request, m_dir.path() + "/none.xml"));
        QVERIFY(!QFile::exists(m_dir.path() + "/none.xml"));
    }

    // What ES-DE and Skraper wrote of a game comes in as its gamelist facts (below the player's own
    // edit), a field that is not what it says is skipped with its reason, and the facts go back
    // out in the same elements.
    void gamelistFacts()
    {
        // Cleared before and after, so facts from one test never reach another.
        Facts_Forget();
        // a.sfc carries every fact field; b.sfc carries only two that do not parse.
        const QString file = writeFile(roms() + "gamelist.xml",
                                       gamelist("<game><path>./a.sfc</path><desc>Two heroes.\nOne planet.</desc><rating>0.8</rating>"
                                                "<releasedate>19920714T000000</releasedate><developer>Konami</developer>"
                                                "<publisher>Konami</publisher><genre>Shooter</genre><players>1-2</players></game>\n"
                                                "<game><path>./b.sfc</path><rating>eight</rating><releasedate>soon</releasedate></game>\n"));
        const GamelistPlan plan = Gamelist_Plan(file);
        // Only a.sfc counts, since both fields of b.sfc were skipped.
        QCOMPARE(plan.Facts, 1);
        QCOMPARE(plan.Skipped, (QStringList{"./b.sfc: rating \"eight\" is not a score from 0 to 1", "./b.sfc: releasedate \"soon\" is not a date"}));
        // The player's own genre is set before applying, to show that the gamelist genre stays
        // beneath it.
        QVERIFY(Facts_SetOwn(GameList_FileOf(0), Fact::Genre, FactSource::Edit, "Run and gun", History_FileName()));
        const GamelistApplied applied = Gamelist_Apply(plan, false);
        QCOMPARE(applied.Facts, 1);
        QVERIFY2(Gamelist_AppliedText(applied).endsWith("The facts of 1 game kept."), qPrintable(Gamelist_AppliedText(applied)));
        const GameFactsEntry* alpha = Facts_Of(GameList_FileOf(0));
        QVERIFY(alpha);
        QCOMPARE(alpha->Facts.value(Fact::Genre), (SourcedFact{"Run and gun", FactSource::Edit}));
        // The release date is split into year and month, both marked as from the gamelist.
        QCOMPARE(alpha->Facts.value(Fact::Year), (SourcedFact{"1992", FactSource::Gamelist}));
        QCOMPARE(alpha->Facts.value(Fact::Month).Value, QString("07"));
        QCOMPARE(alpha->Facts.value(Fact::Players).Value, QString("1-2"));
        QCOMPARE(alpha->Facts.value(Fact::Description).Value, QString("Two heroes.\nOne planet."));

        QVERIFY(Gamelist_Write(roms(), roms() + "out.xml"));
        QFile out(roms() + "out.xml");
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray written = out.readAll();
        // The date goes out as year and month on day 01, and the genre written is the player's
        // edit.
        for (const char* element : {"<desc>Two heroes.\nOne planet.</desc>", "<rating>0.8</rating>", "<releasedate>19920701T000000</releasedate>",
                                    "<developer>Konami</developer>", "<genre>Run and gun</genre>", "<players>1-2</players>"})
            QVERIFY2(written.contains(element), element);
        Facts_Forget();
    }

    // A name that is the table's mark of a removed game is no caption; a game whose file name XML
    // cannot hold is left out of a written gamelist, and said, instead of failing the file.
    void oddNames()
    {
        // "/invisible" is the mark stored for a removed game, so it counts neither as a name nor
        // as a hidden game.
        const GamelistPlan plan = Gamelist_Plan(writeFile(roms() + "gamelist.xml", gamelist("<game><path>./a.sfc</path><name>/invisible</name></game>")));
        QVERIFY(plan.Error.isEmpty());
        QCOMPARE(plan.Names, 0);
        QCOMPARE(plan.Hidden, 0);
        const GamelistApplied applied = Gamelist_Apply(plan, true);
        // Applying with names chosen still leaves the caption alone.
        QCOMPARE(GameList[0].Title, QString("ALPHA"));
        QCOMPARE(applied.Hidden + applied.Named, 0);

        // A file name holding the control character 0x01, which XML 1.0 cannot carry even escaped.
        addGame(4, QString("ctl\x01x.sfc"), "CONTROL");
        ExportRequest request;
        request.Format = ExportFormat::Gamelist;
        request.Method = ExportMethod::GameFolder;
        request.GameFolder = roms();
        QString note;
        // The export still succeeds, and the note lists what was left out.
        QVERIFY(ExportGameList(request, roms() + "out.xml", {}, &note));
        QCOMPARE(note, QString("Left out, their names hold characters a gamelist.xml cannot: ctl\x01x.sfc"));
        // The four other games still read back as matches, so leaving one out kept the file whole.
        QCOMPARE(Gamelist_Plan(roms() + "out.xml").Matches.size(), 4);
    }

    // The playlist is RetroArch's JSON: version 1.5, each game's path (a zip's member after "#"),
    // its caption, and the core of a RetroArch slot with its display name, else DETECT.
    void playlistWritten()
    {
        // A core file and its .info; the info's display_name becomes each entry's core_name.
        const QString core = writeFile(m_dir.path() + "/cores/snes_libretro.so", "core");
        writeFile(m_dir.path() + "/cores/snes_libretro.info",
                  "display_name = \"Nintendo - SNES (Test Core)\"\nauthors = \"x\"\n");
        const qint16 slot = Emulators_Search("Snes9X");
        // Games set to this slot get its "-L" core in the playlist.
        Emulators[slot].Program = {"retroarch", "RetroArch", "/usr/bin/retroarch", {"-L", core}};
        GameList[0].Emulator = "Snes9X";
        // A game on another slot, like game 1 left on its default, gets DETECT for core and name.
        GameList[2].Emulator = "ZSnes";
        GameList[3].Emulator = "Snes9X";
        GameList[1].Title = "*b.sfc"; // a caption made from the file name: the file's base name for RetroArch
        ExportRequest request;
        request.Format = ExportFormat::Playlist;
        // Sorted by file name, so the rows come as a, b, c, e.
        request.SortBy = "Filename";
        const QString file = m_dir.path() + "/out/Cartobox.lpl";
        QDir().mkpath(m_dir.path() + "/out");
        QVERIFY(ExportGameList(request, file));
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonObject playlist = QJsonDocument::fromJson(in.readAll(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(playlist["version"].toString(), QString("1.5"));
        const QJsonArray items = playlist["items"].toArray();
        QStringList rows;
        for (const QJsonValue& item : items) {
            const QJsonObject o = item.toObject();
            // Folder prefixes are removed so the rows compare as relative paths.
            rows << QStringList{QString(o["path"].toString()).remove(roms()), o["label"].toString(),
                                QString(o["core_path"].toString()).remove(m_dir.path()), o["core_name"].toString(),
                                o["db_name"].toString()}
                        .join('|');
        }
        // Named as RetroArch's scanner names SNES playlists, so that its thumbnails are found.
        const QString db = "Nintendo - Super Nintendo Entertainment System.lpl";
        QCOMPARE(rows, (QStringList{"a.sfc|ALPHA|/cores/snes_libretro.so|Nintendo - SNES (Test Core)|" + db,
                                    "b.sfc|b|DETECT|DETECT|" + db, "c.smc|CHARLIE|DETECT|DETECT|" + db,
                                    "e.zip#inner/echo.sfc|ECHO|/cores/snes_libretro.so|Nintendo - SNES (Test "
                                    "Core)|" + db}));
        // A core without its .info file is named by its file.
        QFile::remove(m_dir.path() + "/cores/snes_libretro.info");
        // Without .info, the name is the core's base name without its suffix.
        QCOMPARE(Playlist_CoreName(core), QString("snes_libretro"));
    }

    // The save dialog opens in RetroArch's playlists folder: the one its configuration names,
    // else its default, and only when it is there.
    void retroArchPlaylistFolder()
    {
        const QString home = m_dir.path() + "/home", config = home + "/.config";
        // Neither configuration nor default folder exists, so there is no folder to open in.
        QCOMPARE(Playlist_RetroArchFolder(home, config), QString());
        QDir().mkpath(config + "/retroarch/playlists");
        // The default playlists folder, returned with a trailing slash.
        QCOMPARE(Playlist_RetroArchFolder(home, config), config + "/retroarch/playlists/");
        writeFile(config + "/retroarch/retroarch.cfg", "playlist_directory = \"~/lists\"\n");
        // Once the configuration names a folder, the default is no longer used, and the named
        // folder does not exist yet.
        QCOMPARE(Playlist_RetroArchFolder(home, config), QString());
        QDir().mkpath(home + "/lists");
        // The "~" of the configuration is expanded to the given home.
        QCOMPARE(Playlist_RetroArchFolder(home, config), home + "/lists/");
    }

    // Debian's RetroArch reads the playlist with its own loader: given as its history file, its
    // entries come back, fields and all, when RetroArch writes the history at its end; and the
    // zipped game's "archive.zip#member" path plays with the core written for it.
    void playlistReadByRetroArch()
    {
        const QString retroarch = "/usr/bin/retroarch";
        const QString core = "/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_balanced_libretro.so";
        // Needs the installed RetroArch and core; without them the test fails with this message
        // instead of being skipped.
        QVERIFY2(QFile::exists(retroarch) && QFile::exists(core),
                 "RetroArch and its bsnes-mercury core (scripts/install-deps.sh)");
        const QString game = QString(FIXTURES_DIR) + "/roms/pvsneslib_hello_world.sfc";
        QFile image(game);
        QVERIFY(image.open(QIODevice::ReadOnly));
        makeZip(roms() + "hello.zip", {{"inner/hello.sfc", image.readAll()}});
        GameList[4] = {"Hello Zipped", "hello.zip", "", "", roms(), "Ungrouped", "Snes9X", "Default"};
        Emulators[Emulators_Search("Snes9X")].Program = {"retroarch", "RetroArch", retroarch, {"-L", core}};
        const QString home = m_dir.path() + "/ra-home";
        // The playlist goes where RetroArch keeps its content history under the test's HOME.
        const QString history = home + "/.config/retroarch/content_history.lpl";
        QDir().mkpath(home + "/.config/retroarch");
        // The zipped game first, then b.sfc, which stays on its default slot and so gets DETECT.
        QVERIFY(Playlist_Write({GameList_FileOf(4), GameList_FileOf(1)}, history));
        QFile in(history);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QJsonArray written = QJsonDocument::fromJson(in.readAll()).object()["items"].toArray();
        in.close();
        QCOMPARE(written.size(), 2);
        const QString zipped = written[0].toObject()["path"].toString();
        // The archive's path and its member, joined by '#'.
        QCOMPARE(zipped, roms() + "hello.zip#inner/hello.sfc");
        QCOMPARE(written[0].toObject()["core_name"].toString(), Playlist_CoreName(core));

        // Null drivers let RetroArch run with no display, sound or input; history stays on so that
        // it rewrites the file on exit.
        writeFile(home + "/null.cfg", "video_driver = \"null\"\naudio_driver = \"null\"\ninput_driver = \"null\"\n"
                                      "config_save_on_exit = \"false\"\nhistory_list_enable = \"true\"\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        // Both point into the temporary folder, so RetroArch reads and writes the test's history
        // and no other.
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        // A game played with the core given, under its own session bus (RetroArch ends at once
        // without one); true when it was loaded and played to the end.
        auto play = [&](const QString& content) {
            QProcess run;
            run.setProcessEnvironment(environment);
            run.setProcessChannelMode(QProcess::MergedChannels);
            // The core path is taken from the written playlist, and --max-frames=30 ends the run
            // on its own.
            run.start("dbus-run-session", {"--", retroarch, "-L", written[0].toObject()["core_path"].toString(), content,
                                           "--appendconfig=" + home + "/null.cfg", "--max-frames=30", "--verbose"});
            // A run that has not finished within 60 s counts as not played.
            if (!run.waitForFinished(60000)) return false;
            const QByteArray log = run.readAll();
            // Played means a clean exit and a log line that names the content loaded.
            const bool played = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                                log.contains("Loading content file: \"" + QFile::encodeName(content) + "\"");
            // The last 2000 bytes of the log show why a run failed.
            if (!played) qWarning("%s", log.right(2000).constData());
            return played;
        };
        // The bare fixture image is played first, so RetroArch adds it to the history.
        QVERIFY(play(game));
        // Reopened to read what RetroArch wrote on exit.
        QVERIFY(in.open(QIODevice::ReadOnly));
        QStringList back;
        for (const QJsonValue& item : QJsonDocument::fromJson(in.readAll()).object()["items"].toArray())
            back << item.toObject()["label"].toString() + "|" + item.toObject()["path"].toString().remove(roms()) + "|" +
                        item.toObject()["core_path"].toString();
        // RetroArch puts the game it played first; the two written follow as they were.
        QVERIFY2(back.size() == 3, qPrintable(back.join('\n')));
        // Both written entries come back as they were, with label, path and core path.
        QCOMPARE(back.mid(1), (QStringList{"Hello Zipped|hello.zip#inner/hello.sfc|" + core, "BRAVO|b.sfc|DETECT"}));
        // The "archive.zip#member" path itself must load and play with the core written for it.
        QVERIFY(play(zipped));
    }
};

CARTOBOX_TEST_MAIN(new CollectionTest)
#include "tst_collection.moc"
