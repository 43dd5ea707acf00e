#pragma once
// Gamepads through SDL's game-controller API: SDL's own mapping database, plus the user's
// mapping file (SDL_GameControllerDB lines) in $XDG_CONFIG_HOME/Cartobox/gamecontrollerdb.txt;
// pads plugged in and out while open. The subsystem is shut while an emulator plays (the
// emulator gets the pads alone) and opened again after; a button or direction held at that
// moment is not a press until it was let go. A held direction repeats, as a held key does.
// No widgets here: presses come out as PadButton values.

#include <QElapsedTimer>
#include <QPair>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

enum class PadButton { Up, Down, Left, Right, A, B, X, Y, L, R, Start };
QString PadButton_Name(PadButton Button);

class QTimer;

class Gamepads : public QObject {
    Q_OBJECT
public:
    explicit Gamepads(QObject* parent = nullptr);
    ~Gamepads() override;

    // Opens SDL's game-controller subsystem and every pad known to it, and polls them; false
    // with Error() when SDL cannot start (no pad is then ever a problem: the keyboard does all).
    bool openPads();
    // Shuts the subsystem (the pads are free for an emulator); nothing is polled.
    void closePads();
    bool isOpen() const { return m_open; }
    QString openError() const { return m_error; }
    // Only the first pad opened is heard.
    void setFirstPadOnly(bool FirstOnly) { m_firstOnly = FirstOnly; }
    // The pads open, by their names.
    QStringList padNames() const;
    // The user's mapping file and the lines it gave (-1 when it could not be read).
    static QString userMappingFile();
    int userMappings() const { return m_userMappings; }
    // Takes SDL's events now (the timer does it every 10 ms while open).
    void poll();

signals:
    void pressed(PadButton Button);
    // A pad came or went.
    void padsChanged();

private:
    void openPad(int DeviceIndex);
    void press(qint32 Pad, PadButton Button);
    void release(qint32 Pad, PadButton Button);
    void latchHeld(qint32 Pad);

    bool m_open = false;
    bool m_firstOnly = false;
    QString m_error;
    int m_userMappings = -1;
    QHash<qint32, void*> m_pads; // instance id -> SDL_GameController*
    qint32 m_firstPad = -1;
    // Held since before the pads were opened: not presses until let go.
    QSet<QPair<qint32, int>> m_latched;
    // The direction held (for repeats) and when it repeats next.
    struct Held {
        qint32 Pad = -1;
        PadButton Button = PadButton::Up;
        qint64 NextMs = 0;
    };
    std::optional<Held> m_held;
    QSet<QPair<qint32, int>> m_stickDown; // directions the sticks hold now
    QElapsedTimer m_clock;
    QTimer* m_timer;
};
