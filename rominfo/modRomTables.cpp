/*
 * Turns the code bytes of a game header into display texts. Each code is looked up in a fixed
 * table of number-and-text pairs. Texts that are marked for translation are translated at call
 * time in the "RomTables" context, while chip and publisher names are passed through as they
 * stand. Any code with no entry falls back to unknown(). The cartridge type is built up in steps:
 * a direct table hit, then the chip found from the high digit, then single-code overrides, and
 * last the subtype.
 */
#include "rominfo/modRomTables.h"

#include <QCoreApplication>

#include <utility>

namespace {

QString unknown(int code)
{
    // The code is shown in decimal, so 0xF5 reads "Unknown (245)".
    return QCoreApplication::translate("RomTables", "Unknown (%1)").arg(code);
}

// Scans the table in order and returns the first pair whose key equals the code. QT_TRANSLATE_NOOP
// only marks the texts, so the translation happens here.
template <std::size_t N>
QString lookUp(const std::pair<int, const char*> (&table)[N], quint8 code)
{
    for (const auto& [key, text] : table)
        if (key == code) return QCoreApplication::translate("RomTables", text);
    return unknown(code);
}

const std::pair<int, const char*> kRomTypes[] = {
    {0, QT_TRANSLATE_NOOP("RomTables", "ROM only")},
    {1, QT_TRANSLATE_NOOP("RomTables", "ROM and RAM")},
    {2, QT_TRANSLATE_NOOP("RomTables", "ROM and Save RAM")},
    {3, QT_TRANSLATE_NOOP("RomTables", "ROM and DSP1 chip")},
    {4, QT_TRANSLATE_NOOP("RomTables", "ROM, RAM and DSP1 chip")},
    {5, QT_TRANSLATE_NOOP("RomTables", "ROM, Save RAM and DSP1 chip")},
    {0x13, QT_TRANSLATE_NOOP("RomTables", "ROM and Super FX chip")},
    {0xE3, QT_TRANSLATE_NOOP("RomTables", "ROM, RAM and GameBoy data")},
    {0xF6, QT_TRANSLATE_NOOP("RomTables", "ROM and DSP2 chip")},
};

// The coprocessors by the high digit of the cartridge type; the low digit says what memory goes
// with it (3 none, 4 RAM, 5 battery-backed RAM, 6 battery only). The custom chips (high digit F)
// are told apart by the byte before the header.
const std::pair<int, const char*> kCoprocessors[] = {
    {0x0, "DSP"}, {0x1, "Super FX"}, {0x2, "OBC1"}, {0x3, "SA-1"}, {0x4, "S-DD1"}, {0x5, "S-RTC"},
};
// Keyed by the subtype byte, not by the cartridge type. Only RomTypeText reads this table, and
// only for high digit 0xF.
const std::pair<int, const char*> kCustomChips[] = {
    {0x00, "SPC7110"}, {0x01, "ST010/ST011"}, {0x02, "ST018"}, {0x10, "Cx4"},
};

// Low digits 3 to 6 give a text. Any other digit gives an empty string, which RomTypeText treats
// as no match and turns into "Unknown (n)".
QString withChip(int lowDigit, const QString& chip)
{
    switch (lowDigit) {
    case 3: return QCoreApplication::translate("RomTables", "ROM and %1 chip").arg(chip);
    case 4: return QCoreApplication::translate("RomTables", "ROM, RAM and %1 chip").arg(chip);
    case 5: return QCoreApplication::translate("RomTables", "ROM, Save RAM and %1 chip").arg(chip);
    case 6: return QCoreApplication::translate("RomTables", "ROM, battery and %1 chip").arg(chip);
    default: return QString();
    }
}

// Sizes are 2^code KiB: 8 Kbit times 2^code, in Mbit from 1 Mbit on.
QString bitsText(int code)
{
    // A code of 3 gives 8 << 3 = 64, which is shown as "64 KiloBits".
    const qint64 kilobits = qint64(8) << code;
    if (kilobits < 1024) return QCoreApplication::translate("RomTables", "%1 KiloBits").arg(kilobits);
    // Code 7 gives 1024 kilobits, which is 1 megabit and takes the singular. Code 12 gives 32768
    // kilobits, which is "32 MegaBits". Codes stop at 15, so the quotient fits in an int.
    const int megabits = int(kilobits / 1024);
    return megabits == 1 ? QCoreApplication::translate("RomTables", "%n MegaBit", nullptr, megabits) : QCoreApplication::translate("RomTables", "%n MegaBits", nullptr, megabits);
}

// Codes beyond this would mean images far larger than any cartridge's address space.
constexpr int kLargestSizeCode = 15;

const std::pair<int, const char*> kCountries[] = {
    {0, QT_TRANSLATE_NOOP("RomTables", "Japan (NTSC)")},
    {1, QT_TRANSLATE_NOOP("RomTables", "USA (NTSC)")},
    {2, QT_TRANSLATE_NOOP("RomTables", "Australia, Europe, Oceania and Asia (PAL)")},
    {3, QT_TRANSLATE_NOOP("RomTables", "Sweden (PAL)")},
    {4, QT_TRANSLATE_NOOP("RomTables", "Finland (PAL)")},
    {5, QT_TRANSLATE_NOOP("RomTables", "Denmark (PAL)")},
    {6, QT_TRANSLATE_NOOP("RomTables", "France (PAL)")},
    {7, QT_TRANSLATE_NOOP("RomTables", "Holland (PAL)")},
    {8, QT_TRANSLATE_NOOP("RomTables", "Spain (PAL)")},
    {9, QT_TRANSLATE_NOOP("RomTables", "Germany, Austria and Switzerland (PAL)")},
    {10, QT_TRANSLATE_NOOP("RomTables", "Italy (PAL)")},
    {11, QT_TRANSLATE_NOOP("RomTables", "Hong Kong and China (PAL)")},
    {12, QT_TRANSLATE_NOOP("RomTables", "Indonesia (PAL)")},
    {13, QT_TRANSLATE_NOOP("RomTables", "Korea (PAL)")},
};

// Indexed by BuildLicenseeTable, not searched. Each key must stay below 256, the size of
// LicenseeTable.
const std::pair<int, const char*> kLicensees[] = {
    {0x01, "Nintendo"},
    {0x03, "Imagineer -Zoom"},
    {0x05, "Zamuse"},
    {0x06, "Falcom"},
    {0x08, "Capcom"},
    {0x09, "HOT -B"},
    {0x0A, "Jaleco"},
    {0x0B, "Coconuts"},
    {0x0C, "Rage Software"},
    {0x0E, "Technos"},
    {0x0F, "Mebio Software"},
    {0x12, "Gremlin Graphics"},
    {0x13, "Electronic Arts"},
    {0x15, "COBRA Team"},
    {0x16, "Human/Field"},
    {0x17, "KOEI"},
    {0x18, "Hudson Soft"},
    {0x1A, "Yanoman"},
    {0x1C, "Tecmo"},
    {0x1E, "Open System"},
    {0x1F, "Virgin Games"},
    {0x20, "KSS"},
    {0x21, "Sunsoft"},
    {0x22, "POW"},
    {0x23, "Micro World"},
    {0x26, "Enix"},
    {0x27, "Loriciel/Electro Brain"},
    {0x28, "Kemco"},
    {0x29, "Seta Co.,Ltd."},
    {0x2D, "Visit Co.,Ltd."},
    {0x31, "Carrozzeria"},
    {0x32, "Dynamic"},
    {0x33, "Nintendo"},
    {0x34, "Magifact"},
    {0x35, "Hect"},
    {0x3C, "Empire Software"},
    {0x3D, "Loriciel"},
    {0x40, "Seika Corp."},
    {0x41, "UBI Soft"},
    {0x46, "System 3"},
    {0x47, "Spectrum Holobyte"},
    {0x49, "Irem"},
    {0x4B, "Raya Systems/Sculptured Software"},
    {0x4C, "Renovation Products"},
    {0x4D, "Malibu Games/Black Pearl"},
    {0x4F, "U.S.Gold"},
    {0x50, "Absolute Entertainment"},
    {0x51, "Acclaim"},
    {0x52, "Activision"},
    {0x53, "American Sammy"},
    {0x54, "GameTek"},
    {0x55, "Hi Tech Expressions"},
    {0x56, "LJN Toys"},
    {0x5A, "Mindscape"},
    {0x5D, "Tradewest"},
    {0x5F, "American Softworks Corp."},
    {0x60, "Titus"},
    {0x61, "Virgin Interactive Entertainment"},
    {0x62, "Maxis"},
    {0x67, "Ocean"},
    {0x69, "Electronic Arts"},
    {0x6B, "Laser Beam"},
    {0x6E, "Elite"},
    {0x6F, "Electro Brain"},
    {0x70, "Infogrames"},
    {0x71, "Interplay"},
    {0x72, "LucasArts"},
    {0x73, "Parker Brothers"},
    {0x75, "STORM"},
    {0x78, "THQ Software"},
    {0x79, "Accolade Inc."},
    {0x7A, "Triffix Entertainment"},
    {0x7C, "Microprose"},
    {0x7F, "Kemco"},
    {0x80, "Misawa"},
    {0x81, "Teichio"},
    {0x82, "Namco Ltd."},
    {0x83, "Lozc"},
    {0x84, "KOEI"},
    {0x86, "Tokuma Shoten Intermedia"},
    {0x88, "DATAM -Polystar"},
    {0x8B, "Bullet-Proof Software"},
    {0x8C, "Vic Tokai"},
    {0x8E, "Character Soft"},
    {0x8F, "I'Max"},
    {0x90, "Takara"},
    {0x91, "CHUN Soft"},
    {0x92, "Video System Co., Ltd."},
    {0x93, "BEC149 Varie"},
    {0x97, "Kaneco"},
    {0x99, "Pack in Video"}, // Stays English: a maker's name
    {0x9A, "Nichibutsu"},
    {0x9B, "TECMO"},
    {0x9C, "Imagineer Co."},
    {0xA0, "Telenet"},
    {0xA4, "Konami"},
    {0xA5, "K.Amusement Leasing Co."},
    {0xA7, "Takara"},
    {0xA9, "Technos Jap."},
    {0xAA, "JVC"},
    {0xAC, "Toei Animation"},
    {0xAD, "Toho"},
    {0xAF, "Namco Ltd."},
    {0xB1, "ASCII Co.Activison"},
    {0xB2, "BanDai America"},
    {0xB4, "Enix"},
    {0xB6, "Halken"},
    {0xBA, "Culture Brain"},
    {0xBB, "Sunsoft"},
    {0xBC, "Toshiba EMI"},
    {0xBD, "Sony Imagesoft"},
    {0xBF, "Sammy"},
    {0xC0, "Taito"},
    {0xC2, "Kemco"},
    {0xC3, "Square"},
    {0xC4, "Tokuma Soft"},
    {0xC5, "Data East"},
    {0xC6, "Tonkin House"},
    {0xC8, "KOEI"},
    {0xCA, "Konami USA"},
    {0xCB, "NTVIC"},
    {0xCD, "Meldac"},
    {0xCE, "Pony Canyon"},
    {0xCF, "Sotsu Agency / Sunrise"},
    {0xD0, "Disco/Taito"},
    {0xD1, "Sofel"},
    {0xD2, "Quest Corp."},
    {0xD3, "Sigma"},
    {0xD6, "Naxat"},
    {0xD8, "Capcom Co., Ltd."},
    {0xD9, "Banpresto"},
    {0xDA, "Tomy"},
    {0xDB, "Acclaim"},
    {0xDD, "NCS"},
    {0xDE, "Human Entertainment"},
    {0xDF, "Altron"},
    {0xE0, "Jaleco"},
    {0xE2, "Yutaka"},
    {0xE4, "T & ESoft"},
    {0xE5, "EPOCH Co.,Ltd."},
    {0xE7, "Athena"},
    {0xE8, "Asmik"},
    {0xE9, "Natsume"},
    {0xEA, "King Records"},
    {0xEB, "Atlus"},
    {0xEC, "Sony Music Entertainment"},
    {0xEE, "IGS"},
    {0xF1, "Motown Software"},
    {0xF2, "Left Field Entertainment"},
    {0xF3, "Beam Software"},
    {0xF4, "Tec Magik"},
    {0xF9, "Cybersoft"},
    {0xFF, "Hudson Soft"},
};

} // namespace

