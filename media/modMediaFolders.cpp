#include "media/modMediaFolders.h"

#include "app/modMain.h"
#include "emufiles/modEmulatorFiles.h"
#include "launch/modWinAPI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <dirent.h>
#include <sys/stat.h>

namespace {
const QString kPlaylist = QStringLiteral("Nintendo - Super Nintendo Entertainment System");

bool isFolder(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

QList<MediaFolder> MediaFolders_Found(const QString& Home, const QString& ConfigHome)
{
    QList<MediaFolder> found;
    const std::pair<const char*, MediaKind> esFolders[] = {
        {"screenshots", MediaKind::Screenshot}, {"titlescreens", MediaKind::TitleScreen}, {"covers", MediaKind::BoxArt},
        {"miximages", MediaKind::MixImage},     {"marquees", MediaKind::Marquee},         {"3dboxes", MediaKind::Box3D},
        {"backcovers", MediaKind::BackCover},   {"fanart", MediaKind::FanArt},            {"physicalmedia", MediaKind::PhysicalMedia}};
    for (const char* base : {"/ES-DE/downloaded_media/snes/", "/.emulationstation/downloaded_media/snes/"}) {
        const QString root = Home + QLatin1String(base);
        if (!isFolder(root)) continue;
        for (const auto& [name, kind] : esFolders)
            if (isFolder(root + QLatin1String(name))) found.append({root + QLatin1String(name) + QLatin1Char('/'), kind});
        break; // the newer layout when both are there
    }
    // The folder retroarch.cfg names, else its default.
    const QString retroarch = ConfigHome + QStringLiteral("/retroarch");
    const QString thumbnails = EmulatorConfig_Folder(
        EmulatorConfig_Values(retroarch + QStringLiteral("/retroarch.cfg"), {QStringLiteral("thumbnails_directory")}, false)
            .value(QStringLiteral("thumbnails_directory")),
        Home, retroarch, retroarch + QStringLiteral("/thumbnails/"));
    const std::pair<const char*, MediaKind> raFolders[] = {
        {"Named_Snaps", MediaKind::Screenshot}, {"Named_Titles", MediaKind::TitleScreen}, {"Named_Boxarts", MediaKind::BoxArt}};
    for (const auto& [name, kind] : raFolders) {
        const QString folder = thumbnails + kPlaylist + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/');
        if (isFolder(folder)) found.append({folder, kind});
    }
    return found;
}

QStringList Media_CandidateNames(const QString& GameFileName)
{
    const qsizetype dot = GameFileName.lastIndexOf(QLatin1Char('.'));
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
            if (at > 0 && (cut < 0 || at < cut)) cut = at;
        }
        if (cut > 0) add(name.left(cut));
    }
    return names;
}

void MediaIndex::build(const QString& Folder)
{
    m_folder = AddBackslash(Folder);
    m_files.clear();
    DIR* dir = ::opendir(QFile::encodeName(m_folder).constData());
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

QString MediaIndex::find(const QStringList& Candidates) const
{
    for (const QString& name : Candidates)
        if (const auto it = m_files.constFind(name); it != m_files.cend()) return *it;
    return QString();
}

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
            }
            if (const QString found = it->find(candidates); !found.isEmpty()) return found;
        }
    return QString();
}

QString Media_RefuseReason(const QString& Path, QSize* Size)
{
    if (!IsRegularFile(Path)) return QStringLiteral("not a regular file");
    QImageReader reader(Path);
    const QSize size = reader.size();
    if (Size) *Size = size;
    if (!size.isValid()) return QStringLiteral("not a picture that can be read");
    if (qint64(size.width()) * size.height() > kMediaMaxPixels)
        return QStringLiteral("%1 x %2 pixels is too large to be decoded").arg(size.width()).arg(size.height());
    return QString();
}
