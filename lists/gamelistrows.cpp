#include "lists/gamelistmodel.h"


// Asked for by the views for every row they draw: the rows' own data, nothing else.
int GameListModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : int(m_files.size()); }

QVariant GameListModel::data(const QModelIndex& Index, int Role) const
{
    const int row = Index.row();
    if (!Index.isValid() || row < 0 || row >= int(m_files.size())) return {};
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return m_texts[row];
    case FileRole: return m_files[row].path();
    // A screen reader hears the caption and what the marks say (its group, favourite, verdict).
    case Qt::AccessibleTextRole: {
        const QString said = m_decorate ? m_decorate(m_files[row], Role).toString() : QString();
        return said.isEmpty() ? m_texts[row] : m_texts[row] + QStringLiteral(", ") + said;
    }
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
    case FactsRole: return m_decorate ? m_decorate(m_files[row], Role) : QVariant();
    default: return {};
    }
}
