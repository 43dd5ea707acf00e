#pragma once
// A view of the shown games (the list, or the cover grid): rows asked for by number, as the
// window and its menus think of them, over the one model both views share.

#include "lists/gamelistmodel.h"

#include <QListView>

class GameListView : public QListView {
    Q_OBJECT
public:
    GameListView(GameListModel* Model, QWidget* parent = nullptr);
    GameListModel* games() const { return m_games; }
    int count() const { return m_games->shownCount(); }
    // -1 when none is chosen.
    int currentRow() const;
    // Chooses a row (and shows it); -1 chooses none.
    void setCurrentRow(int Row);
    QString text(int Row) const { return m_games->textAt(Row); }
    // The chosen row's text, "" when none.
    QString currentText() const { return text(currentRow()); }
    QVariant rowData(int Row, int Role) const { return m_games->data(m_games->index(Row), Role); }
    // Where a row is drawn, in the viewport's coordinates.
    QRect rowRect(int Row) const { return visualRect(m_games->index(Row)); }

signals:
    void currentRowChanged(int Row);

private:
    GameListModel* m_games;
};
