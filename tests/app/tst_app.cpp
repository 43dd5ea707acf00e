/*
 * Checks the program's text routines, how message boxes fit long texts, the lock beside the
 * settings file, the event log, long work run off the window's thread, and the languages. Each
 * group is its own QObject whose private slots run as test functions, and a function named x_data
 * feeds rows to x through QFETCH. Several groups change process-wide state (the event log sink,
 * DebugMode, the installed language, the environment). They put it back in init, cleanup or a
 * qScopeGuard, so later functions start from the same state.
 */
#include "testsupport.h"
#include "sourcetexts.h"

#include "ui/frmAbout.h"
#include "ui/frmEventLog.h"
#include "settings/language.h"
#include "ground/longworkwindow.h"
#include "ground/modDeclarations.h"
#include "ground/modMain.h"

#include "ground/ownerlock.h"
#include "ground/qtprompts.h"
#include "settings/frmSettings.h"
#include "app/startup.h"
#include "verify/modVerify.h"
#include "history/modHistory.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>
#include <QProcessEnvironment>

#include <atomic>

#include <sys/stat.h>
#include <unistd.h>

class TextRoutinesTest : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("debug");
        // Only a lone /debug after the program name turns debugging on, in any letter case; a
        // blank before it, a further word or the hyphen form leave it off.
        QTest::newRow("lower") << QStringList{"cartobox", "/debug"} << true;
        QTest::newRow("mixed case") << QStringList{"cartobox", "/DeBuG"} << true;
        QTest::newRow("none") << QStringList{"cartobox"} << false;
        QTest::newRow("leading blank") << QStringList{"cartobox", " /debug"} << false;
        QTest::newRow("further word") << QStringList{"cartobox", "/debug", "x"} << false;
        QTest::newRow("hyphen") << QStringList{"cartobox", "-debug"} << false;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, debug);
        QCOMPARE(IsDebugCommandLine(CommandLineText(arguments)), debug);
    }

    void imageTypes()
    {
        // The table must be filled before it is read. Its order bmp, gif, jpg, png is the order in
        // which FindSnapshot and ChangeSnapshot try extensions.
        ImageTypes_Fill();
        QCOMPARE(ImageTypes[0].Description, QString("Bitmap Image (*.bmp)"));
        QCOMPARE(ImageTypes[1].Extension, QString("gif"));
        QCOMPARE(ImageTypes[2].Description, QString("JPEG Image (*.jpg)"));
        QCOMPARE(ImageTypes[2].Extension, QString("jpg"));
        QCOMPARE(ImageTypes[3].Description, QString("PNG Image (*.png)"));
        QCOMPARE(ImageTypes[3].Extension, QString("png"));
    }

    // "System Info..." is there only when a system-information program is installed to start.
    void aboutBoxSystemInfo()
    {
        frmAbout about;
        const QPushButton* button = about.findChild<QPushButton*>("cmdSysInfo");
        QVERIFY(button);
        // isVisibleTo asks whether the button would show with the dialog, which is never shown
        // here.
        QCOMPARE(button->isVisibleTo(&about), !frmAbout::systemInfoProgram().isEmpty());
    }

    void inStrLast_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("position");
        // Positions are one-based and 0 means not found: the last "/" of the twelve characters is
        // the twelfth, and the last dot of "a.b.smc" is the fourth.
        QTest::newRow("last separator") << "/games/snes/" << "/" << 12;
        QTest::newRow("no dot") << "readme" << "." << 0;
        // Matches may overlap: "aa" is found last at position 2 of "aaa".
        QTest::newRow("overlapping") << "aaa" << "aa" << 2;
        QTest::newRow("extension") << "a.b.smc" << "." << 4;
        QTest::newRow("empty find") << "abc" << "" << 0;
    }
    void inStrLast()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(int, position);
        QCOMPARE(InStrLast(text, find), position);
    }

    void getField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("isNull");
        // Fields count from 1. A field past the last one comes back as a null string, told apart
        // from an empty field by isNull.
        QTest::newRow("middle") << "a;b;c" << 2 << ";" << "b" << false;
        QTest::newRow("first") << "a;b;c" << 1 << ";" << "a" << false;
        QTest::newRow("empty last field") << "a;b;" << 3 << ";" << "" << false;
        QTest::newRow("beyond last") << "a;b;c" << 4 << ";" << "" << true;
        // An empty delimiter gives a null result even for field 1.
        QTest::newRow("empty delimiter") << "a;b;c" << 1 << "" << "" << true;
        QTest::newRow("two-character delimiter") << "a;b,c;d" << 2 << ";," << "b,c" << false;
        // The field keeps its blanks: " b " comes back as it is.
        QTest::newRow("trimmed text, untrimmed field") << "  a; b ;c  " << 2 << ";" << " b " << false;
        QTest::newRow("no delimiter in text") << "title" << 1 << ";" << "title" << false;
        QTest::newRow("no delimiter, second") << "title" << 2 << ";" << "" << true;
        // Empty text holds one empty field, not a null one.
        QTest::newRow("empty text") << "" << 1 << ";" << "" << false;
    }
    void getField()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, delimiter);
        QFETCH(QString, field);
        QFETCH(bool, isNull);
        const QString result = GetField(text, index, delimiter);
        QCOMPARE(result, field);
        // QCOMPARE of two QStrings treats null and empty as equal, so null-ness is checked on its
        // own.
        QCOMPARE(result.isNull(), isNull);
    }

    void paths()
    {
        // AddBackslash trims blanks and ends the path in exactly one separator; a blank path
        // becomes empty, not "/".
        QCOMPARE(AddBackslash("  /roms  "), QString("/roms/"));
        QCOMPARE(AddBackslash("/"), QString("/"));
        QCOMPARE(AddBackslash("   "), QString(""));
        QCOMPARE(GetFileName("/roms/game.smc"), QString("game.smc"));
        // A path ending in a separator has no file name and comes back whole.
        QCOMPARE(GetFileName("/roms/"), QString("/roms/"));
        QCOMPARE(GetFileName("game.smc"), QString("game.smc"));
        QCOMPARE(ChangeExtension("game.smc", "srm"), QString("game.srm"));
        // An empty name becomes "New File" with the extension, and only the last extension of
        // "a.b.c" is replaced.
        QCOMPARE(ChangeExtension("", "txt"), QString("New File.txt"));
        QCOMPARE(ChangeExtension("a.b.c", "x"), QString("a.b.x"));
        QCOMPARE(ChangeExtension("noext", "bmp"), QString("noext.bmp"));
    }

    void formatCaption_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::newRow("words") << "SUPER MARIO WORLD" << "Super Mario World";
        QTest::newRow("roman numerals") << "FINAL FANTASY III" << "Final Fantasy III";
        QTest::newRow("three-letter group") << "NBA JAM" << "NBA Jam";
        // A digit after a letter gets a blank before it: "FIGHTER2" gives "Fighter 2", and "X2"
        // gives "X 2".
        QTest::newRow("digit after letter") << "STREET FIGHTER2" << "Street Fighter 2";
        QTest::newRow("ampersand") << "MARIO&WARIO" << "Mario & Wario";
        QTest::newRow("control character") << QString("ZELDA3") + QChar(1) << "Zelda 3";
        QTest::newRow("letter then digit") << "MEGA MAN X2" << "Mega Man X 2";
        QTest::newRow("digit after blank") << "STREET FIGHTER 2" << "Street Fighter 2";
        QTest::newRow("apostrophe year") << "NHL '95" << "NHL '95";
        QTest::newRow("apostrophe letter") << "ROCK'N ROLL" << "Rock'n Roll";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks and controls") << QString("  ") + QChar(7) + QChar(31) + " " << "";
        // A character outside ASCII is dropped, not replaced: "CAFÉ" gives "Caf".
        QTest::newRow("non-ASCII dropped") << QString::fromUtf8("CAF\xc3\x89 RACER") << "Caf Racer";
        QTest::newRow("word that begins with a group") << "FFACTOR BSIDE" << "FFactor BSide";
        // A closing bracket is followed by a blank even at the end, so this caption ends in one.
        QTest::newRow("usa in brackets") << "MARIO(USA)" << "Mario (USA) ";
        QTest::newRow("punctuation to the end") << "A.B.C.D.E.F!G" << "A. B. C. D. E. F! G";
        QTest::newRow("equals and plus") << "A=B+C" << "A = B + C";
        QTest::newRow("digits after brackets") << "X[1]{2}(3)" << "X [ 1] { 2} ( 3) ";
        QTest::newRow("digits then letters") << "WWF ROYAL RUMBLE" << "WWF Royal Rumble";
        QTest::newRow("word starts after separators") << "STAR_FOX-SFX*RPG" << "Star_Fox-SFX*RPG";
        QTest::newRow("i after capital I only") << "PII" << "Pii";
        // A run of blanks shrinks to a single blank.
        QTest::newRow("long run of blanks") << "A     B" << "A B";
    }
    void formatCaption()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QCOMPARE(FormatCaption(title), caption);
    }
};

