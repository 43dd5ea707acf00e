/*
 * Finds, stores and reads picture folders for games. MediaFolders_Found probes known folder
 * layouts under the home folder, and MediaChoice_Load and MediaChoice_Save keep the user's folders
 * and kind order in the settings. Media_PictureFor walks the kinds in order and, within each kind,
 * the folders of that kind. It builds a MediaIndex of each folder's picture files on first use,
 * and again once the folder's change time moves, then returns the first file matching one of
 * Media_CandidateNames. Media_DecodeScaled checks the file and its pixel count before decoding it
 * scaled.
 */
#include "media/modMediaFolders.h"

#include "ground/filekinds.h"
#include "ground/modMain.h"
#include "emufiles/modEmulatorFiles.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <dirent.h>
#include <sys/stat.h>

namespace {
const QString kPlaylist = QStringLiteral("Nintendo - Super Nintendo Entertainment System");

// stat follows links, so a link to a folder counts; a path that cannot be stat'ed is not a folder.
bool isFolder(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}
} // namespace

// Modification time in nanoseconds, or -1 when stat fails; indexes compare it to notice a change.
// Example: 5 seconds and 20 ns give 5000000020.
qint64 Media_FolderChangedNs(const QString& folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0) return -1;
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

namespace {

// Kind names stored untranslated and marked for translation; this table's order is MediaKind_All's
// order.
const std::pair<MediaKind, const char*> kKindNames[] = {
    {MediaKind::Screenshot, QT_TRANSLATE_NOOP("MediaKind", "Screenshot")},
    {MediaKind::TitleScreen, QT_TRANSLATE_NOOP("MediaKind", "Title Screen")},
    {MediaKind::BoxArt, QT_TRANSLATE_NOOP("MediaKind", "Box Art")},
    {MediaKind::MixImage, QT_TRANSLATE_NOOP("MediaKind", "Mix Image")},
    {MediaKind::Marquee, QT_TRANSLATE_NOOP("MediaKind", "Marquee")},
    {MediaKind::Box3D, QT_TRANSLATE_NOOP("MediaKind", "3D Box")},
    {MediaKind::BackCover, QT_TRANSLATE_NOOP("MediaKind", "Back Cover")},
    {MediaKind::FanArt, QT_TRANSLATE_NOOP("MediaKind", "Fan Art")},
    {MediaKind::PhysicalMedia, QT_TRANSLATE_NOOP("MediaKind", "Physical Media")}};

const QString kAppName = QStringLiteral("Cartobox");
const QString kFoldersSection = QStringLiteral("Media Folders");
const QString kMediaSection = QStringLiteral("Media");

} // namespace

QList<MediaFolder> MediaFolders_Found(const QString& Home, const QString& ConfigHome)
{
    QList<MediaFolder> found;
    const std::pair<const char*, MediaKind> esFolders[] = {
        {"screenshots", MediaKind::Screenshot}, {"titlescreens", MediaKind::TitleScreen}, {"covers", MediaKind::BoxArt},
        {"miximages", MediaKind::MixImage},     {"marquees", MediaKind::Marquee},         {"3dboxes", MediaKind::Box3D},
        {"backcovers", MediaKind::BackCover},   {"fanart", MediaKind::FanArt},            {"physicalmedia", MediaKind::PhysicalMedia}};
    // Only the first root that exists is used, even when none of its kind subfolders is there;
    // each subfolder found is added with a trailing slash.
    for (const char* base : {"/ES-DE/downloaded_media/snes/", "/.emulationstation/downloaded_media/snes/"}) {
        const QString root = Home + QLatin1String(base);
        if (!isFolder(root)) continue;
        for (const auto& [name, kind] : esFolders)
            if (isFolder(root + QLatin1String(name))) found.append({root + QLatin1String(name) + QLatin1Char('/'), kind});
        break; // the newer layout when both are there
    }
    // The folder retroarch.cfg names, else its default.
    const QString thumbnails = RetroArch_ConfigFolder(Home, ConfigHome, QStringLiteral("thumbnails_directory"), QStringLiteral("thumbnails"));
    const std::pair<const char*, MediaKind> raFolders[] = {
        {"Named_Snaps", MediaKind::Screenshot}, {"Named_Titles", MediaKind::TitleScreen}, {"Named_Boxarts", MediaKind::BoxArt}};
    for (const auto& [name, kind] : raFolders) {
        // thumbnails is joined with no separator added before the playlist name.
        const QString folder = thumbnails + kPlaylist + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/');
        if (isFolder(folder)) found.append({folder, kind});
    }
    return found;
}

