#include "couch/couchkeyboard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QStringList kRows{QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNOPQRST"), QStringLiteral("UVWXYZ0123"),
                        QStringLiteral("456789-'.&")};
// The keys that do more than type their letter, by what they do (their captions are translated).
const QString kSpace = QStringLiteral("<space>"), kDelete = QStringLiteral("<delete>"), kClear = QStringLiteral("<clear>"),
              kDone = QStringLiteral("<done>");
} // namespace

CouchKeyboard::CouchKeyboard(const QString& Text, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCouchKeyboard"));
    setWindowTitle(tr("Search"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLineEdit(Text, this);
    m_text->setObjectName(QStringLiteral("txtCouchSearch"));
    m_text->setAccessibleName(tr("Search text"));
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_text);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    auto addKey = [this, grid](const QString& what, int row, int column, int span) {
        const QString caption = what == kSpace ? tr("Space") : what == kDelete ? tr("Delete") : what == kClear ? tr("Clear") : what == kDone ? tr("Done") : what;
        auto* key = new QPushButton(caption, this);
        key->setAutoDefault(false);
        key->setMinimumSize(48, 40);
        key->installEventFilter(this);
        connect(key, &QPushButton::clicked, this, [this, what] { typeKey(what); });
        grid->addWidget(key, row, column, 1, span);
        m_keys[row] << key;
    };
    for (int row = 0; row < kRows.size(); ++row) {
        m_keys << QList<QPushButton*>();
        for (int column = 0; column < kRows[row].size(); ++column) addKey(QString(kRows[row][column]), row, column, 1);
    }
    m_keys << QList<QPushButton*>();
    const int last = int(kRows.size());
    addKey(kSpace, last, 0, 4);
    addKey(kDelete, last, 4, 2);
    addKey(kClear, last, 6, 2);
    addKey(kDone, last, 8, 2);
    m_keys.first().first()->setFocus();
}

QString CouchKeyboard::text() const { return m_text->text(); }

QPushButton* CouchKeyboard::key(int Row, int Column) const
{
    return Row >= 0 && Row < m_keys.size() && Column >= 0 && Column < m_keys[Row].size() ? m_keys[Row][Column] : nullptr;
}

void CouchKeyboard::typeKey(const QString& Key)
{
    QString text = m_text->text();
    if (Key == kDone) {
        accept();
        return;
    }
    if (Key == kSpace) text += QLatin1Char(' ');
    else if (Key == kDelete) text.chop(1);
    else if (Key == kClear) text.clear();
    else text += Key.toLower();
    if (text == m_text->text()) return;
    m_text->setText(text);
    emit textChanged(text);
}

void CouchKeyboard::moveFocusBy(int Rows, int Columns)
{
    int row = 0, column = 0;
    for (int r = 0; r < m_keys.size(); ++r)
        for (int c = 0; c < m_keys[r].size(); ++c)
            if (m_keys[r][c]->hasFocus()) {
                row = r;
                column = c;
            }
    // The bottom row's keys are wider: a column is kept by its place, not its number.
    const QWidget* from = m_keys[row][column];
    const int x = from->geometry().center().x();
    row = (row + Rows + int(m_keys.size())) % int(m_keys.size());
    if (Rows != 0) {
        column = 0;
        int best = INT_MAX;
        for (int c = 0; c < m_keys[row].size(); ++c)
            if (const int distance = std::abs(m_keys[row][c]->geometry().center().x() - x); distance < best) {
                best = distance;
                column = c;
            }
    }
    column = (column + Columns + int(m_keys[row].size())) % int(m_keys[row].size());
    m_keys[row][column]->setFocus();
}

bool CouchKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Return ||
            key == Qt::Key_Enter) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CouchKeyboard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: moveFocusBy(-1, 0); return;
    case Qt::Key_Down: moveFocusBy(1, 0); return;
    case Qt::Key_Left: moveFocusBy(0, -1); return;
    case Qt::Key_Right: moveFocusBy(0, 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* key = qobject_cast<QPushButton*>(focusWidget())) key->click();
        return;
    case Qt::Key_Backspace: typeKey(kDelete); return;
    case Qt::Key_Escape: accept(); return; // back: the search stays as typed
    default: break;
    }
    // A real keyboard types too.
    if (const QString typed = event->text(); !typed.isEmpty() && typed.at(0).isPrint()) {
        QString text = m_text->text() + typed;
        m_text->setText(text);
        emit textChanged(text);
        return;
    }
    QDialog::keyPressEvent(event);
}
