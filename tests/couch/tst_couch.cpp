#include "testsupport.h"
#include "ground/modEventLog.h"
#include <QScopeGuard>

#include "couch/couchkeyboard.h"
#include "couch/couchquestion.h"
#include "couch/frmCouch.h"
#include "couch/gamepads.h"
#include "ground/modDeclarations.h"
#include "ground/qtprompts.h"
#include "app/startup.h"
#include "covers/covergrid.h"
#include "history/modHistory.h"
#include "library/modGameList.h"
#include "lists/gamelistmodel.h"
#include "settings/settingsstore.h"
#include "ui/main/frmMain.h"
#include "ui/main/gamelistview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

#include <QDir>
#include <QElapsedTimer>

#include <SDL2/SDL.h>

namespace {
// A pad of SDL's own (a virtual joystick with a game controller's buttons and axes), driven by
// the test as a player's hands would.
class VirtualPad {
public:
    explicit VirtualPad(const char* name = "Test Pad")
    {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0) m_joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad()
    {
        if (!m_joystick || !SDL_WasInit(SDL_INIT_JOYSTICK)) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                SDL_JoystickClose(m_joystick);
                SDL_JoystickDetachVirtual(i);
                return;
            }
    }
    bool attached() const { return m_joystick != nullptr; }
    void button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_joystick, axis, value); }

private:
    SDL_Joystick* m_joystick = nullptr;
};

QStringList namesOf(const QList<PadButton>& buttons)
{
    QStringList names;
    for (const PadButton button : buttons) names << PadButton_Name(button);
    return names;
}
} // namespace