// Long texts in boxes: a part that fits is shown, the whole scrolls in the details.
class BoxTextTest : public QObject {
    Q_OBJECT
private slots:
    void fitForBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");    // shown
        QTest::addColumn<bool>("details"); // the whole kept apart
        // A text that fits is shown whole, with CR LF turned into LF, and nothing goes to the
        // details.
        QTest::newRow("short") << "One\r\nTwo" << 2 << false;
        // Eight lines of 40 000 characters each stay a line, cut to the box's width, while the
        // whole text goes to the details.
        QTest::newRow("eight 40 KB lines") << QStringList(8, QString(40000, 'x')).join("\r\n") << 8 << true;
        QTest::newRow("many lines") << QStringList(500, "line").join("\r\n") << kBoxLines + 1 << true;
        // One line of 50 000 words, 249 999 characters, is shown as a single cut line.
        QTest::newRow("50 000 arguments") << QStringList(50000, "-arg").join(' ') << 1 << true;
    }
    void fitForBox()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, details);
        const FittedText fitted = FitForBox(text);
        const QStringList shown = fitted.Shown.split('\n');
        QCOMPARE(shown.size(), lines);
        // Each shown line holds at most kBoxColumns + 1 characters, and the details at most
        // kDetailsKept + 2.
        for (const QString& line : shown) QVERIFY(line.size() <= kBoxColumns + 1);
        QCOMPARE(!fitted.Details.isEmpty(), details);
        QVERIFY(fitted.Details.size() <= kDetailsKept + 2);
        if (!details) QCOMPARE(fitted.Shown, QString(text).replace("\r\n", "\n"));
    }

    void readableTail_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("tail");
        // ReadableTail(output, 2, 40) keeps the last two lines, each at most 40 characters.
        // Trailing blank lines are dropped, so "c" and "d" remain, joined with CR LF.
        QTest::newRow("last lines, blank end left out") << "a\nb\nc\nd\n\n" << "c\r\nd";
        // Control characters are written as \x and two hex digits, so terminal colour codes show
        // as text.
        QTest::newRow("terminal colours escaped") << "\x1b[31mred\x1b[0m\r\n" << "\\x1b[31mred\\x1b[0m";
        QTest::newRow("binary") << QString::fromLatin1("\x01\x02ok\x7f") << "\\x01\\x02ok\\x7f";
        // A 50-character line is cut to 40 and ends in an ellipsis character; a line of exactly 40
        // is kept as it is.
        QTest::newRow("long line cut") << QString(50, 'x') << QString(40, 'x') + QChar(0x2026);
        QTest::newRow("line of the width kept") << QString(40, 'x') << QString(40, 'x');
    }
    void readableTail()
    {
        QFETCH(QString, output);
        QFETCH(QString, tail);
        QCOMPARE(ReadableTail(output, 2, 40), tail);
    }

    // The real box stays within the screen with a text of 10 MB, and opens at once.
    void realBoxFitsTheScreen()
    {
        QtPrompts real;
        QString junk;
        // 163 840 lines, each one character repeated 63 times plus a newline, make 10 485 760
        // characters.
        for (int i = 0; i < 10 * 1024 * 1024 / 64; ++i) junk += QString(63, QChar(0x20 + i % 90)) + '\n';
        QSize size;
        bool scrolls = false;
        // Fires once messageBox's own event loop is running. Without a modal box, size stays
        // invalid and the check below fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            size = box->frameGeometry().size();
            scrolls = box->findChild<QTextEdit*>() != nullptr;
            box->accept();
        });
        QElapsedTimer clock;
        clock.start();
        real.messageBox(junk, "Cartobox", MsgButtons::OK, MsgIcon::Critical);
        // The box must open and be answered within five seconds, however long the text.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(size.isValid());
        const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(size.height() <= screen.height() && size.width() <= screen.width(),
                 qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
        // The whole text sits in a scrolling QTextEdit inside the box.
        QVERIFY(scrolls);
    }
};

