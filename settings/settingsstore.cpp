#include "settings/settingsstore.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSettings>

#include <map>
#include <utility>
#include <memory>
#include <optional>

namespace {

struct OpenStore {
    std::unique_ptr<QSettings> settings;
    bool damaged = false;
    QString damagedCopy;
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

OpenStore& open(const QString& appName)
{
    auto& all = stores();
    auto it = all.find(appName);
    if (it != all.end()) return it->second;
    OpenStore store;
    store.settings = makeSettings(appName);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (store.settings->status() == QSettings::AccessError &&
        QFile::exists(store.settings->fileName())) {
        // A file we may not read would be replaced unseen at the next save: move it aside intact.
        const QString file = store.settings->fileName();
        store.settings.reset();
        const QString aside = file + QStringLiteral(".unreadable-") + stamp;
        if (QFile::rename(file, aside)) store.damagedCopy = aside;
        store.damaged = true;
        store.settings = makeSettings(appName);
    }
    if (store.settings->status() == QSettings::FormatError) {
        store.damaged = true;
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

void SaveSetting(const QString& AppName, const QString& Section, const QString& Key,
                 const QString& Value)
{
    OpenStore& store = open(AppName);
    store.sections.reset();
    store.settings->setValue(fullKey(Section, Key), Value);
}

void DeleteSection(const QString& AppName, const QString& Section)
{
    OpenStore& store = open(AppName);
    store.sections.reset();
    store.settings->remove(Section);
}

namespace {
int s_batchDepth = 0;
QStringList s_pendingSyncs;
} // namespace

void SettingsStore_Sync(const QString& AppName)
{
    if (s_batchDepth > 0) {
        if (!s_pendingSyncs.contains(AppName)) s_pendingSyncs.append(AppName);
        return;
    }
    OpenStore& store = open(AppName);
    store.sections.reset();
    store.settings->sync();
}

StoreBatch::StoreBatch() { ++s_batchDepth; }

StoreBatch::~StoreBatch()
{
    if (--s_batchDepth > 0) return;
    const QStringList pending = std::exchange(s_pendingSyncs, {});
    for (const QString& appName : pending) {
        OpenStore& store = open(appName);
        store.sections.reset();
        store.settings->sync();
    }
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
