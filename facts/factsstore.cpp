/*
 * Holds the facts the window shows and keeps them in the history database. Facts_Refresh, run off
 * the main thread, reads the own-facts table and reuses each image's facts while both the source
 * files and the image's size and time are unchanged; otherwise it hashes images and asks a
 * FactsSet. Facts_Take installs that result into the file's maps. Three maps hold the sources
 * (data sets, player edits, gamelist), and showGame merges them into s_shown in that precedence.
 * Each change bumps s_changes, and own facts are put in memory only after the database write
 * succeeds.
 */
#include "facts/factsstore.h"

#include "facts/factsset.h"
#include "ground/filekinds.h"
#include "history/sqlitedb.h"
#include "patch/patchbase.h"
#include "verify/modVerify.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <sqlite3.h>

namespace {
// Busy timeout passed to each open of the database, for when another connection holds it.
constexpr int kBusyTimeoutMs = 3000;

// Stays English: the names the database keeps.
const std::pair<Fact, const char*> kFactKeys[] = {
    {Fact::Developer, "developer"}, {Fact::Publisher, "publisher"}, {Fact::Genre, "genre"},
    {Fact::Year, "year"}, {Fact::Month, "month"}, {Fact::Players, "players"}, {Fact::PlayModes, "modes"},
    {Fact::Score, "score"}, {Fact::Rating, "rating"}, {Fact::Franchise, "franchise"},
    {Fact::EnhancementChip, "chip"}, {Fact::Peripherals, "peripherals"}, {Fact::Region, "region"},
    {Fact::Serial, "serial"}, {Fact::OriginalTitle, "original_title"}, {Fact::Description, "description"},
};
// Keys stored in the source column of facts_own and as the second element of each fact's JSON
// pair; rows written with a key missing from this table are dropped on reading.
const std::pair<FactSource, const char*> kSourceKeys[] = {
    {FactSource::Edit, "edit"}, {FactSource::Gamelist, "gamelist"}, {FactSource::GameDataBase, "gamedatabase"},
    {FactSource::RetroArchDatabase, "retroarch"}, {FactSource::Metadat, "metadat"},
};

// facts_sources records the stamps of the facts files that the rows of game_facts were built from;
// when those stamps change, game_facts is emptied whole.
constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS facts_sources(path TEXT PRIMARY KEY, size INTEGER NOT NULL, mtime_ns INTEGER NOT NULL);"
    // What the data sets say of an image, while its file keeps this size and time.
    "CREATE TABLE IF NOT EXISTS game_facts(path TEXT PRIMARY KEY, size INTEGER NOT NULL, mtime_ns INTEGER NOT NULL, facts TEXT NOT NULL);"
    // The player's edits and what a gamelist.xml said: a game's facts of one source in a row.
    "CREATE TABLE IF NOT EXISTS facts_own(path TEXT NOT NULL, source TEXT NOT NULL, facts TEXT NOT NULL, PRIMARY KEY(path, source));";

// Opens File with the busy timeout, switches on the log mode and makes sure the tables exist. On
// any failure it closes Db and returns false, so callers test the result, not Db; an empty file
// name counts as a failure.
bool openDb(SqliteDb& Db, const QString& File)
{
    if (File.isEmpty() || Db.open(File, false, kBusyTimeoutMs) != SQLITE_OK || Db.useLog() != SQLITE_OK) {
        Db.close();
        return false;
    }
    // A table of another layout (an earlier build kept a fact a row) is made again.
    bool otherLayout = false;
    // table_info gives one row per column with the column name in field 1; a column called "fact"
    // marks the other layout.
    for (SqlStatement s = Db.statement("PRAGMA table_info(facts_own)"); s.row();) otherLayout = otherLayout || s.text(1) == QLatin1String("fact");
    if ((otherLayout && !Db.exec("DROP TABLE facts_own")) || !Db.exec(kSchema)) {
        Db.close();
        return false;
    }
    return true;
}


// A JSON text, written by hand: thousands of games are written at once (an import), and Qt's
// document would build each one first.
void appendJsonString(QString& Out, const QString& Text)
{
    Out += QLatin1Char('"');
    for (const QChar c : Text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) Out += QLatin1Char('\\'), Out += c;
        else if (c == QLatin1Char('\n')) Out += QLatin1String("\\n");
        else if (c.unicode() < 0x20) Out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else Out += c;
    }
    Out += QLatin1Char('"');
}

