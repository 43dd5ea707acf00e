#pragma once
// The play history: every session of every game, favourites, and the lists built from them,
// kept in an SQLite database (history.sqlite in the data folder, write-ahead log, one
// transaction per change). A game is known by the SHA-1 of its image without a copier header
// (a zip: of the image inside), so its history follows the file when it is renamed or moved;
// its folder and file name are the quick way back. No widgets here: the main window shows the
// lists through its group and game list routines. A game is named by its file (GameFile), never
// by a row of the game table: the lists of table rows are built above this (lists/).

#include "library/gamefile.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

// Opens the database in Folder ("" for Cartobox's data folder), making it when missing. A
// damaged or unreadable one is moved aside (History_OpenNotice says where) and a new one
// started. Sessions a killed run left open are closed with an unknown length. False when no
// database could be opened: the history is then off for this session.
bool History_Open(const QString& Folder = QString());
void History_Close();
// The database file in use ("" when none is open).
QString History_FileName();
// What the user is told at start about the database (moved aside, cannot be opened); "" for nothing.
QString History_OpenNotice();
// Told what the user should hear when a large file's check, run after the start, found it
// damaged (it was moved aside and a new one started); on the window's thread.
void History_SetNoticeListener(const std::function<void(const QString&)>& Listener);
// Files up to this size have their pages checked before the start writes to them; larger ones
// are checked off the window's thread while the history is shown read only (tests lower it).
inline qint64 History_CheckAtOpenBytes = 2 * 1024 * 1024;
// Why a write failed, once per session: "" after the first call, and when nothing failed.
QString History_TakeWriteProblem();

struct GameHistory {
    bool Known = false;     // the game has history
    bool Favourite = false;
    int Plays = 0;
    qint64 PlayedMs = 0;    // the sessions whose length is known
    int UnknownLengths = 0; // sessions whose end was not seen
    QDateTime LastPlayed;   // invalid when never played (here or, imported, elsewhere)
    int ImportedPlays = 0;  // plays another frontend counted (imported; no time measured)
};
GameHistory History_Of(const GameFile& Game);
// What the information window says: "Played: never", or "Played: 3 times, 1 h 02 min in all
// (1 of unknown length); last on <date and time>".
QString History_Summary(const GameHistory& History);
// True when the game is a favourite (from memory: asked for every painted row).
bool History_IsFavourite(const GameFile& Game);
// True when any game is a favourite (the list then keeps room for the mark on every row).
bool History_HasFavourites();
// Marks or unmarks a favourite; false when it could not be stored (the file unreadable, or the
// database not writable).
bool History_SetFavourite(const GameFile& Game, bool Favourite);

// A session begins: the game, its slot and program; its id (0 when it could not be recorded,
// which never stops the launch).
qint64 History_BeginSession(const GameFile& Game, const QString& Slot, const QString& Program);
// A session that could not be written (the disk full, the database locked) gets a negative id: it
// is kept in memory and written at the next write that succeeds, never dropped without a word.
// The session ended after LengthMs.
void History_EndSession(qint64 Session, qint64 LengthMs);
// The program never started: the session is taken back.
void History_CancelSession(qint64 Session);
// The plays kept in memory, waiting to be written.
int History_PendingPlays();

// What the lists are built from. The played games (here or, imported, elsewhere), newest first,
// kept in memory until a play ends, a game moves or an import; and the favourites by path.
struct PlayedGame {
    GameFile Game;
    qint64 LastPlayedMs = 0;
    qint64 PlayedMs = 0;
    int Plays = 0;
};
const std::vector<PlayedGame>& History_Played();
bool History_HasPlays();
const QSet<QString>& History_FavouritePaths();
// Counts the changes of what the two above give: a list built from them is built again when it moved.
int History_Changes();

// What another frontend's list says of a game: brought in beside what was measured here, never
// added to it. Fields left at their defaults say nothing.
struct HistoryImport {
    GameFile Game;
    bool Favourite = false;  // true marks a favourite (a mark is never taken away)
    int Plays = -1;          // the other frontend's play count; replaces one imported before
    QDateTime LastPlayed;    // kept when later than what is known
};
// The files among these games that the history has not read yet (a write for them would read
// their image first), and their reading ahead of time, on any thread (Work may be null): what is
// read is taken by the next writes instead of reading the file again, while the file is unchanged.
QStringList History_FilesToRead(const QList<GameFile>& Games);
void History_ReadAhead(const QStringList& Paths, class LongWork* Work);
// Writes them in one transaction; the number of games written, -1 when nothing could be (the
// history is off or the write failed: History_TakeWriteProblem says why).
int History_Import(const QList<HistoryImport>& Items);

// A game's file took a new name or place (a rename by Cartobox): its history, favourite mark and
// place in the lists follow at once. False when it had history that could not be moved (said
// through History_TakeWriteProblem); true when it had none.
bool History_Moved(const QString& FromFolder, const QString& FromFile, const QString& ToFolder, const QString& ToFile);

// After a scan: files whose history lost its file are looked for among the listed games (Listed)
// of the same size (only those are hashed) and joined to it. The number joined. In three steps,
// so that the hashing runs off the window's thread: the plan (reads the database), the hashing
// (reads the files only, on any thread; Work may be null), the joining (writes, checking that
// each file is still there as it was read).
struct HistoryRejoin {
    struct File {
        GameFile Game;
        qint64 Size = 0;
        QString Sha1; // filled by the hashing; "" when unreadable or not hashed
    };
    struct Lost {
        qint64 Id = 0, Size = 0;
        QString Sha1;
    };
    QList<File> Files;
    QList<Lost> Gone;
};
HistoryRejoin History_RejoinPlan(const QList<GameFile>& Listed);
void History_RejoinHash(HistoryRejoin& Plan, class LongWork* Work);
int History_RejoinApply(const HistoryRejoin& Plan);
int History_RejoinMoved(const QList<GameFile>& Listed);
