#pragma once
// The bytes of a game's image as an emulator reads it: the file itself, or for a zip its first
// SNES game file; hashed for the emulators' names and for the play history's identity.

#include <QCryptographicHash>
#include <QString>

#include <functional>

// The most of an image that is read (no SNES game is larger).
inline constexpr qint64 kGameImageLimit = 64 * 1024 * 1024;

// The image's hash, lower-case hex; "" when it cannot be read (missing, not a regular file,
// damaged archive, larger than the limit). Without copier header: a copier's 512 bytes before
// the image (a size of 512 over whole KiB) are left out.
QString GameImage_Hash(const QString& Path, QCryptographicHash::Algorithm Algorithm, bool WithoutCopierHeader);
// Reads the image once, its bytes to Data in order (without the copier header when asked); false
// from Data stops. False when it cannot be read whole (as above, or stopped). BytesRead: the
// file's or the entry's bytes read.
bool GameImage_Read(const QString& Path, bool WithoutCopierHeader, const std::function<bool(const char*, qint64)>& Data,
                    qint64* BytesRead = nullptr);
// The image whole, in memory (a plain file's size reserved first); false as above.
bool GameImage_ReadWhole(const QString& Path, bool WithoutCopierHeader, QByteArray* Image);
// The name of the zip entry that holds the image (its first SNES game file), as the archive
// spells it; "" for a file that is not a zip or a zip without one.
QString GameImage_ArchiveMember(const QString& Path);
