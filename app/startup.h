#pragma once

#include <QString>
#include <memory>

class frmMain;

// Builds the process-wide state, reads the command line, loads the settings and shows the main
// window, which it returns.
frmMain* Main(const QString& commandLine);
// What the user is told when the settings file could not be read as it stood: which file, why,
// and where the old one went.
QString DamagedSettingsText();
// What the user is asked when the owner lock cannot tell whether another copy runs.
QString DoubtfulLockText(const QString& doubt);
// The start's notices (a damaged settings file, games left out), once the window is up; none
// once the session is ending.
void ShowStartupNotices(frmMain* window);
// What a second copy says before it ends: which process owns the settings file.
QString AlreadyRunningText(qint64 pid, const QString& host);
