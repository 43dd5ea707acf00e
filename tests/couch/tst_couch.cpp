#include "testsupport.h"

#include "couch/gamepads.h"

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
        QVERIFY2(pads.open(), qPrintable(pads.error()));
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
        QVERIFY(pads.open());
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
        QVERIFY(pads.open());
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
        pads.close();
        QVERIFY(!SDL_WasInit(SDL_INIT_GAMECONTROLLER));
    }

    // With "only the first pad", a second pad is not heard; pads plugged in and out are told.
    void firstPadOnlyAndHotPlug()
    {
        Gamepads pads;
        QVERIFY(pads.open());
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

    // The user's mapping file (SDL_GameControllerDB lines) is read when the pads are opened.
    void userMappingFile()
    {
        const QString file = Gamepads::userMappingFile();
        QVERIFY(file.startsWith(testEnvironment().configHome()));
        writeFile(file, "# my pads\n"
                        "03000000aaaa0000bbbb000001000000,My Odd Pad,a:b1,b:b0,x:b3,y:b2,dpup:h0.1,dpdown:h0.4,"
                        "dpleft:h0.8,dpright:h0.2,start:b9,leftshoulder:b4,rightshoulder:b5,leftx:a0,lefty:a1,platform:Linux,\n");
        Gamepads pads;
        QVERIFY(pads.open());
        QCOMPARE(pads.userMappings(), 1);
        QFile::remove(file);
    }
};

CARTOBOX_TEST_MAIN(new GamepadsTest)
#include "tst_couch.moc"
