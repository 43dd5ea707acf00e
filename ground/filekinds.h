#pragma once
// What kind of file a path is, and what a game file's name says, asked by every room without
// pulling in the process services or the archive code. No widgets, no messages here.

#include <QString>

// True when the path (through links) is a regular file. Asked before a file of the user's
// folders is opened by name: opening a FIFO would wait for a writer that never comes.
bool IsRegularFile(const QString& Path);
// A regular file's size and change time in nanoseconds (through links), as the kept hashes and
// facts compare them; false for anything else.
bool RegularFileStamp(const QString& Path, qint64* Size, qint64* MtimeNs);
// Why a report (an export, a CSV) may not be written at Path: "" when it may (a regular file, or
// no file yet). A device, a FIFO or a link that leads nowhere is never replaced.
QString ReportTargetProblem(const QString& Path);
// True when the name's extension (after its last ".") is one of a SNES game file.
bool IsSnesFileName(const QString& name);
// True for a soft patch: .bps, .ups or .ips, any letter case.
bool IsPatchFileName(const QString& name);
// True for an archive a game may come in: .zip or .7z, any letter case.
bool IsArchiveFileName(const QString& name);
// A file name without its last extension ("Game.sfc" -> "Game"; no dot: the name).
QString FileNameStem(const QString& Name);
