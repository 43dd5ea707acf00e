/*
 * Drives the Snes9X profile editor through its public slots and checks the options line it builds,
 * the profiles it saves to and loads from the settings store, and the emulator arguments those
 * profiles become at launch. Every dialog goes through ScriptedEditorPrompts, which answers from
 * queued texts and yes/no answers and records what was asked, so tests fill the queues before the
 * click that prompts. init opens a fresh editor window through a Snes9X_Profiler for each test,
 * and cleanup deletes the window before the profiler. Closing the window ends it only later, so
 * tests wait for the instance to vanish before showing it again.
 */
#include "testsupport.h"

#include <sys/stat.h>
#include <QFileInfo>
#include <QDir>

#include "Snes9X_Profiler.h"
#include "frmSnes9X.h"
#include "launch/modLaunchEmu.h"
#include "library/modGameList.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Logs each input box, yes/no and message as "title: text". The file dialogs draw from the same
// texts queue but are not logged, so a queue such as {name, path} serves a Save As followed by an
// Export in that order.
class ScriptedEditorPrompts final : public Vornlib::EditorPrompts {
public:
    QStringList asked;
    QList<std::optional<QString>> texts;
    QList<bool> answers;
    std::optional<QString> inputBox(const QString& prompt, const QString& title) override
    {
        asked << title + ": " + prompt;
        // An empty queue reads as a cancelled dialog.
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }
    bool askYesNo(const QString& text, const QString& title) override
    {
        asked << title + ": " + text;
        // An empty answers queue reads as "No", so an unscripted overwrite question never
        // overwrites.
        return !answers.isEmpty() && answers.takeFirst();
    }
    void message(const QString& text, const QString& title) override { asked << title + ": " + text; }
    std::optional<QString> saveFileName(const QString&, const QString&) override
    {
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }
    std::optional<QString> openFileName(const QString&, const QString&) override
    {
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }
};

const QString kApp = QStringLiteral("Cartobox");
// The store section that profiles live in under the editor's "Profiles" section; failedSaveSaid
// reads the same key back from the INI file as the group "Profiles\\Snes9X".
const QString kSection = QStringLiteral("Profiles\\Snes9X");
} // namespace

class EditorTest : public QObject {
    Q_OBJECT
    ScriptedEditorPrompts m_prompts;
    Snes9X_Profiler* m_profiler = nullptr;
    frmSnes9X* m_window = nullptr;

    // The File click comes first so the Load submenu is built from the store as it is now. Hidden
    // items are skipped, and disabled ones get a marker so the placeholder entry can be told
    // apart.
    QStringList loadEntries()
    {
        m_window->mnuFile_Click();
        QStringList names;
        for (QAction* item : m_window->mnuFile_Load()->actions())
            if (item->isVisible()) names << item->text() + (item->isEnabled() ? "" : " (disabled)");
        return names;
    }
    // Triggers the first item whose text matches exactly and fails the test if there is none.
    void load(const QString& name)
    {
        m_window->mnuFile_Click();
        const QList<QAction*> items = m_window->mnuFile_Load()->actions();
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->text() == name) return items[i]->trigger();
        QFAIL(qPrintable("no profile entry " + name));
    }
    // As a user's click, also on a tab that is not in front.
    void click(int index) { m_window->chkOption(index)->click(); }

