#pragma once
// The event log window: the developer's trace in debug mode, one per process while it is open.

#include "ground/modEventLog.h"

#include <QWidget>

class QPlainTextEdit;

class frmEventLog : public QWidget {
    Q_OBJECT
public:
    // The open window, or nullptr.
    static frmEventLog* instance();
    // Creates and loads the window when it does not exist yet (it shows itself when loaded).
    static frmEventLog* ensure();

    // The whole log, with "\r\n" line breaks as it was written.
    QString text() const { return m_text; }
    void append(const QString& Text, bool SameLine);
    // Shows the window modally and returns once the user has closed it.
    void showModal();

    QPlainTextEdit* txtEventLog() const { return m_txtEventLog; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    ~frmEventLog() override;

private:
    frmEventLog();
    void Form_Load();
    void moveCaretToEnd();

    QPlainTextEdit* m_txtEventLog = nullptr;
    QString m_text;
};

// The sink that sends AddToEventLog to the window, creating it on first use.
class EventLogWindowSink final : public EventLogSink {
public:
    void write(const QString& Text, bool SameLine) override;
};
