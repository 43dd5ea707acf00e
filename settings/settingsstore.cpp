#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <utility>
#include <memory>
#include <optional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct OpenStore {
    std::unique_ptr<QSettings> settings;
    bool damaged = false;
    QString damagedCopy;
    // Why the file was not read as it is; empty when it was.
    QString damagedReason;
    // Why the last write failed; empty after a good one.
    QString writeError;
    // The keys of every section, from one walk over all keys: QSettings walks all of them for
    // each section asked for. Dropped by every change and every sync.
    std::optional<QHash<QString, QStringList>> sections;
};

// A section as QSettings files it: no empty parts between, before or after the "/"s.
QString normalizedSection(const QString& section)
{
    if (!section.contains(QLatin1Char('/'))) return section;
    return section.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

const QHash<QString, QStringList>& sectionIndex(OpenStore& store)
{
    if (!store.sections) {
        QHash<QString, QStringList> index;
        const QStringList keys = store.settings->allKeys();
        for (const QString& key : keys) {
            const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
            index[slash < 0 ? QString() : key.left(slash)].append(key.mid(slash + 1));
        }
        store.sections = std::move(index);
    }
    return *store.sections;
}

std::map<QString, OpenStore>& stores()
{
    static std::map<QString, OpenStore> s_stores;
    return s_stores;
}

std::unique_ptr<QSettings> makeSettings(const QString& appName)
{
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                appName, appName);
    // Keys from the system-wide files must not leak into every section.
    settings->setFallbacksEnabled(false);
    return settings;
}

// Where QSettings keeps the application's file, known before QSettings opens it.
QString fileNameOf(const QString& appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + appName + QLatin1Char('/') + appName + QStringLiteral(".ini");
}

// What stands at the name, followed through links.
enum class FileKind { Absent, Regular, Other };
FileKind kindOf(const QByteArray& path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return FileKind::Absent;
    return S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Other;
}

// Why the file (through any link) cannot be the store: not a regular file, or not readable.
// Empty when it is fine or absent. A FIFO would hang the read; a device must never be written.
QString unusableReason(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    const FileKind kind = kindOf(path);
    if (kind == FileKind::Absent) return QString();
    if (kind == FileKind::Other) return QString::fromLatin1(QT_TRANSLATE_NOOP("SettingsStore", "it is not a regular file"));
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return QString();
}

OpenStore& open(const QString& appName)
{
    auto& all = stores();
    auto it = all.find(appName);
    if (it != all.end()) return it->second;
    OpenStore store;
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    const QString file = fileNameOf(appName);
    if (const QString reason = unusableReason(file); !reason.isEmpty()) {
        // A file we may not read would be replaced unseen at the next save: move it aside intact
        // (a link is moved, never what it points to).
        const QString aside = file + QStringLiteral(".unreadable-") + stamp;
        if (::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) == 0)
            store.damagedCopy = aside;
        store.damaged = true;
        store.damagedReason = reason;
    }
    store.settings = makeSettings(appName);
    if (store.settings->status() == QSettings::AccessError && store.damagedReason.isEmpty()) {
        store.damaged = true;
        store.damagedReason = QString::fromLatin1(QT_TRANSLATE_NOOP("SettingsStore", "it could not be read"));
    }
    if (store.settings->status() == QSettings::FormatError) {
        store.damaged = true;
        store.damagedReason = QString::fromLatin1(QT_TRANSLATE_NOOP("SettingsStore", "it is damaged; what could be read is used"));
        // Read as far as it goes; keep a copy beside it before a save replaces it, so that
        // nothing in it is lost.
        const QString file = store.settings->fileName();
        const QString copy = file + QStringLiteral(".damaged-") + stamp;
        if (QFile::copy(file, copy)) store.damagedCopy = copy;
    }
    return all.emplace(appName, std::move(store)).first->second;
}

// A "/" would nest inside QSettings, so a key keeps its own name through a reversible escape.
QString escapeKey(const QString& key)
{
    if (!key.contains(QLatin1Char('%')) && !key.contains(QLatin1Char('/'))) return key;
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        if (c == QLatin1Char('%')) out += QStringLiteral("%25");
        else if (c == QLatin1Char('/')) out += QStringLiteral("%2F");
        else out += c;
    }
    return out;
}