private slots:
    void init()
    {
        // The editor keeps the store open: empty the profiles rather than the file.
        DeleteSection(kApp, kSection);
        DeleteSection(kApp, "Profiles");
        SettingsStore_Sync(kApp);
        // A fresh object clears the queues and the log left by the previous test before it is
        // installed.
        m_prompts = ScriptedEditorPrompts();
        Vornlib::setEditorPrompts(&m_prompts);
        m_profiler = new Snes9X_Profiler;
        m_profiler->setReg_AppName(kApp);
        m_profiler->setReg_Section("Profiles");
        m_profiler->setProfileName("");
        m_profiler->ShowSnes9X();
        m_window = Snes9X_Profiler::editorWindow();
        QVERIFY(m_window->isVisible());
    }
    void cleanup()
    {
        // instance(false) reports the current window without making one; a test that closed the
        // window leaves nothing here to delete.
        if (frmSnes9X* window = frmSnes9X::instance(false)) delete window;
        delete m_profiler;
    }

    void startsEmpty()
    {
        QCOMPARE(m_window->txtOptions()->text(), QString());
        QCOMPARE(m_window->windowTitle(), QString("Snes9X Profile")); // a new profile: no empty "[]"
        for (int i = 0; i < frmSnes9X::OptionCount; ++i) QVERIFY(!m_window->chkOption(i)->isChecked());
        QCOMPARE(m_window->cboSoundRate()->currentText(), QString("22050 Hz (default)"));
        QCOMPARE(m_window->SSTab1()->count(), 6);
        QCOMPARE(m_window->SSTab1()->tabText(3), QString("Cheat"));
        QCOMPARE(m_window->chkOption(28)->text(), QString("Force Alt. Interleaved Format (i.e. most Super FX games)"));
        QCOMPARE(m_window->optionSwitch(30), QString("-nospeedhacks"));
        click(0);
        m_window->mnuFile_Close_Click();
        // The window goes away only after the close returns, so this waits; showing again too
        // early could bring back the old window with its unsaved tick.
        QTRY_VERIFY(frmSnes9X::instance(false) == nullptr);
        m_profiler->ShowSnes9X();
        m_window = Snes9X_Profiler::editorWindow();
        QCOMPARE(m_window->txtOptions()->text(), QString());
        QVERIFY(!m_window->chkOption(0)->isChecked());
    }

    void switchesInOrder()
    {
        click(0);
        click(5);
        // Each switch carries one leading blank, and unticking a box removes only its own switch.
        QCOMPARE(m_window->txtOptions()->text(), QString(" -tr -dfr"));
        click(0);
        QCOMPARE(m_window->txtOptions()->text(), QString(" -dfr"));
        click(29); // -i
        // Ticking -i2 unticks -i, so only -i2 reaches the line.
        click(28); // -i2 switches -i off
        QVERIFY(!m_window->chkOption(29)->isChecked());
        QCOMPARE(m_window->txtOptions()->text(), QString(" -dfr -i2"));
    }

    void exclusivePairs_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("NTSC then PAL") << 34 << 35;
        QTest::newRow("header detection") << 25 << 24;
        QTest::newRow("memory maps") << 26 << 27;
        QTest::newRow("interleaving") << 28 << 29;
    }
    // Each row ticks the first box and then its partner: the partner unticks the first, and the
    // line holds only the partner's switch.
    void exclusivePairs()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        click(first);
        click(second);
        QVERIFY(!m_window->chkOption(first)->isChecked());
        QVERIFY(m_window->chkOption(second)->isChecked());
        QCOMPARE(m_window->txtOptions()->text(), " " + m_window->optionSwitch(second));
    }

    void coupledJoystickBoxes()
    {
        // Box 21 adds no switch of its own; ticking it ticks 20, which gives " -j", and unticking
        // 20 unticks 21 as well.
        click(21);
        QVERIFY(m_window->chkOption(20)->isChecked());
        QCOMPARE(m_window->txtOptions()->text(), QString(" -j"));
        click(20);
        QVERIFY(!m_window->chkOption(21)->isChecked());
        QCOMPARE(m_window->txtOptions()->text(), QString());
    }

    void disableSound()
    {
        click(8);
        click(12);
        m_window->hscrSoundSkip()->setValue(2);
        click(6);
        // -ns unticks and disables every sound box from 7 to 16 and the three sound controls; the
        // sound-skip value of 2 set above leaves the line too.
        for (int i = 7; i <= 16; ++i) {
            QVERIFY(!m_window->chkOption(i)->isChecked());
            QVERIFY(!m_window->chkOption(i)->isEnabled());
        }
        QVERIFY(!m_window->hscrSoundSkip()->isEnabled());
        QVERIFY(!m_window->cboSoundRate()->isEnabled());
        QVERIFY(!m_window->hscrBufferSize()->isEnabled());
        QCOMPARE(m_window->txtOptions()->text(), QString(" -ns"));
        click(6);
        // Ticking 6 again enables the controls but does not re-tick the boxes it cleared.
        QVERIFY(m_window->chkOption(12)->isEnabled());
        QVERIFY(m_window->hscrBufferSize()->isEnabled());        // Its label, as a player reads it.
        QCOMPARE(m_window->chkOption(8)->text(), QString("Enable Stereo Sound"));
    }

    void slidersReplaceTheirSwitch()
    {
        click(0);
        m_window->hscCycles()->setValue(150);
        QVERIFY(m_window->chkOption(19)->isChecked());
        QCOMPARE(m_window->chkOption(19)->text(), QString("Cycles: 150%"));
        QCOMPARE(m_window->txtOptions()->text(), QString(" -tr -h 150"));
        // The new value replaces "-h 150" where it stood, and does not append a second -h.
        m_window->hscCycles()->setValue(90);
        QCOMPARE(m_window->txtOptions()->text(), QString(" -tr -h 90"));
        m_window->hscrBufferSize()->setValue(256);
        QCOMPARE(m_window->chkOption(13)->text(), QString("Sound Playback Buffer Size: 256 bytes"));
        // The rate shown is the index plus one: index 6 gives "-r 7".
        m_window->cboSoundRate()->setCurrentIndex(6);
        QCOMPARE(m_window->chkOption(9)->text(), QString("Sound Rate: 7"));
        m_window->hscFrameSkip()->setValue(3);
        // Switches appear in the order they were set, not in box order: -bs (box 13) comes before
        // -r (box 9).
        QCOMPARE(m_window->txtOptions()->text(), QString(" -tr -h 90 -bs 256 -r 7 -f 3"));
    }

    void frameTimeKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        // Keys are filtered while typing: a letter is dropped, "120" ends as "99", and a second
        // dot is ignored, so "1.2.5" becomes "1.25", whose caption reads "1.3".
        QTest::newRow("letter refused") << "1a" << "1" << "Frame Time: 1";
        QTest::newRow("capped at 99") << "120" << "99" << "Frame Time: 99";
        QTest::newRow("decimal") << "16.6" << "16.6" << "Frame Time: 16.6";
        QTest::newRow("trailing dot") << "16." << "16." << "Frame Time: 16.";
        QTest::newRow("second dot refused") << "1.2.5" << "1.25" << "Frame Time: 1.3";
        QTest::newRow("leading dot") << ".5" << ".5" << "Frame Time: .5";
    }
    void frameTimeKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        m_window->txtFrameTime()->selectAll();
        QTest::keyClick(m_window->txtFrameTime(), Qt::Key_Backspace);
        QTest::keyClicks(m_window->txtFrameTime(), typed);
        QCOMPARE(m_window->txtFrameTime()->text(), field);
        QCOMPARE(m_window->chkOption(18)->text(), caption);
        QVERIFY(m_window->chkOption(18)->isChecked());
        // mid(12) drops "Frame Time: ", so the line must end in -ft followed by the caption's
        // value.
        QVERIFY(m_window->txtOptions()->text().endsWith(" -ft " + caption.mid(12)));
        // Every keystroke updates -ft in place, so it is never repeated.
        QCOMPARE(m_window->txtOptions()->text().count("-ft"), 1);
    }

    void loadShowsStoredTextExactly()
    {
        SaveSetting(kApp, kSection, "Fast", "-tr -16 -h 150");
        SaveSetting(kApp, kSection, "Odd", "  -h 500  -bs 99999 -r 9 -NS ");
        load("Fast");
        QVERIFY(m_window->chkOption(0)->isChecked());
        QVERIFY(m_window->chkOption(1)->isChecked());
        QVERIFY(m_window->chkOption(19)->isChecked());
        QVERIFY(!m_window->chkOption(2)->isChecked());
        QCOMPARE(m_window->hscCycles()->value(), 150);
        // The stored text gets one leading blank on display, and its switches tick boxes 0, 1 and
        // 19 and move the cycles slider.
        QCOMPARE(m_window->txtOptions()->text(), QString(" -tr -16 -h 150"));
        QCOMPARE(m_profiler->ProfileName(), QString("Fast"));
        QCOMPARE(m_window->windowTitle(), QString("Snes9X Profile - [Fast]"));

        load("Odd");
        // A -h of 500 is outside the slider's range, so the slider keeps 150 from the last
        // profile, and -bs 99999 leaves the buffer at 128.
        QCOMPARE(m_window->hscCycles()->value(), 150); // out of range: untouched
        QCOMPARE(m_window->hscrBufferSize()->value(), 128);
        // Switch matching ignores case: "-NS" ticks box 6.
        QVERIFY(m_window->chkOption(6)->isChecked());
        // Outer blanks are trimmed to a single leading one, and the double blank inside is shown
        // as stored.
        QCOMPARE(m_window->txtOptions()->text(), QString(" -h 500  -bs 99999 -r 9 -NS"));
    }

    void profileList()
    {
        // With no profiles the menu shows one disabled placeholder.
        QCOMPARE(loadEntries(), QStringList{"<no profiles found> (disabled)"});
        for (const char* name : {"beta", "Alpha", "gamma"}) SaveSetting(kApp, kSection, name, "-tr");
        // Names are listed in case-insensitive order, so "Alpha" comes between nothing and "beta"
        // even though it was saved second.
        QCOMPARE(loadEntries(), (QStringList{"Alpha", "beta", "gamma"}));
        load("beta");
        QCOMPARE(m_profiler->ProfileName(), QString("beta"));
    }

    void saveAndSaveAs()
    {
        click(0);
        // Save without a name falls back to the Save As prompt; the answer is trimmed to "Fast
        // One" before it is used as the key.
        m_prompts.texts = {QString("  Fast One  ")};
        m_window->mnuFile_Save_Click(); // no name yet: asks for one
        QCOMPARE(m_prompts.asked, QStringList{"Save As...: Enter profile name:"});
        QCOMPARE(GetSetting(kApp, kSection, "Fast One"), QString(" -tr"));
        QCOMPARE(m_profiler->ProfileName(), QString("Fast One"));
        click(5);
        m_window->mnuFile_Save_Click();
        QCOMPARE(GetSetting(kApp, kSection, "Fast One"), QString(" -tr -dfr"));

        m_prompts.asked.clear();
        // The first Save As answers "No" to the overwrite question and the second answers "Yes",
        // so only the second replaces " -tr -dfr" with " -dfr".
        m_prompts.texts = {QString("Fast One"), QString("Fast One")};
        m_prompts.answers = {false, true};
        click(0);
        m_window->mnuFile_SaveAs_Click();
        QCOMPARE(m_prompts.asked.last(), QString("Cartobox: A profile with the name \"Fast One\" already exists! Overwrite it with this one?"));
        QCOMPARE(GetSetting(kApp, kSection, "Fast One"), QString(" -tr -dfr"));
        m_window->mnuFile_SaveAs_Click();
        QCOMPARE(GetSetting(kApp, kSection, "Fast One"), QString(" -dfr"));

        // A cancelled name prompt saves nothing, so there is still one profile.
        m_prompts.texts = {std::nullopt};
        m_window->mnuFile_SaveAs_Click();
        QCOMPARE(GetAllSettings(kApp, kSection).size(), 1);

        m_window->mnuFile_SetAsDefault_Click();
        QCOMPARE(GetSetting(kApp, "Profiles", "Snes9X_Default"), QString("Fast One"));
    }

    // A profile that cannot reach the file is said so at once, with the file and the reason.
    void failedSaveSaid()
    {
        click(0);
        const QString file = SettingsStore_FileName(kApp);
        // BlockedFolder keeps the store's folder from being written until restore(); the log then
        // holds the name prompt and the error message.
        BlockedFolder blocked(QFileInfo(file).path());
        m_prompts.texts = {QString("Fast")};
        m_window->mnuFile_SaveAs_Click();
        blocked.restore();
        QCOMPARE(m_prompts.asked.size(), 2);
        QVERIFY(m_prompts.asked.last().startsWith(kApp + ": The profile could not be saved to " + file + ": "));
        m_window->mnuFile_Save_Click();
        // The later Save asks for nothing and reports nothing: the name "Fast" was kept from the
        // failed attempt, and the write now reaches the file.
        QCOMPARE(m_prompts.asked.size(), 2);
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("Profiles\\Snes9X/Fast").toString(), QString(" -tr"));
    }

    void oddNamesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "my fast profile";
        QTest::newRow("slash") << "fast/pal";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("semicolon") << "a;b";
        QTest::newRow("non-ASCII") << QString::fromUtf8("schnell \xc3\xa4\xc3\xb6 \xe6\x97\xa9");
    }
    void oddNamesRoundTrip()
    {
        QFETCH(QString, name);
        click(1);
        m_prompts.texts = {name};
        m_window->mnuFile_SaveAs_Click();
        // The name must come back from the store after a reset exactly as typed, with slashes,
        // backslash, semicolon and non-ASCII letters intact.
        SettingsStore_Reset();
        QCOMPARE(loadEntries(), QStringList{name});
        m_window->mnuFile_Close_Click();
        QTRY_VERIFY(frmSnes9X::instance(false) == nullptr);
        m_profiler->ShowSnes9X();
        m_window = Snes9X_Profiler::editorWindow();
        load(name);
        QCOMPARE(m_window->txtOptions()->text(), QString(" -16"));
        QCOMPARE(m_profiler->ProfileName(), name);
    }

    void componentShareAndModal()
    {
        QCOMPARE(Snes9X_Profiler().Action(), NEW_PROFILE);
        Snes9X_Profiler other;
        other.setReg_AppName(kApp);
        other.setReg_Section("Profiles");
        other.setProfileName("abc");
        // Before it is shown, a profiler reports the shared window's name, not the one handed to
        // it.
        QCOMPARE(other.ProfileName(), QString("")); // the window's name until it is handed on
        other.ShowSnes9X();
        QCOMPARE(Snes9X_Profiler::editorWindow(), m_window);
        // Both profilers see the one window, so the name given to "other" is what m_profiler
        // reads, and "other" hiding it hides it for m_profiler as well.
        QCOMPARE(m_profiler->ProfileName(), QString("abc"));
        other.HideSnes9X();
        QVERIFY(!m_profiler->Snes9XVisible());

        // A modal show returns once the window has closed; the name saved in it is kept.
        m_prompts.texts = {QString("Saved In Modal")};
        // Runs inside the modal loop below, and the close ends it; the Save As takes "Saved In
        // Modal" from the queue.
        QTimer::singleShot(50, [] {
            frmSnes9X* window = frmSnes9X::instance(false);
            window->chkOption(0)->setChecked(true);
            window->mnuFile_SaveAs_Click();
            window->mnuFile_Close_Click();
        });
        bool modal = true;
        other.setProfileName("");
        other.ShowSnes9X(&modal);
        QCOMPARE(other.ProfileName(), QString("Saved In Modal"));
        QCOMPARE(GetSetting(kApp, kSection, "Saved In Modal"), QString(" -tr"));
    }

    // The launch of a Snes9X game hands the emulator the options saved in the editor.
    void launchUsesSavedProfile()
    {
        QTemporaryDir dir;
        click(0);
        m_window->hscCycles()->setValue(150);
        m_prompts.texts = {QString("Speedy")};
        m_window->mnuFile_SaveAs_Click();

        // The launch code has its own prompts and emulator setup, so both are reset and defined
        // afresh here.
        resetProcessState();
        ScriptedPrompts prompts;
        setPrompts(&prompts);
        Emulators_Define();
        Settings_Import("reg", "");
        const QString out = dir.path() + "/args.txt";
        // The script writes each argument it receives in brackets, so the check shows how the
        // saved line was split into arguments.
        writeFile(dir.path() + "/emu/snes9x.bat",
                  ("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"" + out + "\"\n").toUtf8());
        Emulators[1].Folder = dir.path() + "/emu/";
        Emulators[1].SaveFolder = dir.path() + "/";
        writeFile(dir.path() + "/game.smc", "ROM");
        GameList[0] = {"Game", "game.smc", "", "", dir.path() + "/", "Ungrouped", "Snes9X", "Speedy"};
        qint16 index = 0;
        LaunchEmu(GameList_FileOf(index));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // " -tr -h 150" becomes three separate arguments, followed by the ROM path.
        QCOMPARE(QString::fromUtf8(file.readAll()), "[-tr][-h][150][" + dir.path() + "/game.smc]");
    }

    void exportAndImport()
    {
        QTemporaryDir dir;
        click(0);
        m_window->hscCycles()->setValue(120);
        // The shared queue serves the Save As name first and then the Export file dialog.
        m_prompts.texts = {QString("Exported"), dir.path() + "/p.s9xprofile"};
        m_window->mnuFile_SaveAs_Click();
        m_window->mnuFile_Export_Click();
        m_window->mnuFile_Close_Click();
        QTRY_VERIFY(frmSnes9X::instance(false) == nullptr);
        m_profiler->ShowSnes9X();
        m_window = Snes9X_Profiler::editorWindow();
        m_prompts.texts = {dir.path() + "/p.s9xprofile"};
        m_window->mnuFile_Import_Click();
        // Import restores the line, the slider position and the profile name stored in the file.
        QCOMPARE(m_window->txtOptions()->text(), QString(" -tr -h 120"));
        QCOMPARE(m_window->hscCycles()->value(), 120);
        QCOMPARE(m_profiler->ProfileName(), QString("Exported"));
        writeFile(dir.path() + "/other.txt", "just text");
        m_prompts.texts = {dir.path() + "/other.txt"};
        m_window->mnuFile_Import_Click();
        QCOMPARE(m_prompts.asked.last(), "Cartobox: " + dir.path() + "/other.txt is not a Snes9X profile file.");
        // A FIFO is neither read nor written (either would wait for ever).
        const QString fifo = dir.path() + "/pipe.s9xprofile";
        // mkfifo returns 0 on success; a FIFO would block a plain open, so both Import and Export
        // must refuse it before opening.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        m_prompts.texts = {fifo};
        m_window->mnuFile_Import_Click();
        QCOMPARE(m_prompts.asked.last(), "Cartobox: " + fifo + " is not a Snes9X profile file.");
        m_prompts.texts = {fifo};
        m_window->mnuFile_Export_Click();
        QCOMPARE(m_prompts.asked.last(), "Cartobox: The profile could not be written to " + fifo + ": it is not a regular file.");
        // The refused Export leaves the FIFO in place rather than replacing it with a regular
        // file.
        QVERIFY(QFileInfo(fifo).isFile() == false);
    }
};

CARTOBOX_TEST_MAIN(new EditorTest)
#include "tst_profiler.moc"
