/*
 * Shows a frameless on-screen keyboard dialog with a read-only text line above a grid of key
 * buttons and a row of hints below it. The grid has four rows of characters taken from kRows, then
 * a bottom row of wider Space, Delete, Clear and Done keys. m_keys holds the buttons row by row in
 * the order they were added, and m_row and m_column name the lit key. Pad buttons, real keys and
 * mouse clicks all end in moveBy, typeKey or setText. setText emits textChanged only when the text
 * really changes, and Done, B, Start, Return and Escape accept the dialog.
 */
#include "couch/couchkeyboard.h"

#include "couch/couchquestion.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Four rows of ten characters, one key per character; letters are typed lowercased.
const QStringList kRows{QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNOPQRST"), QStringLiteral("UVWXYZ0123"),
                        QStringLiteral("456789-'.&")};
// The keys that do more than type their letter, by what they do (their captions are translated).
const QString kSpace = QStringLiteral("<space>"), kDelete = QStringLiteral("<delete>"), kClear = QStringLiteral("<clear>"),
              kDone = QStringLiteral("<done>");
} // namespace

CouchKeyboard::CouchKeyboard(const QString& Text, QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("frmCouchKeyboard"));
    setWindowTitle(tr("Search"));
    // A window of its own, in couch mode's look (a window does not take its owner's).
    if (parent) {
        setPalette(parent->palette());
        setFont(parent->font());
        setAutoFillBackground(true);
    }
    // The keys do not take the focus: the keyboard itself hears every key, so that a real Space
    // or Return is never a press of the lit key.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    m_text = new QLineEdit(Text, this);
    m_text->setObjectName(QStringLiteral("txtCouchSearch"));
    m_text->setAccessibleName(tr("Search text"));
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_text);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // `place` is the key's index in its row list, taken before the append, so it matches
    // m_keys[row][place] even where the grid column differs: the bottom row sits at grid columns
    // 0, 4, 6 and 8 but has places 0 to 3.
    auto addKey = [this, grid](const QString& what, int row, int column, int span) {
        const QString caption = what == kSpace ? tr("Space") : what == kDelete ? tr("Delete") : what == kClear ? tr("Clear") : what == kDone ? tr("Done") : what;
        auto* key = new QPushButton(caption, this);
        // No key becomes the dialog's default button.
        key->setAutoDefault(false);
        key->setFocusPolicy(Qt::NoFocus);
        // The smallest key is twice the font's height wide and one and a half times its height
        // tall.
        key->setMinimumSize(QFontMetrics(key->font()).height() * 2, QFontMetrics(key->font()).height() * 3 / 2);
        const int place = int(m_keys[row].size());
        // A mouse click first moves the light to the clicked key, then types it, so the lit key
        // and the typed key stay the same.
        connect(key, &QPushButton::clicked, this, [this, what, row, place] {
            choose(row, place);
            typeKey(what);
        });
        grid->addWidget(key, row, column, 1, span);
        m_keys[row] << key;
    };
    for (int row = 0; row < kRows.size(); ++row) {
        // A row's list is added before its keys, because addKey indexes m_keys[row].
        m_keys << QList<QPushButton*>();
        for (int column = 0; column < kRows[row].size(); ++column) addKey(QString(kRows[row][column]), row, column, 1);
    }
    m_keys << QList<QPushButton*>();
    // The bottom row's index is kRows.size(), which is 4.
    const int last = int(kRows.size());
    addKey(kSpace, last, 0, 4);
    addKey(kDelete, last, 4, 2);
    addKey(kClear, last, 6, 2);
    addKey(kDone, last, 8, 2);
    auto* hints = new QLabel(tr("A: Type    X: Delete    Y: Clear    B / Start: Done"), this);
    hints->setObjectName(QStringLiteral("lblKeyboardHints"));
    hints->setAlignment(Qt::AlignCenter);
    layout->addWidget(hints);
    // Lights the first key; moveBy reads the geometry of m_keys[m_row][m_column], so a key has to
    // be chosen before any move.
    choose(0, 0);
    setFocus();
}