// Later steps replace what earlier steps found. The order of the checks therefore decides the
// result for codes that more than one step would match.
QString RomTypeText(quint8 code, std::optional<quint8> subtype)
{
    // A direct entry wins outright. For example, 0x03 returns its table text before the chip steps
    // run.
    for (const auto& [key, text] : kRomTypes)
        if (key == code) return QCoreApplication::translate("RomTables", text);
    // For example, 0x34 splits into high 3 and low 4. That gives withChip(4, chip for key 3),
    // which is "ROM, RAM and %1 chip".
    const int high = code >> 4;
    const int low = code & 0x0F;
    QString text;
    for (const auto& [key, chip] : kCoprocessors)
        if (key == high) text = withChip(low, QString::fromLatin1(chip));
    // Later Super FX boards: 0x1A is battery-backed RAM as 0x15.
    if (code == 0x1A) text = withChip(5, QStringLiteral("Super FX"));
    // Only the Cx4 is 0xF3, only the SPC7110 with its clock 0xF9; the others need the subtype.
    if (code == 0xF3) text = withChip(3, QStringLiteral("Cx4"));
    // This text does not go through withChip, because it names a clock as well as the chip.
    if (code == 0xF9) text = QCoreApplication::translate("RomTables", "ROM, Save RAM, SPC7110 chip and real-time clock");
    // The subtype is used only when nothing else matched. So 0xF3 and 0xF9 ignore it. 0xF5 with
    // subtype 0x10 takes the chip for key 0x10 with low digit 5. 0xF5 with no subtype gives
    // "Unknown (245)".
    if (text.isEmpty() && high == 0xF && subtype) {
        for (const auto& [key, chip] : kCustomChips)
            if (key == *subtype) text = withChip(low, QString::fromLatin1(chip));
    }
    // An empty text here also covers listed chips whose low digit withChip rejects. For example,
    // 0x12 gives "Unknown (18)".
    return text.isEmpty() ? unknown(code) : text;
}