QString unescapeKey(const QString& key)
{
    if (!key.contains(QLatin1Char('%'))) return key;
    QString out;
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key.at(i) == QLatin1Char('%') && i + 2 < key.size()) {
            const QStringView code = QStringView(key).mid(i + 1, 2);
            if (code == QLatin1String("25")) { out += QLatin1Char('%'); i += 2; continue; }
            if (code.compare(QLatin1String("2F"), Qt::CaseInsensitive) == 0) {
                out += QLatin1Char('/');
                i += 2;
                continue;
            }
        }
        out += key.at(i);
    }
    return out;
}

QString fullKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + escapeKey(key);
}

} // namespace

QString GetSetting(const QString& AppName, const QString& Section, const QString& Key,
                   const QString& Default)
{
    const QVariant value = open(AppName).settings->value(fullKey(Section, Key));
    if (!value.isValid()) return Default;
    return value.toString();
}

StoreEntries GetAllSettings(const QString& AppName, const QString& Section)
{
    OpenStore& store = open(AppName);
    const QString group = normalizedSection(Section);
    const QStringList keys = sectionIndex(store).value(group);
    const QString prefix = group.isEmpty() ? QString() : group + QLatin1Char('/');
    StoreEntries entries;
    entries.reserve(keys.size());
    for (const QString& key : keys)
        entries.append({unescapeKey(key), store.settings->value(prefix + key).toString()});
    return entries;
}

QStringList GetSettingKeys(const QString& AppName, const QString& Section)
{
    QStringList keys = sectionIndex(open(AppName)).value(normalizedSection(Section));
    for (QString& key : keys) key = unescapeKey(key);
    return keys;
}

void SaveSetting(const QString& AppName, const QString& Section, const QString& Key,
                 const QString& Value)
{
    OpenStore& store = open(AppName);
    store.sections.reset();
    store.settings->setValue(fullKey(Section, Key), Value);
}

void RemoveSetting(const QString& AppName, const QString& Section, const QString& Key)
{
    OpenStore& store = open(AppName);
    const QString key = fullKey(Section, Key);
    if (!store.settings->contains(key)) return;
    store.sections.reset();
    store.settings->remove(key);
}

void DeleteSection(const QString& AppName, const QString& Section)
{
    OpenStore& store = open(AppName);
    store.sections.reset();
    store.settings->remove(Section);
}

QStringList GetSettingList(const QString& AppName, const QString& Section)
{
    QStringList values;
    for (const auto& [key, value] : GetAllSettings(AppName, Section))
        if (!value.isEmpty()) values << value;
    return values;
}

void SaveSettingList(const QString& AppName, const QString& Section, const QString& KeyWord, const QStringList& Values)
{
    StoreBatch batch;
    DeleteSection(AppName, Section);
    for (int i = 0; i < Values.size(); ++i) SaveSetting(AppName, Section, KeyWord + QStringLiteral(" %1").arg(i + 1), Values[i]);
}

namespace {
// Beside the file while a write is under way: the names of the half-written form that stood
// there before it, one a line, then the end mark.
constexpr char kWriteNote[] = ".write-under-way";
constexpr char kNoteEnd[] = "-- end --";
// The longest a write can take: a copy changed later than that after the note is the user's.
constexpr qint64 kWriteSpanSeconds = 300;

// The names of the form a half-written copy takes (the file's name, "." and six letters or
// digits) that stand beside the file now.
QStringList unfinishedCandidates(const QString& file)
{
    const QFileInfo store(file);
    const QString prefix = store.fileName() + QLatin1Char('.');
    QStringList found;
    const QStringList beside = QDir(store.path()).entryList({prefix + QStringLiteral("??????")},
                                                             QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& name : beside) {
        const QString tail = name.mid(prefix.size());
        if (std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); }))
            found.append(name);
    }
    return found;
}

bool writeNote(const QString& note, const QStringList& before)
{
    if (kindOf(QFile::encodeName(note)) == FileKind::Other) return false;
    QFile file(note);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray text = (before + QStringList{QLatin1String(kNoteEnd), QString()}).join(QLatin1Char('\n')).toUtf8();
    return file.write(text) == text.size() && file.flush();
}
} // namespace

namespace {
int s_batchDepth = 0;
QStringList s_pendingSyncs;
} // namespace

