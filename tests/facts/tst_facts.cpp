#include "testsupport.h"

#include "facts/clrmamepro.h"
#include "facts/gamefacts.h"

#include <QDir>
#include <QTemporaryDir>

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
        // A file that is not that table says so.
        writeFile(m_dir.path() + "/other.csv", "Name,Size\nA,1\n");
        QVERIFY(!index.addFile(m_dir.path() + "/other.csv", &problem));
        QCOMPARE(problem, QString("it is not a GameDataBase table (no SHA1 and Tags columns)"));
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
