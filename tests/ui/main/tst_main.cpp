/*
 * Drives the real main window, its startup and its game menu through three QObject test classes
 * run by CARTOBOX_TEST_MAIN. Each test resets the process-wide tables, writes ROMs and settings
 * under temporary folders and starts the window with Main. It then acts through actions, key
 * clicks, mouse clicks and direct slot calls, checking the list, the status text, the stored
 * settings and the ScriptedPrompts record. Modal windows are reached by QTimer::singleShot lambdas
 * queued before the call that opens them, because that call blocks until the window closes. The
 * helpers above the classes restore the font, judge accessibility and make pictures.
 */
#include "testsupport.h"

#include "Snes9X_Profiler.h"
#include "ui/frmEventLog.h"
#include "ground/modDeclarations.h"
#include "app/startup.h"
#include "settings/profilerinstance.h"
#include "ground/units.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "ui/main/frmMain.h"
#include "ui/main/gamelistview.h"
#include "covers/covergrid.h"
#include "covers/coverpictures.h"
#include "lists/gamelistmodel.h"
#include "library/frmGroupManager.h"
#include "library/frmRemovedGames.h"
#include "frmSnes9X.h"
#include "ui/frmRomInfo.h"
#include "collection/frmGamelistImport.h"
#include "library/library.h"
#include "library/modListStorage.h"
#include "settings/modEmulators.h"
#include "verify/frmVerify.h"
#include "rename/modDatRename.h"
#include "verify/verifymarks.h"
#include "media/frmMediaPage.h"
#include "settings/frmSettings.h"
#include "ui/frmAbout.h"
#include "emufiles/frmSaveFiles.h"
#include "export/frmExportGameList.h"
#include "rename/frmDatRename.h"
#include "couch/frmCouch.h"
#include "snapshots/frmSnapshotWizard.h"
#include "collection/modGamelist.h"
#include "facts/factspanel.h"
#include "facts/factsources.h"
#include "facts/factsstore.h"
#include "facts/frmFactsPage.h"
#include "history/modHistory.h"
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QRadioButton>
#include <QTextEdit>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "history/modHistory.h"
#include "lists/historylists.h"
#include "settings/modGameFolders.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QAccessible>
#include <QApplication>
#include <QScopeGuard>

#include <sys/stat.h>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QHeaderView>
#include <QToolButton>
#include <QTabWidget>
#include <QTabBar>

#include <zlib.h>

namespace {
// The application's font, Larger points bigger while this lives; the usual one back after, even
// when a check fails.
class LargerFont {
public:
    // The usual font is copied before the change, so the destructor puts it back even when a
    // QVERIFY returns early from the test. Larger is in points, and the tests use 2 as one step.
    explicit LargerFont(int Larger) : m_usual(QApplication::font())
    {
        QFont font = m_usual;
        font.setPointSizeF(m_usual.pointSizeF() + Larger);
        QApplication::setFont(font);
    }
    ~LargerFont() { QApplication::setFont(m_usual); }
    LargerFont(const LargerFont&) = delete;
    LargerFont& operator=(const LargerFont&) = delete;

private:
    QFont m_usual;
};

// Whatever a control's kind, whether it takes part: not one inside another control (a combo
// box's editor, a view's scroll bars and viewport, a spin box's edit).
bool partOfAnother(const QWidget* Control, const QWidget* Window)
{
    // Walks the parents up to, but not including, Window. The line edit inside an editable combo
    // box, for example, has the combo as a parent and is skipped. Any QAbstractScrollArea ancestor
    // counts, which covers item views, text edits and their viewports and scroll bars.
    for (const QWidget* up = Control->parentWidget(); up && up != Window; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up) ||
            qobject_cast<const QTabBar*>(up))
            return true;
    return false;
}

// Only widgets a user operates count; labels, frames and plain containers are never checked.
// QAbstractButton covers push, tool, check and radio buttons.
bool isControl(const QWidget* Widget)
{
    return qobject_cast<const QAbstractButton*>(Widget) || qobject_cast<const QComboBox*>(Widget) ||
           qobject_cast<const QLineEdit*>(Widget) || qobject_cast<const QAbstractItemView*>(Widget) ||
           qobject_cast<const QAbstractSlider*>(Widget) || qobject_cast<const QAbstractSpinBox*>(Widget) ||
           qobject_cast<const QPlainTextEdit*>(Widget) || qobject_cast<const QTextEdit*>(Widget);
}

QString described(const QWidget* Widget)
{
    // Names a widget in problem texts, e.g. "QPushButton cmdOK", or its class followed by "(no
    // object name)".
    return QString::fromLatin1(Widget->metaObject()->className()) + " " +
           (Widget->objectName().isEmpty() ? QStringLiteral("(no object name)") : Widget->objectName());
}

// What a screen reader or a keyboard alone would miss in Window as it is shown: a control
// without a name, one that Tab never reaches, and a Tab order that goes back up in a box to a
// column it already passed.
QStringList accessProblems(QWidget* Window)
{
    // First pass: each enabled control that is visible within Window and not part of another
    // control is checked for a non-blank accessible name. It is kept as a Tab candidate when its
    // focus policy includes the Tab focus bit, as Qt::StrongFocus does.
    QStringList problems;
    QList<QWidget*> focusable;
    for (QWidget* widget : Window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(Window) || !widget->isEnabled() || !isControl(widget) || partOfAnother(widget, Window)) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty()) problems << "no accessible name: " + described(widget);
        if (widget->focusPolicy() & Qt::TabFocus) focusable << widget;
    }
    QList<QWidget*> chain;
    QWidget* at = Window;
    // Follows the focus chain from Window until it comes back round. The 10000-step bound ends the
    // walk if the chain never returns. Only candidates are kept, each once, in the order Tab
    // visits them.
    for (int steps = 0; steps < 10000; ++steps) {
        at = at->nextInFocusChain();
        if (at == Window) break;
        if (focusable.contains(at) && !chain.contains(at)) chain << at;
    }
    // A candidate missing from that order can take focus but is never reached with Tab.
    for (QWidget* widget : std::as_const(focusable))
        if (!chain.contains(widget)) problems << "not reached with Tab: " + described(widget);
    // Only neighbours with the same parent are compared, since geometry() is relative to the
    // parent. A step is reported when the next control lies wholly above the previous one and not
    // to its right. For example, previous at x 200, y 100 to 120 and next at x 10, y 40 to 60
    // gives 60 < 100 and 10 <= 200. Going up into a column further right is allowed.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget* before = chain[i - 1];
        QWidget* next = chain[i];
        if (before->parentWidget() != next->parentWidget()) continue;
        const QRect was = before->geometry();
        const QRect is = next->geometry();
        if (is.bottom() < was.top() && is.left() <= was.left())
            problems << "Tab goes back up: " + described(before) + " -> " + described(next);
    }
    return problems;
}
} // namespace

// Starts the window with command lines and sends the event log to the real log window, so the
// /DEBUG behaviour of frmEventLog can be checked.
class StartupTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    EventLogWindowSink m_windowLog;
    // A QPointer becomes null when the window is deleted elsewhere, e.g. by Exit, so cleanup
    // deletes it only while it still exists.
    QPointer<frmMain> m_window;

    frmMain* start(const QString& commandLine)
    {
        // The tables are emptied before every start, so a test that starts twice begins each time
        // from the stored settings alone.
        resetProcessState();
        m_window = Main(commandLine);
        ShowStartupNotices(m_window);
        return m_window.data();
    }