// The lock beside the settings file: only a live copy here keeps another out without a word;
// anything else is described, and taken over only when asked to.
class OwnerLockTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The lock file lies in this object's own temporary folder, which is removed along with the
    // object.
    QString lockName() const { return m_dir.path() + "/Cartobox.ini.owner"; }
private slots:
    // Runs before every function and every data row, so each starts without a lock file.
    void init() { QFile::remove(lockName()); }

    void doubtfulLocks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("folder") << "folder" << "is a folder, not a file";
        QTest::newRow("FIFO") << "fifo" << "is a FIFO (named pipe), not a file";
        QTest::newRow("garbage") << "garbage" << "cannot be read as a lock";
        // This process's own pid, but in a lock that names another computer: a pid from there says
        // nothing here, so the lock is doubtful.
        QTest::newRow("another computer") << "host" << "on the computer \"elsewhere.example\"";
    }
    void doubtfulLocks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        if (kind == "folder") QVERIFY(QDir().mkpath(lockName() + "/inside"));
        // A named pipe at the lock's path. Opening one for reading waits for a writer, and the
        // five-second bound below would catch take waiting on it.
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(lockName()).constData(), 0600), 0);
        if (kind == "garbage") writeFile(lockName(), "\x01\x02 not a lock");
        // The lock is written as pid, program name and computer, one per line.
        if (kind == "host") writeFile(lockName(), QByteArray::number(::getpid()) + "\nCartobox\nelsewhere.example\n");
        OwnerLock lock(lockName());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(lock.take(), OwnerLock::State::Doubtful);
        QVERIFY(clock.elapsed() < 5000);
        // The description must name the lock's path and what was found there.
        QVERIFY2(lock.doubtText().contains(lockName()) && lock.doubtText().contains(said), qPrintable(lock.doubtText()));
        QVERIFY(lock.takeOver());
        QVERIFY(QFileInfo(lockName()).isFile());
        // What stood there that was not a lock file is kept, moved aside.
        if (kind == "folder") QVERIFY(QFileInfo::exists(lock.movedTo() + "/inside"));
        if (kind == "fifo") QVERIFY(QFileInfo::exists(lock.movedTo()));
    }

    void liveCopyHereKeepsOut()
    {
        // QLockFile writes this process's pid into the file it holds.
        QLockFile other(lockName());
        QVERIFY(other.tryLock());
        // The holder is this very process, which is alive: another copy is kept out.
        OwnerLock lock(lockName());
        QCOMPARE(lock.take(), OwnerLock::State::RunningHere);
        QCOMPARE(lock.pid(), qint64(::getpid()));
        // unlock removes the file, so the next take owns the lock.
        other.unlock();
        QCOMPARE(lock.take(), OwnerLock::State::Owned);
    }
};

