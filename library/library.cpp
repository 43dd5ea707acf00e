/*
 * Puts a face on the GameList table that names games by GameFile rather than by row: each call
 * finds the row through a name index, then calls the matching GameList_ function or edits the
 * entry in place. Edits made through it announce the file to the changed listeners, while moves
 * and whole-list restores have listeners of their own. Each listener is kept under a store name,
 * one per store. The index is rebuilt when GameList_Changes differs from the value it was built
 * at, and after a look-up had to fall back to a full scan.
 */
#include "library/library.h"

#include "ground/modEventLog.h"
#include "rominfo/modRomRoutines.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Where each game's file stands in the table, by its name (names seldom repeat across folders;
// the folder is compared on the row), made again when the table changed. A look-up builds no
// string; a row found is checked, so an entry written in place is never taken for another.
struct NameIndex {
    // The GameList_Changes value at the last build; a look-up rebuilds when the current value
    // differs.
    int builtAt = -1;
    QMultiHash<QString, int> rows;
};
NameIndex s_index;

void rebuild()
{
    s_index.rows.clear();
    // GameList_Used(true) includes removed games, so a removed game is still found by its file.
    const QList<int> used = GameList_Used(true);
    s_index.rows.reserve(used.size());
    // Keyed by file name alone: same-named files in different folders share one key.
    for (const int i : used) s_index.rows.insert(GameList[std::size_t(i)].Filename, i);
    s_index.builtAt = GameList_Changes();
}

int rowOf(const GameFile& File)
{
    if (File.isEmpty()) return -1;
    // A folder without its trailing slash is normalised and looked up again, so "a/b" and "a/b/"
    // find the same row.
    if (!File.Folder.isEmpty() && !File.Folder.endsWith(QLatin1Char('/'))) return rowOf(GameFile::at(File.Folder, File.Name));
    if (s_index.builtAt != GameList_Changes()) rebuild();
    // Each row under the name is confirmed by GameList_Holds, which compares the folder as well.
    for (auto [it, end] = s_index.rows.equal_range(File.Name); it != end; ++it)
        if (GameList_Holds(*it, File)) return *it;
    // A table changed without a word (entries written in place): the slow way, once.
    for (const int i : GameList_Used(true))
        if (GameList_Holds(i, File)) {
            // Rebuilding after a scan hit means the next look-up of this file takes the fast path.
            rebuild();
            return i;
        }
    return -1;
}

// Registers, replaces or, given an empty listener, drops the listener of Store. Dropping a store
// that is not registered does nothing.
template <typename Listener>
void listen(std::vector<std::pair<QString, Listener>>& listeners, const QString& Store, const Listener& Listener_)
{
    for (auto it = listeners.begin(); it != listeners.end(); ++it)
        if (it->first == Store) {
            // Returning right after erase keeps the invalidated iterator from being used.
            if (Listener_) it->second = Listener_;
            else listeners.erase(it);
            return;
        }
    if (Listener_) listeners.emplace_back(Store, Listener_);
}

std::vector<std::pair<QString, Library::MovedListener>> s_moved;
std::vector<std::pair<QString, Library::ChangedListener>> s_changed;
std::vector<std::pair<QString, Library::ReplacedListener>> s_replaced;

QList<GameFile> filesOfRows(const QList<int>& Rows)
{
    QList<GameFile> files;
    files.reserve(Rows.size());
    for (const int row : Rows) files << GameList_FileOf(row);
    return files;
}

QList<int> rowsOf(const QList<GameFile>& Files)
{
    QList<int> rows;
    rows.reserve(Files.size());
    for (const GameFile& file : Files)
        if (const int row = rowOf(file); row >= 0) rows << row;
    return rows;
}
} // namespace

Library& Library::instance()
{
    static Library library;
    return library;
}

const Game* Library::find(const GameFile& File) const
{
    const int row = rowOf(File);
    return row < 0 ? nullptr : &GameList[std::size_t(row)];
}

Game* Library::entry(const GameFile& File)
{
    const int row = rowOf(File);
    return row < 0 ? nullptr : &GameList[std::size_t(row)];
}

QList<GameFile> Library::groupMembers(const QString& Group) const { return filesOfRows(GameList_GroupMembers(Group)); }

namespace {
QList<const Game*> gamesOf(const QList<int>& Rows)
{
    QList<const Game*> games;
    games.reserve(Rows.size());
    for (const int row : Rows) games << &GameList[std::size_t(row)];
    return games;
}
} // namespace

QList<const Game*> Library::listed(bool WithRemoved) const { return gamesOf(GameList_Used(WithRemoved)); }
QList<const Game*> Library::groupGames(const QString& Group) const { return gamesOf(GameList_GroupMembers(Group)); }

QList<const Game*> Library::inCaptionOrder(const QList<const Game*>& Games) const
{
    QList<int> rows;
    rows.reserve(Games.size());
    // The row is the pointer's offset into GameList, so Games must point into GameList, as listed
    // and find give.
    for (const Game* game : Games) rows << int(game - GameList.data());
    return gamesOf(GameList_InCaptionOrder(rows));
}

