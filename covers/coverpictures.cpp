/*
 * Supplies scaled cover pictures to the grid without making a paint wait for decoding.
 * requestPicture queues a request, newest first and capped, and posts startNext. startNext hands
 * one request at a time to a single low-priority worker, which finds a file through pictureFor and
 * decodes it at the cell's size. The result goes into the byte-capped cache, or into the missing
 * set when there is none, keyed by game and size; ready is then emitted and the next request
 * starts. One mutex guards the state shared by the window's thread and the worker. m_generation
 * discards results of decodes that began before the last setSources.
 */
#include "covers/coverpictures.h"

#include "ground/filekinds.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

CoverPictures::CoverPictures(QObject* parent) : QObject(parent), m_pool(new QThreadPool(this))
{
    // Each entry's cost is its image's sizeInBytes, so the cache holds about 8 MiB of pixels and
    // lets the least recently used entries go beyond that.
    m_cache.setMaxCost(kCoverCacheBytes);
    // One decode at a time, below the window's thread: scrolling stays smooth.
    m_pool->setMaxThreadCount(1);
    m_pool->setThreadPriority(QThread::LowPriority);
}

CoverPictures::~CoverPictures()
{
    {
        QMutexLocker lock(&m_mutex);
        // The queue is emptied first, so nothing new is started. The destructor then blocks until
        // the running decode ends, because the worker's task uses this object.
        m_waiting.clear();
    }
    waitForDecodes();
}

QString CoverPictures::keyOf(const QString& Game, const QSize& Size)
{
    // A newline separates the name from the size. For example, "zelda.sfc" at 128x170 is keyed
    // "zelda.sfc\n128x170", so each size is cached apart.
    return Game + QLatin1Char('\n') + QString::number(Size.width()) + QLatin1Char('x') + QString::number(Size.height());
}

void CoverPictures::setSources(const QList<MediaFolder>& Folders, const QList<MediaKind>& Order, const QString& SnapshotFolder)
{
    QMutexLocker lock(&m_mutex);
    m_folders = Folders;
    m_order = Order;
    m_snapshotFolder = SnapshotFolder;
    // The worker lists the snapshot folder again, and drops its indexes, on its next decode.
    m_snapshotsListed = false;
    ++m_generation; // a decode under way now is not kept
    m_waiting.clear();
    m_cache.clear();
    m_missing.clear();
    lock.unlock();
    emit sourcesChanged();
}

QImage CoverPictures::cachedPicture(const QString& GameFileName, const QSize& Size)
{
    QMutexLocker lock(&m_mutex);
    const QImage* image = m_cache.object(keyOf(GameFileName, Size));
    return image ? *image : QImage();
}

bool CoverPictures::knownMissing(const QString& GameFileName, const QSize& Size)
{
    QMutexLocker lock(&m_mutex);
    return m_missing.contains(keyOf(GameFileName, Size));
}

void CoverPictures::requestPicture(const QString& GameFileName, const QSize& Size)
{
    {
        QMutexLocker lock(&m_mutex);
        const QString key = keyOf(GameFileName, Size);
        // Nothing is queued for a key that is cached or known to have no picture.
        if (m_cache.contains(key) || m_missing.contains(key)) return;
        // A repeated request is taken out here and put back at the front, so each request waits at
        // most once.
        for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it)
            if (it->Game == GameFileName && it->Size == Size) {
                m_waiting.erase(it);
                break;
            }
        m_waiting.push_front({GameFileName, Size});
        // The oldest were asked for by cells scrolled past long ago.
        while (int(m_waiting.size()) > kCoverMaxWaiting) m_waiting.pop_back();
        // The peak length since the last takeMostWaiting.
        m_mostWaiting = std::max(m_mostWaiting, int(m_waiting.size()));
    }
    // Started once the paint that asked is done: a frame never waits for the decoder.
    QMetaObject::invokeMethod(this, &CoverPictures::startNext, Qt::QueuedConnection);
}

void CoverPictures::keepOnly(const QSet<QString>& InView)
{
    QMutexLocker lock(&m_mutex);
    // Matched by game only, so requests at any size for a game still in view are kept.
    std::erase_if(m_waiting, [&InView](const Request& request) { return !InView.contains(request.Game); });
}

int CoverPictures::waitingRequests() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_waiting.size());
}

