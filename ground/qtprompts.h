#pragma once
// The real message boxes, input boxes and file dialogs.

#include "ground/prompts.h"

// A window that draws the questions asked while it is in front (couch mode on a TV): the real
// prompts' boxes are asked there instead of in desktop boxes. Text is what is asked (Command, when
// given, a command line shown as such); Answers the choices in order; the answer's number, -1 for
// back (Escape, B).
class QuestionPlace {
public:
    virtual ~QuestionPlace() = default;
    virtual int ask(const QString& Title, const QString& Text, const QString& Command, const QStringList& Answers,
                    int Default) = 0;
};
// The place in use, or none (nullptr): the desktop boxes.
void QtPrompts_SetQuestionPlace(QuestionPlace* Place);
QuestionPlace* QtPrompts_QuestionPlace();

class QtPrompts final : public Prompts {
public:
    MsgResult checkedMessageBox(const QString& text, const QString& title, const QString& Check, bool* Checked) override;
    int choiceBox(const QString& text, const QString& title, const QStringList& Buttons) override;
    MsgResult anywayBox(const QString& text, const QString& title, const QString& YesText) override;
    MsgResult messageBox(const QString& text, const QString& title, MsgButtons buttons,
                         MsgIcon icon) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& title, const QString& startPath,
                                        const QStringList& filters) override;
    std::optional<QString> saveFileName(const QString& title, const QString& startPath,
                                        const QStringList& filters,
                                        QString* selectedFilter) override;
    std::optional<QString> browseForFolder(const QString& prompt) override;
    bool commandBox(const QString& Title, const QString& Note, const QString& Command, const QString& Check, bool* Checked) override;
    bool longWork(const QString& Title, const std::function<void(LongWork&)>& Work) override;
};
