#pragma once
// A game's media picture, found and decoded off the window's thread: the folders' indexes are
// built once, when a picture is first asked for, and the picture is decoded already scaled to
// where it is shown. The answer comes back on the window's thread; a picture refused for its
// size is said (for the event log).

#include "media/modMediaFolders.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>

#include <atomic>

class MediaPictures : public QObject {
    Q_OBJECT
public:
    explicit MediaPictures(QObject* parent = nullptr);
    ~MediaPictures() override;

    // The folders and the order of the kinds; indexes already built are dropped.
    void setFolders(const QList<MediaFolder>& Folders, const QList<MediaKind>& Order);
    // Asks for the picture of a game file, scaled to fit Size; the answer is ready(). A newer
    // request makes an older one's answer stale (it is not sent).
    void request(const QString& GameFileName, const QSize& Size);
    // The game's first picture of the kinds given, decoded now on the caller's thread and scaled
    // to fit Size (the information window's box art); a null image when it has none.
    QImage pictureNow(const QString& GameFileName, const QList<MediaKind>& Kinds, const QSize& Size);
    // Waits until the work under way is done (tests, and the end of the program).
    void waitForDone();

signals:
    // The picture for the game asked for last ("" path and a null image when it has none).
    void ready(const QString& GameFileName, const QString& Path, const QImage& Picture);
    // A picture that was not decoded, and why.
    void refused(const QString& Path, const QString& Reason);

private:
    QMutex m_mutex; // guards the folders and the order (held briefly)
    QList<MediaFolder> m_folders;
    QList<MediaKind> m_order;
    QMutex m_indexMutex; // guards the indexes (held while a folder is listed)
    QHash<QString, MediaIndex> m_indexes;
    std::atomic<quint64> m_latest{0};
    class QThreadPool* m_pool;
};