int CoverPictures::takeMostWaiting()
{
    QMutexLocker lock(&m_mutex);
    const int most = m_mostWaiting;
    // Reset to the current length rather than zero, so the next period counts from the requests
    // still waiting.
    m_mostWaiting = int(m_waiting.size());
    return most;
}

qint64 CoverPictures::cachedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_cache.totalCost();
}

void CoverPictures::waitForDecodes()
{
    // Loops until no decode is marked running. m_running is set before the task reaches the pool
    // and cleared inside the task.
    for (;;) {
        m_pool->waitForDone();
        QMutexLocker lock(&m_mutex);
        if (!m_running) return;
    }
}

QString CoverPictures::pictureFor(const QString& Game)
{
    // On the worker's thread only: the indexes and the snapshot listing are its own.
    QList<MediaFolder> folders;
    QList<MediaKind> order;
    QString snapshotFolder;
    bool listSnapshots = false;
    {
        QMutexLocker lock(&m_mutex);
        folders = m_folders;
        order = m_order;
        snapshotFolder = m_snapshotFolder;
        // Only the first decode after setSources lists the snapshots, and clears the media indexes
        // with them.
        listSnapshots = !m_snapshotsListed;
        if (listSnapshots) {
            m_indexes.clear();
            m_snapshots.clear();
            m_snapshotsListed = true;
        }
    }
    if (listSnapshots && !snapshotFolder.isEmpty()) {
        // The snapshot folder listed once: 10 000 games never ask the file system 40 000 times.
        QHash<QString, QString> snapshots;
        const QDir folder(snapshotFolder);
        static const QStringList kinds{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("gif"), QStringLiteral("bmp")};
        for (const QString& name : folder.entryList(QDir::Files)) {
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            // Skips names with no extension or only a leading dot, and any extension not in kinds.
            if (dot <= 0 || !kinds.contains(name.mid(dot + 1).toLower())) continue;
            // The window's order of extensions: .bmp before .gif, .jpg and .png.
            const QString base = name.left(dot).toLower();
            const QString kept = snapshots.value(base);
            // The extension later in kinds wins. For example, "Mario.png" and "mario.BMP" share
            // the base "mario", and bmp (index 3) beats png (index 0).
            if (kept.isEmpty() || kinds.indexOf(QFileInfo(name).suffix().toLower()) > kinds.indexOf(QFileInfo(kept).suffix().toLower()))
                snapshots.insert(base, folder.filePath(name));
        }
        QMutexLocker lock(&m_mutex);
        m_snapshots = std::move(snapshots);
    }
    // Box art from the media folders comes first; the snapshot is only the fallback.
    if (!folders.isEmpty())
        if (QString path = Media_PictureFor(Game, folders, order, m_indexes); !path.isEmpty()) return path;
    QMutexLocker lock(&m_mutex);
    // Looked up by the lower-case stem, so "Mario.sfc" finds the "mario" snapshot.
    return m_snapshots.value(FileNameStem(Game).toLower());
}

void CoverPictures::startNext()
{
    Request next;
    quint64 generation = 0;
    {
        QMutexLocker lock(&m_mutex);
        // One decode at a time; while one runs, its task's queued startNext picks up the next
        // request.
        if (m_running || m_waiting.empty()) return;
        next = m_waiting.front();
        m_waiting.pop_front();
        m_running = true;
        generation = m_generation;
    }
    // The queued call checks self, so nothing is emitted after the object is gone.
    QPointer<CoverPictures> self(this);
    m_pool->start([this, self, next, generation] {
        const QString path = pictureFor(next.Game);
        QString refused;
        QImage picture = path.isEmpty() ? QImage() : Media_DecodeScaled(path, next.Size, &refused);
        if (!picture.isNull()) ++m_decodes;
        {
            QMutexLocker lock(&m_mutex);
            m_running = false;
            // A decode that began before setSources leaves neither a picture nor a missing mark.
            if (generation == m_generation) {
                const QString key = keyOf(next.Game, next.Size);
                if (picture.isNull()) m_missing.insert(key);
                else {
                    const qsizetype bytes = picture.sizeInBytes();
                    m_cache.insert(key, new QImage(std::move(picture)), bytes);
                }
            }
        }
        // Posted to this object's thread, where ready is emitted and the next decode is started.
        QMetaObject::invokeMethod(this, [this, self, next] {
            if (!self) return;
            emit ready(next.Game);
            startNext();
        }, Qt::QueuedConnection);
    });
}
