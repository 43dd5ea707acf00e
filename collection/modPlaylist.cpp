/*
 * Builds a RetroArch playlist as JSON from the given games and finds the core each game is played
 * with. Playlist_Write looks each game up in the library and skips those it cannot find. Each item
 * gets an absolute path, with "#member" when the game sits in an archive, plus its plain caption
 * and the core from Playlist_CoreOf. Playlist_CoreOf reads a core only from a RetroArch slot's
 * "-L" argument and names it through Playlist_CoreName, which reads the core's .info file. The
 * file is checked with ReportTargetProblem and then written through QSaveFile.
 */
#include "collection/modPlaylist.h"

#include "ground/filekinds.h"
#include "archive/modGameImage.h"
#include "emufiles/modEmulatorFiles.h"
#include "library/library.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// A core's .info file: beside it, then where Debian and RetroArch's own downloads keep them.
QString infoFileOf(const QString& corePath)
{
    const QFileInfo core(corePath);
    // The .info name keeps all but the last suffix: "/cores/x_libretro.so" looks for
    // "x_libretro.info".
    const QString name = core.completeBaseName() + QStringLiteral(".info");
    const QStringList folders = {core.absolutePath(), QStringLiteral("/usr/share/libretro/info"),
                                 QDir::homePath() + QStringLiteral("/.config/retroarch/info")};
    // The folders are tried in order, so an .info file beside the core wins over the shared ones.
    for (const QString& folder : folders)
        if (IsRegularFile(folder + QLatin1Char('/') + name)) return folder + QLatin1Char('/') + name;
    // Returns "" when no folder has the file; the caller checks for that before opening anything.
    return QString();
}
} // namespace

QString Playlist_CoreName(const QString& CorePath)
{
    const QString info = infoFileOf(CorePath);
    QFile file(info);
    // An .info file is a few KB; a larger one is not one.
    if (!info.isEmpty() && file.size() < 256 * 1024 && file.open(QIODevice::ReadOnly)) {
        // Takes the first display_name line with a non-empty value: `display_name = "Some Core"`
        // gives `Some Core`; `display_name = ""` is passed over and the search goes on.
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.startsWith(QLatin1String("display_name"))) continue;
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals < 0) continue;
            QString value = line.mid(equals + 1).trimmed();
            // Quotes are stripped only in pairs; a lone `"` of size 1 stays as it is.
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            if (!value.isEmpty()) return value;
        }
    }
    // Used when the .info file is missing, too large, unreadable or has no usable display_name:
    // "/cores/x_libretro.so" gives "x_libretro".
    return QFileInfo(CorePath).completeBaseName();
}

PlaylistCore Playlist_CoreOf(const GameFile& File)
{
    // Starts as "DETECT" for both fields, so each early return below leaves RetroArch to pick the
    // core itself.
    PlaylistCore core;
    const Game* game = library().find(File);
    if (!game) return core;
    const qint16 at = Emulators_Search(Emulators_SlotOf(game->Emulator));
    // A negative index means no emulator was found for the game's slot.
    if (at < 0) return core;
    const EmulatorProgram& program = Emulators[at].Program;
    if (program.Kind != QLatin1String("retroarch") || program.Path.isEmpty()) return core;
    // The core is the argument right after the first "-L"; a trailing "-L" with nothing after it
    // gives no core.
    const qsizetype dashL = program.Arguments.indexOf(QStringLiteral("-L"));
    if (dashL < 0 || dashL + 1 >= program.Arguments.size()) return core;
    core.Path = program.Arguments[dashL + 1];
    core.Name = Playlist_CoreName(core.Path);
    return core;
}

QString Playlist_RetroArchFolder(const QString& Home, const QString& ConfigHome)
{
    const QString folder = RetroArch_ConfigFolder(Home, ConfigHome, QStringLiteral("playlist_directory"), QStringLiteral("playlists"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool Playlist_Write(const QList<GameFile>& Games, const QString& FileName, QString* Error)
{
    QJsonArray items;
    for (const GameFile& file : Games) {
        const Game* listed = library().find(file);
        if (!listed) continue;
        const Game& game = *listed;
        // The folder is made absolute and cleaned, so the playlist does not depend on the folder
        // it is opened from.
        QString path = QDir::cleanPath(QDir(game.Folder).absolutePath()) + QLatin1Char('/') + game.Filename;
        // RetroArch opens a zipped game by the member it should load.
        if (const QString member = GameImage_ArchiveMember(path); !member.isEmpty()) path += QLatin1Char('#') + member;
        const PlaylistCore core = Playlist_CoreOf(file);
        items.append(QJsonObject{{QStringLiteral("path"), path},
                                 {QStringLiteral("label"), library().plainCaption(file)},
                                 {QStringLiteral("core_path"), core.Path},
                                 {QStringLiteral("core_name"), core.Name},
                                 {QStringLiteral("crc32"), QStringLiteral("DETECT")},
                                 {QStringLiteral("db_name"), kSnesPlaylistName + QStringLiteral(".lpl")}});
    }
    const QJsonObject playlist{{QStringLiteral("version"), QStringLiteral("1.5")},
                               {QStringLiteral("default_core_path"), QString()},
                               {QStringLiteral("default_core_name"), QString()},
                               {QStringLiteral("label_display_mode"), 0},
                               {QStringLiteral("right_thumbnail_mode"), 0},
                               {QStringLiteral("left_thumbnail_mode"), 0},
                               {QStringLiteral("sort_mode"), 0},
                               {QStringLiteral("items"), items}};
    // The target is checked only after the items are built and before anything is opened; its
    // problem text becomes Error.
    if (const QString problem = ReportTargetProblem(FileName); !problem.isEmpty()) {
        if (Error) *Error = problem;
        return false;
    }
    // QSaveFile writes to a temporary file and replaces FileName only on commit, so a failed write
    // leaves any old playlist untouched.
    QSaveFile file(FileName);
    // A failure to open, write or commit is reported with the save file's own error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(playlist).toJson()) < 0 || !file.commit()) {
        if (Error) *Error = file.errorString();
        return false;
    }
    return true;
}
