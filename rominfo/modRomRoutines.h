#pragma once

#include <QString>

// The caption proposed for a game file: its formatted internal title, or one made from its name.
QString ReadInternalTitle(const QString& path);
// The caption a file without a header title gets from its name: the mark "*" before it.
QString FileNameCaption(const QString& FileName);
// The caption a game without a header title gets from its file name (the setting "Use base
// file names" drops the extension and the mark).
QString NameCaption(const QString& FileName);
