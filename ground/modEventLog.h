#pragma once
// The developer's trace (debug mode only) and the common error box.

#include <QString>

// Where the log text goes: the event log window in the program, a string in tests.
class EventLogSink {
public:
    virtual ~EventLogSink() = default;
    // Appends Text as a new line (line break + Text) or to the current last line.
    virtual void write(const QString& Text, bool SameLine) = 0;
};

void setEventLogSink(EventLogSink* sink);

// Does nothing unless DebugMode is on.
void AddToEventLog(const QString& Text, bool SameLine = false);
// The text ShowError (with the prompts) shows, for callers and tests that need it word for word.
QString ShowErrorText(qint32 ErrNumber, const QString& ErrDescription, const QString& RoutineName);

// A line break as the log writes it.
inline const QString vbCrLf = QStringLiteral("\r\n");
