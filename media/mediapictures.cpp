#include "media/mediapictures.h"

#include "ground/filekinds.h"

#include <QImageReader>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QThreadPool>


MediaPictures::MediaPictures(QObject* parent) : QObject(parent), m_pool(new QThreadPool(this))
{
    // One at a time, newest wins: moving through the list never piles up decodes.
    m_pool->setMaxThreadCount(1);
    // Below the window's thread: a big folder's first listing never slows what is on screen.
    m_pool->setThreadPriority(QThread::LowPriority);
}

MediaPictures::~MediaPictures() { waitForDone(); }

void MediaPictures::setFolders(const QList<MediaFolder>& Folders, const QList<MediaKind>& Order)
{
    QMutexLocker lock(&m_mutex);
    m_folders = Folders;
    m_order = Order;
    QMutexLocker indexes(&m_indexMutex);
    m_indexes.clear();
}

void MediaPictures::waitForDone() { m_pool->waitForDone(); }

void MediaPictures::request(const QString& GameFileName, const QSize& Size)
{
    quint64 number = 0;
    {
        QMutexLocker lock(&m_mutex);
        number = ++m_latest;
        if (m_folders.isEmpty()) {
            lock.unlock();
            emit ready(GameFileName, QString(), QImage());
            return;
        }
    }
    QPointer<MediaPictures> self(this);
    m_pool->start([this, self, number, GameFileName, Size] {
        if (number != m_latest) return; // a newer game was asked for meanwhile
        QList<MediaFolder> folders;
        QList<MediaKind> order;
        {
            QMutexLocker lock(&m_mutex);
            folders = m_folders;
            order = m_order;
        }
        // The indexes have their own lock: a first listing of a big folder here never keeps the
        // window's thread waiting to ask for the next picture.
        QString path;
        {
            QMutexLocker lock(&m_indexMutex);
            path = Media_PictureFor(GameFileName, folders, order, m_indexes);
        }
        QImage picture;
        QString reason;
        if (!path.isEmpty()) picture = Media_DecodeScaled(path, Size, &reason);
        QMetaObject::invokeMethod(this, [this, self, number, GameFileName, path, picture, reason] {
            if (!self) return;
            if (!reason.isEmpty()) emit refused(path, reason);
            if (number != m_latest) return;
            emit ready(GameFileName, reason.isEmpty() ? path : QString(), picture);
        }, Qt::QueuedConnection);
    });
}

QImage MediaPictures::pictureNow(const QString& GameFileName, const QList<MediaKind>& Kinds, const QSize& Size)
{
    QList<MediaFolder> folders;
    {
        QMutexLocker lock(&m_mutex);
        folders = m_folders;
    }
    QString path;
    {
        QMutexLocker lock(&m_indexMutex);
        path = Media_PictureFor(GameFileName, folders, Kinds, m_indexes);
    }
    if (path.isEmpty()) return QImage();
    QString reason;
    QImage picture = Media_DecodeScaled(path, Size, &reason);
    if (!reason.isEmpty()) emit refused(path, reason);
    return picture;
}
