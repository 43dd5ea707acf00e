#pragma once
// Every message box, input box and file dialog goes through this one interface, so that tests
// can answer the questions and read the exact texts.

#include "ground/ending.h"
#include "ground/longwork.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Yes, No };

class Prompts {
public:
    // Prompts that go take themselves out of use: nobody asks freed ones.
    virtual ~Prompts();
    virtual MsgResult messageBox(const QString& text, const QString& title, MsgButtons buttons,
                                 MsgIcon icon) = 0;
    // No value when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // filters: one entry per filter, "Text (*.a *.b)". No value when cancelled.
    virtual std::optional<QString> openFileName(const QString& title, const QString& startPath,
                                                const QStringList& filters) = 0;
    virtual std::optional<QString> saveFileName(const QString& title, const QString& startPath,
                                                const QStringList& filters,
                                                QString* selectedFilter) = 0;
    virtual std::optional<QString> browseForFolder(const QString& prompt) = 0;
    // A message with a check box under it (Check is its text); *Checked is its state before and
    // after. Without one of its own: the plain box, the check left as it was.
    virtual MsgResult checkedMessageBox(const QString& text, const QString& title, const QString& Check, bool* Checked)
    {
        (void)Check;
        (void)Checked;
        return messageBox(text, title, MsgButtons::OK, MsgIcon::None);
    }
    // A warning whose going-on button says what it does (YesText, "Play Anyway"), beside Cancel:
    // Yes or No. Without one of its own: the Yes/No box.
    virtual MsgResult anywayBox(const QString& text, const QString& title, const QString& YesText)
    {
        (void)YesText;
        return messageBox(text, title, MsgButtons::YesNo, MsgIcon::Exclamation);
    }
    // A question answered by one of Buttons (their texts, in order) or Cancel: the button's
    // number, -1 for Cancel and Escape. Without one of its own: the Yes/No/Cancel box (Yes is
    // the first button, No the second).
    virtual int choiceBox(const QString& text, const QString& title, const QStringList& Buttons)
    {
        (void)Buttons;
        switch (messageBox(text, title, MsgButtons::YesNoCancel, MsgIcon::Question)) {
        case MsgResult::Yes: return 0;
        case MsgResult::No: return 1;
        default: return -1;
        }
    }
    // The command line of a game about to start (Note, when given, above it), with Play and
    // Cancel; Escape and closing are Cancel, so that nothing starts unasked. With Checked, a check
    // box under it (Check: "Do not show this again"), *Checked before and after. True for Play.
    // Without one of its own: an OK/Cancel box.
    virtual bool commandBox(const QString& Title, const QString& Note, const QString& Command, const QString& Check, bool* Checked)
    {
        (void)Check;
        (void)Checked;
        const QString text = Note.isEmpty() ? Command : Note + QStringLiteral("\r\n\r\n") + Command;
        return messageBox(text, Title, MsgButtons::OKCancel, MsgIcon::None) == MsgResult::OK;
    }
    // Long work: Work runs while a window shows how far it is, with Cancel. True when it ran to its
    // end. Without one of its own: it runs here, to its end.
    virtual bool longWork(const QString& Title, const std::function<void(LongWork&)>& Work);
};

void setPrompts(Prompts* prompts);
Prompts& prompts();
// Told to end (Prompts_SetEnding, ground/ending.h): from then on no box or question is shown, each
// is answered as Escape would.

// A message's text as a box shows it: at most kBoxLines lines of at most kBoxColumns characters
// each (a cut is marked with "…"); the whole text, up to kDetailsKept characters, goes to a
// scrollable details area when it did not fit (empty when it did).
inline constexpr int kBoxLines = 30;
inline constexpr int kBoxColumns = 200;
inline constexpr qsizetype kDetailsKept = 256 * 1024;
struct FittedText {
    QString Shown;
    QString Details;
};
FittedText FitForBox(const QString& text);
// The last lines a program wrote, readable: control characters shown escaped ("\x1b"), each
// line cut to Columns characters, at most Lines lines, blank ones at the end left out.
QString ReadableTail(const QString& output, int Lines, int Columns);

// A message box with the application title unless another one is given.
// The chosen folder, or no value when the user cancels.
std::optional<QString> BrowseForFolder(class QWidget* Owner, const QString& Prompt);
// An error as the program reports it: logged, then said in a box (ShowErrorText's words).
void ShowError(qint32 ErrNumber, const QString& ErrDescription, const QString& RoutineName);
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const QString& title = {});
// An OK box with a check box under it ("Do not show this again"); *Checked before and after.
MsgResult MsgBoxWithCheck(const QString& text, const QString& Check, bool* Checked);
// A warning with YesText ("Play Anyway") and Cancel: Yes, or No for Cancel and Escape.
MsgResult MsgBoxAnyway(const QString& text, const QString& YesText);
// A question with buttons of its own and Cancel: the button's number, -1 for Cancel.
int MsgBoxChoice(const QString& text, const QStringList& Buttons);
std::optional<QString> InputBox(const QString& prompt, const QString& title = {},
                                const QString& defaultText = {});
