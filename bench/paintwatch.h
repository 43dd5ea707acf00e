#pragma once
// Shared by the start-up benchmarks: ends the process once a widget has been painted, printing
// the time since the timer started (ns) and the resident memory then (KiB).

#include "benchutil.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// Ends the event loop once the widget has been painted, and reports.
class PaintWatch final : public QObject {
public:
    PaintWatch(QWidget* watched, QElapsedTimer& timer) : m_timer(timer) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [this] {
                std::printf("%lld %ld\n", static_cast<long long>(m_timer.nsecsElapsed()), bench::residentKiB());
                // For finding where resident memory goes, by hand.
                if (!qEnvironmentVariableIsEmpty("BENCH_SMAPS")) {
                    QFile maps(QStringLiteral("/proc/self/smaps")), copy(qEnvironmentVariable("BENCH_SMAPS"));
                    if (maps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly)) copy.write(maps.readAll());
                }
                std::fflush(stdout);
                // Leave without the save at close, so every round starts from the same store.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QElapsedTimer& m_timer;
    bool m_done = false;
};
