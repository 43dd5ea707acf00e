#pragma once
// Unpacks a zipped game into the unzip folder, and deletes what it unpacked ("flush").

#include <QString>
#include <array>

// The files the last extraction wrote, relative to the unzip folder; the first "" ends it.
extern std::array<QString, 100> ExtractedFiles;

// path: a zip archive, or "flush" in any case. The extracted game file's name, or a null
// QString when the archive held none (then nothing is left behind) and always for "flush".
QString ExtractGame(const QString& path);
// True when the name's extension (after its last ".") is one of a SNES game file.
bool IsSnesFileName(const QString& name);
