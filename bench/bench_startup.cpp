// Start-up from Main to the main window painted, with 1000 games in 10 folders and with 10 000
// in 100 (stored captions for half, header reads for the rest), against the file work any program
// needs for it followed by a bare Qt window with a list box of as many entries. Each side runs in
// processes of its own, the sides taking turns; time (the median of the rounds' ratios) and
// resident memory are compared.
#include "benchutil.h"
#include "paintwatch.h"

#include "app/startup.h"
#include "facts/factsstore.h"
#include "history/modHistory.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <sqlite3.h>

namespace {
// The file work any program must do for this start: parse the store (keys and values), list
// the folders, read the headers of the games without a stored caption. With the bare window
// after it, this is the reference the start-up is measured against.
void fileWorkAlone()
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Cartobox"), QStringLiteral("Cartobox"));
    const QStringList keys = store.allKeys();
    QStringList values;
    for (const QString& key : keys) values << store.value(key).toString();
    for (int f = 0;; ++f) {
        const QString folder = store.value(QStringLiteral("Folders\\Game Folders/%1").arg(f, 2, 10, QChar('0'))).toString();
        if (folder.isEmpty()) break;
        const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names) {
            if (keys.isEmpty() || !name.endsWith(QLatin1String(".smc"))) continue;
            if (name.mid(5).chopped(4).toInt() % 2 == 0) continue; // stored caption
            QFile file(folder + name);
            if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.seek(0x7FC0)) file.read(32);
        }
    }
}

enum class Side { Bare, FileWork, Cartobox };

int child(int argc, char** argv, Side side, int games)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<PaintWatch> watch;
    std::unique_ptr<QMainWindow> bare;
    if (side != Side::Cartobox) {
        if (side == Side::FileWork) fileWorkAlone();
        bare = std::make_unique<QMainWindow>();
        auto* list = new QListWidget;
        QStringList entries;
        for (int i = 0; i < games; ++i) entries << QStringLiteral("Game Number %1").arg(i);
        list->addItems(entries);
        bare->setCentralWidget(list);
        bare->resize(454, 284);
        watch = std::make_unique<PaintWatch>(list->viewport(), timer);
        bare->show();
    } else {
        frmMain* window = Main(QString());
        watch = std::make_unique<PaintWatch>(window->gameView()->viewport(), timer);
    }
    return QApplication::exec();
}

// A 64 KiB image with a header at 0x7FC0, written sparse: 10 000 of them take 40 MB, not 640.

struct Samples {
    std::vector<double> time, memory;
    double best() const { return *std::min_element(time.begin(), time.end()); }
};

// Time: the median of each round's ratio (the two sides run back to back, so a slow spell of the
// machine slows both).
double medianRatio(const Samples& ours, const Samples& reference)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.time.size(); ++i) ratios.push_back(ours.time[i] / reference.time[i]);
    return bench::median(ratios);
}

// The children's environment: the prepared store and home, no window system, no emulators.
QProcessEnvironment childEnvironment(const QString& root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("HOME"), root);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("CARTOBOX_EMULATOR_ROOT"), root + QStringLiteral("/no-emulators"));
    return environment;
}

// One child start; its time to paint and resident memory go to samples.
bool runChild(const QProcessEnvironment& environment, const char* mode, int games, Samples& samples)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), QString::number(games)});
    process.waitForFinished(-1);
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2) return false;
    samples.time.push_back(fields[0].toDouble() / 1e9);
    samples.memory.push_back(fields[1].toDouble());
    return true;
}

