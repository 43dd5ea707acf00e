/*
 * Shows the program's questions either as desktop dialogs parented to the active window or, when a
 * QuestionPlace is set, through that place's ask(). For the place, each box becomes a list of
 * answer texts plus a default index, and the returned index (-1 for back) is mapped to the
 * caller's result. On the desktop, runBox builds a QMessageBox for the message-style boxes, and
 * commandBox builds a dialog of its own. Input, file and folder dialogs are always desktop
 * dialogs, and long work goes to LongWork_Run. s_place is the only state shared between calls.
 */
#include "ground/qtprompts.h"

#include "ground/longworkwindow.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {
// May be null when no window of the program is active; the dialogs then have no parent.
QWidget* owner() { return QApplication::activeWindow(); }
// Not owned here: whoever sets a place must set nullptr again before destroying it, since every
// message-style box reads this pointer.
QuestionPlace* s_place = nullptr;

// A message box's buttons as a place's answers, and its answer back.
QStringList answersOf(MsgButtons buttons)
{
    // The order matters, because resultOf reads index 0 as OK or Yes and index 1 as No.
    switch (buttons) {
    case MsgButtons::OK: return {QCoreApplication::translate("Prompts", "OK")};
    case MsgButtons::OKCancel: return {QCoreApplication::translate("Prompts", "OK"), QCoreApplication::translate("Prompts", "Cancel")};
    case MsgButtons::YesNo: return {QCoreApplication::translate("Prompts", "Yes"), QCoreApplication::translate("Prompts", "No")};
    case MsgButtons::YesNoCancel: return {QCoreApplication::translate("Prompts", "Yes"), QCoreApplication::translate("Prompts", "No"), QCoreApplication::translate("Prompts", "Cancel")};
    }
    return {QCoreApplication::translate("Prompts", "OK")};
}
// Asked in the place: a long text is cut as a box cuts it.
int askInPlace(const QString& title, const QString& text, const QStringList& answers, int chosen)
{
    // Only the part a box would show is passed, and no command is given; the details of a cut text
    // do not reach the place.
    return s_place->ask(title, FitForBox(text).Shown, QString(), answers, chosen);
}
// Back (-1) and any index not named fall to the cautious answer: -1 gives No for YesNo and Cancel
// for YesNoCancel and OKCancel. OK alone has no other answer, so any index gives OK.
MsgResult resultOf(MsgButtons buttons, int answer)
{
    switch (buttons) {
    case MsgButtons::OK: return MsgResult::OK;
    case MsgButtons::OKCancel: return answer == 0 ? MsgResult::OK : MsgResult::Cancel;
    case MsgButtons::YesNo: return answer == 0 ? MsgResult::Yes : MsgResult::No;
    case MsgButtons::YesNoCancel: return answer == 0 ? MsgResult::Yes : answer == 1 ? MsgResult::No : MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}
} // namespace

void QtPrompts_SetQuestionPlace(QuestionPlace* Place) { s_place = Place; }
QuestionPlace* QtPrompts_QuestionPlace() { return s_place; }

namespace {
// With CheckText: a check box under the text, *Checked its state before and after. With YesText
// (Yes/No buttons): Yes says it, No is Cancel.
MsgResult runBox(QWidget* owner, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                 const QString& CheckText = QString(), bool* Checked = nullptr, const QString& YesText = QString());
}

MsgResult QtPrompts::messageBox(const QString& text, const QString& title, MsgButtons buttons,
                                MsgIcon icon)
{
    // The place starts on the first answer (OK or Yes); the icon is not passed to it.
    if (s_place) return resultOf(buttons, askInPlace(title, text, answersOf(buttons), 0));
    return runBox(owner(), text, title, buttons, icon);
}

int QtPrompts::choiceBox(const QString& text, const QString& title, const QStringList& Buttons)
{
    if (s_place) {
        // Cancel is appended last, so Buttons {"A", "B"} become A, B, Cancel, and both 2 (Cancel)
        // and -1 (back) become -1.
        const int answer = askInPlace(title, text, QStringList(Buttons) << QCoreApplication::translate("Prompts", "Cancel"), 0);
        return answer < Buttons.size() ? answer : -1;
    }
    QMessageBox box(owner());
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Question);
    QList<QAbstractButton*> buttons;
    // Each caption gets AcceptRole, so clicking any of them ends exec, and its position in buttons
    // is the result.
    for (const QString& caption : Buttons) buttons << box.addButton(caption, QMessageBox::AcceptRole);
    QAbstractButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(cancel);
    // addButton with a caption creates a QPushButton, so the cast gives back its real type.
    if (!buttons.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.first()));
    box.exec();
    // Cancel and Escape give the cancel button, which is not in buttons, so indexOf returns -1.
    return int(buttons.indexOf(box.clickedButton()));
}

