#include "library/frmLoadGameList.h"

#include "app/modEventLog.h"

#include <QProgressBar>
#include <QVBoxLayout>

frmLoadGameList::frmLoadGameList()
{
    setObjectName(QStringLiteral("frmLoadGameList"));
    setWindowTitle(QStringLiteral("Loading Game List..."));
    setWindowFlags(Qt::Dialog);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("LoadProgressBar"));
    m_bar->setMinimum(0);
    m_bar->setMaximum(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    resize(320, 60);
    AddToEventLog(QStringLiteral("(Loaded ") + windowTitle() + QStringLiteral(")..."), true);
    show();
    repaint();
}

frmLoadGameList::~frmLoadGameList()
{
    AddToEventLog(QStringLiteral("=== Unloaded frmLoadGameList ===") + vbCrLf);
}

void frmLoadGameList::setMaximum(int maximum)
{
    if (maximum < 0) return; // an empty list refuses the maximum of -1
    m_bar->setMaximum(maximum);
}

void frmLoadGameList::setValue(int value)
{
    m_bar->setValue(value);
    // The rebuild does not yield to the event loop: paint the bar now.
    m_bar->repaint();
}
