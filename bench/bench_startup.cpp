// Start-up with 1000 games in 10 folders (stored captions for half, header reads for the rest),
// from Main to the main window painted, against a bare Qt main window that shows a list box of
// 1000 entries. Each side runs in processes of its own; time and resident memory are compared.
#include "benchutil.h"

#include "app/startup.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Ends the event loop once the widget has been painted, and reports.
class PaintWatch final : public QObject {
public:
    PaintWatch(QWidget* watched, QElapsedTimer& timer) : m_timer(timer) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [this] {
                std::printf("%lld %ld\n", static_cast<long long>(m_timer.nsecsElapsed()), residentKiB());
                std::fflush(stdout);
                // Leave without the save at close, so every round starts from the same store.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QElapsedTimer& m_timer;
    bool m_done = false;
};

// The file work any program must do for this start: parse the store, list the folders, read
// the headers of the games without a stored caption. Shows how much of the gap is the disk's.
void fileWorkAlone()
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Cartobox"), QStringLiteral("Cartobox"));
    const QStringList keys = store.allKeys();
    for (int f = 0; f < 10; ++f) {
        const QString folder = store.value(QStringLiteral("Folders\\Game Folders/%1").arg(f, 2, 10, QChar('0'))).toString();
        const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names) {
            if (keys.isEmpty() || !name.endsWith(QLatin1String(".smc"))) continue;
            if (name.mid(5).chopped(4).toInt() % 2 == 0) continue; // stored caption
            QFile file(folder + name);
            if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.seek(0x7FC0)) file.read(32);
        }
    }
}

int child(int argc, char** argv, bool reference, bool withFileWork = false)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<PaintWatch> watch;
    std::unique_ptr<QMainWindow> bare;
    if (reference) {
        if (withFileWork) fileWorkAlone();
        bare = std::make_unique<QMainWindow>();
        auto* list = new QListWidget;
        QStringList entries;
        for (int i = 0; i < 1000; ++i) entries << QStringLiteral("Game Number %1").arg(i);
        list->addItems(entries);
        bare->setCentralWidget(list);
        bare->resize(454, 284);
        watch = std::make_unique<PaintWatch>(list->viewport(), timer);
        bare->show();
    } else {
        frmMain* window = Main(QString());
        watch = std::make_unique<PaintWatch>(window->lstGameList()->viewport(), timer);
    }
    return QApplication::exec();
}

void writeRom(const QString& path, const QByteArray& title)
{
    QByteArray image(0x10000, '\0');
    image.replace(0x7FC0, 21, title.leftJustified(21, ' ', true));
    image[0x7FDC] = char(0x34); image[0x7FDD] = char(0x12);
    image[0x7FDE] = char(0xCB); image[0x7FDF] = char(0xED);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(image);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "reference") == 0) return child(argc, argv, true);
    if (argc > 1 && qstrcmp(argv[1], "cartobox") == 0) return child(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], "filework") == 0) return child(argc, argv, true, true);

    QCoreApplication application(argc, argv);
    // "bench_startup prepare FOLDER" only writes the games and the store there, for profiling
    // a start by hand (XDG_CONFIG_HOME=FOLDER/config HOME=FOLDER bench_startup cartobox).
    const bool prepareOnly = argc > 2 && qstrcmp(argv[1], "prepare") == 0;
    QTemporaryDir temporary;
    const QString root = prepareOnly ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    const QString config = root + QStringLiteral("/config");
    QDir().mkpath(config + QStringLiteral("/Cartobox"));
    {
        QSettings store(config + QStringLiteral("/Cartobox/Cartobox.ini"), QSettings::IniFormat);
        for (int f = 0; f < 10; ++f) {
            const QString folder = root + QStringLiteral("/roms/folder %1/").arg(f);
            QDir().mkpath(folder);
            store.setValue(QStringLiteral("Folders\\Game Folders/%1").arg(f, 2, 10, QChar('0')), folder);
            for (int g = 0; g < 100; ++g) {
                const QString name = QStringLiteral("game %1.smc").arg(g);
                writeRom(folder + name, QByteArray("SUPER GAME ") + QByteArray::number(f * 100 + g));
                if (g % 2 == 0)
                    store.setValue(QStringLiteral("Game List\\") + folder.toLower() + name,
                                   QStringLiteral("Stored Game %1;Ungrouped;Default;Default").arg(f * 100 + g));
            }
        }
    }

    if (prepareOnly) return 0;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("HOME"), root);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto run = [&](const char* mode, std::vector<double>& times, std::vector<double>& memory) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
        process.waitForFinished(-1);
        const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 2) return false;
        times.push_back(fields[0].toDouble() / 1e9);
        memory.push_back(fields[1].toDouble());
        return true;
    };
    std::vector<double> refTime, refMemory, ourTime, ourMemory, fileTime, fileMemory;
    for (int round = 0; round < 21; ++round)
        if (!run("reference", refTime, refMemory) || !run("cartobox", ourTime, ourMemory) ||
            !run("filework", fileTime, fileMemory))
            return 2;
    // Best of the rounds for time (the least disturbed run of each), medians for memory.
    const double refBest = *std::min_element(refTime.begin(), refTime.end());
    const double ourBest = *std::min_element(ourTime.begin(), ourTime.end());
    const double t = ourBest / refBest;
    const double m = bench::median(ourMemory) / bench::median(refMemory);
    std::printf("start-up to painted, 1000 games: bare window %.1f ms, cartobox %.1f ms (best of %zu; "
                "medians %.1f and %.1f ms), ratio %.3f (target <= 1.50) %s\n",
                refBest * 1e3, ourBest * 1e3, refTime.size(), bench::median(refTime) * 1e3,
                bench::median(ourTime) * 1e3, t, t <= 1.5 ? "OK" : "OVER");
    const double fileBest = *std::min_element(fileTime.begin(), fileTime.end());
    std::printf("for comparison, the bare window after the same file work alone (store parse, folder "
                "listing, 500 header reads): %.1f ms, ratio %.3f to the bare window\n",
                fileBest * 1e3, fileBest / refBest);
    std::printf("resident memory at that moment: bare window %.0f KiB, cartobox %.0f KiB, ratio %.3f "
                "(target <= 1.30) %s\n",
                bench::median(refMemory), bench::median(ourMemory), m, m <= 1.3 ? "OK" : "OVER");
    return t <= 1.5 && m <= 1.3 ? 0 : 1;
}
