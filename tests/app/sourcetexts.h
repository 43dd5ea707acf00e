#pragma once

#include <QString>
#include <QStringList>

// The texts of the program's sources that a user would see in English whatever the language:
// a literal given to something that shows text, or a sentence anywhere, that does not go
// through the translation. Each is "file:line: text". Texts that stay English on purpose (the
// event log, settings keys, SQL, files other programs read) are passed over by the calls they
// are in; any other is let through only with a comment "Stays English: why" on its line or one
// of the six lines above.
QStringList SourceTexts_Unmarked(const QString& SourceDir, const QStringList& Folders);
