#pragma once
// A question drawn inside couch mode's window, in its style: the games dimmed behind, what is
// asked in large words (a command line in a fixed font), and the answers one under another. The
// d-pad's Up and Down (the arrows) choose, A (Return, Space) answers, B (Escape) goes back; a
// click answers too. Used for every box asked while couch mode is in front, and for its menu.

#include <QList>
#include <QStringList>
#include <QWidget>

class QEventLoop;
class QAbstractButton;

// Lights a button as couch mode lights what is chosen (the highlight's colours, bold), or puts
// it back; screen readers are told which one is chosen.
void Couch_Light(QAbstractButton* Button, bool Lit);

class QLabel;
class QPushButton;

class CouchQuestion : public QWidget {
    Q_OBJECT
public:
    explicit CouchQuestion(QWidget* parent);
    ~CouchQuestion() override;
    // Shows the question over the whole parent and waits for the answer: its number, -1 for back
    // (also when the window goes away meanwhile).
    int ask(const QString& Title, const QString& Text, const QString& Command, const QStringList& Answers, int Default);
    int chosen() const { return m_chosen; }
    QStringList answers() const;
    QString text() const;
    QPushButton* answerButton(int Index) const { return Index >= 0 && Index < m_answers.size() ? m_answers[Index] : nullptr; }
    void choose(int Index);
    void answer(int Index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_panel;
    QLabel* m_title;
    QLabel* m_text;
    class QScrollArea* m_scroll;
    QLabel* m_command;
    QList<QPushButton*> m_answers;
    int m_chosen = 0;
    int m_answer = -1;
    QEventLoop* m_loop = nullptr;
};
