/*
 * Reads the offline data sets into compact in-memory indexes keyed by checksum. Facts_ReadFile
 * loads a whole file under a size limit; MetadatIndex walks a folder for the SNES-family .dat
 * files, scans each with ClrMamePro_Scan and keys each game's fields by its ROM's CRC;
 * GameDataBaseIndex parses a comma-separated table and keys each row by SHA-1. Both store values
 * through FactEntries, which keeps each distinct text once and must be finished after adding so
 * that factsOf's binary search sees sorted entries without duplicates.
 */
#include "facts/gamefacts.h"

#include "facts/clrmamepro.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {
// Several names lead to one fact (users and maxusers to Players, esrb_rating and esrb to Rating);
// when a game has both, the one added first stays, as FactEntries::finish keeps.
const std::pair<const char*, Fact> kMetadatKeys[] = {
    {"developer", Fact::Developer}, {"publisher", Fact::Publisher}, {"genre", Fact::Genre},
    {"releaseyear", Fact::Year},    {"releasemonth", Fact::Month},  {"users", Fact::Players},
    {"maxusers", Fact::Players},    {"franchise", Fact::Franchise}, {"serial", Fact::Serial},
    {"esrb_rating", Fact::Rating},  {"esrb", Fact::Rating},         {"enhancement_hw", Fact::EnhancementChip},
};

} // namespace

bool Facts_IsSnesSystemFile(const QString& FileName)
{
    return FileName.startsWith(QLatin1String("Nintendo - Super Nintendo Entertainment System"), Qt::CaseInsensitive) ||
           FileName.startsWith(QLatin1String("Nintendo - Satellaview"), Qt::CaseInsensitive) ||
           FileName.startsWith(QLatin1String("Nintendo - Sufami Turbo"), Qt::CaseInsensitive);
}

bool Facts_ReadFile(const QString& Path, qint64 MaxBytes, QByteArray* Text, QString* Problem)
{
    // Fails with Problem set for a missing path, a folder, a file that will not open, or one over
    // MaxBytes; Text is left as it was then, and Problem must not be null.
    QFile file(Path);
    if (!QFileInfo(Path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *Problem = QCoreApplication::translate("Facts", "it cannot be read");
        return false;
    }
    if (file.size() > MaxBytes) {
        *Problem = QCoreApplication::translate("Facts", "it is larger than %1 MB").arg(MaxBytes / (1024 * 1024));
        return false;
    }
    *Text = file.readAll();
    return true;
}

bool Metadat_FieldFact(const QString& Key, Fact* Fact)
{
    // A linear walk over the table; "Genre" and "GENRE" both give Fact::Genre.
    for (const auto& [name, fact] : kMetadatKeys)
        if (Key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            *Fact = fact;
            return true;
        }
    return false;
}

void FactEntries::add(quint32 Key, Fact Which, const QString& Value)
{
    // Each distinct value is stored once: "Capcom" said of two games is one text, and both entries
    // hold its index. Entries stay unsorted until finish.
    auto id = m_textIds.constFind(Value);
    if (id == m_textIds.cend()) {
        id = m_textIds.insert(Value, quint32(m_texts.size()));
        m_texts << Value;
    }
    m_entries.push_back({Key, *id, quint32(Which)});
}

void FactEntries::finish()
{
    // In key and fact order; of one key's fact the first said stays (a stable sort keeps it first).
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Key != b.Key ? a.Key < b.Key : a.Which < b.Which; });
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [](const Entry& a, const Entry& b) { return a.Key == b.Key && a.Which == b.Which; }),
                    m_entries.end());
    m_entries.shrink_to_fit();
    // Counts distinct keys over the sorted entries: keys 5, 5, 9 give 2.
    m_keys = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) m_keys += i == 0 || m_entries[i].Key != m_entries[i - 1].Key;
}

GameFacts FactEntries::factsOf(quint32 Key, FactSource Source) const
{
    GameFacts facts;
    // Needs finish since the last add, as the search assumes key order; a key not present gives
    // empty facts.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), Key, [](const Entry& e, quint32 key) { return e.Key < key; });
    for (; it != m_entries.end() && it->Key == Key; ++it) facts.insert(Fact(it->Which), {m_texts[it->Text], Source});
    return facts;
}

