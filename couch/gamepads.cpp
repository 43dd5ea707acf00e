/*
 * Opens SDL's game controller subsystem on demand, keeps the open controllers keyed by SDL
 * instance id, and polls SDL's events every 10 ms from a timer while open. Button events and the
 * left stick's axes are turned into pressed signals. Buttons already held when a pad is opened are
 * latched and ignored until released; the stick needs to travel past a press threshold and fall
 * back below a lower release threshold. The last pressed direction repeats like a held key.
 * openPads must come before any events are heard; closePads clears all per-pad state and quits the
 * subsystem, so a later openPads starts afresh.
 */
#include "couch/gamepads.h"

#include "ground/modEventLog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <SDL2/SDL.h>

namespace {
// A stick is a direction past this much of its travel, and stops being one below the second
// figure (so that a stick near the edge does not press again and again).
constexpr Sint16 kStickPress = 16000, kStickRelease = 8000;
// A held direction repeats after this long, then this often (as a held key does).
constexpr qint64 kRepeatFirstMs = 400, kRepeatMs = 120;

// Any SDL button not listed (such as stick clicks) yields nullopt, and every caller then ignores
// the event.
std::optional<PadButton> buttonOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::L;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::R;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    default: return std::nullopt;
    }
}

// Only directions start the held repeat in press.
bool isDirection(PadButton button)
{
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left || button == PadButton::Right;
}

// The stick's directions, kept apart from the d-pad's in the held sets.
int stickKey(PadButton button) { return 100 + int(button); }
} // namespace

QString PadButton_Name(PadButton Button)
{
    switch (Button) {
    case PadButton::Up: return QStringLiteral("Up");
    case PadButton::Down: return QStringLiteral("Down");
    case PadButton::Left: return QStringLiteral("Left");
    case PadButton::Right: return QStringLiteral("Right");
    case PadButton::A: return QStringLiteral("A");
    case PadButton::B: return QStringLiteral("B");
    case PadButton::X: return QStringLiteral("X");
    case PadButton::Y: return QStringLiteral("Y");
    case PadButton::L: return QStringLiteral("L");
    case PadButton::R: return QStringLiteral("R");
    case PadButton::Start: return QStringLiteral("Start");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

Gamepads::Gamepads(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    // Registered so pressed can cross queued connections such as the one frmCouch uses.
    qRegisterMetaType<PadButton>(); // queued to the windows
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &Gamepads::poll);
    m_clock.start();
}

Gamepads::~Gamepads() { closePads(); }

QString Gamepads::userMappingFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Cartobox/gamecontrollerdb.txt");
}

bool Gamepads::openPads()
{
    // Calling it again while open does nothing and reports success.
    if (m_open) return true;
    // Cartobox has no SDL window: the pads are heard whatever has the focus, and the window
    // decides whether it listens (only while it is the active window).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        m_error = QString::fromUtf8(SDL_GetError());
        return false;
    }
    m_open = true;
    m_error.clear();
    // -1 means no mapping file was read; otherwise SDL's count of mappings added from it.
    m_userMappings = -1;
    // A mapping is a line; a file larger than any list of pads is not one (SDL would read it whole).
    constexpr qint64 kMaxMappingBytes = 1024 * 1024;
    if (const QFileInfo file(userMappingFile()); file.isFile() && file.size() > kMaxMappingBytes)
        AddToEventLog(QStringLiteral("Gamepads: the mapping file ") + file.filePath() + QStringLiteral(" is not read: it holds %1 bytes, more than %2")
                          .arg(file.size())
                          .arg(kMaxMappingBytes));
    else if (file.isFile())
        m_userMappings = SDL_GameControllerAddMappingsFromFile(QFile::encodeName(file.filePath()).constData());
    // Pads connected now are opened here; later ones arrive as added events in poll.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
    // A repeat left from before must not fire on reopening.
    m_held.reset();
    m_timer->start();
    return true;
}

void Gamepads::closePads()
{
    if (!m_open) return;
    m_timer->stop();
    for (void* pad : std::as_const(m_pads)) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    m_pads.clear();
    m_firstPad = -1;
    // Cleared so that on reopening latchHeld records afresh what is held at that moment.
    m_latched.clear();
    m_stickDown.clear();
    m_held.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_open = false;
}

QStringList Gamepads::padNames() const
{
    QStringList names;
    for (void* pad : m_pads) names << QString::fromUtf8(SDL_GameControllerName(static_cast<SDL_GameController*>(pad)));
    // Sorted by name, so the order does not depend on the hash of ids.
    names.sort();
    return names;
}

