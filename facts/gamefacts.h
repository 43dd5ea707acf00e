#pragma once
// What a game is, offline and exact: its facts (developer, genre, year, players, ...) from the
// data sets players already have, matched by the hashes of the image without its copier header,
// never guessed from a file name. Each fact keeps where it came from, so that a later source
// never hides an earlier one silently. No widgets here.

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

enum class Fact {
    Developer, Publisher, Genre, Year, Month, Players, Franchise, Serial,
    Rating,        // the age rating ("E - Everyone")
    EnhancementChip,
    PlayModes,     // "co-op", "versus", "co-op, versus"
    Peripherals,   // "Mouse", "Multitap", "Super Scope", ...
    OriginalTitle, // in its own script ("4人将棋")
    Region,
    Description,
    Score,         // a player's or a site's score, 0 to 1 (gamelist.xml's "rating")
};

// Where a fact came from, in the order they take precedence: the player's own edit first.
enum class FactSource { Edit, Gamelist, GameDataBase, RetroArchDatabase, Metadat };

struct SourcedFact {
    QString Value;
    FactSource Source = FactSource::Metadat;
    friend bool operator==(const SourcedFact&, const SourcedFact&) = default;
};
using GameFacts = QMap<Fact, SourcedFact>;

// The facts of many games kept small (a data set holds thousands): each distinct text once, each
// fact of a game an entry of a few bytes under the game's key.
class FactEntries {
public:
    // Keep: the first value said of a key's fact stays (files are read in order).
    void add(quint32 Key, Fact Which, const QString& Value);
    // Puts the entries in order; done after each file, before factsOf is asked.
    void finish();
    GameFacts factsOf(quint32 Key, FactSource Source) const;
    qsizetype keyCount() const { return m_keys; }

private:
    struct Entry {
        quint32 Key;
        quint32 Text : 24;
        quint32 Which : 8;
    };
    std::vector<Entry> m_entries;
    QStringList m_texts;
    QHash<QString, quint32> m_textIds;
    qsizetype m_keys = 0;
};

// GameDataBase's CSV (one row a release, keyed by the SHA-1 of the image without its copier
// header): the original-script title, release date, developer, publisher, and from its tags
// the players (with co-op and versus), the genre and the peripherals.
class GameDataBaseIndex {
public:
    // Reads one CSV file; false with Problem when it cannot be read or is not that table.
    bool addFile(const QString& Path, QString* Problem);
    // Sha1: 40 hexadecimal digits, either case.
    GameFacts factsOf(const QString& Sha1) const;
    qsizetype size() const { return qsizetype(m_bySha1.size()); }

private:
    // Sorted by SHA-1; each with its key among the entries.
    std::vector<std::pair<std::array<quint8, 20>, quint32>> m_bySha1;
    FactEntries m_facts;
};
// The SNES data sets' file names ("Nintendo - Super Nintendo Entertainment System.dat"); the
// Satellaview and Sufami Turbo ones hold SNES games too.
bool Facts_IsSnesSystemFile(const QString& FileName);
// A facts file's bytes; false with Problem when it is not a file that can be read or is larger
// than MaxBytes.
bool Facts_ReadFile(const QString& Path, qint64 MaxBytes, QByteArray* Bytes, QString* Problem);

// The fields of one CSV line (quoted fields may hold commas and doubled quotes).
// Whole: false when a quoted field is not closed on the line.
QStringList Facts_CsvFields(QStringView Line, bool* Whole = nullptr);

// libretro's metadat DATs: one file a field, keyed by CRC32. The field a metadat folder or key
// names ("developer", "releaseyear", "maxusers" or "users", ...); false for one it is not.
bool Metadat_FieldFact(const QString& Key, Fact* Fact);

// The facts of every SNES metadat DAT under a folder (any layout below it), by CRC32.
class MetadatIndex {
public:
    // Reads every "*.dat" under Folder whose name is the SNES system's; Problems gets one line
    // per file that could not be read whole (its name and why). The number of files read.
    int addFolder(const QString& Folder, QStringList* Problems);
    // Reads one file's games into the index.
    bool addFile(const QString& Path, QString* Problem);
    GameFacts factsOf(quint32 Crc) const { return m_facts.factsOf(Crc, FactSource::Metadat); }
    // The same, when the image's size agrees with the size a file (No-Intro's) gives that CRC.
    GameFacts factsOf(quint32 Crc, qint64 Size) const
    {
        const qint64 known = m_sizes.value(Crc, -1);
        return known < 0 || known == Size ? factsOf(Crc) : GameFacts();
    }
    qsizetype size() const { return m_facts.keyCount(); }

private:
    FactEntries m_facts;
    QHash<quint32, qint64> m_sizes;
};
