#pragma once
// The facts of the listed games, by file: what the data sets say of each image (matched by the
// hashes the verification keeps), what an imported gamelist.xml said, and the player's own
// edits, each fact with its source. Kept in the history's database: the data sets are read
// again only when one of their files changed, and a game's facts only when its file did. The
// refresh runs off the window's thread; the window takes its result. No widgets.

#include "facts/gamefacts.h"
#include "facts/factsources.h"
#include "library/gamefile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

// A game's facts as the player sees them.
struct GameFactsEntry {
    GameFacts Facts;
    // A hack or translation (a patch file): its base's file, whose data-set facts these are
    // ("" for the game's own).
    QString Base;
};

// The stored names of facts and sources ("genre", "retroarch"), and how they are shown.
QString Fact_Key(Fact Value);
bool Fact_FromKey(const QString& Key, Fact* Value);
QString Fact_Caption(Fact Value);
QString FactSource_Key(FactSource Value);
QString FactSource_Caption(FactSource Value);
// Every fact, in the order the information window lists them.
QList<Fact> Fact_All();

struct FactsRefresh {
    QHash<QString, GameFactsEntry> Games; // by path
    QStringList Problems;  // a line per facts file that could not be read whole
    int FilesRead = 0;     // facts files read (0: nothing changed since they were kept)
    int ImagesRead = 0;    // games whose images were read for their hashes
    bool Cancelled = false;
    QString Database;      // where it was read from
    // The player's edits and the imported gamelist facts, as kept, by path.
    QHash<QString, GameFacts> Edits, Gamelist;
};

// The facts of Games from the files under Folders, with the database Database (the history's
// file): what is kept is taken, what changed is read. Any thread; Cancel stops between files.
FactsRefresh Facts_Refresh(const QList<GameFile>& Games, const QStringList& Folders, const QString& Database,
                           const std::atomic_bool* Cancel = nullptr);
// The facts shown from now on (the window's thread).
void Facts_Take(FactsRefresh&& Refresh);
// The game's facts; nullptr when no source says anything of it.
const GameFactsEntry* Facts_Of(const GameFile& Game);
// What the game is in a few words, for a tool tip, a card and couch mode: "Shoot'em Up · 1992 ·
// 2 players (co-op)"; "" when its facts say none of it.
QString Facts_Summary(const GameFile& Game);
QString Facts_Summary(const GameFacts& Facts);
// Counts the changes of what Facts_Of gives: what shows facts asks again when this moved.
int Facts_Changes();

// The player's edit of one fact (Value "" takes the edit back), or a fact an imported
// gamelist.xml said (Source Gamelist): kept in Database, shown at once. False when it could not
// be kept (said through Problem).
bool Facts_SetOwn(const GameFile& Game, Fact Which, FactSource Source, const QString& Value, const QString& Database,
                  QString* Problem = nullptr);
struct OwnFact {
    GameFile Game;
    Fact Which = Fact::Genre;
    QString Value;
};
// The same for many, in one transaction (an import): all kept or none.
bool Facts_SetOwn(const QList<OwnFact>& Facts, FactSource Source, const QString& Database, QString* Problem = nullptr);
// What an imported gamelist.xml says of games (each fact from FactSource::Gamelist, its value
// trimmed): each game's facts replace what an earlier import said of it (the player's edits stay
// above them).
bool Facts_SetGamelist(const QList<std::pair<GameFile, GameFacts>>& Games, const QString& Database, QString* Problem = nullptr);
// A game's file took a new name: its facts follow.
void Facts_Moved(const GameFile& From, const GameFile& To, const QString& Database);
// Forgets what was taken (a new database, tests).
void Facts_Forget();
