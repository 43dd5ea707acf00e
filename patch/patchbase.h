#pragma once
// Which listed game a patch applies to. BPS and UPS name their base by its CRC32 and size: the
// listed game whose image (without a copier header; a zip or 7z: the image inside) has them,
// looked for first beside the patch under its name, then in its folder, then everywhere. IPS
// names nothing: its base is the game of the same base name in its folder. No widgets here.

#include "library/gamefile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

struct PatchBase {
    GameFile Base;      // empty when none was found
    QString Why;        // when none: what the patch needs ("a base of CRC 0x.... and N bytes")
    bool Named = false; // BPS/UPS: the patch names its base (SourceCrc, SourceSize below)
    bool Unreadable = false; // the patch itself cannot be read as one (Why says what is wrong)
    std::uint32_t SourceCrc = 0;
    qint64 SourceSize = -1;
};

// A kept CRC32 of a game's image, when one is known for the file as it is now (the
// verification's kept hashes); none: it is read.
using KeptCrc = std::function<std::optional<std::uint32_t>(const GameFile&)>;

// The base the user chose for a patch (game menu "Patch Base..."), kept in the settings file's
// section "Patch Bases\<folder>" under the patch's file name; "" for none. Used for IPS, which
// names no base of its own.
QString PatchBase_Chosen(const GameFile& Patch);
void PatchBase_Choose(const GameFile& Patch, const QString& BasePath);
// A game renamed: the patches that chose it (in its folder) keep it under its new name.
void PatchBase_BaseMoved(const QString& From, const QString& To);
// A patch renamed in its folder: its chosen base and its played base's CRC go with it.
void PatchBase_PatchMoved(const GameFile& From, const GameFile& To);

// IPS names no base of its own, so the CRC of the base it was last played with is kept (section
// "Patch Base CRCs\<folder>", "0x1234abcd" under the patch's file name): another version there
// later is told, and played only when the user says "Play Anyway".
std::optional<std::uint32_t> PatchBase_PlayedCrc(const GameFile& Patch);
void PatchBase_KeepPlayedCrc(const GameFile& Patch, std::optional<std::uint32_t> Crc);

class LongWork;
// Listed: the listed games' files (patches among them are passed over). Kept: the CRCs known
// without reading (an archive is read only when its CRC is not kept). Work: told how far a long
// search is, and whether to stop (then nothing is found, and Why is empty). Runs on any thread.
PatchBase PatchBase_Find(const GameFile& Patch, const QList<GameFile>& Listed, const KeptCrc& Kept = {}, LongWork* Work = nullptr);
// The image the patch makes from its base found among Listed, made in memory (the names an
// emulator gives the hack's saves come from it); empty when there is no base or it does not apply.
QByteArray PatchBase_MadeImage(const GameFile& Patch, const QList<GameFile>& Listed, const KeptCrc& Kept = {});
// What the information window shows of a patch: its format and size, what it names (the base's
// CRC and size, the image it makes, BPS metadata), the base found ("Base: <file>" or why none);
// Found gets what the search found (or why not).
QString PatchBase_FactsText(const GameFile& Patch, const QList<GameFile>& Listed, PatchBase* Found = nullptr, const KeptCrc& Kept = {});

// True when patches an emulator would apply on its own lie beside the game: of its name without
// its extension (.bps, .ups, .ips, RetroArch's .ips1 ...) or with it (mednafen's "game.sfc.ips").
bool HasPatchesBeside(const QString& GamePath);
