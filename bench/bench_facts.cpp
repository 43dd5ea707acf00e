// Game facts: reading RetroArch's 7 762-record SNES database against a bare MessagePack pass over
// the same file (target 1.5); the resident growth with every published source loaded against the
// sources' size on disk (target 2); one key press of a field:value search over 10 000 games
// against the same key press of a plain caption search, both to the repainted list (target 1.5).
#include "benchutil.h"

#include "facts/factsset.h"
#include "facts/factsstore.h"
#include "searchwindow.h"
#include "ui/main/gamelistview.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

namespace {
const QString kFixtures = QStringLiteral(FACTS_FIXTURES_DIR);
const QString kRdb = kFixtures + QStringLiteral("/libretro-database/rdb/Nintendo - Super Nintendo Entertainment System.rdb");

bool referInPlace(msgpack::type::object_type, std::size_t, void*) { return true; }

int readingTheDatabase()
{
    std::size_t records = 0;
    qsizetype indexed = 0;
    const int status = bench::compare(
        "reading RetroArch's SNES database (7762 records) against a bare MessagePack pass (target 1.5)",
        [&] {
            QFile file(kRdb);
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            records = 0;
            std::size_t offset = 16;
            while (offset < std::size_t(bytes.size())) {
                const msgpack::object_handle item = msgpack::unpack(bytes.constData(), std::size_t(bytes.size()), offset, referInPlace);
                if (item.get().type == msgpack::type::NIL) break;
                ++records;
            }
        },
        [&] {
            RetroArchDbIndex index;
            QString problem;
            index.addFile(kRdb, &problem);
            indexed = index.size();
        },
        1.5, 15);
    std::printf("  %zu records passed, %lld read\n", records, qint64(indexed));
    return status;
}

int memoryOfTheSources()
{
    const QList<FactsFile> files = Facts_FindFiles({kFixtures});
    qint64 onDisk = 0;
    for (const FactsFile& file : files) onDisk += file.Size;
    const long before = bench::residentKiB();
    auto* set = new FactsSet;
    QStringList problems;
    set->load(files, &problems);
    const long after = bench::residentKiB();
    const double ratio = double(after - before) * 1024 / double(onDisk);
    std::printf("every source loaded (%lld files, %.1f MB on disk): resident growth %.1f MB, ratio %.3f (target <= 2.00) %s\n",
                qint64(files.size()), double(onDisk) / 1e6, double(after - before) / 1024, ratio, ratio <= 2 ? "OK" : "OVER");
    delete set;
    return ratio <= 2 ? 0 : 1;
}

int searchByFacts(int argc, char** argv)
{
    QApplication application(argc, argv);
    constexpr int games = 10000;
    static const char* const genres[] = {"Shoot'em Up", "Platform", "Role-Playing (RPG)", "Puzzle", "Sports"};
    FactsRefresh refresh;
    const std::unique_ptr<frmMain> window = bench::searchWindow(games, [&](int i, const GameFile& file) {
        GameFacts facts;
        facts.insert(Fact::Genre, {QString::fromLatin1(genres[i % 5]), FactSource::RetroArchDatabase});
        facts.insert(Fact::Year, {QString::number(1990 + i % 10), FactSource::RetroArchDatabase});
        facts.insert(Fact::Players, {QString::number(1 + i % 4), FactSource::RetroArchDatabase});
        facts.insert(Fact::Developer, {QStringLiteral("Maker %1").arg(i % 300), FactSource::Metadat});
        refresh.Games.insert(file.path(), {facts, {}});
    });
    Facts_Take(std::move(refresh));
    QLineEdit* filter = window->txtFilter();
    GameListView* list = window->lstGameList();
    // Every game meets the condition: both sides show the same games, and the facts' side does
    // the caption search and the condition's test for each.
    int plainTurn = 0, factsTurn = 0;
    return bench::compare(
        "one key press of a field:value search, 10000 games, against a plain caption search (target 1.5)",
        [&] {
            filter->setText(QString::number(plainTurn++ % 2 + 1));
            list->repaint();
        },
        [&] {
            filter->setText(QStringLiteral("year:1990s ") + QString::number(factsTurn++ % 2 + 1));
            list->repaint();
        },
        1.5, 21);
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // "bench_facts search" measures the search alone (for profiling it).
    const bool searchOnly = argc > 1 && qstrcmp(argv[1], "search") == 0;
    const int memory = searchOnly ? 0 : memoryOfTheSources();
    const int reading = searchOnly ? 0 : readingTheDatabase();
    const int search = searchByFacts(argc, argv);
    return memory | reading | search;
}
