#pragma once
// Soft patches: BPS, UPS and IPS files that turn a game's image into a translation or a hack.
// Read and applied in memory, never on the original; each format's own checks are made (BPS and
// UPS carry the CRC32 of the image they expect, of the image they make and of themselves). A
// patch is defined on the image without a copier header: the caller strips it first. No widgets.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

enum class PatchFormat { None, Ips, Ups, Bps };

// By the file's extension (".bps", ".ups", ".ips", any case); None for anything else.
PatchFormat Patch_FormatOfName(const QString& FileName);
QString Patch_FormatName(PatchFormat Format);

// The largest image a patch may make (the largest SNES boards hold far less); a patch that asks
// for more is refused whole, never allocated.
inline constexpr qint64 kPatchMaxOutput = 64LL * 1024 * 1024;
// The largest patch file read.
inline constexpr qint64 kPatchMaxSize = 64LL * 1024 * 1024;

// What a patch says of itself, read without a base.
struct PatchInfo {
    PatchFormat Format = PatchFormat::None;
    QString Error;          // why it is not a patch of its format ("" when it reads whole)
    bool HasCrcs = false;   // BPS and UPS: the three CRC32s below are the patch's own
    qint64 SourceSize = -1; // BPS and UPS: the size of the image it expects
    qint64 TargetSize = -1; // BPS and UPS: the size of the image it makes
    std::uint32_t SourceCrc = 0, TargetCrc = 0;
    QString Metadata;       // BPS: its metadata text (often XML), "" when none
    int Records = 0;        // IPS: its records
};
PatchInfo Patch_Read(const QByteArray& Patch, PatchFormat Format);

// The result of applying a patch to a base.
struct PatchResult {
    QByteArray Output;     // the patched image; empty on failure
    QString Error;         // why nothing was made ("" when Output holds the image)
    bool WrongBase = false; // the base is not the one the patch was made for (size or CRC)
    std::uint32_t Expected = 0, Found = 0; // with WrongBase: the CRC32s ("expected CRC 0x...., found 0x....")
    std::optional<std::uint32_t> BaseCrc;   // Patch_MakeFile: the CRC32 of the base it read
};
// Applies Patch to Base (an image without a copier header). BPS and UPS: the base's size and CRC
// are checked before, the made image's CRC after; IPS has no check of its own.
PatchResult Patch_Apply(const QByteArray& Patch, PatchFormat Format, const QByteArray& Base);

// Reads a patch file whole (a regular file within the patch size limit); "" or why not.
QString Patch_ReadFile(const QString& Path, QByteArray* Bytes);

// What a launch does with a patched game: the base's image read (without a copier header; a zip
// or 7z: the image inside), the patched image written to OutPath (a copy for one play: nothing is
// left there when the write fails). The base and the patch file are never written. Memory: the base, the patch and the image
// made, once each. BaseCrc is set whenever the base was read (IPS names none of its own: the
// caller compares it with the base it played before).
PatchResult Patch_MakeFile(const QString& PatchPath, const QString& BasePath, const QString& OutPath);

std::uint32_t Patch_Crc32(const QByteArray& Bytes);
// "0x1234abcd"
QString Patch_CrcText(std::uint32_t Crc);
