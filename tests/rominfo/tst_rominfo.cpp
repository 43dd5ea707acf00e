/*
 * Checks how ROM images are searched for their internal header and how its fields are decoded.
 * Each image goes through clsRomInfo::ReadROM from a file and through FindRomHeader in memory, and
 * the two are expected to agree. plant writes a 32-byte header at a chosen offset of an in-memory
 * image, and store writes the image into a temporary folder before it is read. Data-driven rows
 * cover the candidate order and pass tiers, field texts, cartridge types, the mirrored checksum
 * and its verdict, the licensee table, captions, hostile files and a seeded random comparison.
 * init calls Settings_Clear before each test, so a row that turns on UseBaseFilenames does not
 * reach the next one.
 */
#include "testsupport.h"

#include "ground/modMain.h"
#include "rominfo/clsRomInfo.h"
#include "rominfo/modRomRoutines.h"
#include "rominfo/modRomTables.h"
#include "settings/modSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unistd.h>

// Latin-1 text from a literal that may hold NUL bytes.
#define L1(literal) QString::fromLatin1(literal, sizeof(literal) - 1)

namespace {

// Header fields in the order plant lays them out. The defaults form a header that the rows treat
// as passing, so a row only overrides what it tests.
struct Fields {
    QByteArray title = "TEST GAME";
    quint8 map = 0x20, type = 0, romSize = 8, sramSize = 0, country = 1, licensee = 0x33,
           version = 0;
    // 0x1234 + 0xEDCB = 0xFFFF and 0xEDCB is the bitwise complement of 0x1234, so the default pair
    // adds up. Rows that need a failing or erased pair override both values.
    quint16 complement = 0x1234, checksum = 0xEDCB;
};

// Writes f as 32 bytes at offset at: 21 title bytes, seven one-byte fields, then complement and
// checksum low byte first. The header is clipped to the image end. For example, at = 0x7FC0 in a
// 0x7FDF-byte image leaves room for 0x1F bytes, which drops the checksum's high byte. An offset at
// or past the end writes nothing because room is not positive.
void plant(QByteArray& image, qint64 at, const Fields& f)
{
    QByteArray header(32, '\0');
    // With truncation on, leftJustified pads a short title with blanks and cuts a long one at 21
    // bytes, so the title never runs into the map byte.
    QByteArray title = f.title.leftJustified(21, ' ', true);
    header.replace(0, 21, title);
    header[21] = char(f.map);
    header[22] = char(f.type);
    header[23] = char(f.romSize);
    header[24] = char(f.sramSize);
    header[25] = char(f.country);
    header[26] = char(f.licensee);
    header[27] = char(f.version);
    // Little-endian, so complement 0x1234 is stored as the bytes 34 12.
    header[28] = char(f.complement & 0xFF);
    header[29] = char(f.complement >> 8);
    header[30] = char(f.checksum & 0xFF);
    header[31] = char(f.checksum >> 8);
    const qsizetype room = qMin<qsizetype>(32, image.size() - at);
    if (room > 0) image.replace(at, room, header.left(room));
}

// Default fields with the given title and pair. "ERASED" rows pass 0xFFFF for both values, which
// is how an erased candidate is made.
Fields titled(const char* title, quint16 complement = 0x1234, quint16 checksum = 0xEDCB)
{
    Fields f;
    f.title = title;
    f.complement = complement;
    f.checksum = checksum;
    return f;
}

// Folder of the sample images named by the fixtures rows, taken from the FIXTURES_DIR macro.
const QString fixtureFolder = QStringLiteral(FIXTURES_DIR "/roms/");

} // namespace

// Every file a test writes lands in m_dir. QTemporaryDir removes that folder when the test object
// is destroyed, so files from earlier rows stay until then.
class HeaderReaderTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Writes the image under name in m_dir and returns the path that writeFile gives back. Calls
    // that reuse the default name replace the previous file.
    QString store(const QByteArray& image, const QString& name = QStringLiteral("game.smc"))
    {
        return writeFile(m_dir.path() + "/" + name, image);
    }