class EventLogTest : public QObject {
    Q_OBJECT
    MemoryLog m_log;
    ScriptedPrompts m_prompts;
private slots:
    void init()
    {
        // Each function starts from reset process state, an empty in-memory log, and prompts that
        // are recorded instead of shown.
        resetProcessState();
        m_log.text.clear();
        m_prompts.attach();
        setEventLogSink(&m_log);
    }
    void cleanup()
    {
        // The event log window can outlive the function that made it. It is deleted here and
        // DebugMode is switched off, so the next function starts without either.
        if (frmEventLog* log = frmEventLog::instance()) delete log;
        DebugMode = false;
    }

    void linesAndContinuations()
    {
        DebugMode = true;
        AddToEventLog("Importing files from: /x/...");
        // true continues the last line instead of opening a new one, and each new line begins with
        // CR LF.
        AddToEventLog("Done.", true);
        AddToEventLog("GameList array cleared.");
        QCOMPARE(m_log.text, QString("\r\nImporting files from: /x/...Done.\r\nGameList array cleared."));
    }

    void nothingWithoutDebugMode()
    {
        // Without DebugMode a line creates no window, even with the window sink installed.
        DebugMode = false;
        EventLogWindowSink windowSink;
        setEventLogSink(&windowSink);
        AddToEventLog("anything");
        QVERIFY(frmEventLog::instance() == nullptr);
    }

    void showErrorText()
    {
        DebugMode = true;
        // The box shows the text with the number in brackets, the source after "Accured in", then
        // a fixed closing line; the log gets "Error: number, source".
        ShowError(0, "An unexpected error accured!", "cmdRomFolders_Add_Click");
        QCOMPARE(m_prompts.calls.size(), 1);
        const PromptCall call = m_prompts.calls.first();
        QCOMPARE(call.text, QString("An unexpected error accured! (0)\r\nAccured in "
                                    "cmdRomFolders_Add_Click\r\n\r\nI'll try to solve the problem!"));
        QCOMPARE(call.title, QString("Error"));
        QCOMPARE(call.icon, MsgIcon::Critical);
        QCOMPARE(call.buttons, MsgButtons::OK);
        QCOMPARE(m_log.text, QString("\r\nError: 0, cmdRomFolders_Add_Click"));
        m_prompts.reset();
        // A negative number is shown in signed decimal.
        ShowError(-2147024894, "File not found", "launchEmu");
        QCOMPARE(m_prompts.calls.first().text,
                 QString("File not found (-2147024894)\r\nAccured in launchEmu\r\n\r\n"
                         "I'll try to solve the problem!"));
    }

    // The window comes into being with the first line and says so first.
    void windowCreatedOnFirstUse()
    {
        DebugMode = true;
        EventLogWindowSink windowSink;
        setEventLogSink(&windowSink);
        AddToEventLog("continued", true);
        frmEventLog* log = frmEventLog::instance();
        QVERIFY(log);
        QVERIFY(log->isVisible());
        QCOMPARE(log->windowTitle(), QString("Event Log"));
        // A first window opens with two CR LF and a header line, and the continuation joins the
        // header directly.
        QCOMPARE(log->text(), QString("\r\n\r\n=== Loaded Event Log ===continued"));
        // The text field shows the same text with LF, and the cursor sits at its end, so the
        // newest line is in view.
        QCOMPARE(log->txtEventLog()->toPlainText(), QString("\n\n=== Loaded Event Log ===continued"));
        QCOMPARE(log->txtEventLog()->textCursor().position(),
                 log->txtEventLog()->toPlainText().size());
    }

