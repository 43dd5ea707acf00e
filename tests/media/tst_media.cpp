#include "testsupport.h"

#include "media/mediapictures.h"
#include "media/mediawatch.h"
#include "media/modMediaFolders.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// A PNG that says it is Width x Height (only its signature and header chunk): what a
// decompression bomb shows before it is decoded.
QByteArray pngHeader(quint32 width, quint32 height)
{
    auto be32 = [](quint32 v) {
        const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        const QByteArray body = type + data;
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : body) {
            crc ^= quint8(byte);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return be32(quint32(data.size())) + body + be32(~crc);
    };
    // The header, then the start of the image data: enough to say the size, far from enough to decode.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5)) +
           chunk("IDAT", QByteArray(16, '\0')) + chunk("IEND", QByteArray());
}
} // namespace

class MediaTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString home() const { return m_dir.path() + "/home"; }
    QString config() const { return m_dir.path() + "/home/.config"; }
    QString picture(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path);
        return path;
    }

private slots:
    void init() { QDir(home()).removeRecursively(); }

    void candidateNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << "Super Game.sfc" << QStringList{"Super Game"};
        QTest::newRow("region cut") << "Game (USA).sfc" << QStringList{"Game (USA)", "Game"};
        QTest::newRow("bracket cut") << "Game [T+Eng] (E).smc" << QStringList{"Game [T+Eng] (E)", "Game"};
        QTest::newRow("thumbnail characters") << "A&B: C? (E).zip"
                                              << QStringList{"A&B: C? (E)", "A_B_ C_ (E)", "A&B: C?", "A_B_ C_"};
        QTest::newRow("no extension") << "Game" << QStringList{"Game"};
    }
    void candidateNames()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, names);
        QCOMPARE(Media_CandidateNames(file), names);
    }

    // Both layouts are found where they are; the older downloaded_media folder only without the
    // newer one; RetroArch's thumbnails where retroarch.cfg says, else in its default place.
    void foldersFound()
    {
        for (const char* sub : {"covers", "screenshots"}) QDir().mkpath(home() + "/ES-DE/downloaded_media/snes/" + sub);
        QDir().mkpath(home() + "/.emulationstation/downloaded_media/snes/covers");
        QDir().mkpath(home() + "/thumbs/Nintendo - Super Nintendo Entertainment System/Named_Boxarts");
        writeFile(config() + "/retroarch/retroarch.cfg", "thumbnails_directory = \"~/thumbs\"\n");
        QStringList found;
        for (const MediaFolder& folder : MediaFolders_Found(home(), config())) found << QString(folder.Path).remove(home());
        QCOMPARE(found, (QStringList{"/ES-DE/downloaded_media/snes/screenshots/", "/ES-DE/downloaded_media/snes/covers/",
                                     "/thumbs/Nintendo - Super Nintendo Entertainment System/Named_Boxarts/"}));
        QDir(home() + "/ES-DE").removeRecursively();
        QFile::remove(config() + "/retroarch/retroarch.cfg");
        QDir().mkpath(config() + "/retroarch/thumbnails/Nintendo - Super Nintendo Entertainment System/Named_Snaps");
        found.clear();
        for (const MediaFolder& folder : MediaFolders_Found(home(), config())) found << QString(folder.Path).remove(home());
        QCOMPARE(found, (QStringList{"/.emulationstation/downloaded_media/snes/covers/",
                                     "/.config/retroarch/thumbnails/Nintendo - Super Nintendo Entertainment System/Named_Snaps/"}));
    }

    // The first picture in the order asked for; what is not a plain picture of the folder is
    // passed over (a FIFO, a link out of it, another type).
    void pictureOrder_data()
    {
        QTest::addColumn<QList<MediaKind>>("order");
        QTest::addColumn<QString>("found");
        QTest::newRow("screenshot first") << QList<MediaKind>{MediaKind::Screenshot, MediaKind::BoxArt} << "snaps/Game.png";
        QTest::newRow("box art first") << QList<MediaKind>{MediaKind::BoxArt, MediaKind::Screenshot} << "boxarts/Game.jpg";
        QTest::newRow("title screens only: a FIFO and a link out") << QList<MediaKind>{MediaKind::TitleScreen} << "";
        QTest::newRow("marquees: a text file only") << QList<MediaKind>{MediaKind::Marquee} << "";
    }
    void pictureOrder()
    {
        QFETCH(QList<MediaKind>, order);
        QFETCH(QString, found);
        const QString media = m_dir.path() + "/media/";
        picture(media + "snaps/Game.png");
        picture(media + "boxarts/Game.jpg");
        QDir().mkpath(media + "titles");
        QCOMPARE(::mkfifo(QFile::encodeName(media + "titles/Game (USA).png").constData(), 0600), 0);
        QVERIFY(QFile::link(picture(m_dir.path() + "/elsewhere/x.png"), media + "titles/Game.png"));
        writeFile(media + "marquees/Game.txt", "not a picture");
        const QList<MediaFolder> folders = {{media + "snaps/", MediaKind::Screenshot},
                                            {media + "boxarts/", MediaKind::BoxArt},
                                            {media + "titles/", MediaKind::TitleScreen},
                                            {media + "marquees/", MediaKind::Marquee}};
        QHash<QString, MediaIndex> indexes;
        QCOMPARE(Media_PictureFor("Game (USA).sfc", folders, order, indexes), found.isEmpty() ? QString() : media + found);
        QDir(media).removeRecursively();
    }

    // Found and decoded off the window's thread, already scaled; only the newest request is
    // answered; a bomb is said and not decoded.
    void picturesOffTheWindowThread()
    {
        const QString covers = m_dir.path() + "/media/covers/";
        QDir().mkpath(covers);
        QImage cover(200, 100, QImage::Format_RGB32);
        cover.fill(QColor(10, 200, 30));
        QVERIFY(cover.save(covers + "Game.png"));
        writeFile(covers + "Bomb.png", pngHeader(30000, 30000));
        MediaPictures pictures;
        pictures.setFolders({{covers, MediaKind::BoxArt}}, Media_DefaultOrder());
        QSignalSpy ready(&pictures, &MediaPictures::ready);
        QSignalSpy refused(&pictures, &MediaPictures::refused);
        pictures.request("Other.sfc", QSize(100, 100));
        pictures.request("Game (USA).sfc", QSize(100, 100));
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(ready.first().at(0).toString(), QString("Game (USA).sfc"));
        QCOMPARE(ready.first().at(1).toString(), covers + "Game.png");
        const QImage shown = ready.first().at(2).value<QImage>();
        QCOMPARE(shown.size(), QSize(100, 50));
        QCOMPARE(QColor(shown.pixel(50, 25)), QColor(10, 200, 30));
        pictures.request("Bomb.smc", QSize(100, 100));
        QTRY_COMPARE(ready.size(), 2);
        QVERIFY(ready.last().at(2).value<QImage>().isNull());
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.first().at(1).toString().startsWith("30000 x 30000 pixels"));
    }

    // A folder that changes is listed again: a picture added, removed or renamed is seen at the
    // next look, without a new start.
    void indexFollowsTheFolder()
    {
        const QString covers = m_dir.path() + "/follow/covers/";
        picture(covers + "Other.png");
        const QList<MediaFolder> folders = {{covers, MediaKind::BoxArt}};
        QHash<QString, MediaIndex> indexes;
        QCOMPARE(Media_PictureFor("Game.sfc", folders, {MediaKind::BoxArt}, indexes), QString());
        picture(covers + "Game.png");
        QCOMPARE(Media_PictureFor("Game.sfc", folders, {MediaKind::BoxArt}, indexes), covers + "Game.png");
        QVERIFY(QFile::rename(covers + "Game.png", covers + "Game (USA).png"));
        QCOMPARE(Media_PictureFor("Game.sfc", folders, {MediaKind::BoxArt}, indexes), QString());
        QCOMPARE(Media_PictureFor("Game (USA).sfc", folders, {MediaKind::BoxArt}, indexes), covers + "Game (USA).png");
        QDir(m_dir.path() + "/follow").removeRecursively();
    }

    // A burst of pictures written into a watched folder is said once, after it settles; a folder
    // made after the start (which the system cannot watch yet) is seen by a recheck; the same
    // folders set again change nothing.
    void watchedFolders()
    {
        const QString covers = m_dir.path() + "/watch/covers/", later = m_dir.path() + "/watch/later/";
        QDir().mkpath(covers);
        MediaWatch watch;
        QSignalSpy changed(&watch, &MediaWatch::changed);
        watch.setFolders({covers, later});
        for (int i = 0; i < 30; ++i) picture(covers + QString("Game %1.png").arg(i));
        QTRY_COMPARE(changed.size(), 1);
        QTest::qWait(MediaWatch::kSettleMs * 2);
        QCOMPARE(changed.size(), 1);
        watch.recheck();
        QTest::qWait(MediaWatch::kSettleMs * 2);
        QCOMPARE(changed.size(), 1); // nothing moved since
        picture(later + "Game.png");
        watch.setFolders({later, covers});
        watch.recheck();
        QTRY_COMPARE(changed.size(), 2);
        // Now the new folder is watched too.
        QVERIFY(QFile::remove(later + "Game.png"));
        QTRY_COMPARE(changed.size(), 3);
        QDir(m_dir.path() + "/watch").removeRecursively();
    }

    // The user's folders and order are kept in their own section and read back; before the user
    // chooses, the found folders are used; a line that is not a kind and an absolute folder is
    // passed over; kinds the order leaves out follow in their default order.
    void choiceKept()
    {
        startFresh();
        const QList<MediaFolder> found = {{"/found/covers/", MediaKind::BoxArt}};
        MediaChoice choice = MediaChoice_Load(found);
        QVERIFY(!choice.Chosen);
        QCOMPARE(choice.Folders.size(), 1);
        QCOMPARE(choice.Order, Media_DefaultOrder());
        choice.Folders = {{"/mine/boxes/", MediaKind::BoxArt}, {"/mine/snaps/", MediaKind::Screenshot}};
        choice.Order = {MediaKind::BoxArt, MediaKind::Screenshot};
        choice.Chosen = true;
        MediaChoice_Save(choice);
        QVERIFY(SettingsStore_Sync("Cartobox"));
        SaveSetting("Cartobox", "Media Folders", "Folder 3", "Nonsense|/x/");
        SaveSetting("Cartobox", "Media Folders", "Folder 4", "Box Art|relative/");
        SettingsStore_Reset();
        const MediaChoice read = MediaChoice_Load(found);
        QVERIFY(read.Chosen);
        QCOMPARE(read.Folders.size(), 2);
        QCOMPARE(read.Folders[1].Path, QString("/mine/snaps/"));
        QCOMPARE(read.Folders[1].Kind, MediaKind::Screenshot);
        QCOMPARE(read.Order.mid(0, 3), (QList<MediaKind>{MediaKind::BoxArt, MediaKind::Screenshot, MediaKind::TitleScreen}));
        QCOMPARE(read.Order.size(), Media_DefaultOrder().size());
        // Every kind's name reads back as the kind; a folder's name says what it holds.
        for (const MediaKind kind : MediaKind_All()) {
            MediaKind back;
            QVERIFY(MediaKind_FromName(MediaKind_Name(kind), &back));
            QCOMPARE(back, kind);
        }
        QCOMPARE(MediaKind_Guess("/x/Named_Snaps/"), MediaKind::Screenshot);
        QCOMPARE(MediaKind_Guess("/x/titlescreens"), MediaKind::TitleScreen);
        QCOMPARE(MediaKind_Guess("/x/3dboxes/"), MediaKind::Box3D);
        QCOMPARE(MediaKind_Guess("/x/My Pictures/"), MediaKind::BoxArt);
    }

    // A picture is refused by its size before it is decoded.
    void bombsRefused_data()
    {
        QTest::addColumn<quint32>("width");
        QTest::addColumn<quint32>("height");
        QTest::addColumn<bool>("refused");
        QTest::newRow("cover size") << 512u << 720u << false;
        QTest::newRow("30 000 squared") << 30000u << 30000u << true;
        QTest::newRow("a long strip") << 100000u << 1000u << true;
    }
    void bombsRefused()
    {
        QFETCH(quint32, width);
        QFETCH(quint32, height);
        QFETCH(bool, refused);
        const QString path = writeFile(m_dir.path() + "/bomb.png", pngHeader(width, height));
        QSize size;
        const QString reason = Media_RefuseReason(path, &size);
        QCOMPARE(size, QSize(int(width), int(height)));
        QCOMPARE(!reason.isEmpty(), refused);
        if (refused) QVERIFY(reason.endsWith("pixels is too large to be decoded"));
        QCOMPARE(Media_RefuseReason(m_dir.path() + "/missing.png"), QString("not a regular file"));
    }
};

CARTOBOX_TEST_MAIN(new MediaTest)
#include "tst_media.moc"
