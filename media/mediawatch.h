#pragma once
// The picture folders in use (media folders, snapshots), watched while the program runs: a
// picture added, removed or renamed there is noticed without a restart. The system's watch says
// so at once; a look at the folders' change times when the window becomes active catches what a
// watch cannot see (a network folder, one made after the start). A burst of changes (a scraper
// writing a thousand covers) gives one changed(), once it settles. Nothing here lists a folder.

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

class MediaWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 600;

    explicit MediaWatch(QObject* parent = nullptr);
    // The folders to watch; their change times now are the ones compared with later (the same
    // folders again change nothing).
    void setFolders(const QStringList& Folders);
    QStringList folders() const { return m_seen.keys(); }
    // Compares each folder's change time with the one last seen (one stat a folder); changed()
    // follows, settled, when one moved.
    void recheck();

signals:
    void changed();

private:
    void watchExisting();

    QFileSystemWatcher m_watcher;
    QHash<QString, qint64> m_seen; // folder, its change time when last seen (-1: not there)
    QTimer m_settle;
};
