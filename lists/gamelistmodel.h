#pragma once
// The games the main window shows (a group, a play-history list or a search's matches), in the
// list's order: one model that the list and the cover grid both view, so that the chosen game,
// the marks and the menu are the same in both. Each row is a game's file and the text shown for
// it. No widgets here: the marks and tool tips come from a function the window gives.

#include "lists/shownlist.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class GameListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    // The row's game: its file's whole path (a game's identity, which outlives a row of the table).
    static constexpr int FileRole = Qt::UserRole;
    // What the game is in a few words (genre, year, players), from the decoration function.
    static constexpr int FactsRole = Qt::UserRole + 1;

    explicit GameListModel(QObject* parent = nullptr);

    // What a row shows beside its text (Qt::DecorationRole, Qt::ToolTipRole, FactsRole), asked for by the
    // game's file; nothing when unset.
    using Decoration = std::function<QVariant(const GameFile& File, int Role)>;
    void setDecoration(Decoration Decorate) { m_decorate = std::move(Decorate); }

    // The games of a group or history list, captioned as the list shows them.
    void showList(const ShownList& List);
    // The games that match a search, each with the text that names its group too.
    void showMatches(const QString& Search);
    // Any rows: the texts and the games' files, in order (of the same length).
    void setRows(const QStringList& Texts, const QList<GameFile>& Files);
    void clearRows() { setRows({}, {}); }

    int shownCount() const { return int(m_files.size()); }
    GameFile fileAt(int Row) const { return Row >= 0 && Row < shownCount() ? m_files[Row] : GameFile(); }
    QString textAt(int Row) const { return Row >= 0 && Row < shownCount() ? m_texts[Row] : QString(); }
    // The row of a game, -1 when it is not shown.
    int rowOf(const GameFile& File) const { return File.isEmpty() ? -1 : int(m_files.indexOf(File)); }
    // Another text for a row (a game renamed or given another caption).
    void setRowText(int Row, const QString& Text);
    // Takes a row away (a game removed or sent to another group).
    void removeRowAt(int Row);
    // The marks of every row again (a favourite or a verification changed them).
    void marksChanged();

    // (In gamelistrows.cpp: what the views ask for, from the rows alone.)
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

private:
    QStringList m_texts;
    QList<GameFile> m_files;
    Decoration m_decorate;
};
