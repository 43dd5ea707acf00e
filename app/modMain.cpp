/*
 * String helpers that use 1-based positions and fields, path pieces split on PathSeparator, and a
 * caption formatter for game titles. FormatCaption works on one copy in four passes: it keeps
 * printable ASCII and lowers it through LowerCase, spaces out punctuation and numbers, folds runs
 * of blanks, then capitalizes word starts, known abbreviations and runs of "I".
 */
#include "app/modMain.h"

#include <array>

// Returns the 1-based position of the last match, or 0 when there is none or Find is empty. Each
// search restarts one past the previous hit, so overlapping matches count: "aaa" searched for "aa"
// gives 2.
int InStrLast(const QString& Text, const QString& Find)
{
    if (Find.isEmpty()) return 0;
    int last = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = Text.indexOf(Find, from);
        if (found < 0) return last;
        last = int(found) + 1;
        from = found + 1;
    }
}

// Fields are 1-based and split on the first character of Delimiter only, after Text is trimmed.
// For example, field 3 of "a,b,,c" is an empty string and field 5 is a null one.
QString GetField(const QString& Text, int Index, const QString& Delimiter)
{
    if (Delimiter.isEmpty() || Index < 1) return {};
    const QString text = Text.trimmed();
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

// A path with no separator, or one that ends in a separator, comes back whole rather than as an
// empty name.
QString GetFileName(const QString& Path)
{
    const qsizetype last = Path.lastIndexOf(PathSeparator);
    if (last < 0 || last == Path.size() - 1) return Path;
    return Path.mid(last + 1);
}

// Only the text after the last dot is replaced, and Extension is given without its dot: "a.b.smc"
// with "sfc" gives "a.b.sfc", and an empty name gives "New File.sfc".
QString ChangeExtension(QString FileName, const QString& Extension)
{
    if (FileName.isEmpty()) FileName = QStringLiteral("New File");
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) return FileName.left(dot + 1) + Extension;
    return FileName + QLatin1Char('.') + Extension;
}

namespace {

// True when the characters from i, upper-cased, are the letter group; without copying.
bool startsWithUpper(const QString& s, qsizetype i, QLatin1String group)
{
    // A group that would run past the end of the text does not match.
    if (i + group.size() > s.size()) return false;
    for (qsizetype k = 0; k < group.size(); ++k)
        if (s.at(i + k).toUpper() != QLatin1Char(group.at(k))) return false;
    return true;
}

void makeUpper(QString& s, qsizetype i, qsizetype n)
{
    for (qsizetype k = i; k < i + n && k < s.size(); ++k) s[k] = s[k].toUpper();
}

} // namespace

QString FormatCaption(const QString& Title)
{
    // Pass 1: printable ASCII only, trimmed and lower-cased.
    QString s;
    s.reserve(Title.size() * 2);
    for (const QChar c : Title)
        if (c.unicode() >= 32 && c.unicode() <= 126) s += c;
    s = LowerCase(s.trimmed());
    // Text that is empty after filtering returns an empty, non-null string.
    if (s.isEmpty()) return QString(QLatin1String(""));

    // Pass 2: blanks around punctuation and before numbers. The end moves as blanks go in.
    const QChar blank = QLatin1Char(' ');
    // Each branch that inserts leaves both the character and its new blank behind i after the step
    // of 2, so nothing is spaced twice. "ff2" becomes "ff 2", while "'98" and "12" keep their
    // digits together.
    for (qsizetype i = 0; i < s.size();) {
        const char16_t c = s.at(i).unicode();
        bool inserted = true;
        switch (c) {
        case '(': case '[': case '{':
            s.insert(i, blank);
            break;
        case ';': case '.': case ',': case ':': case '?': case ')': case ']': case '}': case '!':
            s.insert(i + 1, blank);
            break;
        case '=': case '+': case '&':
            s.insert(i + 1, blank);
            s.insert(i, blank);
            break;
        default:
            if (c >= '0' && c <= '9' && i > 0) {
                const QChar before = s.at(i - 1);
                if (!before.isDigit() && before != QLatin1Char('\''))
                    s.insert(i, blank);
                else
                    inserted = false;
            } else {
                inserted = false;
            }
        }
        i += inserted ? 2 : 1;
    }

    // Pass 3: every run of blanks becomes one blank.
    for (qsizetype i = 0; i + 1 < s.size();) {
        if (s.at(i) == blank && s.at(i + 1) == blank)
            s.remove(i, 1);
        else
            ++i;
    }

    // Pass 4: capitals at word starts, for known abbreviations and for Roman numerals of "i".
    static const std::array<QLatin1String, 3> pairs = {
        QLatin1String("BS"), QLatin1String("FF"), QLatin1String("FX")};
    static const std::array<QLatin1String, 10> triples = {
        QLatin1String("DKC"), QLatin1String("NBA"), QLatin1String("NFL"), QLatin1String("NHL"),
        QLatin1String("RBI"), QLatin1String("RPG"), QLatin1String("SFX"), QLatin1String("USA"),
        QLatin1String("WCW"), QLatin1String("WWF")};
    // A word starts after a blank, underscore, hyphen, dot, star or opening bracket. At each word
    // start, a matching abbreviation is upper-cased whole before its first letter is.
    bool wordStart = true;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (wordStart) {
            for (const auto& pair : pairs)
                if (startsWithUpper(s, i, pair)) makeUpper(s, i, 2);
            for (const auto& triple : triples)
                if (startsWithUpper(s, i, triple)) makeUpper(s, i, 3);
            makeUpper(s, i, 1);
            wordStart = false;
        }
        switch (s.at(i).unicode()) {
        case ' ': case '_': case '-': case '.': case '*': case '(': case '[': case '{':
            wordStart = true;
            break;
        default:
            break;
        }
        if (i > 0 && s.at(i - 1) == QLatin1Char('I') && s.at(i).toLower() == QLatin1Char('i'))
            s[i] = QLatin1Char('I');
    }
    return s;
}

// Pure ASCII text is lowered by hand, and is returned as given when it has no capitals. Any
// character from 0x80 up hands the whole text to QString::toLower.
QString LowerCase(const QString& Text)
{
    bool upper = false;
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if (u >= 0x80) return Text.toLower();
        upper = upper || (u >= u'A' && u <= u'Z');
    }
    if (!upper) return Text;
    QString lower = Text;
    for (QChar& c : lower)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return lower;
}
