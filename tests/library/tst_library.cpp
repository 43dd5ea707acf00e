/*
 * Tests the game library through its global tables: the game table (plain captions, duplicate
 * tagging, search, clearing), the group list and its manager dialog, the records kept in the
 * settings store and the report file, and the folder scan with its background variant. Every test
 * class's init resets process state and attaches an in-memory log, so a test can compare the exact
 * log text that the library writes. Tests fill GameList, GroupList and GameFolderList directly,
 * call one library function, and then check the table, the log, the prompts shown or the settings
 * file. Temporary folders hold ROM images built by makeRomImage, so that captions can come from a
 * header.
 */
#include "testsupport.h"

#include "ground/modDeclarations.h"
#include "library/frmGroupManager.h"
#include "library/library.h"
#include "library/modGameScan.h"
#include "library/modGroupList.h"
#include "library/modListStorage.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

namespace {
// Resizes the table to DefaultGameListSize and writes the given captions into slots 0..n-1, each
// with file name "game<i>.smc" (for example, {"A","B"} gives game0.smc and game1.smc, which
// search() relies on when it looks for "GAME1.SMC"); the list must not be longer than the table.
void setTitles(const QStringList& titles)
{
    GameList_SetSize(DefaultGameListSize);
    for (int i = 0; i < titles.size(); ++i) {
        GameList[i].Title = titles[i];
        GameList[i].Filename = QString("game%1.smc").arg(i);
    }
}
// Reads back the captions of the first count slots, in table order.
QStringList titles(int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i) result << GameList[i].Title;
    return result;
}
} // namespace

// Covers the game-table functions that work on captions and slots without touching any folder.
class GameListTest : public QObject {
    Q_OBJECT
    MemoryLog m_log;
private slots:
    void init()
    {
        resetProcessState();
        m_log.attach();
        // Set before each test; the exact log text these tests compare is the text written with it
        // on.
        DebugMode = true;
    }

    // What other programs are given as a game's name: a caption made from the file name without
    // its mark and extension; any other caption as it is.
    void plainCaption_data()
    {
        // Each row gives the game's file name, its stored caption, and the plain caption expected
        // from it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("plain");
        // A star caption that matches the file name loses both the star and the extension: "*Seven
        // Zip Game (Japan).7z" becomes "Seven Zip Game (Japan)".
        QTest::newRow("from a file name") << "Seven Zip Game (Japan).7z" << "*Seven Zip Game (Japan).7z" << "Seven Zip Game (Japan)";
        // A duplicate tag after the extension is kept and the extension is dropped: "*a.smc (2)"
        // becomes "a (2)".
        QTest::newRow("tagged duplicate") << "a.smc" << "*a.smc (2)" << "a (2)";
        // The caption holds "," where the file name holds ";", and it is still recognised as made
        // from that file name.
        QTest::newRow("semicolon stored as comma") << "x;y.sfc" << "*x,y.sfc" << "x,y";
        QTest::newRow("no extension") << "README" << "*README" << "README";
        QTest::newRow("header caption") << "a.smc" << "ALPHA" << "ALPHA";
        // A star caption that does not match the file name is the user's own text and is returned
        // with its star.
        QTest::newRow("a star of the user's own") << "a.smc" << "*Star Game" << "*Star Game";
    }
    void plainCaption()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, plain);
        // Only slot 0 is written, and GameList_PlainCaption reads that slot by index.
        GameList[0] = {title, file, {}, {}, "/roms/", "Ungrouped", "Default", "Default"};
        QCOMPARE(GameList_PlainCaption(0), plain);
    }

    void tagDuplicates_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("outcome");
        // Comparison ignores case, the first entry keeps its caption, and later ones get " (2)", "
        // (3)" in table order.
        QTest::newRow("case-blind, table order")
            << QStringList{"Tetris", "tetris", "TETRIS"}
            << QStringList{"Tetris", "tetris (2)", "TETRIS (3)"} << "Duplicates Found? True";
        // Each caption has its own counter, so the second "A" and the second "B" both get "(2)".
        QTest::newRow("two pairs counted apart")
            << QStringList{"A", "B", "A", "B"} << QStringList{"A", "B", "A (2)", "B (2)"}
            << "Duplicates Found? True";
        QTest::newRow("single game") << QStringList{"Zelda"} << QStringList{"Zelda"}
                                     << "Duplicates Found? False";
        QTest::newRow("no duplicates") << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"}
                                       << "Duplicates Found? False";
        // Tagging runs slot by slot against captions as already tagged: slot 1 becomes "X (2)", so
        // slot 2's "X (2)" is its second copy and becomes "X (2) (2)", and slot 3's "x (2)" has
        // then been seen twice, so it gets "(3)".
        QTest::newRow("tagged caption compared in its turn")
            << QStringList{"X", "X", "X (2)", "x (2)"}
            << QStringList{"X", "X (2)", "X (2) (2)", "x (2) (3)"} << "Duplicates Found? True";
        // Captions beginning with "/" mark hidden games; they are never tagged and do not count as
        // duplicates.
        QTest::newRow("hidden games stay hidden")
            << QStringList{"/invisible", "Mario", "/INVISIBLE", "/invisible"}
            << QStringList{"/invisible", "Mario", "/INVISIBLE", "/invisible"}
            << "Duplicates Found? False";
    }
    void tagDuplicates()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QString, outcome);
        setTitles(before);
        GameList_TagDuplicates();
        QCOMPARE(titles(after.size()), after);
        // The outcome is appended to the announcing line with no separator.
        QCOMPARE(m_log.text, "\r\nTagging duplicate entries within GameList..." + outcome);
    }

    void tagEmptyList()
    {
        // init leaves the table empty, so tagging only logs "List is empty" and writes nothing to
        // slot 0.
        GameList_TagDuplicates();
        QCOMPARE(m_log.text, QString("\r\nTagging duplicate entries within GameList...List is empty"));
        QCOMPARE(GameList[0].Title, QString());
    }

    // With no free title left, the whole table is still tagged, down to its last entry.
    void tagFullTable()
    {
        QStringList all;
        // Every slot gets a distinct caption except the last, which repeats slot 0; this makes the
        // final index the only duplicate.
        for (int i = 0; i < GameListSize; ++i) all << QString("Game %1").arg(i);
        all[GameListSize - 1] = "Game 0";
        setTitles(all);
        GameList_TagDuplicates();
        QCOMPARE(GameList[GameListSize - 1].Title, QString("Game 0 (2)"));
        QCOMPARE(GameList[0].Title, QString("Game 0"));
    }

    // GameList_Search returns the first slot whose field equals the text, ignoring case, or -1.
    void search()
    {
        // On an empty table, the empty text matches the first free slot, which is 0.
        QCOMPARE(int(GameList_Search("title", "")), 0);
        setTitles({"Super Mario World", "Zelda"});
        QCOMPARE(int(GameList_Search("title", "zelda")), 1);
        QCOMPARE(int(GameList_Search("title", "SUPER MARIO WORLD")), 0);
        QCOMPARE(int(GameList_Search("filename", "GAME1.SMC")), 1);
        // With two games stored, an empty caption or file name is first found at slot 2.
        QCOMPARE(int(GameList_Search("title", "")), 2);
        QCOMPARE(int(GameList_Search("filename", "")), 2);
        QCOMPARE(int(GameList_Search("title", "Metroid")), -1);
        // An unknown field name gives -1, and so does a known name in other case: field names are
        // matched exactly.
        QCOMPARE(int(GameList_Search("size", "Zelda")), -1);
        QCOMPARE(int(GameList_Search("Title", "Zelda")), -1);
        QStringList all;
        for (int i = 0; i < GameListSize; ++i) all << QString("G%1").arg(i);
        setTitles(all);
        // With every slot filled there is no empty caption, so the search fails.
        QCOMPARE(int(GameList_Search("title", "")), -1);
        // Shows that the table reaches at least index 999 and that case is ignored: "g999" finds
        // "G999".
        QCOMPARE(int(GameList_Search("title", "g999")), 999);
    }

    void clear()
    {
        setTitles({"A", "B"});
        GameList[1].Profile = "Fast";
        // Clearing empties every field of every used slot (Profile here, not just the caption) and
        // logs one line.
        GameList_Clear();
        QCOMPARE(GameList[0].Title, QString());
        QCOMPARE(GameList[1].Profile, QString());
        QCOMPARE(m_log.text, QString("\r\nGameList array cleared."));
    }
};