// Writes each fact as "key":["value","source"], so a genre from GameDataBase gives
// {"genre":["Shooter","gamedatabase"]}; an empty map gives "{}". The pairs follow the hash's
// order, which factsOfText does not depend on.
QString factsText(const GameFacts& Facts)
{
    QString text(1, QLatin1Char('{'));
    for (auto it = Facts.cbegin(); it != Facts.cend(); ++it) {
        // Until the first pair the text is just "{", so a size above 1 means a comma must separate
        // the pairs.
        if (text.size() > 1) text += QLatin1Char(',');
        appendJsonString(text, Fact_Key(it.key()));
        text += QLatin1String(":[");
        appendJsonString(text, it.value().Value);
        text += QLatin1Char(',');
        appendJsonString(text, FactSource_Key(it.value().Source));
        text += QLatin1Char(']');
    }
    return text + QLatin1Char('}');
}

bool sourceOf(const QString& Key, FactSource* Source)
{
    for (const auto& [source, key] : kSourceKeys)
        if (Key == QLatin1String(key)) {
            *Source = source;
            return true;
        }
    return false;
}

// Reads what factsText writes. Text that is not a JSON object gives an empty map, and a pair whose
// fact key or source key is unknown is skipped, so the other facts of the row still load.
GameFacts factsOfText(const QString& Text)
{
    GameFacts facts;
    const QJsonObject object = QJsonDocument::fromJson(Text.toUtf8()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        Fact fact;
        FactSource source;
        const QJsonArray pair = it.value().toArray();
        if (Fact_FromKey(it.key(), &fact) && sourceOf(pair.at(1).toString(), &source)) facts.insert(fact, {pair.at(0).toString(), source});
    }
    return facts;
}

// What the window shows: the data sets' facts (a hack's from its base), under the player's own.
QHash<QString, GameFactsEntry> s_dataSets;
QHash<QString, GameFacts> s_edits, s_gamelist;
// The games whose own facts changed since the facts were last taken.
QSet<QString> s_ownTouched;
// The merged view that Facts_Of returns pointers into; a path with nothing to show has no entry. A
// pointer stays usable only until the next insert or removal here.
QHash<QString, GameFactsEntry> s_shown;
// Counts every change to the shown facts; Facts_Changes exposes it so callers can compare it with
// the value they last saw.
int s_changes = 0;

// Rebuilds one path's shown entry from the three maps, with edits first, then gamelist, then data
// sets; the base path always comes from the data set's entry.
void showGame(const QString& Path)
{
    const GameFactsEntry data = s_dataSets.value(Path);
    const GameFacts edits = s_edits.value(Path), gamelist = s_gamelist.value(Path);
    // One source alone is shown as it is (shared, not copied fact by fact).
    const int sources = !edits.isEmpty() + !gamelist.isEmpty() + !data.Facts.isEmpty();
    GameFactsEntry shown{sources > 1 ? Facts_Merged({edits, gamelist, data.Facts}) : !edits.isEmpty() ? edits : !gamelist.isEmpty() ? gamelist : data.Facts,
                         data.Base};
    if (shown.Facts.isEmpty()) s_shown.remove(Path);
    else s_shown.insert(Path, shown);
}
} // namespace

// Linear search of kFactKeys; a fact missing from it gives an empty key.
QString Fact_Key(Fact Value)
{
    for (const auto& [fact, key] : kFactKeys)
        if (fact == Value) return QString::fromLatin1(key);
    return {};
}

bool Fact_FromKey(const QString& Key, Fact* Value)
{
    for (const auto& [fact, key] : kFactKeys)
        if (Key == QLatin1String(key)) {
            *Value = fact;
            return true;
        }
    return false;
}

// Follows kFactKeys' order, which is also the order of the panel's rows.
QList<Fact> Fact_All()
{
    QList<Fact> all;
    for (const auto& [fact, key] : kFactKeys) all << fact;
    return all;
}

