#pragma once
// A collection in and out of the gamelist.xml files other frontends and collection managers
// read and write: favourites, play counts, last plays and hidden games come in (into the play
// history and the removed games, names as captions only when asked); a game folder's games go
// out with their captions, history and snapshots. No widgets here.

#include "facts/gamefacts.h"
#include "library/gamefile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The largest gamelist.xml read (ten thousand games with long descriptions stay far below it).
inline constexpr qint64 kGamelistLimit = 64 * 1024 * 1024;
// No gamelist nests elements deeper than a few levels; one that does is refused, not followed.
inline constexpr int kGamelistMaxDepth = 64;

struct GamelistEntry {
    QString Path; // as written ("./Game (USA).sfc")
    QString Name;
    bool Favorite = false;
    bool HasFavorite = false;
    int Playcount = -1; // -1: not given
    QDateTime LastPlayed;
    bool Hidden = false;
    // What it says the game is (desc, rating, releasedate, developer, publisher, genre, players).
    QList<std::pair<Fact, QString>> Facts;
};

// What an import would change; nothing is changed until Gamelist_Apply.
struct GamelistPlan {
    QString FileName;
    QString Error; // why the file is not read at all ("" when it is)
    struct Match {
        GameFile Game;
        GamelistEntry Entry;
    };
    QList<Match> Matches;
    QStringList Unmatched; // entries' paths that name no listed game
    QStringList Skipped;   // "<path>: why", entries or fields passed over
    int Favourites = 0, Playcounts = 0, LastPlayed = 0, Hidden = 0, Names = 0;
    int Facts = 0; // games with facts (genre, players, ...)
};

// Reads the file and matches its <game> entries to the listed games by <path> (relative to the
// file's folder; else to the one game folder that has such a game, as a frontend's own gamelists
// folder has them). A file that is not a regular file, larger than the limit, not well-formed, or
// has a DOCTYPE (entities) is refused whole, with Error saying why.
GamelistPlan Gamelist_Plan(const QString& FileName);
// The preview: counts per field, then the unmatched and skipped entries (at most Lines of each).
QString Gamelist_PlanText(const GamelistPlan& Plan, int Lines = 20);

struct GamelistApplied {
    int History = 0; // games whose history was written
    int Favourites = 0; // of them, marked as favourites
    int Hidden = 0;  // moved to the removed games
    int Named = 0;   // captions taken from <name>
    int Facts = 0;   // games whose facts were kept
    QString Problem; // what could not be stored ("" when everything was)
};
// What an import did, as its last box says it: "Imported: the play history of 3 games (2 of them
// favourites), 1 game moved to Removed Games, 2 captions taken."
QString Gamelist_AppliedText(const GamelistApplied& Applied);
// The games whose play history the plan brings (a favourite mark, a play count or time).
QList<GameFile> Gamelist_HistoryGames(const GamelistPlan& Plan);
// Applies the plan: the history fields into the play history (as imported plays, never as
// measured time), hidden games to the removed games, names as captions when UseNames; then the
// settings file is saved.
GamelistApplied Gamelist_Apply(const GamelistPlan& Plan, bool UseNames);

// The facts of a game as gamelist.xml writes them ("desc", "rating", "releasedate" in its time
// form, "developer", "publisher", "genre", "players"), in that order; the element names.
QList<std::pair<QString, QString>> Gamelist_FactElements(const GameFacts& Facts);
// Writes a gamelist.xml of the listed games in GameFolder (paths relative to the file's folder,
// "./" form), whole or not at all; false with Error on failure. A game whose name or path XML
// cannot hold (a control character) is left out and named in Skipped.
bool Gamelist_Write(const QString& GameFolder, const QString& FileName, QString* Error = nullptr, QStringList* Skipped = nullptr);
// The gamelist.xml time form ("20240131T235959", local time), and back (invalid when it is not
// one).
QString Gamelist_TimeText(const QDateTime& Time);
QDateTime Gamelist_TimeFromText(const QString& Text);