// Groups, list storage and the folder scan.

namespace {

// Writes a complete entry at slot i with blank third and fourth fields, emulator and profile
// "Default", and group "Ungrouped" unless one is given.
void addGame(int i, const QString& title, const QString& filename, const QString& folder,
             const QString& group = "Ungrouped")
{
    GameList[i] = {title, filename, "", "", folder, group, "Default", "Default"};
}

// Copies GroupList and drops its trailing empty slots, so comparisons see the names in slot order;
// an empty slot between names would stay in.
QStringList groupNames()
{
    QStringList names;
    for (const QString& g : GroupList) names << g;
    while (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
    return names;
}

} // namespace

// Covers adding, removing, searching and sorting groups and captions, the caption search, and the
// group manager dialog.
class GroupsTest : public QObject {
    Q_OBJECT
    MemoryLog m_log;
    // Holds scripted answers for input boxes and records every prompt and message, so dialog code
    // runs without a user.
    ScriptedPrompts m_prompts;
private slots:
    void init()
    {
        // Unlike the other classes, this one clears the log text and installs the log sink and the
        // prompt handler itself.
        startFresh();
        m_log.text.clear();
        m_prompts.reset();
        setEventLogSink(&m_log);
        setPrompts(&m_prompts);
        DebugMode = true;
    }

    void addAndSearch()
    {
        // A new name returns true and logs "Success."; the next line checks that a name differing
        // only in case is then refused.
        QVERIFY(GroupList_Add("Racing"));
        QCOMPARE(m_log.text, QString("\r\nAttempting to add group: Racing...Success."));
        m_log.text.clear();
        QVERIFY(!GroupList_Add("racing"));
        QCOMPARE(m_log.text, QString("\r\nAttempting to add group: racing...Already Exists!"));
        // The fixed group is refused in any letter case, and the log gives the same message used
        // for a full list.
        for (const QString fixed : {"ungrouped", "UNGROUPED", "Ungrouped"}) {
            m_log.text.clear();
            QVERIFY(!GroupList_Add(fixed));
            QCOMPARE(m_log.text, "\r\nAttempting to add group: " + fixed +
                                     "...\r\nGroupList is either full or the group to add is the Fixed Group.");
        }
        // The empty name finds the first free entry, so it "already exists".
        m_log.text.clear();
        QVERIFY(!GroupList_Add(""));
        QVERIFY(m_log.text.endsWith("Already Exists!"));
        // Group search ignores case and returns the slot, here 0.
        QCOMPARE(int(GroupList_Search("RACING")), 0);
        // The fixed group is not kept in GroupList, so searching for it fails.
        QCOMPARE(int(GroupList_Search("Ungrouped")), -1);
        // The empty name finds the first free slot, which is 1 after "Racing".
        QCOMPARE(int(GroupList_Search("")), 1);
    }

    void fullList()
    {
        // Fills every slot so that no free one is left.
        for (int i = 0; i < GroupListSize; ++i) GroupList[i] = QString("G%1").arg(i);
        m_log.text.clear();
        QVERIFY(!GroupList_Add("One more"));
        QVERIFY(m_log.text.endsWith("\r\nGroupList is either full or the group to add is the Fixed Group."));
        // With no empty slot, the empty name is not found.
        QCOMPARE(int(GroupList_Search("")), -1);
    }

    void removeClosesTheGap()
    {
        GroupList[0] = "A";
        GroupList[1] = "B";
        GroupList[2] = "C";
        // Removal ignores case and moves the later groups up one slot, so no gap is left.
        QVERIFY(GroupList_Remove("a"));
        QCOMPARE(groupNames(), (QStringList{"B", "C"}));
        m_log.text.clear();
        // The fixed group cannot be removed; the attempt returns false and logs "No Custom Groups
        // Exist!".
        QVERIFY(!GroupList_Remove("Ungrouped"));
        QCOMPARE(m_log.text, QString("\r\nAttempting to remove group: Ungrouped...No Custom Groups Exist!"));
    }

