#include "media/mediawatch.h"

#include "media/modMediaFolders.h"

#include <QSet>

MediaWatch::MediaWatch(QObject* parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        // The times after the burst are the ones compared with next.
        for (auto it = m_seen.begin(); it != m_seen.end(); ++it) it.value() = Media_FolderChangedNs(it.key());
        watchExisting();
        emit changed();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
}

void MediaWatch::setFolders(const QStringList& Folders)
{
    QStringList named;
    for (const QString& folder : Folders)
        if (!folder.isEmpty()) named << folder;
    // The same folders keep the times seen, so that a change since is still noticed.
    if (QSet<QString>(named.cbegin(), named.cend()) == QSet<QString>(m_seen.keyBegin(), m_seen.keyEnd())) return;
    m_settle.stop();
    if (const QStringList watched = m_watcher.directories(); !watched.isEmpty()) m_watcher.removePaths(watched);
    m_seen.clear();
    for (const QString& folder : std::as_const(named)) m_seen.insert(folder, Media_FolderChangedNs(folder));
    watchExisting();
}

void MediaWatch::recheck()
{
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
        if (Media_FolderChangedNs(it.key()) != it.value()) {
            m_settle.start();
            return;
        }
}

void MediaWatch::watchExisting()
{
    const QStringList watched = m_watcher.directories();
    QStringList missing;
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it) {
        QString folder = it.key();
        if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
        if (it.value() >= 0 && !watched.contains(folder)) missing << folder;
    }
    // A folder the system will not watch (too many watches) is still seen by recheck().
    if (!missing.isEmpty()) m_watcher.addPaths(missing);
}
