#pragma once
// The clrmamepro text form of DAT files, as libretro's metadat files are written:
//   game ( comment "Name (USA)" developer "Maker" rom ( crc 05FBB855 size 524288 ) )
// Words and "quoted texts" inside nested parentheses. Only what a game block holds is kept: its
// own fields and its rom's. No network, no guess: a file that is not this form says why.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

struct ClrGame {
    QHash<QString, QString> Fields; // "comment", "name", "developer", "users", ...
    QHash<QString, QString> Rom;    // "crc", "size", "sha1", "md5", "name"
};

// The most a facts file may be, and the deepest nesting a DAT needs.
inline constexpr qint64 kClrMaxBytes = 64LL * 1024 * 1024;
inline constexpr int kClrMaxDepth = 8;

// The game blocks of Text; Error says why nothing (or not all) could be read ("" when all was).
QList<ClrGame> ClrMamePro_Read(const QByteArray& Text, QString* Error);
// The same, each game handed to Game as it is read (a large file is never held whole); the
// number of games.
int ClrMamePro_Scan(const QByteArray& Text, const std::function<void(ClrGame&&)>& Game, QString* Error);