    // The list's order: case ignored, numbers by value, blanks before letters, accented letters
    // beside their plain ones, and a fixed order for captions equal but for case.
    void sortOrder_data()
    {
        // Each row gives captions in input order and the order SortCaptions must produce.
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("case") << QStringList{"banana", "Apple", "cherry"} << QStringList{"Apple", "banana", "cherry"};
        QTest::newRow("digits") << QStringList{"Game 10", "Game 2", "Game 1", "Game 1b"}
                                << QStringList{"Game 1", "Game 1b", "Game 2", "Game 10"};
        // A blank sorts before a letter, so "Super Mario" and "Super Mario World" both come before
        // "SuperMario".
        QTest::newRow("blanks") << QStringList{"SuperMario", "Super Mario World", "Super Mario"}
                                << QStringList{"Super Mario", "Super Mario World", "SuperMario"};
        // The accented caption sorts beside its plain letter, between "Eagle" and "Ferrari",
        // rather than after "Z".
        QTest::newRow("non-ASCII") << QStringList{"Zelda", QString::fromUtf8("\xc3\x89t\xc3\xa9"), "Eagle", "Ferrari"}
                                   << QStringList{"Eagle", QString::fromUtf8("\xc3\x89t\xc3\xa9"), "Ferrari", "Zelda"};
        // "*" sorts before letters, and a tagged caption follows the untagged one it extends.
        QTest::newRow("tags and files") << QStringList{"Super Mario World (2)", "*zzz.smc", "Super Mario World"}
                                        << QStringList{"*zzz.smc", "Super Mario World", "Super Mario World (2)"};
        // Captions equal but for case are ordered by UTF-16 code unit, as in the tie-break below:
        // "M" (77) comes before "m" (109).
        QTest::newRow("equal but for case") << QStringList{"mario", "Mario"} << QStringList{"Mario", "mario"};
    }
    void sortOrder()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, sorted);
        // SortCaptions sorts the list in place.
        SortCaptions(captions);
        QCOMPARE(captions, sorted);
    }

    // Plain ASCII captions are sorted without the collator; the order must be the collator's
    // all the same. Random lists over the characters where the two could part: controls, blanks,
    // every punctuation mark, zeros and long numbers, both cases; then one caption with an
    // accent, which takes the whole list to the collator.
    void sortOrderAgreesWithCollator_data()
    {
        QTest::addColumn<bool>("accented");
        QTest::newRow("ASCII") << false;
        QTest::newRow("with an accent") << true;
    }
    void sortOrderAgreesWithCollator()
    {
        QFETCH(bool, accented);
        // Saves the default locale, sets English, and lets the scope guard restore the saved one
        // on every exit, including a failed QCOMPARE, so later tests see the usual default.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        // The reference collator is set up as the order described above: case ignored, numbers
        // compared by value, punctuation kept.
        QCollator collator(QLocale(QLocale::English));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        collator.setIgnorePunctuation(false);
        // Letters in both cases, zeros and digits, blank, tab and punctuation marks, followed by
        // the control characters 0x01 and 0x7F.
        QString alphabet = QStringLiteral("aAbBzZ0001239 \t_-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$");
        alphabet += QChar(0x01);
        alphabet += QChar(0x7F);
        // A fixed seed makes every run draw the same lists, so a failing round can be reproduced.
        QRandomGenerator random(1234);
        for (int round = 0; round < 300; ++round) {
            QStringList captions;
            for (int i = 0; i < 40; ++i) {
                QString caption;
                // Lengths run from 0 to 8, so empty captions occur too.
                const int length = random.bounded(9);
                for (int k = 0; k < length; ++k) caption += alphabet.at(random.bounded(int(alphabet.size())));
                // About one caption in eight gets a number below 1000000 appended, which gives
                // long digit runs for numeric mode.
                if (random.bounded(8) == 0) caption += QStringLiteral("%1").arg(random.bounded(1000000), 0, 10);
                captions << caption;
            }
            // The accented caption goes last in the list; as the comment above says, it sends the
            // whole list to the collator.
            if (accented) captions << QString::fromUtf8("\xc3\x89t\xc3\xa9");
            QStringList expected = captions;
            // A stable sort by collator order, breaking collator ties by code unit, matches the
            // "equal but for case" rule; identical strings keep their input order.
            std::stable_sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
                const int order = collator.compare(a, b);
                return order != 0 ? order < 0 : a < b;
            });
            SortCaptions(captions);
            QCOMPARE(captions, expected);
        }
    }

    // The search: caption or file name, plain text, case and accents ignored, every group,
    // removed games left out, in the list's order.
    void searchMatches_data()
    {
        // Each row gives a search text and the captions of the matches in the order they are
        // returned.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Matches come back in sorted caption order, not table order: "Mario Kart" from slot 2
        // comes before "Super Mario World" from slot 0.
        QTest::newRow("caption, every group") << "mario" << QStringList{"Mario Kart", "Super Mario World", "Super Mario World (2)"};
        QTest::newRow("case") << "ZELDA" << QStringList{"Zelda"};
        // The text is found in the file name "Zelda.SFC" regardless of case.
        QTest::newRow("file name") << ".SFC" << QStringList{"Zelda"};
        QTest::newRow("accents in the caption") << "ete" << QStringList{QString::fromUtf8("\xc3\x89t\xc3\xa9 Fou")};
        QTest::newRow("accents in the text") << QString::fromUtf8("\xc3\x89T\xc3\x89") << QStringList{QString::fromUtf8("\xc3\x89t\xc3\xa9 Fou")};
        // Only the file name of "Kid" holds the accented letter, so accents are ignored in file
        // names too.
        QTest::newRow("accents in the file name") << "garcon" << QStringList{"Kid"};
        // A blank matches every listed caption that holds a space; the accented caption comes
        // first because it sorts beside "E".
        QTest::newRow("blank is plain text") << " " << QStringList{QString::fromUtf8("\xc3\x89t\xc3\xa9 Fou"), "Mario Kart", "Super Mario World", "Super Mario World (2)"};
        // The star is matched as a literal character, so only the caption that holds one is found.
        QTest::newRow("star is plain text") << "*" << QStringList{"*pack.zip"};
        // Characters that are special in patterns are matched as text; nothing holds "[\", so
        // nothing is found.
        QTest::newRow("bracket and backslash") << "[\\" << QStringList{};
        // Only the file of "/invisible" holds "hidden", and that game is left out.
        QTest::newRow("removed games left out") << "hidden" << QStringList{};
        QTest::newRow("very long") << QString(5000, 'a') << QStringList{};
        // Empty text finds nothing, not everything.
        QTest::newRow("empty") << "" << QStringList{};
    }
    void searchMatches()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        addGame(0, "Super Mario World", "mario.smc", "/r/");
        addGame(1, "Zelda", "Zelda.SFC", "/r/", "RPG");
        addGame(2, "Mario Kart", "kart.smc", "/r/", "Racing");
        addGame(3, "/invisible", "hidden.smc", "/r/");
        addGame(4, "*pack.zip", "pack.zip", "/r/");
        // The same file name in another folder, with the tagged caption refresh would give it.
        addGame(5, "Super Mario World (2)", "mario.smc", "/more/");
        addGame(6, QString::fromUtf8("\xc3\x89t\xc3\xa9 Fou"), "summer.smc", "/r/");
        addGame(7, "Kid", QString::fromUtf8("gar\xc3\xa7on.smc"), "/r/");
        QStringList captions;
        // GameList_Matches returns slot indexes into GameList.
        for (const int index : GameList_Matches(text)) captions << GameList[index].Title;
        QCOMPARE(captions, found);
        // A caption changed since the last search is searched as it is now.
        GameList[1].Title = "Link";
        QVERIFY(GameList_Matches("zelda").contains(1)); // its file name still matches
        // Neither the new caption nor the file name holds this text, so slot 1 no longer matches
        // it.
        QVERIFY(!GameList_Matches("ZELDA3").contains(1));
        // The new caption is searched, so no older copy of the captions is used.
        QVERIFY(GameList_Matches("link").contains(1));
    }

    // The manager's buttons: add through the input box, remove moves the games, close saves.
    void groupManager()
    {
        GroupList[0] = "Racing";
        GroupList[1] = "RPG";
        // This game's group "racing" differs in case from the listed "Racing", yet removing
        // "Racing" below moves it as well.
        addGame(0, "Mario Kart", "mk.smc", "/r/", "racing");
        addGame(1, "F-Zero", "fz.smc", "/r/", "Racing");
        addGame(2, "Zelda", "z.smc", "/r/", "RPG");
        // Constructing the dialog fills its list from GroupList and logs a "Loaded Group Manager"
        // banner.
        frmGroupManager manager;
        QCOMPARE(manager.windowTitle(), QString("Group Manager"));
        // Only the two custom groups are listed; the fixed group is not shown.
        QCOMPARE(manager.lstGroupList()->count(), 2);
        QVERIFY(m_log.text.contains("\r\n\r\n=== Loaded Group Manager ==="));

        // The first click gets "Puzzle" and the second gets no answer, as if the box were
        // cancelled.
        m_prompts.textAnswers = {QString("Puzzle"), std::nullopt};
        QTest::mouseClick(manager.cmdAdd(), Qt::LeftButton);
        QCOMPARE(m_prompts.calls.first().text, QString("Enter the new group's caption:"));
        QCOMPARE(m_prompts.calls.first().title, QString("Create Group"));
        QCOMPARE(manager.lstGroupList()->count(), 3);
        QTest::mouseClick(manager.cmdAdd(), Qt::LeftButton); // cancelled: nothing added, nothing said
        QCOMPARE(manager.lstGroupList()->count(), 3);
        QCOMPARE(m_prompts.messages(), QStringList());

        // A refused name is said why.
        m_prompts.textAnswers = {QString("  "), QString("racing"), QString("ungrouped")};
        // Three clicks use the three answers in order: a name of blanks only, a name differing
        // only in case, and the fixed group in lower case.
        for (int i = 0; i < 3; ++i) QTest::mouseClick(manager.cmdAdd(), Qt::LeftButton);
        // The duplicate message quotes the stored spelling "Racing", not the typed one.
        QCOMPARE(m_prompts.messages(), (QStringList{"A group needs a name.",
                                                    "A group named \"Racing\" already exists (names are compared ignoring case).",
                                                    "\"Ungrouped\" is the fixed group that holds every game not in another group."}));
        QCOMPARE(manager.lstGroupList()->count(), 3);

        // Remove works on a selected group only.
        QVERIFY(!manager.cmdRemove()->isEnabled());

        // Selecting row 0 ("Racing") enables Remove.
        manager.lstGroupList()->setCurrentRow(0);
        QVERIFY(manager.cmdRemove()->isEnabled());
        QTest::mouseClick(manager.cmdRemove(), Qt::LeftButton);
        QCOMPARE(manager.lstGroupList()->count(), 2);
        // The remaining groups close the gap: "Puzzle", added in slot 2, is now in slot 1.
        QCOMPARE(groupNames(), (QStringList{"RPG", "Puzzle"}));
        // Games in the removed group go to "Ungrouped", whatever the letter case of their group;
        // games in other groups keep theirs.
        QCOMPARE(GameList[0].Group, QString("Ungrouped"));
        QCOMPARE(GameList[1].Group, QString("Ungrouped"));
        QCOMPARE(GameList[2].Group, QString("RPG"));

        // Closing accepts the dialog and saves the group list to the settings file.
        QTest::mouseClick(manager.cmdClose(), Qt::LeftButton);
        QCOMPARE(manager.result(), int(QDialog::Accepted));
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Group List");
        // Keys are two-digit slot numbers, one per group, and none is left for the removed third
        // slot.
        QCOMPARE(file.childKeys(), (QStringList{"00", "01"}));
        QCOMPARE(file.value("01").toString(), QString("Puzzle"));
    }
};

