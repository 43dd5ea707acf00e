#pragma once
// The on-screen keyboard of couch mode's search: keys in a grid that the d-pad moves over, A
// types the chosen key; typing on a real keyboard works too. Each change is told at once (the
// search follows as it is typed); B or Escape, or "Done", closes it with the text kept.

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

class CouchKeyboard : public QDialog {
    Q_OBJECT
public:
    explicit CouchKeyboard(const QString& Text, QWidget* parent = nullptr);
    QString text() const;
    // The key at a row and column of the grid (tests), nullptr when none.
    QPushButton* key(int Row, int Column) const;

signals:
    void textChanged(const QString& Text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The keys' own arrow handling (the tab order) would move twice: the grid's moves are ours.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typeKey(const QString& Key);
    void moveFocusBy(int Rows, int Columns);
    QLineEdit* m_text;
    QList<QList<QPushButton*>> m_keys;
};
