/*
 * Holds the values a caller sets on the component and hands them to the single editor window when
 * it is shown. The window is looked up through frmSnes9X::instance on each call, and is created
 * when none is alive.
 */
#include "Snes9X_Profiler.h"

#include "frmSnes9X.h"

Snes9X_Profiler::Snes9X_Profiler(QObject* parent) : QObject(parent) {}
Snes9X_Profiler::~Snes9X_Profiler() = default;

enmActions Snes9X_Profiler::Action() const { return m_action; }
void Snes9X_Profiler::setAction(enmActions action) { m_action = action; }
QVariant Snes9X_Profiler::Reg_AppName() const { return m_appName; }
void Snes9X_Profiler::setReg_AppName(const QVariant& appName) { m_appName = appName; }
QVariant Snes9X_Profiler::Reg_Section() const { return m_section; }
void Snes9X_Profiler::setReg_Section(const QVariant& section) { m_section = section; }
void Snes9X_Profiler::setProfileName(const QString& name) { m_profileName = name; }
// Read from the window module's static, not from m_profileName, so it reflects saves and loads
// made in the window even after it has closed.
QString Snes9X_Profiler::ProfileName() const { return frmSnes9X::currentProfileName(); }

frmSnes9X* Snes9X_Profiler::editorWindow() { return frmSnes9X::instance(true); }

void Snes9X_Profiler::ShowSnes9X(bool* Modal)
{
    frmSnes9X* window = frmSnes9X::instance(true);
    window->setProfileName(m_profileName);
    window->regAppName = m_appName;
    window->regSection = m_section;
    // A null Modal pointer means a non-modal show.
    if (Modal && *Modal) {
        window->exec();
    } else {
        window->show();
    }
}

void Snes9X_Profiler::HideSnes9X() { frmSnes9X::instance(true)->hide(); }

// Asking creates a hidden window when none exists, which then reports false.
bool Snes9X_Profiler::Snes9XVisible() { return frmSnes9X::instance(true)->isVisible(); }
