// The collection's own costs, each against its reference measured in the same run:
//   importing a gamelist.xml of 10 000 games (read, matched, previewed, applied) against a bare
//   QXmlStreamReader pass over the file plus the same play-history writes and the same facts
//   (a row a game, in one transaction of bare SQLite inserts) (target 2);
//   moving to the next game in the main window when its picture comes from a media folder
//   (found, decoded off the window's thread, shown) against loading and scaling that picture
//   with a bare QImageReader (target 1.5).
#include "benchutil.h"

#include "app/startup.h"
#include "collection/modGamelist.h"
#include "history/modHistory.h"
#include "library/modGameList.h"
#include "settings/settingsstore.h"
#include "ui/main/frmMain.h"
#include "ui/main/gamelistview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sqlite3.h>

namespace {
// A small image with a header, so each game has an identity of its own.
void writeRom(const QString& path, int number)
{
    // Example: number 42 becomes "42" padded to "42  " over the first 4 bytes; numbers up to 9999
    // fit, so all 10 000 images differ and hash differently.
    QByteArray image(4096, '\0');
    image.replace(0, 4, QByteArray::number(number).leftJustified(4, ' '));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(image);
}

int importRatio(const QString& root)
{
    constexpr int kGames = 10000;
    const QString roms = root + QStringLiteral("/roms/");
    QDir().mkpath(roms);
    // The list is sized and filled in the same order as the XML entries, because the reference
    // matches the n-th <game> to the n-th list entry by index.
    GameList_SetSize(kGames);
    QByteArray xml = "<?xml version=\"1.0\"?>\n<gameList>\n";
    for (int i = 0; i < kGames; ++i) {
        // Five digits with leading zeros, e.g. 42 gives "Game 00042 (USA).sfc", so the names sort
        // in the same order as the numbers.
        const QString name = QStringLiteral("Game %1 (USA).sfc").arg(i, 5, 10, QChar('0'));
        writeRom(roms + name, i);
        GameList[i] = {
            QStringLiteral("Game %1").arg(i), name, {}, {}, roms, QStringLiteral("Ungrouped"), QStringLiteral("Default"),
            QStringLiteral("Default")};
        // Varied per game: every 7th is a favourite, play counts run from 0 to 12, and the
        // last-played month and day come from i % 12 + 1 and i % 28 + 1, so the day is valid in
        // any month.
        xml += QStringLiteral("\t<game>\n\t\t<path>./%1</path>\n\t\t<name>Game "
                              "%2</name>\n\t\t<desc>A game that a scraper described "
                              "in a few sentences, as they do, with its story and its "
                              "maker.</desc>\n\t\t<image>./images/%2.png</image>\n"
                              "\t\t<rating>0.8</rating>\n\t\t<releasedate>19920101T000000</"
                              "releasedate>\n\t\t<developer>Maker</developer>\n"
                              "\t\t<genre>Action</genre>\n\t\t<players>1-2</"
                              "players>\n%3\t\t<playcount>%4</playcount>\n"
                              "\t\t<lastplayed>2024%5T120000</lastplayed>\n\t</game>\n")
                   .arg(name)
                   .arg(i)
                   .arg(i % 7 == 0 ? QStringLiteral("\t\t<favorite>true</favorite>\n") : QString())
                   .arg(i % 13)
                   .arg(QStringLiteral("%1%2").arg(i % 12 + 1, 2, 10, QChar('0')).arg(i % 28 + 1, 2, 10, QChar('0')))
                   .toUtf8();
    }
    xml += "</gameList>\n";
    const QString file = roms + QStringLiteral("gamelist.xml");
    QFile out(file);
    // Any setup failure returns 2 without measuring anything.
    if (!out.open(QIODevice::WriteOnly) || out.write(xml) != xml.size()) return 2;
    out.close();
    if (!History_Open(root + QStringLiteral("/data"))) return 2;

    // The facts' rows of the reference, beside the history.
    sqlite3* factsDb = nullptr;
    // A database file of its own, so the reference's fact rows do not land in the history's store.
    sqlite3_open(QFile::encodeName(root + QStringLiteral("/reference-facts.sqlite")).constData(), &factsDb);
    // The primary key on path and source, together with INSERT OR REPLACE below, makes each
    // repeated run of the reference overwrite its rows instead of adding to them.
    sqlite3_exec(factsDb, "PRAGMA journal_mode=WAL; CREATE TABLE facts(path TEXT NOT NULL, source TEXT NOT NULL, facts TEXT NOT NULL,"
                          " PRIMARY KEY(path, source))", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once, outside the timed lambda, so preparation cost stays out of the reference.
    sqlite3_prepare_v2(factsDb, "INSERT OR REPLACE INTO facts VALUES(?1, 'gamelist', ?2)", -1, &insert, nullptr);

    // The reference: every element read, the same entries handed to the history, the same
    // facts written a row a game.
    auto reference = [&] {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return;
        QXmlStreamReader reader(&in);
        QList<HistoryImport> items;
        QList<std::pair<QByteArray, QByteArray>> facts;
        int index = 0;
        HistoryImport item;
        static const QStringList factElements = {QStringLiteral("desc"), QStringLiteral("rating"), QStringLiteral("releasedate"),
                                                 QStringLiteral("developer"), QStringLiteral("genre"), QStringLiteral("players")};
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement) continue;
            if (reader.name() == QLatin1String("game")) {
                // An item is handed over only when the next <game> starts or after the loop,
                // because its child elements follow its start tag.
                if (!item.Game.isEmpty()) items << item;
                item = HistoryImport();
                // Matched by position in the game list, not by the <path> text.
                item.Game = GameList_FileOf(index++);
                facts.append({item.Game.path().toUtf8(), QByteArray()});
            } else if (factElements.contains(reader.name())) {
                // Each fact is one line of name, tab and text; readElementText consumes the
                // element up to its end tag.
                facts.last().second += reader.name().toUtf8() + '\t' + reader.readElementText().toUtf8() + '\n';
            } else if (reader.name() == QLatin1String("favorite")) {
                item.Favourite = reader.readElementText() == QLatin1String("true");
            } else if (reader.name() == QLatin1String("playcount")) {
                item.Plays = reader.readElementText().toInt();
            } else if (reader.name() == QLatin1String("lastplayed")) {
                // A text that does not fit this format gives an invalid QDateTime rather than an
                // error.
                item.LastPlayed = QDateTime::fromString(reader.readElementText(), QStringLiteral("yyyyMMdd'T'HHmmss"));
            }
        }
        if (!item.Game.isEmpty()) items << item;
        History_Import(items);
        // One transaction for all 10 000 rows, so the reference's writes are a single batch.
        sqlite3_exec(factsDb, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& [path, text] : std::as_const(facts)) {
            // Reset before rebinding so the same statement can run again; SQLITE_TRANSIENT makes
            // SQLite copy the bound bytes.
            sqlite3_reset(insert);
            sqlite3_bind_text(insert, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
        }
        sqlite3_exec(factsDb, "COMMIT", nullptr, nullptr, nullptr);
    };
    auto measured = [&] {
        // Plan, preview text and apply are the three stages the measured import runs on each
        // repetition.
        const GamelistPlan plan = Gamelist_Plan(file);
        Gamelist_PlanText(plan);
        Gamelist_Apply(plan, false);
    };
    // 2.0 is the target ratio named at the top of the file.
    const int status = bench::compare("importing a gamelist.xml of 10000 games (against a bare "
                                      "reader pass and the same history and facts writes)",
                                      reference, measured, 2.0, 7);
    sqlite3_finalize(insert);
    sqlite3_close(factsDb);
    History_Close();
    return status;
}

int nextGameRatio(const QString& root)
{
    constexpr int kGames = 40;
    const QString roms = root + QStringLiteral("/next-roms/");
    // Under the HOME that main points into the temporary folder, so the media folder is the one
    // the window searches.
    const QString covers = root + QStringLiteral("/home/ES-DE/downloaded_media/snes/covers/");
    QDir().mkpath(roms);
    QDir().mkpath(covers);
    QStringList pictures;
    for (int i = 0; i < kGames; ++i) {
        const QString name = QStringLiteral("Next %1 (USA).sfc").arg(i, 2, 10, QChar('0'));
        writeRom(roms + name, i);
        // A box-art sized picture with some detail, so decoding costs what a real one does.
        QImage cover(640, 880, QImage::Format_RGB32);
        // A hue of i * 9 runs from 0 to 351 over 40 games, so each cover has a colour of its own.
        cover.fill(QColor::fromHsv(i * 9 % 360, 200, 200));
        QPainter painter(&cover);
        // A line every 16 pixels: 55 lines over 880 rows.
        for (int y = 0; y < 880; y += 16) painter.drawText(10, y, QStringLiteral("Cover of game %1, line %2").arg(i).arg(y));
        painter.end();
        pictures << covers + QStringLiteral("Next %1.png").arg(i, 2, 10, QChar('0'));
        cover.save(pictures.last());
    }
    // The roms folder is saved as game folder "00" and synced before Main builds the window, so
    // the list holds these games.
    SaveSetting(QStringLiteral("Cartobox"), QStringLiteral("Folders\\Game Folders"), QStringLiteral("00"), roms);
    SettingsStore_Sync(QStringLiteral("Cartobox"));
    frmMain* window = Main(QString());
    GameListView* list = window->lstGameList();
    // The reference scales to this label's size, so both sides produce pictures of the same size.
    const QSize shown = window->findChild<QLabel*>(QStringLiteral("picSnapshot"))->size();
    int row = 0;
    auto next = [&] {
        for (int step = 0; step < 10; ++step) {
            // Wraps at the list's count; the wait below expects row n to show pictures[n].
            row = (row + 1) % list->count();
            list->setCurrentRow(row);
            const QString wanted = pictures[row];
            QElapsedTimer limit;
            limit.start();
            // Each step waits until the window reports the wanted picture, at most 5 seconds;
            // processEvents blocks for at most about 5 ms each time, so the check runs often.
            while (window->shownPicture() != wanted && limit.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
    };
    int reading = 0;
    auto reference = [&] {
        for (int step = 0; step < 10; ++step) {
            reading = (reading + 1) % kGames;
            QImageReader reader(pictures[reading]);
            // Example: a 640×880 picture into a 320×320 label keeps its aspect at 232×320, since
            // 320 × 640 / 880 is 232 in integer arithmetic.
            reader.setScaledSize(reader.size().scaled(shown, Qt::KeepAspectRatio));
            const QImage image = reader.read();
            // A failed decode is only printed; its time still counts.
            if (image.isNull()) std::printf("a picture could not be read\n");
        }
    };
    const int status = bench::compare("moving to the next game whose picture comes from a media folder (10 moves, against a bare "
                                      "QImageReader load and scale of the same pictures)",
                                      reference, next, 1.5, 9);
    delete window;
    return status;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    // Set before QApplication and any settings access, so settings, history and media all fall
    // inside the temporary folder, which QTemporaryDir deletes on exit.
    qputenv("HOME", QFile::encodeName(dir.path() + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    // The offscreen platform lets the window be built and shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int import = importRatio(dir.path());
    GameList_SetSize(1000);
    const int next = nextGameRatio(dir.path());
    // Bitwise OR: the result is nonzero when either measurement gave a nonzero status.
    return import | next;
}
