/*
 * Text and path helpers shared by the other modules: searching, splitting into fields, path and
 * extension handling, formatting captions for titles, lower-casing with an ASCII fast path,
 * aligning labels in a column, and wording lengths of time. FormatCaption is the largest. It first
 * reduces a title to printable lower-case ASCII in a byte string, then inserts and collapses
 * blanks in one pass, then raises capitals in another pass. Returned positions and field indexes
 * count from 1.
 */
#include "ground/modMain.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

int InStrLast(const QString& Text, const QString& Find)
{
    // An empty Find counts as no occurrence.
    if (Find.isEmpty()) return 0;
    int last = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = Text.indexOf(Find, from);
        if (found < 0) return last;
        last = int(found) + 1;
        // Searching again one character after the match lets overlapping matches count: in "aaa"
        // the search for "aa" finds 0, then 1, and gives 2.
        from = found + 1;
    }
}

QString GetField(const QString& Text, int Index, const QString& Delimiter)
{
    if (Delimiter.isEmpty() || Index < 1) return {};
    const QString text = Text.trimmed();
    // Only the first character of Delimiter splits the text; the rest of Delimiter is ignored.
    const QChar delimiter = Delimiter.at(0);
    qsizetype start = 0;
    for (int field = 1;; ++field) {
        const qsizetype end = text.indexOf(delimiter, start);
        if (field == Index) {
            // An existing field is never the null "empty" value, even when it holds nothing.
            QString result = text.mid(start, end < 0 ? -1 : end - start);
            if (result.isNull()) result = QLatin1String("");
            return result;
        }
        if (end < 0) return {};
        start = end + 1;
    }
}

QString AddBackslash(const QString& Path)
{
    QString path = Path.trimmed();
    if (!path.isEmpty() && !path.endsWith(PathSeparator)) path += PathSeparator;
    return path;
}

QString GetFileName(const QString& Path)
{
    const qsizetype last = Path.lastIndexOf(PathSeparator);
    if (last < 0 || last == Path.size() - 1) return Path;
    return Path.mid(last + 1);
}

QString ChangeExtension(QString FileName, const QString& Extension)
{
    // An empty name gets a default name, so the result is never just a dot and an extension.
    if (FileName.isEmpty()) FileName = QStringLiteral("New File");
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    // Only the text after the last dot is replaced: "a.tar.gz" with "zip" gives "a.tar.zip".
    if (dot >= 0) return FileName.left(dot + 1) + Extension;
    return FileName + QLatin1Char('.') + Extension;
}

namespace {

// Upper-cases ASCII letters only; every other byte passes through unchanged.
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// True when the characters from i, upper-cased, are the letter group.
bool startsWithUpper(const std::string& s, std::size_t i, std::string_view group)
{
    if (i + group.size() > s.size()) return false;
    for (std::size_t k = 0; k < group.size(); ++k)
        if (upper(s[i + k]) != group[k]) return false;
    return true;
}

void makeUpper(std::string& s, std::size_t i, std::size_t n)
{
    // The range stops at the string's end, so a group that runs past the end is cut short.
    for (std::size_t k = i; k < i + n && k < s.size(); ++k) s[k] = upper(s[k]);
}

} // namespace