// Measures one library size; returns whether both targets are met.
bool measure(int folders, int rounds)
{
    const int games = folders * 100;
    QTemporaryDir temporary;
    const QString root = temporary.path();
    bench::writeCollection(root, folders);

    const QProcessEnvironment environment = childEnvironment(root);
    auto run = [&](const char* mode, Samples& samples) { return runChild(environment, mode, games, samples); };
    Samples bareWindow, fileWork, ours;
    for (int round = 0; round < rounds; ++round)
        if (!run("reference", bareWindow) || !run("filework", fileWork) || !run("cartobox", ours)) {
            std::printf("start-up, %d games: a child failed\n", games);
            return false;
        }
    // Memory: the ratio of the medians.
    const double t = medianRatio(ours, fileWork);
    const double m = bench::median(ours.memory) / bench::median(bareWindow.memory);
    std::printf("start-up to painted, %d games in %d folders: file work + bare window %.1f ms, cartobox "
                "%.1f ms (medians of %d rounds; best %.1f and %.1f ms), ratio %.3f (median of the rounds' "
                "ratios; target <= 1.25) %s\n",
                games, folders, bench::median(fileWork.time) * 1e3, bench::median(ours.time) * 1e3, rounds,
                fileWork.best() * 1e3, ours.best() * 1e3, t, t <= 1.25 ? "OK" : "OVER");
    std::printf("  for comparison, the bare %d-entry window alone: %.1f ms (cartobox %.3f times that)\n", games,
                bareWindow.best() * 1e3, ours.best() / bareWindow.best());
    std::printf("  resident memory at that moment: bare window %.0f KiB, cartobox %.0f KiB, ratio %.3f "
                "(target <= 1.30) %s\n",
                bench::median(bareWindow.memory), bench::median(ours.memory), m, m <= 1.3 ? "OK" : "OVER");
    std::fflush(stdout);
    return t <= 1.25 && m <= 1.3;
}

// A play history of every game of the library (100 folders of 100), a tenth of them favourites,
// with 100 000 finished sessions; or an empty one.
void prepareHistory(const QString& root, const QString& data, bool full)
{
    if (!History_Open(data + QStringLiteral("/Cartobox"))) return;
    const QString file = History_FileName();
    History_Close();
    if (!full) return;
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int f = 0; f < 100; ++f)
        for (int g = 0; g < 100; ++g) {
            const int id = f * 100 + g + 1;
            const QByteArray game = QStringLiteral("INSERT INTO games(id, sha1, size, folder, file, favourite, plays, played_ms, last_played_ms)"
                                                   " VALUES(%1, '%1', 65536, '%2', 'game %3.smc', %4, 10, %5, %6)")
                                        .arg(id).arg(root + QStringLiteral("/roms/folder %1/").arg(f)).arg(g)
                                        .arg(id % 10 == 0 ? 1 : 0).arg(id * 60000).arg(1700000000000LL + id).toUtf8();
            sqlite3_exec(db, game.constData(), nullptr, nullptr, nullptr);
            for (int s = 0; s < 10; ++s)
                sqlite3_exec(db, QStringLiteral("INSERT INTO sessions(game, slot, program, started_ms, length_ms, open)"
                                                " VALUES(%1, 'ZSnes', 'Mednafen', %2, 60000, 0)").arg(id).arg(1700000000000LL + s).toUtf8().constData(),
                             nullptr, nullptr, nullptr);
        }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Start-up with 10 000 games and 100 000 recorded sessions against the same start-up with an