QStringList Media_CandidateNames(const QString& GameFileName)
{
    const qsizetype dot = GameFileName.lastIndexOf(QLatin1Char('.'));
    // No dot, or a dot only at the start, keeps the whole name.
    const QString base = dot <= 0 ? GameFileName : GameFileName.left(dot);
    QString thumbnail = base;
    for (const QChar c : QStringLiteral("&*/:`<>?\\|")) thumbnail.replace(c, QLatin1Char('_'));
    QStringList names;
    auto add = [&names](const QString& name) {
        if (!name.isEmpty() && !names.contains(name)) names << name;
    };
    add(base);
    add(thumbnail);
    for (const QString& name : {base, thumbnail}) {
        qsizetype cut = -1;
        for (const char* mark : {" (", " ["}) {
            const qsizetype at = name.indexOf(QLatin1String(mark));
            // Only at > 0 counts, so a mark at the very start never cuts a name down to nothing.
            if (at > 0 && (cut < 0 || at < cut)) cut = at;
        }
        if (cut > 0) add(name.left(cut));
    }
    return names;
}

// Lists the folder once and keeps png, jpg and jpeg regular files, keyed by name without
// extension. When a png and a jpg share a name, the png wins whatever the listing order; between
// jpg and jpeg, the first one listed stays.
void MediaIndex::build(const QString& Folder)
{
    m_folder = AddBackslash(Folder);
    m_files.clear();
    // Taken before listing: a change while the folder is listed makes the index stale.
    m_changedNs = Media_FolderChangedNs(m_folder);
    DIR* dir = ::opendir(QFile::encodeName(m_folder).constData());
    // A folder that cannot be opened leaves an empty index, but its change time is kept, so
    // stale() triggers a rebuild once the folder changes or appears.
    if (!dir) return;
    const QString inside = QFileInfo(m_folder).canonicalFilePath() + QLatin1Char('/');
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.contains(QChar::ReplacementCharacter)) continue;
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0) continue;
        const QString extension = name.mid(dot + 1).toLower();
        if (extension != QLatin1String("png") && extension != QLatin1String("jpg") && extension != QLatin1String("jpeg")) continue;
        const QString path = m_folder + name;
        if (!IsRegularFile(path)) continue;
        // A link that leads out of the folder is not the folder's picture.
        if (entry->d_type == DT_LNK && !QFileInfo(path).canonicalFilePath().startsWith(inside)) continue;
        const QString base = name.left(dot);
        if (!m_files.contains(base) || extension == QLatin1String("png")) m_files.insert(base, path);
    }
    ::closedir(dir);
}

// Any difference counts, earlier or later, including the folder vanishing (-1).
bool MediaIndex::stale() const { return Media_FolderChangedNs(m_folder) != m_changedNs; }

// The first candidate with a file wins, so the candidates' order is their priority.
QString MediaIndex::find(const QStringList& Candidates) const
{
    for (const QString& name : Candidates)
        if (const auto it = m_files.constFind(name); it != m_files.cend()) return *it;
    return QString();
}

// The kind order is the outer loop: when screenshots come first in Kinds, a screenshot in the last
// folder beats box art in the first. Indexes are keyed by folder path, built lazily and kept by
// the caller across calls.
QString Media_PictureFor(const QString& GameFileName, const QList<MediaFolder>& Folders, const QList<MediaKind>& Kinds,
                         QHash<QString, MediaIndex>& Indexes)
{
    const QStringList candidates = Media_CandidateNames(GameFileName);
    for (const MediaKind kind : Kinds)
        for (const MediaFolder& folder : Folders) {
            if (folder.Kind != kind) continue;
            auto it = Indexes.find(folder.Path);
            if (it == Indexes.end()) {
                it = Indexes.insert(folder.Path, MediaIndex());
                it->build(folder.Path);
            } else if (it->stale()) {
                it->build(folder.Path);
            }
            if (const QString found = it->find(candidates); !found.isEmpty()) return found;
        }
    return QString();
}

// Empty when the file can be decoded. Size, if given, gets the size read from the header (invalid
// when it cannot be read); it is left untouched for a file that is not regular.
QString Media_RefuseReason(const QString& Path, QSize* Size)
{
    if (!IsRegularFile(Path)) return QCoreApplication::translate("Media", "not a regular file");
    QImageReader reader(Path);
    const QSize size = reader.size();
    if (Size) *Size = size;
    return Media_SizeRefuseReason(size);
}

QString Media_SizeRefuseReason(const QSize& Size)
{
    if (!Size.isValid()) return QCoreApplication::translate("Media", "not a picture that can be read");
    // Multiplied in 64 bits so a large width times height cannot overflow; a 10000 x 10000 picture
    // is 100000000 pixels against kMediaMaxPixels.
    if (qint64(Size.width()) * Size.height() > kMediaMaxPixels)
        return QCoreApplication::translate("Media", "%1 x %2 pixels is too large to be decoded").arg(QString::number(Size.width()), QString::number(Size.height()));
    return QString();
}

namespace {
// The kind's word: stored in English, translated where it is shown.
const char* kindWord(MediaKind Kind)
{
    for (const auto& [kind, name] : kKindNames)
        if (kind == Kind) return name;
    // An unknown kind gives an empty word.
    return "";
}
} // namespace

QString MediaKind_Name(MediaKind Kind) { return QString::fromLatin1(kindWord(Kind)); }

QString MediaKind_Shown(MediaKind Kind) { return QCoreApplication::translate("MediaKind", kindWord(Kind)); }