// Gamepads heard through SDL's game-controller API, with SDL's virtual pads for hands.
class GamepadsTest : public QObject {
    Q_OBJECT
    QList<PadButton> m_pressed;
    void listen(Gamepads& pads)
    {
        m_pressed.clear();
        connect(&pads, &Gamepads::pressed, this, [this](PadButton button) { m_pressed << button; });
    }

private slots:
    // Every button the couch uses, by SDL's names for a pad's buttons.
    void buttons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("heard");
        QTest::newRow("A") << int(SDL_CONTROLLER_BUTTON_A) << "A";
        QTest::newRow("B") << int(SDL_CONTROLLER_BUTTON_B) << "B";
        QTest::newRow("X") << int(SDL_CONTROLLER_BUTTON_X) << "X";
        QTest::newRow("Y") << int(SDL_CONTROLLER_BUTTON_Y) << "Y";
        QTest::newRow("L") << int(SDL_CONTROLLER_BUTTON_LEFTSHOULDER) << "L";
        QTest::newRow("R") << int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) << "R";
        QTest::newRow("Start") << int(SDL_CONTROLLER_BUTTON_START) << "Start";
        QTest::newRow("d-pad up") << int(SDL_CONTROLLER_BUTTON_DPAD_UP) << "Up";
        QTest::newRow("d-pad left") << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << "Left";
        QTest::newRow("guide: not used") << int(SDL_CONTROLLER_BUTTON_GUIDE) << "";
    }
    void buttons()
    {
        QFETCH(int, button);
        QFETCH(QString, heard);
        Gamepads pads;
        QVERIFY2(pads.openPads(), qPrintable(pads.openError()));
        listen(pads);
        VirtualPad pad;
        QVERIFY(pad.attached());
        pads.poll();
        QCOMPARE(pads.padNames(), QStringList{"Test Pad"});
        pad.button(SDL_GameControllerButton(button), true);
        pads.poll();
        pad.button(SDL_GameControllerButton(button), false);
        pads.poll();
        QCOMPARE(namesOf(m_pressed), heard.isEmpty() ? QStringList() : QStringList{heard});
    }

    // A held direction repeats as a held key does, and stops when let go; the stick is a d-pad
    // past half its travel.
    void directionsRepeatAndTheStick()
    {
        Gamepads pads;
        QVERIFY(pads.openPads());
        listen(pads);
        VirtualPad pad;
        pads.poll();
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 700) {
            pads.poll();
            QTest::qWait(5);
        }
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
        pads.poll();
        const qsizetype repeats = m_pressed.size();
        QVERIFY2(repeats >= 3 && repeats <= 6, qPrintable(QString::number(repeats)));
        QTest::qWait(300);
        pads.poll();
        QCOMPARE(m_pressed.size(), repeats);

        m_pressed.clear();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 12000); // not yet
        pads.poll();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
        pads.poll();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 12000); // still held: no second press
        pads.poll();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        pads.poll();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
        pads.poll();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        pads.poll();
        QCOMPARE(namesOf(m_pressed), (QStringList{"Right", "Up"}));
    }

    // Coming back from a game with A still down is not a press of A: a pad opened with a
    // button or the stick held hears it only after it was let go. Closed, the subsystem is shut.
    void heldWhenOpenedIsNotAPress()
    {
        Gamepads pads;
        QVERIFY(pads.openPads());
        listen(pads);
        VirtualPad pad;
        pad.button(SDL_CONTROLLER_BUTTON_A, true);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
        SDL_JoystickUpdate();
        pads.poll(); // the pad is opened here, A and Left held
        pads.poll();
        QCOMPARE(namesOf(m_pressed), QStringList());
        pad.button(SDL_CONTROLLER_BUTTON_A, false);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        pads.poll();
        pad.button(SDL_CONTROLLER_BUTTON_A, true);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
        pads.poll();
        QStringList heard = namesOf(m_pressed);
        heard.sort();
        QCOMPARE(heard, (QStringList{"A", "Left"}));
        pads.closePads();
        QVERIFY(!SDL_WasInit(SDL_INIT_GAMECONTROLLER));
    }

    // With "only the first pad", a second pad is not heard; pads plugged in and out are told.
    void firstPadOnlyAndHotPlug()
    {
        Gamepads pads;
        QVERIFY(pads.openPads());
        pads.setFirstPadOnly(true);
        listen(pads);
        int changes = 0;
        connect(&pads, &Gamepads::padsChanged, this, [&changes] { ++changes; });
        auto first = std::make_unique<VirtualPad>("First Pad");
        pads.poll();
        VirtualPad second("Second Pad");
        pads.poll();
        QCOMPARE(pads.padNames(), (QStringList{"First Pad", "Second Pad"}));
        second.button(SDL_CONTROLLER_BUTTON_B, true);
        pads.poll();
        first->button(SDL_CONTROLLER_BUTTON_X, true);
        pads.poll();
        QCOMPARE(namesOf(m_pressed), QStringList{"X"});
        first.reset();
        pads.poll();
        QCOMPARE(pads.padNames(), QStringList{"Second Pad"});
        QCOMPARE(changes, 3);
        // The first pad gone, the one left is the first.
        second.button(SDL_CONTROLLER_BUTTON_B, false);
        pads.poll();
        second.button(SDL_CONTROLLER_BUTTON_B, true);
        pads.poll();
        QCOMPARE(namesOf(m_pressed), (QStringList{"X", "B"}));
    }

    // The user's mapping file (SDL_GameControllerDB lines) is read when the pads are opened; one
    // larger than 1 MiB is not read at all (the event log says why).
    void userMappingFile_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("read");
        QTest::newRow("a mapping") << 0 << 1;
        QTest::newRow("over 1 MiB") << (1 << 20) << -1;
    }
    void userMappingFile()
    {
        QFETCH(int, padding);
        QFETCH(int, read);
        const QString file = Gamepads::userMappingFile();
        QVERIFY(file.startsWith(testEnvironment().configHome()));
        writeFile(file, "# my pads\n"
                        "03000000aaaa0000bbbb000001000000,My Odd Pad,a:b1,b:b0,x:b3,y:b2,dpup:h0.1,dpdown:h0.4,"
                        "dpleft:h0.8,dpright:h0.2,start:b9,leftshoulder:b4,rightshoulder:b5,leftx:a0,lefty:a1,platform:Linux,\n" +
                            QByteArray(padding, '#'));
        MemoryLog log;
        log.attach();
        DebugMode = true;
        const auto detach = qScopeGuard([] {
            setEventLogSink(nullptr);
            DebugMode = false;
        });
        Gamepads pads;
        QVERIFY(pads.openPads());
        QCOMPARE(pads.userMappings(), read);
        QCOMPARE(log.text.contains("Gamepads: the mapping file " + file + " is not read"), read < 0);
        QFile::remove(file);
    }
};

// Couch mode driven by a pad (SDL's virtual one) and by the keyboard.
class CouchModeTest : public QObject {
    Q_OBJECT
    ScriptedPrompts m_prompts;
    QPointer<frmMain> m_window;
    QString roms() const { return testEnvironment().home() + "/couch roms/"; }

