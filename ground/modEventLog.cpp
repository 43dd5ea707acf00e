/*
 * Sends trace text to the one installed sink, and only in debug mode, and builds the common error
 * message from a description, a number and a routine name.
 */
#include "ground/modEventLog.h"

#include "ground/modDeclarations.h"

#include <QCoreApplication>

namespace {
EventLogSink* s_sink = nullptr;
}

void setEventLogSink(EventLogSink* sink) { s_sink = sink; }

void AddToEventLog(const QString& Text, bool SameLine)
{
    // With no sink installed, the text is dropped.
    if (!DebugMode || !s_sink) return;
    s_sink->write(Text, SameLine);
}

QString ShowErrorText(qint32 ErrNumber, const QString& ErrDescription, const QString& RoutineName)
{
    return ErrDescription + QStringLiteral(" (") + QString::number(ErrNumber) + QStringLiteral(")") + vbCrLf +
           QCoreApplication::translate("EventLog", "Accured in %1").arg(RoutineName) + vbCrLf + vbCrLf + QCoreApplication::translate("EventLog", "I'll try to solve the problem!");
}
