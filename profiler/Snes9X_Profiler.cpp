#include "Snes9X_Profiler.h"

Snes9X_Profiler::Snes9X_Profiler(QObject* parent) : QObject(parent) {}
Snes9X_Profiler::~Snes9X_Profiler() = default;

enmActions Snes9X_Profiler::Action() const { return m_action; }
void Snes9X_Profiler::setAction(enmActions action) { m_action = action; }
QVariant Snes9X_Profiler::Reg_AppName() const { return m_appName; }
void Snes9X_Profiler::setReg_AppName(const QVariant& appName) { m_appName = appName; }
QVariant Snes9X_Profiler::Reg_Section() const { return m_section; }
void Snes9X_Profiler::setReg_Section(const QVariant& section) { m_section = section; }