// Covers the per-game records and group list in the settings store, and the text report written to
// a file.
class StorageTest : public QObject {
    Q_OBJECT
    MemoryLog m_log;
    // One temporary folder serves every test of this class and is deleted with the object; tests
    // that reuse a subfolder remove it first.
    QTemporaryDir m_dir;
private slots:
    void init()
    {
        startFresh();
        m_log.attach();
        DebugMode = true;
    }

    // Each row gives a stored ";"-joined record, or none, and the fields the game is expected to
    // have after import.
    void merge_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("fields"); // Title, Group, Emulator, Profile, UnzippedName, UnzippedLongName
        // With no record, the caption comes from the ROM header, so the capitalised header text
        // becomes "Super Mario World".
        QTest::newRow("never saved: header caption") << ""
            << QStringList{"Super Mario World", "Ungrouped", "Default", "Default", "", ""};
        QTest::newRow("stored caption wins") << "My Mario;Racing;Snes9X;Fast"
            << QStringList{"My Mario", "Racing", "Snes9X", "Fast", "", ""};
        // A stored group that no longer exists falls back to "Ungrouped"; the other fields are
        // kept.
        QTest::newRow("group gone") << "Some Title;Sports;Snes9X;Fast"
            << QStringList{"Some Title", "Ungrouped", "Snes9X", "Fast", "", ""};
        // A record with the caption alone leaves emulator and profile empty rather than "Default".
        QTest::newRow("title only") << "Just A Title"
            << QStringList{"Just A Title", "Ungrouped", "", "", "", ""};
        QTest::newRow("six fields") << "Zipped;Racing;ZSnes;Default;MARIO~1.SMC;mario world.smc"
            << QStringList{"Zipped", "Racing", "ZSnes", "Default", "MARIO~1.SMC", "mario world.smc"};
        // Fields after the sixth are ignored.
        QTest::newRow("extra fields ignored") << "T;Racing;Nlke;P;a;b;c;d"
            << QStringList{"T", "Racing", "Nlke", "P", "a", "b"};
        // An empty stored caption makes the whole record count as absent, so every field takes its
        // default, group included.
        QTest::newRow("empty caption: header caption") << ";Racing;Nlke;P"
            << QStringList{"Super Mario World", "Ungrouped", "Default", "Default", "", ""};
        // A stored group that matches a listed one ignoring case is kept in its stored spelling.
        QTest::newRow("stored group in other case") << "T;RACING;Nlke;P"
            << QStringList{"T", "RACING", "Nlke", "P", "", ""};
    }
    void merge()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, fields);
        // Lets the rows that store "Racing" keep that group.
        GroupList[0] = "Racing";
        const QString folder = m_dir.path() + "/Roms/";
        writeFile(folder + "Mario.SMC", makeRomImage("SUPER MARIO WORLD"));
        // The placeholder caption is replaced on import; the real file name is "Mario.SMC".
        addGame(0, "mario.smc", "Mario.SMC", folder);
        if (!stored.isEmpty())
            SaveSetting(AppTitle, "Game List\\" + folder.toLower(), "mario.smc", stored);
        // The "reg" target reads from the settings store, and the log names it "Registry".
        GameList_Import("reg", "");
        const Game& g = GameList[0];
        QCOMPARE((QStringList{g.Title, g.Group, g.Emulator, g.Profile, g.UnzippedName, g.UnzippedLongName}), fields);
        QVERIFY(m_log.text.contains("\r\nImporting GameList from: Registry...Done."));
    }

    void saveFieldsAndLayout()
    {
        // A folder holding a blank and ";" still makes one section.
        addGame(0, "Super Game", "Game.smc", "/Roms/A B;c/");
        addGame(1, "Zip Game", "pack.zip", "/Roms/A B;c/", "Racing");
        GameList[1].UnzippedName = "GAME~1.SMC";
        GameList[1].UnzippedLongName = "game one.smc";
        addGame(2, "Half", "half.zip", "/Roms/A B;c/");
        GameList[2].UnzippedName = "HALF.SMC";
        GameList_Export("reg", "");
        QSettings file(settingsFile(), QSettings::IniFormat);
        // The section is the folder in lower case with its ";" kept; keys are the file names in
        // their own case.
        const QString section = "Game List\\/roms/a b;c/";
        QCOMPARE(file.value(section + "Game.smc").toString(), QString("Super Game;Ungrouped;Default;Default"));
        // Both unzipped names are set, so six fields are written.
        QCOMPARE(file.value(section + "pack.zip").toString(), QString("Zip Game;Racing;Default;Default;GAME~1.SMC;game one.smc"));
        // With only the first unzipped name set, four fields are written and that name is not
        // stored.
        QCOMPARE(file.value(section + "half.zip").toString(), QString("Half;Ungrouped;Default;Default"));
        QCOMPARE(m_log.text, QString("\r\nExporting GameList to: Registry...Done."));
    }

    // Names that differ only in letter case keep their own records and stable captions over
    // restarts; a rename of one stays with it.
    void caseOnlyNamesKeepTheirRecords()
    {
        // Two files whose names differ only in letter case, with the same header.
        const QString folder = m_dir.path() + "/Case/";
        writeFile(folder + "Zelda.smc", makeRomImage("ZELDA"));
        writeFile(folder + "zelda.smc", makeRomImage("ZELDA"));
        GameFolderList[0] = {folder, 0};
        // A restart saves the table, drops the store's loaded state, and rescans, so every round
        // reads back what the previous one wrote.
        auto restart = [&] {
            GameList_Export("reg", "");
            SettingsStore_Reset();
            GameList_Refresh();
        };
        GameList_Refresh();
        // Names the lower-case file "Mine" wherever the scan placed it.
        GameList[GameList[0].Filename == "zelda.smc" ? 0 : 1].Title = "Mine";
        // Several rounds show that the captions do not drift, for example by being tagged again.
        for (int i = 0; i < 4; ++i) restart();
        QStringList captions;
        for (int i = 0; i < 2; ++i) captions << GameList[i].Filename + "=" + GameList[i].Title;
        // Sorting removes any dependence on which slot each file landed in.
        captions.sort();
        QCOMPARE(captions, (QStringList{"Zelda.smc=Zelda", "zelda.smc=Mine"}));
    }

    // A store written with the lower-cased keys of older versions still loads; its record moves
    // to the game's own key, and goes to the game of exactly that name when there is one.
    void lowerCaseKeysOfOlderStores_data()
    {
        QTest::addColumn<QStringList>("files");
        // Expected "file=caption" pairs, sorted.
        QTest::addColumn<QStringList>("captions"); // file=caption, sorted
        QTest::newRow("one game") << QStringList{"Zelda.smc"} << QStringList{"Zelda.smc=Stored"};
        QTest::newRow("lower-case name present") << QStringList{"Zelda.smc", "zelda.smc"}
                                                 << QStringList{"Zelda.smc=Zelda", "zelda.smc=Stored"};
    }
    void lowerCaseKeysOfOlderStores()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, captions);
        const QString folder = m_dir.path() + "/Old/";
        QDir(folder).removeRecursively();
        for (const QString& name : files) writeFile(folder + name, makeRomImage("ZELDA"));
        // The record is written under the lower-case key only.
        SaveSetting(AppTitle, "Game List\\" + folder.toLower(), "zelda.smc", "Stored;Ungrouped;Default;Default");
        GameFolderList[0] = {folder, 0};
        GameList_Refresh();
        QStringList shown;
        for (int i = 0; i < files.size(); ++i) shown << GameList[i].Filename + "=" + GameList[i].Title;
        shown.sort();
        QCOMPARE(shown, captions);
        GameList_Export("reg", "");
        // Flushes the store to disk before QSettings reads the file directly.
        SettingsStore_Sync(AppTitle);
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Game List\\" + folder.toLower());
        QStringList keys = file.childKeys();
        keys.sort();
        QStringList expected = files;
        expected.sort();
        // After export there is exactly one key per file, in its own case; in the one-game row the
        // lower-case key is no longer there.
        QCOMPARE(keys, expected);
    }

    // ";" separates the stored fields: captions made from headers and file names never hold one,
    // and whatever a game holds, its fields never shift.
    void semicolonsNeverShiftFields_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QString>("caption");
        // With no header, the caption comes from the file name, with its ";" turned into ",".
        QTest::newRow("file name") << "semi;colon.smc" << QByteArray() << "*semi,colon.smc";
        // A header title holding ";" becomes "A, B".
        QTest::newRow("header title") << "game.smc" << QByteArray("A;B") << "A, B";
    }
    void semicolonsNeverShiftFields()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, title);
        QFETCH(QString, caption);
        const QString folder = m_dir.path() + "/Semi/";
        QDir(folder).removeRecursively();
        // Without a title the file holds plain text, so no header caption is found.
        writeFile(folder + fileName, title.isEmpty() ? QByteArray("no header") : makeRomImage(title));
        GameFolderList[0] = {folder, 0};
        GroupList[0] = "Racing";
        GameList_Refresh();
        QCOMPARE(GameList[0].Title, caption);
        GameList[0].Group = "Racing";
        GameList[0].Emulator = "Snes9X";
        // A ";" in a field the user sets comes back as "," after a save and a rescan, and the
        // fields after it stay in place.
        GameList[0].Profile = "Fast;er";
        GameList_Export("reg", "");
        SettingsStore_Reset();
        GameList_Refresh();
        QCOMPARE((QStringList{GameList[0].Title, GameList[0].Group, GameList[0].Emulator, GameList[0].Profile}),
                 (QStringList{caption, "Racing", "Snes9X", "Fast,er"}));
    }

    void groupNameWithSemicolonRefused()
    {
        ScriptedPrompts prompts;
        // Installs this test's own prompt handler in place of the one init attached.
        prompts.attach();
        QVERIFY(!GroupList_Add("A;B"));
        QVERIFY(!GroupList_AddAnswered(QString("A;B")));
        QCOMPARE(groupNames(), QStringList());
        // The two refusals together show one message, which explains the rule.
        QCOMPARE(prompts.messages(), QStringList{"A group name cannot hold \";\": it separates what is stored of each game."});
    }

    // Values of games no longer listed stay; one save of fewer groups leaves no stale key.
    void staleKeys()
    {
        // A record of a game whose folder is not scanned.
        SaveSetting(AppTitle, "Game List\\/gone/", "old.smc", "Old;Ungrouped;Default;Default");
        GroupList[0] = "A"; GroupList[1] = "B"; GroupList[2] = "C";
        GroupList_Export("reg", "");
        GroupList_Clear();
        GroupList[0] = "A"; GroupList[1] = "C";
        // The second save writes two groups; key "02" from the first save must not remain.
        GroupList_Export("reg", "");
        // Saving the game list leaves records of unlisted games untouched.
        GameList_Export("reg", "");
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Group List");
        QCOMPARE(file.childKeys(), (QStringList{"00", "01"}));
        QCOMPARE(file.value("01").toString(), QString("C"));
        file.endGroup();
        QCOMPARE(file.value("Game List\\/gone/old.smc").toString(), QString("Old;Ungrouped;Default;Default"));

        GroupList_Clear();
        // Target words are matched ignoring case, so "REGISTRY" reads from the store.
        GroupList_Import("REGISTRY", "");
        QCOMPARE(groupNames(), (QStringList{"A", "C"}));
    }

    // Only the log is compared: "file" and "ini" act on the named file, "FILE" is taken for the
    // game list, and "floppy" logs nothing.
    void targetWords()
    {
        GroupList_Import("file", "g.txt");
        GroupList_Export("ini", "g.txt");
        GameList_Import("FILE", "l.txt");
        GameList_Import("floppy", "l.txt");
        GroupList_Export("floppy", "");
        QCOMPARE(m_log.text, QString("\r\nImporting GroupList from file: g.txt"
                                     "Exporting GroupList to file: g.txt"
                                     "\r\nImporting GameList from file: l.txt..."));
        // None of these calls creates the settings file.
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void reportFile()
    {
        // Given without a trailing slash; the export adds one, as the check at the end shows.
        Settings.ExportFolder = m_dir.path();
        // The stored ROM count is printed as it is, and this path gets a trailing slash during
        // export.
        GameFolderList[0] = {"/roms/snes", 12};
        GameFolderList[1] = {"/roms/empty/", 0};
        // The upper-case folder is matched to "/roms/snes" ignoring case, and the report prints
        // its file name in lower case.
        addGame(0, "Super Mario World", "SMW.smc", "/ROMS/SNES/");
        // A caption exactly 30 characters long still gets a blank before the file name.
        addGame(1, "A Title That Is Exactly 30 Ch.", "long.sfc", "/roms/snes/");
        // A game whose folder is not in the folder list does not appear in the report.
        addGame(2, "Other", "other.smc", "/elsewhere/");
        GameList_Export("file", "list.txt");
        QFile file(m_dir.path() + "/list.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString dashes(60, '-');
        // For each folder the report has a dashed line, the path, the padded ROM count, a blank
        // line, rows numbered with three digits and captions padded so the file names line up,
        // then a closing dashed line; an empty folder gets the frame with no rows.
        const QString expected =
            "Game List Generated By: Cartobox\r\n"
            "\r\n" + dashes + "\r\n"
            "Folder:    /roms/snes/\r\n"
            "ROM Count:  12 \r\n"
            "\r\n"
            "001) Super Mario World             smw.smc\r\n"
            "002) A Title That Is Exactly 30 Ch. long.sfc\r\n"
            + dashes + "\r\n"
            "\r\n" + dashes + "\r\n"
            "Folder:    /roms/empty/\r\n"
            "ROM Count:  0 \r\n"
            "\r\n"
            + dashes + "\r\n";
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);
        QCOMPARE(Settings.ExportFolder, m_dir.path() + "/");
        QCOMPARE(GameFolderList[0].Path, QString("/roms/snes/"));
        QCOMPARE(m_log.text, QString("\r\nExporting GameList to file: list.txt...Done."));
    }
};