bool MetadatIndex::addFile(const QString& Path, QString* Problem)
{
    QByteArray text;
    if (!Facts_ReadFile(Path, kClrMaxBytes, &text, Problem)) return false;
    // Success is judged by Problem staying empty, so it must be empty on entry; games scanned
    // before a problem stay added.
    ClrMamePro_Scan(
        text,
        [this](ClrGame&& game) {
            bool ok = false;
            // The CRC is read as hexadecimal, "1a2b3c4d" giving 0x1A2B3C4D; a game whose ROM has
            // no readable CRC is skipped whole.
            const quint32 crc = game.Rom.value(QStringLiteral("crc")).toUInt(&ok, 16);
            if (!ok) return;
            if (const qint64 size = game.Rom.value(QStringLiteral("size")).toLongLong(&ok); ok) m_sizes.insert(crc, size);
            for (auto it = game.Fields.cbegin(); it != game.Fields.cend(); ++it) {
                Fact fact;
                // Values are trimmed and blank ones skipped, so "  " never hides a later field for
                // the same fact.
                if (Metadat_FieldFact(it.key(), &fact) && !it.value().trimmed().isEmpty()) m_facts.add(crc, fact, it.value().trimmed());
            }
        },
        Problem);
    // Finished after every file, so the index can be searched between files; later adds are sorted
    // in again.
    m_facts.finish();
    return Problem->isEmpty();
}

int MetadatIndex::addFolder(const QString& Folder, QStringList* Problems)
{
    QStringList files;
    QDirIterator walk(Folder, {QStringLiteral("*.dat")}, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (Facts_IsSnesSystemFile(QFileInfo(path).fileName())) files << path;
    }
    // Read in path order each time, which decides whose fact stays first when two files describe
    // the same CRC.
    files.sort();
    int read = 0;
    for (const QString& path : std::as_const(files)) {
        QString problem;
        if (addFile(path, &problem)) ++read;
        else Problems->append(path + QStringLiteral(": ") + problem);
    }
    return read;
}

QStringList Facts_CsvFields(QStringView Line, bool* Whole)
{
    // Commas outside quotes split fields, a doubled quote inside quotes is one quote:
    // a,"b,""c""",d gives a | b,"c" | d. An empty line gives one empty field; Whole is false when
    // the line ends inside quotes.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < Line.size(); ++i) {
        const QChar c = Line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < Line.size() && Line[i + 1] == QLatin1Char('"')) field += c, ++i;
            else if (c == QLatin1Char('"')) quoted = false;
            else field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    if (Whole) *Whole = !quoted;
    return fields;
}

namespace {
// A tag's words as a player reads them: "action:adventure" -> "Action, Adventure", "rpg>j" -> "RPG (j)".
QString readableWords(const QStringList& Values)
{
    QStringList words;
    for (const QString& value : Values) {
        QString word = value.section(QLatin1Char('>'), 0, 0);
        const QString kind = value.section(QLatin1Char('>'), 1);
        // Only the first letter is raised, so "beat'em up" becomes "Beat'em up"; "rpg" alone is
        // written whole.
        word = word == QLatin1String("rpg") ? QStringLiteral("RPG") : word.left(1).toUpper() + word.mid(1);
        words << (kind.isEmpty() ? word : word + QStringLiteral(" (") + kind + QLatin1Char(')'));
    }
    return words.join(QStringLiteral(", "));
}

QString peripheralOf(const QString& Value)
{
    static const QHash<QString, QString> known{{QStringLiteral("lightgun>superscope"), QStringLiteral("Super Scope")},
                                               {QStringLiteral("lightgun>justifier"), QStringLiteral("Justifier")},
                                               {QStringLiteral("mouse>sfc"), QStringLiteral("Mouse")},
                                               {QStringLiteral("multitap>super"), QStringLiteral("Multitap")},
                                               {QStringLiteral("online>xband"), QStringLiteral("XBAND")}};
    // Tags not in the table fall back to readableWords: "lightgun>other" becomes "Lightgun
    // (other)".
    return known.value(Value, readableWords({Value}));
}
} // namespace

namespace {
// A SHA-1 written as 40 hexadecimal digits (either case, spaces around), as bytes.
bool sha1Of(const QString& Hex, std::array<quint8, 20>* Bytes)
{
    const QString hex = Hex.trimmed();
    // QByteArray::fromHex skips characters that are not hexadecimal, so both the length of the
    // text and the 20 decoded bytes are checked.
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    if (hex.size() != 40 || bytes.size() != 20) return false;
    std::memcpy(Bytes->data(), bytes.constData(), 20);
    return true;
}
} // namespace

