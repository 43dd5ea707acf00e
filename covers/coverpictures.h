#pragma once
// The cover grid's pictures: each game's box art from the media folders in the chosen order,
// else its snapshot, else none (the grid draws a card). Decoded off the window's thread, already
// scaled to the cell, newest request first; requests for cells no longer in view are dropped and
// never more than kCoverMaxWaiting wait. Decoded pictures are kept in a cache capped in bytes,
// so a collection of 30 000 covers costs no more than one of 300. No widgets here.

#include "media/modMediaFolders.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

#include <atomic>
#include <deque>

inline constexpr int kCoverMaxWaiting = 8;
inline constexpr qint64 kCoverCacheBytes = 8LL * 1024 * 1024;

class CoverPictures : public QObject {
    Q_OBJECT
public:
    explicit CoverPictures(QObject* parent = nullptr);
    ~CoverPictures() override;

    // Where pictures come from; what was decoded or indexed before is dropped.
    void setSources(const QList<MediaFolder>& Folders, const QList<MediaKind>& Order, const QString& SnapshotFolder);
    // The picture of a game file (its name, as the media folders and snapshots know it) at a
    // size, when decoded already; a null image otherwise.
    QImage cachedPicture(const QString& GameFileName, const QSize& Size);
    // True when the game is known to have no picture at that size (the grid draws its card).
    bool knownMissing(const QString& GameFileName, const QSize& Size);
    // Asks for a picture; ready() says when it is cached. Asking again for one waiting moves it
    // to the front; the oldest waiting beyond kCoverMaxWaiting is dropped.
    void requestPicture(const QString& GameFileName, const QSize& Size);
    // Drops the waiting requests of games not in InView (the cells scrolled away).
    void keepOnly(const QSet<QString>& InView);
    int waitingRequests() const;
    // The most requests that waited at once since the last call (benchmarks), and the decodes done.
    int takeMostWaiting();
    qint64 decodes() const { return m_decodes; }
    qint64 cachedBytes() const;
    // Waits until the decoding under way is done (tests, the end of the program).
    void waitForDecodes();

signals:
    void ready(const QString& GameFileName);
    void sourcesChanged();

private:
    struct Request {
        QString Game;
        QSize Size;
    };
    static QString keyOf(const QString& Game, const QSize& Size);
    void startNext();
    QString pictureFor(const QString& Game);

    mutable QMutex m_mutex; // the sources, the queue, the cache
    QList<MediaFolder> m_folders;
    QList<MediaKind> m_order;
    QString m_snapshotFolder;
    QHash<QString, QString> m_snapshots; // a snapshot's base name, lower case -> its file
    bool m_snapshotsListed = false;
    QHash<QString, MediaIndex> m_indexes;
    std::deque<Request> m_waiting; // newest first
    QCache<QString, QImage> m_cache;
    QSet<QString> m_missing;
    int m_mostWaiting = 0;
    bool m_running = false;
    quint64 m_generation = 0;
    std::atomic<qint64> m_decodes{0};
    class QThreadPool* m_pool;
};
