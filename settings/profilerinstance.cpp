/*
 * Creates on first use the one Snes9X_Profiler of the process, set to this program's AppTitle and
 * its "Profiles" section, and returns it.
 */
#include "settings/profilerinstance.h"

#include "Snes9X_Profiler.h"
#include "ground/modDeclarations.h"

std::unique_ptr<Snes9X_Profiler> Snes9XProfiler;

Snes9X_Profiler& Snes9XProfiler_Instance()
{
    if (!Snes9XProfiler) {
        Snes9XProfiler = std::make_unique<Snes9X_Profiler>();
        Snes9XProfiler->setReg_AppName(AppTitle);
        Snes9XProfiler->setReg_Section(QStringLiteral("Profiles"));
    }
    return *Snes9XProfiler;
}