namespace {
// Writes the file and records how that went.
bool write(const QString& appName)
{
    OpenStore& store = open(appName);
    store.sections.reset();
    if (store.settings->status() != QSettings::NoError) {
        // QSettings keeps its first error for good: a new object over the same file takes the
        // unsaved changes (they live in the file's shared cache) with a clean status.
        std::unique_ptr<QSettings> fresh = makeSettings(appName);
        store.settings.swap(fresh);
    }
    if (kindOf(QFile::encodeName(store.settings->fileName())) == FileKind::Other) {
        // Only ever a regular file is replaced, also through a link.
        store.writeError = QString::fromLatin1(QT_TRANSLATE_NOOP("SettingsStore", "it is not a regular file"));
        return false;
    }
    // A write killed half-way leaves its copy beside the file; the note tells the next start
    // which of the names of that form were there before (the user's), so only ours go.
    const QString note = store.settings->fileName() + QLatin1String(kWriteNote);
    // A note still there is of a write that never finished: what it left goes first, or the new
    // note would list it among the user's files and it would stay for good.
    if (QFileInfo::exists(note)) SettingsStore_RemoveUnfinishedWrites(appName);
    const bool noted = writeNote(note, unfinishedCandidates(store.settings->fileName()));
    errno = 0;
    store.settings->sync();
    const int syncError = errno;
    if (noted) QFile::remove(note);
    errno = syncError;
    if (store.settings->status() == QSettings::NoError) {
        store.writeError.clear();
        return true;
    }
    const int error = errno;
    store.writeError = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                  : QString::fromLatin1(QT_TRANSLATE_NOOP("SettingsStore", "the file or its folder cannot be written"));
    return false;
}
} // namespace

bool SettingsStore_Sync(const QString& AppName)
{
    if (s_batchDepth > 0) {
        if (!s_pendingSyncs.contains(AppName)) s_pendingSyncs.append(AppName);
        return true;
    }
    return write(AppName);
}

QString SettingsStore_WriteError(const QString& AppName) { return open(AppName).writeError; }

QString SettingsStore_DamagedReason(const QString& AppName)
{
    return open(AppName).damagedReason;
}

StoreBatch::StoreBatch() { ++s_batchDepth; }

StoreBatch::~StoreBatch()
{
    if (--s_batchDepth > 0) return;
    const QStringList pending = std::exchange(s_pendingSyncs, {});
    for (const QString& appName : pending) write(appName);
}

QString SettingsStore_OwnerLockName(const QString& AppName)
{
    const QString file = fileNameOf(AppName);
    QDir().mkpath(QFileInfo(file).path());
    return file + QStringLiteral(".owner");
}

void SettingsStore_RemoveUnfinishedWrites(const QString& AppName)
{
    const QString file = fileNameOf(AppName);
    const QString note = file + QLatin1String(kWriteNote);
    QFile noteFile(note);
    if (kindOf(QFile::encodeName(note)) != FileKind::Regular || !noteFile.open(QIODevice::ReadOnly)) return;
    QStringList before = QString::fromUtf8(noteFile.read(1 << 20)).split(QLatin1Char('\n'));
    noteFile.close();
    // A note cut short was killed before the write began: nothing of ours can be there.
    const bool whole = !before.isEmpty() && before.last().isEmpty() && before.size() >= 2 &&
                       before[before.size() - 2] == QLatin1String(kNoteEnd);
    struct stat noted {};
    if (whole && ::stat(QFile::encodeName(note).constData(), &noted) == 0) {
        for (const QString& name : unfinishedCandidates(file)) {
            if (before.contains(name)) continue;
            const QString path = QFileInfo(file).path() + QLatin1Char('/') + name;
            // Only a file of ours made while that write ran (not one the user made since); a link
            // is never followed.
            struct stat info {};
            if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
                info.st_uid != ::getuid())
                continue;
            const qint64 after = qint64(info.st_ctim.tv_sec) - qint64(noted.st_mtim.tv_sec);
            if (after >= -1 && after <= kWriteSpanSeconds) QFile::remove(path);
        }
    }
    QFile::remove(note);
}

QString SettingsStore_FileName(const QString& AppName)
{
    return open(AppName).settings->fileName();
}

bool SettingsStore_Damaged(const QString& AppName) { return open(AppName).damaged; }

QString SettingsStore_DamagedCopy(const QString& AppName)
{
    return open(AppName).damagedCopy;
}

void SettingsStore_Reset() { stores().clear(); }

QString SettingsStore_ReasonShown(const QString& Reason)
{
    return QCoreApplication::translate("SettingsStore", Reason.toUtf8().constData());
}

QString SettingsStore_WriteErrorShown(const QString& AppName) { return SettingsStore_ReasonShown(SettingsStore_WriteError(AppName)); }
