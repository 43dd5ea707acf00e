/*
 * Shows a question as a dimmed overlay that covers its parent widget, with a centered panel for a
 * title, scrolling text, a command line in a fixed-width font, and one button per answer. ask
 * fills and sizes the panel, then blocks in a local event loop until the loop is exited. The loop
 * is exited by answer (from keys or clicks), by the widget being hidden, or by the widget being
 * destroyed. ask then returns m_answer, which stays -1 unless an answer was given. Couch_Light
 * marks the chosen button with the parent's highlight colors and a bold font, and the keyboard
 * couch mode uses it as well.
 */
#include "couch/couchquestion.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// "&Play" as a TV shows it: a pad has no mnemonics.
QString withoutMnemonic(QString caption)
{
    // A doubled "&&" is kept as one literal ampersand by parking it on \x01 while single
    // ampersands are removed: "&Play" gives "Play", and "Save && &Quit" gives "Save & Quit".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}
} // namespace

CouchQuestion::CouchQuestion(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("couchQuestion"));
    setFocusPolicy(Qt::StrongFocus);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("couchQuestionPanel"));
    m_panel->setAutoFillBackground(true);
    QPalette panel = palette();
    // The panel's background takes the button color, so it stands out from the dimmed overlay.
    panel.setColor(QPalette::Window, palette().color(QPalette::Button));
    m_panel->setPalette(panel);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(24, 24, 24, 24);
    m_title = new QLabel(m_panel);
    QFont bold = font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    m_text = new QLabel(m_panel);
    m_text->setObjectName(QStringLiteral("lblCouchQuestion"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    // A program's output can be long: it scrolls inside the panel.
    auto* scroll = m_scroll = new QScrollArea(m_panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(m_text);
    scroll->viewport()->setAutoFillBackground(false);
    m_text->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);
    m_command = new QLabel(m_panel);
    m_command->setObjectName(QStringLiteral("lblCouchCommand"));
    m_command->setWordWrap(true);
    m_command->setTextFormat(Qt::PlainText);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The command font is two thirds of the widget font's pixel size but never smaller than 12: 24
    // px gives 16, and 15 px gives 12.
    fixed.setPixelSize(std::max(12, QFontInfo(font()).pixelSize() * 2 / 3));
    m_command->setFont(fixed);
    m_command->hide();
    layout->addWidget(m_command);
    layout->addSpacing(16);
    // Stays hidden until ask shows it.
    hide();
}

CouchQuestion::~CouchQuestion()
{
    // If the widget is destroyed during ask, this ends the loop; ask sees that `alive` is null and
    // returns -1 without touching members.
    if (m_loop) m_loop->exit();
}

QStringList CouchQuestion::answers() const
{
    QStringList texts;
    // The captions are returned as shown, without mnemonics.
    for (const QPushButton* button : m_answers) texts << button->text();
    return texts;
}

QString CouchQuestion::text() const { return m_text->text(); }

int CouchQuestion::ask(const QString& Title, const QString& Text, const QString& Command, const QStringList& Answers, int Default)
{
    m_title->setText(Title);
    // An empty title, text or command hides its part of the panel.
    m_title->setVisible(!Title.isEmpty());
    m_text->setText(Text);
    m_scroll->setVisible(!Text.isEmpty());
    m_command->setText(Command);
    m_command->setVisible(!Command.isEmpty());
    auto* layout = static_cast<QVBoxLayout*>(m_panel->layout());
    for (int i = 0; i < Answers.size(); ++i) {
        auto* button = new QPushButton(withoutMnemonic(Answers[i]), m_panel);
        button->setObjectName(QStringLiteral("cmdCouchAnswer%1").arg(i));
        // The panel keeps the keys; a click answers.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(QFontMetrics(button->font()).height() * 3 / 2);
        // The filter receives pointer Enter events so that hovering chooses an answer.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { answer(i); });
        layout->addWidget(button);
        m_answers << button;
    }
    // The default is clamped to the answers: 5 with three answers gives 2, and -1 gives 0.
    choose(std::clamp(Default, 0, int(Answers.size()) - 1));
    QWidget* owner = parentWidget();
    // Needs a parent widget: the overlay covers the parent's whole rect.
    setGeometry(owner->rect());
    // The panel may take at most 60% of the width and 70% of the height: a 1920x1080 parent gives
    // 1152x756, and a shorter size hint gives a shorter panel.
    const QSize room(owner->width() * 6 / 10, owner->height() * 7 / 10);
    m_panel->setMaximumSize(room);
    m_panel->resize(QSize(room.width(), std::min(room.height(), m_panel->sizeHint().height())));
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
    raise();
    show();
    setFocus();
    // Tracks deletion while the nested loop runs, since the loop's events may destroy this widget.
    QPointer<CouchQuestion> alive(this);
    QEventLoop loop;
    m_loop = &loop;
    // -1 stays the result when the loop ends by Escape, by hiding or by destruction.
    m_answer = -1;
    loop.exec();
    if (!alive) return -1;
    // m_loop is cleared before hide, so hideEvent does not exit a loop that has already finished.
    m_loop = nullptr;
    hide();
    return m_answer;
}

void Couch_Light(QAbstractButton* Button, bool Lit)
{
    // Colors come from the parent's palette; an unlit button gets that palette back unchanged,
    // which puts out any earlier light.
    const QPalette ground = Button->parentWidget()->palette();
    QPalette shown = ground;
    if (Lit) {
        shown.setColor(QPalette::Button, ground.color(QPalette::Highlight));
        shown.setColor(QPalette::ButtonText, ground.color(QPalette::HighlightedText));
    }
    Button->setPalette(shown);
    QFont font = Button->font();
    font.setBold(Lit);
    Button->setFont(font);
    // Screen readers hear "chosen" on the lit button only.
    Button->setAccessibleDescription(Lit ? QCoreApplication::translate("CouchQuestion", "chosen") : QString());
}

void CouchQuestion::choose(int Index)
{
    if (m_answers.isEmpty()) return;
    // The index wraps: with three answers, -1 gives 2 and 3 gives 0.
    m_chosen = (Index + int(m_answers.size())) % int(m_answers.size());
    // The chosen answer is lit as the chosen game's cell is.
    for (int i = 0; i < m_answers.size(); ++i) Couch_Light(m_answers[i], i == m_chosen);
}

void CouchQuestion::answer(int Index)
{
    m_answer = Index;
    // Outside ask there is no loop, and only m_answer is set.
    if (m_loop) m_loop->exit();
}

void CouchQuestion::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Backtab: choose(m_chosen - 1); return;
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Tab: choose(m_chosen + 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: answer(m_chosen); return;
    // Escape answers -1, the same result as closing without an answer.
    case Qt::Key_Escape: answer(-1); return;
    default: event->accept(); return; // nothing reaches the games behind
    }
}

bool CouchQuestion::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer over an answer chooses it, as the d-pad does.
    if (event->type() == QEvent::Enter)
        if (const qsizetype index = m_answers.indexOf(qobject_cast<QPushButton*>(watched)); index >= 0) choose(int(index));
    return QWidget::eventFilter(watched, event);
}

void CouchQuestion::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Dims everything behind the panel with black at 170 of 255 alpha.
    painter.fillRect(rect(), QColor(0, 0, 0, 170));
}

void CouchQuestion::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding the overlay from outside also ends a running ask, with whatever m_answer holds.
    if (m_loop) m_loop->exit();
}
