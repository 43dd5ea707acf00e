/*
 * Runs Facts_Refresh on a low-priority worker thread and hands its result to the facts store on
 * the owning thread. refresh copies the games, folder list and database name into the thread's
 * lambda, so the worker reads only those copies and the database. finished then logs each problem,
 * gives the result to Facts_Take and emits changed. A refresh asked for while one runs only sets
 * m_again, so at most one worker exists and the request runs again once the current one ends.
 */
#include "facts/factskeeper.h"

#include "facts/factsources.h"
#include "ground/modEventLog.h"
#include "history/modHistory.h"
#include "library/library.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>

FactsKeeper::FactsKeeper(QObject* parent) : QObject(parent)
{
    library().listenReplaced(QStringLiteral("GameFacts"), [this] { refresh(); });
}

FactsKeeper::~FactsKeeper()
{
    library().listenReplaced(QStringLiteral("GameFacts"), {});
    if (m_thread) {
        // Asks the running refresh to stop early, then waits for it, since destroying a QThread
        // that is still running is not allowed.
        m_cancel->store(true);
        m_thread->wait();
    }
}

void FactsKeeper::refresh()
{
    if (m_thread) {
        m_again = true;
        return;
    }
    m_again = false;
    m_result = std::make_shared<FactsRefresh>();
    m_cancel = std::make_shared<std::atomic_bool>(false);
    const QList<GameFile> games = library().games();
    const QStringList folders = Facts_AllFolders(QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString database = History_FileName();
    // The lambda holds its own shared pointers to the result and the cancel flag, and writes only
    // through them.
    m_thread.reset(QThread::create([result = m_result, cancel = m_cancel, games, folders, database] {
        *result = Facts_Refresh(games, folders, database, cancel.get());
    }));
    connect(m_thread.get(), &QThread::finished, this, &FactsKeeper::finished, Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
}

void FactsKeeper::finished()
{
    if (!m_thread) return;
    m_thread->wait();
    m_thread.reset();
    if (m_again) {
        refresh();
        return;
    }
    m_problems = m_result->Problems;
    for (const QString& problem : std::as_const(m_problems)) AddToEventLog(QStringLiteral("Facts file not read whole: ") + problem);
    Facts_Take(std::move(*m_result));
    m_result.reset();
    emit changed();
}
