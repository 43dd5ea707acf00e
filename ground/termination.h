#pragma once
// SIGTERM, SIGINT and SIGHUP become a call on the event loop, so a program told to end (by a
// logout, a kill or Ctrl+C in its terminal) saves like a closed one instead of losing every
// change since its start.

#include <QObject>
#include <functional>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void readSignal();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
