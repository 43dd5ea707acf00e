#pragma once
// Unpacks a zipped or 7z game into a folder up to its game file, and deletes what it unpacked
// afterwards. It asks nothing and shows nothing: what went wrong comes back in words, for the
// caller to say.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The files the last extraction wrote, relative to its folder: every one, and only those.
extern QStringList ExtractedFiles;

struct ExtractedGame {
    QString Game;        // the game file's name in the folder; "" when the archive held none
    QString Folder;      // where it was unpacked, with a trailing "/"
    QStringList Written; // every file written, relative to the folder, in archive order
    QString Message;     // what went wrong; "" when nothing did
};

// Unpacks Archive (.zip or .7z) into Folder up to its first game file. A file already there is
// never replaced: the entry takes a free name beside it. With no game (or after a termination
// signal) nothing is left behind. AskPassword gives an encrypted zip's password (unset: none).
ExtractedGame ExtractGame_Unpack(const QString& Archive, const QString& Folder,
                                 const std::function<std::optional<QString>()>& AskPassword = {});
// Deletes every file the last extraction wrote, and only those.
void ExtractGame_Flush();
// The folder the last extraction wrote into ("" before any).
QString ExtractGame_Folder();
// "The following files were unzipped:" and the list, as debug mode shows it.
QString ExtractGame_ListText(const ExtractedGame& Unpacked);
// Gives a file the last extraction wrote (From, a name in its folder) another name there, never
// over a file; a flush then deletes it under that name. False when it is not one of them or the
// name is taken.
bool ExtractGame_Rename(const QString& From, const QString& To);
// True when the path is one the last extraction wrote.
bool ExtractGame_Wrote(const QString& path);