QString Fact_Caption(Fact Value)
{
    switch (Value) {
    case Fact::Developer: return QCoreApplication::translate("Facts", "Developer");
    case Fact::Publisher: return QCoreApplication::translate("Facts", "Publisher");
    case Fact::Genre: return QCoreApplication::translate("Facts", "Genre");
    case Fact::Year: return QCoreApplication::translate("Facts", "Year");
    case Fact::Month: return QCoreApplication::translate("Facts", "Month");
    case Fact::Players: return QCoreApplication::translate("Facts", "Players");
    case Fact::PlayModes: return QCoreApplication::translate("Facts", "Play modes");
    case Fact::Score: return QCoreApplication::translate("Facts", "Score");
    case Fact::Rating: return QCoreApplication::translate("Facts", "Age rating");
    case Fact::Franchise: return QCoreApplication::translate("Facts", "Series");
    case Fact::EnhancementChip: return QCoreApplication::translate("Facts", "Enhancement chip");
    case Fact::Peripherals: return QCoreApplication::translate("Facts", "Peripherals");
    case Fact::Region: return QCoreApplication::translate("Facts", "Region");
    case Fact::Serial: return QCoreApplication::translate("Facts", "Serial");
    case Fact::OriginalTitle: return QCoreApplication::translate("Facts", "Original title");
    case Fact::Description: return QCoreApplication::translate("Facts", "Description");
    }
    return {};
}

QString FactSource_Key(FactSource Value)
{
    for (const auto& [source, key] : kSourceKeys)
        if (source == Value) return QString::fromLatin1(key);
    return {};
}

QString FactSource_Caption(FactSource Value)
{
    switch (Value) {
    case FactSource::Edit: return QCoreApplication::translate("Facts", "your edit");
    case FactSource::Gamelist: return QCoreApplication::translate("Facts", "gamelist.xml");
    // Stays English: the data sets' own names.
    case FactSource::GameDataBase: return QStringLiteral("GameDataBase");
    case FactSource::RetroArchDatabase: return QCoreApplication::translate("Facts", "RetroArch's database");
    case FactSource::Metadat: return QStringLiteral("libretro metadat");
    }
    return {};
}

