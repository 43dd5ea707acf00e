#pragma once
// Long work's side of its progress, the same for every long job (a scan, a verification, an
// import, the start's search for moved games): told how far it is, asked whether to stop. The
// work runs on any thread and knows nothing of windows; a window shows it (LongWork_Run), a
// command line or a test may pass none.

#include <QString>

class LongWork {
public:
    virtual ~LongWork() = default;
    // Done of Total steps (Total 0: not known yet); What is being done now.
    virtual void progress(qint64 Done, qint64 Total, const QString& What) = 0;
    // True once the user asked to stop (or the process is ending): the work ends at its next step.
    virtual bool stopped() const = 0;
    // True once the user asked to stop (Cancel); the process ending is not asking. For work that
    // must finish for the session to be saved whole.
    virtual bool cancelled() const { return stopped(); }
};
