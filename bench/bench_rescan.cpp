// The window's longest stall while 10 000 games (100 folders of 100, half of them with a stored
// record, the others captioned from their headers) are scanned again: the scan as long work (its
// reading off the window's thread) against the plain scan that holds the window the whole time,
// measured in the same run. Target: at most 50 ms.
#include "benchutil.h"

#include "app/collectionload.h"
#include "ground/modDeclarations.h"
#include "ground/qtprompts.h"
#include "library/modGameList.h"
#include "library/modGameScan.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The longest time the window's thread went without running its timer while Work ran, in ms.
double longestStall(const std::function<void()>& work)
{
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    tick.start();
    // The work runs from the event loop, as a menu's action does; the loop ends after it.
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        work();
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        loop.quit();
    });
    loop.exec();
    return double(longest) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::writeCollection(root, 100);
    QApplication application(argc, argv);
    QtPrompts prompts;
    setPrompts(&prompts);
    Collection_ReadSettings();
    Collection_Open();
    GameList_Refresh();
    std::vector<double> plain, ours;
    for (int round = 0; round < 5; ++round) {
        plain.push_back(longestStall([] { GameList_Refresh(); }));
        ours.push_back(longestStall([] { GameList_RefreshAsLongWork(); }));
    }
    int listed = 0;
    for (int i = 0; i < GameListSize && !GameList[i].Filename.isEmpty(); ++i) ++listed;
    const double p = bench::median(plain), o = bench::median(ours);
    const bool ok = o <= 50.0 && listed == 10000;
    std::printf("longest stall of the window while %d games are scanned again: plain scan %.1f ms, as long work %.1f ms, "
                "ratio %.3f (target <= 50 ms) %s\n",
                listed, p, o, o / p, ok ? "OK" : "OVER");
    return ok ? 0 : 1;
}
