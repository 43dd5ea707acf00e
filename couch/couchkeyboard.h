#pragma once
// The on-screen keyboard of couch mode's search: keys in a grid that the d-pad moves over, the
// chosen key lit; A types it, X takes the last letter back, Y clears, B or Start closes it with
// the search kept. A real keyboard types as itself (Space is a space, Backspace takes a letter
// back) and Return or Escape ends the search as typed. Each change is told at once (the search
// follows as it is typed).

#include "couch/gamepads.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

class CouchKeyboard : public QDialog {
    Q_OBJECT
public:
    explicit CouchKeyboard(const QString& Text, QWidget* parent = nullptr);
    QString text() const;
    // A pad's button, as couch mode hears it.
    void padPressed(PadButton Button);
    // The chosen key (the one A types).
    QPushButton* chosenKey() const;
    // The key at a row and column of the grid (tests), nullptr when none.
    QPushButton* key(int Row, int Column) const;

signals:
    void textChanged(const QString& Text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void typeKey(const QString& Key);
    void setText(const QString& Text);
    void choose(int Row, int Column);
    void moveBy(int Rows, int Columns);
    QLineEdit* m_text;
    QList<QList<QPushButton*>> m_keys;
    int m_row = 0, m_column = 0;
};
