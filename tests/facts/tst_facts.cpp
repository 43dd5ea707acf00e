#include "testsupport.h"

#include "facts/clrmamepro.h"
#include "facts/gamefacts.h"
#include "facts/retroarchdb.h"
#include "facts/factsearch.h"
#include "facts/factsources.h"
#include "facts/factsstore.h"
#include "facts/rahash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

namespace {
const QString kSnesRdb = FIXTURES_DIR "/libretro-database/rdb/Nintendo - Super Nintendo Entertainment System.rdb";

QByteArray bigEndian64(quint64 Value)
{
    QByteArray bytes(8, '\0');
    qToBigEndian(Value, bytes.data());
    return bytes;
}

// A database in RetroArch's layout: the magic, the offset of the closing map, the records.
QByteArray rdbOf(const QByteArray& Records, int Count)
{
    const QByteArray closing = "\xc0\x81\xa5" "count" + QByteArray(1, char(Count));
    return QByteArray("RARCHDB", 8) + bigEndian64(quint64(16 + Records.size() + 1)) + Records + closing;
}

QByteArray msgText(const QByteArray& Text) { return QByteArray(1, char(0xa0 | Text.size())) + Text; }
QByteArray msgBytes(const QByteArray& Bytes) { return "\xc4" + QByteArray(1, char(Bytes.size())) + Bytes; }
// A record of a name, a CRC and a genre (a map of three pairs).
QByteArray rdbGame(const QByteArray& Name, const QByteArray& Crc, const QByteArray& Genre)
{
    return "\x83" + msgText("name") + msgText(Name) + msgText("crc") + msgBytes(Crc) + msgText("genre") + msgText(Genre);
}
} // namespace

class FactsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // libretro's metadat folder as it is published: every field's file read, the facts of one
    // game gathered by its CRC from the files of each field.
    void metadatFolder()
    {
        MetadatIndex index;
        QStringList problems;
        const int read = index.addFolder(FIXTURES_DIR "/libretro-database/metadat", &problems);
        QCOMPARE(problems, QStringList());
        QCOMPARE(read, 11);
        QVERIFY(index.size() > 3000);
        const GameFacts soccer = index.factsOf(0x05FBB855); // '96 Zenkoku Koukou Soccer Senshuken (Japan)
        QCOMPARE(soccer.value(Fact::Developer).Value, QString("Magical Company"));
        QCOMPARE(soccer.value(Fact::Genre).Value, QString("Sports"));
        QCOMPARE(soccer.value(Fact::Players).Value, QString("2"));
        QCOMPARE(soccer.value(Fact::Developer).Source, FactSource::Metadat);
        QVERIFY(index.factsOf(0x12345678).isEmpty()); // a game no source knows: no facts, no guess
    }

    // GameDataBase's table, by SHA-1: the original title, the date, and from the tags the players
    // with their modes, the genre and the peripherals.
    void gameDataBaseTable()
    {
        GameDataBaseIndex index;
        QString problem;
        QVERIFY(index.addFile(FIXTURES_DIR "/GameDataBase/console_nintendo_superfamicom_snes.csv", &problem));
        QVERIFY(index.size() > 3000);
        const GameFacts shogi = index.factsOf("C8F24DE4078170D14C729083A29758F05051C27B");
        QCOMPARE(shogi.value(Fact::OriginalTitle).Value, QString::fromUtf8("4\u4EBA\u5C06\u68CB"));
        QCOMPARE(shogi.value(Fact::Players).Value, QString("4"));
        QCOMPARE(shogi.value(Fact::PlayModes).Value, QString("co-op, versus"));
        QCOMPARE(shogi.value(Fact::Genre).Value, QString("Board (shougi)"));
        QCOMPARE(shogi.value(Fact::Year).Value, QString("1995"));
        QCOMPARE(shogi.value(Fact::Month).Value, QString("07"));
        QCOMPARE(shogi.value(Fact::Developer).Source, FactSource::GameDataBase);
        QCOMPARE(index.factsOf("265ab3cf95e4816c46bfd7d6a5a0bdac9d659cb2").value(Fact::Peripherals).Value, QString("Super Scope, Mouse"));
        // A row whose quoting is broken ends the reading there, with its line; the rows before count.
        GameDataBaseIndex broken;
        writeFile(m_dir.path() + "/broken.csv", "Title,Tags,SHA1\n"
                                                "Good,#genre:puzzle,c8f24de4078170d14c729083a29758f05051c27b\n"
                                                "\"Bad, no end,#genre:rpg,265ab3cf95e4816c46bfd7d6a5a0bdac9d659cb2\n"
                                                "After,#genre:sports,0000000000000000000000000000000000000001\n");
        QVERIFY(!broken.addFile(m_dir.path() + "/broken.csv", &problem));
        QCOMPARE(problem, QString("a quoted field is not closed (line 3)"));
        QCOMPARE(broken.factsOf("C8F24DE4078170D14C729083A29758F05051C27B").value(Fact::Genre).Value, QString("Puzzle"));
        QCOMPARE(broken.size(), 1);
        // A file that is not that table says so.
        writeFile(m_dir.path() + "/other.csv", "Name,Size\nA,1\n");
        QVERIFY(!index.addFile(m_dir.path() + "/other.csv", &problem));
        QCOMPARE(problem, QString("it is not a GameDataBase table (no SHA1 and Tags columns)"));
    }

    // RetroArch's own SNES database as it is published: every record read, and a game found by
    // its SHA-1 and, for a caller that knows only the CRC32, by CRC32 and size.
    void retroArchDatabase()
    {
        QFile file(kSnesRdb);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        int withSha1 = 0;
        const int read = RetroArchDb_Read(file.readAll(), [&](RdbRecord&& record) { withSha1 += record.Sha1.size() == 20; }, &error);
        QCOMPARE(error, QString());
        QCOMPARE(read, 7762);
        QCOMPARE(withSha1, 7678);

        RetroArchDbIndex index;
        QVERIFY(index.addFile(kSnesRdb, &error));
        const QByteArray contraSha1 = QByteArray::fromHex("265886E3F665ADF2507E7B2F08B6B2ED9D0018B2");
        const GameFacts contra = index.factsOf(contraSha1, 0x84DA7CFE, 1048576);
        QCOMPARE(contra.value(Fact::Genre).Value, QString("Shoot'em Up"));
        QCOMPARE(contra.value(Fact::Developer).Value, QString("Konami"));
        QCOMPARE(contra.value(Fact::Year).Value, QString("1992"));
        QCOMPARE(contra.value(Fact::Genre).Source, FactSource::RetroArchDatabase);
        QCOMPARE(index.factsOf({}, 0x84DA7CFE, 1048576), contra);
        QVERIFY(index.factsOf({}, 0x84DA7CFE, 1048576 + 512).isEmpty()); // the size must agree too
        QVERIFY(index.factsOf(QByteArray(20, 'x'), 0x84DA7CFE, 1048576).isEmpty()); // another SHA-1 is another game

        // The same game in the metadat files (by CRC) and in GameDataBase's table (by SHA-1).
        MetadatIndex metadat;
        QStringList problems;
        metadat.addFolder(FIXTURES_DIR "/libretro-database/metadat", &problems);
        QCOMPARE(metadat.factsOf(0x84DA7CFE).value(Fact::Genre).Value, QString("Shoot'em Up"));
        GameDataBaseIndex table;
        QVERIFY(table.addFile(FIXTURES_DIR "/GameDataBase/console_nintendo_superfamicom_snes.csv", &error));
        QCOMPARE(table.factsOf(contraSha1.toHex()).value(Fact::Developer).Value, QString("Konami"));
    }

    void damagedDatabase_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("error");
        const QByteArray two = rdbGame("A", QByteArray::fromHex("0000abcd"), "Shooter") + rdbGame("B", QByteArray::fromHex("0000abce"), "RPG");
        QTest::newRow("whole") << rdbOf(two, 2) << 2 << "";
        QTest::newRow("not a database") << QByteArray("game ( )") << 0 << "it is not a RetroArch database";
        QTest::newRow("truncated") << rdbOf(two, 2).left(16 + two.size() - 3) << 1 << "it is cut short after 1 records";
        // A map that claims four billion pairs in five bytes.
        QTest::newRow("map bomb") << rdbOf(rdbGame("A", QByteArray::fromHex("0000abcd"), "Shooter") + "\xdf\xff\xff\xff\xff", 2) << 1 << "record 2 is damaged";
        QTest::newRow("text bomb") << rdbOf("\x81\xa4name\xdb\x7f\xff\xff\xff", 1) << 0 << "it is cut short after 0 records";
        QTest::newRow("nesting bomb") << rdbOf(QByteArray(5000, '\x91'), 1) << 0 << "record 1 is damaged";
        QTest::newRow("not a map") << rdbOf(rdbGame("A", QByteArray::fromHex("0000abcd"), "Shooter") + "\x05", 2) << 1 << "record 2 is not a map of fields";
    }
    // A damaged or hostile database is refused with its reason, and what came before is read.
    void damagedDatabase()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, records);
        QFETCH(QString, error);
        QStringList names;
        QString said;
        QCOMPARE(RetroArchDb_Read(bytes, [&](RdbRecord&& record) { names << record.Name; }, &said), records);
        QCOMPARE(said, error);
        QCOMPARE(names.size(), records);
        if (records > 0) QCOMPARE(names.first(), QString("A"));
        // Through the index, from a file: the records read before the damage are found.
        writeFile(m_dir.path() + "/in.rdb", bytes);
        RetroArchDbIndex index;
        QCOMPARE(index.addFile(m_dir.path() + "/in.rdb", &said), error.isEmpty());
        QCOMPARE(index.factsOf({}, 0xABCD, 100).value(Fact::Genre).Value, records > 0 ? QString("Shooter") : QString());
    }

    // The facts of the player's games: matched by SHA-1 or by CRC32 and size (a copier header
    // left out), the sources in their order of precedence, a hack with its base's facts, a game
    // no source knows without any; kept, so that a second start reads neither images nor files.
    void gamesAndTheirFacts()
    {
        const QString games = m_dir.path() + "/store/games/", facts = m_dir.path() + "/store/facts/";
        const QString database = m_dir.path() + "/store/history.sqlite";
        const QByteArray shooter = makeRomImage("SHOOTER"), puzzle = makeRomImage("PUZZLE"), unknown = makeRomImage("NOBODY KNOWS");
        writeFile(games + "Shooter.sfc", shooter);
        writeFile(games + "Puzzle (headered).smc", QByteArray(512, '\0') + puzzle);
        writeFile(games + "Unknown.sfc", unknown);
        writeFile(games + "Shooter.ips", "PATCHEOF"); // a hack beside its base, named like it
        const auto crcOf = [](const QByteArray& image) {
            return QByteArray::number(quint32(crc32(0, reinterpret_cast<const Bytef*>(image.constData()), uInt(image.size()))), 16).rightJustified(8, '0');
        };
        const QByteArray shooterSha1 = QCryptographicHash::hash(shooter, QCryptographicHash::Sha1);
        // metadat knows both by CRC; RetroArch's database the shooter by SHA-1; GameDataBase the
        // puzzle by SHA-1 (its genre wins over metadat's).
        writeFile(facts + "metadat/Nintendo - Super Nintendo Entertainment System.dat",
                  "game ( genre \"Metadat Genre\" developer \"Metadat Maker\" rom ( crc " + crcOf(shooter) + " ) )\n"
                  "game ( genre \"Metadat Genre\" users \"2\" rom ( crc " + crcOf(puzzle) + " ) )\n");
        writeFile(facts + "rdb/Nintendo - Super Nintendo Entertainment System.rdb",
                  rdbOf("\x83" + msgText("name") + msgText("Shooter") + msgText("sha1") + msgBytes(shooterSha1) + msgText("genre") +
                            msgText("Shoot'em Up"),
                        1));
        writeFile(facts + "console_nintendo_superfamicom_snes.csv",
                  "Title,Developer,Tags,SHA1\nPuzzle,Tiles Inc.,#genre:puzzle #players:4:vs," +
                      QCryptographicHash::hash(puzzle, QCryptographicHash::Sha1).toHex() + "\n");
        const QList<GameFile> listed{GameFile::at(games, "Shooter.sfc"), GameFile::at(games, "Puzzle (headered).smc"),
                                     GameFile::at(games, "Unknown.sfc"), GameFile::at(games, "Shooter.ips")};

        FactsRefresh refresh = Facts_Refresh(listed, {facts}, database);
        QCOMPARE(refresh.Problems, QStringList());
        QCOMPARE(refresh.FilesRead, 3);
        QCOMPARE(refresh.ImagesRead, 3);
        Facts_Take(std::move(refresh));
        const GameFactsEntry* shot = Facts_Of(GameFile::at(games, "Shooter.sfc"));
        QVERIFY(shot);
        QCOMPARE(shot->Facts.value(Fact::Genre), (SourcedFact{"Shoot'em Up", FactSource::RetroArchDatabase}));
        QCOMPARE(shot->Facts.value(Fact::Developer), (SourcedFact{"Metadat Maker", FactSource::Metadat}));
        const GameFactsEntry* tiles = Facts_Of(GameFile::at(games, "Puzzle (headered).smc"));
        QVERIFY(tiles);
        QCOMPARE(tiles->Facts.value(Fact::Genre), (SourcedFact{"Puzzle", FactSource::GameDataBase}));
        QCOMPARE(tiles->Facts.value(Fact::Players), (SourcedFact{"4", FactSource::GameDataBase}));
        QVERIFY(!Facts_Of(GameFile::at(games, "Unknown.sfc")));
        const GameFactsEntry* hack = Facts_Of(GameFile::at(games, "Shooter.ips"));
        QVERIFY(hack);
        QCOMPARE(hack->Base, games + "Shooter.sfc");
        QCOMPARE(hack->Facts.value(Fact::Genre).Value, QString("Shoot'em Up"));

        // The player's edit goes before every source; gamelist.xml's before the data sets.
        QVERIFY(Facts_SetOwn(GameFile::at(games, "Puzzle (headered).smc"), Fact::Genre, FactSource::Gamelist, "Falling Blocks", database));
        QCOMPARE(Facts_Of(GameFile::at(games, "Puzzle (headered).smc"))->Facts.value(Fact::Genre).Value, QString("Falling Blocks"));
        QVERIFY(Facts_SetOwn(GameFile::at(games, "Puzzle (headered).smc"), Fact::Genre, FactSource::Edit, "Tetris-like", database));
        QVERIFY(Facts_SetOwn(GameFile::at(games, "Unknown.sfc"), Fact::Year, FactSource::Edit, "1994", database));
        QCOMPARE(Facts_Of(GameFile::at(games, "Puzzle (headered).smc"))->Facts.value(Fact::Genre), (SourcedFact{"Tetris-like", FactSource::Edit}));

        // The next start: nothing read again, the same facts, the edits kept.
        const GameFacts shooterFacts = shot->Facts;
        Facts_Forget();
        refresh = Facts_Refresh(listed, {facts}, database);
        QCOMPARE(refresh.FilesRead, 0);
        QCOMPARE(refresh.ImagesRead, 0);
        Facts_Take(std::move(refresh));
        QCOMPARE(Facts_Of(GameFile::at(games, "Shooter.sfc"))->Facts, shooterFacts);
        QCOMPARE(Facts_Of(GameFile::at(games, "Puzzle (headered).smc"))->Facts.value(Fact::Genre).Value, QString("Tetris-like"));
        QCOMPARE(Facts_Of(GameFile::at(games, "Unknown.sfc"))->Facts.value(Fact::Year).Value, QString("1994"));
        // Taking the edit back shows the source's fact again.
        QVERIFY(Facts_SetOwn(GameFile::at(games, "Puzzle (headered).smc"), Fact::Genre, FactSource::Edit, "", database));
        QCOMPARE(Facts_Of(GameFile::at(games, "Puzzle (headered).smc"))->Facts.value(Fact::Genre).Value, QString("Falling Blocks"));

        // A source file changed: the sources are read again (the images' hashes are kept).
        writeFile(facts + "console_nintendo_superfamicom_snes.csv", "Title,Developer,Tags,SHA1\n");
        refresh = Facts_Refresh(listed, {facts}, database);
        QCOMPARE(refresh.FilesRead, 3);
        QCOMPARE(refresh.ImagesRead, 0);
        Facts_Take(std::move(refresh));
        QCOMPARE(Facts_Of(GameFile::at(games, "Puzzle (headered).smc"))->Facts.value(Fact::Players), (SourcedFact{"2", FactSource::Metadat}));
        Facts_Forget();
    }

    // RetroArch's database folder as retroarch.cfg names it (native and Flatpak), else its default.
    void retroArchFolders()
    {
        const QString home = m_dir.path() + "/home";
        QDir().mkpath(home + "/.config/retroarch/database/rdb");
        QCOMPARE(Facts_RetroArchFolders(home, home + "/.config"), QStringList{home + "/.config/retroarch/database/rdb/"});
        writeFile(home + "/.config/retroarch/retroarch.cfg", "content_database_path = \"~/my databases\"\n");
        QDir().mkpath(home + "/my databases");
        const QString flatpak = home + "/.var/app/org.libretro.RetroArch/config/retroarch/";
        QDir().mkpath(flatpak + "database/rdb");
        QCOMPARE(Facts_RetroArchFolders(home, home + "/.config"), (QStringList{home + "/my databases/", flatpak + "database/rdb/"}));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("matching"); // of the games S(hooter), P(uzzle), R(PG)
        QTest::newRow("genre at a word's start") << "genre:shoot" << "" << "S";
        QTest::newRow("not inside a word") << "genre:oot" << "" << "";
        QTest::newRow("accents and case") << "developer:KONAMI genre:shoot'em" << "" << "S";
        QTest::newRow("a word further on") << "genre:up" << "" << "S";
        QTest::newRow("quoted words") << "genre:\"role playing\"" << "" << "R";
        QTest::newRow("maker is either") << "maker:square" << "" << "R";
        QTest::newRow("has a publisher") << "publisher:" << "" << "SR";
        QTest::newRow("one year") << "year:1994" << "" << "R";
        QTest::newRow("years") << "year:1990-1993" << "" << "SP";
        QTest::newRow("a decade") << "year:1990s" << "" << "SPR";
        QTest::newRow("at least two players") << "players:2" << "" << "SP";
        QTest::newRow("four players") << "players:4" << "" << "P";
        QTest::newRow("co-op") << "coop:yes" << "" << "S";
        QTest::newRow("no co-op") << "coop:no" << "" << "PR";
        QTest::newRow("addon") << "addon:mouse" << "" << "P";
        QTest::newRow("region") << "region:japan" << "" << "R";
        QTest::newRow("both conditions") << "players:2 year:1993" << "" << "P";
        QTest::newRow("with plain words") << "super genre:shoot mario" << "super mario" << "S";
        QTest::newRow("unknown field stays plain") << "colour:red" << "colour:red" << "SPR";
        QTest::newRow("field name in capitals") << "GENRE:Puzzle" << "" << "P";
    }
    // field:value words among plain ones: each condition must hold, the plain words are kept for
    // the captions.
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QString, matching);
        const auto facts = [](std::initializer_list<std::pair<Fact, QString>> list) {
            GameFacts made;
            for (const auto& [fact, value] : list) made.insert(fact, {value, FactSource::Metadat});
            return made;
        };
        const QList<std::pair<QChar, GameFacts>> games{
            {'S', facts({{Fact::Genre, "Shoot'em Up"}, {Fact::Developer, "Konami"}, {Fact::Publisher, "Kónami"}, {Fact::Year, "1992"},
                         {Fact::Players, "2"}, {Fact::PlayModes, "co-op"}, {Fact::Region, "USA"}})},
            {'P', facts({{Fact::Genre, "Puzzle"}, {Fact::Year, "1993-07"}, {Fact::Players, "1-4"}, {Fact::PlayModes, "versus"},
                         {Fact::Peripherals, "Mouse, Multitap"}})},
            {'R', facts({{Fact::Genre, "Role-Playing (RPG)"}, {Fact::Publisher, "Square"}, {Fact::Year, "1994"}, {Fact::Players, "1"},
                         {Fact::Region, "Japan"}})},
        };
        const FactQuery query = FactSearch_Parse(text);
        QCOMPARE(query.Plain, plain);
        QString matched;
        for (const auto& [name, gameFacts] : games)
            if (FactSearch_Matches(query, gameFacts)) matched += name;
        QCOMPARE(matched, matching);
    }

    // RetroAchievements' hash, by their library: the same for the image plain, with a copier
    // header and zipped (their SNES rule: the MD5 of the image without the header).
    void retroAchievementsHash()
    {
        const QByteArray image = makeRomImage("ACHIEVER") + QByteArray(64 * 1024, '\x11');
        const QString folder = m_dir.path() + "/ra/";
        writeFile(folder + "plain.sfc", image);
        writeFile(folder + "headered.smc", QByteArray(512, '\0') + image);
        makeZip(folder + "zipped.zip", {{"inside.sfc", image}});
        const QString md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
        for (const QString name : {"plain.sfc", "headered.smc", "zipped.zip"})
            QCOMPARE(Facts_RetroAchievementsHash(GameFile::at(folder, name), {}), md5);
        QCOMPARE(Facts_RetroAchievementsHash(GameFile::at(folder, "missing.sfc"), {}), QString());
    }

    void csvFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "a,b,c" << QStringList{"a", "b", "c"};
        QTest::newRow("empty ends") << ",b," << QStringList{"", "b", ""};
        QTest::newRow("quoted comma") << "\"Zelda, The\",x" << QStringList{"Zelda, The", "x"};
        QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",y" << QStringList{"say \"hi\"", "y"};
    }
    void csvFields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(Facts_CsvFields(line), fields);
    }

    // What is not the form is said, and what was read before it is kept.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("error");
        const QByteArray game = "game ( comment \"A (USA)\" developer \"Maker\" rom ( crc 0000ABCD ) )\n";
        QTest::newRow("whole") << game + game << 2 << "";
        QTest::newRow("empty") << QByteArray() << 0 << "";
        QTest::newRow("quote not closed") << game + "game ( comment \"B" << 1 << "a quoted text is not closed";
        QTest::newRow("ends inside a block") << game + "game ( comment \"B\" rom ( crc 1 )" << 1 << "it ends inside a block";
        QTest::newRow("stray close") << game + ")" << 1 << "a parenthesis closes that was not opened (line 2)";
        QTest::newRow("nameless block") << QByteArray("( x )") << 0 << "a parenthesis opens without a name (line 1)";
        QTest::newRow("too deep") << QByteArray("a ( b ( c ( d ( e ( f ( g ( h ( i ( j ( ) ) ) ) ) ) ) ) ) )") << 0
                                  << "its blocks are nested deeper than 8 levels (line 1)";
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, games);
        QFETCH(QString, error);
        QString said;
        const QList<ClrGame> read = ClrMamePro_Read(text, &said);
        QCOMPARE(read.size(), games);
        QCOMPARE(said, error);
        if (games > 0) {
            QCOMPARE(read.first().Fields.value("comment"), QString("A (USA)"));
            QCOMPARE(read.first().Rom.value("crc"), QString("0000ABCD"));
        }
    }

    // A file of another system is passed over; a file that cannot be read whole is named with
    // its reason, and the games read before the damage count.
    void foldersOfThePlayer()
    {
        const QString folder = m_dir.path() + "/facts/";
        QDir().mkpath(folder + "deep/below");
        writeFile(folder + "Sega - Mega Drive - Genesis.dat", "game ( developer \"Sega\" rom ( crc 0000ABCD ) )");
        writeFile(folder + "deep/below/Nintendo - Super Nintendo Entertainment System.dat",
                  "game ( genre \"Shooter\" rom ( crc 0000ABCD ) )\ngame ( genre \"RPG\" rom ( crc 0000ABCE )");
        MetadatIndex index;
        QStringList problems;
        QCOMPARE(index.addFolder(folder, &problems), 0);
        QCOMPARE(problems, QStringList{folder + "deep/below/Nintendo - Super Nintendo Entertainment System.dat: it ends inside a block"});
        QCOMPARE(index.factsOf(0xABCD).value(Fact::Genre).Value, QString("Shooter"));
        QVERIFY(!index.factsOf(0xABCD).contains(Fact::Developer));
    }
};

CARTOBOX_TEST_MAIN(new FactsTest)
#include "tst_facts.moc"