QList<GameFile> Library::filesOf(const QList<const Game*>& Games) const
{
    QList<GameFile> files;
    files.reserve(Games.size());
    for (const Game* game : Games) files << game->file();
    return files;
}

QString Library::shownCaption(const Game& Game) const { return GameList_ShownCaption(int(&Game - GameList.data())); }

QString Library::plainCaption(const Game& Game) const { return GameList_PlainCaptionOf(Game); }
QList<GameFile> Library::matches(const QString& Text) const { return filesOfRows(GameList_Matches(Text)); }
QList<GameFile> Library::removedGames() const { return filesOfRows(GameList_Removed()); }
// rowsOf drops files not in the table, so the result can be shorter than Files.
QList<GameFile> Library::inCaptionOrder(const QList<GameFile>& Files) const { return filesOfRows(GameList_InCaptionOrder(rowsOf(Files))); }

QString Library::shownCaption(const GameFile& File) const
{
    const int row = rowOf(File);
    return row < 0 ? QString() : GameList_ShownCaption(row);
}

QString Library::plainCaption(const GameFile& File) const
{
    const int row = rowOf(File);
    return row < 0 ? QString() : GameList_PlainCaption(row);
}

QString Library::toolTip(const GameFile& File) const
{
    const int row = rowOf(File);
    return row < 0 ? QString() : GameList_ToolTip(row);
}

QString Library::searchRow(const GameFile& File, const QString& Text) const
{
    const int row = rowOf(File);
    return row < 0 ? QString() : GameList_SearchRow(row, Text);
}

GameFile Library::withCaption(const QString& Caption) const
{
    return GameList_FileOf(GameList_Search(QStringLiteral("title"), Caption));
}

void Library::changed(const GameFile& File)
{
    // Listeners run in the order their stores were first registered.
    for (const auto& [store, listener] : s_changed) listener(File);
}

bool Library::edit(const GameFile& File, const std::function<void(Game&)>& Change)
{
    Game* game = entry(File);
    if (!game) return false;
    // edit does not call GameList_Changed, so a Change that alters Filename or Folder leaves the
    // index stale until a look-up falls back to the full scan.
    Change(*game);
    changed(File);
    return true;
}

bool Library::setCaption(const GameFile& File, const QString& Caption)
{
    return edit(File, [&](Game& game) { game.Title = Caption; });
}

bool Library::setGroup(const GameFile& File, const QString& Group)
{
    return edit(File, [&](Game& game) { game.Group = Group; });
}

bool Library::setSlot(const GameFile& File, const QString& Slot)
{
    return edit(File, [&](Game& game) { game.Emulator = Slot; });
}

bool Library::setProfile(const GameFile& File, const QString& Profile)
{
    return edit(File, [&](Game& game) { game.Profile = Profile; });
}

bool Library::setUnpackedNames(const GameFile& File, const QString& Short, const QString& Long)
{
    return edit(File, [&](Game& game) {
        game.UnzippedName = Short;
        game.UnzippedLongName = Long;
    });
}

bool Library::remove(const GameFile& File)
{
    Game* game = entry(File);
    // A game already removed reports false and notifies no one.
    if (!game || game->removed()) return false;
    // The row stays in the table with InvisibleTitle as its caption; that is what marks it as
    // removed.
    game->Title = InvisibleTitle;
    GameList_Changed();
    changed(File);
    return true;
}

bool Library::unremove(const GameFile& File, const QString& Caption)
{
    // A negative result means nothing was restored, and no listener is told.
    if (GameList_Unremove(File, Caption) < 0) return false;
    changed(File);
    return true;
}

void Library::restore(const QList<GameFile>& Files)
{
    GameList_Restore(rowsOf(Files));
    // The replaced listeners are told once for the whole restore, with no changed call for each
    // file.
    replaced();
}

QStringList Library::moved(const GameFile& From, const GameFile& To)
{
    if (Game* game = entry(From)) {
        // The entry is rewritten in place; when From is not in the table, only the listeners run.
        game->Filename = To.Name;
        game->Folder = To.Folder;
        // A caption made from the old file name is made from the new one.
        if (game->Title == FileNameCaption(From.Name)) game->Title = FileNameCaption(To.Name);
        GameList_Changed();
    }
    QStringList problems;
    // Every moved listener runs whether or not From was found; each non-empty string it returns is
    // collected.
    for (const auto& [store, listener] : s_moved)
        if (const QString problem = listener(From, To); !problem.isEmpty()) problems << problem;
    return problems;
}

void Library::listenMoved(const QString& Store, const MovedListener& Listener) { listen(s_moved, Store, Listener); }
void Library::listenChanged(const QString& Store, const ChangedListener& Listener) { listen(s_changed, Store, Listener); }
void Library::listenReplaced(const QString& Store, const ReplacedListener& Listener) { listen(s_replaced, Store, Listener); }

void Library::replaced()
{
    for (const auto& [store, listener] : s_replaced) listener();
}
