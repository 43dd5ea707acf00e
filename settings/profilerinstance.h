#pragma once
// The one Snes9X profile editor of the process, kept for this program's settings store: what the
// game menu and the settings window open. Beside the settings, not with the start-up, so that
// the windows that use it need nothing of the start.

#include <memory>

class Snes9X_Profiler;

// Created first thing at start-up; tests reset it.
extern std::unique_ptr<Snes9X_Profiler> Snes9XProfiler;

// The profile editor component, created again (for this program's store) if it is missing.
Snes9X_Profiler& Snes9XProfiler_Instance();