    frmMain* start()
    {
        QDir(roms()).removeRecursively();
        writeFile(roms() + "a.smc", makeRomImage("ALPHA"));
        writeFile(roms() + "b.smc", makeRomImage("BRAVO"));
        writeFile(roms() + "c.smc", makeRomImage("CHARLIE"));
        SaveSetting(AppTitle, "Folders\\Game Folders", "00", roms());
        SettingsStore_Sync(AppTitle);
        resetProcessState();
        m_window = Main("");
        return m_window.data();
    }
    frmCouch* couchOf(frmMain* window)
    {
        window->showCouch();
        frmCouch* couch = window->couch();
        if (!QTest::qWaitForWindowActive(couch)) return nullptr;
        return couch;
    }
    // Whatever a failed step leaves, no box waits for ever.
    void closeBoxesLater()
    {
        QTimer::singleShot(8000, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
    }
    // A press as a hand makes it: down, a moment, up.
    static void press(VirtualPad& pad, SDL_GameControllerButton button)
    {
        pad.button(button, true);
        QTest::qWait(40);
        pad.button(button, false);
        QTest::qWait(40);
    }

private slots:
    void init()
    {
        m_prompts.attach();
        removeHistory();
        QFile::remove(settingsFile());
        SettingsStore_Reset();
    }
    void cleanup()
    {
        // A box a failed step left up would wait for ever.
        while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        if (m_window) delete m_window.data();
        setPrompts(&m_prompts);
    }

    // Right, then A plays the second game (here no emulator can start: the box says so, and the
    // pads are shut while it is up); X marks it a favourite; R goes to the next list; B at the
    // top asks, and "Leave Couch Mode" goes back to the window with the same game chosen.
    void padDrivesCouchMode()
    {
        frmMain* window = start();
        frmCouch* couch = couchOf(window);
        QVERIFY(couch);
        QVERIFY(couch->isFullScreen());
        QVERIFY(couch->gamepads()->isOpen());
        VirtualPad pad;
        QTRY_COMPARE(couch->gamepads()->padNames(), QStringList{"Test Pad"});
        QCOMPARE(window->lstGameList()->currentRow(), 0);
        press(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        QCOMPARE(window->lstGameList()->currentRow(), 1);
        QCOMPARE(window->currentGame()->Title, QString("Bravo"));
        QVERIFY(couch->facts()->text().startsWith("Bravo"));

        press(pad, SDL_CONTROLLER_BUTTON_X);
        QVERIFY(History_IsFavourite(window->CurrentGame));

        bool padsShutDuringPlay = false;
        m_prompts.onMessage = [&] { padsShutDuringPlay = !couch->gamepads()->isOpen() && !SDL_WasInit(SDL_INIT_GAMECONTROLLER); };
        press(pad, SDL_CONTROLLER_BUTTON_A);
        QVERIFY(!m_prompts.messages().isEmpty());
        QVERIFY(padsShutDuringPlay);
        QVERIFY(couch->gamepads()->isOpen());
        m_prompts.onMessage = nullptr;
        // SDL's virtual pads go with the subsystem (a real one stays plugged in): a new one.
        VirtualPad again;
        QTRY_COMPARE(couch->gamepads()->padNames(), QStringList{"Test Pad"});
        QCOMPARE(window->currentGame()->Title, QString("Bravo"));

        const QString before = couch->listBar()->text();
        press(again, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        QVERIFY(couch->listBar()->text() != before);
        press(again, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        QCOMPARE(couch->listBar()->text(), before);

        m_prompts.calls.clear();
        m_prompts.choiceAnswers = {0};
        press(again, SDL_CONTROLLER_BUTTON_B);
        QCOMPARE(m_prompts.calls.last().text, QString("Leave Couch Mode|Quit Cartobox"));
        QVERIFY(!couch->isVisible());
        QVERIFY(!couch->gamepads()->isOpen());
        QCOMPARE(window->lstGameList()->currentRow(), couch->grid()->currentIndex().row());
    }

    // With the real prompts, the question of B at the top is drawn inside couch mode (no desktop
    // box) and answered with the pad: Right moves to Cancel, A answers it (couch mode stays); then
    // A on the first answer leaves couch mode. Start's menu is drawn there too, and B closes it.
    void questionsDrawnInCouchMode()
    {
        frmMain* window = start();
        frmCouch* couch = couchOf(window);
        QVERIFY(couch);
        VirtualPad pad;
        QTRY_COMPARE(couch->gamepads()->padNames().size(), 1);
        QtPrompts real;
        setPrompts(&real);
        QStringList seen;
        bool desktopBox = false;
        auto answer = [&](QList<SDL_GameControllerButton> buttons) {
            QTimer::singleShot(200, this, [&, buttons] {
                desktopBox = desktopBox || QApplication::activeModalWidget();
                CouchQuestion* question = couch->question();
                if (!question) return;
                seen << question->text() + "|" + question->answers().join("|");
                for (const SDL_GameControllerButton button : buttons) press(pad, button);
            });
        };
        closeBoxesLater();
        answer({SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A});
        press(pad, SDL_CONTROLLER_BUTTON_B);
        QTRY_COMPARE(seen.size(), 1);
        QTRY_VERIFY(!couch->question());
        QVERIFY(couch->isVisible());
        answer({SDL_CONTROLLER_BUTTON_B});
        press(pad, SDL_CONTROLLER_BUTTON_START);
        QTRY_COMPARE(seen.size(), 2);
        QTRY_VERIFY(!couch->question());
        QVERIFY(couch->isVisible());
        answer({SDL_CONTROLLER_BUTTON_A});
        press(pad, SDL_CONTROLLER_BUTTON_B);
        QTRY_VERIFY(!couch->isVisible());
        QVERIFY(!desktopBox);
        QCOMPARE(seen[0], QString("Leave couch mode, or quit Cartobox?|Leave Couch Mode|Quit Cartobox|Cancel"));
        QCOMPARE(seen[2], seen[0]);
        QVERIFY(seen[1].contains("|Leave Couch Mode|Quit Cartobox"));
        QVERIFY(seen[1].contains("Sort by Caption"));
        // Out of couch mode, the desktop's boxes again.
        QCOMPARE(QtPrompts_QuestionPlace(), nullptr);
        setPrompts(&m_prompts);
    }

    // A TV's look: dark, words of at least 2.5 % of the screen's height, the chosen cell lit; X
    // shows the favourite's star at once in the facts.
    void looksLikeATv()
    {
        frmMain* window = start();
        frmCouch* couch = couchOf(window);
        QVERIFY(couch);
        const int screenHeight = couch->screen()->geometry().height();
        for (QWidget* words : QList<QWidget*>{couch->facts(), couch->listBar(), couch->grid(), couch->findChild<QLabel*>("lblCouchHints")})
            QVERIFY2(QFontInfo(words->font()).pixelSize() >= screenHeight * 0.025, qPrintable(words->objectName()));
        const QPalette& tv = couch->grid()->palette();
        QVERIFY(tv.color(QPalette::Base).lightness() < 60);
        QVERIFY(tv.color(QPalette::Text).lightness() > 200);
        QVERIFY(std::abs(tv.color(QPalette::Highlight).lightness() - tv.color(QPalette::Base).lightness()) > 100);
        QVERIFY(!couch->facts()->text().contains(QString("\u2605")));
        QTest::keyClick(couch->grid(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(couch->facts()->text().contains(QString("\u2605 Favourite")));
        // The card's star is drawn as large as the words, seen from the sofa too (the first
        // game's card, no longer the lit one).
        const QModelIndex first = couch->grid()->currentIndex();
        QTest::keyClick(couch->grid(), Qt::Key_Right);
        const QImage card = couch->grid()->viewport()->grab(couch->grid()->visualRect(first)).toImage();
        int starPixels = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                if (const QColor c = card.pixelColor(x, y); c.red() > 200 && c.green() > 140 && c.blue() < 90) ++starPixels;
        const int height = couch->grid()->markHeight();
        QVERIFY(height >= QFontInfo(couch->font()).pixelSize());
        // A star fills about a fifth of its square in its own colour; one drawn at 16 px, a twelfth.
        QVERIFY2(starPixels > height * height * 12 / 100, qPrintable(QString::number(starPixels) + " " + QString::number(height)));
        QTest::keyClick(couch->grid(), Qt::Key_Left);
        QTest::keyClick(couch->grid(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!couch->facts()->text().contains(QString("\u2605")));
    }

    // A long caption is elided in its middle or broken between words, never cut at both ends.
    void captionLines_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lines");
        QTest::newRow("fits") << "Alpha" << 1;
        QTest::newRow("one long word") << "tepples_tellinglys.sfc" << 1;
        QTest::newRow("words") << "The Legend of Zelda" << 2;
        QTest::newRow("words, the rest long") << "Super Mario undisbeliever_test_hello_world" << 2;
    }
    void captionLines()
    {
        QFETCH(QString, caption);
        QFETCH(int, lines);
        const QFontMetrics metrics(QApplication::font());
        const int width = metrics.horizontalAdvance("Legend of Zel");
        const QStringList shown = CoverGrid_CaptionLines(caption, metrics, width);
        QCOMPARE(shown.size(), lines);
        for (const QString& line : shown) QVERIFY(metrics.horizontalAdvance(line) <= width);
        // Both ends stay: the first letter and the last.
        QCOMPARE(shown.first().front(), caption.front());
        QCOMPARE(shown.last().back(), caption.back());
        if (shown.join(' ') != caption) QVERIFY(shown.last().contains(QChar(0x2026)));
    }

    // Y opens the on-screen keyboard: the chosen key is lit and moves with the d-pad, A types it
    // and the search follows at once; B closes it with the matches shown, B again goes back to
    // the list. On a real keyboard Space types a space and Return ends the search as typed; Y
    // clears it.
    void searchWithTheKeyboardOnScreen()
    {
        frmMain* window = start();
        frmCouch* couch = couchOf(window);
        QVERIFY(couch);
        VirtualPad pad;
        QTRY_COMPARE(couch->gamepads()->padNames().size(), 1);
        bool typed = false, lit = false;
        closeBoxesLater();
        QTimer::singleShot(200, this, [&] {
            auto* keyboard = qobject_cast<CouchKeyboard*>(QApplication::activeModalWidget());
            if (!keyboard) return;
            // Down to "K", right to "L", A types it; B closes.
            press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            press(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
            lit = keyboard->chosenKey() == keyboard->key(1, 1) &&
                  keyboard->chosenKey()->palette().color(QPalette::Button) == couch->palette().color(QPalette::Highlight) &&
                  keyboard->key(0, 0)->palette().color(QPalette::Button) != couch->palette().color(QPalette::Highlight);
            press(pad, SDL_CONTROLLER_BUTTON_A);
            typed = keyboard->text() == "l";
            press(pad, SDL_CONTROLLER_BUTTON_B);
        });
        press(pad, SDL_CONTROLLER_BUTTON_Y);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(lit);
        QVERIFY(typed);
        QCOMPARE(window->txtFilter()->text(), QString("l"));
        QCOMPARE(window->lstGameList()->count(), 2); // ALPHA, CHARLIE
        QVERIFY(couch->listBar()->text().contains("Search: l"));
        QTest::keyClick(couch->grid(), Qt::Key_Escape);
        QCOMPARE(window->txtFilter()->text(), QString());
        QCOMPARE(window->lstGameList()->count(), 3);

        // A real keyboard: "br", Space, "a", Return: searched as typed, nothing of the lit key.
        QString searched;
        QTimer::singleShot(200, this, [&] {
            auto* keyboard = qobject_cast<CouchKeyboard*>(QApplication::activeModalWidget());
            if (!keyboard) return;
            QTest::keyClicks(keyboard, "br a");
            QTest::keyClick(keyboard, Qt::Key_Return);
            searched = keyboard->text();
        });
        QTest::keyClick(couch->grid(), Qt::Key_F3);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(searched, QString("br a"));
        QCOMPARE(window->txtFilter()->text(), QString("br a"));
        // Y on the pad clears it.
        bool cleared = false;
        QTimer::singleShot(200, this, [&] {
            auto* keyboard = qobject_cast<CouchKeyboard*>(QApplication::activeModalWidget());
            if (!keyboard) return;
            press(pad, SDL_CONTROLLER_BUTTON_Y);
            cleared = keyboard->text().isEmpty();
            press(pad, SDL_CONTROLLER_BUTTON_B);
        });
        QTest::keyClick(couch->grid(), Qt::Key_F3); // a pad's Y would still be held in here
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(cleared);
        QCOMPARE(window->lstGameList()->count(), 3);
    }
};

CARTOBOX_TEST_MAIN(new GamepadsTest, new CouchModeTest)
#include "tst_couch.moc"