bool QtPrompts::commandBox(const QString& Title, const QString& Note, const QString& Command, const QString& Check, bool* Checked)
{
    // The check box is the desktop's: it stays as it was.
    if (s_place) return s_place->ask(Title, Note, Command, {QCoreApplication::translate("Prompts", "&Play"), QCoreApplication::translate("Prompts", "Cancel")}, 0) == 0;
    QDialog box(owner());
    box.setObjectName(QStringLiteral("frmCommandLine"));
    box.setWindowTitle(Title);
    auto* layout = new QVBoxLayout(&box);
    if (!Note.isEmpty()) {
        auto* note = new QLabel(Note, &box);
        note->setWordWrap(true);
        note->setTextFormat(Qt::PlainText);
        layout->addWidget(note);
    }
    // The command as it runs, to read, select and copy.
    auto* command = new QPlainTextEdit(Command, &box);
    command->setObjectName(QStringLiteral("txtCommandLine"));
    command->setReadOnly(true);
    command->setAccessibleName(QCoreApplication::translate("Prompts", "Command line"));
    command->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(command->font());
    // The text area is 90 widths of 'x' wide, capped at 900 pixels, and five lines high: with an
    // 8-pixel 'x' it is 720 pixels wide.
    command->setMinimumSize(qMin(metrics.horizontalAdvance(QLatin1Char('x')) * 90, 900), metrics.lineSpacing() * 5);
    layout->addWidget(command);
    QCheckBox* check = nullptr;
    if (Checked) {
        check = new QCheckBox(Check, &box);
        check->setObjectName(QStringLiteral("chkDoNotShowAgain"));
        check->setChecked(*Checked);
        layout->addWidget(check);
    }
    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* play = buttons->addButton(QCoreApplication::translate("Prompts", "&Play"), QDialogButtonBox::AcceptRole);
    play->setObjectName(QStringLiteral("cmdPlay"));
    buttons->addButton(QDialogButtonBox::Cancel);
    // Play is the default button, so Enter starts the game; Escape rejects the dialog, which gives
    // false.
    play->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);
    play->setFocus();
    const bool chosen = box.exec() == QDialog::Accepted;
    // The state is written back whether the dialog was accepted or not, and only when a check box
    // was made (Checked not null).
    if (check) *Checked = check->isChecked();
    return chosen;
}

MsgResult QtPrompts::anywayBox(const QString& text, const QString& title, const QString& YesText)
{
    // Going on is the named answer; the safe one is chosen first.
    if (s_place) return askInPlace(title, text, {YesText, QCoreApplication::translate("Prompts", "Cancel")}, 1) == 0 ? MsgResult::Yes : MsgResult::No;
    // On the desktop, runBox renames Yes and turns No into Cancel. In the place above, back (-1)
    // also gives No, since only index 0 is Yes.
    return runBox(owner(), text, title, MsgButtons::YesNo, MsgIcon::Exclamation, {}, nullptr, YesText);
}

MsgResult QtPrompts::checkedMessageBox(const QString& text, const QString& title, const QString& Check, bool* Checked)
{
    // In the place no check box is shown and *Checked is left as it was; whatever the answer, the
    // result is OK.
    if (s_place) {
        askInPlace(title, text, {QCoreApplication::translate("Prompts", "OK")}, 0);
        return MsgResult::OK;
    }
    return runBox(owner(), text, title, MsgButtons::OK, MsgIcon::Information, Check, Checked);
}

namespace {
// The QMessageBox on the stack owns its check box and buttons, which go with it when this returns.
MsgResult runBox(QWidget* owner, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                 const QString& CheckText, bool* Checked, const QString& YesText)
{
    QMessageBox box(owner);
    QCheckBox* check = nullptr;
    if (Checked) {
        check = new QCheckBox(CheckText); // the box owns it
        check->setObjectName(QStringLiteral("chkDoNotShowAgain"));
        check->setChecked(*Checked);
        box.setCheckBox(check);
    }
    box.setWindowTitle(title);
    // A long text (a program's output, a command line of many arguments) would make a box
    // taller than the screen: a part is shown, the whole scrolls in the details.
    const FittedText fitted = FitForBox(text);
    box.setText(fitted.Shown);
    box.setTextFormat(Qt::PlainText);
    // A details area appears only when FitForBox cut the text.
    if (!fitted.Details.isEmpty()) box.setDetailedText(fitted.Details);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // YesText is only meant for YesNo, because button(QMessageBox::Yes) exists only when Yes is
    // among the standard buttons.
    if (!YesText.isEmpty()) {
        // Going on is the named button; the safe answer is Cancel, and Escape gives it.
        box.button(QMessageBox::Yes)->setText(YesText);
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("Prompts", "Cancel"));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    const int answer = box.exec();
    // Written back even when the box was cancelled.
    if (check) *Checked = check->isChecked();
    switch (answer) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    // exec returns the standard button that closed the box. Any other result, Cancel among them,
    // is No for a YesNo box and Cancel for the rest.
    default: return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
    }
}
} // namespace

std::optional<QString> QtPrompts::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    // Only a cancel gives no value; an accepted empty text is returned as an empty string, unlike
    // the file dialogs below.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> QtPrompts::openFileName(const QString& title, const QString& startPath,
                                               const QStringList& filters)
{
    const QString file =
        QFileDialog::getOpenFileName(owner(), title, startPath, filters.join(QStringLiteral(";;")));
    if (file.isEmpty()) return std::nullopt;
    return file;
}

std::optional<QString> QtPrompts::saveFileName(const QString& title, const QString& startPath,
                                               const QStringList& filters,
                                               QString* selectedFilter)
{
    // The replace question is the caller's own, so the dialog does not ask its own.
    const QString file = QFileDialog::getSaveFileName(owner(), title, startPath,
                                                      filters.join(QStringLiteral(";;")),
                                                      selectedFilter,
                                                      QFileDialog::DontConfirmOverwrite);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

std::optional<QString> QtPrompts::browseForFolder(const QString& prompt)
{
    // Games live somewhere under the home folder, not under the working folder.
    const QString folder = QFileDialog::getExistingDirectory(owner(), prompt, QDir::homePath());
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

bool QtPrompts::longWork(const QString& Title, const std::function<void(LongWork&)>& Work)
{
    return LongWork_Run(QApplication::activeWindow(), Title, Work);
}
