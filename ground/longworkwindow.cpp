/*
 * Runs long work on its own thread while the caller waits in a local event loop that the thread's
 * end quits. The worker writes progress into a mutex-guarded Shared object, and a 100 ms timer
 * copies it into a progress window. That window appears only after LongWork_ShowAfterMs, so work
 * that ends sooner shows none. Cancel sets an atomic flag the worker polls through stopped().
 */
#include "ground/longworkwindow.h"

#include "ground/ending.h"
#include "ground/modMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <climits>
#include <memory>

namespace {
// What the worker says, read by the window's thread a few times a second.
class Shared final : public LongWork {
public:
    void progress(qint64 Done, qint64 Total, const QString& What) override
    {
        QMutexLocker lock(&m_mutex);
        m_done = Done;
        m_total = Total;
        m_what = What;
    }
    bool stopped() const override { return m_cancel.load() || Prompts_Ending(); }
    bool cancelled() const override { return m_cancel.load(); }
    void cancel() { m_cancel = true; }
    void read(qint64* Done, qint64* Total, QString* What)
    {
        QMutexLocker lock(&m_mutex);
        *Done = m_done;
        *Total = m_total;
        *What = m_what;
    }

private:
    QMutex m_mutex;
    qint64 m_done = 0, m_total = 0;
    QString m_what;
    std::atomic_bool m_cancel = false;
};
} // namespace

QString LongWork_Label(const QString& What, qint64 Done, qint64 Total, qint64 ElapsedMs)
{
    // The rate says nothing until the work has run a while and done something.
    if (Total <= 0 || Done <= 0 || Done >= Total || ElapsedMs < 1000) return What;
    // 50 of 200 done in 10000 ms give 5 a second and 150 / 5 + 0.5 = 30.5, so about 30 seconds
    // left.
    const double perSecond = double(Done) * 1000.0 / double(ElapsedMs);
    const qint64 left = qint64(double(Total - Done) / perSecond + 0.5);
    const QLocale locale;
    // Below ten a second, the rate keeps one decimal.
    const QString rate = QCoreApplication::translate("Prompts", "%1 of %2, %3 a second, about %4 left")
                             .arg(locale.toString(Done), locale.toString(Total), locale.toString(perSecond, 'f', perSecond < 10 ? 1 : 0), LengthText(left));
    return What.isEmpty() ? rate : What + QLatin1Char('\n') + rate;
}

bool LongWork_Run(QWidget* Owner, const QString& Title, const std::function<void(LongWork&)>& Work)
{
    auto shared = std::make_shared<Shared>();
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([shared, Work] { Work(*shared); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // Guarded: the owner may go (and take its children) while the work runs.
    QPointer<QProgressDialog> window;
    QTimer show, update;
    show.setSingleShot(true);
    // A range of 0 to 0 shows a busy bar until the worker reports a total.
    QObject::connect(&show, &QTimer::timeout, &loop, [&] {
        window = new QProgressDialog(Title, QCoreApplication::translate("Prompts", "Cancel"), 0, 0, Owner);
        window->setObjectName(QStringLiteral("frmLongWork"));
        window->setWindowTitle(Title);
        window->setWindowModality(Qt::WindowModal);
        window->setMinimumDuration(0);
        window->setAutoClose(false);
        window->setAutoReset(false);
        QObject::connect(window, &QProgressDialog::canceled, &loop, [shared] { shared->cancel(); });
        window->show();
        update.start(100);
    });
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&update, &QTimer::timeout, &loop, [&] {
        if (!window) return;
        if (window->wasCanceled()) shared->cancel();
        qint64 done = 0, total = 0;
        QString what;
        shared->read(&done, &total, &what);
        // Clamped to int, the dialog's range type. A total of 0 keeps the busy bar.
        window->setMaximum(int(qMin<qint64>(total, INT_MAX)));
        window->setValue(int(qMin<qint64>(done, INT_MAX)));
        // The label stays at Title until the worker says what it does or how much there is.
        if (!what.isEmpty() || total > 0) window->setLabelText(LongWork_Label(what, done, total, clock.elapsed()));
    });
    thread->start();
    show.start(LongWork_ShowAfterMs);
    // Work that finished before this point needs no loop; otherwise its finished signal quits it.
    if (!thread->isFinished()) loop.exec();
    // Joined whatever ended the loop, before Shared is read for the result.
    thread->wait();
    show.stop();
    update.stop();
    // Deleting a null QPointer does nothing, so a window never shown or gone with its owner needs
    // no check.
    delete window;
    // False when the user cancelled or the process is ending.
    return !shared->stopped();
}
