/*
 * Finds string literals in .cpp sources that a user could see untranslated. Comments are first
 * blanked without moving any character. Then the spans of calls that show text and of calls that
 * pass text on are found by matching a call's name and walking to its closing parenthesis. A
 * literal inside a passing call is skipped. One inside a showing call counts when it reads as
 * words, and one anywhere else counts when it reads as a sentence. SQL, HTML and compared keys are
 * dropped, and what is left is reported unless a "Stays English:" marker stands nearby.
 */
#include "sourcetexts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <vector>

namespace {
// Calls whose text arguments a user sees.
const QRegularExpression kShowing(QStringLiteral(
    R"(\b(setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText|setTitle|setLabelText|)"
    R"(setAccessibleName|setAccessibleDescription|addAction|addMenu|addTab|insertTab|setTabText|addItem|addItems|)"
    R"(insertItem|setItemText|showMessage|setHeaderLabels|setHorizontalHeaderLabels|setInformativeText|setDetailedText|)"
    R"(addButton|MsgBox|MsgBoxWithCheck|MsgBoxAnyway|MsgBoxChoice|InputBox|BrowseForFolder|setSuffix|setPrefix|)"
    R"(setSpecialValueText|addRow|QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QAction|QMenu|openFileName|)"
    R"(saveFileName|browseForFolder|inputBox|messageBox|message|askYesNo|say|progress|LongWork_Run|QProgressDialog|QMessageBox|)"
    R"(setCancelButtonText|QInputDialog|getText|getItem|information|warning|critical|question)\s*\()"));
// Calls whose arguments are not shown as they stand: translated, or stored, logged, looked up.
const QRegularExpression kPassed(QStringLiteral(
    R"(\b(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|setObjectName|fromTheme|QKeySequence|QIcon|QPixmap|QFont|)"
    R"(GetSetting|SaveSetting|DeleteSetting|DeleteSection|AddToEventLog|statement|exec|prepare|sqlite3_\w+|printf|)"
    R"(fprintf|qWarning|qDebug|qInfo|qCritical|giveUp|IsStoreTarget|findChild|findChildren|property|setProperty|value|setValue|)"
    R"(beginGroup|contains|startsWith|endsWith|compare|indexOf|split|replace|toString|fromString|arg)\s*\()"));
// Matches a double-quoted literal on one line. A backslash escape is taken whole, so \" does not
// end it. Group 1 is the text between the quotes.
const QRegularExpression kLiteral(QStringLiteral(R"x("((?:[^"\\\n]|\\.)*)")x"));
// A word of a text: two letters at least, not a path, a switch, a pattern or a format.
const QRegularExpression kWordy(QStringLiteral(R"(^[^/\\\-*.<%:&{=#\[(\d][^/\\]*[A-Za-z]{2,})"));
// Counts as a sentence anywhere: two words with the second in lower case, as in "Game not found",
// or a capitalised word and a colon at the start, as in "Error: ".
const QRegularExpression kSentence(QStringLiteral(R"([A-Za-z]{2,} [a-z]{2,}|^[A-Z][a-z]+: )"));
// Not words to a user: SQL, an HTML tag, a key a text is compared with.
const QRegularExpression kMachine(QStringLiteral(R"(\b(CREATE|SELECT|INSERT|UPDATE|DELETE|DROP|ALTER|PRAGMA|REFERENCES|WHERE)\b|^\s*<[a-z])"));
// Matches when the text just before a literal ends in == or != and an open QLatin1String or
// QStringLiteral, as in kind == QLatin1String("folder").
const QRegularExpression kCompared(QStringLiteral(R"([=!]=\s*(QLatin1String|QStringLiteral)\(\s*$)"));

// The index of the quote that closes the string or character literal opened at At (or of the
// line's end when it is never closed).
qsizetype literalEnd(const QString& text, qsizetype at)
{
    const QChar quote = text[at];
    qsizetype i = at + 1;
    // A backslash skips the character after it. The loop stops at the same quote that opened the
    // literal, so a " inside '...' does not end it, or at a line end when the literal is never
    // closed.
    for (; i < text.size() && text[i] != quote && text[i] != QLatin1Char('\n'); ++i)
        if (text[i] == QLatin1Char('\\')) ++i;
    return i;
}

// The text with comments blanked (lines and string literals kept where they are).
QString withoutComments(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = literalEnd(out, i);
        } else if (c == QLatin1Char('/') && i + 1 < out.size() && out[i + 1] == QLatin1Char('/')) {
            // Blanking with spaces instead of deleting keeps every offset equal to the original's;
            // SourceTexts_Unmarked relies on this for line numbers and the marker lookup.
            for (; i < out.size() && out[i] != QLatin1Char('\n'); ++i) out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < out.size() && out[i + 1] == QLatin1Char('*')) {
            for (; i + 1 < out.size() && !(out[i] == QLatin1Char('*') && out[i + 1] == QLatin1Char('/')); ++i)
                if (out[i] != QLatin1Char('\n')) out[i] = QLatin1Char(' ');
            if (i + 1 < out.size()) out[i] = out[i + 1] = QLatin1Char(' ');
        }
    }
    return out;
}

// The index just past the parenthesis that closes the one at Open.
qsizetype pastClose(const QString& text, qsizetype open)
{
    // Starts on the opening parenthesis itself, so depth becomes 1 at the first step. Literals are
    // skipped so parentheses inside strings don't count. A call that is never closed runs to the
    // end of the text.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = literalEnd(text, i);
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

struct Span {
    qsizetype begin;
    qsizetype end;
};

std::vector<Span> spansOf(const QString& text, const QRegularExpression& calls)
{
    std::vector<Span> spans;
    for (auto it = calls.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // capturedEnd() - 1 is the "(" that ends every call pattern. Each span runs from the
        // call's name to just past its closing parenthesis, so nested calls give nested spans.
        spans.push_back({m.capturedStart(), pastClose(text, m.capturedEnd() - 1)});
    }
    return spans;
}

bool inside(const std::vector<Span>& spans, qsizetype at)
{
    // A position counts as inside when any span holds it, however deeply nested.
    for (const Span& span : spans)
        if (at >= span.begin && at < span.end) return true;
    return false;
}
} // namespace

QStringList SourceTexts_Unmarked(const QString& SourceDir, const QStringList& Folders)
{
    QStringList found;
    for (const QString& folder : Folders) {
        // Only .cpp files are searched, subfolders included.
        QDirIterator files(SourceDir + QLatin1Char('/') + folder, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                // An unreadable file is reported as a finding, so it makes the check fail instead
                // of passing unseen.
                found << path + QStringLiteral(": cannot be read");
                continue;
            }
            const QString original = QString::fromUtf8(file.readAll());
            const QStringList lines = original.split(QLatin1Char('\n'));
            // Matching runs on the blanked text, so literals inside comments are not found. The
            // marker is looked up in the original lines, where the comments still stand.
            const QString text = withoutComments(original);
            const std::vector<Span> showing = spansOf(text, kShowing);
            const std::vector<Span> passed = spansOf(text, kPassed);
            for (auto it = kLiteral.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const qsizetype at = m.capturedStart();
                // A literal inside a passing call is skipped even when that call sits inside a
                // showing one, as in setText(tr("...")).
                if (inside(passed, at)) continue;
                const QString literal = m.captured(1);
                // Inside a showing call, a literal counts when it reads as words (kWordy);
                // elsewhere it counts only when it reads as a sentence. For example, "/debug"
                // given to setText is passed over.
                const bool shown = inside(showing, at) && kWordy.match(literal).hasMatch();
                if (!shown && !kSentence.match(literal).hasMatch()) continue;
                // text.mid takes up to 40 characters ending just before the literal's quote; for a
                // literal at offset 25 it takes the 25 characters from the start.
                if (kMachine.match(literal).hasMatch() || kCompared.match(text.mid(std::max<qsizetype>(0, at - 40), std::min<qsizetype>(40, at))).hasMatch())
                    continue;
                // The zero-based line of the literal; the marker may stand on that line or on any
                // of the six above it.
                const qsizetype line = text.left(at).count(QLatin1Char('\n'));
                bool marked = false;
                for (qsizetype above = std::max<qsizetype>(0, line - 6); above <= line && !marked; ++above)
                    marked = lines.value(above).contains(QLatin1String("Stays English:"));
                // Reported with the path relative to SourceDir (the +1 drops the separator), the
                // one-based line, and the text as written, escapes included.
                if (!marked) found << QStringLiteral("%1:%2: \"%3\"").arg(path.mid(SourceDir.size() + 1)).arg(line + 1).arg(literal);
            }
        }
    }
    return found;
}
