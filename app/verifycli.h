#pragma once
// cartobox --verify DAT [DAT...] [--csv FILE] [--rename]: the collection's verification without
// a window, for the stored game folders. No widgets: it runs where there is no display.

#include <QStringList>

#include <functional>

// True when the arguments (without the program's name) ask for it.
bool VerifyCli_Asked(const QStringList& Arguments);
// Runs it: the counts per verdict on standard output, messages on standard error. 0 when it ran
// (whatever the verdicts), 1 for a DAT or CSV it cannot read or write and while another copy
// owns the settings, 2 for arguments it does not understand. Rename: what --rename does once
// the games are verified (it prints what it did; its status is the command's).
int VerifyCli_Run(const QStringList& Arguments, const std::function<int()>& Rename = {});
