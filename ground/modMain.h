#pragma once
// Small text and path routines shared by every module. Positions are 1-based.

#include <QString>
#include <QStringList>

// Position of the last occurrence of Find in Text (overlaps count), 0 when there is none.
int InStrLast(const QString& Text, const QString& Find);
// Field Index (from 1) of the trimmed Text split at the first character of Delimiter.
// A field beyond the last one, or an empty delimiter, gives a null QString (the "empty variant");
// an existing but empty field gives an empty, non-null one.
QString GetField(const QString& Text, int Index, const QString& Delimiter);
// The trimmed path with one trailing separator; blank gives "".
QString AddBackslash(const QString& Path);
// The part after the last separator; the path itself when it has none or ends in one.
QString GetFileName(const QString& Path);
QString ChangeExtension(QString FileName, const QString& Extension);
// Turns a raw header title into the caption shown in the game list.
QString FormatCaption(const QString& Title);

// The text in lower case, as QString::toLower gives it; text that is already lower-case ASCII
// comes back shared, without a copy (the scan and the merge lower every name and caption).
QString LowerCase(const QString& Text);

// The labels, each left-justified to the longest and Gap blanks more: the values after them
// stand in one column whatever the language's labels (in a fixed-width text).
QStringList LabelColumn(const QStringList& Labels, int Gap);
// A length of time as the player reads it, in the locale's form: "1 h 05 min", "2 min 07 s", "9 s".
QString LengthText(qint64 Seconds);

// The separator the path routines use between folders.
inline constexpr QChar PathSeparator = QLatin1Char('/');
