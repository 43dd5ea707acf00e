#include "lists/gamelistmodel.h"

#include "library/modGameList.h"

GameListModel::GameListModel(QObject* parent) : QAbstractListModel(parent) {}

void GameListModel::showList(const ShownList& List)
{
    const QList<int> members = ShownList_Members(List);
    QStringList captions;
    captions.reserve(members.size());
    for (const int index : members) captions << GameList_ShownCaption(index);
    setRows(captions, members);
}

void GameListModel::showMatches(const QString& Search)
{
    const QList<int> matches = GameList_Matches(Search);
    QStringList texts;
    texts.reserve(matches.size());
    for (const int index : matches) texts << GameList_SearchRow(index, Search);
    setRows(texts, matches);
}

void GameListModel::setRows(const QStringList& Texts, const QList<int>& Indexes)
{
    // One reset, never a signal a row: 10 000 games are shown at once.
    beginResetModel();
    m_texts = Texts;
    m_indexes = Indexes;
    m_indexes.resize(m_texts.size(), -1);
    endResetModel();
}

void GameListModel::setRowText(int Row, const QString& Text)
{
    if (Row < 0 || Row >= shownCount()) return;
    m_texts[Row] = Text;
    emit dataChanged(index(Row), index(Row), {Qt::DisplayRole});
}

void GameListModel::removeRowAt(int Row)
{
    if (Row < 0 || Row >= shownCount()) return;
    beginRemoveRows(QModelIndex(), Row, Row);
    m_texts.removeAt(Row);
    m_indexes.removeAt(Row);
    endRemoveRows();
}

void GameListModel::marksChanged()
{
    if (shownCount() > 0) emit dataChanged(index(0), index(shownCount() - 1), {Qt::DecorationRole, Qt::ToolTipRole});
}
