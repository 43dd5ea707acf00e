#pragma once
// The hash RetroAchievements knows a SNES game by, computed by their own library (Debian's
// librcheevos) so that it is always their rule: of the image a player's emulator loads (a zip's
// or 7z's image, a hack's patched image). No widgets.

#include "library/gamefile.h"

#include <QList>
#include <QString>

// 32 lower-case hex digits; "" when the image cannot be read (or a patch has no base to apply to).
QString Facts_RetroAchievementsHash(const GameFile& Game, const QList<GameFile>& Listed);
QString Facts_RetroAchievementsHashOf(const QByteArray& Image);
