#pragma once
// Verification of the collection against DAT files: every game gets a verdict ("verified" with
// the DAT's name, "bad dump", "not in DAT" or "unreadable"), nothing is hidden, and the DAT's
// games no file matched are "missing". Hashes are kept in the play history's database by path,
// size and modification time, so a second verification reads no file that did not change. No
// widgets here: the window, the list's marks and the command line use it.

#include "library/gamefile.h"
#include "patch/patchbase.h"
#include "verify/modDat.h"
#include "verify/modImageHash.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// Patched: a soft patch (a hack or translation), judged by its base (never "not in DAT").
enum class Verdict { Verified, BadDump, NotInDat, Unreadable, Patched };
// "verified", "bad dump", "not in DAT", "unreadable", "patched": as the report and the CSV spell them.
QString Verdict_Text(Verdict Value);
// The verdict as the player reads it, in the chosen language (Verdict_Text is what is stored).
QString Verdict_Shown(Verdict Value);
bool Verdict_FromText(const QString& Text, Verdict* Value);

struct VerifiedGame {
    QString Path;       // as stored: folder and file name
    Verdict Result = Verdict::Unreadable;
    QString DatGame;    // the DAT's name for it (verified, bad dump)
    QString DatName;    // which DAT
    QString Crc32, Sha1; // lower-case hex ("" when unreadable)
    // Patched: its base's file ("" when not found: BaseWhy says what it needs) and verdict; the
    // DAT names above are the base's.
    QString BasePath, BaseWhy;
    Verdict BaseResult = Verdict::Unreadable;
};
struct MissingGame {
    QString DatGame, DatName, Crc32, Sha1;
};
struct VerifyReport {
    QList<VerifiedGame> Games;
    // The DAT games no file is: their first ROMs, named when asked (a DAT of thousands of games
    // the collection lacks costs nothing until they are shown or written).
    std::shared_ptr<const DatSet> Dats;
    std::vector<std::uint32_t> MissingRoms;
    qsizetype missingCount() const { return qsizetype(MissingRoms.size()); }
    QList<MissingGame> missing() const;
    int Counts[5] = {0, 0, 0, 0, 0}; // by Verdict
    bool Cancelled = false;
    QString KeepProblem;          // why the hashes read could not be kept ("" when they were)
    int FilesHashed = 0;          // read this time (the others came from the kept hashes)
    qint64 BytesHashed = 0;
    int MovesSeen = 0;            // the games' moves (renames) its paths follow, counted from the start
};
struct VerifyProgress {
    int Done = 0, Total = 0;
    qint64 Bytes = 0;
    double Seconds = 0;
};

// Every game of the folders, by path: the listed ones (removed ones left out), then those the
// full table left out.
QStringList Verify_ListedGames();

// Verifies the games against the DATs, the kept hashes in Database (the history's file). Runs on
// any thread (its own database connection); Progress is called from that thread. Cancel stops
// between files: what was hashed by then is kept, the report says Cancelled.
VerifyReport Verify_Run(const QStringList& Games, const std::shared_ptr<const DatSet>& Dats, const QString& Database,
                        const std::function<void(const VerifyProgress&)>& Progress = {}, const std::atomic_bool* Cancel = nullptr);
// The same for a set of the caller's (copied once into the report).
VerifyReport Verify_Run(const QStringList& Games, const DatSet& Dats, const QString& Database,
                        const std::function<void(const VerifyProgress&)>& Progress = {}, const std::atomic_bool* Cancel = nullptr);

// The report as CSV: "file,verdict,dat_name,crc32,sha1", a row per game file, then a row per
// missing DAT game (empty file, verdict "missing"). Whole or not at all.
bool Verify_WriteCsv(const VerifyReport& Report, const QString& FileName, QString* Error = nullptr);
// "verified: 3, bad dump: 1, not in DAT: 2, unreadable: 0, missing: 5"
QString Verify_CountsText(const VerifyReport& Report);
// A patched game's line in the report: "base <file>: verified, <DAT name>" or "base not found: ...".
QString Verify_PatchedText(const VerifiedGame& Game);

// The verdicts of the last verification, for the list's marks and the information window: from
// this run, or kept in the database from an earlier one.
void Verify_Remember(const VerifyReport& Report);
struct KnownVerdict {
    bool Known = false;
    Verdict Result = Verdict::Unreadable;
    QString DatGame, DatName;
};
KnownVerdict Verify_VerdictOf(const GameFile& Game);
// The game of the chosen DATs ("Name (DAT name)") that has an image of this CRC32 and size, for
// telling which game a patch needs; "" when no DAT is chosen or none has it.
QString Verify_DatGameOf(std::uint32_t Crc32, qint64 Size);
// What a finished verification read: "9 games, all read (1.2 MB).", "9 games: 2 read (0.5 MB),
// 7 unchanged since the last verification.", "9 games, none changed since the last verification."
QString Verify_ReadText(int Games, int Read, qint64 Bytes);
// The CRC32s the verifications kept in Database (the history's file), read once: a file's, while
// it keeps the size and time it had when it was read. Safe to ask from any thread.
KeptCrc Verify_KeptCrcs(const QString& DatabaseFile);
// The hashes of game images (patch files are not images), by path: the kept ones while their files
// are as they were, the others read now and kept for the next verification (without a verdict).
// Runs on any thread (its own connection); Cancel stops between files. A file that cannot be
// read has no entry.
QHash<QString, ImageHashes> Verify_Hashes(const QStringList& Games, const QString& Database, const std::atomic_bool* Cancel = nullptr,
                                          int* Read = nullptr);
// A game file renamed: its kept hashes and verdict follow it.
void Verify_Moved(const QString& From, const QString& To);
// True when any game has a verdict.
bool Verify_AnyVerdicts();
// Forgets what was remembered (a new database, tests).
void Verify_Forget();

// The DAT files chosen, kept in the settings file's section "DAT Files".
QStringList Verify_DatFiles();
void Verify_SetDatFiles(const QStringList& Files);
// The DATs read; the ones read before are read again only when their file changed. False with
// the reasons (one line per DAT that could not be read) when any could not.
// The set is shared, not copied: the report that follows keeps it too.
bool Verify_LoadDats(const QStringList& Files, std::shared_ptr<const DatSet>& Dats, QStringList* Problems);