bool GameDataBaseIndex::addFile(const QString& Path, QString* Problem)
{
    QByteArray text;
    if (!Facts_ReadFile(Path, kClrMaxBytes, &text, Problem)) return false;
    // Each line is trimmed before parsing, which also drops the carriage return of lines ending
    // "\r\n".
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    const QStringList header = Facts_CsvFields(QStringView(lines.value(0)).trimmed());
    // Stays English: the table's own column names.
    const auto column = [&](const char* name) { return int(header.indexOf(QLatin1String(name))); };
    const int sha1Column = column("SHA1"), tags = column("Tags"), exact = column("Title (exact)"), date = column("Release date"),
              developer = column("Developer"), publisher = column("Publisher"), region = column("Region");
    if (sha1Column < 0 || tags < 0) {
        *Problem = QCoreApplication::translate("Facts", "it is not a GameDataBase table (no SHA1 and Tags columns)");
        return false;
    }
    for (qsizetype n = 1; n < lines.size(); ++n) {
        bool whole = true;
        const QStringList row = Facts_CsvFields(QStringView(lines[n]).trimmed(), &whole);
        if (!whole) {
            // A field's closing quote missing: where the columns are is not known from here on.
            m_facts.finish();
            // The rows before the broken line stay usable: the entries are finished and the pairs
            // sorted before giving up.
            std::sort(m_bySha1.begin(), m_bySha1.end());
            *Problem = QCoreApplication::translate("Facts", "a quoted field is not closed (line %1)").arg(n + 1);
            return false;
        }
        std::array<quint8, 20> sha1{};
        // Rows without a readable SHA-1 are skipped and take no key.
        if (!sha1Of(row.value(sha1Column), &sha1)) continue;
        // The key is the row's position among all rows kept so far, so it stays unique across
        // files.
        const auto key = quint32(m_bySha1.size());
        const auto put = [&](Fact fact, const QString& value) {
            if (!value.trimmed().isEmpty()) m_facts.add(key, fact, value.trimmed());
        };
        put(Fact::OriginalTitle, row.value(exact));
        put(Fact::Developer, row.value(developer));
        put(Fact::Publisher, row.value(publisher));
        put(Fact::Region, row.value(region));
        const QString released = row.value(date);
        // "1992-11-21" gives year "1992" and month "11"; "1992" alone gives an empty month, which
        // put skips.
        put(Fact::Year, released.section(QLatin1Char('-'), 0, 0));
        put(Fact::Month, released.section(QLatin1Char('-'), 1, 1));
        QStringList peripherals;
        for (const QString& tag : row.value(tags).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // "#players:2:coop:vs" splits to players, 2, coop, vs: Players "2", PlayModes "co-op,
            // versus". Tags without '#' or ':' are skipped.
            const QStringList parts = tag.mid(1).split(QLatin1Char(':'));
            if (!tag.startsWith(QLatin1Char('#')) || parts.size() < 2) continue;
            const QString key = parts.first();
            const QStringList values = parts.mid(1);
            if (key == QLatin1String("players")) {
                put(Fact::Players, values.first());
                QStringList modes;
                if (values.contains(QStringLiteral("coop"))) modes << QStringLiteral("co-op");
                if (values.contains(QStringLiteral("vs"))) modes << QStringLiteral("versus");
                put(Fact::PlayModes, modes.join(QStringLiteral(", ")));
            } else if (key == QLatin1String("genre")) {
                put(Fact::Genre, readableWords(values));
            } else if (key == QLatin1String("addon")) {
                // "#addon:lightgun>superscope" adds "Super Scope".
                for (const QString& value : values) peripherals << peripheralOf(value);
            }
        }
        put(Fact::Peripherals, peripherals.join(QStringLiteral(", ")));
        m_bySha1.emplace_back(sha1, key);
    }
    // Sorted by hash bytes, then key, so factsOf can search it; for a SHA-1 given twice the
    // earlier row comes first.
    std::sort(m_bySha1.begin(), m_bySha1.end());
    m_facts.finish();
    return true;
}

GameFacts GameDataBaseIndex::factsOf(const QString& Sha1) const
{
    std::array<quint8, 20> wanted{};
    if (!sha1Of(Sha1, &wanted)) return {};
    // Searching with key 0 lands on the first pair of that SHA-1, the earliest row; a hash that
    // does not read gives empty facts.
    const auto it = std::lower_bound(m_bySha1.begin(), m_bySha1.end(), std::pair{wanted, quint32(0)});
    return it != m_bySha1.end() && it->first == wanted ? m_facts.factsOf(it->second, FactSource::GameDataBase) : GameFacts();
}