QString CouchKeyboard::text() const { return m_text->text(); }

QPushButton* CouchKeyboard::key(int Row, int Column) const
{
    // Returns nullptr for any row or column out of range instead of indexing past a list.
    return Row >= 0 && Row < m_keys.size() && Column >= 0 && Column < m_keys[Row].size() ? m_keys[Row][Column] : nullptr;
}

QPushButton* CouchKeyboard::chosenKey() const { return key(m_row, m_column); }

void CouchKeyboard::typeKey(const QString& Key)
{
    // Done accepts the dialog and leaves the text as it is.
    if (Key == kDone) {
        accept();
        return;
    }
    QString text = m_text->text();
    if (Key == kSpace) text += QLatin1Char(' ');
    else if (Key == kDelete) text.chop(1);
    else if (Key == kClear) text.clear();
    else text += Key.toLower();
    setText(text);
}

void CouchKeyboard::setText(const QString& Text)
{
    // Delete or Clear on an empty text, for example, emits no textChanged.
    if (Text == m_text->text()) return;
    m_text->setText(Text);
    emit textChanged(Text);
}

void CouchKeyboard::choose(int Row, int Column)
{
    // The old key is read before m_row and m_column change, so its light can be put out.
    QPushButton* before = chosenKey();
    m_row = Row;
    m_column = Column;
    QPushButton* now = chosenKey();
    // Lit as couch mode lights the chosen game: a pad player sees where A types.
    if (before) Couch_Light(before, false);
    Couch_Light(now, true);
}

void CouchKeyboard::moveBy(int Rows, int Columns)
{
    int row = m_row, column = m_column;
    // The bottom row's keys are wider: a column is kept by its place, not its number.
    const int x = m_keys[row][column]->geometry().center().x();
    // Adding the row count keeps the sum from going negative: Up from row 0 wraps to row 4, and
    // Down from row 4 wraps to row 0.
    row = (row + Rows + int(m_keys.size())) % int(m_keys.size());
    if (Rows != 0) {
        column = 0;
        int best = INT_MAX;
        // Keeps the key whose center is nearest the old center; because the comparison is strict,
        // a tie keeps the leftmost key.
        for (int c = 0; c < m_keys[row].size(); ++c)
            if (const int distance = std::abs(m_keys[row][c]->geometry().center().x() - x); distance < best) {
                best = distance;
                column = c;
            }
    }
    // The column wraps within the new row: Right from Done (place 3 of 4) goes to Space.
    column = (column + Columns + int(m_keys[row].size())) % int(m_keys[row].size());
    choose(row, column);
}

void CouchKeyboard::padPressed(PadButton Button)
{
    switch (Button) {
    case PadButton::Up: moveBy(-1, 0); return;
    case PadButton::Down: moveBy(1, 0); return;
    case PadButton::Left: moveBy(0, -1); return;
    case PadButton::Right: moveBy(0, 1); return;
    // Clicking runs the key's own handler, which moves the light there and types the key; for Done
    // it accepts.
    case PadButton::A: chosenKey()->click(); return;
    case PadButton::X: typeKey(kDelete); return;
    case PadButton::Y: typeKey(kClear); return;
    case PadButton::B:
    case PadButton::Start: accept(); return; // the search stays as typed
    case PadButton::L:
    // The shoulder buttons do nothing here.
    case PadButton::R: return;
    }
}

void CouchKeyboard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: moveBy(-1, 0); return;
    case Qt::Key_Down: moveBy(1, 0); return;
    case Qt::Key_Left: moveBy(0, -1); return;
    case Qt::Key_Right: moveBy(0, 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: accept(); return; // the search as typed
    // Backspace deletes the last character, as X does on a pad.
    case Qt::Key_Backspace: typeKey(kDelete); return;
    default: break;
    }
    // A real keyboard types as itself.
    if (const QString typed = event->text(); !typed.isEmpty() && typed.at(0).isPrint()) {
        setText(m_text->text() + typed);
        return;
    }
    // Keys that are neither handled above nor printable go to QDialog's own handling.
    QDialog::keyPressEvent(event);
}
