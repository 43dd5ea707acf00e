/*
 * Turns an export request into a file. Export_Collect picks the library's games by method and
 * reads their title, name, folder, group and type, and reads their play history only when a
 * history column is asked for. Export_Write then reads file sizes, sorts the rows and writes a
 * playlist, a fixed-width text table or an HTML page. ExportGameList runs both in turn on the
 * caller's thread, or hands a gamelist.xml request to Gamelist_Write. Progress reaches that caller
 * through ShareProgress, which turns rows done into a percentage, and text and HTML go through a
 * QSaveFile so the earlier file stays unless every byte was written and committed.
 */
#include "export/modExport.h"
#include "ground/filekinds.h"
#include "ground/longwork.h"

#include "ground/modDeclarations.h"
#include "ground/modMain.h"
#include "collection/modGamelist.h"
#include "collection/modPlaylist.h"
#include "history/modHistory.h"
#include "library/library.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <vector>

namespace {

// A cell of a row, by its column's name.
QString valueOf(const ExportRow& row, const QString& column)
{
    // Any name not matched below, File Size included, falls to the size in whole KiB with a K:
    // 524288 bytes gives "512K", and 1023 bytes gives "0K".
    if (column == QLatin1String("Times Played")) return row.TimesPlayed;
    if (column == QLatin1String("Last Played")) return row.LastPlayed;
    if (column == QLatin1String("Play Time")) return row.PlayTime;
    if (column == QLatin1String("Caption")) return row.Caption;
    if (column == QLatin1String("Filename")) return row.Filename;
    if (column == QLatin1String("Folder")) return row.Folder;
    if (column == QLatin1String("Group")) return row.Group;
    if (column == QLatin1String("File Type")) return row.Type;
    return QString::number(row.Size / 1024) + QLatin1Char('K');
}

// The progress of a caller that gives a label and a share done.
class ShareProgress final : public LongWork {
public:
    // Keeps only a reference to the callback, so it must not outlive the std::function it was
    // built from; ExportGameList keeps it on the stack for the one call.
    explicit ShareProgress(const std::function<void(const QString&, int)>& Progress) : m_progress(Progress) {}
    void progress(qint64 Done, qint64 Total, const QString& What) override
    {
        // Done 50 of Total 200 reports 25; a Total of 0 (no rows) reports 0 rather than dividing
        // by zero.
        if (m_progress) m_progress(What, Total > 0 ? int(100 * Done / Total) : 0);
    }
    // Never asks to stop, so an export run through ExportGameList cannot be cancelled.
    bool stopped() const override { return false; }

private:
    const std::function<void(const QString&, int)>& m_progress;
};

// Plain-text widths in characters, counting the gap to the next column; any column not named here,
// Caption, Filename and Folder among them, takes 30.
int columnWidth(const QString& column)
{
    if (column == QLatin1String("Group")) return 20;
    if (column == QLatin1String("File Type")) return 25;
    if (column == QLatin1String("File Size")) return 10;
    if (column == QLatin1String("Times Played") || column == QLatin1String("Play Time")) return 13;
    if (column == QLatin1String("Last Played")) return 17;
    return 30;
}

// Only the plain-text header uses these shorter names; the HTML header writes the column's own
// name.
QString headerName(const QString& column)
{
    if (column == QLatin1String("File Type")) return QStringLiteral("Type");
    if (column == QLatin1String("File Size")) return QStringLiteral("Size");
    return column;
}

// The pattern is built once by the caller and only consulted for the FilePattern method.
bool selected(const Game& game, const ExportRequest& request, const QRegularExpression& pattern)
{
    switch (request.Method) {
    case ExportMethod::EntireList: return true;
    case ExportMethod::GameFolder:
        // Both folders pass through AddBackslash before a case-insensitive compare of the whole
        // text, so games in subfolders of the chosen folder do not match.
        return AddBackslash(game.Folder).compare(AddBackslash(request.GameFolder), Qt::CaseInsensitive) == 0;
    case ExportMethod::Group: return game.Group.compare(request.Group, Qt::CaseInsensitive) == 0;
    case ExportMethod::FilePattern: return pattern.match(game.Filename).hasMatch();
    }
    // Reached only for a Method value outside the four enumerators.
    return false;
}

// HTML text: markup characters escaped, everything outside ASCII as a character reference.
QString html(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Walking UCS-4 code points makes a character outside the Basic Multilingual Plane one
    // reference rather than two surrogate halves: U+1F3AE becomes "&#127918;" and "é" becomes
    // "&#233;".
    const auto ucs4 = text.toUcs4();
    for (const char32_t c : ucs4) {
        switch (c) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default:
            // ASCII is copied as it is, which is what lets the finished page go through toLatin1
            // without loss.
            if (c < 128) out += QChar(char16_t(c));
            else out += QStringLiteral("&#%1;").arg(quint32(c));
        }
    }
    return out;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

// Pad("Group", 20, false) gives "Group" and 15 blanks; Pad("512", 4, true) gives " 512". A text at
// or over Width comes back unchanged, not cut.
QString Pad(const QString& Text, int Width, bool AlignRight)
{
    if (Text.size() >= Width) return Text;
    return AlignRight ? Text.rightJustified(Width) : Text.leftJustified(Width);
}

QString ExportFileType(const QString& Filename)
{
    // Only the last dot counts and case is folded: "Game.v1.SFC" gives ".sfc" and so "Super
    // Famicom"; a name with no dot, or an extension not in the table, gives an empty type.
    const qsizetype dot = Filename.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : Filename.mid(dot).toLower();
    static const QList<std::pair<const char*, const char*>> types = {
        {".058", "058 File"},      {".078", "078 File"},      {".1", "Split ROM Image"},
        {".fig", "FIG File"},      {".sfc", "Super Famicom"}, {".smc", "Super Magicom"},
        {".swc", "Super WildCard"}, {".zip", "Zip Compressed"}, {".7z", "7-Zip Compressed"}};
    for (const auto& [ext, name] : types)
        if (extension == QLatin1String(ext)) return QString::fromLatin1(name);
    return QString();
}

QList<ExportRow> Export_Collect(const ExportRequest& Request)
{
    // The wildcard becomes an expression that must match the whole filename, case-insensitively;
    // an empty pattern is replaced by "*" so it chooses every game.
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(Request.FilePattern.isEmpty() ? QStringLiteral("*")
                                                                                      : Request.FilePattern),
        QRegularExpression::CaseInsensitiveOption);
    // The play history is read per game only when at least one requested column needs it.
    bool history = false;
    for (const QString& column : Request.Columns) history = history || ExportHistoryColumns.contains(column);
    QList<ExportRow> rows;
    for (const GameFile& file : library().games()) {
        const Game& game = *library().find(file);
        if (!selected(game, Request, pattern)) continue;
        // Size stays 0 here and Export_Write reads it from the file system, so collecting touches
        // only the library and the history.
        ExportRow row{game.Title, game.Filename, game.Folder, game.Group, ExportFileType(game.Filename), 0, file, {}, {}, {}};
        if (history) {
            const GameHistory played = History_Of(file);
            row.TimesPlayed = QString::number(played.Plays);
            // A game never played has an invalid LastPlayed and gets an empty cell.
            row.LastPlayed = played.LastPlayed.isValid() ? played.LastPlayed.toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QString();
            // Milliseconds are rounded to the nearest second, then written as hours:mm:ss with
            // unbounded hours: 3725600 ms gives 3726 s, written "1:02:06".
            const qint64 seconds = (played.PlayedMs + 500) / 1000;
            row.PlayTime = QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
        }
        rows << row;
    }
    return rows;
}

