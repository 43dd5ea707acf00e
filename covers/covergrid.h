#pragma once
// The cover grid: the shown games as uniform cells, each game's picture (or a card with its
// caption while there is none) above its caption. It views the same model and the same chosen
// game as the list; its pictures come from CoverPictures, asked for only by the cells painted.

#include <QFontMetrics>
#include <QListView>
#include <QSet>
#include <QString>

#include <functional>

class CoverPictures;
class QMenu;
class QItemSelectionModel;

inline constexpr int kCoverWidthSmallest = 64, kCoverWidthLargest = 320, kCoverWidthDefault = 128;

class CoverGrid : public QListView {
    Q_OBJECT
public:
    // Model: the shown games (their files in GameListModel::FileRole); Selection: the
    // list's, so that both show the same chosen game.
    CoverGrid(QAbstractItemModel* Model, QItemSelectionModel* Selection, CoverPictures* Pictures, QWidget* parent = nullptr);
    int coverWidth() const { return m_coverWidth; }
    void setCoverWidth(int Width);
    // The picture's box in a cell (covers are taller than wide, as boxes are).
    QSize coverSize() const { return {m_coverWidth, m_coverWidth * 4 / 3}; }
    CoverPictures* pictures() const { return m_pictures; }
    // The height the marks (favourite's star, verdict) are drawn at on a cover; 16 unless set
    // (couch mode draws them as large as its words).
    int markHeight() const { return m_markHeight; }
    void setMarkHeight(int Height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class CoverDelegate;
    CoverPictures* m_pictures;
    int m_coverWidth = kCoverWidthDefault;
    int m_markHeight = 16;
    QSet<QString> m_painted; // the games whose cells the last paint drew
};

// A cell's caption in at most two lines of Width: broken between words where it can be, and
// elided in the middle ("undisbeliever_te…world") where it cannot; never cut at both ends.
QStringList CoverGrid_CaptionLines(const QString& Caption, const QFontMetrics& Metrics, int Width);

// The View menu's entries: List (Ctrl+1), Grid (Ctrl+2) and Cover Size (a slider). ShowGrid
// switches the window between the views; the choice and the size are kept in the settings
// ("Main Window": "View" = List or Grid, "Cover Size" = the width in pixels).
void CoverGrid_AddMenuEntries(QMenu* View, CoverGrid* Grid, const std::function<void(bool Grid)>& ShowGrid);
// The kept choice: true for the grid.
bool CoverGrid_Chosen();
