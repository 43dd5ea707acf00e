/*
 * Keeps the process's one Prompts implementation behind prompts(). A built-in implementation
 * declines every question until setPrompts installs another.
 */
#include "app/prompts.h"

#include "app/modDeclarations.h"

#include <QtGlobal>

namespace {

// Used before any real implementation is installed: answers like a user who presses Escape.
class CancellingPrompts final : public Prompts {
public:
    // The answer is the least committing button offered: OK when it is the only one, No for
    // Yes/No, and Cancel otherwise.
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

CancellingPrompts s_cancelling;
Prompts* s_prompts = &s_cancelling;

} // namespace

// A null pointer puts the declining implementation back, so s_prompts is never null.
void setPrompts(Prompts* prompts) { s_prompts = prompts ? prompts : &s_cancelling; }
Prompts& prompts() { return *s_prompts; }

// Only a null title is replaced by AppTitle; an empty but non-null title is passed on unchanged.
MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return prompts().messageBox(text, title.isNull() ? AppTitle : title, buttons, icon);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                const QString& defaultText)
{
    return prompts().inputBox(prompt, title.isNull() ? AppTitle : title, defaultText);
}