private slots:
    // Each test begins with an empty script, no play history and no settings file; the store
    // itself is reset by resetProcessState in start.
    void init()
    {
        m_prompts.attach();
        setEventLogSink(&m_windowLog);
        removeHistory();
        QFile::remove(settingsFile());
    }
    void cleanup()
    {
        // The event log window is deleted separately from the main window. DebugMode is
        // process-wide and would otherwise stay on after a /DEBUG test.
        if (m_window) delete m_window.data();
        if (frmEventLog* log = frmEventLog::instance()) delete log;
        Snes9XProfiler.reset();
        DebugMode = false;
    }

    void debugLogBeginsWithItsOwnLine()
    {
        frmMain* window = start("/DEBUG");
        QVERIFY(DebugMode);
        QVERIFY(frmEventLog::instance());
        // The log text opens with two line breaks, so splitting on "\r\n" gives two empty strings
        // before the first heading; the three emulators follow in slot order.
        const QStringList lines = frmEventLog::instance()->text().split("\r\n");
        QCOMPARE(lines.mid(0, 6), (QStringList{"", "", "=== Loaded Event Log ===",
                                               "Emulator Defined: Nlke", "Emulator Defined: Snes9X",
                                               "Emulator Defined: ZSnes"}));
        QVERIFY(frmEventLog::instance()->text().contains("\r\n\r\n=== Loaded Cartobox ==="));
        // The developer menu shows only in debug mode; noLogWithoutDebug checks the opposite.
        QVERIFY(window->mnuDevMenu()->menuAction()->isVisible());
        // The title carries the version of the build; the log names the window by its caption.
        QCOMPARE(window->windowTitle(), QString("Cartobox " CARTOBOX_VERSION));
        // Main sets up the Snes9X profile storage with the application name and the "Profiles"
        // section, ready for a new profile.
        QCOMPARE(Snes9XProfiler->Reg_AppName().toString(), QString("Cartobox"));
        QCOMPARE(Snes9XProfiler->Reg_Section().toString(), QString("Profiles"));
        QCOMPARE(Snes9XProfiler->Action(), NEW_PROFILE);

        // The toggle hides the log and shows it again with its text kept.
        const QString text = frmEventLog::instance()->text();
        // Triggered twice: hidden, then shown again with the same text, so the toggle keeps the
        // window and its log rather than making a new one.
        window->action("mnuDevMenu_ToggleEventLog")->trigger();
        QVERIFY(!frmEventLog::instance()->isVisible());
        window->action("mnuDevMenu_ToggleEventLog")->trigger();
        QVERIFY(frmEventLog::instance()->isVisible());
        QCOMPARE(frmEventLog::instance()->text(), text);
    }

    // At their default sizes, in the usual font and one step larger, the windows show their
    // whole content: the first start's words, the search field's hint, the header's eight facts.
    void windowsFit_data()
    {
        // The extra points handed to LargerFont; 0 keeps the application font.
        QTest::addColumn<int>("larger");
        QTest::newRow("usual font") << 0;
        QTest::newRow("one step larger") << 2;
    }
    void windowsFit()
    {
        QFETCH(int, larger);
        // Held for the whole test, so the larger font also applies to the second window started
        // below.
        const LargerFont font(larger);
        frmMain* window = start("");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* hint = window->findChild<QLabel*>("lblFirstStart");
        QVERIFY(hint && hint->isVisible());
        // heightForWidth gives the height the wrapped text needs at the label's width. For
        // example, 60 needed against 48 given fails and prints "60 > 48".
        QVERIFY2(hint->heightForWidth(hint->width()) <= hint->height(),
                 qPrintable(QString("%1 > %2").arg(hint->heightForWidth(hint->width())).arg(hint->height())));
        // The placeholder text must fit inside the field with 8 pixels to spare.
        QVERIFY(window->txtFilter()->fontMetrics().horizontalAdvance(window->txtFilter()->placeholderText()) <=
                window->txtFilter()->width() - 8);
        // The first window is deleted before a folder is stored, so the second start reads a game
        // folder and shows a list instead of the first-start words.
        delete window;

        const QString roms = testEnvironment().tmp() + "/fit-roms/";
        writeFile(roms + "game.sfc", makeRomImage("FIT"));
        // Slot "00" is the first game folder. Sync writes the store to the file before start,
        // because start's resetProcessState resets the in-memory store.
        SaveSetting(AppTitle, "Folders\\Game Folders", "00", roms);
        SettingsStore_Sync(AppTitle);
        window = start("");
        window->show();
        window->lstGameList()->setCurrentRow(0);
        bool whole = false, wideCaption = false;
        // Queued before the blocking call below, this runs inside the information window's modal
        // loop after 100 ms. If no modal window is up by then, both flags stay false and the test
        // fails.
        QTimer::singleShot(100, [&] {
            auto* info = qobject_cast<frmRomInfo*>(QApplication::activeModalWidget());
            if (!info) return;
            // A vertical scroll bar whose maximum is 0 cannot scroll, so the whole header text is
            // shown.
            whole = info->txtRomInfo()->verticalScrollBar()->maximum() == 0;
            // The caption's field spans the window, not the facts' column.
            wideCaption = info->txtGameCaption()->width() > info->width() * 6 / 10;
            // Closing the dialog lets the blocking call below return.
            info->cmdCancel_Click();
        });
        window->mnuRomMenu_GameInfo_Click();
        QVERIFY(whole);
        QVERIFY(wideCaption);
    }

    void noLogWithoutDebug()
    {
        // A switch followed by more text is not debug mode, while "/DEBUG" and "/debug" alone are.
        frmMain* window = start("/debug x");
        QVERIFY(!DebugMode);
        QVERIFY(!frmEventLog::instance());
        QVERIFY(!window->mnuDevMenu()->menuAction()->isVisible());
    }

    // Closing saves every setting; the next start comes back at the same place and size.
    void closeSavesAndGeometryComesBack()
    {
        frmMain* window = start("");
        QVERIFY(window->isVisible());
        // Nothing saved: a size that shows the first start's words whole, about two thirds of
        // the screen when that is more.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // With nothing stored, the width is the largest of the minimum width, 720 and two thirds
        // of the screen, cut to the screen width. A 1920-pixel screen gives 1280; a 900-pixel one
        // gives 720 unless the minimum is larger.
        QCOMPARE(window->width(), std::min(std::max({window->minimumWidth(), 720, screen.width() * 2 / 3}), screen.width()));
        window->move(40, 50);
        window->resize(600, 320);
        QVERIFY(window->close());
        // No lock file left behind shows the save finished and released the file.
        QVERIFY(!QFile::exists(settingsFile() + ".lock"));
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Settings");
        QCOMPARE(file.childKeys().size(), 21); // the 18 settings, "MaxGames", "SortBy" and "ShowCommandLine"
        QCOMPARE(file.value("MaxGames").toString(), QString("1000"));
        // The window is stored as left;top;width;height;state in twips. State 0 is a normal
        // window; maximizedKeepsNormalSize shows 2 for maximized.
        QCOMPARE(file.value("MainForm").toString(),
                 QString("%1;%2;%3;%4;0").arg(PixelsToTwips(40)).arg(PixelsToTwips(50))
                     .arg(PixelsToTwips(600)).arg(PixelsToTwips(320)));
        file.endGroup();
        file.beginGroup("Folders");
        QCOMPARE(file.childKeys().size(), 7);
        // Lets pending events run for 10 ms before the second start.
        QTest::qWait(10);

        window = start("");
        // The second start reads the file just written and puts the window back exactly.
        QCOMPARE(window->pos(), QPoint(40, 50));
        QCOMPARE(window->size(), QSize(600, 320));
    }

    // A maximized window keeps the normal size it had for when it is restored.
    void maximizedKeepsNormalSize()
    {
        frmMain* window = start("");
        window->resize(620, 300);
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        // The stored state follows the window while it runs, with 2 for maximized. The width stays
        // the normal 620 pixels, converted to twips.
        QCOMPARE(Settings.MainForm.WindowState, qint16(2));
        QCOMPARE(Settings.MainForm.Width, PixelsToTwips(620));
        QVERIFY(window->close());

        window = start("");
        // Window-manager changes arrive asynchronously, hence the QTRY macros. showNormal must go
        // back to the size set before maximizing.
        QTRY_VERIFY(window->isMaximized());
        window->showNormal();
        QTRY_COMPARE(window->size(), QSize(620, 300));
    }

    // A stored place or size far off the screen gives a window on the screen, at least as large
    // as its minimum and no larger than the screen.
    void storedGeometryClamped_data()
    {
        QTest::addColumn<QString>("stored");
        // Sizes far larger than any screen.
        QTest::newRow("huge") << "0;0;300000;300000;0";
        // Every value at the largest int, where any sum of a position and a size is beyond int.
        QTest::newRow("largest numbers") << "2147483647;2147483647;2147483647;2147483647;0";
        // The smallest int as both coordinates, with an ordinary size.
        QTest::newRow("far left and up") << "-2147483648;-2147483648;6810;4260;0";
        // A 1-by-1-twip size, below any usable minimum.
        QTest::newRow("tiny") << "1860;1260;1;1;0";
    }
    void storedGeometryClamped()
    {
        QFETCH(QString, stored);
        // The value is written to the file and the store reset, so start reads it back as a user's
        // file would give it.
        SaveSetting(AppTitle, "Settings", "MainForm", stored);
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();
        frmMain* window = start("");
        const QRect area = window->screen()->availableGeometry();
        // frameGeometry includes the title bar and borders, so the whole window, not only its
        // contents, must be on the screen.
        QVERIFY(area.contains(window->frameGeometry()));
        QVERIFY(window->width() >= window->minimumWidth() && window->height() >= window->minimumHeight());
        // At the minimum, the group selector and the list are beside the picture and usable.
        window->resize(window->minimumSize());
        // At the minimum size, the selector and the list keep at least 150 pixels each, and the
        // list must not lie under the snapshot picture.
        QVERIFY(window->cboGroupList()->width() >= 150);
        QVERIFY(window->lstGameList()->height() >= 150);
        QVERIFY(!window->lstGameList()->geometry().intersects(window->picSnapshot()->geometry()));
    }

    // A save that fails keeps the program open and says what failed and where; Exit again saves,
    // or the user quits knowingly.
    void failedSaveKeepsTheProgramOpen()
    {
        // A first start and close creates the settings folder, so there is a folder to block.
        frmMain* window = start("");
        QVERIFY(window->close());
        const QString folder = QFileInfo(settingsFile()).path();
        window = start("");
        Settings.DefaultGroup = "Changed";
        // The config folder becomes a file, so saving the changed DefaultGroup fails.
        BlockedFolder blocked(folder);
        m_prompts.reset();
        // Answering No to "Quit anyway" refuses the close, so the window must stay open after a
        // single prompt naming the file.
        m_prompts.messageAnswers = {MsgResult::No};
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(m_prompts.calls.size(), 1);
        QVERIFY(m_prompts.messages().first().contains(settingsFile()));
        QVERIFY(m_prompts.messages().first().contains("Quit anyway"));
        QCOMPARE(m_prompts.calls.first().buttons, MsgButtons::YesNo);
        blocked.restore();
        // Exit after the folder is back saves the settings and deletes the window, which nulls
        // m_window; QTRY waits for that.
        window->action("mnuOptions_Exit")->trigger();
        QTRY_VERIFY(!m_window);
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Settings/DefaultGroup").toString(), QString("Changed"));

        // Quitting knowingly leaves the file as it was.
        window = start("");
        Settings.DefaultGroup = "Lost";
        // Yes quits without saving, so the file keeps DefaultGroup=Changed rather than Lost. Both
        // BlockedFolder objects are already restored when their destructors run.
        BlockedFolder blockedAgain(folder);
        m_prompts.reset();
        m_prompts.messageAnswers = {MsgResult::Yes};
        QVERIFY(window->close());
        blockedAgain.restore();
        QFile kept(settingsFile());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains("DefaultGroup=Changed"));
    }

    // A settings file that cannot be read is moved aside and the user is told at start.
    void unreadableSettingsSaidAtStart()
    {
        QFile::remove(settingsFile());
        // A directory at the settings path cannot be read as a file, which gives the "not a
        // regular file" reason.
        QVERIFY(QDir().mkpath(settingsFile()));
        SettingsStore_Reset();
        start("");
        QCOMPARE(m_prompts.messages().size(), 1);
        const QString text = m_prompts.messages().first();
        QVERIFY(text.contains(settingsFile() + "\r\ncould not be read as it was: it is not a regular file."));
        // Only the start of the moved copy's name is checked; its suffix varies.
        QVERIFY(text.contains("It was moved, unchanged, to\r\n" + settingsFile() + ".unreadable-"));
        QVERIFY(QFileInfo(SettingsStore_DamagedCopy(AppTitle)).isDir());
        // The moved directory is removed so it does not stay in the config folder for later tests.
        QDir(SettingsStore_DamagedCopy(AppTitle)).removeRecursively();
    }

    void debugExitCancelSavesNothing()
    {
        frmMain* window = start("/debug");
        // Cancel on the question keeps the program running: nothing saved, both windows visible
        // and no unload section in the log.
        m_prompts.messageAnswers = {MsgResult::Cancel};
        QVERIFY(!window->close());
        QCOMPARE(m_prompts.messages(), QStringList{"View the Event Log before Ending?"});
        QCOMPARE(m_prompts.calls.first().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(m_prompts.calls.first().icon, MsgIcon::None);
        QCOMPARE(m_prompts.calls.first().title, QString("Cartobox"));
        QVERIFY(!QFile::exists(settingsFile()));
        QVERIFY(window->isVisible());
        QVERIFY(frmEventLog::instance()->isVisible());
        QVERIFY(!frmEventLog::instance()->text().contains("Preparing to unload"));
    }

    void debugExitNoSaves()
    {
        frmMain* window = start("/debug");
        // No skips the log and ends normally, which writes the settings file.
        m_prompts.messageAnswers = {MsgResult::No};
        QVERIFY(window->close());
        QVERIFY(QFile::exists(settingsFile()));
    }

    void debugExitYesShowsTheLogModally()
    {
        frmMain* window = start("/debug");
        m_prompts.messageAnswers = {MsgResult::Yes};
        QString logAtWait;
        bool modal = false;
        // Runs while the log is shown modally during Exit. It records the text at that moment,
        // then closes the log so Exit can finish.
        QTimer::singleShot(100, [&] {
            frmEventLog* log = frmEventLog::instance();
            logAtWait = log->text();
            modal = log->isModal() && log->isVisible();
            log->close();
        });
        window->action("mnuOptions_Exit")->trigger();
        QVERIFY(modal);
        // By then the settings are exported and the log ends with the wait line, so the save comes
        // before the wait.
        QVERIFY(logAtWait.contains("\r\n\r\n=== Preparing to unload Cartobox===\r\nExporting Settings to: Registry...Done."));
        QVERIFY(logAtWait.endsWith("\r\n\r\nWaiting to End Cartobox (Unload Mode 1)"));
        QVERIFY(QFile::exists(settingsFile()));
        // Once Exit completes, the main window is either deleted or hidden.
        QTRY_VERIFY(m_window.isNull() || !m_window->isVisible());
    }
};

namespace {
// Makes a picture in the given Qt format; the colour is not used for GIF.
QString picture(const QString& path, const QColor& color, const char* format)
{
    QDir().mkpath(QFileInfo(path).path());
    if (QByteArray(format) == "GIF") {
        // Qt reads GIF but cannot write it: a 1x1 GIF by hand.
        static const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,"
                                  "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";
        // Qt can read GIF but not write it, so a fixed byte string is written; sizeof minus 1
        // leaves out the string's terminating zero.
        return writeFile(path, QByteArray(gif, sizeof(gif) - 1));
    }
    // Other formats get a 32 by 28 image of one colour, saved with the format named; a failed save
    // ends the program.
    QImage image(32, 28, QImage::Format_RGB32);
    image.fill(color);
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, format)) qFatal("cannot save %s", qPrintable(path));
    return path;
}

// The rows' texts in view order, i.e. the captions as the user sees them, group and file suffixes
// included.
QStringList listed(const frmMain* window)
{
    QStringList captions;
    for (int i = 0; i < window->lstGameList()->count(); ++i) captions << window->lstGameList()->text(i);
    return captions;
}
} // namespace

// Tests the main window against a store prepared on disk. m_dir holds the ROM and snapshot folders
// and is emptied in init. MemoryLog keeps the event log as text.
class MainWindowTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    MemoryLog m_log;
    QPointer<frmMain> m_window;
    QTemporaryDir m_dir;

    QString roms() const { return m_dir.path() + "/Roms/"; }
    QString snaps() const { return m_dir.path() + "/Snaps/"; }

    // The store as a user left it: two folders, groups, stored values, a default group.
    void prepareStore()
    {
        // Four readable ROM images. pack.zip holds only the bytes "PK", so it cannot be read as an
        // archive. The second mario.smc lives in another folder with the same header title.
        writeFile(roms() + "mario.smc", makeRomImage("SUPER MARIO WORLD"));
        writeFile(roms() + "Zelda.SFC", makeRomImage("ZELDA3"));
        writeFile(roms() + "kart.smc", makeRomImage("SUPER MARIO KART"));
        writeFile(roms() + "hidden.smc", makeRomImage("HIDDEN"));
        writeFile(roms() + "pack.zip", "PK");
        writeFile(m_dir.path() + "/More/mario.smc", makeRomImage("SUPER MARIO WORLD"));
        // The snapshot folder, the groups and the default group are written with QSettings
        // directly. The default group is in lower case while the window shows "Racing", so it is
        // matched without regard to case.
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.setValue("Folders/Snapshot Folder", snaps());
        file.setValue("Settings/DefaultGroup", "racing");
        file.setValue("Group List/00", "Racing");
        file.setValue("Group List/01", "RPG");
        // sync() puts these keys on disk before the store writes its own values to the same file.
        file.sync();
        SaveSetting(AppTitle, "Folders\\Game Folders", "00", roms());
        SaveSetting(AppTitle, "Folders\\Game Folders", "01", m_dir.path() + "/More/");
        // Game records sit under "Game List\" plus the lower-cased folder path, one key per file,
        // caption first and group second. A caption of "/invisible" marks a removed game, as for
        // hidden.smc.
        SaveSetting(AppTitle, "Game List\\" + roms().toLower(), "kart.smc", "Mario Kart;Racing;Snes9X;Fast");
        SaveSetting(AppTitle, "Game List\\" + roms().toLower(), "zelda.sfc", "Zelda;RPG;Default;Default");
        SaveSetting(AppTitle, "Game List\\" + roms().toLower(), "hidden.smc", "/invisible;Racing;Default;Default");
        SettingsStore_Sync(AppTitle);
        // The store is reset after Sync, so the window reads everything back from the file.
        SettingsStore_Reset();
    }

    frmMain* start()
    {
        resetProcessState();
        m_window = Main("");
        ShowStartupNotices(m_window);
        return m_window.data();
    }