    void closingDiscardsTheLog()
    {
        DebugMode = true;
        EventLogWindowSink windowSink;
        setEventLogSink(&windowSink);
        AddToEventLog("first");
        QVERIFY(frmEventLog::instance()->close());
        // Closing deletes the window later; delivering the deferred deletions makes that happen
        // now, so instance() becomes null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(frmEventLog::instance() == nullptr);
        AddToEventLog("second");
        // The new window starts afresh: "first" is gone.
        QCOMPARE(frmEventLog::instance()->text(), QString("\r\n\r\n=== Loaded Event Log ===\r\nsecond"));
    }
};

// Long work runs off the window's thread; a window shows how far it is once it takes longer than
// a quarter second, and its Cancel stops the work at its next step.
class LongWorkTest : public QObject {
    Q_OBJECT
private slots:
    void quickWorkShowsNothing()
    {
        QThread* ranOn = nullptr;
        // LongWork_Run returns true when the work ran to its end, and here the work ran on another
        // thread.
        QVERIFY(LongWork_Run(nullptr, "Quick", [&](LongWork& work) {
            ranOn = QThread::currentThread();
            work.progress(1, 1, "done");
        }));
        QVERIFY(ranOn && ranOn != QThread::currentThread());
        // Quick work ends before the window's quarter second, so no visible "frmLongWork" window
        // is left behind.
        for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(widget->objectName() != "frmLongWork" || !widget->isVisible());
    }

    void slowWorkIsShownAndCancelled()
    {
        // Atomic because the work's thread counts while this thread reads the count.
        std::atomic_int steps = 0;
        QString shownText;
        // At 700 ms the window, due after a quarter second, is showing; the timer reads its label
        // and clicks its push button.
        QTimer::singleShot(700, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<QProgressDialog*>(widget); window && window->objectName() == "frmLongWork" && window->isVisible()) {
                    shownText = window->labelText();
                    window->findChild<QPushButton*>()->click();
                }
        });
        const bool ended = LongWork_Run(nullptr, "Slow", [&](LongWork& work) {
            // Up to 200 steps of 20 ms, about four seconds in all, each one first asking
            // stopped(), so the click ends the loop at the next step.
            for (int i = 0; i < 200 && !work.stopped(); ++i) {
                work.progress(i, 200, QString("step %1").arg(i));
                ++steps;
                QThread::msleep(20);
            }
        });
        // A cancelled run returns false and stops well before step 200.
        QVERIFY(!ended);
        QVERIFY2(shownText.startsWith("step "), qPrintable(shownText));
        QVERIFY(steps < 200);
    }

    // What the window says: how far the work is, its rate and the time left, once it has run a
    // second and done something; before that, and without a total, only what it does.
    void label_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("label");
        // 5 done in 2 s is 2.5 a second, so the 5 left take 2 s.
        QTest::newRow("halfway") << qint64(5) << qint64(10) << qint64(2000) << "Reading\n5 of 10, 2.5 a second, about 2 s left";
        // 100 done in 10 s is 10 a second, so the 9 900 left take 990 s, shown as 16 min 30 s.
        QTest::newRow("long left") << qint64(100) << qint64(10000) << qint64(10000) << "Reading\n100 of 10000, 10 a second, about 16 min 30 s left";
        // Before one second, without a total, or with nothing done, only the work's name is shown.
        QTest::newRow("first second") << qint64(5) << qint64(10) << qint64(900) << "Reading";
        QTest::newRow("no total") << qint64(5) << qint64(0) << qint64(5000) << "Reading";
        QTest::newRow("nothing done") << qint64(0) << qint64(10) << qint64(5000) << "Reading";
    }
    void label()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(qint64, elapsed);
        QFETCH(QString, label);
        const QLocale before;
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        // The C locale fixes the decimal point as "."; the guard puts the earlier default back.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(LongWork_Label("Reading", done, total, elapsed), label);
    }
};