// Touches none of the store's maps: it reads only its arguments and the database, and returns
// everything in FactsRefresh for Facts_Take. Cancel may be null, and a database that cannot be
// opened still gives matched facts, which are then not kept.
FactsRefresh Facts_Refresh(const QList<GameFile>& Games, const QStringList& Folders, const QString& Database,
                           const std::atomic_bool* Cancel)
{
    FactsRefresh refresh;
    SqliteDb db;
    const bool open = openDb(db, Database);
    const QList<FactsFile> files = Facts_FindFiles(Folders);
    QList<FactsFile> keptFiles;
    if (open)
        for (SqlStatement s = db.statement("SELECT path, size, mtime_ns FROM facts_sources ORDER BY rowid"); s.row();)
            keptFiles.append({s.text(0), FactsFileKind::Metadat, s.number(1), s.number(2)});
    const auto stampsOf = [](const QList<FactsFile>& list) {
        QStringList stamps;
        for (const FactsFile& file : list) stamps << file.Path + QChar(0) + QString::number(file.Size) + QChar(0) + QString::number(file.MtimeNs);
        return stamps;
    };
    // Compares path, size and time in order, so a facts file that is added, removed, changed or
    // sorted elsewhere counts as a change of sources.
    const bool sourcesChanged = stampsOf(files) != stampsOf(keptFiles);
    // Changed sources make every image's kept facts stale. facts_sources is written again only
    // after a refresh that was not cancelled, so a cancelled run makes the next one see a change
    // again.
    if (open && sourcesChanged) db.exec("BEGIN; DELETE FROM game_facts; DELETE FROM facts_sources; COMMIT");
    refresh.Database = Database;
    // Own facts load even when no facts file exists, so edits and gamelist facts show without any
    // data set; rows of any other source are ignored.
    if (open)
        for (SqlStatement s = db.statement("SELECT path, source, facts FROM facts_own"); s.row();) {
            FactSource source;
            if (sourceOf(s.text(1), &source) && (source == FactSource::Edit || source == FactSource::Gamelist))
                (source == FactSource::Edit ? refresh.Edits : refresh.Gamelist).insert(s.text(0), factsOfText(s.text(2)));
        }
    // No data set: nothing to match, and no game file needs a look.
    if (files.isEmpty()) return refresh;

    struct Kept {
        qint64 size, mtimeNs;
        QString facts;
    };
    QHash<QString, Kept> kept;
    // Kept facts are trusted only while the sources are unchanged; after a change, kept stays
    // empty and every image is read again.
    if (open && !sourcesChanged)
        for (SqlStatement s = db.statement("SELECT path, size, mtime_ns, facts FROM game_facts"); s.row();)
            kept.insert(s.text(0), {s.number(1), s.number(2), s.text(3)});

    QStringList toRead;
    QList<GameFile> patches;
    struct Stamp {
        qint64 size = -1, mtimeNs = -1;
    };
    QHash<QString, Stamp> stamps;
    for (const GameFile& game : Games) {
        const QString path = game.path();
        // Patch files get no hashes of their own; they are matched to a base once the images have
        // facts.
        if (IsPatchFileName(path)) {
            patches << game;
            continue;
        }
        Stamp stamp;
        // A game whose file cannot be stamped, for example because it is missing, is skipped and
        // gets no data set facts.
        if (!RegularFileStamp(path, &stamp.size, &stamp.mtimeNs)) continue;
        const auto it = kept.constFind(path);
        // Same size and time as when kept: the kept facts are reused without reading the image. A
        // kept "{}" means the image matched nothing, and it is not hashed again either.
        if (it != kept.cend() && it->size == stamp.size && it->mtimeNs == stamp.mtimeNs) {
            if (const GameFacts facts = factsOfText(it->facts); !facts.isEmpty()) refresh.Games.insert(path, {facts, {}});
        } else {
            toRead << path;
            stamps.insert(path, stamp);
        }
    }
    // Without a facts file, no image needs reading for its hashes.
    if (!toRead.isEmpty() && !files.isEmpty()) {
        // Hashes only the images that need it, and the facts files are loaded only here, so a
        // library whose images are all unchanged reads no facts file at all.
        const QHash<QString, ImageHashes> hashes = Verify_Hashes(toRead, Database, Cancel, &refresh.ImagesRead);
        FactsSet set;
        refresh.FilesRead = set.load(files, &refresh.Problems);
        SqlStatement store = open ? db.statement("INSERT OR REPLACE INTO game_facts(path, size, mtime_ns, facts) VALUES(?1, ?2, ?3, ?4)")
                                  : SqlStatement();
        // All stores go into one transaction. Without a database, or when BEGIN fails, facts are
        // still matched and returned but not kept.
        const bool keeping = store && db.exec("BEGIN");
        for (const QString& path : std::as_const(toRead)) {
            const auto hash = hashes.constFind(path);
            if (hash == hashes.cend()) continue; // unreadable, or not read before a cancel
            const ImageKey key{QByteArray(reinterpret_cast<const char*>(hash->Sha1.data()), qsizetype(hash->Sha1.size())), hash->Crc32,
                               hash->ImageSize};
            const GameFacts facts = set.factsOf(key);
            // Empty facts are still stored below, so an image without a match is not hashed again
            // while it stays unchanged.
            if (!facts.isEmpty()) refresh.Games.insert(path, {facts, {}});
            if (!keeping) continue;
            // The one prepared statement is reset and bound again for each path.
            sqlite3_reset(store);
            store.bind(1, path);
            store.bind(2, stamps[path].size);
            store.bind(3, stamps[path].mtimeNs);
            store.bind(4, factsText(facts));
            store.done();
        }
        if (keeping) db.exec("COMMIT");
    }
    // Read after the work, so a cancel at any point before this marks the result.
    refresh.Cancelled = Cancel && Cancel->load();
    if (open && sourcesChanged && !refresh.Cancelled && db.exec("BEGIN")) {
        SqlStatement store = db.statement("INSERT OR REPLACE INTO facts_sources(path, size, mtime_ns) VALUES(?1, ?2, ?3)");
        for (const FactsFile& file : files) {
            sqlite3_reset(store);
            store.bind(1, file.Path);
            store.bind(2, file.Size);
            store.bind(3, file.MtimeNs);
            store.done();
        }
        db.exec("COMMIT");
    }
    // A hack or translation is its base with changes: it shows its base's facts, marked so.
    if (!patches.isEmpty() && !refresh.Games.isEmpty()) {
        // PatchBase_Find uses the CRCs kept in the database. A patch gets facts only when its base
        // has some, and its entry carries the base's path so the panel can say so.
        const KeptCrc crcs = Verify_KeptCrcs(Database);
        for (const GameFile& patch : std::as_const(patches)) {
            if (Cancel && Cancel->load()) break;
            const PatchBase base = PatchBase_Find(patch, Games, crcs);
            if (const auto it = refresh.Games.constFind(base.Base.path()); !base.Base.isEmpty() && it != refresh.Games.cend())
                refresh.Games.insert(patch.path(), {it->Facts, base.Base.path()});
        }
    }
    refresh.Database = Database;
    return refresh;
}