// Covers listing folders into the table, a full table, missing folders, the full refresh, its
// background variant, and the library object that owns the entries.
class ScanTest : public QObject {
    Q_OBJECT
    MemoryLog m_log;
    // Attached only by the background rescan test.
    ScriptedPrompts m_prompts;
private slots:
    void init()
    {
        startFresh();
        m_log.attach();
        DebugMode = true;
    }

    void patternsAndOrder()
    {
        QTemporaryDir dir;
        // Mixes accepted extensions in various cases with names that must be skipped: a text file,
        // a hidden file, a name with no extension, and a trailing ".bak".
        for (const char* name : {"mario.SMC", "Zelda.sfc", "readme.txt", "pack.ZIP", "disk.1", "disk.2",
                                 "b.058", "c.078", "d.FIG", "e.swc", ".hidden.smc", "smc", "x.smc.bak"})
            writeFile(dir.path() + "/" + name, "x");
        writeFile(dir.path() + QString::fromUtf8("/\u00C9clair.smc"), "x");
        // A folder whose name ends in ".smc" must not be taken as a game.
        QDir().mkpath(dir.path() + "/folder.smc");
        // A link to a game is a game; a link to a folder or to nothing is not.
        QVERIFY(QFile::link(dir.path() + "/mario.SMC", dir.path() + "/linked.smc"));
        QVERIFY(QFile::link(dir.path() + "/folder.smc", dir.path() + "/dirlink.smc"));
        QVERIFY(QFile::link(dir.path() + "/gone.smc", dir.path() + "/broken.smc"));
        GameFolderList[0].Path = dir.path() + "/";
        GameList_ImportFileList(dir.path() + "/");
        QStringList names;
        // Reads slots up to the first empty file name, which ends the listed games.
        for (int i = 0; !GameList[i].Filename.isEmpty(); ++i) names << GameList[i].Filename;
        // Names are ordered ignoring case, with the accented name after "Zelda.sfc".
        QCOMPARE(names, (QStringList{"b.058", "c.078", "d.FIG", "disk.1", "e.swc", "linked.smc", "mario.SMC",
                                     "pack.ZIP", "Zelda.sfc", QString::fromUtf8("\u00C9clair.smc")}));
        // The folder entry with this path gets the number of games found.
        QCOMPARE(GameFolderList[0].RomCount, qint16(10));
        const Game& g = GameList[6];
        // A scanned game's caption is its file name in lower case, without a star.
        QCOMPARE(g.Title, QString("mario.smc"));
        QCOMPARE(g.Folder, dir.path() + "/");
        QCOMPARE(g.Group, QString("Ungrouped"));
        QCOMPARE(g.Emulator, QString("Default"));
        QCOMPARE(g.Profile, QString("Default"));
        QCOMPARE(m_log.text, "\r\nImporting files from: " + dir.path() + "/...Done.");
    }

