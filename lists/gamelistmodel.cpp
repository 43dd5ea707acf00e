/*
 * Fills the model's two parallel lists, the texts and the files, from a shown list or a search,
 * always through setRows, which resets the whole model once. Changing one row's text or removing
 * one row sends only that row's signal, and a change of marks asks the views to redraw only the
 * decoration and tool tips.
 */
#include "lists/gamelistmodel.h"

#include "facts/factsearch.h"
#include "library/library.h"

GameListModel::GameListModel(QObject* parent) : QAbstractListModel(parent) {}

void GameListModel::showList(const ShownList& List)
{
    const QList<const Game*> members = ShownList_Games(List);
    QStringList captions;
    QList<GameFile> files;
    captions.reserve(members.size());
    files.reserve(members.size());
    for (const Game* game : members) {
        captions << library().shownCaption(*game);
        files << game->file();
    }
    setRows(captions, files);
}

void GameListModel::showMatches(const QString& Search)
{
    // field:value words ask the games' facts; the other words match captions as ever.
    const FactQuery query = FactSearch_Parse(Search);
    // Plain words, or a search with no conditions, go to the caption search. A search of
    // conditions alone, such as a field:value word with nothing else, starts from every game in
    // caption order, and the conditions then filter the games either way.
    QList<GameFile> matches = query.Conditions.isEmpty() || !query.Plain.trimmed().isEmpty()
                                  ? library().matches(query.Conditions.isEmpty() ? Search : query.Plain)
                                  : library().inCaptionOrder(library().games()); // conditions alone: every game is asked
    if (!query.Conditions.isEmpty())
        matches.removeIf([&query](const GameFile& file) { return !FactSearch_Matches(query, file); });
    QStringList texts;
    texts.reserve(matches.size());
    for (const GameFile& file : matches) texts << library().searchRow(file, query.Conditions.isEmpty() ? Search : query.Plain);
    setRows(texts, matches);
}

void GameListModel::setRows(const QStringList& Texts, const QList<GameFile>& Files)
{
    // One reset, never a signal a row: 10 000 games are shown at once.
    beginResetModel();
    m_texts = Texts;
    m_files = Files;
    // The files are kept as long as the texts: a shorter list is padded with empty files and a
    // longer one is cut, since rowCount counts the files.
    m_files.resize(m_texts.size());
    endResetModel();
}

void GameListModel::setRowText(int Row, const QString& Text)
{
    // Rows out of range are ignored rather than asserted.
    if (Row < 0 || Row >= shownCount()) return;
    m_texts[Row] = Text;
    emit dataChanged(index(Row), index(Row), {Qt::DisplayRole});
}

void GameListModel::removeRowAt(int Row)
{
    if (Row < 0 || Row >= shownCount()) return;
    beginRemoveRows(QModelIndex(), Row, Row);
    m_texts.removeAt(Row);
    m_files.removeAt(Row);
    endRemoveRows();
}

void GameListModel::marksChanged()
{
    // Only the marks and tool tips are asked for again; the texts stay as they are.
    if (shownCount() > 0) emit dataChanged(index(0), index(shownCount() - 1), {Qt::DecorationRole, Qt::ToolTipRole});
}
