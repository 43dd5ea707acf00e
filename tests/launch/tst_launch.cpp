#include "testsupport.h"

#include "launch/modWinAPI.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// A small program made by the test: waits, then writes its arguments to a file.
QString makeScript(const QString& folder, const QString& body)
{
    const QString path = writeFile(folder + "/child.sh", ("#!/bin/sh\n" + body + "\n").toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}
} // namespace

class ServicesTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QTemporaryDir m_dir;
private slots:
    void init()
    {
        m_prompts.reset();
        setPrompts(&m_prompts);
    }

    void shortPathName_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // "" = missing
        QTest::newRow("exact") << QStringList{"mario.bmp"} << "mario.bmp" << "mario.bmp";
        QTest::newRow("other case") << QStringList{"Mario.BMP"} << "mario.bmp" << "Mario.BMP";
        QTest::newRow("missing") << QStringList{"mario.gif"} << "mario.bmp" << "";
        QTest::newRow("two case matches, one exact") << QStringList{"a.srm", "A.SRM"} << "a.srm" << "a.srm";
        QTest::newRow("two case matches, none exact") << QStringList{"a.srm", "A.SRM"} << "A.srm" << "";
        QTest::newRow("blanks and quotes") << QStringList{"it's \"a\" game.smc"} << "IT'S \"A\" GAME.SMC" << "it's \"a\" game.smc";
        QTest::newRow("non-ASCII") << QStringList{QString::fromUtf8("\xc3\xa9t\xc3\xa9.sfc")} << QString::fromUtf8("\xc3\x89T\xc3\x89.sfc") << QString::fromUtf8("\xc3\xa9t\xc3\xa9.sfc");
        QTest::newRow("missing folder") << QStringList{} << "nowhere/x.smc" << "";
    }
    void shortPathName()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QTemporaryDir dir;
        for (const QString& name : files) writeFile(dir.path() + "/" + name, "x");
        const QString result = ShortPathName(dir.path() + "/" + asked);
        QCOMPARE(result, found.isEmpty() ? QString() : dir.path() + "/" + found);
        QCOMPARE(ShortPathName(""), QString());
        QCOMPARE(ShortPathName(dir.path()), dir.path());
    }

    void tempFolder()
    {
        const QString folder = TempFolder();
        QVERIFY(folder.endsWith('/'));
        QVERIFY(folder.startsWith(testEnvironment().tmp()));
        QVERIFY(QFileInfo(folder).isDir());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);
        QCOMPARE(TempFolder(), folder);
    }

    void copyFile()
    {
        const QString source = writeFile(m_dir.path() + "/new.bmp", "NEW");
        const QString target = writeFile(m_dir.path() + "/snaps/old.bmp", "OLD");
        ShellCopyFile(nullptr, source, target);
        QCOMPARE(readAll(target), QString("NEW"));
        QVERIFY(m_prompts.calls.isEmpty());
    }

    void copyFailureShowsErrorNumber()
    {
        // A folder under a regular file cannot exist, whoever we are.
        const QString blocker = writeFile(m_dir.path() + "/blocker", "x");
        ShellCopyFile(nullptr, m_dir.path() + "/missing.bmp", m_dir.path() + "/copy.bmp");
        ShellCopyFile(nullptr, blocker, blocker + "/sub/copy.bmp");
        QCOMPARE(m_prompts.calls.size(), 2);
        for (const PromptCall& call : m_prompts.calls) {
            bool number = false;
            QVERIFY(call.text.toInt(&number) > 0);
            QVERIFY(number);
            QCOMPARE(call.icon, MsgIcon::Critical);
        }
        QCOMPARE(m_prompts.calls[0].text, QString::number(ENOENT));
        QVERIFY(!QFile::exists(m_dir.path() + "/copy.bmp"));
    }

    void recycle()
    {
        const QString file = writeFile(m_dir.path() + "/save.srm", "SAVE");
        QDir(testEnvironment().dataHome()).removeRecursively();
        ShellRecycleFile(file);
        QVERIFY(!QFile::exists(file));
        QVERIFY(QFile::exists(testEnvironment().dataHome() + "/Trash/files/save.srm"));
        ShellRecycleFile(m_dir.path() + "/missing.srm"); // silent
        QVERIFY(m_prompts.calls.isEmpty());
    }

    void browseCancelled()
    {
        m_prompts.textAnswers = {std::nullopt, QString("/roms")};
        const auto cancelled = BrowseForFolder(nullptr, "Select a folder");
        QVERIFY(!cancelled.has_value());
        QCOMPARE(BrowseForFolder(nullptr, "Select a folder").value(), QString("/roms"));
        QCOMPARE(m_prompts.calls[0].text, QString("Select a folder"));
    }

    // The waiting words return only once the child has finished.
    void shellAndWaitWaits_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("ShellAndWait") << "ShellAndWait";
        QTest::newRow("shellthenclose") << "SHELLTHENCLOSE";
        QTest::newRow("runthenexit") << "runThenExit";
    }
    void shellAndWaitWaits()
    {
        QFETCH(QString, word);
        QTemporaryDir dir;
        const QString out = dir.path() + "/out.txt";
        const QString script = makeScript(dir.path(), "sleep 0.5\nprintf '%s|' \"$@\" > \"" + out + "\"");
        const QString game = dir.path() + "/My \"Game\"; $(touch pwned) -x.smc";
        ShellAndWait({script, {"-tr", game}}, word);
        QCOMPARE(readAll(out), "-tr|" + game + "|");
        QVERIFY(!QFile::exists(dir.path() + "/pwned"));
        QVERIFY(!QFile::exists("pwned"));
        QCOMPARE(ShellAndWait_HeldProcess(), 0);
    }

    void runReturnsAtOnce()
    {
        QTemporaryDir dir;
        const QString out = dir.path() + "/out.txt";
        const QString script = makeScript(dir.path(), "sleep 1\necho done > \"" + out + "\"");
        QElapsedTimer timer;
        timer.start();
        ShellAndWait({script, {}}, "Run");
        QVERIFY(timer.elapsed() < 900);
        QVERIFY(!QFile::exists(out));
        QVERIFY(ShellAndWait_HeldProcess() != 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        ShellAndWait({script, {}}, "close"); // releases the handle, shows nothing
        QVERIFY(m_prompts.calls.isEmpty());
        QCOMPARE(ShellAndWait_HeldProcess(), 0);
    }

    void closeWithoutProcessAndUnknownWords()
    {
        ShellAndWait({"/bin/true", {}}, "CLOSE");
        QCOMPARE(m_prompts.messages(), QStringList{"No App Shelled!"});
        QCOMPARE(m_prompts.calls.first().icon, MsgIcon::None);
        QCOMPARE(m_prompts.calls.first().title, QString("Cartobox"));
        m_prompts.reset();
        QTemporaryDir dir;
        const QString out = dir.path() + "/out.txt";
        const QString script = makeScript(dir.path(), "echo x > \"" + out + "\"");
        ShellAndWait({script, {}}, "start");
        QTest::qWait(300);
        QVERIFY(!QFile::exists(out));
        QVERIFY(m_prompts.calls.isEmpty());
    }

    void commandText()
    {
        const CommandLine command{"/emu/snes9x", {"-tr", "/roms/My Game.smc"}};
        QCOMPARE(command.text(), QString("/emu/snes9x -tr \"/roms/My Game.smc\""));
    }
};

CARTOBOX_TEST_MAIN(new ServicesTest)
#include "tst_launch.moc"
