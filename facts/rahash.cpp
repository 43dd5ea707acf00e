/*
 * Computes the RetroAchievements SNES hash with the rcheevos library: of the file's bytes as read,
 * copier header included, or of the image a patch makes from its base. An empty image, a failed
 * read or a failed hash gives an empty string.
 */
#include "facts/rahash.h"

#include "archive/modGameImage.h"
#include "ground/filekinds.h"
#include "patch/patchbase.h"

#include <rcheevos/rc_hash.h>

QString Facts_RetroAchievementsHashOf(const QByteArray& Image)
{
    if (Image.isEmpty()) return {};
    // 32 hex digits and the closing null.
    char hash[33] = {};
    if (!rc_hash_generate_from_buffer(hash, RC_CONSOLE_SUPER_NINTENDO, reinterpret_cast<const std::uint8_t*>(Image.constData()),
                                      std::size_t(Image.size())))
        return {};
    return QString::fromLatin1(hash);
}

QString Facts_RetroAchievementsHash(const GameFile& Game, const QList<GameFile>& Listed)
{
    QByteArray image;
    if (IsPatchFileName(Game.Name)) image = PatchBase_MadeImage(Game, Listed);
    // The library leaves a copier header to their rule, as the emulator gets the file whole.
    else if (!GameImage_ReadWhole(Game.path(), false, &image)) return {};
    return Facts_RetroAchievementsHashOf(image);
}
