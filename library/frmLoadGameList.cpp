/*
 * A progress window for the game list rebuild that stays hidden until ShowAfterMs has passed since
 * construction, then shows itself on the next progress call. Since the rebuild does not yield to
 * the event loop, painting is forced with repaint.
 */
#include "library/frmLoadGameList.h"

#include "app/modEventLog.h"

#include <QProgressBar>
#include <QVBoxLayout>

frmLoadGameList::frmLoadGameList()
{
    setObjectName(QStringLiteral("frmLoadGameList"));
    setWindowTitle(tr("Loading Game List..."));
    setWindowFlags(Qt::Dialog);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("LoadProgressBar"));
    m_bar->setMinimum(0);
    // Minimum and maximum both 0 make the bar a busy indicator until setMaximum gives a count.
    m_bar->setMaximum(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    resize(320, 60);
    AddToEventLog(QStringLiteral("(Loaded ") + windowTitle() + QStringLiteral(")..."), true);
    m_started.start();
}

void frmLoadGameList::showWhenSlow()
{
    // The delay is checked only on a progress call, so with no call after 250 ms the window stays
    // hidden.
    if (isVisible() || m_started.elapsed() < ShowAfterMs) return;
    show();
    repaint();
}

void frmLoadGameList::stillWorking() { showWhenSlow(); }

frmLoadGameList::~frmLoadGameList()
{
    AddToEventLog(QStringLiteral("=== Unloaded frmLoadGameList ===") + vbCrLf);
}

void frmLoadGameList::setMaximum(int maximum)
{
    if (maximum < 0) return; // an empty list refuses the maximum of -1
    m_bar->setMaximum(maximum);
    showWhenSlow();
}

void frmLoadGameList::setValue(int value)
{
    const int before = percent();
    m_bar->setValue(value);
    showWhenSlow();
    // The rebuild does not yield to the event loop: paint the bar now, when what it shows moved.
    if (percent() != before) m_bar->repaint();
}

int frmLoadGameList::percent() const
{
    const qint64 span = qint64(m_bar->maximum()) - m_bar->minimum();
    // Example: minimum 0, maximum 200, value 50 gives 100*50/200 = 25. qint64 keeps 100 times a
    // large value from overflowing.
    return span <= 0 ? 0 : int(100 * (qint64(m_bar->value()) - m_bar->minimum()) / span);
}
