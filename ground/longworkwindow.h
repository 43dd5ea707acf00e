#pragma once
// The one Qt adapter for long work: Work runs off the window's thread, and when it is still
// running after a quarter second a progress window with Cancel shows how far it is. Returns when
// the work has ended; the windows keep being drawn meanwhile.

#include "ground/longwork.h"

#include <functional>

class QWidget;

// True when the work ran to its end, false when it was cancelled.
bool LongWork_Run(QWidget* Owner, const QString& Title, const std::function<void(LongWork&)>& Work);
// What the window says of the work: What, and once it has run a second, how far it is, its rate
// and the time left ("1,234 of 10,000, 412 a second, about 21 s left").
QString LongWork_Label(const QString& What, qint64 Done, qint64 Total, qint64 ElapsedMs);
// How long work runs before its window shows (tests shorten it).
inline int LongWork_ShowAfterMs = 250;
