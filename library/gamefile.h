#pragma once
// A game's file as every room names it: the folder it lies in (with its trailing "/") and its
// name. Per-game facts (history, favourites, kept hashes, verdicts) are keyed by it, never by a
// row of the table, so that they survive a scan, a removal or a sort.

#include <QHashFunctions>
#include <QString>

struct GameFile {
    QString Folder; // with its trailing "/"
    QString Name;

    // Folder may come without its trailing "/".
    static GameFile at(const QString& Folder, const QString& Name)
    {
        return {Folder.isEmpty() || Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/'), Name};
    }
    // A whole path: what stands after its last "/" is the name.
    static GameFile ofPath(const QString& Path)
    {
        const qsizetype slash = Path.lastIndexOf(QLatin1Char('/'));
        return {Path.left(slash + 1), Path.mid(slash + 1)};
    }
    QString path() const { return Folder + Name; }
    bool isEmpty() const { return Name.isEmpty(); }
    friend bool operator==(const GameFile&, const GameFile&) = default;
    // Hashed as its two parts, without making the whole path.
    friend size_t qHash(const GameFile& File, size_t Seed = 0) noexcept { return qHashMulti(Seed, File.Folder, File.Name); }
};