// Matches the English names ignoring case; Kind is written only when a name matched.
bool MediaKind_FromName(const QString& Name, MediaKind* Kind)
{
    for (const auto& [kind, name] : kKindNames)
        if (Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            *Kind = kind;
            return true;
        }
    return false;
}

QList<MediaKind> MediaKind_All()
{
    QList<MediaKind> all;
    for (const auto& [kind, name] : kKindNames) all << kind;
    return all;
}

// The first word in the table found in the folder's own name wins, so order matters: "backcovers"
// is BackCover, though "cover" also matches. A name that matches nothing is box art.
MediaKind MediaKind_Guess(const QString& Folder)
{
    // cleanPath drops a trailing slash, so fileName gives the folder's own name rather than an
    // empty string.
    const QString name = QFileInfo(QDir::cleanPath(Folder)).fileName().toLower();
    const std::pair<const char*, MediaKind> words[] = {
        {"snap", MediaKind::Screenshot}, {"screenshot", MediaKind::Screenshot}, {"title", MediaKind::TitleScreen},
        {"mix", MediaKind::MixImage},    {"marquee", MediaKind::Marquee},       {"3d", MediaKind::Box3D},
        {"back", MediaKind::BackCover},  {"fanart", MediaKind::FanArt},         {"physical", MediaKind::PhysicalMedia},
        {"cover", MediaKind::BoxArt},    {"box", MediaKind::BoxArt}};
    for (const auto& [word, kind] : words)
        if (name.contains(QLatin1String(word))) return kind;
    return MediaKind::BoxArt;
}

QList<MediaKind> Media_DefaultOrder()
{
    return {MediaKind::Screenshot, MediaKind::TitleScreen, MediaKind::BoxArt, MediaKind::MixImage, MediaKind::Box3D,
            MediaKind::Marquee,    MediaKind::BackCover,   MediaKind::FanArt, MediaKind::PhysicalMedia};
}

MediaChoice MediaChoice_Load(const QList<MediaFolder>& Found)
{
    MediaChoice choice;
    // "Folder N" = "<kind>|<path>", in the user's order; a line that cannot be read is passed over.
    choice.Chosen = GetSetting(kAppName, kMediaSection, QStringLiteral("Folders Chosen")) == QLatin1String("1");
    // Chosen folders come from the settings only when the flag is "1"; otherwise the found ones
    // are used. An entry needs a known kind before the bar and an absolute path after it.
    if (choice.Chosen) {
        for (const auto& [key, value] : GetAllSettings(kAppName, kFoldersSection)) {
            const qsizetype bar = value.indexOf(QLatin1Char('|'));
            MediaKind kind;
            if (bar <= 0 || !MediaKind_FromName(value.left(bar), &kind)) continue;
            const QString path = value.mid(bar + 1);
            if (!QDir::isAbsolutePath(path)) continue;
            choice.Folders.append({AddBackslash(path), kind});
        }
    } else {
        choice.Folders = Found;
    }
    // The order: the kinds named, then any left out in their default order.
    for (const QString& name : GetSetting(kAppName, kMediaSection, QStringLiteral("Picture Order")).split(QLatin1Char(','))) {
        MediaKind kind;
        if (MediaKind_FromName(name.trimmed(), &kind) && !choice.Order.contains(kind)) choice.Order << kind;
    }
    for (const MediaKind kind : Media_DefaultOrder())
        if (!choice.Order.contains(kind)) choice.Order << kind;
    return choice;
}

// The order is always saved; the folders only when Chosen. The folder section is then cleared and
// rewritten as Folder 1, Folder 2, and so on, so folders removed since the last save do not
// linger.
void MediaChoice_Save(const MediaChoice& Choice)
{
    StoreBatch batch;
    QStringList order;
    for (const MediaKind kind : Choice.Order) order << MediaKind_Name(kind);
    SaveSetting(kAppName, kMediaSection, QStringLiteral("Picture Order"), order.join(QLatin1Char(',')));
    if (!Choice.Chosen) return;
    SaveSetting(kAppName, kMediaSection, QStringLiteral("Folders Chosen"), QStringLiteral("1"));
    DeleteSection(kAppName, kFoldersSection);
    int number = 0;
    for (const MediaFolder& folder : Choice.Folders)
        SaveSetting(kAppName, kFoldersSection, QStringLiteral("Folder %1").arg(++number),
                    MediaKind_Name(folder.Kind) + QLatin1Char('|') + folder.Path);
}

// Reason is written on every path and is empty on success. Only the header is read for the size
// check, then the picture is decoded already scaled to fit inside Fit, keeping its aspect.
// Example: 1000 x 500 into 200 x 200 decodes as 200 x 100.
QImage Media_DecodeScaled(const QString& Path, const QSize& Fit, QString* Reason)
{
    if (!IsRegularFile(Path)) {
        *Reason = QCoreApplication::translate("Media", "not a regular file");
        return QImage();
    }
    QImageReader reader(Path);
    *Reason = Media_SizeRefuseReason(reader.size());
    if (!Reason->isEmpty()) return QImage();
    reader.setScaledSize(reader.size().scaled(Fit, Qt::KeepAspectRatio));
    return reader.read();
}