bool ExportGameList(const ExportRequest& Request, const QString& FileName,
                    const std::function<void(const QString&, int)>& Progress, QString* Note)
{
    if (Request.Format == ExportFormat::Gamelist) {
        QStringList skipped;
        // A gamelist.xml is written only for the GameFolder method; any other method returns false
        // without touching the file.
        const bool written = Request.Method == ExportMethod::GameFolder && Gamelist_Write(Request.GameFolder, FileName, nullptr, &skipped);
        // Note is set only on success and only when some games were skipped; otherwise it is left
        // as the caller had it.
        if (written && Note && !skipped.isEmpty())
            *Note = QCoreApplication::translate("Export", "Left out, their names hold characters a gamelist.xml cannot: %1").arg(skipped.join(QStringLiteral(", ")));
        return written;
    }
    ShareProgress progress(Progress);
    // Collecting runs first on this thread, then the writing reports through the percentage
    // adapter.
    return Export_Write(Request, Export_Collect(Request), FileName, &progress);
}

// Rows is taken by value because sizes are filled in and the list is sorted in place before
// writing.
bool Export_Write(const ExportRequest& Request, QList<ExportRow> rows, const QString& FileName, LongWork* Work)
{
    // Told in rows, the rate and the time left in games.
    auto progress = [&](const QString& label, qint64 done) {
        // Total is always the row count, so the sort stage reports 0 and each written row reports
        // its one-based index.
        if (Work) Work->progress(done, rows.size(), label);
    };
    auto stopped = [&] { return Work && Work->stopped(); };
    for (ExportRow& row : rows) {
        if (stopped()) return false;
        // A missing file gives QFileInfo's size of 0 rather than an error.
        row.Size = QFileInfo(row.File.path()).size();
    }

    progress(QCoreApplication::translate("Export", "Sorting List..."), 0);
    // The sort name is matched case-insensitively; any name not listed, Caption included, sorts by
    // caption.
    const QString key = Request.SortBy.toLower();
    auto less = [&](const ExportRow& a, const ExportRow& b) {
        // The string keys compare with QString's operator<, by code unit and so case-sensitively:
        // "b" sorts after "Z".
        if (key == QLatin1String("file size")) return a.Size < b.Size;
        if (key == QLatin1String("filename")) return a.Filename < b.Filename;
        if (key == QLatin1String("group")) return a.Group < b.Group;
        if (key == QLatin1String("folder")) return a.Folder < b.Folder;
        if (key == QLatin1String("file type")) return a.Type < b.Type;
        return a.Caption < b.Caption;
    };
    // An exchange sort: equal keys never trade places.
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        // The stop check runs once per outer pass; the sort costs about n²/2 compares for n rows.
        if (stopped()) return false;
        for (qsizetype j = i + 1; j < rows.size(); ++j)
            if (less(rows[j], rows[i])) std::swap(rows[i], rows[j]);
    }

    // Never over a device or a pipe, whatever the caller checked.
    if (!ReportTargetProblem(FileName).isEmpty()) return false;
    // A playlist keeps only each row's file, in sorted order, and Playlist_Write does the writing
    // instead of the QSaveFile below.
    if (Request.Format == ExportFormat::Playlist) {
        QList<GameFile> games;
        for (const ExportRow& row : rows) games << row.File;
        return Playlist_Write(games, FileName);
    }
    // QSaveFile writes to a temporary file; returning before commit, after a stop or a failed
    // write, discards it and leaves any earlier file in place.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray out;
    // A stop is checked after each row is built, so a stop partway through writes nothing.
    const int count = int(rows.size());
    if (Request.Format == ExportFormat::PlainText) {
        progress(QCoreApplication::translate("Export", "Exporting Game List..."), 0);
        QString header;
        // Every short name is narrower than its width, so the header, and the dash rule taken from
        // its length, are exactly the sum of the chosen widths.
        for (const QString& column : Request.Columns) header += Pad(headerName(column), columnWidth(column), false);
        const QString dashes(header.size(), QLatin1Char('-'));
        QString text = header + QStringLiteral("\r\n") + dashes + QStringLiteral("\r\n");
        for (int r = 0; r < count; ++r) {
            for (const QString& column : Request.Columns) {
                // File Size is right-aligned in four places before the K, so sizes up to 9999K
                // line up: 524288 bytes gives " 512K", then padded to the column's 10.
                const QString cell = column == QLatin1String("File Size")
                                         ? Pad(QString::number(rows[r].Size / 1024), 4, true) + QLatin1Char('K')
                                         : valueOf(rows[r], column);
                text += Pad(cell, columnWidth(column), false);
                // A cell as wide as its column or wider still leaves a blank before the next one.
                if (cell.size() >= columnWidth(column)) text += QLatin1Char(' ');
            }
            // Lines end in CR LF throughout the text form.
            text += QStringLiteral("\r\n");
            if (stopped()) return false;
            progress(QCoreApplication::translate("Export", "Exporting Game List..."), r + 1);
        }
        text += dashes + QStringLiteral("\r\n");
        text += QStringLiteral("File Count: ") + QString::number(count) + QStringLiteral("\r\n");
        // Stays English: the exported list, as other programs and earlier lists read it.
        text += QStringLiteral("(Sorted by ") + Request.SortBy + QStringLiteral(")\r\n");
        text += QStringLiteral("\r\nGame List Generated By: ") + AppTitle + QLatin1Char(' ') + HomePageAddress +
                QStringLiteral("\r\n");
        // The text file is UTF-8, so captions outside ASCII stay as they are.
        out = text.toUtf8();
    } else {
        progress(QCoreApplication::translate("Export", "Exporting Game List in HTML..."), 0);
        QString page;
        auto line = [&](const QString& text) { page += text + QStringLiteral("\r\n"); };
        line(QStringLiteral("<html><head>"));
        // The page declares ISO-8859-1; html() leaves only ASCII, so that declaration and the
        // toLatin1 at the end agree.
        line(QStringLiteral("<meta http-equiv=") + quoted(QStringLiteral("Content-Type")) + QStringLiteral(" content=") +
             quoted(QStringLiteral("text/html; charset=iso-8859-1")) + QStringLiteral(">"));
        line(QStringLiteral("<meta name=") + quoted(QStringLiteral("GENERATOR")) + QStringLiteral(" content=") +
             quoted(html(AppTitle)) + QStringLiteral(">"));
        line(QStringLiteral("<title>Game List</title></head>"));
        line(QStringLiteral("<body bgcolor=") + quoted(QStringLiteral("#FFFFFF")) + QStringLiteral(" text=") +
             quoted(QStringLiteral("#000000")) + QStringLiteral(">"));
        line(QStringLiteral("<div align=") + quoted(QStringLiteral("center")) + QStringLiteral("><center>"));
        line(QStringLiteral("<table border=0 cellpadding=4 cellspacing=1 width=") + quoted(QStringLiteral("100%")) +
             QStringLiteral(">"));
        QString headerRow = QStringLiteral("<tr bgcolor=") + quoted(QStringLiteral("#E4E4E4")) + QStringLiteral(">");
        for (const QString& column : Request.Columns)
            headerRow += QStringLiteral("<th align=") + quoted(QStringLiteral("left")) + QStringLiteral(">") +
                         html(column) + QStringLiteral("</th>");
        line(headerRow + QStringLiteral("</tr>"));
        for (int r = 0; r < count; ++r) {
            QString row = QStringLiteral("<tr bgcolor=") +
                          quoted(r % 2 == 0 ? QStringLiteral("#F9F9F9") : QStringLiteral("#F0F0F0")) +
                          QStringLiteral(">");
            for (const QString& column : Request.Columns)
                row += QStringLiteral("<td>") + html(valueOf(rows[r], column)) + QStringLiteral("</td>");
            line(row + QStringLiteral("</tr>"));
            if (stopped()) return false;
            progress(QCoreApplication::translate("Export", "Exporting Game List in HTML..."), r + 1);
        }
        line(QStringLiteral("</table></center></div>"));
        line(QStringLiteral("<p>File Count: ") + QString::number(count) + QStringLiteral("<br>"));
        // Stays English: the exported page, as the text list.
        line(QStringLiteral("(Sorted by ") + html(Request.SortBy) + QStringLiteral(")</p>"));
        line(QStringLiteral("<p>Game List Generated By: ") + html(AppTitle) + QStringLiteral("<br>"));
        line(QStringLiteral("<a href=") + quoted(html(HomePageAddress)) + QStringLiteral(" target=") +
             quoted(QStringLiteral("_top")) + QStringLiteral(">") + html(HomePageAddress) + QStringLiteral("</a></p>"));
        line(QStringLiteral("</body></html>"));
        out = page.toLatin1(); // plain ASCII: everything else is a character reference
    }
    // A short write cancels the save so nothing partial replaces the target; commit then puts the
    // finished temporary file in place and reports whether that worked.
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
