#pragma once
// Unpacks a zipped game into the unzip folder, and deletes what it unpacked ("flush").

#include <QString>
#include <QStringList>

// The files the last extraction wrote, relative to the unzip folder: every one, and only those.
extern QStringList ExtractedFiles;

// path: a zip archive, or "flush" in any case. The extracted game file's name, or a null
// QString when the archive held none (then nothing is left behind) and always for "flush".
// A file already in the unzip folder is never replaced: the entry takes a free name beside it.
QString ExtractGame(const QString& path);
// True when the path is one the last extraction wrote.
bool ExtractGame_Wrote(const QString& path);
