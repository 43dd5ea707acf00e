#include "media/mediapictures.h"

#include "launch/modWinAPI.h"

#include <QImageReader>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>

namespace {
// The picture at Path scaled to fit Size; Reason says why it was not decoded. One reader both
// asks the size and decodes: the file is opened once.
QImage decode(const QString& path, const QSize& fit, QString* reason)
{
    if (!IsRegularFile(path)) {
        *reason = QStringLiteral("not a regular file");
        return QImage();
    }
    QImageReader reader(path);
    *reason = Media_SizeRefuseReason(reader.size());
    if (!reason->isEmpty()) return QImage();
    reader.setScaledSize(reader.size().scaled(fit, Qt::KeepAspectRatio));
    return reader.read();
}
} // namespace

MediaPictures::MediaPictures(QObject* parent) : QObject(parent), m_pool(new QThreadPool(this))
{
    // One at a time, newest wins: moving through the list never piles up decodes.
    m_pool->setMaxThreadCount(1);
}

MediaPictures::~MediaPictures() { waitForDone(); }

void MediaPictures::setFolders(const QList<MediaFolder>& Folders, const QList<MediaKind>& Order)
{
    QMutexLocker lock(&m_mutex);
    m_folders = Folders;
    m_order = Order;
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
        QString path;
        {
            QMutexLocker lock(&m_mutex);
            if (number != m_latest) return; // a newer game was asked for meanwhile
            path = Media_PictureFor(GameFileName, m_folders, m_order, m_indexes);
        }
        QImage picture;
        QString reason;
        if (!path.isEmpty()) picture = decode(path, Size, &reason);
        QMetaObject::invokeMethod(this, [this, self, number, GameFileName, path, picture, reason] {
            if (!self) return;
            if (!reason.isEmpty()) emit refused(path, reason);
            {
                QMutexLocker lock(&m_mutex);
                if (number != m_latest) return;
            }
            emit ready(GameFileName, reason.isEmpty() ? path : QString(), picture);
        }, Qt::QueuedConnection);
    });
}

QImage MediaPictures::pictureNow(const QString& GameFileName, const QList<MediaKind>& Kinds, const QSize& Size)
{
    QString path;
    {
        QMutexLocker lock(&m_mutex);
        path = Media_PictureFor(GameFileName, m_folders, Kinds, m_indexes);
    }
    if (path.isEmpty()) return QImage();
    QString reason;
    QImage picture = decode(path, Size, &reason);
    if (!reason.isEmpty()) emit refused(path, reason);
    return picture;
}
