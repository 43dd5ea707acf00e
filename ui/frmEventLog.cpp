/*
 * Keeps at most one event-log window at a time. ensure, called by EventLogWindowSink::write,
 * creates it lazily, and a QPointer tracks it, so instance returns null once the window has closed
 * and deleted itself. Each append adds the text to m_text, with vbCrLf breaks, and to the
 * read-only editor, with newline breaks. It then moves the caret to the end and repaints. The next
 * write after a close builds a fresh window and logs a Loaded banner.
 */
#include "ui/frmEventLog.h"

#include "ground/units.h"

#include <QEvent>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>

namespace {
// QPointer clears itself when the window is deleted, which WA_DeleteOnClose does on close.
QPointer<frmEventLog> s_window;
}

frmEventLog* frmEventLog::instance() { return s_window.data(); }

frmEventLog* frmEventLog::ensure()
{
    if (!s_window) {
        s_window = new frmEventLog;
        // Form_Load writes the Loaded banner and shows the window, so the first write also makes
        // the log visible.
        s_window->Form_Load();
    }
    return s_window.data();
}

frmEventLog::frmEventLog()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmEventLog"));
    setWindowTitle(tr("Event Log"));
    m_txtEventLog = new QPlainTextEdit(this);
    m_txtEventLog->setObjectName(QStringLiteral("txtEventLog"));
    m_txtEventLog->setAccessibleName(tr("Event Log"));
    m_txtEventLog->setReadOnly(true);
    m_txtEventLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtEventLog->setFont(QFont(QStringLiteral("monospace")));
    resize(640, 400);
}

frmEventLog::~frmEventLog()
{
    // Written into the window's own text, which goes with it.
    // Stays English: a line of the event log.
    append(QStringLiteral("=== Unloaded frmEventLog ===") + vbCrLf, false);
}

void frmEventLog::Form_Load()
{
    append(vbCrLf + QStringLiteral("=== Loaded ") + windowTitle() + QStringLiteral(" ==="), false);
    show();
}

void frmEventLog::append(const QString& Text, bool SameLine)
{
    // For example, append("a", false) then append("b", true) adds vbCrLf, "a" and "b" to m_text,
    // and shows "a" and "b" together on one new line.
    if (!SameLine) m_text += vbCrLf;
    m_text += Text;
    QString shown = Text;
    shown.replace(vbCrLf, QStringLiteral("\n"));
    QTextCursor cursor(m_txtEventLog->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(SameLine ? shown : QStringLiteral("\n") + shown);
    moveCaretToEnd();
    // Lines written during long work show while it runs.
    m_txtEventLog->viewport()->repaint();
}

void frmEventLog::moveCaretToEnd()
{
    QTextCursor cursor = m_txtEventLog->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_txtEventLog->setTextCursor(cursor);
}

void frmEventLog::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    // Closing the window deletes it while loop.exec is running. The destroyed signal ends the
    // loop, and self is checked so modality is reset only on a window that still exists.
    QPointer<frmEventLog> self(this);
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    loop.exec();
    if (self) setWindowModality(Qt::NonModal);
}

void frmEventLog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    // The editor has no layout, so it is placed by hand with a 100-twip margin on every side.
    const int margin = TwipsToPixels(100);
    m_txtEventLog->setGeometry(margin, margin, width() - 2 * margin, height() - 2 * margin);
}

void frmEventLog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Reactivating the window puts the caret back at the end, where new lines arrive.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) moveCaretToEnd();
}

void EventLogWindowSink::write(const QString& Text, bool SameLine)
{
    frmEventLog::ensure()->append(Text, SameLine);
}