private slots:
    void init() { Settings_Clear(); }

    // Each row plants headers (title = where it stands) and names the one that must be read.
    void candidates_data()
    {
        // The rows fix the search order 0x81C0, 0x7FC0, 0x101C0, 0xFFC0. The first and third are
        // looked at only when the image carries a 512-byte copier header, i.e. when its size is 1
        // MiB + 512. A pair that adds up beats a bitwise-OR pass, and the first candidate looked
        // at is the last resort.
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("title"); // "" = no header found

        // 1 << 20 bytes is 1 MiB. An image of exactly that size has no copier header, and mib +
        // 512 has one.
        const qint64 mib = 1 << 20;
        QByteArray img(mib, '\0');
        plant(img, 0x7FC0, titled("AT 7FC0"));
        QTest::newRow("headerless LoROM") << img << "AT 7FC0";

        img = QByteArray(mib + 512, '\0');
        plant(img, 0x81C0, titled("AT 81C0"));
        plant(img, 0x7FC0, titled("AT 7FC0"));
        QTest::newRow("headered LoROM wins over 7FC0") << img << "AT 81C0";

        img = QByteArray(mib + 512, '\0');
        plant(img, 0x101C0, titled("AT 101C0"));
        plant(img, 0xFFC0, titled("AT FFC0"));
        QTest::newRow("headered HiROM before headerless HiROM") << img << "AT 101C0";

        img = QByteArray(mib + 512, '\0');
        plant(img, 0x101C0, titled("AT 101C0"));
        plant(img, 0x7FC0, titled("AT 7FC0"));
        // Both candidates pass, yet 0x7FC0 wins: with a copier header the LoROM candidate still
        // comes before the headered HiROM one.
        QTest::newRow("headered HiROM only when no LoROM passes") << img << "AT 7FC0";

        img = QByteArray(mib, '\0');
        plant(img, 0xFFC0, titled("AT FFC0"));
        QTest::newRow("headerless HiROM") << img << "AT FFC0";

        img = QByteArray(mib, '\0');
        // Without a copier header 0x81C0 is not a candidate, so the erased bytes there are never
        // read and the valid pair at 0x7FC0 is found.
        plant(img, 0x81C0, titled("ERASED", 0xFFFF, 0xFFFF));
        plant(img, 0x7FC0, titled("AT 7FC0"));
        QTest::newRow("erased first candidate") << img << "AT 7FC0";

        img = QByteArray(mib, '\0');
        plant(img, 0x101C0, titled("ERASED", 0xFFFF, 0xFFFF));
        plant(img, 0xFFC0, titled("AT FFC0"));
        QTest::newRow("erased third candidate") << img << "AT FFC0";

        img = QByteArray(mib, '\0');
        // An erased pair at the last candidate makes the read fail. This differs from the "nothing
        // passes" rows below, which fall back to the first candidate.
        plant(img, 0xFFC0, titled("ERASED", 0xFFFF, 0xFFFF));
        QTest::newRow("erased last candidate") << img << "";

        // Every byte is 0xFF, so each candidate reads as erased and ReadROM returns false.
        img = QByteArray(mib, char(0xFF));
        QTest::newRow("all erased") << img << "";

        // A pair that adds up beats an earlier one that only passes the bitwise-OR test.
        img = QByteArray(mib + 512, '\0');
        // 0xFFFF | 0x1234 = 0xFFFF passes the OR test, but 0xFFFF + 0x1234 wraps to 0x1233 in 16
        // bits, so the pair does not add up.
        plant(img, 0x81C0, titled("OR ONLY", 0xFFFF, 0x1234));
        plant(img, 0x7FC0, titled("AT 7FC0"));
        QTest::newRow("valid pair beats OR pass") << img << "AT 7FC0";

        img = QByteArray(mib, '\0');
        plant(img, 0x7FC0, titled("OR ONLY", 0xFFFF, 0x1234));
        // At 0xFFC0, 0x1234 | 0x1234 = 0x1234 and 0x1234 + 0x1234 = 0x2468, so neither test passes
        // there and the OR pass at 0x7FC0 is taken.
        plant(img, 0xFFC0, titled("NO PAIR", 0x1234, 0x1234));
        QTest::newRow("OR pass when no pair adds up") << img << "OR ONLY";

        img = QByteArray(mib + 512, '\0');
        // 0x1111 | 0x2222 = 0x3333 and neither candidate passes, so the first one looked at is
        // read. That is 0x81C0 here, because the copier header puts it first in the list.
        plant(img, 0x81C0, titled("FALLBACK", 0x1111, 0x2222));
        plant(img, 0x7FC0, titled("NO PAIR", 0x1234, 0x1234));
        QTest::newRow("nothing passes, copier header: 81C0") << img << "FALLBACK";

        img = QByteArray(mib, '\0');
        plant(img, 0x81C0, titled("FALLBACK", 0x1111, 0x2222));
        plant(img, 0x7FC0, titled("NO PAIR", 0x1234, 0x1234));
        QTest::newRow("nothing passes, no copier header: 7FC0") << img << "NO PAIR";

        // Program bytes where a copier header's header would be pass the OR test; without a copier
        // header they are not looked at.
        img = QByteArray(mib, '\0');
        // 0x7EFF | 0xCDC9 = 0xFFFF while the sum is 0x14CC8, so these bytes pass only the OR test.
        // When both candidates are OR passes, the candidate order alone decides.
        plant(img, 0x81C0, titled("CODE", 0x7EFF, 0xCDC9));
        plant(img, 0x7FC0, titled("OR AT 7FC0", 0xFFFF, 0x1234));
        QTest::newRow("copier candidate, no copier header") << img << "OR AT 7FC0";
        img = QByteArray(mib + 512, '\0');
        plant(img, 0x81C0, titled("AT 81C0", 0x7EFF, 0xCDC9));
        plant(img, 0x7FC0, titled("OR AT 7FC0", 0xFFFF, 0x1234));
        QTest::newRow("copier candidate, copier header") << img << "AT 81C0";
        img = QByteArray(mib, '\0');
        // Without a copier header a pair that adds up at 0x101C0 is never looked at, so the OR
        // pass at 0xFFC0 is read instead.
        plant(img, 0x101C0, titled("NOT HERE"));
        plant(img, 0xFFC0, titled("AT FFC0", 0xFFFF, 0x1234));
        QTest::newRow("valid pair at 101C0, no copier header") << img << "AT FFC0";

        // 0x7FDF bytes end one byte short of 0x7FC0 + 32, so plant drops the checksum's high byte
        // and the header cannot be read whole.
        img = QByteArray(0x7FDF, '\0');
        plant(img, 0x7FC0, titled("CUT", 0x1234, 0xEDCB));
        QTest::newRow("pair cut by the end of the file") << img << "";

        // 0x8000 bytes hold the 0x7FC0 header exactly, with its last byte at 0x7FDF.
        img = QByteArray(0x8000, '\0');
        plant(img, 0x7FC0, titled("SMALL"));
        QTest::newRow("32 KiB LoROM") << img << "SMALL";
    }
    // Reads the same bytes from a file through ReadROM and in memory through FindRomHeader. Both
    // must give the row's title, or both must find nothing when the title column is empty.
    // GameData(4) is the title text.
    void candidates()
    {
        QFETCH(QByteArray, image);
        QFETCH(QString, title);
        const QString path = store(image);
        clsRomInfo info;
        QCOMPARE(info.ReadROM(path), !title.isEmpty());
        QCOMPARE(info.GameData(4), title.isEmpty() ? QString() : title);
        const auto header = FindRomHeader(QByteArrayView(image));
        QCOMPARE(header ? RomHeaderTitle(*header) : QString(), title.isEmpty() ? QString() : title);
    }

    void decoder_data()
    {
        // Each row sets the header bytes and the eight texts decoded from them. decoder checks the
        // checksum, complement and title texts itself.
        QTest::addColumn<int>("map");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("romSize");
        QTest::addColumn<int>("sramSize");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("licensee");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("texts"); // GameData 1, 3, 5, 7, 8, 9, 10, 11
        // Sizes double per step: ROM size 8 gives 2 MegaBits, 11 gives 16 and 12 gives 32. Save
        // RAM follows the same scale, with 1 giving 16 KiloBits and 3 giving 64, but 0 gives
        // "None". A code past the table, such as 16, shows as Unknown (16).
        QTest::newRow("FastROM HiROM") << 0x31 << 2 << 12 << 3 << 0 << 0x01 << 2
            << QStringList{"HiROM (64kb banks)", "Japan (NTSC)", "1.2", "Nintendo", "32 MegaBits", "FastROM (120ns)", "ROM and Save RAM", "64 KiloBits"};
        // The version byte is printed in decimal after "1.", so 0 gives 1.0, 10 gives 1.10 and 255
        // gives 1.255.
        QTest::newRow("map 0x20") << 0x20 << 0x13 << 8 << 0 << 2 << 0xFF << 0
            << QStringList{"LoROM (32kb banks)", "Australia, Europe, Oceania and Asia (PAL)", "1.0", "Hudson Soft", "2 MegaBits", "SlowROM (200ns)", "ROM and Super FX chip", "None"};
        // Codes outside the tables come back as "Unknown (n)" with the code in decimal. Licensee
        // 0x00 has no name and gives an empty text, not Unknown.
        QTest::newRow("SlowROM, unknown codes") << 0x0B << 0x07 << 16 << 16 << 14 << 0x00 << 1
            << QStringList{"Unknown (11)", "Unknown (14)", "1.1", "", "Unknown (16)", "SlowROM (200ns)", "Unknown (7)", "Unknown (16)"};
        QTest::newRow("high codes") << 0xFF << 0xF6 << 11 << 1 << 13 << 0xB1 << 255
            << QStringList{"Unknown (15)", "Korea (PAL)", "1.255", "ASCII Co.Activison", "16 MegaBits", "Unknown (15)", "ROM and DSP2 chip", "16 KiloBits"};
        QTest::newRow("last table rows") << 0x30 << 0xE3 << 9 << 2 << 9 << 0x9B << 10
            << QStringList{"LoROM (32kb banks)", "Germany, Austria and Switzerland (PAL)", "1.10", "TECMO", "4 MegaBits", "FastROM (120ns)", "ROM, RAM and GameBoy data", "32 KiloBits"};
        QTest::newRow("DSP1 rows") << 0x21 << 5 << 10 << 0 << 12 << 0x1C << 3
            << QStringList{"HiROM (64kb banks)", "Indonesia (PAL)", "1.3", "Tecmo", "8 MegaBits", "SlowROM (200ns)", "ROM, Save RAM and DSP1 chip", "None"};
        QTest::newRow("SA-1, small sizes") << 0x23 << 0x35 << 5 << 7 << 1 << 0x33 << 0
            << QStringList{"LoROM with SA-1 (32kb banks)", "USA (NTSC)", "1.0", "Nintendo", "256 KiloBits", "SlowROM (200ns)", "ROM, Save RAM and SA-1 chip", "1 MegaBit"};
        QTest::newRow("ExHiROM, largest") << 0x35 << 0x02 << 13 << 5 << 0 << 0x33 << 0
            << QStringList{"ExHiROM (64kb banks)", "Japan (NTSC)", "1.0", "Nintendo", "64 MegaBits", "FastROM (120ns)", "ROM and Save RAM", "256 KiloBits"};
        QTest::newRow("S-DD1") << 0x32 << 0x43 << 12 << 0 << 0 << 0x33 << 0
            << QStringList{"LoROM with S-DD1 (32kb banks)", "Japan (NTSC)", "1.0", "Nintendo", "32 MegaBits", "FastROM (120ns)", "ROM and S-DD1 chip", "None"};
        QTest::newRow("SPC7110 with clock") << 0x3A << 0xF9 << 13 << 3 << 0 << 0x33 << 0
            << QStringList{"HiROM with SPC7110 (64kb banks)", "Japan (NTSC)", "1.0", "Nintendo", "64 MegaBits", "FastROM (120ns)", "ROM, Save RAM, SPC7110 chip and real-time clock", "64 KiloBits"};
        QTest::newRow("map mode without its 0x20 bit") << 0x10 << 0x00 << 0 << 0 << 0 << 0x33 << 0
            << QStringList{"LoROM (32kb banks)", "Japan (NTSC)", "1.0", "Nintendo", "8 KiloBits", "FastROM (120ns)", "ROM only", "None"};
    }
    void decoder()
    {
        QFETCH(int, map);
        QFETCH(int, type);
        QFETCH(int, romSize);
        QFETCH(int, sramSize);
        QFETCH(int, country);
        QFETCH(int, licensee);
        QFETCH(int, version);
        QFETCH(QStringList, texts);
        // 0xA55A + 0x5AA5 = 0xFFFF, so this header passes at 0x7FC0 of a 64 KiB image without a
        // copier header, whatever bytes the row puts in the other fields.
        Fields f = titled("  DECODED TITLE  ", 0xA55A, 0x5AA5);
        f.map = quint8(map);
        f.type = quint8(type);
        f.romSize = quint8(romSize);
        f.sramSize = quint8(sramSize);
        f.country = quint8(country);
        f.licensee = quint8(licensee);
        f.version = quint8(version);
        QByteArray img(0x10000, '\0');
        plant(img, 0x7FC0, f);
        clsRomInfo info;
        QVERIFY(info.ReadROM(store(img)));
        const QStringList actual{info.GameData(1), info.GameData(3), info.GameData(5), info.GameData(7),
                                 info.GameData(8), info.GameData(9), info.GameData(10), info.GameData(11)};
        QCOMPARE(actual, texts);
        // The pair is shown in decimal: GameData(2) is the checksum 0x5AA5 = 23205 and GameData(6)
        // the complement 0xA55A = 42330. The title loses its surrounding blanks, and indexes 0 and
        // 12 lie outside 1 to 11 and give a null string.
        QCOMPARE(info.GameData(2), QString("23205"));
        QCOMPARE(info.GameData(6), QString("42330"));
        QCOMPARE(info.GameData(4), QString("DECODED TITLE"));
        QVERIFY(info.GameData(0).isNull());
        QVERIFY(info.GameData(12).isNull());
    }

    // The coprocessor types; the custom chips (high digit F) are told by the byte before the
    // header. -1: that byte is one no chip has.
    void cartridgeTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subtype");
        QTest::addColumn<QString>("text");
        QTest::newRow("DSP, battery only") << 0x06 << -1 << "ROM, battery and DSP chip";
        QTest::newRow("Super FX, RAM") << 0x14 << -1 << "ROM, RAM and Super FX chip";
        QTest::newRow("Super FX, battery") << 0x15 << -1 << "ROM, Save RAM and Super FX chip";
        QTest::newRow("Super FX 2, battery") << 0x1A << -1 << "ROM, Save RAM and Super FX chip";
        QTest::newRow("OBC1") << 0x25 << -1 << "ROM, Save RAM and OBC1 chip";
        QTest::newRow("SA-1") << 0x34 << -1 << "ROM, RAM and SA-1 chip";
        QTest::newRow("SA-1, battery only") << 0x36 << -1 << "ROM, battery and SA-1 chip";
        QTest::newRow("S-DD1, battery") << 0x45 << -1 << "ROM, Save RAM and S-DD1 chip";
        QTest::newRow("S-RTC") << 0x55 << -1 << "ROM, Save RAM and S-RTC chip";
        QTest::newRow("Cx4") << 0xF3 << 0x10 << "ROM and Cx4 chip";
        QTest::newRow("SPC7110") << 0xF5 << 0x00 << "ROM, Save RAM and SPC7110 chip";
        QTest::newRow("ST018") << 0xF5 << 0x02 << "ROM, Save RAM and ST018 chip";
        // Type 0xF5 decodes to two different chips depending on the byte before the header. A byte
        // that names no chip gives Unknown (245), which is the type in decimal.
        QTest::newRow("custom chip unknown") << 0xF5 << 0x7E << "Unknown (245)";
        QTest::newRow("kept: DSP2") << 0xF6 << 0x01 << "ROM and DSP2 chip";
        // Types missing from the table show their decimal value: 0x37 is 55 and 0x63 is 99.
        QTest::newRow("no memory digit") << 0x37 << -1 << "Unknown (55)";
        QTest::newRow("no such chip") << 0x63 << -1 << "Unknown (99)";
    }
    void cartridgeTypes()
    {
        QFETCH(int, type);
        QFETCH(int, subtype);
        QFETCH(QString, text);
        Fields f;
        f.type = quint8(type);
        QByteArray img(0x10000, '\0');
        plant(img, 0x7FC0, f);
        // Writes the row's subtype at 0x7FBF, just before the header. For -1 it writes 0x7E, which
        // the "custom chip unknown" row shows names no chip.
        img[0x7FBF] = char(subtype < 0 ? 0x7E : subtype);
        clsRomInfo info;
        QVERIFY(info.ReadROM(store(img)));
        QCOMPARE(info.GameData(10), text);
    }

    // Sums worked out by hand: a marked byte in each part of the image, counted as often as the
    // cartridge mirrors that part.
    void checksum_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("marks"); // offset, value, offset, value...
        QTest::addColumn<int>("sum");
        const int kib = 1024, mib = 1024 * kib;
        QTest::newRow("empty") << 0 << QList<int>{} << 0;
        QTest::newRow("one byte") << 1 << QList<int>{0, 0xFF} << 0xFF;
        // 256 KiB is a power of two, so each byte is counted once: 7 + 9 = 16.
        QTest::newRow("power of two") << 256 * kib << QList<int>{0, 7, 256 * kib - 1, 9} << 16;
        // The 1 MiB after the first 2 MiB is counted twice to fill 4 MiB: 0x10 + 2 × 1 = 0x12.
        QTest::newRow("3 MiB: last MiB twice") << 3 * mib << QList<int>{0, 0x10, 2 * mib, 1} << 0x12;
        // The quarter MiB after the first MiB is counted four times to fill 2 MiB: 2 + 4 × 1 = 6.
        QTest::newRow("1.25 MiB: last quarter four times") << 5 * mib / 4 << QList<int>{mib, 1, mib - 1, 2} << 6;
        // The byte at 1 MiB + 0x100 lies in the half MiB that is counted twice: 2 × 3 = 6.
        QTest::newRow("1.5 MiB") << 3 * mib / 2 << QList<int>{mib + 0x100, 3} << 6;
        // The 1.5 MiB after the first 2 MiB is split again: its first MiB is counted once and its
        // last half MiB twice, giving 1 + 2 × 1 = 3.
        QTest::newRow("3.5 MiB: two parts mirrored") << 7 * mib / 2 << QList<int>{2 * mib, 1, 3 * mib, 1} << 3;
        // The first 4 MiB are counted once and the last 2 MiB twice: 1 + 2 × 5 = 11.
        QTest::newRow("6 MiB: last 2 MiB twice") << 6 * mib << QList<int>{4 * mib, 5, 0, 1} << 11;
    }
    void checksum()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, marks);
        QFETCH(int, sum);
        QByteArray image(size, '\0');
        // Marks are read as offset, value pairs. The i + 1 bound skips a trailing unpaired entry.
        for (int i = 0; i + 1 < marks.size(); i += 2) image[marks[i]] = char(marks[i + 1]);
        QCOMPARE(int(RomImageChecksum(QByteArrayView(image))), sum);
        // 16 bits wrap: 64 KiB of 0xFF sum to 0xFF0000.
        QCOMPARE(int(RomImageChecksum(QByteArrayView(QByteArray(0x10000, char(0xFF))))), 0);
    }

    // The verdict of a read: the sum of every byte after a copier header against the stored one.
    void verdict()
    {
        QByteArray img(0x10000, '\0');
        plant(img, 0x7FC0, titled("SUMS"));
        clsRomInfo info;
        QVERIFY(info.ReadROM(store(img)));
        // These are all the non-zero bytes of the planted header: the four complement and checksum
        // bytes, "SUMS" padded with 17 blanks to 21 bytes, map 0x20, ROM size 8, country 1 and
        // licensee 0x33. Every other byte of the image is zero.
        const int sum = 0x34 + 0x12 + 0xCB + 0xED + 'S' + 'U' + 'M' + 'S' + 17 * ' ' + 0x20 + 8 + 1 + 0x33;
        // The stored checksum 0xEDCB differs from that sum, so the verdict is DoesNotMatch and its
        // text reports the image's own sum.
        QCOMPARE(info.Verdict(), ChecksumVerdict::DoesNotMatch);
        QCOMPARE(info.ImageChecksum(), std::optional<quint16>(sum));
        QCOMPARE(info.VerdictText(), QString("does not match: bad dump, hack or translation; the image sums to %1").arg(clsRomInfo::ChecksumText(quint16(sum))));
        // ChecksumText prints four upper-case hex digits with leading zeros, then the decimal
        // value, as in 0x053D (1341).
        QCOMPARE(clsRomInfo::ChecksumText(0xDC66), QString("0xDC66 (56422)"));
        QCOMPARE(clsRomInfo::ChecksumText(0x53D), QString("0x053D (1341)"));
        // The same image with the checksum it should have (complement and checksum bytes always
        // add 0x1FE), behind a copier header of non-zero bytes that are not counted.
        const quint16 right = quint16(sum - (0x34 + 0x12 + 0xCB + 0xED) + 0x1FE);
        plant(img, 0x7FC0, titled("SUMS", quint16(~right), right));
        // The 512 bytes of 'x' make the file 64 KiB + 512 long, so they count as a copier header.
        // They are left out of the sum, and the header is now found at 0x81C0 of the file.
        QVERIFY(info.ReadROM(store(QByteArray(512, 'x') + img, "headered.smc")));
        QCOMPARE(info.Verdict(), ChecksumVerdict::Matches);
        QCOMPARE(info.VerdictText(), QString("matches the image"));
        // GameData(2) shows the stored checksum, here the corrected one, in decimal.
        QCOMPARE(info.GameData(2), QString::number(right));
        // A failed read leaves the last verdict with the last texts.
        QVERIFY(!info.ReadROM(m_dir.path() + "/missing.smc"));
        // The missing file fails the read but does not reset the verdict.
        QCOMPARE(info.Verdict(), ChecksumVerdict::Matches);
    }

    void licenseeTable()
    {
        // The table is indexed by the licensee byte. Exactly 153 codes carry a name, 0x00, 0x02
        // and 0xFE are empty, and several codes share a company under different spellings, which
        // the spot checks pin down letter by letter.
        const LicenseeTable table = BuildLicenseeTable();
        int named = 0;
        for (const QString& name : table) named += name.isEmpty() ? 0 : 1;
        QCOMPARE(named, 153);
        QCOMPARE(table[0x00], QString(""));
        QCOMPARE(table[0x02], QString(""));
        QCOMPARE(table[0x01], QString("Nintendo"));
        QCOMPARE(table[0x33], QString("Nintendo"));
        QCOMPARE(table[0x17], QString("KOEI"));
        QCOMPARE(table[0x84], QString("KOEI"));
        QCOMPARE(table[0xC8], QString("KOEI"));
        QCOMPARE(table[0x1C], QString("Tecmo"));
        QCOMPARE(table[0x9B], QString("TECMO"));
        QCOMPARE(table[0xB1], QString("ASCII Co.Activison"));
        QCOMPARE(table[0xCF], QString("Sotsu Agency / Sunrise"));
        QCOMPARE(table[0xE4], QString("T & ESoft"));
        QCOMPARE(table[0x4B], QString("Raya Systems/Sculptured Software"));
        QCOMPARE(table[0x03], QString("Imagineer -Zoom"));
        QCOMPARE(table[0x29], QString("Seta Co.,Ltd."));
        QCOMPARE(table[0x92], QString("Video System Co., Ltd."));
        QCOMPARE(table[0xFF], QString("Hudson Soft"));
        QCOMPARE(table[0xFE], QString(""));
    }

    // A failed read leaves what the last good one decoded.
    void failedReadKeepsTexts()
    {
        // A fresh clsRomInfo has an empty title. One good read is followed by four that fail: a
        // missing file, an empty path, a folder, and an all-0xFF image whose candidates are all
        // erased. None of them clears the title.
        QByteArray img(0x10000, '\0');
        plant(img, 0x7FC0, titled("FIRST"));
        clsRomInfo info;
        QVERIFY(info.GameData(4).isEmpty());
        QVERIFY(info.ReadROM(store(img, "first.smc")));
        QVERIFY(!info.ReadROM(m_dir.path() + "/missing.smc"));
        QVERIFY(!info.ReadROM(""));
        QVERIFY(!info.ReadROM(m_dir.path()));
        QVERIFY(!info.ReadROM(store(QByteArray(0x10000, char(0xFF)), "erased.smc")));
        QCOMPARE(info.GameData(4), QString("FIRST"));
    }

    // Every fixture against what two emulators read from it and the sum of its bytes.
    void fixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("sum");
        QTest::addColumn<bool>("matches");
        // The fourth text, "TITLE", is overwritten by the title column in fixtures, and L1 keeps
        // any NUL bytes the title holds. In a passing pair the checksum and complement texts add
        // to 65535, e.g. 59702 + 5833.
        QTest::newRow("SA-1, 32 KiB") << "absindx_SA1RamProtectionTest.sfc" << true << L1("SA-1 RAM PROTECT TEST") << QStringList{"LoROM with SA-1 (32kb banks)", "59702", "Japan (NTSC)", "TITLE", "1.0", "5833", "Nintendo", "256 KiloBits", "SlowROM (200ns)", "ROM, Save RAM and SA-1 chip", "1 MegaBit"} << 0xE936 << true;
        QTest::newRow("headered HiROM") << "accuracysnes-hirom+copier512.smc" << true << L1("ACCURACYSNES-HI") << QStringList{"HiROM (64kb banks)", "56422", "USA (NTSC)", "TITLE", "1.0", "9113", "Nintendo", "512 KiloBits", "SlowROM (200ns)", "ROM and Save RAM", "64 KiloBits"} << 0xDC66 << true;
        QTest::newRow("headerless HiROM") << "accuracysnes-hirom.sfc" << true << L1("ACCURACYSNES-HI") << QStringList{"HiROM (64kb banks)", "56422", "USA (NTSC)", "TITLE", "1.0", "9113", "Nintendo", "512 KiloBits", "SlowROM (200ns)", "ROM and Save RAM", "64 KiloBits"} << 0xDC66 << true;
        QTest::newRow("PAL LoROM") << "accuracysnes-pal.sfc" << true << L1("ACCURACYSNES") << QStringList{"LoROM (32kb banks)", "55579", "Australia, Europe, Oceania and Asia (PAL)", "TITLE", "1.0", "9956", "Nintendo", "2 MegaBits", "SlowROM (200ns)", "ROM only", "None"} << 0xD91B << true;
        // Program bytes at 0x81C0 pass the bitwise-OR test; the pair at 0x7FC0 adds up.
        QTest::newRow("placeholder pair 0000/FFFF") << "gilyon_cputest-basic.sfc" << true << L1("65C816 TEST") << QStringList{"LoROM (32kb banks)", "65535", "Japan (NTSC)", "TITLE", "1.0", "0", "", "2 MegaBits", "FastROM (120ns)", "ROM only", "None"} << 0x6477 << false;
        // Complement and checksum 0000: nothing passes, and without a copier header the first
        // candidate is 0x7FC0.
        QTest::newRow("no pair, short image") << "lidnariq_smpspeed.sfc" << true << L1("s-smp clock measurer") << QStringList{"LoROM (32kb banks)", "0", "USA (NTSC)", "TITLE", "1.0", "0", "Nintendo", "256 KiloBits", "FastROM (120ns)", "ROM only", "None"} << 0x60E7 << false;
        // The three trailing NUL bytes are part of the expected title, so the reader must not cut
        // the title at the first NUL.
        QTest::newRow("NUL-padded title") << "opensnes_superfx_mandelbrot.sfc" << true << L1("SUPERFX MANDELBROT\x00\x00\x00") << QStringList{"LoROM (32kb banks)", "63224", "USA (NTSC)", "TITLE", "1.0", "2311", "", "2 MegaBits", "SlowROM (200ns)", "ROM and Super FX chip", "None"} << 0xF6F8 << true;
        QTest::newRow("21-byte title") << "pino_lorom-template.sfc" << true << L1("PINO'S LOROM TEMPLATE") << QStringList{"LoROM (32kb banks)", "16987", "USA (NTSC)", "TITLE", "1.0", "48548", "Nintendo", "2 MegaBits", "SlowROM (200ns)", "ROM only", "None"} << 0x425B << true;
        QTest::newRow("headered LoROM") << "pvsneslib_hello_world+copier512.smc" << true << L1("HELLO_WORLD") << QStringList{"LoROM (32kb banks)", "1184", "USA (NTSC)", "TITLE", "1.0", "64351", "", "2 MegaBits", "SlowROM (200ns)", "ROM only", "None"} << 0x04A0 << true;
        QTest::newRow("headerless LoROM") << "pvsneslib_hello_world.sfc" << true << L1("HELLO_WORLD") << QStringList{"LoROM (32kb banks)", "1184", "USA (NTSC)", "TITLE", "1.0", "64351", "", "2 MegaBits", "SlowROM (200ns)", "ROM only", "None"} << 0x04A0 << true;
        // Erased (0xFF) areas at every other candidate and 0000/0000 at the real header: the
        // erased last candidate fails the search.
        QTest::newRow("erased everywhere else") << "tepples_tellinglys.sfc" << false << QString() << QStringList{} << 0x918B << false;
        QTest::newRow("placeholder pair AAAA/5555") << "undisbeliever_hdmaen_latch_test.sfc" << true << L1("HDMAEN LATCH TEST") << QStringList{"LoROM (32kb banks)", "21845", "Japan (NTSC)", "TITLE", "1.2", "43690", "Nintendo", "1 MegaBit", "FastROM (120ns)", "ROM only", "None"} << 0x73E5 << false;
        QTest::newRow("FastROM LoROM") << "undisbeliever_textbuffer-hello-world.sfc" << true << L1("HELLO WORLD") << QStringList{"LoROM (32kb banks)", "21284", "Japan (NTSC)", "TITLE", "1.0", "44251", "Nintendo", "1 MegaBit", "FastROM (120ns)", "ROM only", "None"} << 0x5324 << true;
    }
    void fixtures()
    {
        QFETCH(QString, file);
        QFETCH(bool, read);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        QFETCH(int, sum);
        QFETCH(bool, matches);
        QFile image(fixtureFolder + file);
        QVERIFY(image.open(QIODevice::ReadOnly));
        const QByteArray bytes = image.readAll();
        // The expected sum covers the image without its 512-byte copier header, and the file names
        // with "copier" are the ones that carry one.
        QCOMPARE(int(RomImageChecksum(QByteArrayView(bytes).sliced(file.contains("copier") ? 512 : 0))), sum);
        clsRomInfo info;
        QCOMPARE(info.ReadROM(fixtureFolder + file), read);
        // When no header is found the verdict stays Unknown and the caption falls back to "*"
        // followed by the file name.
        if (!read) {
            QVERIFY(info.GameData(4).isEmpty());
            QCOMPARE(info.Verdict(), ChecksumVerdict::Unknown);
            QCOMPARE(ReadInternalTitle(fixtureFolder + file), "*" + file);
            return;
        }
        texts[3] = title;
        QStringList actual;
        for (int i = 1; i <= 11; ++i) actual << info.GameData(i);
        QCOMPARE(actual, texts);
        QCOMPARE(info.Verdict(), matches ? ChecksumVerdict::Matches : ChecksumVerdict::DoesNotMatch);
        QCOMPARE(info.ImageChecksum(), std::optional<quint16>(quint16(sum)));
        // A read header's caption is its title passed through FormatCaption.
        QCOMPARE(ReadInternalTitle(fixtureFolder + file), FormatCaption(title));
    }

    void internalTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("title"); // planted at 0x7FC0; empty = no header at all
        QTest::addColumn<int>("useBaseFilenames");
        QTest::addColumn<QString>("caption");
        // With UseBaseFilenames 0, a header title becomes the caption in title case, while a blank
        // title or a missing header gives "*" plus the file name. With 1, the caption is built
        // from the file's base name instead.
        QTest::newRow("header title") << "smw.smc" << QByteArray("SUPER MARIO WORLD") << 0 << "Super Mario World";
        QTest::newRow("blank title") << "mario.smc" << QByteArray("                     ") << 0 << "*mario.smc";
        QTest::newRow("blank title, base name") << "super_mario.kart.smc" << QByteArray("                     ") << 1 << "Super_Mario. Kart";
        QTest::newRow("no header") << "Zelda 3.sfc" << QByteArray() << 0 << "*Zelda 3.sfc";
        // A .zip in any letter case is never opened for a header, so only its name can give the
        // caption.
        QTest::newRow("zip is not opened") << "smw.zip" << QByteArray("SUPER MARIO WORLD") << 0 << "*smw.zip";
        QTest::newRow("zip, any case, base name") << "mega_man.ZIP" << QByteArray("SUPER MARIO WORLD") << 1 << "Mega_Man";
        QTest::newRow("odd name") << QString::fromUtf8("it's \"m\xc3\xa4rio\" (1).smc") << QByteArray() << 0 << QString::fromUtf8("*it's \"m\xc3\xa4rio\" (1).smc");
        // The expected text is exact: the non-ASCII letter is dropped, and the blank inside "( 1)"
        // and the one at the end are part of the caption.
        QTest::newRow("odd name, base name") << QString::fromUtf8("it's \"m\xc3\xa4rio\" (1).smc") << QByteArray() << 1 << "It's \"mrio\" ( 1) ";
    }
    void internalTitle()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, title);
        QFETCH(int, useBaseFilenames);
        QFETCH(QString, caption);
        // A 128 KiB image without a copier header. With no title the whole image is 0xFF, so every
        // candidate is erased and no header is read.
        QByteArray img(0x20000, '\0');
        if (!title.isEmpty()) plant(img, 0x7FC0, titled(title.constData()));
        else img.fill(char(0xFF));
        // ReadInternalTitle reads this flag from the global Settings, and init's Settings_Clear
        // runs before the next row.
        Settings.UseBaseFilenames = qint16(useBaseFilenames);
        QCOMPARE(ReadInternalTitle(store(img, name)), caption);
    }

    // Nothing a file can hold makes the reader crash, hang or read out of bounds.
    void hostileFiles()
    {
        // An empty image, a one-byte image, and images that end one byte before the 0x7FC0 or
        // 0x101C0 header would end, both erased and zero-filled. Each must fail to read and give
        // the "*" caption.
        const QList<QByteArray> images{QByteArray(), QByteArray(1, 'x'), QByteArray(0x7FDF, char(0xFF)),
                                       QByteArray(0x7FDF, '\0'), QByteArray(0x101DF, char(0xFF))};
        int n = 0;
        for (const QByteArray& image : images) {
            // A separate name per image keeps each file apart in m_dir.
            const QString path = store(image, QString("short%1.smc").arg(n++));
            clsRomInfo info;
            QVERIFY(!info.ReadROM(path));
            QCOMPARE(ReadInternalTitle(path), "*" + QFileInfo(path).fileName());
        }
        // A folder with a ROM extension must be refused, not read.
        const QString folder = m_dir.path() + "/folder.smc";
        QDir().mkpath(folder);
        clsRomInfo info;
        QVERIFY(!info.ReadROM(folder));
        QCOMPARE(ReadInternalTitle(folder), QString("*folder.smc"));

        QByteArray img(0x10000, '\0');
        plant(img, 0x7FC0, titled("LOCKED"));
        const QString locked = store(img, "locked.smc");
        // Empty permissions make the file unreadable except for root, which ignores them. geteuid
        // picks which outcome to expect.
        QFile::setPermissions(locked, QFileDevice::Permissions());
        if (::geteuid() != 0) {
            QVERIFY(!info.ReadROM(locked));
            QCOMPARE(ReadInternalTitle(locked), QString("*locked.smc"));
        } else {
            QVERIFY(info.ReadROM(locked)); // root reads it anyway
        }
    }

    // Random and truncated images: the file reader and the in-memory search always agree.
    void randomImages()
    {
        // The fixed seed gives every run the same 3000 images, so a failing round can be repeated.
        QRandomGenerator random(20261212);
        clsRomInfo info;
        for (int round = 0; round < 3000; ++round) {
            // Sizes up to 0x103FF reach past 0x101C0, so some images hold a whole copier-candidate
            // header and others cut it off.
            const qint64 size = random.bounded(0x10400);
            QByteArray image(size, '\0');
            for (char& c : image) c = char(random.bounded(256));
            // Plant pairs that pass, erased areas and near misses at the candidates.
            for (qint64 candidate : RomHeaderCandidates) {
                // Kind 0 plants a pair that adds up (checksum = ~complement), 1 an erased pair, 2
                // a pair whose checksum is the complement with its lowest bit flipped, and 3
                // leaves the random bytes as they are.
                const int kind = random.bounded(4);
                const quint16 complement = quint16(random.bounded(0x10000));
                Fields f;
                f.title = QByteArray(21, char(random.bounded(256)));
                f.map = quint8(random.bounded(256));
                if (kind == 0) { f.complement = complement; f.checksum = quint16(~complement); }
                if (kind == 1) { f.complement = 0xFFFF; f.checksum = 0xFFFF; }
                if (kind == 2) { f.complement = complement; f.checksum = quint16(complement ^ 1); }
                // plant clips at the image end, so candidates past the end of a short image get a
                // partial header or none at all.
                if (kind < 3) plant(image, candidate, f);
            }
            const auto inMemory = FindRomHeader(QByteArrayView(image));
            // GetInfo decodes whatever header the search returned, so the decoder also sees random
            // field bytes.
            if (inMemory) info.GetInfo(*inMemory);
            // Every tenth image also goes through a file: ReadROM must agree with the search in
            // memory on whether a header exists and on its title.
            if (round % 10 == 0) {
                const QString path = store(image, "random.smc");
                clsRomInfo fromFile;
                QCOMPARE(fromFile.ReadROM(path), inMemory.has_value());
                if (inMemory) QCOMPARE(fromFile.GameData(4), RomHeaderTitle(*inMemory));
                // The caption is not compared; the call only has to return.
                ReadInternalTitle(path);
            }
        }
    }
};

CARTOBOX_TEST_MAIN(new HeaderReaderTest)
#include "tst_rominfo.moc"
