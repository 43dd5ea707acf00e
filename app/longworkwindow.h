#pragma once
// The one Qt adapter for long work: Work runs off the window's thread, and when it is still
// running after a quarter second a progress window with Cancel shows how far it is. Returns when
// the work has ended; the windows keep being drawn meanwhile.

#include "app/longwork.h"

#include <functional>

class QWidget;

// True when the work ran to its end, false when it was cancelled.
bool LongWork_Run(QWidget* Owner, const QString& Title, const std::function<void(LongWork&)>& Work);
// How long work runs before its window shows (tests shorten it).
inline int LongWork_ShowAfterMs = 250;
