/*
 * Every question goes through one installed Prompts object, with a built-in fallback that answers
 * as Escape would. The fallback is used when nothing is installed, after the installed object is
 * destroyed, and whenever Prompts_Ending() holds. The free functions fill in the application title
 * and call prompts(). FitForBox and ReadableTail turn long or raw text into what a box can show.
 */
#include "ground/prompts.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <csignal>

namespace {

// Used before any real implementation is installed: answers like a user who presses Escape.
class CancellingPrompts final : public Prompts {
public:
    // The text goes out as a Qt warning so an unanswered question leaves a trace. OK alone gives
    // OK, YesNo gives No, and OKCancel and YesNoCancel give Cancel. The base class's other boxes
    // fall back to this one, so anywayBox gives No, choiceBox -1 and commandBox false.
    MsgResult messageBox(const QString& text, const QString&, MsgButtons buttons, MsgIcon) override
    {
        qWarning("Unanswered message box: %s", qPrintable(text));
        return buttons == MsgButtons::OK ? MsgResult::OK
               : buttons == MsgButtons::YesNo ? MsgResult::No
                                              : MsgResult::Cancel;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFileName(const QString&, const QString&, const QStringList&) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString&, const QString&, const QStringList&,
                                        QString*) override
    {
        return std::nullopt;
    }
    std::optional<QString> browseForFolder(const QString&) override { return std::nullopt; }
};

// s_prompts points here whenever nothing else is installed. setPrompts and the destructor both put
// it back, so s_prompts is never null.
CancellingPrompts s_cancelling;
// Set from a signal handler too.
Prompts* s_prompts = &s_cancelling;

} // namespace

FittedText FitForBox(const QString& text)
{
    const QString plain = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    FittedText fitted;
    bool cut = false;
    QStringList shown;
    qsizetype start = 0;
    // The test is <= so that an empty text, or one ending in a newline, still gives its last empty
    // line: "a\n" gives "a" and "". A line longer than kBoxColumns keeps its first 200 characters
    // plus "…".
    while (start <= plain.size() && shown.size() < kBoxLines) {
        qsizetype end = plain.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = plain.size();
        QString line = plain.mid(start, qMin(end - start, qsizetype(kBoxColumns)));
        if (end - start > kBoxColumns) {
            line += QChar(0x2026);
            cut = true;
        }
        shown << line;
        start = end + 1;
    }
    // Lines remain after kBoxLines were taken: a 31-line text shows 30 lines and then a last line
    // of "…".
    if (start <= plain.size()) {
        shown << QString(QChar(0x2026));
        cut = true;
    }
    fitted.Shown = shown.join(QLatin1Char('\n'));
    if (cut) {
        fitted.Details = plain.left(kDetailsKept);
        if (plain.size() > kDetailsKept) fitted.Details += QStringLiteral("\n\u2026");
    }
    return fitted;
}

// Trailing blank lines are removed first, so Lines counts back from the last line with text. The
// width is checked before each character is added: with Columns 5, "abc" plus ESC becomes
// "abc\x1b", 7 long. The next character then stops the loop, and the line is cut back to "abc\x"
// plus "…".
QString ReadableTail(const QString& output, int Lines, int Columns)
{
    QStringList lines = output.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    lines = lines.mid(qMax(qsizetype(0), lines.size() - Lines));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        QString readable;
        bool cut = false;
        for (const QChar c : std::as_const(line)) {
            if (readable.size() >= Columns) {
                cut = true;
                break;
            }
            const ushort u = c.unicode();
            // A tab becomes one space. C0 and C1 controls, DEL and Unicode noncharacters become
            // hex escapes of at least two digits, so U+FFFE shows as "\xfffe".
            if (u == '\t')
                readable += QLatin1Char(' ');
            else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || c.isNonCharacter())
                readable += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
            else
                readable += c;
        }
        if (readable.size() > Columns) {
            readable.truncate(Columns);
            cut = true;
        }
        if (cut) readable += QChar(0x2026);
        line = readable;
    }
    return lines.join(QStringLiteral("\r\n"));
}

void setPrompts(Prompts* prompts) { s_prompts = prompts ? prompts : &s_cancelling; }

Prompts::~Prompts()
{
    // Only the installed object resets the pointer; destroying one that was already replaced
    // changes nothing.
    if (s_prompts == this) s_prompts = &s_cancelling;
}
// Once the program was told to end, nobody may be there to answer: every question gets the
// answer of a user who presses Escape, its text on standard error.
Prompts& prompts() { return Prompts_Ending() ? static_cast<Prompts&>(s_cancelling) : *s_prompts; }


MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    // Only a null title (the default {}) becomes AppTitle; an empty but non-null one is passed as
    // it is.
    return prompts().messageBox(text, title.isNull() ? AppTitle : title, buttons, icon);
}

MsgResult MsgBoxWithCheck(const QString& text, const QString& Check, bool* Checked)
{
    return prompts().checkedMessageBox(text, AppTitle, Check, Checked);
}

MsgResult MsgBoxAnyway(const QString& text, const QString& YesText) { return prompts().anywayBox(text, AppTitle, YesText); }

int MsgBoxChoice(const QString& text, const QStringList& Buttons) { return prompts().choiceBox(text, AppTitle, Buttons); }

std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                const QString& defaultText)
{
    return prompts().inputBox(prompt, title.isNull() ? AppTitle : title, defaultText);
}

void ShowError(qint32 ErrNumber, const QString& ErrDescription, const QString& RoutineName)
{
    // The event log gets only the number and the routine; the description appears only in the box.
    const QString message = ShowErrorText(ErrNumber, ErrDescription, RoutineName);
    AddToEventLog(QStringLiteral("Error: ") + QString::number(ErrNumber) + QStringLiteral(", ") + RoutineName);
    MsgBox(message, MsgButtons::OK, MsgIcon::Critical, QCoreApplication::translate("Prompts", "Error"));
}

std::optional<QString> BrowseForFolder(QWidget*, const QString& Prompt) { return prompts().browseForFolder(Prompt); }

namespace {
// Work that nobody watches: never stopped but by the process's end.
class UnwatchedWork final : public LongWork {
public:
    // Progress is dropped. stopped() turns true as soon as ending is set, even from the
    // termination signal handler, so Work can stop early.
    void progress(qint64, qint64, const QString&) override {}
    bool stopped() const override { return Prompts_Ending(); }
    bool cancelled() const override { return false; }
};
} // namespace

// Work runs on the caller's thread before this returns, and Title is shown nowhere. The result is
// false whenever ending was set by the time Work returns, even if Work itself finished.
bool Prompts::longWork(const QString& Title, const std::function<void(LongWork&)>& Work)
{
    (void)Title;
    UnwatchedWork work;
    Work(work);
    return !work.stopped();
}
