#include "testsupport.h"

#include "Snes9X_Profiler.h"
#include "app/frmEventLog.h"
#include "app/modDeclarations.h"
#include "app/startup.h"
#include "app/units.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTimer>

class StartupTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    EventLogWindowSink m_windowLog;
    QPointer<frmMain> m_window;

    frmMain* start(const QString& commandLine)
    {
        resetProcessState();
        m_window = Main(commandLine);
        return m_window.data();
    }

private slots:
    void init()
    {
        m_prompts.reset();
        setPrompts(&m_prompts);
        setEventLogSink(&m_windowLog);
        QFile::remove(settingsFile());
    }
    void cleanup()
    {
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
        const QStringList lines = frmEventLog::instance()->text().split("\r\n");
        QCOMPARE(lines.mid(0, 6), (QStringList{"", "", "=== Loaded Event Log ===",
                                               "Emulator Defined: Nlke", "Emulator Defined: Snes9X",
                                               "Emulator Defined: ZSnes"}));
        QVERIFY(frmEventLog::instance()->text().contains("\r\n\r\n=== Loaded Cartobox ==="));
        QVERIFY(window->mnuDevMenu()->menuAction()->isVisible());
        QCOMPARE(window->windowTitle(), QString("Cartobox"));
        QCOMPARE(Snes9XProfiler->Reg_AppName().toString(), QString("Cartobox"));
        QCOMPARE(Snes9XProfiler->Reg_Section().toString(), QString("Profiles"));
        QCOMPARE(Snes9XProfiler->Action(), NEW_PROFILE);

        // The toggle hides the log and shows it again with its text kept.
        const QString text = frmEventLog::instance()->text();
        window->action("mnuDevMenu_ToggleEventLog")->trigger();
        QVERIFY(!frmEventLog::instance()->isVisible());
        window->action("mnuDevMenu_ToggleEventLog")->trigger();
        QVERIFY(frmEventLog::instance()->isVisible());
        QCOMPARE(frmEventLog::instance()->text(), text);
    }

    void noLogWithoutDebug()
    {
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
        QCOMPARE(window->width(), TwipsToPixels(6810));
        window->move(40, 50);
        window->resize(500, 320);
        QVERIFY(window->close());
        QVERIFY(!QFile::exists(settingsFile() + ".lock"));
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.beginGroup("Settings");
        QCOMPARE(file.childKeys().size(), 18);
        QCOMPARE(file.value("MainForm").toString(),
                 QString("%1;%2;%3;%4;0").arg(PixelsToTwips(40)).arg(PixelsToTwips(50))
                     .arg(PixelsToTwips(500)).arg(PixelsToTwips(320)));
        file.endGroup();
        file.beginGroup("Folders");
        QCOMPARE(file.childKeys().size(), 7);
        QTest::qWait(10);

        window = start("");
        QCOMPARE(window->pos(), QPoint(40, 50));
        QCOMPARE(window->size(), QSize(500, 320));
    }

    // A maximized window keeps the normal size it had for when it is restored.
    void maximizedKeepsNormalSize()
    {
        frmMain* window = start("");
        window->resize(480, 300);
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QCOMPARE(Settings.MainForm.WindowState, qint16(2));
        QCOMPARE(Settings.MainForm.Width, PixelsToTwips(480));
        QVERIFY(window->close());

        window = start("");
        QTRY_VERIFY(window->isMaximized());
        window->showNormal();
        QTRY_COMPARE(window->size(), QSize(480, 300));
    }

    void debugExitCancelSavesNothing()
    {
        frmMain* window = start("/debug");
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
        QTimer::singleShot(100, [&] {
            frmEventLog* log = frmEventLog::instance();
            logAtWait = log->text();
            modal = log->isModal() && log->isVisible();
            log->close();
        });
        window->action("mnuOptions_Exit")->trigger();
        QVERIFY(modal);
        QVERIFY(logAtWait.contains("\r\n\r\n=== Preparing to unload Cartobox===\r\nExporting Settings to: Registry...Done."));
        QVERIFY(logAtWait.endsWith("\r\n\r\nWaiting to End Cartobox (Unload Mode 1)"));
        QVERIFY(QFile::exists(settingsFile()));
        QTRY_VERIFY(m_window.isNull() || !m_window->isVisible());
    }
};

CARTOBOX_TEST_MAIN(new StartupTest)
#include "tst_main.moc"
