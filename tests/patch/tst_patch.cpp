#include "testsupport.h"

#include "patch/modPatch.h"
#include "patch/patchbase.h"
#include "patchencoders.h"

#include "../fuzz/fuzzpatch.h"

#include <QDir>
#include <QFile>

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
// An image of Size bytes that is not all one value.
QByteArray image(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(seed);
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char(random.bounded(256));
    return bytes;
}

// A hack of Base: a few bytes changed here and there, and the size it asks for.
QByteArray hackOf(const QByteArray& base, qsizetype size)
{
    QByteArray target = base.left(size);
    if (target.size() < size) target.append(image(size - target.size(), 7));
    for (qsizetype i = 0x100; i < target.size(); i += 0x2345) target[i] = char(target[i] ^ 0x5a);
    target.replace(0x7fc0, 21, "TRANSLATED TITLE     ");
    return target;
}
} // namespace

class PatchTest : public QObject {
    Q_OBJECT
private slots:
    // Each format makes exactly the target from the base, the same size, larger or smaller.
    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("baseSize");
        QTest::addColumn<int>("targetSize");
        for (const auto& [format, name] : {std::pair{PatchFormat::Bps, "BPS"}, std::pair{PatchFormat::Ups, "UPS"}, std::pair{PatchFormat::Ips, "IPS"}}) {
            QTest::addRow("%s same size", name) << int(format) << 0x40000 << 0x40000;
            QTest::addRow("%s grows 2 to 4 MiB", name) << int(format) << 0x200000 << 0x400000;
            QTest::addRow("%s shrinks", name) << int(format) << 0x80000 << 0x60000;
        }
    }
    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(int, baseSize);
        QFETCH(int, targetSize);
        const QByteArray base = image(baseSize, 1);
        const QByteArray target = hackOf(base, targetSize);
        const PatchFormat kind = PatchFormat(format);
        const QByteArray patch = kind == PatchFormat::Bps   ? patchenc::bps(base, target, "<title>Hack</title>")
                                 : kind == PatchFormat::Ups ? patchenc::ups(base, target)
                                                            : patchenc::ips(base, target);
        const PatchInfo info = Patch_Read(patch, kind);
        QCOMPARE(info.Error, QString());
        if (kind != PatchFormat::Ips) {
            QCOMPARE(info.SourceSize, qint64(baseSize));
            QCOMPARE(info.TargetSize, qint64(targetSize));
            QCOMPARE(info.SourceCrc, Patch_Crc32(base));
            QCOMPARE(info.TargetCrc, Patch_Crc32(target));
        }
        if (kind == PatchFormat::Bps) QCOMPARE(info.Metadata, QString("<title>Hack</title>"));
        const QByteArray before = base;
        const PatchResult result = Patch_Apply(patch, kind, base);
        QCOMPARE(result.Error, QString());
        QVERIFY(result.Output == target);
        QVERIFY(base == before); // the original is never written
    }

    // BPS's copies from the base and from what it made (overlapping, as run-length data is).
    void bpsCopies()
    {
        const QByteArray base = image(0x1000, 3);
        QByteArray target = base.mid(0x800, 0x100) + QByteArray(0x200, 'A') + base.left(0x100);
        const QByteArray patch = patchenc::bpsOf(base, target,
                                                 {{2, 0x100, {}, 0x800},       // the base from 0x800
                                                  {1, 1, "A"},                 // one byte
                                                  {3, 0x1ff, {}, 0x100},       // repeated from what was made
                                                  {2, 0x100, {}, -0x900}});    // the base from 0
        const PatchResult result = Patch_Apply(patch, PatchFormat::Bps, base);
        QCOMPARE(result.Error, QString());
        QVERIFY(result.Output == target);
    }

    // A base of another version: refused before anything is made, with both CRCs as patchers say them.
    void wrongBase_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("BPS") << int(PatchFormat::Bps);
        QTest::newRow("UPS") << int(PatchFormat::Ups);
    }
    void wrongBase()
    {
        QFETCH(int, format);
        const QByteArray base = image(0x8000, 1), other = image(0x8000, 2);
        const QByteArray target = hackOf(base, 0x8000);
        const QByteArray patch = PatchFormat(format) == PatchFormat::Bps ? patchenc::bps(base, target) : patchenc::ups(base, target);
        const PatchResult result = Patch_Apply(patch, PatchFormat(format), other);
        QVERIFY(result.WrongBase);
        QVERIFY(result.Output.isEmpty());
        QCOMPARE(result.Error, "it was made for another version of the game: expected CRC " + Patch_CrcText(Patch_Crc32(base)) +
                                   ", found " + Patch_CrcText(Patch_Crc32(other)));
        QVERIFY(Patch_CrcText(0x1234abcd) == "0x1234abcd");
    }

    // Damaged, cut or hostile patches are refused whole, with their reason, and nothing is made.
    void refused_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("why");
        const QByteArray base = image(0x8000, 1);
        const QByteArray target = hackOf(base, 0x8000);
        QByteArray flipped = patchenc::bps(base, target);
        flipped[10] = char(flipped[10] ^ 1);
        QTest::newRow("BPS, a byte changed") << int(PatchFormat::Bps) << flipped << "it is damaged (its own checksum does not match)";
        QTest::newRow("BPS, cut") << int(PatchFormat::Bps) << patchenc::bps(base, target).left(40)
                                  << "it is damaged (its own checksum does not match)";
        QTest::newRow("not BPS") << int(PatchFormat::Bps) << QByteArray("PATCH....EOF........")
                                 << "it is not a BPS patch (it does not begin with BPS1)";
        // Sizes in the terabytes: refused, never allocated.
        QByteArray huge("BPS1");
        patchenc::number(huge, 0x8000);
        patchenc::number(huge, 0x20000000000ULL);
        patchenc::number(huge, 0);
        QTest::newRow("BPS, 2 TiB target") << int(PatchFormat::Bps) << patchenc::sealed(huge, base, target)
                                           << "it names an image of 2199023255552 bytes, larger than any game";
        // The CRCs fit (made for this base and target) but an action reaches past the base.
        QTest::newRow("BPS, read past the base")
            << int(PatchFormat::Bps) << patchenc::bpsOf(base, target, {{2, 0x100, {}, 0x7f80}, {1, 0x7f00, target.mid(0x100)}})
            << "it is damaged (an action reaches past the image)";
        QTest::newRow("BPS, makes too little") << int(PatchFormat::Bps) << patchenc::bpsOf(base, target, {{0, 0x100}})
                                               << "it is damaged (it makes 256 of the 32768 bytes it names)";
        QTest::newRow("UPS, cut") << int(PatchFormat::Ups) << patchenc::ups(base, target).left(30)
                                  << "it is damaged (its own checksum does not match)";
        QTest::newRow("IPS, no EOF") << int(PatchFormat::Ips) << patchenc::ips(base, target).chopped(3) << "it is cut short (no EOF)";
        QTest::newRow("IPS, record cut") << int(PatchFormat::Ips) << QByteArray("PATCH\x00\x10\x00\x00\x20" "ab", 12)
                                         << "it is cut short";
        QTest::newRow("not IPS") << int(PatchFormat::Ips) << QByteArray("BPS1xxxxxxxx") << "it is not an IPS patch (it does not begin with PATCH)";
    }
    void refused()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, patch);
        QFETCH(QString, why);
        const QByteArray base = image(0x8000, 1);
        const PatchResult result = Patch_Apply(patch, PatchFormat(format), base);
        QCOMPARE(result.Error, why);
        QVERIFY(result.Output.isEmpty());
        QVERIFY(!result.WrongBase);
    }

    // IPS's own records: run-length, a record at 0x454F46 (the bytes of "EOF") that is not the end,
    // the cut after EOF, a record that makes the image grow.
    void ipsEdges()
    {
        const QByteArray base = image(0x460000, 5);
        const QByteArray patch = patchenc::ipsOf({{0x10, {}, 0x20, 'Z'},
                                                  {0x454F46, "HACK"},
                                                  {0x45FFFE, "GROWS"}},
                                                 -1);
        QCOMPARE(Patch_Read(patch, PatchFormat::Ips).Records, 3);
        PatchResult result = Patch_Apply(patch, PatchFormat::Ips, base);
        QCOMPARE(result.Error, QString());
        QCOMPARE(result.Output.size(), qsizetype(0x460003));
        QCOMPARE(result.Output.mid(0x10, 0x20), QByteArray(0x20, 'Z'));
        QCOMPARE(result.Output.mid(0x454F46, 4), QByteArray("HACK"));
        QCOMPARE(result.Output.mid(0x45FFFE, 5), QByteArray("GROWS"));
        QCOMPARE(result.Output.left(0x10), base.left(0x10));
        // Cut after EOF to a smaller image.
        result = Patch_Apply(patchenc::ipsOf({{0x10, "AB"}}, 0x100), PatchFormat::Ips, base);
        QCOMPARE(result.Output.size(), qsizetype(0x100));
        QCOMPARE(result.Output.mid(0x10, 2), QByteArray("AB"));
    }

    // Records that write over each other: a later record's bytes win wherever they overlap,
    // whether few records (applied in order) or many long run-length records over one place
    // (applied from the last, each only where no later one wrote).
    void ipsOverlaps_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("a few") << 12;
        QTest::newRow("thousands of long runs") << 3000;
    }
    void ipsOverlaps()
    {
        QFETCH(int, records);
        const QByteArray base = image(0x20000, 9);
        QList<patchenc::IpsRecord> list;
        QByteArray expected = base;
        QRandomGenerator random(41);
        for (int i = 0; i < records; ++i) {
            const qint64 offset = random.bounded(0x24000);
            patchenc::IpsRecord record{offset, {}, int(random.bounded(1, 0xffff)), char('A' + i % 26)};
            if (i % 3 == 0) record = {offset, QByteArray(int(random.bounded(1, 300)), char('a' + i % 26))};
            list << record;
            const qint64 count = record.Bytes.isEmpty() ? record.Count : record.Bytes.size();
            if (offset + count > expected.size()) expected.resize(offset + count, '\0');
            for (qint64 b = 0; b < count; ++b) expected[offset + b] = record.Bytes.isEmpty() ? record.Value : record.Bytes[b];
        }
        const PatchResult result = Patch_Apply(patchenc::ipsOf(list), PatchFormat::Ips, base);
        QCOMPARE(result.Error, QString());
        QCOMPARE(result.Output.size(), expected.size());
        QVERIFY(result.Output == expected);
    }

    // The fuzz targets' seeds, made by the encoders against the fuzz base: each one applies and
    // makes its target. With CARTOBOX_PATCH_SEEDS set to a folder, they are written there
    // (tests/fuzz/corpus holds the committed ones).
    void fuzzSeeds()
    {
        const QByteArray base = FuzzPatchBase();
        const QByteArray same = hackOf(base, base.size()), larger = hackOf(base, 0xA000), smaller = hackOf(base, 0x6000);
        const QList<std::tuple<QString, PatchFormat, QByteArray, QByteArray>> seeds = {
            {"bps/hack.bps", PatchFormat::Bps, patchenc::bps(base, same, "<title>Seed</title>"), same},
            {"bps/grows.bps", PatchFormat::Bps, patchenc::bps(base, larger), larger},
            {"bps/copies.bps", PatchFormat::Bps,
             patchenc::bpsOf(base, base.mid(0x100, 0x80) + QByteArray(0x80, 'A'), {{2, 0x80, {}, 0x100}, {1, 1, "A"}, {3, 0x7f, {}, 0x80}}),
             base.mid(0x100, 0x80) + QByteArray(0x80, 'A')},
            {"ups/hack.ups", PatchFormat::Ups, patchenc::ups(base, same), same},
            {"ups/shrinks.ups", PatchFormat::Ups, patchenc::ups(base, smaller), smaller},
            {"ips/hack.ips", PatchFormat::Ips, patchenc::ips(base, same), same},
            {"ips/grows.ips", PatchFormat::Ips, patchenc::ips(base, larger), larger},
            {"ips/rle-cut.ips", PatchFormat::Ips, patchenc::ipsOf({{0x20, {}, 0x40, 'R'}, {0x10, "AB"}}, 0x7000), {}},
        };
        const QString folder = qEnvironmentVariable("CARTOBOX_PATCH_SEEDS");
        for (const auto& [name, format, patch, target] : seeds) {
            const PatchResult result = Patch_Apply(patch, format, base);
            QVERIFY2(result.Error.isEmpty(), qPrintable(name + ": " + result.Error));
            if (!target.isEmpty()) QVERIFY2(result.Output == target, qPrintable(name));
            QCOMPARE(FuzzPatchOne(format, reinterpret_cast<const std::uint8_t*>(patch.constData()), std::size_t(patch.size())), 0);
            if (folder.isEmpty()) continue;
            QVERIFY(QDir().mkpath(QFileInfo(folder + "/" + name).path()));
            QFile out(folder + "/" + name);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(patch) == patch.size());
        }
    }

    // From files, as a launch does it: the base's image without its copier header, or inside a
    // zip; the base and the patch untouched; nothing written for a wrong base.
    void fromFiles_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::newRow("plain image") << "game.sfc";
        QTest::newRow("copier header") << "game.smc";
        QTest::newRow("zipped") << "game.zip";
    }
    void fromFiles()
    {
        QFETCH(QString, baseName);
        QTemporaryDir dir;
        const QByteArray image = ::image(0x20000, 9);
        const QByteArray target = hackOf(image, 0x30000);
        const QString base = dir.path() + "/" + baseName;
        if (baseName.endsWith(".zip")) makeZip(base, {{"inside.sfc", image}});
        else writeFile(base, baseName.endsWith(".smc") ? QByteArray(512, '\0') + image : image);
        const QString patch = writeFile(dir.path() + "/game (hack).bps", patchenc::bps(image, target));
        const auto bytes = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray baseBefore = bytes(base), patchBefore = bytes(patch);
        const QString out = dir.path() + "/unzip/game (hack).sfc";
        QVERIFY(QDir().mkpath(dir.path() + "/unzip"));
        const PatchResult result = Patch_MakeFile(patch, base, out);
        QCOMPARE(result.Error, QString());
        QVERIFY(bytes(out) == target);
        QVERIFY(bytes(base) == baseBefore);
        QVERIFY(bytes(patch) == patchBefore);

        QVERIFY(QFile::remove(out));
        writeFile(patch, patchenc::bps(::image(0x20000, 10), target));
        const PatchResult wrong = Patch_MakeFile(patch, base, out);
        QVERIFY(wrong.WrongBase);
        QVERIFY(!QFile::exists(out));
    }

    // The base a patch names by CRC is found among the listed games in any folder, with a copier
    // header or inside a zip; a kept CRC is taken instead of reading; what is missing is said.
    void baseFound()
    {
        QTemporaryDir dir;
        const QString a = dir.path() + "/a/", b = dir.path() + "/b/", c = dir.path() + "/c/";
        const QByteArray image = ::image(0x8000, 4);
        writeFile(a + "Game.smc", QByteArray(512, '\0') + image);
        writeFile(b + "Other.sfc", ::image(0x8000, 5));
        QDir().mkpath(c);
        makeZip(c + "base.zip", {{"in.sfc", image}});
        writeFile(b + "Hack.bps", patchenc::bps(image, hackOf(image, 0x8000)));
        const GameFile patch{b, "Hack.bps"}, headered{a, "Game.smc"}, other{b, "Other.sfc"}, zipped{c, "base.zip"};
        QCOMPARE(PatchBase_Find(patch, {patch, other, headered, zipped}).Base, headered);
        QCOMPARE(PatchBase_Find(patch, {patch, other, zipped}).Base, zipped);
        // A kept CRC stands for the file's image.
        const KeptCrc kept = [&](const GameFile& game) -> std::optional<std::uint32_t> {
            if (game == other) return Patch_Crc32(image);
            return std::nullopt;
        };
        QCOMPARE(PatchBase_Find(patch, {patch, other, zipped}, kept).Base, other);
        const PatchBase missing = PatchBase_Find(patch, {patch, other});
        QVERIFY(missing.Base.isEmpty());
        QVERIFY(missing.Named);
        QCOMPARE(missing.Why, "its base, an image of CRC " + Patch_CrcText(Patch_Crc32(image)) + " and 32768 bytes, is not among the listed games");
        // IPS: the game of its name beside it.
        writeFile(b + "Other.ips", patchenc::ipsOf({{0x10, "X"}}));
        QCOMPARE(PatchBase_Find({b, "Other.ips"}, {other, headered}).Base, other);
        QCOMPARE(PatchBase_Find({b, "Other.ips"}, {headered}).Why,
                 QString("an IPS patch does not name its base: no game called \"Other\" is beside it (choose one with the game "
                         "menu's \"Patch Base...\")"));
        // What the information window says of it.
        const QString facts = PatchBase_FactsText(patch, {patch, other, zipped});
        QVERIFY2(facts.startsWith("Patch:     BPS, "), qPrintable(facts));
        QVERIFY(facts.contains("Made for:  CRC " + Patch_CrcText(Patch_Crc32(image)) + ", 32768 bytes"));
        QVERIFY(facts.contains("Makes:     CRC " + Patch_CrcText(Patch_Crc32(hackOf(image, 0x8000))) + ", 32768 bytes"));
        QVERIFY(facts.endsWith("Base:      " + zipped.path()));
        // The base the user chose, kept in the settings file, stands first while it is there.
        resetProcessState();
        PatchBase_Choose({b, "Other.ips"}, headered.path());
        QCOMPARE(PatchBase_Chosen({b, "Other.ips"}), headered.path());
        QCOMPARE(PatchBase_Find({b, "Other.ips"}, {other, headered}).Base, headered);
        QVERIFY(QFile::remove(headered.path()));
        QCOMPARE(PatchBase_Find({b, "Other.ips"}, {other}).Base, other);
        PatchBase_Choose({b, "Other.ips"}, QString());
        QCOMPARE(PatchBase_Chosen({b, "Other.ips"}), QString());
    }

    void formatOfName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("bps") << "Game (Translated).bps" << int(PatchFormat::Bps);
        QTest::newRow("upper case") << "GAME.UPS" << int(PatchFormat::Ups);
        QTest::newRow("ips") << "hack.ips" << int(PatchFormat::Ips);
        QTest::newRow("a game") << "game.sfc" << int(PatchFormat::None);
        QTest::newRow("mednafen's double name") << "game.sfc.ips" << int(PatchFormat::Ips);
    }
    void formatOfName()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QCOMPARE(int(Patch_FormatOfName(name)), format);
    }
};

CARTOBOX_TEST_MAIN(new PatchTest)
#include "tst_patch.moc"
