// The cover grid against the list, with 10 000 games in 100 folders and media folders of 30 000
// pictures (box art, screenshots, title screens of every game), in processes of their own taking
// turns:
//   1. start-up to the games painted, grid view against list view (target <= 1.10);
//   2. the grid scrolled a page at a time through every game: the median frame (target <= 16 ms)
//      and the most decodes waiting at once (target <= 8);
//   3. resident memory after scrolling the whole grid against the list scrolled the same way
//      (target <= 1.30).
#include "benchutil.h"
#include "paintwatch.h"

#include "app/startup.h"
#include "covers/covergrid.h"
#include "covers/coverpictures.h"
#include "ui/main/frmMain.h"
#include "ui/main/gamelistview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QBuffer>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdlib>

namespace {
constexpr int kFolders = 100, kGames = kFolders * 100;

// Games with stored captions (sparse 64 KiB images), one store per view, and the media folders.
void prepare(const QString& root)
{
    QByteArray png;
    {
        QImage cover(240, 320, QImage::Format_RGB32);
        cover.fill(QColor(40, 110, 190));
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        cover.save(&buffer, "PNG");
    }
    for (const char* view : {"List", "Grid"}) {
        const QString config = root + QStringLiteral("/config-") + QLatin1String(view);
        QDir().mkpath(config + QStringLiteral("/Cartobox"));
        QSettings store(config + QStringLiteral("/Cartobox/Cartobox.ini"), QSettings::IniFormat);
        store.setValue(QStringLiteral("Settings/MaxGames"), kGames);
        store.setValue(QStringLiteral("Main Window/View"), QLatin1String(view));
        for (int f = 0; f < kFolders; ++f) {
            const QString folder = root + QStringLiteral("/roms/folder %1/").arg(f);
            store.setValue(QStringLiteral("Folders\\Game Folders/%1").arg(f, 2, 10, QChar('0')), folder);
            for (int g = 0; g < 100; ++g)
                store.setValue(QStringLiteral("Game List\\") + folder.toLower() + QStringLiteral("game %1.smc").arg(f * 100 + g),
                               QStringLiteral("Game %1;Ungrouped;Default;Default").arg(f * 100 + g, 5, 10, QChar('0')));
        }
    }
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = root + QStringLiteral("/roms/folder %1/").arg(f);
        QDir().mkpath(folder);
        for (int g = 0; g < 100; ++g) {
            QFile file(folder + QStringLiteral("game %1.smc").arg(f * 100 + g));
            if (file.open(QIODevice::WriteOnly)) file.resize(0x10000);
        }
    }
    for (const char* kind : {"covers", "screenshots", "titlescreens"}) {
        const QString folder = root + QStringLiteral("/ES-DE/downloaded_media/snes/") + QLatin1String(kind) + QLatin1Char('/');
        QDir().mkpath(folder);
        for (int g = 0; g < kGames; ++g) {
            QFile picture(folder + QStringLiteral("game %1.png").arg(g));
            if (picture.open(QIODevice::WriteOnly)) picture.write(png);
        }
    }
}

int startChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QElapsedTimer timer;
    timer.start();
    frmMain* window = Main(QString());
    PaintWatch watch(window->gameView()->viewport(), timer);
    return QApplication::exec();
}

// Scrolls the view shown a page at a time from the top to the bottom; prints the median and
// the longest frame (ms), the most decodes waiting at once and the resident memory after.
int scrollChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    frmMain* window = Main(QString());
    window->resize(1024, 768);
    window->show();
    QAbstractItemView* view = window->gameView();
    CoverPictures* pictures = window->gridShown() ? window->grdGameList()->pictures() : nullptr;
    // The grid is laid out a batch at a time: every game placed before the scrolling.
    QScrollBar* bar = view->verticalScrollBar();
    QElapsedTimer laying;
    laying.start();
    for (int last = -1, same = 0; same < 20 && laying.elapsed() < 10000;) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
        same = bar->maximum() == last ? same + 1 : 0;
        last = bar->maximum();
    }
    if (pictures) pictures->takeMostWaiting();
    std::vector<double> frames;
    int mostWaiting = 0;
    for (int value = 0;; value += bar->pageStep()) {
        bar->setValue(value);
        frames.push_back(bench::seconds([view] { view->viewport()->repaint(); }) * 1e3);
        // What the window's thread would do between frames: take the decoded pictures in.
        QApplication::processEvents();
        if (pictures) mostWaiting = std::max(mostWaiting, pictures->takeMostWaiting());
        if (value >= bar->maximum()) break;
    }
    std::printf("%.3f %.3f %d %ld %zu\n", bench::median(frames), *std::max_element(frames.begin(), frames.end()), mostWaiting,
                bench::residentKiB(), frames.size());
    std::fflush(stdout);
    std::_Exit(0);
}

