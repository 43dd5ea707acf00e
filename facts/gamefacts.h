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

enum class Fact { Developer, Publisher, Genre, Year, Month, Players, Franchise, Serial, Rating, EnhancementChip };

// Where a fact came from, in the order they take precedence: the player's own edit first.
enum class FactSource { Edit, Gamelist, GameDataBase, RetroArchDatabase, Metadat };

struct SourcedFact {
    QString Value;
    FactSource Source = FactSource::Metadat;
};
using GameFacts = QMap<Fact, SourcedFact>;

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
    GameFacts factsOf(quint32 Crc) const { return m_byCrc.value(Crc); }
    qsizetype size() const { return m_byCrc.size(); }

private:
    QHash<quint32, GameFacts> m_byCrc;
};
