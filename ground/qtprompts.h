#pragma once
// The real message boxes, input boxes and file dialogs.

#include "ground/prompts.h"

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