void Gamepads::openPad(int DeviceIndex)
{
    // The added event and this loop pass a device index, while removal events and the pad map use
    // instance ids; this converts one into the other.
    if (!SDL_IsGameController(DeviceIndex)) return; // a joystick SDL has no mapping for
    const qint32 id = SDL_JoystickGetDeviceInstanceID(DeviceIndex);
    // A pad already opened, for example by openPads' loop and then its added event, is not opened
    // twice.
    if (m_pads.contains(id)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(DeviceIndex);
    if (!pad) return;
    m_pads.insert(id, pad);
    // The first pad opened becomes the one kept by the first-pad-only setting.
    if (m_firstPad < 0) m_firstPad = id;
    // Buttons and stick directions already held on arrival are latched, so holding A while the
    // pads reopen does not count as a press until it is released and pressed again.
    latchHeld(id);
    emit padsChanged();
}

void Gamepads::latchHeld(qint32 Pad)
{
    auto* pad = static_cast<SDL_GameController*>(m_pads.value(Pad));
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        if (buttonOf(Uint8(button)) && SDL_GameControllerGetButton(pad, SDL_GameControllerButton(button)))
            m_latched.insert({Pad, int(*buttonOf(Uint8(button)))});
    const Sint16 x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const Sint16 y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    for (const auto& [held, button] : {std::pair{x <= -kStickPress, PadButton::Left}, std::pair{x >= kStickPress, PadButton::Right},
                                       std::pair{y <= -kStickPress, PadButton::Up}, std::pair{y >= kStickPress, PadButton::Down}})
        if (held) {
            m_latched.insert({Pad, stickKey(button)});
            m_stickDown.insert({Pad, stickKey(button)});
        }
}

void Gamepads::press(qint32 Pad, PadButton Button)
{
    // Other pads' presses are dropped, and since no held repeat starts for them, they never repeat
    // either.
    if (m_firstOnly && Pad != m_firstPad) return;
    emit pressed(Button);
    // Example: a press at 1000 ms repeats at 1400 ms, then every 120 ms while held.
    if (isDirection(Button)) m_held = Held{Pad, Button, m_clock.elapsed() + kRepeatFirstMs};
}

void Gamepads::release(qint32 Pad, PadButton Button)
{
    // Releasing any other button or pad leaves a running repeat alone.
    if (m_held && m_held->Pad == Pad && m_held->Button == Button) m_held.reset();
}

void Gamepads::poll()
{
    if (!m_open) return;
    SDL_Event event;
    // m_open is checked on every pass, so handling stops as soon as the pads have been closed.
    while (m_open && SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: openPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For removal, which is the instance id, the key of m_pads.
            if (void* pad = m_pads.take(event.cdevice.which)) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
                // If the first pad goes, another remaining pad takes its place, or none (-1) when
                // none is left.
                if (m_firstPad == event.cdevice.which) m_firstPad = m_pads.isEmpty() ? -1 : m_pads.keys().first();
                if (m_held && m_held->Pad == event.cdevice.which) m_held.reset();
                emit padsChanged();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::optional<PadButton> button = buttonOf(event.cbutton.button);
            if (!button || !m_pads.contains(event.cbutton.which)) break;
            const QPair<qint32, int> key{event.cbutton.which, int(*button)};
            if (event.type == SDL_CONTROLLERBUTTONUP) {
                m_latched.remove(key);
                release(event.cbutton.which, *button);
            } else if (!m_latched.contains(key)) {
                press(event.cbutton.which, *button);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const bool x = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX, y = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
            if ((!x && !y) || !m_pads.contains(event.caxis.which)) break;
            const qint32 pad = event.caxis.which;
            const Sint16 value = event.caxis.value;
            const PadButton less = x ? PadButton::Left : PadButton::Up, more = x ? PadButton::Right : PadButton::Down;
            // Example: x at -17000 passes -16000 and presses Left; at -12000 it stays down; once
            // above -8000 it is released and can press again.
            for (const auto& [button, beyond] : {std::pair{less, value <= -kStickPress}, std::pair{more, value >= kStickPress}}) {
                const QPair<qint32, int> key{pad, stickKey(button)};
                const bool down = m_stickDown.contains(key);
                // The release threshold is half the press threshold, so a stick resting near the
                // edge does not chatter.
                const bool back = (button == less ? value > -kStickRelease : value < kStickRelease);
                if (beyond && !down) {
                    m_stickDown.insert(key);
                    if (!m_latched.contains(key)) press(pad, button);
                } else if (down && back) {
                    m_stickDown.remove(key);
                    m_latched.remove(key);
                    release(pad, button);
                }
            }
            break;
        }
        default: break;
        }
    }
    if (m_held && m_clock.elapsed() >= m_held->NextMs) {
        // The next repeat is timed from now, so a slow poll delays repeats rather than bunching
        // them.
        m_held->NextMs = m_clock.elapsed() + kRepeatMs;
        emit pressed(m_held->Button);
    }
}
