// The real program over one store, again and again: killed at random moments while it saves a
// large game list, and started and ended a hundred times with changes to the store in between.
// It is ended with SIGTERM, which saves like the Exit item.
#include "testsupport.h"

#include "ground/modDeclarations.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <map>

namespace {

QString key2(int index) { return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')); }
QString gameSection(const QString& folder) { return QStringLiteral("Game List\\") + folder.toLower(); }
QString gameName(int index) { return QStringLiteral("game %1.smc").arg(index, 3, 10, QLatin1Char('0')); }

// True once the process has its own handler for SIGTERM, so the signal saves instead of killing.
bool catchesTerm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

struct Run {
    bool exitedByItself = false; // false: the kill ended it
    qint64 elapsedMs = 0;        // from SIGTERM to the end
};

// Starts the program, sends SIGTERM once it is caught and, when killAfterMs is set, SIGKILL
// that long after it.
Run runProgram(int killAfterMs = -1)
{
    Run run;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(QStringLiteral(CARTOBOX_EXE), {});
    if (!program.waitForStarted()) return run;
    QElapsedTimer waited;
    waited.start();
    while (!catchesTerm(program.processId()) && waited.elapsed() < 30000) QThread::msleep(2);
    QElapsedTimer timer;
    timer.start();
    ::kill(pid_t(program.processId()), SIGTERM);
    if (killAfterMs >= 0 && !program.waitForFinished(killAfterMs)) {
        ::kill(pid_t(program.processId()), SIGKILL);
        program.waitForFinished(30000);
        run.elapsedMs = timer.elapsed();
        return run;
    }
    program.waitForFinished(120000);
    run.elapsedMs = timer.elapsed();
    run.exitedByItself = program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    return run;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class RobustnessTest : public QObject {
    Q_OBJECT
private slots:
    void init() { startFresh(); }

    // 1000 games in 10 folders, half of them stored: a save that is cut off leaves the store as
    // it was or as the program wrote it whole, never a mix.
    void killedWhileSavingThousandGames()
    {
        const QString roms = testEnvironment().home() + QStringLiteral("/roms");
        const QByteArray image = makeRomImage("THOUSAND GAMES");
        for (int f = 0; f < 10; ++f) {
            const QString folder = roms + QStringLiteral("/f%1/").arg(f);
            SaveSetting(AppTitle, QStringLiteral("Folders\\Game Folders"), key2(f), folder);
            for (int g = 0; g < 100; ++g) {
                writeFile(folder + gameName(g), image);
                if (g % 2 == 0)
                    SaveSetting(AppTitle, gameSection(folder), gameName(g),
                                QStringLiteral("Stored %1-%2;Ungrouped;Default;Default").arg(f).arg(g));
            }
        }
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();
        const QString file = settingsFile();
        const QByteArray before = readAll(file);
        QVERIFY(!before.isEmpty());

        // The whole file the program writes: every game with four fields, its stored caption
        // kept, the header's caption for the others, and the settings.
        auto isWholeNewStore = [&] {
            SettingsStore_Reset();
            if (SettingsStore_Damaged(AppTitle)) return false;
            if (GetSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("DefaultGroup")).isEmpty())
                return false;
            for (int f = 0; f < 10; ++f) {
                const StoreEntries games =
                    GetAllSettings(AppTitle, gameSection(roms + QStringLiteral("/f%1/").arg(f)));
                if (games.size() != 100) return false;
                for (const auto& [name, value] : games) {
                    const QStringList fields = value.split(QLatin1Char(';'));
                    const int g = name.mid(5, 3).toInt();
                    const QString caption = g % 2 == 0 ? QStringLiteral("Stored %1-%2").arg(f).arg(g)
                                                       : QStringLiteral("Thousand Games");
                    if (fields.size() != 4 || !fields[0].startsWith(caption)) return false;
                }
            }
            return true;
        };

        // A run that is not cut off tells how long loading and saving take.
        const Run full = runProgram();
        QVERIFY(full.exitedByItself);
        QVERIFY(isWholeNewStore());

        int cutOff = 0, wroteNew = 0;
        for (int round = 0; round < 50; ++round) {
            QVERIFY(writeAll(file, before));
            const int span = int(full.elapsedMs);
            const Run run = runProgram(int(QRandomGenerator::global()->bounded(span / 2, span * 13 / 10 + 2)));
            if (!run.exitedByItself) ++cutOff;
            const QByteArray after = readAll(file);
            if (after == before) continue;
            QVERIFY2(isWholeNewStore(), qPrintable(QStringLiteral("round %1 left a torn store").arg(round)));
            ++wroteNew;
        }
        qInfo("50 rounds: %d cut off by SIGKILL, %d left the new store, one run takes %lld ms",
              cutOff, wroteNew, full.elapsedMs);
        QVERIFY(cutOff > 0);
        // No half-written copies pile up beside the store: the next start removes what killed
        // writes left (one is planted, with the note its write leaves, in case no kill hit a
        // write). Only the store, the user's own copies and the lock files of killed runs stay
        // (the writer's, its stale-removal file, the owner's).
        writeFile(file + QStringLiteral(".write-under-way"), QByteArray("-- end --\n"));
        writeFile(file + QStringLiteral(".Ab3xYz"), QByteArray("[Settings]\nhalf"));
        QVERIFY(runProgram().exitedByItself);
        QVERIFY(isWholeNewStore());
        const QStringList beside = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files);
        QVERIFY2(beside.size() <= 4, qPrintable(beside.join(QLatin1Char(' '))));
        for (const QString& name : beside)
            QVERIFY2(name == QStringLiteral("Cartobox.ini") || name.endsWith(QStringLiteral("lock")) ||
                         name == QStringLiteral("Cartobox.ini.owner"),
                     qPrintable(name));
    }

    // A hundred starts and ends, with groups, captions, game groups and folders changed in the
    // store between them: every change is kept, nothing is lost or doubled, the store stays small.
    // One settings file has one owner: a second copy says so and ends without writing, and the
    // lock of a killed copy does not keep the next start out.
    void secondCopyNeverWrites()
    {
        SaveSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("DefaultGroup"), QStringLiteral("Mine"));
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();
        QProcess first;
        first.setStandardOutputFile(QProcess::nullDevice());
        first.setStandardErrorFile(QProcess::nullDevice());
        first.start(QStringLiteral(CARTOBOX_EXE), {});
        QVERIFY(first.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!catchesTerm(first.processId()) && waited.elapsed() < 30000) QThread::msleep(2);
        const QByteArray before = readAll(settingsFile());

        QProcess second;
        second.start(QStringLiteral(CARTOBOX_EXE), {});
        QVERIFY(second.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += second.readAllStandardError()).contains("\n\nOnly one copy"), 30000);
        QVERIFY2(said.contains("Cartobox is already running (process " + QByteArray::number(first.processId())), said.constData());
        // It waits at its message: nothing of it may reach the file, whatever ends it.
        QVERIFY(!catchesTerm(second.processId()));
        ::kill(pid_t(second.processId()), SIGTERM);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(readAll(settingsFile()), before);

        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(30000));
        // The killed owner's lock is stale: the next start owns the file and saves.
        QVERIFY(QFile::exists(settingsFile() + QStringLiteral(".owner")));
        const Run next = runProgram();
        QVERIFY(next.exitedByItself);
        QVERIFY(!QFile::exists(settingsFile() + QStringLiteral(".owner")));
        SettingsStore_Reset();
        QCOMPARE(GetSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("DefaultGroup")), QStringLiteral("Mine"));
    }

    void hundredRestartsWithChanges()
    {
        struct Game {
            QString caption; // empty until the program first stored it
            QString group = QStringLiteral("Ungrouped");
        };
        const QString roms = testEnvironment().home() + QStringLiteral("/roms");
        QStringList allFolders;
        std::map<QString, std::map<QString, Game>> games; // folder -> file name -> game
        for (int f = 0; f < 4; ++f) {
            const QString folder = roms + QStringLiteral("/Folder %1/").arg(f);
            allFolders << folder;
            for (int g = 0; g < 8; ++g) {
                writeFile(folder + gameName(g), makeRomImage(QStringLiteral("FOLDER %1 GAME %2").arg(f).arg(g).toLatin1()));
                games[folder][gameName(g)] = Game{};
            }
        }
        QStringList folders = allFolders;
        QStringList groups;

        auto writeList = [](const QString& section, const QStringList& values) {
            DeleteSection(AppTitle, section);
            for (int i = 0; i < values.size(); ++i) SaveSetting(AppTitle, section, key2(i), values[i]);
        };
        auto writeGame = [&](const QString& folder, const QString& name) {
            const Game& game = games[folder][name];
            SaveSetting(AppTitle, gameSection(folder), name,
                        game.caption + QLatin1Char(';') + game.group + QStringLiteral(";Default;Default"));
        };
        auto storedGame = [&](const QString& folder, const QString& name) {
            return GetSetting(AppTitle, gameSection(folder), name);
        };
        writeList(QStringLiteral("Folders\\Game Folders"), folders);
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();

        QRandomGenerator random(20261212);
        qint64 firstSize = 0;
        for (int cycle = 0; cycle < 100; ++cycle) {
            const Run run = runProgram();
            QVERIFY2(run.exitedByItself, qPrintable(QStringLiteral("cycle %1").arg(cycle)));
            SettingsStore_Reset();
            QVERIFY(!SettingsStore_Damaged(AppTitle));

            // What the program wrote: the lists as they were, each game once with its values.
            QStringList storedGroups, storedFolders;
            for (const auto& entry : GetAllSettings(AppTitle, QStringLiteral("Group List"))) storedGroups << entry.second;
            for (const auto& entry : GetAllSettings(AppTitle, QStringLiteral("Folders\\Game Folders"))) storedFolders << entry.second;
            QCOMPARE(storedGroups, groups);
            QCOMPARE(storedFolders, folders);
            QSet<QString> captions;
            for (auto& [folder, folderGames] : games) {
                QCOMPARE(GetAllSettings(AppTitle, gameSection(folder)).size(), qsizetype(folderGames.size()));
                for (auto& [name, game] : folderGames) {
                    const QStringList fields = storedGame(folder, name).split(QLatin1Char(';'));
                    QCOMPARE(fields.size(), 4);
                    if (folders.contains(folder)) {
                        // A group that no longer exists gives "Ungrouped" at the load.
                        if (!groups.contains(game.group)) game.group = QStringLiteral("Ungrouped");
                        if (game.caption.isEmpty()) game.caption = fields[0];
                    }
                    QCOMPARE(fields[0], game.caption);
                    QCOMPARE(fields[1], game.group);
                    QVERIFY2(!captions.contains(fields[0].toLower()), qPrintable(fields[0]));
                    captions << fields[0].toLower();
                }
            }
            const qint64 size = QFileInfo(settingsFile()).size();
            if (cycle == 0) firstSize = size;
            QVERIFY2(size < firstSize + 2048, qPrintable(QStringLiteral("cycle %1: %2 bytes").arg(cycle).arg(size)));

            // One to three changes before the next start.
            for (int change = int(random.bounded(1, 4)); change > 0; --change) {
                const QString folder = allFolders[int(random.bounded(allFolders.size()))];
                const QString name = gameName(int(random.bounded(8)));
                switch (random.bounded(5)) {
                case 0:
                    if (groups.size() < 8) groups << QStringLiteral("Group %1").arg(cycle);
                    break;
                case 1:
                    if (!groups.isEmpty()) groups.removeAt(int(random.bounded(groups.size())));
                    break;
                case 2:
                    games[folder][name].caption = QStringLiteral("Caption %1-%2").arg(cycle).arg(change);
                    writeGame(folder, name);
                    break;
                case 3:
                    if (!groups.isEmpty()) {
                        games[folder][name].group = groups[int(random.bounded(groups.size()))];
                        writeGame(folder, name);
                    }
                    break;
                default:
                    if (folders.contains(folder) && folders.size() > 1) folders.removeOne(folder);
                    else if (!folders.contains(folder)) folders << folder;
                    break;
                }
            }
            writeList(QStringLiteral("Group List"), groups);
            writeList(QStringLiteral("Folders\\Game Folders"), folders);
            SettingsStore_Sync(AppTitle);
            SettingsStore_Reset();
        }
    }
};

CARTOBOX_TEST_MAIN(new RobustnessTest)

#include "tst_robustness.moc"
