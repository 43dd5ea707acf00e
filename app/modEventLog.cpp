/*
 * Forwards log lines to one installed sink and builds error report text for display.
 */
#include "app/modEventLog.h"

#include "app/modDeclarations.h"

namespace {
EventLogSink* s_sink = nullptr;
}

void setEventLogSink(EventLogSink* sink) { s_sink = sink; }

// Nothing is written while DebugMode is off or no sink has been set.
void AddToEventLog(const QString& Text, bool SameLine)
{
    if (!DebugMode || !s_sink) return;
    s_sink->write(Text, SameLine);
}

QString ShowErrorText(qint32 ErrNumber, const QString& ErrDescription, const QString& RoutineName)
{
    return ErrDescription + QStringLiteral(" (") + QString::number(ErrNumber) + QStringLiteral(")") +
           vbCrLf + QStringLiteral("Accured in ") + RoutineName + vbCrLf + vbCrLf +
           QStringLiteral("I'll try to solve the problem!");
}
