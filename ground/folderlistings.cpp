#include "ground/folderlistings.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <dirent.h>

namespace {
struct Listing {
    QStringList names;                    // in name order
    QHash<QString, QStringList> byFolded; // case-folded name -> the names
};

// The plans of this thread; nested ones share the outermost.
thread_local QHash<QString, Listing>* t_listings = nullptr;
thread_local int t_depth = 0;

QString key(const QString& folder) { return folder.endsWith(QLatin1Char('/')) && folder.size() > 1 ? folder.chopped(1) : folder; }

// The folder's names that Keep takes, in name order.
template <typename Keep>
QStringList readNames(const QString& folder, Keep keep)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (keep(entry->d_name)) names << QFile::decodeName(entry->d_name);
    }
    ::closedir(dir);
    names.sort();
    return names;
}

Listing read(const QString& folder)
{
    Listing listing;
    listing.names = readNames(folder, [](const char*) { return true; });
    return listing;
}

// Only while a plan lives.
Listing& cached(const QString& folder)
{
    const QString k = key(folder);
    auto it = t_listings->find(k);
    if (it == t_listings->end()) it = t_listings->insert(k, read(folder));
    return *it;
}

void foldedIndex(Listing& listing)
{
    if (!listing.byFolded.isEmpty() || listing.names.isEmpty()) return;
    for (const QString& name : std::as_const(listing.names)) listing.byFolded[name.toCaseFolded()] << name;
}
} // namespace

FolderListings::FolderListings()
{
    if (t_depth++ == 0) t_listings = new QHash<QString, Listing>;
}

FolderListings::~FolderListings()
{
    if (--t_depth == 0) {
        delete t_listings;
        t_listings = nullptr;
    }
}

QStringList FolderListing_CaseMatches(const QString& Folder, const QString& Name)
{
    // A name that is not valid text stands for no file: several names may read as it.
    if (Name.contains(QChar::ReplacementCharacter)) return {};
    if (!t_listings) {
        // One look outside a plan: only the names that can match are made into text.
        return readNames(Folder, [&Name](const char* entry) { return QFile::decodeName(entry).compare(Name, Qt::CaseInsensitive) == 0; });
    }
    Listing& listing = cached(Folder);
    foldedIndex(listing);
    return listing.byFolded.value(Name.toCaseFolded());
}

QStringList FolderListing_Starting(const QString& Folder, const QString& Prefix)
{
    if (!t_listings) {
        // A folder of thousands of other games' files costs one pass of plain comparisons.
        const QByteArray start = QFile::encodeName(Prefix);
        return readNames(Folder, [&start](const char* entry) { return std::strncmp(entry, start.constData(), size_t(start.size())) == 0; });
    }
    const QStringList& names = cached(Folder).names;
    // Names of one prefix lie together in name order.
    auto first = std::lower_bound(names.cbegin(), names.cend(), Prefix);
    QStringList found;
    for (auto it = first; it != names.cend() && it->startsWith(Prefix); ++it) found << *it;
    return found;
}
