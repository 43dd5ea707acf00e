#pragma once
// Keeps the shown facts up to date: refreshes them off the window's thread at the start, when the
// library's games are replaced (a scan) and when asked (a facts folder added), and tells when
// they changed. No widgets.

#include "facts/factsstore.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

class FactsKeeper final : public QObject {
    Q_OBJECT
public:
    explicit FactsKeeper(QObject* parent = nullptr);
    ~FactsKeeper() override;
    // Refreshes from now (a refresh under way finishes first, then runs again).
    void refresh();
    bool busy() const { return m_thread != nullptr; }
    // What the last refresh could not read (a line per file).
    QStringList problems() const { return m_problems; }

signals:
    void changed();

private:
    void finished();
    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<FactsRefresh> m_result;
    std::shared_ptr<std::atomic_bool> m_cancel;
    bool m_again = false;
    QStringList m_problems;
};