// Runs on the thread that owns the maps, after the refresh has returned. Data set facts are
// replaced whole; own facts come from what the refresh read, except for paths changed since, whose
// values in memory win.
void Facts_Take(FactsRefresh&& Refresh)
{
    s_dataSets = std::move(Refresh.Games);
    // What the player changed while the refresh ran is newer than what it read.
    for (const QString& path : std::as_const(s_ownTouched))
        for (auto [kept, read] : {std::pair{&s_edits, &Refresh.Edits}, std::pair{&s_gamelist, &Refresh.Gamelist}}) {
            // An edit made during a refresh that read the older row replaces that row, and an edit
            // removed meanwhile is removed from what was read as well.
            if (kept->contains(path)) read->insert(path, kept->value(path));
            else read->remove(path);
        }
    s_ownTouched.clear();
    s_edits = std::move(Refresh.Edits);
    s_gamelist = std::move(Refresh.Gamelist);
    s_shown.clear();
    QSet<QString> paths;
    for (const auto* map : {&s_edits, &s_gamelist})
        for (auto it = map->cbegin(); it != map->cend(); ++it) paths.insert(it.key());
    for (auto it = s_dataSets.cbegin(); it != s_dataSets.cend(); ++it) paths.insert(it.key());
    // s_shown was cleared, so every path with any source is shown again.
    for (const QString& path : std::as_const(paths)) showGame(path);
    ++s_changes;
}

const GameFactsEntry* Facts_Of(const GameFile& Game)
{
    const auto it = s_shown.constFind(Game.path());
    return it == s_shown.cend() ? nullptr : &*it;
}

int Facts_Changes() { return s_changes; }

// Joins genre, the first four characters of the year and the players with a middle dot, as in
// "Shooter · 1991 · 2 players (Co-op)". Play modes are added only when the players value is not
// exactly 1.
QString Facts_Summary(const GameFacts& Facts)
{
    QStringList words;
    if (const QString genre = Facts.value(Fact::Genre).Value; !genre.isEmpty()) words << genre;
    if (const QString year = Facts.value(Fact::Year).Value.left(4); !year.isEmpty()) words << year;
    if (const QString players = Facts.value(Fact::Players).Value; !players.isEmpty()) {
        bool one = false;
        const int count = players.toInt(&one);
        // A value that is not a plain number, such as "1-4", takes the plural text with the value
        // as written.
        QString said = one && count == 1 ? QCoreApplication::translate("Facts", "1 player")
                                         : QCoreApplication::translate("Facts", "%1 players").arg(players);
        const QString modes = Facts.value(Fact::PlayModes).Value;
        if (!modes.isEmpty() && count != 1) said += QStringLiteral(" (") + modes + QLatin1Char(')');
        words << said;
    }
    return words.join(QStringLiteral(" \u00B7 "));
}

QString Facts_Summary(const GameFile& Game)
{
    const GameFactsEntry* entry = Facts_Of(Game);
    return entry ? Facts_Summary(entry->Facts) : QString();
}

bool Facts_SetOwn(const GameFile& Game, Fact Which, FactSource Source, const QString& Value, const QString& Database, QString* Problem)
{
    return Facts_SetOwn(QList<OwnFact>{{Game, Which, Value}}, Source, Database, Problem);
}

namespace {
// Writes each game's own facts of Source whole (a game without any loses its row), then shows
// them; Problem says why nothing was kept.
bool keepOwn(const QHash<QString, GameFacts>& Games, FactSource Source, SqliteDb& Db, bool Open, const QString& Database, QString* Problem)
{
    // Every row is written in one transaction; any failed statement makes it return false, and
    // memory is changed only when the transaction reports success.
    const bool kept = Open && Db.transaction([&] {
        for (auto it = Games.cbegin(); it != Games.cend(); ++it) {
            // An empty map deletes the game's row of that source instead of storing "{}".
            SqlStatement change = it->isEmpty() ? Db.statement("DELETE FROM facts_own WHERE path = ?1 AND source = ?2")
                                                : Db.statement("INSERT OR REPLACE INTO facts_own(path, source, facts) VALUES(?1, ?2, ?3)");
            change.bind(1, it.key());
            change.bind(2, FactSource_Key(Source));
            if (!it->isEmpty()) change.bind(3, factsText(*it));
            if (!change.done()) return false;
        }
        return true;
    });
    if (!kept) {
        if (Problem)
            *Problem = QCoreApplication::translate("Facts", "The facts could not be kept in %1: %2")
                           .arg(Database, Open ? Db.failureText() : QCoreApplication::translate("Facts", "it cannot be opened"));
        return false;
    }
    QHash<QString, GameFacts>& shown = Source == FactSource::Edit ? s_edits : s_gamelist;
    for (auto it = Games.cbegin(); it != Games.cend(); ++it) {
        if (it->isEmpty()) shown.remove(it.key());
        else shown.insert(it.key(), *it);
        // Marked as touched so that a refresh taken later cannot put back what it read before this
        // change.
        s_ownTouched.insert(it.key());
        showGame(it.key());
    }
    ++s_changes;
    return true;
}
} // namespace

