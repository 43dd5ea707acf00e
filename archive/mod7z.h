#pragma once
// 7z archives, read with libarchive: a game's image streamed out for hashing, and a game unpacked
// into the unzip folder as safely as a zip is. Only plain files come out: folders, links and
// devices are passed over, and so is an entry whose name is absolute or holds "..".

#include <QString>
#include <QStringList>
#include <functional>

struct SevenZipExtract {
    QStringList Written; // names as they lie in the folder, in archive order
    QString Message;     // what went wrong; "" when nothing did
};
// The most a 7z may unpack to (a bomb stops there, and what it wrote is deleted); tests lower it.
// Entries passed over count too, since a solid archive unpacks them all the same.
inline qint64 SevenZipMaxTotalBytes = qint64(512) << 20;

// Unpacks every plain file of the archive into Folder, flat (no folders), each under its own
// name or, when that is taken, a free one beside it ("name (2).sfc"); never over a file. An
// encrypted archive is refused with a message. Set, StopAfter ends the unpacking after the first
// file written whose name it accepts. A termination signal stops it (what it wrote goes).
SevenZipExtract SevenZip_Extract(const QString& Archive, const QString& Folder,
                                 const std::function<bool(const QString&)>& StopAfter = {});

// Streams the first SNES game file of the archive to Sink (false from Sink stops); its name in
// Name. False when there is none, the archive cannot be read, or the entry passes Limit bytes.
bool SevenZip_ReadImage(const QString& Archive, const std::function<bool(const char*, qint64)>& Sink, QString* Name,
                        qint64 Limit);