    void fullTable()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 20; ++i) writeFile(dir.path() + QString("/g%1.smc").arg(i, 2, 10, QChar('0')), "x");
        // Slots 0..989 are taken, so only 10 of the 20 files fit.
        for (int i = 0; i < 990; ++i) addGame(i, "t", QString("x%1").arg(i), "/x/");
        GameFolderList[0].Path = dir.path() + "/";
        // Passed without a trailing slash; stored games get one, and the log shows the path as
        // passed.
        GameList_ImportFileList(dir.path());
        // g00..g09 fill slots 990..999, so the last slot holds g09.
        QCOMPARE(GameList[999].Filename, QString("g09.smc"));
        QCOMPARE(GameList[999].Folder, dir.path() + "/");
        // The ROM count is all 20 files found, not just the 10 stored.
        QCOMPARE(GameFolderList[0].RomCount, qint16(20));
        QCOMPARE(m_log.text, "\r\nImporting files from: " + dir.path() +
                                 "...\r\nError #9 accured in GameList_ImportFileList");
    }

    // A rescan whose reading ran off the window's thread (folders listed, headers of the games
    // without a record read there) leaves the list as the plain rescan does.
    void rescanAsLongWork()
    {
        m_prompts.attach();
        QTemporaryDir dir;
        const QString first = dir.path() + "/first/", second = dir.path() + "/second/";
        writeFile(first + "Kept.smc", makeRomImage("KEPT HEADER"));
        writeFile(first + "Read.sfc", makeRomImage("FROM THE HEADER"));
        writeFile(second + "Same.sfc", makeRomImage("FROM THE HEADER"));
        writeFile(second + "noheader.smc", "x");
        // GameList_StoreSection gives the section name for a folder; the record gives Kept.smc its
        // caption and emulator.
        SaveSetting(AppTitle, GameList_StoreSection(first), "Kept.smc", "My Caption;Ungrouped;Snes9X;Default");
        GameFolderList[0] = {first, 0};
        GameFolderList[1] = {second, 0};
        // A folder that does not exist is reported as unreadable instead of stopping the scan.
        GameFolderList[2] = {dir.path() + "/missing/", 0};
        // Lists each filled slot as path|caption|emulator, stopping at the first empty file name.
        auto table = [] {
            QStringList rows;
            for (int i = 0; i < GameListSize && !GameList[i].Filename.isEmpty(); ++i)
                rows << GameList[i].Folder + GameList[i].Filename + "|" + GameList[i].Title + "|" + GameList[i].Emulator;
            return rows;
        };
        GameList_Refresh();
        const QStringList plain = table();
        // Kept, Read, Same and noheader; the missing folder adds nothing.
        QCOMPARE(plain.size(), 4);
        QVERIFY(plain.contains(first + "Kept.smc|My Caption|Snes9X"));
        // Empties the table so that the background rescan builds it from nothing.
        GameList_Clear();
        QVERIFY(GameList_RefreshAsLongWork());
        QCOMPARE(table(), plain);
        // Only the missing folder is reported.
        QCOMPARE(GameList_UnreadableFolders.size(), 1);
        // The reading alone: no store is asked, and a stop ends it.
        const GameScanRead read = GameScan_Read(GameScan_Folders(), GameScan_RecordedKeys(GameScan_Folders()));
        // Titles are keyed by full path; Kept.smc has a record, so it is not read.
        QCOMPARE(read.Titles.size(), 3); // every game but the one with a record
        QVERIFY(!read.Titles.contains(first + "Kept.smc"));
    }

    // The library owns its games: found by file, changed through it, and a move (a rename)
    // carries the entry and tells each store once, in the order they began to listen; a store
    // listening again replaces its listener; what could not follow comes back.
    void libraryOwnsItsGames()
    {
        // The folder is given without its trailing slash, and the caption is made from the file
        // name.
        GameList[0] = {"*a.sfc", "a.sfc", "", "", "/r", "Ungrouped", "Default", "Default"};
        GameList[1] = {"Beta", "b.sfc", "", "", "/r/", "Ungrouped", "Default", "Default"};
        // Tells the library the table has changed.
        GameList_Changed();
        // Lookup takes a folder and file name; "/r/" finds the entry stored with "/r".
        QCOMPARE(library().find({"/r/", "b.sfc"})->Title, QString("Beta"));
        QVERIFY(!library().find({"/r/", "B.sfc"})); // letter case names another file
        // An entry written in place, without a word, is still found.
        GameList[2] = {"Gamma", "c.sfc", "", "", "/r/", "Ungrouped", "Default", "Default"};
        QCOMPARE(library().find({"/r/", "c.sfc"})->Title, QString("Gamma"));

        QStringList told;
        // Listeners are registered by name, and the second argument is called with each entry that
        // changes.
        library().listenChanged("Test", [&told](const GameFile& File) { told << "changed " + File.Name; });
        // setGroup returns true for a known entry and false for an unknown one; the listener hears
        // only the successful change.
        QVERIFY(library().setGroup({"/r/", "b.sfc"}, "Mine"));
        QVERIFY(!library().setGroup({"/r/", "gone.sfc"}, "Mine"));
        QCOMPARE(told, QStringList{"changed b.sfc"});
        // An empty function removes the named listener.
        library().listenChanged("Test", {});

        told.clear();
        library().listenMoved("TestFirst", [&told](const GameFile& From, const GameFile& To) {
            told << "first " + From.Name + ">" + To.Name;
            return QString();
        });
        library().listenMoved("TestSecond", [&told](const GameFile&, const GameFile& To) {
            // The entry has its new name by the time the stores hear of it.
            told << "second " + (library().find(To) ? QString("found") : QString("missing"));
            return QString("could not");
        });
        // Registering "TestFirst" again replaces its function but keeps its first place, so "first
        // again" is told before "second".
        library().listenMoved("TestFirst", [&told](const GameFile& From, const GameFile&) {
            told << "first again " + From.Name;
            return QString();
        });
        // moved returns the non-empty answers listeners give, here the one refusal.
        QCOMPARE(library().moved({"/r/", "a.sfc"}, {"/r/", "z.sfc"}), QStringList{"could not"});
        QCOMPARE(told, (QStringList{"first again a.sfc", "second found"}));
        // A caption made from the old file name is made from the new one.
        QCOMPARE(library().find({"/r/", "z.sfc"})->Title, QString("*z.sfc"));
        QVERIFY(!library().find({"/r/", "a.sfc"}));
        // Removes both listeners so that they capture no stale reference after this test.
        library().listenMoved("TestFirst", {});
        library().listenMoved("TestSecond", {});
    }

    void missingFolders()
    {
        QTemporaryDir dir;
        // writeFile returns the path it wrote.
        const QString file = writeFile(dir.path() + "/file.smc", "x");
        // The preset count of 7 shows that a failed scan leaves it alone.
        GameFolderList[0] = {dir.path() + "/missing/", 7};
        GameList_ImportFileList(dir.path() + "/missing/");
        // A file path is not a folder; like the missing folder, it adds no game.
        GameList_ImportFileList(file);
        QCOMPARE(GameList[0].Filename, QString());
        QCOMPARE(GameFolderList[0].RomCount, qint16(7));
        QVERIFY(m_log.text.endsWith("...\r\nError #76 accured in GameList_ImportFileList"));
    }

    // The whole rebuild: two folders, stored values merged, same captions tagged, progress shown.
    void refresh()
    {
        QTemporaryDir dir;
        // The second folder name holds an accented letter, a blank and ";".
        const QString a = dir.path() + "/a/", b = dir.path() + QString::fromUtf8("/b \xc3\xa9;x/");
        writeFile(a + "mario.smc", makeRomImage("SUPER MARIO WORLD"));
        writeFile(a + "tetris.sfc", makeRomImage("TETRIS"));
        writeFile(b + "mario.smc", makeRomImage("SUPER MARIO WORLD"));
        // An empty header title makes the caption come from the file name, with ";" turned into
        // ",".
        writeFile(b + QString::fromUtf8("\xc3\xa9t\xc3\xa9;1.smc"), makeRomImage(""));
        // Thousands of files that are not games, which the scan must pass over without listing or
        // counting them.
        for (int i = 0; i < 3000; ++i) writeFile(b + QString("note%1.txt").arg(i), "x");
        GameFolderList[0].Path = a;
        GameFolderList[1].Path = b;
        GroupList[0] = "Puzzle";
        // The stored record gives the Tetris entry its caption and group.
        SaveSetting(AppTitle, "Game List\\" + a.toLower(), "tetris.sfc", "Tetris!;Puzzle;Snes9X;Fast");

        GameList_Refresh();
        // Folders are scanned in list order, so the first folder's games come first.
        QCOMPARE(GameList[0].Title, QString("Super Mario World"));
        QCOMPARE(GameList[1].Title, QString("Tetris!"));
        QCOMPARE(GameList[1].Group, QString("Puzzle"));
        // The same header in the second folder gets the duplicate tag.
        QCOMPARE(GameList[2].Title, QString("Super Mario World (2)"));
        QCOMPARE(GameList[3].Title, QString::fromUtf8("*\xc3\xa9t\xc3\xa9,1.smc"));
        QCOMPARE(GameList[4].Filename, QString());
        // Only the two games count; the text files do not.
        QCOMPARE(GameFolderList[1].RomCount, qint16(2));
        // A refresh first clears the table.
        QVERIFY(m_log.text.startsWith("\r\nGameList array cleared."));
        QVERIFY(m_log.text.contains("Duplicates Found? True"));
    }

    void emptyFolderList()
    {
        // With no folders, the log shows the refresh order: clear, import records, then tag an
        // empty list.
        GameList_Refresh();
        QCOMPARE(m_log.text, QString("\r\nGameList array cleared.\r\nImporting GameList from: Registry...Done."
                                     "\r\nTagging duplicate entries within GameList...List is empty"));
    }
};

// Runs the four test classes as one test program.
CARTOBOX_TEST_MAIN(new GameListTest, new GroupsTest, new StorageTest, new ScanTest)

#include "tst_library.moc"