// Code 0 reads "8 KiloBits" here. Codes above 15 report as unknown and are never shifted.
QString RomSizeText(quint8 code) { return code <= kLargestSizeCode ? bitsText(code) : unknown(code); }

QString SramSizeText(quint8 code)
{
    // A save RAM code of zero means there is none, unlike a ROM size code of zero.
    if (code == 0) return QCoreApplication::translate("RomTables", "None");
    return code <= kLargestSizeCode ? bitsText(code) : unknown(code);
}

QString CountryText(quint8 code) { return lookUp(kCountries, code); }

// Takes the whole map mode byte, not just one digit.
QString RomSpeedText(int mapMode)
{
    // Only 0x00 to 0x3F are map modes; bit 0x10 is the speed.
    const int highDigit = (mapMode >> 4) & 0x0F;
    // Codes outside the map modes report their high digit, not the whole byte. So 0x45 reads
    // "Unknown (4)".
    if (highDigit > 3) return unknown(highDigit);
    // For example, 0x30 and 0x31 have bit 0x10 set and read as FastROM. 0x20 does not, so it reads
    // as SlowROM.
    return mapMode & 0x10 ? QCoreApplication::translate("RomTables", "FastROM (120ns)") : QCoreApplication::translate("RomTables", "SlowROM (200ns)");
}

// The caller passes the low digit of the map mode. Digits not listed read "Unknown (n)".
QString BankLayoutText(int lowDigit)
{
    switch (lowDigit) {
    case 0x0: return QCoreApplication::translate("RomTables", "LoROM (32kb banks)");
    case 0x1: return QCoreApplication::translate("RomTables", "HiROM (64kb banks)");
    case 0x2: return QCoreApplication::translate("RomTables", "LoROM with S-DD1 (32kb banks)");
    case 0x3: return QCoreApplication::translate("RomTables", "LoROM with SA-1 (32kb banks)");
    case 0x5: return QCoreApplication::translate("RomTables", "ExHiROM (64kb banks)");
    case 0xA: return QCoreApplication::translate("RomTables", "HiROM with SPC7110 (64kb banks)");
    default: return unknown(lowDigit);
    }
}

LicenseeTable BuildLicenseeTable()
{
    LicenseeTable table;
    // Every slot starts as an empty string, so codes that the licensee table does not list come
    // back as "" rather than a missing name.
    for (QString& name : table) name = QLatin1String("");
    // Each listed code overwrites its own slot. If a code appeared twice, the later entry would
    // win.
    for (const auto& [code, name] : kLicensees) table[code] = QString::fromLatin1(name);
    return table;
}