// The language spoken: the desktop's as gettext reads it, or the one chosen; the translations
// complete and in step with the sources.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void resolved_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("nothing set") << "System" << "" << "" << "" << "en";
        QTest::newRow("LANG German") << "System" << "" << "" << "de_DE.UTF-8" << "de";
        // LC_ALL is read before LANG.
        QTest::newRow("LC_ALL before LANG") << "System" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << "fr";
        // LANGUAGE is a list read in order, and its first language with a translation wins: pt_BR
        // has none here, so French.
        QTest::newRow("LANGUAGE list, first spoken") << "System" << "pt_BR:fr:de" << "" << "en_GB.UTF-8" << "fr";
        // With the C locale, LANGUAGE is ignored.
        QTest::newRow("LANGUAGE ignored for C") << "System" << "de" << "C" << "" << "en";
        QTest::newRow("unknown language") << "System" << "" << "" << "pt_BR.UTF-8" << "en";
        // Territory, encoding and modifier are dropped: de_AT@euro speaks German.
        QTest::newRow("modifier") << "System" << "" << "" << "de_AT@euro" << "de";
        // A chosen language wins over the whole environment.
        QTest::newRow("chosen English") << "English" << "de" << "" << "de_DE.UTF-8" << "en";
        QTest::newRow("chosen French") << QStringLiteral("Fran\u00E7ais") << "" << "" << "de_DE.UTF-8" << "fr";
        QTest::newRow("chosen German") << "Deutsch" << "" << "" << "" << "de";
    }
    void resolved()
    {
        QFETCH(QString, choice);
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, spoken);
        // An empty environment, not the process's own, so only the row's variables count.
        QProcessEnvironment environment;
        if (!language.isEmpty()) environment.insert("LANGUAGE", language);
        if (!lcAll.isEmpty()) environment.insert("LC_ALL", lcAll);
        if (!lang.isEmpty()) environment.insert("LANG", lang);
        QCOMPARE(Language_Resolve(choice, environment), spoken);
    }

    // Every .ts file: no entry unfinished, obsolete or vanished, every source of the others.
    void translationsComplete()
    {
        QMap<QString, QStringList> sources;
        for (const QString& name : QDir(TRANSLATIONS_DIR).entryList({"*.ts"})) {
            QFile file(QString(TRANSLATIONS_DIR) + "/" + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            QString context, source, type, text;
            bool emptyForm = false;
            while (!xml.atEnd()) {
                xml.readNext();
                // The context's name, then each message's source, are remembered for the
                // translation that follows them.
                if (xml.isStartElement() && xml.name() == QLatin1String("name")) context = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("source")) source = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                    // The type attribute (unfinished, obsolete, vanished) must be absent for the
                    // entry to pass.
                    type = xml.attributes().value("type").toString();
                    text.clear();
                    emptyForm = false;
                } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    // Every plural form of a count is written, not only the first.
                    const QString form = xml.readElementText();
                    emptyForm = emptyForm || form.isEmpty();
                    text += form;
                } else if (xml.isCharacters()) {
                    // Character data inside and between the translation's elements makes up its
                    // text, which the check trims.
                    text += xml.text();
                } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                    // Each translation needs no type, some text and no empty plural form; a
                    // failure names the file, context and source.
                    QVERIFY2(type.isEmpty() && !text.trimmed().isEmpty() && !emptyForm,
                             qPrintable(name + ": " + context + ": " + source + " is " + (type.isEmpty() ? "empty" : type)));
                    sources[name] << context + "|" + source;
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(name + ": " + xml.errorString()));
        }
        // There must be exactly two translation files, holding the same context|source entries in
        // the same order.
        QCOMPARE(sources.size(), 2);
        QCOMPARE(sources.first(), sources.last());
    }

    // A text a user sees is never left out of the translation: a literal given to something that
    // shows text, or a sentence anywhere, goes through tr() unless it stays English on purpose.
    void everyVisibleTextMarked()
    {
        // The source folders searched; a folder left out of this list is not checked.
        const QStringList rooms{"app",    "archive", "ground", "collection", "couch",   "covers",   "emufiles",  "export", "facts",
                                "history", "launch",  "library",    "lists",   "media",    "patch",     "profiler",
                                "rename",  "resume",  "rominfo", "settings",   "snapshots", "ui",     "verify"};
        const QStringList unmarked = SourceTexts_Unmarked(SOURCE_DIR, rooms);
        // Each finding is printed first, so a failure shows every file:line.
        for (const QString& text : unmarked) qWarning("unmarked: %s", qPrintable(text));
        QVERIFY2(unmarked.isEmpty(), qPrintable(QString::number(unmarked.size()) + " texts are not marked for translation"));
    }

    // Counts take the language's plural forms; numbers, sizes and dates its locale's form (also
    // when the system's locale is another, as LANGUAGE=de over LANG=C).
    void countsAndDatesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("many");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("oneRead");
        QTest::addColumn<QString>("manyRead");
        QTest::addColumn<QString>("played");
        QTest::newRow("German") << "de" << 1234 << true << "1 Spiel, gelesen (1,5 MB)." << "1.234 Spiele, alle gelesen (2.048,5 MB)."
                                << "Gespielt: 1.234-mal, insgesamt 2 Std. 05 Min.; zuletzt am 03.02.26 18:05";
        QTest::newRow("French") << "fr" << 1234 << true << "1 jeu, lu (1,5 Mo)." << QStringLiteral("1\u202F234 jeux, tous lus (2\u202F048,5 Mo).")
                                << QStringLiteral("Jou\u00E9 : 1\u202F234 fois, 2 h 05 min en tout ; derni\u00E8re fois le 03/02/2026 18:05");
        // English as it always read (its forms of large numbers and dates are the system's own).
        QTest::newRow("English") << "en" << 12 << false << "1 game, read (1.5 MB)." << "12 games, all read (20.5 MB)."
                                 << "Played: 12 times, 2 h 05 min in all";
    }
    void countsAndDatesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, many);
        QFETCH(bool, dated);
        QFETCH(QString, oneRead);
        QFETCH(QString, manyRead);
        QFETCH(QString, played);
        // The guard removes the language however the function ends.
        QVERIFY(Language_Install(language));
        const auto back = qScopeGuard([] { Language_Remove(); });
        // Sizes are read in MB of a million bytes: 1 500 000 bytes is 1.5 MB and 2 048 500 000 is
        // 2 048.5 MB, grouped in the language's form.
        QCOMPARE(Verify_ReadText(1, 1, 1500000), oneRead);
        QCOMPARE(Verify_ReadText(many, many, many == 1234 ? 2048500000 : 20500000), manyRead);
        GameHistory history;
        history.Known = true;
        history.Plays = many;
        // 2 h 5 min in milliseconds: 7 500 000.
        history.PlayedMs = (2 * 3600 + 5 * 60) * 1000;
        // Only the German and French rows give a last play, whose date follows the total.
        if (dated) history.LastPlayed = QDateTime(QDate(2026, 2, 3), QTime(18, 5));
        QCOMPARE(History_Summary(history), played);
    }

    // Numbers and dates take the spoken language's forms when the system gives another's: in a
    // usual desktop session LANGUAGE=de over LANG=C.UTF-8, whose QLocale::system() is named
    // "de_DE" while its forms are English.
    void formsOfTheSpokenLanguage_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("forms");
        // Under LANGUAGE=de, LANG=C.UTF-8 still gives English forms: Language_FormsOf goes by
        // LC_ALL and LANG, not by LANGUAGE.
        QTest::newRow("C.UTF-8") << "" << "C.UTF-8" << "en";
        QTest::newRow("nothing set") << "" << "" << "en";
        QTest::newRow("Austrian") << "" << "de_AT.UTF-8" << "de";
        QTest::newRow("LC_ALL first") << "fr_CA.UTF-8" << "en_GB.UTF-8" << "fr";
    }
    void formsOfTheSpokenLanguage()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, forms);
        QProcessEnvironment environment;
        environment.insert("LANGUAGE", "de");
        if (!lcAll.isEmpty()) environment.insert("LC_ALL", lcAll);
        if (!lang.isEmpty()) environment.insert("LANG", lang);
        QCOMPARE(Language_FormsOf(environment), forms);
    }
    void desktopSessionGetsGermanForms()
    {
        // The environment is saved and put back by the guard, which also removes the language.
        const QByteArray lang = qgetenv("LANG"), language = qgetenv("LANGUAGE"), lcAll = qgetenv("LC_ALL");
        const auto restore = qScopeGuard([&] {
            qputenv("LANG", lang);
            qputenv("LANGUAGE", language);
            qputenv("LC_ALL", lcAll);
            Language_Remove();
        });
        qputenv("LANG", "C.UTF-8");
        qputenv("LANGUAGE", "de");
        qunsetenv("LC_ALL");
        // The German resolved from the real environment gives German number forms even though LANG
        // is C.UTF-8.
        QVERIFY(Language_Install(Language_Resolve("System", QProcessEnvironment::systemEnvironment())));
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QString("1.234,5"));
        QCOMPARE(Verify_ReadText(1, 1, 2300000), QString("1 Spiel, gelesen (2,3 MB)."));
    }

    // General Options keeps the choice at once, for the next start.
    void chosenInGeneralOptions()
    {
        resetProcessState();
        frmSettings window(nullptr);
        auto* choice = window.findChild<QComboBox*>("cboLanguage");
        QVERIFY(choice);
        // The first entry, the desktop's language, stores System.
        QCOMPARE(choice->currentText(), QString("The desktop's language"));
        QCOMPARE(choice->currentData().toString(), QString("System"));
        // Changing the entry writes the setting at once; index 2 stores Deutsch, which resolves to
        // de.
        choice->setCurrentIndex(2);
        QCOMPARE(Language_Setting(), QString("Deutsch"));
        QCOMPARE(Language_Resolve(Language_Setting(), QProcessEnvironment()), QString("de"));
        // The setting is put back so later functions start with the desktop's language.
        Language_SetSetting("System");
    }

    // The main window in German and in French; in English again after.
    void mainWindowSpeaksIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("gameMenu");
        QTest::addColumn<QString>("fixedGroup");
        QTest::newRow("German") << "de" << QStringList{"&Optionen", "&Bearbeiten", "&Ansicht", "&Hilfe"}
                                << "Spiel in allen Gruppen suchen (Strg+F)" << QString::fromUtf8("Spiel&st\u00E4nde") << "Ohne Gruppe";
        QTest::newRow("French") << "fr" << QStringList{"&Options", QString::fromUtf8("\u00C9&dition"), "&Affichage", "Aid&e"}
                                << "Chercher un jeu dans tous les groupes (Ctrl+F)" << QString::fromUtf8("Sau&vegardes d\u2019\u00E9tat")
                                << "Sans groupe";
        QTest::newRow("English") << "en" << QStringList{"&Options", "&Edit", "&View", "&Help"} << "Find a game in every group (Ctrl+F)"
                                 << "Sa&ve States" << "Ungrouped";
    }
    void mainWindowSpeaksIt()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, menus);
        QFETCH(QString, search);
        QFETCH(QString, gameMenu);
        QFETCH(QString, fixedGroup);
        resetProcessState();
        QVERIFY(Language_Install(language));
        const auto english = qScopeGuard([] { Language_Remove(); });
        std::unique_ptr<frmMain> window(Main(""));
        QStringList shown;
        // Only menus that are visible in the menu bar count.
        for (QAction* menu : window->menuBar()->actions())
            if (menu->isVisible()) shown << menu->text();
        QCOMPARE(shown, menus);
        QCOMPARE(window->txtFilter()->placeholderText(), search);
        QStringList entries;
        for (QAction* entry : window->mnuRomMenu()->actions()) entries << entry->text();
        QVERIFY2(entries.contains(gameMenu), qPrintable(entries.join('|')));
        // The fixed group in the language, shown by its stored name.
        const int fixed = window->cboGroupList()->findText(fixedGroup);
        QVERIFY(fixed >= 0);
        window->cboGroupList()->setCurrentIndex(fixed);
        // Chosen by its shown name, the group is still known by its stored English name.
        QCOMPARE(window->shownList().Group, QString("Ungrouped"));
        // The save-state entries of each emulator's submenu too.
        window->mnuSaveStates_Click();
        const QString empty = language == "de" ? "(0) Leer" : language == "fr" ? "(0) Vide" : "(0) Empty";
        QCOMPARE(window->saveStateEntries(1).first()->text(), empty);
    }

    // The settings window's pages in German and French, each tab in view.
    void settingsWindowSpeaksIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("German") << "de" << "Einstellungen"
                                << QStringList{"Emulatoren", "Allgemein", "ROM-Ordner", QString::fromUtf8("Schnappsch\u00FCsse"), "SPC", "Medien", "Spielinfos"};
        QTest::newRow("French") << "fr" << QString::fromUtf8("R\u00E9glages")
                                << QStringList{QString::fromUtf8("\u00C9mulateurs"), QString::fromUtf8("G\u00E9n\u00E9ral"), "Dossiers de ROM",
                                               "Captures", "SPC", QString::fromUtf8("M\u00E9dias"), "Informations"};
    }
    void settingsWindowSpeaksIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        resetProcessState();
        QVERIFY(Language_Install(language));
        const auto english = qScopeGuard([] { Language_Remove(); });
        frmSettings window(nullptr);
        // Shown and exposed so the tab bar has its real size; every tab must then lie wholly
        // within it, none cut off.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), title);
        auto* pages = window.findChild<QTabWidget*>();
        QStringList shown;
        for (int i = 0; i < pages->count(); ++i) {
            shown << pages->tabText(i);
            QVERIFY2(pages->tabBar()->rect().contains(pages->tabBar()->tabRect(i)), qPrintable(pages->tabText(i)));
        }
        QCOMPARE(shown, tabs);
    }

    // German installed: couch mode's words in German; English again after.
    void installed()
    {
        QVERIFY(Language_Install("de"));
        // translate() with the couch window's context picks up the installed German.
        QCOMPARE(QCoreApplication::translate("frmCouch", "No games here."), QString("Hier gibt es keine Spiele."));
        QCOMPARE(Verify_ReadText(9, 2, 1500000), QString::fromUtf8("9 Spiele: 2 gelesen (1,5 MB), 7 seit der letzten Pr\u00FCfung unver\u00E4ndert."));
        // French is installed straight over German, with no removal in between.
        QVERIFY(Language_Install("fr"));
        QCOMPARE(QCoreApplication::translate("frmCouch", "Games"), QString("Jeux"));
        QCOMPARE(Verify_ReadText(9, 9, 1500000), QString::fromUtf8("9 jeux, tous lus (1,5 Mo)."));
        Language_Remove();
        QCOMPARE(QCoreApplication::translate("frmCouch", "Games"), QString("Games"));
        // 9 games with 2 read leaves 7 unchanged.
        QCOMPARE(Verify_ReadText(9, 2, 1500000), QString("9 games: 2 read (1.5 MB), 7 unchanged since the last verification."));
    }
};

CARTOBOX_TEST_MAIN(new TextRoutinesTest, new EventLogTest, new BoxTextTest, new OwnerLockTest, new LongWorkTest, new LanguageTest)
#include "tst_app.moc"
