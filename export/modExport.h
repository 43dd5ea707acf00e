#pragma once
// Writes a part of the game list as a plain-text table or an HTML page.

#include "library/gamefile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The program's home page, written into every exported list.
inline const QString HomePageAddress = QStringLiteral("https://cartobox.org/");

// The six columns, by the names the window and the files use.
inline const QStringList ExportColumns = {QStringLiteral("Caption"),   QStringLiteral("Filename"),
                                          QStringLiteral("Folder"),    QStringLiteral("Group"),
                                          QStringLiteral("File Size"), QStringLiteral("File Type")};
// The play-history columns, off unless chosen; written after the six.
inline const QStringList ExportHistoryColumns = {QStringLiteral("Times Played"), QStringLiteral("Play Time"),
                                                 QStringLiteral("Last Played")};
inline const QStringList ExportSortMethods = {QStringLiteral("Caption"),   QStringLiteral("Group"),
                                              QStringLiteral("File Size"), QStringLiteral("File Type"),
                                              QStringLiteral("Filename"),  QStringLiteral("Folder")};

enum class ExportMethod { EntireList = 0, GameFolder = 1, Group = 2, FilePattern = 3 };
// The last two are other programs' collection files: a gamelist.xml of one game folder (the
// folder method only) and a RetroArch playlist of the games chosen, in the order asked for.
enum class ExportFormat { PlainText = 0, Html = 1, Gamelist = 2, Playlist = 3 };

struct ExportRequest {
    ExportMethod Method = ExportMethod::EntireList;
    QString GameFolder;  // for GameFolder
    QString Group;       // for Group
    QString FilePattern; // for FilePattern
    ExportFormat Format = ExportFormat::PlainText;
    QStringList Columns; // included columns, in write order
    QString SortBy = QStringLiteral("Caption");
};

// Text padded with blanks to Width (in front when AlignRight); a longer text stays whole.
QString Pad(const QString& Text, int Width, bool AlignRight);
// The file type name of a game file, by its extension.
QString ExportFileType(const QString& Filename);
class LongWork;
// The games a request chooses and what the list writes of them, read on the window's thread
// (the library, the play history); the writing may then run on any thread.
struct ExportRow {
    QString Caption, Filename, Folder, Group, Type;
    qint64 Size = 0; // read by the writing (the file system)
    GameFile File;
    QString TimesPlayed, PlayTime, LastPlayed;
};
QList<ExportRow> Export_Collect(const ExportRequest& Request);
// Sorts the rows as asked and writes them as text or HTML (a playlist on the window's thread
// only: it asks the library), whole or not at all. Work, when given, is told how far it is and
// may stop it: nothing is written then.
bool Export_Write(const ExportRequest& Request, QList<ExportRow> Rows, const QString& FileName, LongWork* Work = nullptr);
// Both, on the caller's thread; a gamelist.xml of a game folder too.
// Writes the file (whole or not at all: a failure leaves the file that was there). The progress
// callback, when given, gets the stage's label and the share done (0 to 100).
// Note, when given, gets what the user should know of a file that was written (games left out).
bool ExportGameList(const ExportRequest& Request, const QString& FileName,
                    const std::function<void(const QString&, int)>& Progress = {}, QString* Note = nullptr);
