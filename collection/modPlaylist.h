#pragma once
// A RetroArch playlist (.lpl, JSON, version "1.5") of a part of the list: each game's path (a
// zipped game as "archive.zip#member"), its caption as label, and the core that plays it when
// its slot is played by RetroArch (else "DETECT", which RetroArch resolves itself).

#include "library/gamefile.h"

#include <QList>
#include <QString>

// The playlist name RetroArch's own scanner gives SNES games: its thumbnails are found by it.
inline const QString kSnesPlaylistName = QStringLiteral("Nintendo - Super Nintendo Entertainment System");
// RetroArch's playlists folder (retroarch.cfg's playlist_directory, else its default) below
// ConfigHome, when it is there; "" when not.
QString Playlist_RetroArchFolder(const QString& Home, const QString& ConfigHome);

// The core a game is played with: the core file and its display name, or "DETECT" for both.
struct PlaylistCore {
    QString Path = QStringLiteral("DETECT");
    QString Name = QStringLiteral("DETECT");
};
PlaylistCore Playlist_CoreOf(const GameFile& File);
// The core's name as its .info file beside it (or in the libretro info folders) gives its
// display_name; else the core file's base name.
QString Playlist_CoreName(const QString& CorePath);

// Writes the games (table indexes, in this order) as a playlist, whole or not at all; false
// with Error on failure.
bool Playlist_Write(const QList<GameFile>& Games, const QString& FileName, QString* Error = nullptr);