bool Facts_SetOwn(const QList<OwnFact>& Facts, FactSource Source, const QString& Database, QString* Problem)
{
    // Only the two own sources can be written; any other source is refused and Problem is left
    // unset.
    if (Source != FactSource::Edit && Source != FactSource::Gamelist) return false;
    SqliteDb db;
    const bool open = openDb(db, Database);
    // Each game's facts as kept (not as shown: the facts may not have been taken yet), changed.
    QHash<QString, GameFacts> games;
    for (const OwnFact& own : Facts) {
        const QString path = own.Game.path();
        auto it = games.find(path);
        if (it == games.end()) {
            // Read once per game from the database, so two facts changed for one game in one call
            // both land in the same map and one row.
            GameFacts kept;
            if (open) {
                SqlStatement read = db.statement("SELECT facts FROM facts_own WHERE path = ?1 AND source = ?2");
                read.bind(1, path);
                read.bind(2, FactSource_Key(Source));
                if (read.row()) kept = factsOfText(read.text(0));
            }
            it = games.insert(path, kept);
        }
        // Trimmed values; an empty one removes the fact, which can leave the map empty and so
        // delete the row.
        const QString value = own.Value.trimmed();
        if (value.isEmpty()) it->remove(own.Which);
        else it->insert(own.Which, {value, Source});
    }
    return keepOwn(games, Source, db, open, Database, Problem);
}

// Replaces each listed game's gamelist facts whole, not fact by fact; a game listed twice keeps
// its last entry, and an empty map deletes its row.
bool Facts_SetGamelist(const QList<std::pair<GameFile, GameFacts>>& Games, const QString& Database, QString* Problem)
{
    QHash<QString, GameFacts> games;
    games.reserve(Games.size());
    for (const auto& [game, facts] : Games) games.insert(game.path(), facts);
    SqliteDb db;
    const bool open = openDb(db, Database);
    return keepOwn(games, FactSource::Gamelist, db, open, Database, Problem);
}

void Facts_Moved(const GameFile& From, const GameFile& To, const QString& Database)
{
    const QString from = From.path(), to = To.path();
    // Moves everything held under From to To, first in memory and then in the database; when the
    // database cannot be opened, memory is moved and the rows stay under the old path.
    for (auto* map : {&s_edits, &s_gamelist})
        if (map->contains(from)) map->insert(to, map->take(from));
    s_ownTouched << from << to;
    if (s_dataSets.contains(from)) s_dataSets.insert(to, s_dataSets.take(from));
    for (auto it = s_dataSets.begin(); it != s_dataSets.end(); ++it)
        if (it->Base == from) it->Base = to;
    s_shown.remove(from);
    showGame(to);
    ++s_changes;
    SqliteDb db;
    if (!openDb(db, Database)) return;
    // UPDATE OR REPLACE drops a row already under To instead of failing on the key.
    for (const char* sql : {"UPDATE OR REPLACE game_facts SET path = ?2 WHERE path = ?1", "UPDATE OR REPLACE facts_own SET path = ?2 WHERE path = ?1"}) {
        SqlStatement move = db.statement(sql);
        move.bind(1, from);
        move.bind(2, to);
        move.done();
    }
}

// Empties memory only; the database rows stay, so a later refresh brings the own facts back.
void Facts_Forget()
{
    s_ownTouched.clear();
    s_dataSets.clear();
    s_edits.clear();
    s_gamelist.clear();
    s_shown.clear();
    ++s_changes;
}