private slots:
    void init()
    {
        m_prompts.attach();
        m_log.attach();
        removeHistory();
        QFile::remove(settingsFile());
        // The temporary folder is emptied and made again, so files written by the last test are
        // gone; the store reset drops anything still held in memory.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        SettingsStore_Reset();
    }
    void cleanup()
    {
        if (m_window) delete m_window.data();
        Snes9XProfiler.reset();
    }

    // The start reads the game folders as long work; stopped by the player, the list is empty and
    // says why, and the close keeps every game's record as it was.
    void startReadingStopped()
    {
        prepareStore();
        // The first longWork call returns false without running, so the folder scan counts as
        // stopped by the player.
        m_prompts.cancelLongWork = true;
        frmMain* window = start();
        QCOMPARE(m_prompts.calls.value(0).kind, QString("longWork"));
        QCOMPARE(m_prompts.calls.value(0).text, QString("Reading the game folders"));
        QCOMPARE(window->games()->shownCount(), 0);
        QVERIFY2(window->said().startsWith("Reading the game folders was stopped"), qPrintable(window->said()));
        QVERIFY(window->close());
        QSettings file(settingsFile(), QSettings::IniFormat);
        // QSettings splits keys at "/", so "Game List\" is one group and the folder path, without
        // its leading slash, is the next; that is why mid(1) drops the first character.
        file.beginGroup("Game List\\");
        file.beginGroup(roms().toLower().mid(1));
        // The empty scan must not overwrite the records: both keep their stored caption, group and
        // other fields.
        QCOMPARE(file.value("kart.smc").toString(), QString("Mario Kart;Racing;Snes9X;Fast"));
        QCOMPARE(file.value("zelda.sfc").toString(), QString("Zelda;RPG;Default;Default"));
    }

    // A real start: folders scanned, stored and header captions, tags, default group; the close
    // writes everything back and the next start reads it unchanged.
    void startAndRestart()
    {
        prepareStore();
        frmMain* window = start();
        // The default group "racing" is shown as Racing. hidden.smc belongs there but is removed,
        // so only Mario Kart is listed and chosen.
        QCOMPARE(window->cboGroupList()->currentText(), QString("Racing"));
        QCOMPARE(listed(window), QStringList{"Mario Kart"});
        QCOMPARE(window->lstGameList()->currentRow(), 0);
        QCOMPARE(window->CurrentGame, GameList_FileOf(GameList_Search("title", "Mario Kart")));
        QStringList groups;
        for (int i = 0; i < window->cboGroupList()->count(); ++i) groups << window->cboGroupList()->itemText(i);
        // Ungrouped comes first, then the user groups in their stored order.
        QCOMPARE(groups, (QStringList{"Ungrouped", "Racing", "RPG"}));
        // Index 0 is Ungrouped. pack.zip cannot be read, so its caption is "*" and its file name;
        // the second "Super Mario World" gets " (2)"; header titles show in title case.
        window->cboGroupList()->setCurrentIndex(0);
        // Sorted by caption, whatever the table order.
        QCOMPARE(listed(window), (QStringList{"*pack.zip", "Super Mario World", "Super Mario World (2)"}));
        QCOMPARE(window->windowTitle(), QString("Cartobox " CARTOBOX_VERSION));
        QVERIFY(window->close());

        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Game List\\");
        file.beginGroup(roms().toLower().mid(1));
        // The close writes records for games that had none, with their header caption and
        // Ungrouped. It keeps the removed game's record as it was.
        QCOMPARE(file.value("mario.smc").toString(), QString("Super Mario World;Ungrouped;Default;Default"));
        QCOMPARE(file.value("hidden.smc").toString(), QString("/invisible;Racing;Default;Default"));
        QCOMPARE(file.value("pack.zip").toString(), QString("*pack.zip;Ungrouped;Default;Default"));
        file.endGroup();
        file.endGroup();
        // The backslash is part of the group name; only "/" separates the key.
        QCOMPARE(file.value("Folders\\Game Folders/01").toString(), m_dir.path() + "/More/");
        QCOMPARE(file.value("Group List/01").toString(), QString("RPG"));

        QFile saved(settingsFile());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file after the first close, to compare byte for byte with the file after a restart
        // that changes nothing.
        const QByteArray first = saved.readAll();
        saved.close();
        SettingsStore_Reset();
        window = start();
        // The game chosen when the last session ended is chosen again, in its group.
        QCOMPARE(window->cboGroupList()->currentText(), QString("Ungrouped"));
        // Choosing Ungrouped above selected its first row, pack.zip, and that choice came back
        // with its group.
        QCOMPARE(window->currentGame()->Filename, QString("pack.zip"));
        QVERIFY(window->close());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray second = saved.readAll();
        // On a difference, each changed line is printed before the comparison fails, so the log
        // shows which keys moved.
        if (second != first) {
            const QList<QByteArray> a = first.split('\n'), b = second.split('\n');
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                if (a[i] != b[i]) qWarning() << a[i] << "!=" << b[i];
        }
        QCOMPARE(second, first);
    }

    void selectingGroups()
    {
        prepareStore();
        frmMain* window = start();
        m_log.text.clear();
        // Debug mode makes group changes write to the log, which tells the test whether the list
        // was rebuilt.
        DebugMode = true;
        window->cboGroupList()->setCurrentIndex(1); // the group shown already: nothing happens
        QCOMPARE(m_log.text, QString());
        window->cboGroupList()->setCurrentIndex(2);
        QCOMPARE(m_log.text, QString("\r\nAdding games to list for group: RPG...Done."));
        QCOMPARE(listed(window), QStringList{"Zelda"});
        // value_or gives an empty ShownList when no group is remembered, so the comparison fails
        // instead of throwing.
        QCOMPARE(window->LastGroup.value_or(ShownList()).Group, QString("RPG"));
        // The search ignores case: "ZELDA" finds "Zelda" at row 0, and a caption with no match
        // gives -1.
        QCOMPARE(window->lstGameList_SearchIndex("ZELDA"), 0);
        QCOMPARE(window->lstGameList_SearchIndex("Link"), -1);
        DebugMode = false;
    }

    void snapshots_data()
    {
        // Files put in the snapshot folder; a "fifo:" prefix makes a named pipe of that name
        // instead of a picture.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("noSnapPic");
        QTest::addColumn<QString>("shown"); // file name in the snapshot folder, "none", or ""
        // When several pictures share the game's name, bmp and gif win over jpg and jpg over png;
        // the case of the name does not matter.
        QTest::newRow("bmp before jpg") << QStringList{"mario.jpg", "mario.bmp"} << false << "mario.bmp";
        QTest::newRow("gif before jpg") << QStringList{"mario.jpg", "mario.gif"} << false << "mario.gif";
        QTest::newRow("other case") << QStringList{"MARIO.JPG"} << false << "MARIO.JPG";
        QTest::newRow("png") << QStringList{"mario.png"} << false << "mario.png";
        QTest::newRow("jpg before png") << QStringList{"mario.png", "mario.jpg"} << false << "mario.jpg";
        // With no picture for the game, the NoSnapPic setting's picture shows when one is set.
        QTest::newRow("no snapshot, picture for none") << QStringList{} << true << "none";
        // A picture of another game does not show for this one.
        QTest::newRow("no snapshot") << QStringList{"kart.bmp"} << false << "";
        // Opening a FIFO would wait for ever, from the start on (the first game shown is kart).
        QTest::newRow("FIFOs named like snapshots") << QStringList{"fifo:mario.png", "fifo:kart.png"} << false << "";
    }
    void snapshots()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, noSnapPic);
        QFETCH(QString, shown);
        prepareStore();
        // mkpath in the condition makes sure the folder exists before mkfifo, with owner-only 0600
        // access. Otherwise the format comes from the extension: "jpg" in any case becomes "JPG",
        // and others are upper-cased, e.g. "png" becomes "PNG".
        for (const QString& name : files)
            if (name.startsWith("fifo:") && QDir().mkpath(snaps())) QCOMPARE(::mkfifo(QFile::encodeName(snaps() + name.mid(5)).constData(), 0600), 0);
            else picture(snaps() + name, Qt::red, name.section('.', -1).toLower() == "jpg" ? "JPG" : name.section('.', -1).toUpper().toLatin1().constData());
        // The NoSnapPic picture lies outside the snapshot folder, so it never counts as a game's
        // snapshot.
        const QString none = picture(m_dir.path() + "/none.bmp", Qt::blue, "BMP");
        if (noSnapPic) SaveSetting(AppTitle, "Settings", "Snapshots_NoSnapPic", none);
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();
        frmMain* window = start();
        window->cboGroupList()->setCurrentIndex(0);
        window->lstGameList()->setCurrentRow(window->lstGameList_SearchIndex("Super Mario World"));
        // An empty shown means no picture, "none" means the NoSnapPic picture, and anything else
        // is a file in the snapshot folder.
        const QString expected = shown.isEmpty() ? QString() : shown == "none" ? none : snaps() + shown;
        QCOMPARE(window->shownPicture(), expected);
        // A picture path must come with a drawn pixmap, and no path with none.
        QCOMPARE(window->picSnapshot()->pixmap().isNull(), expected.isEmpty());
    }

    // A game folder that cannot be read (here a link to itself) is named in the status bar,
    // not shown as an empty folder.
    void unreadableFolderSaid()
    {
        prepareStore();
        const QString loop = m_dir.path() + "/Loop";
        // A link pointing at itself cannot be followed: opening it fails with too many levels of
        // symbolic links.
        QVERIFY(QFile::link(loop, loop));
        SaveSetting(AppTitle, "Folders\\Game Folders", "02", loop + "/");
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();
        frmMain* window = start();
        QCOMPARE(window->said(),
                 "The game folder " + loop + "/ cannot be read: too many levels of symbolic links.");
        // The other folders are still read, so the default group keeps its game.
        QCOMPARE(listed(window), QStringList{"Mario Kart"});
    }

    // Ctrl+F, typing, the matches of every group with their group, Enter launching the match,
    // a right click and the snapshot on a match, and Escape back to the group and its selection.
    void searchField()
    {
        prepareStore();
        picture(snaps() + "zelda.bmp", Qt::red, "BMP");
        frmMain* window = start();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->cboGroupList()->currentText(), QString("Racing"));
        QCOMPARE(listed(window), QStringList{"Mario Kart"});

        // Ctrl+F is sent to the window, not the field, so the shortcut works from anywhere in it.
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(window->txtFilter()->hasFocus());
        QTest::keyClicks(window->txtFilter(), "ZEL");
        // While searching, matches from every group are listed with their group after three
        // blanks. The first match is chosen and its snapshot shown.
        QCOMPARE(listed(window), QStringList{"Zelda   [RPG]"});
        QCOMPARE(window->currentGame()->Title, QString("Zelda"));
        QCOMPARE(window->shownPicture(), snaps() + "zelda.bmp");
        // An extra "x" leaves no match; Backspace and "D" give "ZELD" and the match back.
        QTest::keyClicks(window->txtFilter(), "x");
        QCOMPARE(listed(window), QStringList());
        QTest::keyClick(window->txtFilter(), Qt::Key_Backspace);
        QTest::keyClick(window->txtFilter(), Qt::Key_D);
        QCOMPARE(listed(window), QStringList{"Zelda   [RPG]"});

        int requests = 0;
        connect(window, &frmMain::romMenuRequested, this, [&] { ++requests; });
        const QRect place = window->lstGameList()->rowRect(0);
        // The menu runs its own loop, so the timer closes it after 50 ms to let the click return.
        QTimer::singleShot(50, [&] { window->mnuRomMenu()->close(); });
        QTest::mouseClick(window->lstGameList()->viewport(), Qt::RightButton, {}, place.center());
        QCOMPARE(requests, 1);
        QCOMPARE(window->currentGame()->Title, QString("Zelda"));

        // Enter in the field plays the match.
        QTest::keyClick(window->txtFilter(), Qt::Key_Return);
        // No emulator is set up, so the launch ends in one message naming ZSnes, the default, and
        // no game runs.
        QCOMPARE(m_prompts.messages().size(), 1);
        QVERIFY(m_prompts.messages().first().startsWith("No files were found to launch ZSnes"));

        // Escape: the group and the game selected before.
        window->txtFilter()->setFocus();
        QTest::keyClick(window->txtFilter(), Qt::Key_Escape);
        QCOMPARE(window->txtFilter()->text(), QString());
        QCOMPARE(listed(window), QStringList{"Mario Kart"});
        // Escape clears the field and returns to the group and game chosen before the search, with
        // the list focused.
        QCOMPARE(window->lstGameList()->currentText(), QString("Mario Kart"));
        QVERIFY(window->lstGameList()->hasFocus());

        // Several groups at once, sorted; a game sent to a group stays listed with its new group.
        window->txtFilter()->setText("mario");
        // Matches across groups are sorted by caption; the two games of one caption are told apart
        // by "(2)".
        QCOMPARE(listed(window), (QStringList{"Mario Kart   [Racing]", "Super Mario World   [Ungrouped]", "Super Mario World (2)   [Ungrouped]"}));
        window->lstGameList()->setCurrentRow(1);
        window->mnuRomMenu_Click();
        // Sending a match to RPG updates its group in place; the search text and the row stay.
        window->groupEntries()[2]->trigger(); // RPG
        QCOMPARE(listed(window), (QStringList{"Mario Kart   [Racing]", "Super Mario World   [RPG]", "Super Mario World (2)   [Ungrouped]"}));
        QCOMPARE(window->lstGameList()->currentRow(), 1);
        QCOMPARE(window->txtFilter()->text(), QString("mario"));
        // A match in the file name alone shows the file name, which holds the text; each entry's
        // tooltip names its file and folder (games of one caption told apart).
        window->txtFilter()->setText("kart.s");
        // The caption does not hold "kart.s", so the file name is shown to explain the match.
        QCOMPARE(listed(window), QStringList{"Mario Kart   (kart.smc)   [Racing]"});
        window->txtFilter()->setText("mario");
        // Row 2 is the second Super Mario World, from the More folder; its tool tip gives the file
        // and, after "in", its folder.
        QCOMPARE(window->lstGameList()->rowData(2, Qt::ToolTipRole).toString(), "mario.smc\nin " + m_dir.path() + "/More/");
        // Choosing a group ends the search.
        window->cboGroupList()->setCurrentIndex(2);
        // Choosing a group clears the search and lists that group alone.
        QCOMPARE(window->txtFilter()->text(), QString());
        QCOMPARE(listed(window), (QStringList{"Super Mario World", "Zelda"}));
    }

    void layoutFollowsShowSnapshots()
    {
        prepareStore(); // games listed: the first start's words would take the picture's room
        frmMain* window = start();
        window->resize(800, 500);
        QVERIFY(window->picSnapshot()->isVisible());
        const int pictureLeft = window->picSnapshot()->x();
        // The picture keeps 5 pixels from the right edge of the central widget.
        QCOMPARE(pictureLeft, window->centralWidget()->width() - window->picSnapshot()->width() - 5);
        // The search field sits between the group selector and the list, as wide as both.
        const QRect filter = window->txtFilter()->geometry();
        // The field starts at x 5, y 33 and ends 5 pixels before the picture, hence pictureLeft -
        // 10.
        QCOMPARE(filter, QRect(5, 33, pictureLeft - 10, filter.height()));
        // bottom() is the field's last pixel row, so +1 is the first row below it, and the list
        // starts 4 pixels lower. A field at y 33 with height 24 has bottom 56 and gives listTop
        // 61.
        const int listTop = filter.bottom() + 1 + 4;
        QCOMPARE(window->lstGameList()->geometry(), QRect(5, listTop, pictureLeft - 10, window->centralWidget()->height() - listTop - 5));
        Settings.Snapshots_Show = 0;
        // Form_Resize is called after the setting change to lay the window out again.
        window->Form_Resize();
        QVERIFY(!window->picSnapshot()->isVisible());
        // Without the picture, the list, the field and the selector span the width less the two
        // 5-pixel margins.
        QCOMPARE(window->lstGameList()->geometry(), QRect(5, listTop, window->centralWidget()->width() - 10, window->centralWidget()->height() - listTop - 5));
        QCOMPARE(window->txtFilter()->width(), window->centralWidget()->width() - 10);
        QCOMPARE(window->cboGroupList()->width(), window->centralWidget()->width() - 10);
    }

    // The game menu opens on a right click only while a game is selected.
    void rightClick()
    {
        frmMain* window = start();
        int requests = 0;
        connect(window, &frmMain::romMenuRequested, this, [&] { ++requests; });
        // The list is empty here, so a right click asks for no menu.
        QTest::mouseClick(window->lstGameList()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(requests, 0);
        // A game is put straight into the table. LastGroup is cleared so the group click rebuilds
        // the list instead of treating the group as already shown.
        GameList[0] = {"Game", "game.smc", "", "", "/r/", "Ungrouped", "Default", "Default"};
        window->LastGroup.reset();
        window->cboGroupList_Click();
        QCOMPARE(window->lstGameList()->currentRow(), 0);
        bool shown = false;
        // Checks that the menu is really open, then closes it so the click returns.
        QTimer::singleShot(50, [&] {
            shown = window->mnuRomMenu()->isVisible();
            window->mnuRomMenu()->close();
        });
        QTest::mouseClick(window->lstGameList()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(requests, 1);
        QVERIFY(shown);
        QTimer::singleShot(50, [&] { window->mnuRomMenu()->close(); });
        // The keyboard's context-menu key asks for the menu as well, with no mouse position.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
        QApplication::sendEvent(window->lstGameList(), &key);
        QCOMPARE(requests, 2);
    }

    // A screen reader hears every control by name, and each game with its group and its marks in
    // words (a star or a verdict icon says nothing to it).
    void screenReaderHearsTheList()
    {
        prepareStore();
        frmMain* window = start();
        window->cboGroupList()->setCurrentIndex(0);
        const int mario = window->lstGameList_SearchIndex("Super Mario World");
        QVERIFY(mario >= 0);
        window->lstGameList()->setCurrentRow(mario);
        // Marking a favourite gives the row a mark that a screen reader must hear in words.
        window->mnuRomMenu_Favourite_Click();
        for (QWidget* control : {static_cast<QWidget*>(window->cboGroupList()), static_cast<QWidget*>(window->txtFilter()),
                                 static_cast<QWidget*>(window->lstGameList()), static_cast<QWidget*>(window->picSnapshot()),
                                 static_cast<QWidget*>(window->grdGameList())}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->lstGameList());
        QCOMPARE(list->text(QAccessible::Name), QString("Games"));
        QCOMPARE(list->childCount(), window->lstGameList()->count());
        const QString heard = list->child(window->lstGameList()->currentRow())->text(QAccessible::Name);
        // The current row is heard as its caption, ", group " and its group, then ", favourite".
        QCOMPARE(heard, window->lstGameList()->currentText() + ", group " + window->currentGame()->Group + ", favourite");
    }

    // Every window as it is shown: each control has a name a screen reader says (read from its
    // text, its label or its own name), Tab reaches each, and Tab goes through a box in the
    // order it is laid out.
    void everyWindowNamedAndReachable()
    {
        prepareStore();
        // A gamelist.xml naming one game, so the import dialog has a plan to show.
        writeFile(roms() + "gamelist.xml", "<gameList><game><path>./mario.smc</path><name>Mario</name>"
                                           "<favorite>true</favorite></game></gameList>");
        frmMain* window = start();
        window->cboGroupList()->setCurrentIndex(0);
        window->lstGameList()->setCurrentRow(window->lstGameList_SearchIndex("Super Mario World"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList problems;
        // Shows the window and lets pending events run so the layout and focus chain are built. It
        // then adds the window's problems, each prefixed with the window's name.
        auto check = [&problems](QWidget* shown, const QString& name) {
            shown->show();
            QCoreApplication::processEvents();
            for (const QString& problem : accessProblems(shown)) problems << name + ": " + problem;
        };
        check(window, "main window");
        {
            // Each dialog lives in its own block, so it is destroyed before the next one is
            // checked.
            frmSettings settings(window);
            auto* tabs = settings.findChild<QTabWidget*>();
            QVERIFY(tabs);
            // Controls on hidden tabs are not visible within the window and would be skipped, so
            // each tab is made current in turn.
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                check(&settings, "settings, " + tabs->tabText(t));
            }
        }
        {
            frmVerify verify(window);
            check(&verify, "verification");
        }
        {
            frmExportGameList exporter(window);
            check(&exporter, "export");
        }
        {
            frmGroupManager groups(window);
            check(&groups, "group manager");
        }
        {
            frmRemovedGames removed(window);
            check(&removed, "removed games");
        }
        {
            frmSaveFiles saves(window->CurrentGame, window);
            check(&saves, "save states");
        }
        {
            // The information window needs its game fields set before Form_Load fills it.
            frmRomInfo info(window);
            info.SelGame = window->CurrentGame;
            info.RomCaption = window->currentGame()->Title;
            info.RomFilename = window->currentGame()->Filename;
            info.RomGroup = window->currentGame()->Group;
            info.RomPath = roms();
            info.Form_Load();
            check(&info, "game information");
        }
        {
            frmGamelistImport import(Gamelist_Plan(roms() + "gamelist.xml"), window);
            check(&import, "gamelist import");
        }
        {
            // One planned rename with a single line of what moves with it.
            DatRename rename{roms(), "mario.smc", "Super Mario World (USA).smc", {}, {"the game: mario.smc -> x"}};
            frmDatRename renamer({rename}, window);
            check(&renamer, "DAT rename");
        }
        {
            frmAbout about(window);
            check(&about, "about");
        }
        {
            // The wizard builds its window on ensureLoaded, which is checked for null before use
            // and closed after the check.
            frmSnapshotWizard wizard;
            wizard.ensureLoaded();
            QVERIFY(wizard.window());
            check(wizard.window(), "snapshot wizard");
            wizard.window()->close();
        }
        check(frmEventLog::ensure(), "event log");
        frmEventLog::instance()->close();
        // instance(true) creates the editor and instance(false) returns it without creating one;
        // it is deleted afterwards.
        check(frmSnes9X::instance(true), "profile editor");
        delete frmSnes9X::instance(false);
        window->showCouch();
        QVERIFY(window->couch());
        check(window->couch(), "couch mode");
        window->leaveCouch();
        // Every problem is printed before the single verdict, so one run lists them all.
        for (const QString& problem : std::as_const(problems)) qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + " problems (above)"));
    }

    // View > Grid (Ctrl+2) shows the same games as cells with the same game chosen: a game's
    // snapshot decoded off the window's thread, a card for a game without a picture; arrows,
    // Enter and the menu key act there as in the list; View > List (Ctrl+1) goes back with the
    // game the grid chose; the choice outlives the session.
    void coverGrid()
    {
        prepareStore();
        QDir().mkpath(snaps());
        // A red snapshot for mario.smc only; the other games have no picture.
        QImage snapshot(80, 70, QImage::Format_RGB32);
        snapshot.fill(Qt::red);
        QVERIFY(snapshot.save(snaps() + "mario.png"));
        frmMain* window = start();
        window->resize(700, 500);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->cboGroupList()->setCurrentIndex(0);
        const int mario = window->lstGameList_SearchIndex("Super Mario World");
        QVERIFY(mario >= 0 && window->lstGameList()->count() > 1);
        window->lstGameList()->setCurrentRow(mario);
        // The game chosen in the list, to compare with the grid's first choice.
        const GameFile chosen = window->CurrentGame;

        QAction* grid = window->findChild<QAction*>("actViewGrid");
        QAction* list = window->findChild<QAction*>("actViewList");
        QVERIFY(grid && list);
        QCOMPARE(grid->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
        QCOMPARE(list->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
        grid->trigger();
        CoverGrid* cells = window->grdGameList();
        QVERIFY(cells->isVisible());
        QVERIFY(!window->lstGameList()->isVisible());
        // The view is stored as soon as it is chosen, so deleting the window later without a close
        // still keeps it.
        QCOMPARE(GetSetting(AppTitle, "Main Window", "View"), QString("Grid"));
        QCOMPARE(cells->currentIndex().row(), mario);
        QCOMPARE(cells->model()->rowCount(), window->lstGameList()->count());
        // The snapshot, scaled into the cell's box; the others have no picture (a card).
        const QString other = window->games()->fileAt(mario == 0 ? 1 : 0).Name;
        // Pictures are decoded off the window's thread, so the test waits for the cache. The
        // cached picture's pixel at 10,10 is red, and the other game is known to have no picture.
        QTRY_VERIFY(!cells->pictures()->cachedPicture("mario.smc", cells->coverSize()).isNull());
        QCOMPARE(cells->pictures()->cachedPicture("mario.smc", cells->coverSize()).pixelColor(10, 10), QColor(Qt::red));
        QTRY_VERIFY(cells->pictures()->knownMissing(other, cells->coverSize()));

        // The keys of the grid.
        QTest::keyClick(cells, mario == 0 ? Qt::Key_Right : Qt::Key_Left);
        // The arrow moves toward a neighbour that exists, right from the first cell and left
        // otherwise; the list's row follows the grid's.
        QVERIFY(window->CurrentGame != chosen);
        QCOMPARE(window->lstGameList()->currentRow(), cells->currentIndex().row());
        // The number of messages before Enter; the launch must add at least one.
        const int launched = int(m_prompts.messages().size());
        QTest::keyClick(cells, Qt::Key_Return);
        QVERIFY(int(m_prompts.messages().size()) > launched); // the launch said why it could not start
        int requests = 0;
        connect(window, &frmMain::romMenuRequested, this, [&] { ++requests; });
        QTimer::singleShot(50, [&] { window->mnuRomMenu()->close(); });
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
        QApplication::sendEvent(cells, &key);
        QCOMPARE(requests, 1);

        const GameFile gridChoice = window->CurrentGame;
        list->trigger();
        QVERIFY(window->lstGameList()->isVisible());
        QVERIFY(!cells->isVisible());
        QCOMPARE(window->CurrentGame, gridChoice);
        grid->trigger();
        // Deleted directly, without a close; the new start must still open on the grid.
        delete m_window.data();
        frmMain* again = start();
        QVERIFY(again->gridShown());
        QVERIFY(again->findChild<QAction*>("actViewGrid")->isChecked());
    }

    // Enter and a double click both start the selected game (here: no emulator is set up).
    void enterAndDoubleClickLaunch()
    {
        prepareStore();
        frmMain* window = start();
        window->cboGroupList()->setCurrentIndex(0);
        window->lstGameList()->setCurrentRow(window->lstGameList_SearchIndex("Super Mario World"));
        // Enter in the list launches the chosen game, which here ends in one message.
        QTest::keyClick(window->lstGameList(), Qt::Key_Return);
        QCOMPARE(m_prompts.messages().size(), 1);
        QVERIFY(m_prompts.messages().first().startsWith("No files were found to launch ZSnes"));
        const QRect place = window->lstGameList()->rowRect(window->lstGameList()->currentRow());
        // A click on the chosen row, then a double click, which launches again and adds the second
        // message.
        QTest::mouseClick(window->lstGameList()->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(window->lstGameList()->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(m_prompts.messages().size(), 2);
    }

    // "Removed Games..." lists the hidden games with their files; restored ones come back with
    // their header captions, in their groups at once and after a restart.
    void removedGamesComeBack()
    {
        prepareStore(); // hidden.smc is stored as removed
        frmMain* window = start();
        window->cboGroupList()->setCurrentIndex(0);
        window->lstGameList()->setCurrentRow(window->lstGameList_SearchIndex("*pack.zip"));
        window->mnuRomMenu_Click();
        // pack.zip is removed first, so the dialog offers two removed games.
        window->mnuRomMenu_Remove_Click();
        QStringList offered;
        // A zero timeout fires once the dialog's modal loop runs. A QVERIFY inside the lambda only
        // returns from the lambda.
        QTimer::singleShot(0, [&] {
            auto* removed = qobject_cast<frmRemovedGames*>(QApplication::activeModalWidget());
            QVERIFY(removed);
            for (int i = 0; i < removed->lstRemoved()->count(); ++i) offered << removed->lstRemoved()->item(i)->text();
            // Restore stays off until a row is selected.
            QVERIFY(!removed->cmdRestore()->isEnabled());
            removed->lstRemoved()->item(0)->setSelected(true); // hidden.smc
            QVERIFY(removed->cmdRestore()->isEnabled());
            QTest::mouseClick(removed->cmdRestore(), Qt::LeftButton);
            QCOMPARE(removed->lstRemoved()->count(), 1);
            QTest::mouseClick(removed->cmdClose(), Qt::LeftButton);
        });
        window->action("mnuOptions_RemovedGames")->trigger();
        // Each removed game is shown as its file name, three blanks and its folder in brackets.
        QCOMPARE(offered, (QStringList{"hidden.smc   (" + roms() + ")", "pack.zip   (" + roms() + ")"}));
        // The restored game gets its header caption back and stays in its stored group.
        QCOMPARE(GameList[GameList_Search("filename", "hidden.smc")].Title, QString("Hidden"));
        QCOMPARE(GameList[GameList_Search("filename", "hidden.smc")].Group, QString("Racing"));
        QVERIFY(!listed(window).contains("*pack.zip"));
        window->cboGroupList()->setCurrentIndex(1);
        QCOMPARE(listed(window), (QStringList{"Hidden", "Mario Kart"}));
        QVERIFY(window->close());

        // A restart without the startup notices, choosing Racing by name.
        resetProcessState();
        m_window = Main("");
        m_window->cboGroupList()->setCurrentIndex(m_window->cboGroupList_SearchIndex("Racing"));
        QCOMPARE(listed(m_window), (QStringList{"Hidden", "Mario Kart"}));
        // pack.zip's record still holds the removed mark after the restart.
        QCOMPARE(GameList[GameList_Search("filename", "pack.zip")].Title, QString("/invisible"));
    }

    // The first start: no game folder, so the list area shows a hint and "Add Game Folder...",
    // which opens the folder dialog, lists the folder's games and says how many were found.
    // The slots the first start gives to programs of this computer are said once, with where to
    // change them; a later start says nothing.
    void filledSlotsSaidOnce()
    {
        // A program file under the emulator root's usr/games, made executable, is found as this
        // computer's Mednafen.
        const QString mednafen = qEnvironmentVariable("CARTOBOX_EMULATOR_ROOT") + "/usr/games/mednafen";
        writeFile(mednafen, "#!/bin/sh\n");
        QFile::setPermissions(mednafen, QFile::permissions(mednafen) | QFile::ExeOwner);
        // The scope guard removes the program even when a check fails, so later tests see an empty
        // system again.
        const auto gone = qScopeGuard([&] { QFile::remove(mednafen); });
        frmMain* window = start();
        QCOMPARE(window->said(),
                 QString("ZSnes plays with Mednafen (found on this computer; change it in Options > Front-End Settings... > Emulators)."));
        QVERIFY(window->close());
        // Resetting the store makes the second start read the saved file, where the filled slot is
        // now stored, so nothing is said again.
        SettingsStore_Reset();
        window = start();
        QCOMPARE(window->said(), QString());
        QVERIFY(window->close());
    }

    // At their default size, at the usual font and one step larger: the first start's words and
    // the status bar are whole, every tab of the settings window shows without scroll arrows and
    // the Media page's picture order shows every kind.
    void windowsFitAtTwoFontSizes_data()
    {
        QTest::addColumn<int>("larger");
        QTest::newRow("usual font") << 0;
        QTest::newRow("one step larger") << 2;
    }
    void windowsFitAtTwoFontSizes()
    {
        QFETCH(int, larger);
        const LargerFont font(larger);
        // A found program gives the status bar text at the first start to measure.
        const QString mednafen = qEnvironmentVariable("CARTOBOX_EMULATOR_ROOT") + "/usr/games/mednafen";
        writeFile(mednafen, "#!/bin/sh\n");
        QFile::setPermissions(mednafen, QFile::permissions(mednafen) | QFile::ExeOwner);
        const auto gone = qScopeGuard([&] { QFile::remove(mednafen); });
        frmMain* window = start();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->said().isEmpty());
        // A label passes when it is hidden or empty. A wrapping label passes when the height its
        // text needs fits its contents; any other when its widest line fits the width.
        auto whole = [](const QLabel* label) {
            if (!label->isVisible() || label->text().isEmpty()) return true;
            if (label->wordWrap()) return label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height();
            int widest = 0;
            for (const QString& line : label->text().split('\n')) widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            return widest <= label->contentsRect().width();
        };
        QTRY_VERIFY2(whole(window->lblStatus()), qPrintable(window->said()));
        // The status label must lie within the status bar's height.
        QTRY_VERIFY(window->lblStatus()->geometry().bottom() < window->statusBar()->height());
        for (const QLabel* label : window->pnlFirstStart()->findChildren<QLabel*>()) QVERIFY2(whole(label), qPrintable(label->text()));
        if (const QLabel* playsWith = window->lblPlaysWith()) QVERIFY2(whole(playsWith), qPrintable(playsWith->text()));

        frmSettings settings(window, window->mediaChoice());
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        QTabBar* tabs = settings.findChild<QTabWidget*>()->tabBar();
        // Every tab must fit within the tab bar, and the bar's scroll arrows, which are tool
        // buttons, must stay hidden.
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
        for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) QVERIFY(!arrow->isVisible());
        settings.findChild<QTabWidget*>()->setCurrentWidget(settings.pageMedia());
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Media"));
        auto* order = settings.findChild<QListWidget*>("lstPictureOrder");
        QVERIFY(order->count() > 4);
        // The last kind in the picture order must end inside the viewport, so no kind needs
        // scrolling; QTRY waits while the layout settles after showing.
        QTRY_VERIFY(order->visualItemRect(order->item(order->count() - 1)).bottom() < order->viewport()->height());
    }

    void firstStartAddsAGameFolder()
    {
        frmMain* window = start();
        window->show();
        QVERIFY(window->pnlFirstStart()->isVisible());
        QVERIFY(!window->lstGameList()->isVisible());
        // With no folder, the add button has focus, so a keyboard user can press Space at once.
        QCOMPARE(window->focusWidget(), window->cmdAddGameFolder());
        // A nullopt answer cancels the folder dialog.
        m_prompts.textAnswers = {std::nullopt};
        QTest::keyClick(window->cmdAddGameFolder(), Qt::Key_Space); // cancelled: nothing changes
        QVERIFY(window->pnlFirstStart()->isVisible());

        writeFile(roms() + "mario.smc", makeRomImage("SUPER MARIO WORLD"));
        writeFile(roms() + "kart.smc", makeRomImage("SUPER MARIO KART"));
        m_prompts.textAnswers = {roms()};
        QTest::mouseClick(window->cmdAddGameFolder(), Qt::LeftButton);
        QCOMPARE(m_prompts.calls.last().kind, QString("folder"));
        QVERIFY(!window->pnlFirstStart()->isVisible());
        QVERIFY(window->lstGameList()->isVisible());
        QCOMPARE(listed(window), (QStringList{"Super Mario Kart", "Super Mario World"}));
        // The status bar counts the games found in the new folder.
        QCOMPARE(window->said(), "2 games found in " + roms());
        QVERIFY(window->close());
        // The folder is stored in the first slot, "00".
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Folders\\Game Folders/00").toString(), roms());
    }

    // The table holds 1000 games unless "MaxGames" says more; a scan that fills it says how many
    // were left out and where the setting is, in the status bar and once in a message.
    void tableSize_data()
    {
        QTest::addColumn<QString>("maxGames"); // stored value; "" for none
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("size"); // the table's size in use, and stored at Exit
        // The default of 1000 leaves three of the 1003 files out.
        QTest::newRow("1000 by default") << "" << 1003 << 1000 << 1000;
        // Raised to 2000, all 1003 files are listed.
        QTest::newRow("raised") << "2000" << 1003 << 1003 << 2000;
        // Raised to 1001, two files are left out.
        QTest::newRow("raised and full") << "1001" << 1003 << 1001 << 1001;
        // Not a number, so the default applies.
        QTest::newRow("not a number") << "many" << 1003 << 1000 << 1000;
        // Beyond the accepted range, so the default applies.
        QTest::newRow("out of range") << "50000" << 1003 << 1000 << 1000;
    }
    void tableSize()
    {
        QFETCH(QString, maxGames);
        QFETCH(int, files);
        QFETCH(int, listed);
        QFETCH(int, size);
        // Names are zero-padded to four digits, e.g. "game 0007.smc", so file order equals number
        // order; the content "x" is not a ROM image.
        for (int i = 0; i < files; ++i) writeFile(roms() + QString("game %1.smc").arg(i, 4, 10, QChar('0')), "x");
        SaveSetting(AppTitle, "Folders\\Game Folders", "00", roms());
        if (!maxGames.isEmpty()) SaveSetting(AppTitle, "Settings", "MaxGames", maxGames);
        SettingsStore_Sync(AppTitle);
        SettingsStore_Reset();
        frmMain* window = start();
        QCOMPARE(window->lstGameList()->count(), listed);
        QCOMPARE(GameListSize, size);
        // With the default, 1003 - 1000 = 3 files are left out, said once in a message and in the
        // status bar.
        const int leftOut = files - listed;
        if (leftOut == 0) {
            QCOMPARE(m_prompts.messages(), QStringList());
            QCOMPARE(window->said(), QString());
        } else {
            QCOMPARE(m_prompts.messages().size(), 1);
            QVERIFY(m_prompts.messages().first().contains(QString("%1 games were left out").arg(leftOut)));
            QVERIFY(m_prompts.messages().first().contains("Options > Front-End Settings... > General Options > Most games"));
            QVERIFY(window->said().contains(QString("%1 left out").arg(leftOut)));
        }
        // The value kept is the one in use: the default 1000 for anything out of range.
        QVERIFY(window->close());
        // The value written at Exit is the size in use, so "many" and 50000 are replaced with
        // 1000.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Settings/MaxGames").toString(), QString::number(size));
    }

    void groupManagerRoundTrip()
    {
        prepareStore();
        frmMain* window = start();
        QCOMPARE(window->cboGroupList()->currentText(), QString("Racing"));
        // The manager removes the shown group: the window falls back to "Ungrouped" and lists
        // the games that moved there.
        QTimer::singleShot(0, [] {
            auto* manager = qobject_cast<frmGroupManager*>(QApplication::activeModalWidget());
            QVERIFY(manager);
            // Row 0 is Racing, the group shown, so removing it makes the window fall back to
            // Ungrouped.
            manager->lstGroupList()->setCurrentRow(0);
            manager->cmdRemove_Click();
            manager->cmdClose_Click();
        });
        window->action("mnuOptions_GroupManager")->trigger();
        // Two entries are left, Ungrouped and RPG. Mario Kart moved to Ungrouped, and the removed
        // hidden game stays out of the list.
        QCOMPARE(window->cboGroupList()->count(), 2);
        QCOMPARE(window->cboGroupList()->currentText(), QString("Ungrouped"));
        QVERIFY(listed(window).contains("Mario Kart"));
        QVERIFY(!listed(window).contains("/invisible"));
    }
};

// Game-menu tests on four games and a zipped fifth, each started from no settings.
class RomMenuTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    MemoryLog m_log;
    QPointer<frmMain> m_window;
    QTemporaryDir m_dir;

    // Four games: two ungrouped, two in "Racing".
    frmMain* start()
    {
        // startFresh removes the settings file and history before the store is written again.
        startFresh();
        const QString roms = m_dir.path() + "/";
        writeFile(roms + "a.smc", makeRomImage("ALPHA"));
        writeFile(roms + "b.smc", makeRomImage("BRAVO"));
        writeFile(roms + "c.smc", makeRomImage("CHARLIE"));
        writeFile(roms + "d.smc", makeRomImage("DELTA"));
        // A zipped game whose stored checksum is its bytes' sum: title 287 + 17 blanks 544 +
        // checksum and complement bytes 0x1FE = 0x053D.
        QByteArray echo = makeRomImage("ECHO");
        // Complement 0xFAC2 and checksum 0x053D, stored low byte first, add to 0xFFFF.
        echo[0x7FDC] = char(0xC2);
        echo[0x7FDD] = char(0xFA);
        echo[0x7FDE] = char(0x3D);
        echo[0x7FDF] = char(0x05);
        // e.zip holds the image as echo.sfc; the list shows it as "*e.zip".
        makeZip(roms + "e.zip", {{"echo.sfc", echo}});
        SaveSetting(AppTitle, "Folders\\Game Folders", "00", roms);
        SaveSetting(AppTitle, "Group List", "00", "Racing");
        // Charlie stores its emulator in lower case, which openingChecks uses to show the
        // case-ignoring check.
        SaveSetting(AppTitle, "Game List\\" + roms.toLower(), "c.smc", "Charlie;Racing;snes9x;Default");
        SaveSetting(AppTitle, "Game List\\" + roms.toLower(), "d.smc", "Delta;Racing;Default;Default");
        SettingsStore_Sync(AppTitle);
        m_window = Main("");
        ShowStartupNotices(m_window);
        return m_window.data();
    }
    void select(const QString& caption)
    {
        const int row = m_window->lstGameList_SearchIndex(caption);
        // A failing QVERIFY2 returns only from this helper; the test is marked failed, but its
        // caller goes on.
        QVERIFY2(row >= 0, qPrintable(caption));
        m_window->lstGameList()->setCurrentRow(row);
    }
    // Looks up a menu action by object name; it is null when the menu has no child of that name.
    QAction* item(const QString& name) { return m_window->mnuRomMenu()->findChild<QAction*>(name); }

private slots:
    void init()
    {
        m_prompts.attach();
        m_log.attach();
    }
    void cleanup()
    {
        if (m_window) delete m_window.data();
        Snes9XProfiler.reset();
        DebugMode = false;
    }

    void openingChecks()
    {
        frmMain* window = start();
        window->mnuRomMenu_Click();
        // Ungrouped is shown, so the fixed entry, labelled Ungrouped, is checked as the game's
        // group.
        QVERIFY(item("mnuSendToGroup_FixedGroup")->isChecked());
        QCOMPARE(item("mnuSendToGroup_FixedGroup")->text(), QString("Ungrouped"));
        QVERIFY(!item("mnuRomMenu_PatchBase")->isVisible()); // for IPS patches only
        // Entry 0 of the group entries is hidden, while entry 1, Racing, is shown but not checked.
        QVERIFY(!window->groupEntries()[0]->isVisible());
        QVERIFY(window->groupEntries()[1]->isVisible());
        QVERIFY(!window->groupEntries()[1]->isChecked());
        window->cboGroupList()->setCurrentIndex(1);
        window->mnuRomMenu_Click();
        QVERIFY(!item("mnuSendToGroup_FixedGroup")->isChecked());
        QVERIFY(window->groupEntries()[1]->isChecked());
        QCOMPARE(window->groupEntries()[1]->text(), QString("Racing"));

        // Launch Using: built once, each slot with its program; checked ignoring case. The status
        // bar names what will play the chosen game.
        Emulators[2].Program = {"mednafen", "Mednafen", "/usr/games/mednafen", {}, "/usr/games/mednafen", {}};
        // Slot 2 is ZSnes, and giving it a program changes what its entries say. Charlie's stored
        // "snes9x" still plays with Snes9X.
        select("Charlie");
        QCOMPARE(window->lblPlaysWith()->text(), QString("Plays with Snes9X \u2014 launch files"));
        // The menu is opened twice; its Launch Using entries must not be added again.
        window->mnuRomMenu_Click();
        window->mnuRomMenu_Click();
        QStringList captions;
        for (QAction* entry : window->launchUsingEntries()) captions << (entry->isSeparator() ? "-" : entry->text());
        // Three slots, a separator and Default, which names the slot it follows.
        QCOMPARE(captions, (QStringList{"Nlke \u2014 launch files", "Snes9X \u2014 launch files", "ZSnes \u2014 Mednafen", "-",
                                        "Default (ZSnes \u2014 Mednafen)"}));
        // Opening Save States after the game menu must not add stray entries to the Launch Using
        // list.
        window->mnuSaveStates_Click(); // as the Save States menu opens
        QCOMPARE(window->saveStateMenus()[2]->title(), QString("&ZSnes \u2014 Mednafen"));
        for (QAction* entry : window->launchUsingEntries()) QVERIFY(entry->text() != "-"); // no stray entry
        // Entry 1, Snes9X, is checked for "snes9x", ignoring case; entry 4, Default, is not.
        QVERIFY(window->launchUsingEntries()[1]->isChecked());
        QVERIFY(!window->launchUsingEntries()[4]->isChecked());
        window->launchUsingEntries()[1]->trigger();
        QCOMPARE(window->currentGame()->Emulator, QString("snes9x")); // case only: unchanged
        window->launchUsingEntries()[2]->trigger();
        // Choosing ZSnes stores its name as shown, and the status bar follows.
        QCOMPARE(window->currentGame()->Emulator, QString("ZSnes"));
        QCOMPARE(window->lblPlaysWith()->text(), QString("Plays with ZSnes \u2014 Mednafen"));
        select("Delta");
        window->mnuRomMenu_Click();
        // Delta stores "Default", so the Default entry is checked.
        QVERIFY(window->launchUsingEntries()[4]->isChecked());
    }

    // "Play With" plays the game once with another slot's program and stores nothing; a slot that
    // cannot play now (launch files that are not there) is greyed with why, in both menus.
    void playWithPlaysOnce()
    {
        frmMain* window = start();
        const QString ran = m_dir.path() + "/ran.txt";
        // The program writes its arguments to ran.txt, which shows what ran and with what.
        const QString program = writeFile(m_dir.path() + "/bin/player", ("#!/bin/sh\necho \"$@\" > '" + ran + "'\n").toUtf8());
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        Emulators[2].Program = {"player", "Player", program, {}, program, {}};
        // Snes9X's launch files are looked for in a folder that does not exist, so Snes9X cannot
        // play now.
        Emulators[1].Folder = m_dir.path() + "/nothing/";
        // No snapshot wizard and no command-line box, so the launch runs without a modal window.
        Settings.Snapshots_UseWizard = 0;
        Settings.ShowCommandLine = 0;
        window->cboGroupList()->setCurrentIndex(1);
        select("Charlie"); // Snes9X
        window->mnuRomMenu_Click();
        const QList<QAction*> entries = window->playWithEntries();
        // Play With has one entry per slot; ZSnes with Player is enabled.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[2]->text(), QString("ZSnes \u2014 Player"));
        QVERIFY(entries[2]->isEnabled());
        // Snes9X's entry is off in both Play With and Launch Using, with a tool tip naming the
        // missing launch files and their folder.
        for (QAction* entry : {entries[1], window->launchUsingEntries()[1]}) {
            QVERIFY(!entry->isEnabled());
            QVERIFY2(entry->toolTip().startsWith("Snes9X \u2014 launch files cannot play now: none of its launch files ("),
                     qPrintable(entry->toolTip()));
            QVERIFY(entry->toolTip().contains(m_dir.path() + "/nothing/"));
        }
        entries[2]->trigger();
        // The program runs as a separate process, so the test waits for its file.
        QTRY_VERIFY(QFile::exists(ran));
        QFile out(ran);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The only argument is the full path of the game's file.
        QCOMPARE(out.readAll().trimmed(), (m_dir.path() + "/c.smc").toUtf8());
        // Playing once stores nothing: the game keeps "snes9x", and no message was shown.
        QCOMPARE(window->currentGame()->Emulator, QString("snes9x"));
        QCOMPARE(m_prompts.messages(), QStringList());
    }

    void profileEntries()
    {
        frmMain* window = start();
        // Profiles are stored under "Profiles\Snes9X" after the window started; the menu reads
        // them as it opens.
        for (const char* name : {"b", "A", "a"}) SaveSetting(AppTitle, "Profiles\\Snes9X", name, "-tr");
        window->cboGroupList()->setCurrentIndex(1);
        select("Charlie"); // Snes9X
        window->mnuRomMenu_Click();
        QStringList shown;
        for (QAction* entry : window->profileEntries()) if (entry->isVisible()) shown << entry->text();
        // Shown as "A", "a", "b": both a's before b, upper case first.
        QCOMPARE(shown, (QStringList{"A", "a", "b"}));
        // Entry 2 is "b"; the game stores it as its profile, and the menu checks it the next time
        // it opens.
        window->profileEntries()[2]->trigger();
        QCOMPARE(window->currentGame()->Profile, QString("b"));
        window->mnuRomMenu_Click();
        QVERIFY(window->profileEntries()[2]->isChecked());
        QVERIFY(!window->profileEntries()[0]->isChecked());

        select("Delta"); // default emulator ZSnes: no profiles
        window->mnuRomMenu_Click();
        shown.clear();
        for (QAction* entry : window->profileEntries()) if (entry->isVisible()) shown << entry->text();
        // Delta's emulator, ZSnes, takes no profiles, so a single disabled entry says so.
        QCOMPARE(shown, QStringList{"<no profiles found>"});
        QVERIFY(!window->profileEntries()[0]->isEnabled());
        // Edit does nothing where the profile is not used: off, saying why.
        QVERIFY(!item("mnuProfile_Edit")->isEnabled());
        QCOMPARE(item("mnuProfile_Edit")->toolTip(),
                 QString("Nothing to edit: profiles are Snes9X switches, and ZSnes \u2014 launch files takes none."));
        QVERIFY(!item("mnuProfile_New")->isEnabled());
        QCOMPARE(item("mnuProfile_New")->toolTip(),
                 QString("Nothing to make a profile for: profiles are Snes9X switches, and ZSnes \u2014 launch files takes none."));

        Settings.DefaultEmulator = "Snes9X"; // "Default" follows the setting
        window->mnuRomMenu_Click();
        shown.clear();
        for (QAction* entry : window->profileEntries()) if (entry->isVisible()) shown << entry->text();
        // With Snes9X as the default, Delta's Default emulator now offers the Snes9X profiles, and
        // the Default profile entry stores "Default".
        QCOMPARE(shown, (QStringList{"A", "a", "b"}));
        item("mnuProfile_Default")->trigger();
        QCOMPARE(window->currentGame()->Profile, QString("Default"));
    }

    void newProfileThroughTheEditor()
    {
        frmMain* window = start();
        window->cboGroupList()->setCurrentIndex(1);
        select("Charlie");
        // The game starts with profile "Old", to show what closing the editor leaves.
        library().setProfile(window->CurrentGame, "Old");
        // Closed without saving: the game keeps its profile.
        QTimer::singleShot(50, [] { frmSnes9X::instance(false)->mnuFile_Close_Click(); });
        // mnuProfile_New opens the editor and waits for it, so the close is queued before the
        // trigger.
        item("mnuProfile_New")->trigger();
        QCOMPARE(window->currentGame()->Profile, QString("Old"));
        // After a close without saving, the profile editor is still set up for a new profile.
        QCOMPARE(Snes9XProfiler->Action(), NEW_PROFILE);
        // Saved as a new profile: the game takes it.
        QTimer::singleShot(50, [] {
            frmSnes9X* editor = frmSnes9X::instance(false);
            editor->chkOption(0)->setChecked(true);
            // The editor's options are saved as "Brand New" and loaded, so closing leaves that
            // profile chosen for the game.
            SaveSetting("Cartobox", "Profiles\\Snes9X", "Brand New", editor->txtOptions()->text());
            editor->loadProfile("Brand New");
            editor->mnuFile_Close_Click();
        });
        item("mnuProfile_New")->trigger();
        QCOMPARE(window->currentGame()->Profile, QString("Brand New"));
    }

    void sendToGroup()
    {
        frmMain* window = start();
        // Debug mode makes each move write to the log, which tells whether anything happened.
        DebugMode = true;
        select("Alpha");
        window->mnuRomMenu_Click();
        m_log.text.clear();
        item("mnuSendToGroup_FixedGroup")->trigger(); // the shown group: nothing
        QCOMPARE(m_log.text, QString());

        Settings.AutoSwitchGroup = 0;
        // With AutoSwitchGroup off, the game leaves the shown list and the next row, Bravo, is
        // chosen; the window stays on Ungrouped.
        window->groupEntries()[1]->trigger();
        QCOMPARE(m_log.text, QString("\r\nSent \"Alpha\" to \"Racing\""));
        QCOMPARE(GameList[GameList_Search("title", "Alpha")].Group, QString("Racing"));
        QCOMPARE(window->cboGroupList()->currentText(), QString("Ungrouped"));
        QCOMPARE(listed(window), (QStringList{"*e.zip", "Bravo"}));
        QCOMPARE(window->lstGameList()->currentText(), QString("Bravo"));

        Settings.AutoSwitchGroup = 1;
        window->mnuRomMenu_Click();
        // With AutoSwitchGroup on, the window follows the game to Racing, which now lists all four
        // games.
        window->groupEntries()[1]->trigger();
        QCOMPARE(window->cboGroupList()->currentText(), QString("Racing"));
        QCOMPARE(listed(window), (QStringList{"Alpha", "Bravo", "Charlie", "Delta"}));

        m_prompts.textAnswers = {QString("Puzzle")};
        Settings.AutoSwitchGroup = 0;
        select("Delta");
        window->mnuRomMenu_Click();
        // The new group's name comes from the input box. The group is added, making three in the
        // selector, and Delta leaves Racing's list.
        item("mnuSendToGroup_NewGroup")->trigger();
        QCOMPARE(m_prompts.calls.last().text, QString("Enter the new group's caption:"));
        QCOMPARE(GameList[GameList_Search("title", "Delta")].Group, QString("Puzzle"));
        QCOMPARE(window->cboGroupList()->currentText(), QString("Racing"));
        QCOMPARE(window->cboGroupList()->count(), 3);
        QVERIFY(!listed(window).contains("Delta"));
    }

    void lastGameMovedShowsNoSnapshotPicture()
    {
        frmMain* window = start();
        Settings.AutoSwitchGroup = 0;
        window->cboGroupList()->setCurrentIndex(1);
        // Both Racing games are sent to the fixed entry, which is not the group shown, so the list
        // empties.
        for (const QString caption : {"Charlie", "Delta"}) {
            select(caption);
            window->mnuRomMenu_Click();
            item("mnuSendToGroup_FixedGroup")->trigger();
        }
        QCOMPARE(listed(window), QStringList());
        // With no game left, no picture is shown at all.
        QCOMPARE(window->shownPicture(), QString());
    }

    void removeAndRename()
    {
        frmMain* window = start();
        DebugMode = true;
        select("*e.zip");
        m_log.text.clear();
        item("mnuRomMenu_Remove")->trigger();
        // Removing asks nothing.
        QCOMPARE(m_prompts.calls.size(), 0);
        // The second log line, after the leading empty one, names the removed caption.
        QCOMPARE(m_log.text.section("\r\n", 1, 1), QString("Removed Game From List: *e.zip"));
        QCOMPARE(listed(window), (QStringList{"Alpha", "Bravo"}));
        // Removing *e.zip, the first row, chooses the row after it, Alpha.
        QCOMPARE(window->lstGameList()->currentText(), QString("Alpha")); // the next one in the list
        // The record stays in the table with the caption "/invisible", which marks removal.
        QCOMPARE(GameList[GameList_Search("filename", "e.zip")].Title, QString("/invisible"));
        // Where it went and how it comes back, said; Ctrl+Z brings it back with its caption, once.
        QVERIFY(window->said().contains("Ctrl+Z (Edit > Undo Remove)"));
        QVERIFY(window->said().contains("Options > Removed Games..."));
        QCOMPARE(window->undoRemoveAction()->shortcut(), QKeySequence(QKeySequence::Undo));
        QVERIFY(window->undoRemoveAction()->isEnabled());
        window->undoRemoveAction()->trigger();
        QCOMPARE(listed(window), (QStringList{"*e.zip", "Alpha", "Bravo"}));
        QCOMPARE(window->lstGameList()->currentText(), QString("*e.zip"));
        // Undo works once; after one use it is off.
        QVERIFY(!window->undoRemoveAction()->isEnabled());
        // Delete in the list does the same, and is undone the same way.
        QTest::keyClick(window->lstGameList(), Qt::Key_Delete);
        QCOMPARE(listed(window), (QStringList{"Alpha", "Bravo"}));
        window->undoRemoveAction()->trigger();
        QCOMPARE(listed(window), (QStringList{"*e.zip", "Alpha", "Bravo"}));
        // The zip is removed again, leaving Alpha and Bravo for the renames.
        item("mnuRomMenu_Remove")->trigger();

        select("Alpha");
        // Five answers for five renames: the same caption in another case, the caption with
        // blanks, another game's caption in lower case, a caption holding ";", and a new caption
        // with blanks.
        m_prompts.textAnswers = {QString("ALPHA"), QString("  Alpha  "), QString("bravo"), QString("A;B"), QString(" First Game ")};
        item("mnuRomMenu_Rename")->trigger();
        QCOMPARE(m_prompts.calls.last().text, QString("Enter a new caption for:\r\n\r\nAlpha"));
        QCOMPARE(m_prompts.calls.last().title, QString("Rename"));
        // After the first two answers the caption is "Alpha" again: surrounding blanks are
        // trimmed, and neither answer raised a message.
        item("mnuRomMenu_Rename")->trigger();
        QCOMPARE(window->currentGame()->Title, QString("Alpha"));
        item("mnuRomMenu_Rename")->trigger();
        // A caption already used by another game is refused, even when its case differs.
        QCOMPARE(m_prompts.messages(), QStringList{"Caption cannot be renamed, the caption you entered is already used."});
        QCOMPARE(window->currentGame()->Title, QString("Alpha"));
        item("mnuRomMenu_Rename")->trigger();
        // ";" separates the fields of a stored record, so it is refused in captions.
        QCOMPARE(m_prompts.messages().last(), QString("A caption cannot hold \";\": it separates what is stored of each game. The caption stays Alpha."));
        QCOMPARE(window->currentGame()->Title, QString("Alpha"));
        m_log.text.clear();
        item("mnuRomMenu_Rename")->trigger();
        QCOMPARE(window->currentGame()->Title, QString("First Game"));
        // The renamed game is sorted into place and stays chosen; the log names its file.
        QCOMPARE(listed(window), (QStringList{"Bravo", "First Game"}));
        QCOMPARE(window->lstGameList()->currentText(), QString("First Game"));
        QVERIFY(m_log.text.endsWith("\r\na.smc Caption Changed"));
    }

    // The play history in the window: Ctrl+D marks a favourite (a star before its caption), the
    // lists sit above the groups, a user group of the same name keeps working, the information
    // window says how much the game was played.
    void historyInTheWindow()
    {
        frmMain* window = start();
        QCOMPARE(window->cboGroupList()->itemText(0), QString("Ungrouped"));
        select("Alpha");
        const GameFile alpha = window->CurrentGame;
        QAction* favourite = window->action("actFavourite");
        // Ctrl+D marks the favourite, and its row gets a decoration, the star.
        QCOMPARE(favourite->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        favourite->trigger();
        QVERIFY(History_IsFavourite(alpha));
        QVERIFY(!window->lstGameList()->rowData(window->lstGameList()->currentRow(), Qt::DecorationRole).isNull());
        // The Favourites list goes above the groups, so Ungrouped moves from 0 to 2.
        QCOMPARE(window->cboGroupList()->itemText(0), QString("Favourites"));
        QCOMPARE(window->cboGroupList()->itemText(2), QString("Ungrouped"));
        // A user group called "Favourites" is still the user's.
        QVERIFY(GroupList_Add("Favourites"));
        GameList[GameList_Search("title", "Bravo")].Group = "Favourites";
        window->refreshHistoryLists();
        // Searching the selector for "Favourites" finds the user's group, which lists Bravo, while
        // entry 0, the history list, lists Alpha.
        window->cboGroupList()->setCurrentIndex(window->cboGroupList_SearchIndex("Favourites"));
        QCOMPARE(listed(window), QStringList{"Bravo"});
        window->cboGroupList()->setCurrentIndex(0);
        QCOMPARE(listed(window), QStringList{"Alpha"});
        // A game played shows in "Recently Played" and "Most Played", and in its information.
        const int charlie = GameList_Search("title", "Charlie");
        // A session of 3000, which the information window later shows as 3 s, puts Charlie in
        // Recently Played and Most Played.
        History_EndSession(History_BeginSession(GameList_FileOf(charlie), "Snes9X", "stand-in"), 3000);
        window->refreshHistoryLists();
        QStringList entries;
        for (int i = 0; i < window->cboGroupList()->count(); ++i) entries << window->cboGroupList()->itemText(i);
        // The three history lists come first, and an empty entry separates them from the groups.
        QCOMPARE(entries.mid(0, 4), (QStringList{"Favourites", "Recently Played", "Most Played", ""}));
        window->cboGroupList()->setCurrentIndex(1);
        QCOMPARE(listed(window), QStringList{"Charlie"});
        select("Charlie");
        // Send To Group offers the user's groups, never a history list or the separator.
        window->mnuRomMenu_Click();
        QStringList offered;
        for (const QAction* entry : window->groupEntries())
            if (entry->isVisible()) offered << entry->text();
        // Send To Group offers exactly the selector's user groups, without Ungrouped.
        QStringList groups = GroupList_SelectorEntries();
        groups.removeAll("Ungrouped");
        QCOMPARE(offered, groups);
        // A game folder added in the settings window while a history list is shown: the list stays.
        {
            const QString more = m_dir.path() + "/more/";
            writeFile(more + "echo.smc", makeRomImage("ECHO"));
            m_prompts.textAnswers = {more};
            // The settings window is connected to the main window, adds the folder from the queued
            // answer and is destroyed at the end of the block.
            frmSettings settings(window, window->mediaChoice());
            window->listenTo(&settings);
            settings.cmdRomFolders_Add_Click();
        }
        // A folder added while a history list is shown leaves that list chosen.
        QCOMPARE(window->cboGroupList()->currentText(), QString("Recently Played"));
        QCOMPARE(listed(window), QStringList{"Charlie"});
        select("Charlie");
        QString played;
        QTimer::singleShot(50, [&] {
            auto* info = qobject_cast<frmRomInfo*>(QApplication::activeModalWidget());
            if (!info) return;
            played = info->lblPlayed()->text();
            info->cmdCancel_Click();
        });
        item("mnuRomMenu_GameInfo")->trigger();
        // The played line gives the count of sessions and the total time.
        QVERIFY2(played.startsWith("Played: once, 3 s in all; last on "), qPrintable(played));
        // Taking the last favourite's mark away takes the list away.
        window->cboGroupList()->setCurrentIndex(0);
        select("Alpha");
        window->mnuRomMenu_Favourite_Click();
        // Taking away the last favourite removes the Favourites list, so Recently Played comes
        // first.
        QCOMPARE(window->cboGroupList()->itemText(0), QString("Recently Played"));
    }

    // A game without a snapshot shows the first picture of the chosen order; the information
    // window shows its box art; the settings window's Media page keeps a new order.
    void mediaPictures()
    {
        frmMain* window = start();
        const QString media = m_dir.path() + "/media/";
        // A blue box art and a green screenshot, both named a.png for a.smc.
        for (const auto& [folder, colour] : {std::pair{"covers", Qt::blue}, std::pair{"snaps", Qt::green}}) {
            QDir().mkpath(media + folder);
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(media + folder + "/a.png"));
        }
        MediaChoice choice;
        choice.Folders = {{media + "covers/", MediaKind::BoxArt}, {media + "snaps/", MediaKind::Screenshot}};
        choice.Order = {MediaKind::BoxArt, MediaKind::Screenshot};
        // Chosen is set so the window uses these folders and this order.
        choice.Chosen = true;
        window->setMediaChoice(choice);
        select("Alpha");
        // With box art first, the cover shows; QTRY allows for the picture changing after a delay.
        QTRY_COMPARE(window->shownPicture(), media + "covers/a.png");
        choice.Order = {MediaKind::Screenshot, MediaKind::BoxArt};
        window->setMediaChoice(choice);
        QTRY_COMPARE(window->shownPicture(), media + "snaps/a.png");
        // Pictures taken away and added while the program runs show without a restart.
        QVERIFY(QFile::rename(media + "snaps/a.png", media + "a.png"));
        // Moving the screenshot out of its folder while the program runs falls back to the box
        // art, and moving it back shows it again, without a restart.
        QTRY_COMPARE(window->shownPicture(), media + "covers/a.png");
        QVERIFY(QFile::rename(media + "a.png", media + "snaps/a.png"));
        QTRY_COMPARE(window->shownPicture(), media + "snaps/a.png");
        bool boxArt = false;
        QTimer::singleShot(50, [&] {
            auto* info = qobject_cast<frmRomInfo*>(QApplication::activeModalWidget());
            if (!info) return;
            const QPixmap shown = info->lblBoxArt()->pixmap();
            // The information window shows the box art, blue at 5,5, whatever the main picture
            // order is.
            boxArt = info->lblBoxArt()->isVisibleTo(info) && QColor(shown.toImage().pixel(5, 5)) == QColor(Qt::blue);
            info->cmdCancel_Click();
        });
        item("mnuRomMenu_GameInfo")->trigger();
        QVERIFY(boxArt);
        {
            frmSettings settings(window, window->mediaChoice());
            window->listenTo(&settings);
            frmMediaPage* page = settings.pageMedia();
            QCOMPARE(page->lstMediaFolders()->count(), 2);
            page->lstPictureOrder()->setCurrentRow(1);
            // Moving row 1 up brings Box Art first again; then the covers folder is removed.
            page->moveKind(-1);
            page->lstMediaFolders()->setCurrentRow(0);
            page->cmdRemove_Click();
            // done(0) closes the window; the main window picked up the changes through listenTo.
            settings.done(0);
        }
        QCOMPARE(window->mediaChoice().Folders.size(), 1);
        QCOMPARE(GetSetting(AppTitle, "Media", "Picture Order").section(',', 0, 1), QString("Box Art,Screenshot"));
        // A media folder is stored as its kind, "|" and its path.
        QCOMPARE(GetSetting(AppTitle, "Media Folders", "Folder 1"), "Screenshot|" + media + "snaps/");
    }

    // The rename preview shows each game's new name beside it at the window's first size; the
    // long lines of the files that move with it are folded under it and do not push it away.
    void renamePreviewShowsTheNewName()
    {
        frmMain* window = start();
        // Names of 120 characters make lines far wider than the window.
        const QString moves = "battery save: " + QString(120, 'x') + ".srm -> " + QString(120, 'y') + ".srm";
        DatRename rename{m_dir.path() + "/", "mario.smc", "Super Mario World (USA) (Rev 1).smc", {},
                         {"the game: mario.smc -> Super Mario World (USA) (Rev 1).smc", moves, "state 1: " + moves}};
        // A skipped rename, with its reason and no moves.
        DatRename skipped{m_dir.path() + "/", "zelda.smc", "Legend of Zelda, The (USA).smc", "The name is taken", {}};
        frmDatRename renamer({rename, skipped}, window);
        renamer.show();
        QTreeWidget* list = renamer.lstRenames();
        QTreeWidgetItem* game = list->topLevelItem(0);
        // The game's own move is its row, and the other two lines are its children, folded at
        // first.
        QCOMPARE(game->childCount(), 2);
        QVERIFY(!game->isExpanded());
        const auto nameSeenWhole = [&] {
            // The new name is whole when column 1's start plus the text width fits in the
            // viewport.
            return list->header()->sectionViewportPosition(1) + list->fontMetrics().horizontalAdvance(rename.To) <=
                   list->viewport()->width();
        };
        QVERIFY(nameSeenWhole());
        game->setExpanded(true);
        QTest::qWait(10);
        QVERIFY(nameSeenWhole());
        // A child line spans the row, so its long text does not widen the second column.
        QCOMPARE(list->visualItemRect(game->child(0)).width(), list->viewport()->width()); // the move's line spans the row
    }

    // Options > Import gamelist.xml...: the preview says what would change; Import applies it
    // and the list shows it (a hidden game gone, a favourite's list there); a hostile file is
    // refused with its reason and no preview.
    void importGamelist()
    {
        frmMain* window = start();
        const QString roms = m_dir.path() + "/";
        // a.smc is marked a favourite and b.smc hidden.
        const QString file = writeFile(roms + "gamelist.xml", "<?xml version=\"1.0\"?>\n<gameList>\n"
                                                              "<game><path>./a.smc</path><favorite>true</favorite></game>\n"
                                                              "<game><path>./b.smc</path><hidden>true</hidden></game>\n"
                                                              "</gameList>\n");
        QAction* import = window->findChild<QAction*>("mnuOptions_ImportGamelist");
        QVERIFY(import);
        QString preview;
        bool namesOffered = true;
        // Reads the preview from the import dialog, then clicks Import, which applies the plan and
        // closes the dialog.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<frmGamelistImport*>(QApplication::activeModalWidget());
            if (!dialog) return;
            preview = dialog->txtPreview()->toPlainText();
            namesOffered = dialog->chkUseNames()->isEnabled();
            dialog->cmdImport()->click();
        });
        // The file dialog gets the gamelist path, and OK answers the summary message.
        m_prompts.textAnswers = {file};
        m_prompts.messageAnswers = {MsgResult::OK};
        import->trigger();
        QVERIFY2(preview.startsWith("2 entries name games of the list."), qPrintable(preview));
        // The file holds no <name>, so using its names is not offered.
        QVERIFY(!namesOffered);
        QCOMPARE(m_prompts.messages().last(), QString("Imported: the play history of 1 game (1 of them a favourite), 1 game moved to Removed Games, 0 captions taken."));
        QCOMPARE(window->lstGameList_SearchIndex("Bravo"), -1);
        QCOMPARE(window->cboGroupList()->itemText(0), QString("Favourites"));

        // A DOCTYPE declaring an external entity. No timer is queued this time, so a preview
        // opening here would block the test.
        writeFile(file, "<?xml version=\"1.0\"?>\n<!DOCTYPE gameList [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<gameList/>\n");
        m_prompts.textAnswers = {file};
        m_prompts.messageAnswers = {MsgResult::OK};
        import->trigger();
        QVERIFY2(m_prompts.messages().last().contains("DOCTYPE declaration"), qPrintable(m_prompts.messages().last()));
    }

    // Verify with DAT Files...: the DAT is kept, the games verified off the window's thread, the
    // report shown; the list marks each game and says the verdict; DAT names as captions; the
    // files renamed to their DAT names with their records.
    void verifyWithDats()
    {
        frmMain* window = start();
        const QString roms = m_dir.path() + "/";
        // Builds one DAT game: its rom's name, size and the SHA-1 of the image, plus any extra
        // attributes such as a bad-dump status.
        auto game = [](const QByteArray& name, const QByteArray& image, const QByteArray& extra = {}) {
            return "<game name=\"" + name + "\"><rom name=\"" + name + ".sfc\" size=\"" + QByteArray::number(image.size()) +
                   "\" sha1=\"" + QCryptographicHash::hash(image, QCryptographicHash::Sha1).toHex() + "\"" + extra + "/></game>\n";
        };
        // Alpha and Bravo match a.smc and b.smc, and Zulu matches no file.
        const QString datFile = writeFile(m_dir.path() + "-dats/snes.dat",
                                          "<?xml version=\"1.0\"?>\n<datafile><header><name>Test DAT</name></header>\n" +
                                              game("Alpha (World)", makeRomImage("ALPHA")) +
                                              game("Bravo (Japan)", makeRomImage("BRAVO"), " status=\"baddump\"") +
                                              game("Zulu (USA)", makeRomImage("ZULU")) + "</datafile>\n");
        {
            frmVerify verify(window);
            connect(&verify, &frmVerify::verified, window, &frmMain::refreshShownList);
            m_prompts.textAnswers = {datFile};
            // The DAT chosen from the queued answer is added to the list and to the kept DAT
            // files.
            verify.cmdAdd_Click();
            QCOMPARE(verify.lstDatFiles()->count(), 1);
            QCOMPARE(Verify_DatFiles(), QStringList{datFile});
            verify.cmdVerify_Click();
            // cmdVerify_Click returns only when the work is done.
            QVERIFY(!verify.running());

            // Charlie, Delta and the zipped Echo are not in the DAT, and Zulu is missing.
            QCOMPARE(verify.lblCounts()->text(), QString("verified: 1, bad dump: 1, not in DAT: 3, unreadable: 0, missing: 1"));
            QCOMPARE(verify.lstMissing()->item(0)->text(), QString("Zulu (USA)"));
            QCOMPARE(verify.lstNotInDat()->count(), 3);
            QVERIFY(verify.cmdSaveCsv()->isEnabled());
        }
        const int alpha = window->lstGameList_SearchIndex("Alpha");
        // The list's icons are 32 by 16, with room for the verdict mark.
        QCOMPARE(window->lstGameList()->iconSize(), QSize(32, 16));
        // The tool tip gains the verdict, the DAT game and the DAT's name.
        QCOMPARE(window->lstGameList()->rowData(alpha, Qt::ToolTipRole).toString(), "a.smc\nin " + roms + "\nVerified: Alpha (World) (Test DAT)");
        VerifyCaptions_SetEnabled(true);
        window->refreshShownList();
        // With DAT captions on, Alpha is listed by its DAT name, and a search by its own caption
        // still finds that row.
        QVERIFY(listed(window).contains("Alpha (World)"));
        QCOMPARE(window->lstGameList_SearchIndex("Alpha"), listed(window).indexOf("Alpha (World)"));
        VerifyCaptions_SetEnabled(false);

        // The renames: previewed, a file already at one name left alone.
        writeFile(roms + "Bravo (Japan).smc", "the user's own");
        // A file already has Bravo's DAT name, so that rename is planned but skipped.
        const QList<DatRename> plan = DatRename_Plan();
        QCOMPARE(plan.size(), 2);
        // The file's own extension is kept, not the DAT's .sfc.
        QCOMPARE(plan[0].To, QString("Alpha (World).smc"));
        QCOMPARE(plan[1].Skip, QString("a file of that name is there"));
        Game& record = GameList[GameList_Search("title", "Alpha")];
        record.Group = "Racing";
        // Apply returns the number renamed: Alpha only.
        QCOMPARE(DatRename_Apply(plan, nullptr), 1);
        QVERIFY(QFile::exists(roms + "Alpha (World).smc") && !QFile::exists(roms + "a.smc"));
        QCOMPARE(record.Filename, QString("Alpha (World).smc"));
        const QString section = GameList_StoreSection(roms);
        // The stored record moves to the new file name with its group, and the old key is gone.
        QVERIFY(GetSetting(AppTitle, section, "Alpha (World).smc").startsWith("Alpha;Racing;"));
        QCOMPARE(GetSetting(AppTitle, section, "a.smc"), QString());
        QCOMPARE(Verify_VerdictOf(GameList_FileOf(GameList_Search("title", "Alpha"))).DatGame, QString("Alpha (World)"));
        // 14 bytes, the length of "the user's own", so the file in the way is untouched.
        QCOMPARE(QFile(roms + "Bravo (Japan).smc").size(), qint64(14));
    }

    void gameInformation()
    {
        frmMain* window = start();
        select("Alpha");
        QString header;
        // All three captions are tried in one open window. Each refusal shows a message and leaves
        // the window open.
        QTimer::singleShot(50, [&] {
            auto* info = qobject_cast<frmRomInfo*>(QApplication::activeModalWidget());
            QVERIFY(info);
            header = info->txtRomInfo()->toPlainText();
            QVERIFY(info->cmdGetInternalTitle()->isEnabled());
            info->txtGameCaption()->setText("");
            info->cmdOK_Click(); // empty: refused
            info->txtGameCaption()->setText("bravo");
            info->cmdOK_Click(); // another game's, other case: refused
            info->txtGameCaption()->setText("  Super Alpha  ");
            info->cmdOK_Click();
        });
        item("mnuRomMenu_GameInfo")->trigger();
        QCOMPARE(m_prompts.messages(), (QStringList{"The game has no caption, please enter one!",
                                                    "The caption you entered is already used by another game, please enter another."}));
        // 0xEDCB is the header's stored checksum as makeRomImage writes it, and the image's own
        // sum is shown beside it.
        QVERIFY2(header.startsWith("ROM Size:  8 KiloBits\n\nROM Type:  ROM only\n\nSRAM Size: None\n\n"
                                   "ROM Speed: SlowROM (200ns)\n\nBank Size: LoROM (32kb banks)\n\n"
                                   "Country:   Japan (NTSC)\n\nLicense:   \n\n"),
                 qPrintable(header));
        // "ALPHA" 358 + 16 blanks 512 + checksum and complement bytes 510.
        QVERIFY2(header.contains("Checksum:  0xEDCB (60875) (does not match: bad dump, hack or translation; the image sums to 0x0564 (1380))\n\n"),
                 qPrintable(header));
        // The accepted caption is trimmed and shown in the list.
        QCOMPARE(window->currentGame()->Title, QString("Super Alpha"));
        QCOMPARE(window->lstGameList()->currentText(), QString("Super Alpha"));

        // A zipped game: asked first; declined, the narrow window without the header.
        select("*e.zip");
        m_prompts.reset();
        // Answering No to decompressing gives the narrow window without the header.
        m_prompts.messageAnswers = {MsgResult::No};
        bool narrow = false, buttonEnabled = true;
        QTimer::singleShot(50, [&] {
            auto* info = qobject_cast<frmRomInfo*>(QApplication::activeModalWidget());
            // 3720 twips is the narrow width; TwipsToPixels converts it for the comparison.
            narrow = info->width() == TwipsToPixels(3720) && !info->txtRomInfo()->isVisible();
            buttonEnabled = info->cmdGetInternalTitle()->isEnabled();
            info->cmdCancel_Click();
        });
        item("mnuRomMenu_GameInfo")->trigger();
        QCOMPARE(m_prompts.messages(), QStringList{"The file you are requesting information for is compressed.\r\n\r\nDo you want to decompress it and retrieve the additional internal data?"});
        QCOMPARE(m_prompts.calls.first().icon, MsgIcon::Question);
        QVERIFY(narrow);
        QVERIFY(!buttonEnabled);

        // Accepted: the image inside the archive is read, its checksum verified.
        m_prompts.reset();
        m_prompts.messageAnswers = {MsgResult::Yes};
        header.clear();
        QTimer::singleShot(50, [&] {
            auto* info = qobject_cast<frmRomInfo*>(QApplication::activeModalWidget());
            header = info->txtRomInfo()->toPlainText();
            info->cmdCancel_Click();
        });
        item("mnuRomMenu_GameInfo")->trigger();
        // Echo's stored checksum equals its byte sum, so it is reported as matching.
        QVERIFY2(header.contains("Checksum:  0x053D (1341) (matches the image)\n\n"), qPrintable(header));
    }

    // A game's facts in its tool tip and its information window: each beside its source, an
    // edit kept as the player's (over gamelist.xml's), an emptied edit giving the source's back.
    void gameFacts()
    {
        frmMain* window = start();
        select("Alpha");
        const GameFile alpha = GameFile::at(window->currentGame()->Folder, window->currentGame()->Filename);
        // Facts from the gamelist source are set on Alpha's file.
        QVERIFY(Facts_SetOwn({{alpha, Fact::Genre, "Shooter"}, {alpha, Fact::Players, "2"}, {alpha, Fact::PlayModes, "co-op"}},
                             FactSource::Gamelist, History_FileName()));
        const QModelIndex row = window->lstGameList()->model()->index(window->lstGameList()->currentRow(), 0);
        // The tool tip joins genre, players and mode, e.g. "Shooter · 2 players (co-op)".
        QVERIFY2(row.data(Qt::ToolTipRole).toString().contains(QString::fromUtf8("Shooter \u00B7 2 players (co-op)")),
                 qPrintable(row.data(Qt::ToolTipRole).toString()));
        // Queues Do on the information window 50 ms ahead, then opens the window; Do runs inside
        // its modal loop and must close it.
        const auto showInfo = [&](const std::function<void(frmRomInfo*)>& Do) {
            QTimer::singleShot(50, [&] { Do(qobject_cast<frmRomInfo*>(QApplication::activeModalWidget())); });
            item("mnuRomMenu_GameInfo")->trigger();
        };
        QString hash;
        showInfo([&](frmRomInfo* info) {
            QVERIFY(info);
            FactsPanel* facts = info->pnlFacts();
            // A game with facts opens on the facts tab.
            QCOMPARE(info->tabRomInfo()->currentWidget(), facts); // a game with facts opens on them
            QCOMPARE(facts->valueOf(Fact::Genre)->text(), QString("Shooter"));
            QCOMPARE(facts->sourceOf(Fact::Genre)->text(), QString("gamelist.xml"));
            QCOMPARE(facts->sourceOf(Fact::Developer)->text(), QString());
            hash = facts->lblHash()->text();
            facts->valueOf(Fact::Genre)->setText("Run and gun");
            facts->valueOf(Fact::Developer)->setText("Alpha Soft");
            facts->valueOf(Fact::Players)->clear(); // a source's fact is not taken away
            info->cmdOK_Click();
        });
        // The hash shown is the MD5 of the whole image, in hex.
        QCOMPARE(hash, QString(QCryptographicHash::hash(makeRomImage("ALPHA"), QCryptographicHash::Md5).toHex()));
        const GameFactsEntry* kept = Facts_Of(alpha);
        QVERIFY(kept);
        // Edited and new values are kept as the player's, while the cleared one keeps the source's
        // value.
        QCOMPARE(kept->Facts.value(Fact::Genre), (SourcedFact{"Run and gun", FactSource::Edit}));
        QCOMPARE(kept->Facts.value(Fact::Developer), (SourcedFact{"Alpha Soft", FactSource::Edit}));
        QCOMPARE(kept->Facts.value(Fact::Players), (SourcedFact{"2", FactSource::Gamelist}));
        showInfo([&](frmRomInfo* info) {
            QCOMPARE(info->pnlFacts()->sourceOf(Fact::Genre)->text(), QString("your edit"));
            info->pnlFacts()->valueOf(Fact::Genre)->clear();
            info->cmdOK_Click();
        });
        // Emptying an edit gives back the source's value.
        QCOMPARE(Facts_Of(alpha)->Facts.value(Fact::Genre), (SourcedFact{"Shooter", FactSource::Gamelist}));
        // A game without facts opens on its header.
        select("Bravo");
        // Bravo has no facts, so its window opens on the header.
        showInfo([&](frmRomInfo* info) {
            QCOMPARE(info->tabRomInfo()->currentWidget(), info->txtRomInfo());
            info->cmdCancel_Click();
        });
        // Facts are process-wide and are forgotten so they do not reach later tests.
        Facts_Forget();
    }

    // A folder of facts added on the Facts page: its files counted there, and once the settings
    // window closes the games' facts are read from it off the window's thread.
    void factsFolderAdded()
    {
        frmMain* window = start();
        const QString folder = m_dir.path() + "/facts";
        const QByteArray alpha = makeRomImage("ALPHA");
        // The CRC-32 of Alpha's image in lower-case hex without leading zeros, as QString::number
        // writes it.
        const QString crc = QString::number(quint32(crc32(0, reinterpret_cast<const Bytef*>(alpha.constData()), uInt(alpha.size()))), 16);
        // A metadat file giving Alpha's genre, named for the system's database.
        writeFile(folder + "/genre/Nintendo - Super Nintendo Entertainment System.dat",
                  "game ( genre \"Platform\" rom ( crc " + crc.toLatin1() + " ) )\n");
        QString files;
        QTimer::singleShot(50, [&] {
            auto* settings = qobject_cast<frmSettings*>(QApplication::activeModalWidget());
            QVERIFY(settings);
            m_prompts.textAnswers = {folder};
            settings->pageFacts()->cmdAdd_Click();
            files = settings->pageFacts()->lblFactsFiles()->text();
            // The settings window is closed from inside its modal loop, which lets the trigger
            // below return.
            settings->close();
        });
        window->action("mnuOptions_FE_Settings")->trigger();
        // The page counts each kind of facts file found in the folder, here one metadat file.
        QCOMPARE(files, QString("Found: 0 RetroArch database file(s), 1 metadat file(s), 0 GameDataBase table(s)."));
        // The folder is kept with a trailing slash.
        QCOMPARE(Facts_Folders(), QStringList{folder + "/"});
        select("Alpha");
        const GameFile game = GameFile::at(window->currentGame()->Folder, window->currentGame()->Filename);
        // Reading happens off the window's thread, so the test waits for the genre to appear.
        QTRY_VERIFY(Facts_Of(game) && Facts_Of(game)->Facts.value(Fact::Genre).Value == "Platform");
        // The folders and facts are process-wide, so both are cleared.
        Facts_SetFolders({});
        Facts_Forget();
    }
};

// Runs the three test classes in this order; the total of failed tests becomes the exit status.
CARTOBOX_TEST_MAIN(new StartupTest, new MainWindowTest, new RomMenuTest)
#include "tst_main.moc"