// empty history, in processes taking turns: time and resident memory within 1.10.
bool measureHistory(int rounds)
{
    QTemporaryDir temporary;
    const QString root = temporary.path();
    bench::writeCollection(root, 100);
    prepareHistory(root, root + QStringLiteral("/data-empty"), false);
    prepareHistory(root, root + QStringLiteral("/data-full"), true);
    QProcessEnvironment environment = childEnvironment(root);
    auto run = [&](const QString& data, Samples& samples) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root + data);
        return runChild(environment, "cartobox", 10000, samples);
    };
    Samples empty, full;
    for (int round = 0; round < rounds; ++round)
        if (!run(QStringLiteral("/data-empty"), empty) || !run(QStringLiteral("/data-full"), full)) {
            std::printf("start-up with a play history: a child failed\n");
            return false;
        }
    const double t = medianRatio(full, empty);
    const double m = bench::median(full.memory) / bench::median(empty.memory);
    std::printf("start-up to painted, 10000 games, 100000 sessions against an empty history: %.1f ms against %.1f ms "
                "(medians of %d rounds), ratio %.3f (median of the rounds' ratios; target <= 1.10) %s\n",
                bench::median(full.time) * 1e3, bench::median(empty.time) * 1e3, rounds, t, t <= 1.10 ? "OK" : "OVER");
    std::printf("  resident memory: %.0f KiB against %.0f KiB, ratio %.3f (target <= 1.10) %s\n", bench::median(full.memory),
                bench::median(empty.memory), m, m <= 1.10 ? "OK" : "OVER");
    std::fflush(stdout);
    return t <= 1.10 && m <= 1.10;
}

// Start-up with 10 000 games and downloaded_media folders of 30 000 pictures (three kinds of 10 000)
// against the same start-up without media folders: time within 1.05.
bool measureMedia(int rounds)
{
    QTemporaryDir temporary;
    const QString root = temporary.path();
    bench::writeCollection(root, 100);
    const QString media = root + QStringLiteral("/media-home");
    for (const char* kind : {"covers", "screenshots", "titlescreens"}) {
        const QString folder = media + QStringLiteral("/ES-DE/downloaded_media/snes/") + QLatin1String(kind) + QLatin1Char('/');
        QDir().mkpath(folder);
        // Each game's base name ("game 0" to "game 99" in every folder) and pictures of other games.
        for (int g = 0; g < 10000; ++g) {
            QFile picture(folder + (g < 100 ? QStringLiteral("game %1.png").arg(g) : QStringLiteral("other game %1.png").arg(g)));
            picture.open(QIODevice::WriteOnly);
        }
    }
    QDir().mkpath(root + QStringLiteral("/plain-home"));
    QProcessEnvironment environment = childEnvironment(root);
    auto run = [&](const QString& home, Samples& samples) {
        environment.insert(QStringLiteral("HOME"), root + home);
        return runChild(environment, "cartobox", 10000, samples);
    };
    Samples without, with;
    for (int round = 0; round < rounds; ++round)
        if (!run(QStringLiteral("/plain-home"), without) || !run(QStringLiteral("/media-home"), with)) {
            std::printf("start-up with media folders: a child failed\n");
            return false;
        }
    const double t = medianRatio(with, without);
    std::printf("start-up to painted, 10000 games, media folders of 30000 pictures against none: %.1f ms against %.1f ms "
                "(medians of %d rounds), ratio %.3f (median of the rounds' ratios; target <= 1.05) %s\n",
                bench::median(with.time) * 1e3, bench::median(without.time) * 1e3, rounds, t, t <= 1.05 ? "OK" : "OVER");
    std::fflush(stdout);
    return t <= 1.05;
}