QProcessEnvironment environmentFor(const QString& root, const char* view)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config-") + QLatin1String(view));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("HOME"), root);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("CARTOBOX_EMULATOR_ROOT"), root + QStringLiteral("/no-emulators"));
    return environment;
}

QList<double> runChild(const QString& root, const char* view, const char* mode)
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(root, view));
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    process.waitForFinished(-1);
    QList<double> fields;
    for (const QByteArray& field : process.readAllStandardOutput().trimmed().split(' ')) fields << field.toDouble();
    return fields;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "start") == 0) return startChild(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "scroll") == 0) return scrollChild(argc, argv);
    QCoreApplication application(argc, argv);
    QTemporaryDir temporary;
    const QString root = temporary.path();
    prepare(root);

    // 1. Start-up, the two views taking turns.
    std::vector<double> ratios, listTimes, gridTimes;
    for (int round = 0; round < 21; ++round) {
        const QList<double> list = runChild(root, "List", "start"), grid = runChild(root, "Grid", "start");
        if (list.size() != 2 || grid.size() != 2) {
            std::printf("start-up: a child failed\n");
            return 1;
        }
        listTimes.push_back(list[0] / 1e6);
        gridTimes.push_back(grid[0] / 1e6);
        ratios.push_back(grid[0] / list[0]);
    }
    const double start = bench::median(ratios);
    std::printf("start-up to painted, %d games, 30000 pictures: list view %.1f ms, grid view %.1f ms (medians of 21 rounds), "
                "ratio %.3f (median of the rounds' ratios; target <= 1.10) %s\n",
                kGames, bench::median(listTimes), bench::median(gridTimes), start, start <= 1.10 ? "OK" : "OVER");

    // 2 and 3. Scrolling every page, then resident memory, each view three times.
    std::vector<double> frame, longest, waiting, gridMemory, listMemory;
    double pages = 0;
    for (int round = 0; round < 3; ++round) {
        const QList<double> grid = runChild(root, "Grid", "scroll"), list = runChild(root, "List", "scroll");
        if (grid.size() != 5 || list.size() != 5) {
            std::printf("scrolling: a child failed\n");
            return 1;
        }
        frame.push_back(grid[0]);
        longest.push_back(grid[1]);
        waiting.push_back(grid[2]);
        gridMemory.push_back(grid[3]);
        listMemory.push_back(list[3]);
        pages = grid[4];
    }
    const double medianFrame = bench::median(frame), mostWaiting = *std::max_element(waiting.begin(), waiting.end());
    std::printf("grid scrolled a page at a time through %d games (%.0f pages): median frame %.2f ms (target <= 16) %s, "
                "longest %.2f ms, most decodes waiting %.0f (target <= 8) %s\n",
                kGames, pages, medianFrame, medianFrame <= 16 ? "OK" : "OVER", bench::median(longest), mostWaiting,
                mostWaiting <= 8 ? "OK" : "OVER");
    const double memory = bench::median(gridMemory) / bench::median(listMemory);
    std::printf("resident memory after scrolling everything: list %.0f KiB, grid %.0f KiB, ratio %.3f (target <= 1.30) %s\n",
                bench::median(listMemory), bench::median(gridMemory), memory, memory <= 1.3 ? "OK" : "OVER");
    std::fflush(stdout);
    return start <= 1.10 && medianFrame <= 16 && mostWaiting <= 8 && memory <= 1.3 ? 0 : 1;
}