// The passes work on plain bytes: after the first one only printable ASCII is left.
QString FormatCaption(const QString& Title)
{
    // Pass 1: printable ASCII only, trimmed and lower-cased.
    std::string s;
    s.reserve(std::size_t(Title.size()));
    for (const QChar c : Title) {
        const char16_t u = c.unicode();
        // Characters outside 32..126 are dropped, not replaced. A-Z is lowered here, so the later
        // passes only ever raise letters.
        if (u >= 32 && u <= 126) s += char(u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u);
    }
    const std::size_t first = s.find_first_not_of(' ');
    // A title with no printable non-blank character gives an empty, non-null string.
    if (first == std::string::npos) return QString(QLatin1String(""));
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);

    // Pass 2: blanks around punctuation and before numbers. A blank put in is scanned like any
    // other character, so each character meets the text as changed so far.
    // Pass 3 at the same time: every run of blanks becomes one blank.
    std::string out;
    out.reserve(s.size() * 2);
    // put never writes a blank at the start or after another blank. This collapses runs of blanks
    // and keeps leading blanks out.
    auto put = [&out](char c) {
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    };
    for (const char c : s) {
        switch (c) {
        case '(': case '[': case '{':
            put(' ');
            put(c);
            break;
        case ';': case '.': case ',': case ':': case '?': case ')': case ']': case '}': case '!':
            // ";" separates stored fields, so a caption never holds one.
            put(c == ';' ? ',' : c);
            put(' ');
            break;
        case '=': case '+': case '&':
            put(' ');
            put(c);
            put(' ');
            break;
        default:
            // A digit gets a blank before it only when it follows a non-digit that is not an
            // apostrophe. So "mario2" becomes "mario 2", "1999" stays whole, and "'98" keeps its
            // apostrophe attached.
            if (c >= '0' && c <= '9' && !out.empty() && !(out.back() >= '0' && out.back() <= '9') &&
                out.back() != '\'')
                put(' ');
            put(c);
        }
    }

    // Pass 4: capitals at word starts, for known abbreviations and for Roman numerals of "i".
    static constexpr std::array<std::string_view, 3> pairs = {"BS", "FF", "FX"};
    static constexpr std::array<std::string_view, 10> triples = {
        "DKC", "NBA", "NFL", "NHL", "RBI", "RPG", "SFX", "USA", "WCW", "WWF"};
    // Example: "nba jam" becomes "NBA Jam". At position 0 the triple NBA matches and is raised.
    // The blank then sets wordStart, so the j is raised.
    bool wordStart = true;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (wordStart) {
            for (const auto& pair : pairs)
                if (startsWithUpper(out, i, pair)) makeUpper(out, i, 2);
            for (const auto& triple : triples)
                if (startsWithUpper(out, i, triple)) makeUpper(out, i, 3);
            makeUpper(out, i, 1);
            wordStart = false;
        }
        switch (out[i]) {
        // Opening brackets and the dot also start a word, so the "usa" in "(usa)" matches the
        // triple and becomes "USA".
        case ' ': case '_': case '-': case '.': case '*': case '(': case '[': case '{':
            wordStart = true;
            break;
        default:
            break;
        }
        if (i > 0 && out[i - 1] == 'I' && (out[i] == 'i' || out[i] == 'I')) out[i] = 'I';
    }
    // Every byte is ASCII by now, so reading the bytes as Latin-1 gives the same characters.
    return QString::fromLatin1(out.c_str(), qsizetype(out.size()));
}

QString LowerCase(const QString& Text)
{
    bool upper = false;
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        // Any non-ASCII character hands the whole text to QString::toLower, which applies the full
        // Unicode case rules.
        if (u >= 0x80) return Text.toLower();
        upper = upper || (u >= u'A' && u <= u'Z');
    }
    if (!upper) return Text;
    QString lower = Text;
    for (QChar& c : lower)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return lower;
}

QStringList LabelColumn(const QStringList& Labels, int Gap)
{
    qsizetype width = 0;
    // The width is the longest label plus Gap. For example, "Name" and "Size:" with Gap 2 are both
    // padded to 7 characters.
    for (const QString& label : Labels) width = std::max(width, label.size() + Gap);
    QStringList column;
    column.reserve(Labels.size());
    for (const QString& label : Labels) column << label.leftJustified(width);
    return column;
}

QString LengthText(qint64 Seconds)
{
    auto twoDigits = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QLocale locale;
    // The play history's words (its translations' context).
    return Seconds >= 3600 ? QCoreApplication::translate("HistoryText", "%1 h %2 min").arg(locale.toString(Seconds / 3600), twoDigits(Seconds / 60 % 60))
           : Seconds >= 60 ? QCoreApplication::translate("HistoryText", "%1 min %2 s").arg(locale.toString(Seconds / 60), twoDigits(Seconds % 60))
                           : QCoreApplication::translate("HistoryText", "%1 s").arg(Seconds);
}