// Start-up with 10 000 games and all three SNES sources present (RetroArch's database in the
// Flatpak's folder, metadat files and GameDataBase's table in Cartobox's own facts folder), their
// facts kept by an earlier start, against the same start-up without sources: time within 1.10.
bool measureFacts(int rounds)
{
    QTemporaryDir temporary;
    const QString root = temporary.path();
    bench::writeCollection(root, 100);
    const QString fixtures = QStringLiteral(FACTS_FIXTURES_DIR);
    const QString withHome = root + QStringLiteral("/facts-home"), withData = root + QStringLiteral("/facts-data");
    const QString rdbFolder = withHome + QStringLiteral("/.var/app/org.libretro.RetroArch/config/retroarch/database/rdb/");
    const QString own = withData + QStringLiteral("/Cartobox/facts/");
    QDir().mkpath(rdbFolder);
    QFile::copy(fixtures + QStringLiteral("/libretro-database/rdb/Nintendo - Super Nintendo Entertainment System.rdb"),
                rdbFolder + QStringLiteral("Nintendo - Super Nintendo Entertainment System.rdb"));
    for (const QString& field : QDir(fixtures + QStringLiteral("/libretro-database/metadat")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir().mkpath(own + QStringLiteral("metadat/") + field);
        QFile::copy(fixtures + QStringLiteral("/libretro-database/metadat/") + field + QStringLiteral("/Nintendo - Super Nintendo Entertainment System.dat"),
                    own + QStringLiteral("metadat/") + field + QStringLiteral("/Nintendo - Super Nintendo Entertainment System.dat"));
    }
    QFile::copy(fixtures + QStringLiteral("/GameDataBase/console_nintendo_superfamicom_snes.csv"), own + QStringLiteral("console_nintendo_superfamicom_snes.csv"));
    QDir().mkpath(root + QStringLiteral("/plain-home"));
    prepareHistory(root, root + QStringLiteral("/plain-data"), false);
    prepareHistory(root, withData, false);
    // What the first start with the sources keeps (the images' hashes, the facts, the sources' stamps).
    QList<GameFile> games;
    for (int f = 0; f < 100; ++f)
        for (int g = 0; g < 100; ++g) games << GameFile::at(root + QStringLiteral("/roms/folder %1/").arg(f), QStringLiteral("game %1.smc").arg(g));
    const FactsRefresh kept = Facts_Refresh(games, {rdbFolder, own}, withData + QStringLiteral("/Cartobox/history.sqlite"));
    std::printf("  (the sources: %d files read, %d images hashed, %lld problems)\n", kept.FilesRead, kept.ImagesRead, qint64(kept.Problems.size()));
    QProcessEnvironment environment = childEnvironment(root);
    auto run = [&](const QString& home, const QString& data, Samples& samples) {
        environment.insert(QStringLiteral("HOME"), root + home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root + data);
        return runChild(environment, "cartobox", 10000, samples);
    };
    Samples without, with;
    for (int round = 0; round < rounds; ++round)
        if (!run(QStringLiteral("/plain-home"), QStringLiteral("/plain-data"), without) ||
            !run(QStringLiteral("/facts-home"), QStringLiteral("/facts-data"), with)) {
            std::printf("start-up with facts sources: a child failed\n");
            return false;
        }
    const double t = medianRatio(with, without);
    std::printf("start-up to painted, 10000 games, all three facts sources against none: %.1f ms against %.1f ms "
                "(medians of %d rounds), ratio %.3f (median of the rounds' ratios; target <= 1.10) %s\n",
                bench::median(with.time) * 1e3, bench::median(without.time) * 1e3, rounds, t, t <= 1.10 ? "OK" : "OVER");
    std::fflush(stdout);
    return t <= 1.10;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2) {
        const int games = QByteArray(argv[2]).toInt();
        if (qstrcmp(argv[1], "reference") == 0) return child(argc, argv, Side::Bare, games);
        if (qstrcmp(argv[1], "filework") == 0) return child(argc, argv, Side::FileWork, games);
        if (qstrcmp(argv[1], "cartobox") == 0) return child(argc, argv, Side::Cartobox, games);
    }
    QCoreApplication application(argc, argv);
    // "bench_startup prepare FOLDER [FOLDERS]" only writes the games and the store there, for
    // profiling a start by hand (XDG_CONFIG_HOME=FOLDER/config HOME=FOLDER bench_startup cartobox 0).
    if (argc > 2 && qstrcmp(argv[1], "prepare") == 0) {
        bench::writeCollection(QString::fromLocal8Bit(argv[2]), argc > 3 ? QByteArray(argv[3]).toInt() : 10);
        return 0;
    }
    const bool small = measure(10, 21);
    const bool large = measure(100, 15);
    const bool history = measureHistory(15);
    const bool media = measureMedia(15);
    const bool facts = measureFacts(15);
    return small && large && history && media && facts ? 0 : 1;
}
