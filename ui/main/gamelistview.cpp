/*
 * Maps row numbers to the shared model's indexes and back, so callers that think in rows can read
 * and set the current game. -1 stands for no current row in both directions, and the view re-emits
 * current-row changes as plain row numbers.
 */
#include "ui/main/gamelistview.h"

#include <QItemSelectionModel>

GameListView::GameListView(GameListModel* Model, QWidget* parent) : QListView(parent), m_games(Model)
{
    setModel(Model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is as high as the first: the view need not ask each of 10 000 rows its size.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { emit currentRowChanged(now.isValid() ? now.row() : -1); });
}

int GameListView::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void GameListView::setCurrentRow(int Row)
{
    // Any row out of range, -1 included, clears the selection instead of choosing a row.
    if (Row < 0 || Row >= count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_games->index(Row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}
