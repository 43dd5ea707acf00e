#pragma once
// The library: the games of the game folders, each a Game known by its file. It owns the fixed
// table underneath (its rows, its size, what a full table leaves out); every room outside this
// folder names a game by its GameFile and reads it as a const Game, never by a row. Stores that
// keep something per game listen to it (games replaced, one game changed, one moved) instead of
// being told one by one. No widgets here.

#include "library/gamefile.h"
#include "library/modGameList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Library {
public:
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The listed game of that file (removed ones too); nullptr for none. Valid until the library
    // changes (a scan, a load, a move): a caller keeps the file, not the pointer.
    const Game* find(const GameFile& File) const;
    const Game* findPath(const QString& Path) const { return find(GameFile::ofPath(Path)); }
    // Every listed game, in scan order; the removed ones (caption "/invisible") only when asked.
    QList<GameFile> games(bool WithRemoved = false) const { return GameList_Files(WithRemoved); }
    // A group's games (case ignored, removed ones left out), in the list's order (by caption).
    QList<GameFile> groupMembers(const QString& Group) const;
    // The same as the games themselves, for lists filled often (valid until the library changes).
    QList<const Game*> listed(bool WithRemoved = false) const;
    QList<const Game*> groupGames(const QString& Group) const;
    QList<const Game*> inCaptionOrder(const QList<const Game*>& Games) const;
    QString shownCaption(const Game& Game) const;
    // Their files, in the same order.
    QList<GameFile> filesOf(const QList<const Game*>& Games) const;
    // The caption as a sentence, a title or another program shows it: a caption made from the
    // file name without its mark and extension (see GameList_PlainCaption).
    QString plainCaption(const Game& Game) const;
    // The games whose caption or file name holds Text (ignoring case and accents), in the list's order.
    QList<GameFile> matches(const QString& Text) const;
    // The removed games, by file name.
    QList<GameFile> removedGames() const;
    // Games put in the list's order, by the captions the list shows.
    QList<GameFile> inCaptionOrder(const QList<GameFile>& Files) const;
    // What lists and other programs show of a game (see modGameList.h); "" for none.
    QString shownCaption(const GameFile& File) const;
    QString plainCaption(const GameFile& File) const;
    QString toolTip(const GameFile& File) const;
    QString searchRow(const GameFile& File, const QString& Text) const;
    // The listed game (removed ones too) whose caption is Caption ignoring case; empty for none.
    GameFile withCaption(const QString& Caption) const;

    // One game changed: its caption, group, slot, profile (Slot "" is the default emulator). A
    // game the library does not hold is left alone (false).
    bool setCaption(const GameFile& File, const QString& Caption);
    bool setGroup(const GameFile& File, const QString& Group);
    bool setSlot(const GameFile& File, const QString& Slot);
    bool setProfile(const GameFile& File, const QString& Profile);
    // The names its archive's game file had when last unpacked (the short one and the long one).
    bool setUnpackedNames(const GameFile& File, const QString& Short, const QString& Long);
    // Taken from view (caption "/invisible"); brought back with Caption (an undone removal).
    bool remove(const GameFile& File);
    bool unremove(const GameFile& File, const QString& Caption);
    // Brings removed games back with the captions their headers (or file names) give.
    void restore(const QList<GameFile>& Files);

    // The game's file moved (a rename made on disk): its entry takes the new name (a caption made
    // from the old name is made from the new one), then every listener follows, in the order they
    // began to listen. What the listeners that could not follow said.
    QStringList moved(const GameFile& From, const GameFile& To);

    using MovedListener = std::function<QString(const GameFile& From, const GameFile& To)>;
    using ChangedListener = std::function<void(const GameFile& File)>;
    using ReplacedListener = std::function<void()>;
    // A store listens from now on; listening again under the same name replaces it, an empty
    // function ends it. A moved listener says "" when it followed, else why not.
    void listenMoved(const QString& Store, const MovedListener& Listener);
    void listenChanged(const QString& Store, const ChangedListener& Listener);
    void listenReplaced(const QString& Store, const ReplacedListener& Listener);
    // Tells the listeners that the games were replaced (a scan, a load, a restore).
    void replaced();

    // How many games the table holds at most (the setting "MaxGames", set once at start); a scan
    // counts the games that did not fit as left out.
    int capacity() const { return GameListSize; }
    int leftOut() const { return GameList_LeftOut; }
    // Counts the changes of which games the library holds and where: what keeps something per
    // game reads it again when this moved.
    int changes() const { return GameList_Changes(); }

    static Library& instance();

private:
    Library() = default;
    Game* entry(const GameFile& File);
    // Change applied to the game of File, and the listeners told; false when none has that file.
    bool edit(const GameFile& File, const std::function<void(Game&)>& Change);
    void changed(const GameFile& File);
};

// The process's library.
inline Library& library() { return Library::instance(); }
