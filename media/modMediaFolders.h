#pragma once
// The pictures players already have for their games, scraped for other frontends: the
// downloaded_media folders (covers, screenshots, title screens, ...) and RetroArch's thumbnails
// (Named_Boxarts, Named_Snaps, Named_Titles). Which folders there are, which picture belongs to a
// game, and whether a picture may be decoded at all. Nothing here lists a folder at start-up or
// copies or renames a file.

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// What a picture shows, in the order a game's pictures are offered unless the user chooses another.
enum class MediaKind { Screenshot, TitleScreen, BoxArt, MixImage, Marquee, Box3D, BackCover, FanArt, PhysicalMedia };

struct MediaFolder {
    QString Path;   // with a trailing "/"
    MediaKind Kind;
};

// The media folders of this user that exist: ~/ES-DE/downloaded_media/snes/ (or the older
// ~/.emulationstation/downloaded_media/snes/) and RetroArch's thumbnails folder (the one
// retroarch.cfg names, by default ~/.config/retroarch/thumbnails/) under the SNES playlist name.
QList<MediaFolder> MediaFolders_Found(const QString& Home, const QString& ConfigHome);

// The names a game's picture may have, without extension, in the order they are tried: the game
// file's base name, the same with &*/:`<>?\| replaced by "_", then both cut before the first
// " (" or " [".
QStringList Media_CandidateNames(const QString& GameFileName);

// A folder's change time in nanoseconds (it moves when an entry is added, removed or renamed);
// -1 when the folder cannot be read.
qint64 Media_FolderChangedNs(const QString& folder);

// One folder's picture names (PNG and JPEG), built once, from the base name to the file.
class MediaIndex {
public:
    // Lists the folder (only regular files, or links to them that stay inside it).
    void build(const QString& Folder);
    QString find(const QStringList& Candidates) const;
    qsizetype size() const { return m_files.size(); }
    // True when the folder changed (a picture added, removed or renamed) since it was listed.
    bool stale() const;

private:
    QString m_folder;
    qint64 m_changedNs = -1; // the folder's change time when listed
    QHash<QString, QString> m_files;
};

// The first picture of the game in the folders, in the order of Kinds; "" when none. A folder's
// index is built when first needed and again when the folder has changed since.
QString Media_PictureFor(const QString& GameFileName, const QList<MediaFolder>& Folders,
                         const QList<MediaKind>& Kinds, QHash<QString, MediaIndex>& Indexes);

// The most pixels a picture may have to be decoded (a decompression bomb is refused by its size).
inline constexpr qint64 kMediaMaxPixels = qint64(8192) * 8192;
// "" when the picture may be decoded; else why not ("30000 x 30000 pixels is too large", "not a
// picture", "not a regular file").
QString Media_RefuseReason(const QString& Path, QSize* Size = nullptr);
// The same for a picture whose size was read.
QString Media_SizeRefuseReason(const QSize& Size);
// The picture at Path decoded already scaled to fit Size (one reader asks the size and decodes:
// the file is opened once); a null image with Reason when it is refused.
class QImage Media_DecodeScaled(const QString& Path, const QSize& Fit, QString* Reason);

// The names kinds have in the settings file and the settings window ("Screenshot", "Title
// Screen", "Box Art", ...), and back; false for a name that is none of them.
QString MediaKind_Name(MediaKind Kind);
// The kind as the player reads it, in the chosen language (MediaKind_Name is what is stored).
QString MediaKind_Shown(MediaKind Kind);
bool MediaKind_FromName(const QString& Name, MediaKind* Kind);
QList<MediaKind> MediaKind_All();
// What a folder the user adds most likely holds, by its name (covers, Named_Snaps, ...); box art
// when the name says nothing.
MediaKind MediaKind_Guess(const QString& Folder);

// The media folders and picture order in use: the user's own choice once they made one on the
// settings window's "Media" page (section "Media Folders" and key "Picture Order" of section
// "Media"), else the folders found and the default order.
struct MediaChoice {
    QList<MediaFolder> Folders;
    QList<MediaKind> Order;
    bool Chosen = false; // the user's list, not the found one
};
MediaChoice MediaChoice_Load(const QList<MediaFolder>& Found);
void MediaChoice_Save(const MediaChoice& Choice);
// The order pictures are offered in unless the user chooses another: in-game screenshot, title
// screen, box art, then the rest.
QList<MediaKind> Media_DefaultOrder();
