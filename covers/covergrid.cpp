/*
 * Draws the shown games as a grid of uniform cells and asks for their pictures only while they are
 * being drawn. CoverDelegate paints each cell from the shared model, taking the cover size and
 * mark height from CoverGrid and the picture, if already decoded, from CoverPictures; otherwise it
 * draws a card and requests the picture. Each paint collects the drawn games in CoverGrid's
 * m_painted, and after a whole-viewport paint the grid passes that set to keepOnly, so waiting
 * requests for cells scrolled away are dropped. The ready and sourcesChanged signals repaint the
 * viewport, which repeats this ask-and-draw cycle. The free functions split captions into two
 * lines and build the View menu's entries, which are kept in the settings.
 */
#include "covers/covergrid.h"

#include "ground/modDeclarations.h"
#include "covers/coverpictures.h"
#include "library/gamefile.h"
#include "lists/gamelistmodel.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QSlider>
#include <QTextOption>
#include <QStyledItemDelegate>
#include <QWidgetAction>

namespace {
// The settings section for both kept values here, "View" and "Cover Size"; the menu entries below
// read and write it.
const QString kSection = QStringLiteral("Main Window");

// The key CoverPictures uses for a game: the Name that GameFile::ofPath gives for the model's
// FileRole path. m_painted holds the same names, so keepOnly compares like with like.
QString gameFileOf(const QModelIndex& index) { return GameFile::ofPath(index.data(GameListModel::FileRole).toString()).Name; }
} // namespace

// Draws a cell: the picture centred in its box (or a card with the caption while there is none),
// the caption under it, the marks in the box's corner.
class CoverDelegate final : public QStyledItemDelegate {
public:
    // Parented to the grid, so the delegate goes when the view goes. Being a friend of CoverGrid,
    // it can reach the private m_painted through m_grid.
    explicit CoverDelegate(CoverGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // Must give the same size as setCoverWidth's setGridSize. For example, width 128 gives a
    // 128x170 cover (128*4/3); with a font height of 15 the cell is 144 by 170+45+16 = 231.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const QSize cover = m_grid->coverSize();
        // Two lines of caption and one of facts (genre, year, players).
        return {cover.width() + 16, cover.height() + 3 * option.fontMetrics.height() + 16};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The hints and pens set below are undone by restore() at the end, so they do not carry
        // over into the next cell painted with this painter.
        painter->save();
        const QPalette& palette = option.palette;
        const bool chosen = option.state & QStyle::State_Selected;
        // A 2 px inset on each side keeps the highlights of neighbouring selected cells apart.
        const QRect cell = option.rect.adjusted(2, 2, -2, -2);
        if (chosen) painter->fillRect(cell, palette.highlight());
        const QSize size = m_grid->coverSize();
        // Centred across the cell and 6 px below its top. For example, a 140 px cell and a 128 px
        // cover leave (140-128)/2 = 6 px on each side.
        const QRect box(cell.left() + (cell.width() - size.width()) / 2, cell.top() + 6, size.width(), size.height());
        const QString caption = index.data(Qt::DisplayRole).toString();
        const QString game = gameFileOf(index);
        // Recorded before the lookup, so the game counts as in view whether it gets a picture or a
        // card.
        m_grid->m_painted.insert(game);
        CoverPictures* pictures = m_grid->pictures();
        // A cache lookup only; decoding is never done during a paint.
        const QImage picture = pictures->cachedPicture(game, size);
        if (!picture.isNull()) {
            // Fitted into the box with its aspect kept, centred across it and resting on its
            // bottom edge, so covers of unequal height share a baseline. For example, a 200x100
            // image in a 128x170 box is shown at 128x64.
            const QSize shown = picture.size().scaled(size, Qt::KeepAspectRatio);
            painter->drawImage(QRect(box.left() + (box.width() - shown.width()) / 2, box.bottom() - shown.height() + 1, shown.width(),
                                     shown.height()),
                               picture);
        } else {
            // A card: the caption on a plain face, until (or instead of) the picture.
            if (!pictures->knownMissing(game, size)) pictures->requestPicture(game, size);
            // A card with 8 px rounded corners, inset 4 px in the box. It is drawn in the
            // palette's button colours, so it follows the theme.
            QPainterPath card;
            card.addRoundedRect(QRectF(box).adjusted(4, 4, -4, -4), 8, 8);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->fillPath(card, palette.button());
            painter->setPen(palette.mid().color());
            painter->drawPath(card);
            painter->setPen(palette.buttonText().color());
            // A name without spaces breaks where it must rather than losing both its ends.
            QTextOption wrap(Qt::AlignCenter);
            wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            // The caption fills the box less a 12 px margin, centred both ways.
            painter->drawText(QRectF(box.adjusted(12, 12, -12, -12)), caption, wrap);
        }
        const QIcon marks = index.data(Qt::DecorationRole).value<QIcon>();
        if (!marks.isNull()) {
            // Drawn at the grid's mark height, as wide as the marks' own proportions ask.
            const QSize own = marks.availableSizes().value(0, QSize(16, 16));
            const int height = m_grid->markHeight();
            // The width is scaled to keep the marks' proportions. For example, a 32x16 icon at
            // mark height 24 is shown at 48x24. max(1, …) keeps a zero height from dividing by
            // zero.
            const QSize shown(own.width() * height / std::max(1, own.height()), height);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            // The pixmap is taken at its own size and then scaled into shown; the smooth transform
            // keeps marks enlarged for couch mode from looking blocky.
            painter->drawPixmap(QRect(box.topLeft() + QPoint(2, 2), shown), marks.pixmap(own));
        }
        // The caption area runs from 4 px below the box down to the cell's bottom, with a 4 px
        // margin on either side.
        const QRect text(cell.left() + 4, box.bottom() + 4, cell.width() - 8, cell.bottom() - box.bottom() - 4);
        painter->setPen(chosen ? palette.highlightedText().color() : palette.text().color());
        const QStringList lines = CoverGrid_CaptionLines(caption, option.fontMetrics, text.width());
        // Each line is placed lineSpacing below the one before it. Each is drawn as a single line,
        // because CoverGrid_CaptionLines has already fitted it to the width.
        for (int line = 0; line < lines.size(); ++line)
            painter->drawText(QRect(text.left(), text.top() + line * option.fontMetrics.lineSpacing(), text.width(), option.fontMetrics.height()),
                              Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, lines[line]);
        // The facts line goes directly under the caption lines, so it sits one line higher when
        // the caption needs only one line.
        if (const QString facts = index.data(GameListModel::FactsRole).toString(); !facts.isEmpty()) {
            QColor dim = painter->pen().color();
            // 70% of the current pen, so it dims the highlighted-text colour on a chosen cell as
            // well as the plain text colour.
            dim.setAlphaF(0.7f);
            painter->setPen(dim);
            painter->drawText(QRect(text.left(), text.top() + int(lines.size()) * option.fontMetrics.lineSpacing(), text.width(), option.fontMetrics.height()),
                              Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                              option.fontMetrics.elidedText(facts, Qt::ElideRight, text.width()));
        }
        painter->restore();
    }

private:
    CoverGrid* m_grid;
};

// Returns one line when the whole caption fits. For example, if "Super Mario" fits the width but
// "Super Mario World" does not, the words loop stops at "World" and the result is {"Super Mario",
// "World"}.
QStringList CoverGrid_CaptionLines(const QString& Caption, const QFontMetrics& Metrics, int Width)
{
    if (Metrics.horizontalAdvance(Caption) <= Width) return {Caption};
    // The first line takes whole words while they fit; the rest is the second line.
    const QStringList words = Caption.split(QLatin1Char(' '));
    QString first;
    qsizetype taken = 0;
    for (; taken < words.size(); ++taken) {
        const QString longer = first.isEmpty() ? words[taken] : first + QLatin1Char(' ') + words[taken];
        if (Metrics.horizontalAdvance(longer) > Width) break;
        first = longer;
    }
    // Even the first word is too wide, so the whole caption becomes one line elided in the middle,
    // which keeps both of its ends.
    if (first.isEmpty()) return {Metrics.elidedText(Caption, Qt::ElideMiddle, Width)};
    const QString rest = words.mid(taken).join(QLatin1Char(' '));
    // The remaining words become the second line, elided in the middle only when they are wider
    // than Width.
    return {first, Metrics.elidedText(rest, Qt::ElideMiddle, Width)};
}

// Model and Selection are shared with the list view; Pictures must outlive the grid, because
// paints and paintEvent call it.
CoverGrid::CoverGrid(QAbstractItemModel* Model, QItemSelectionModel* Selection, CoverPictures* Pictures, QWidget* parent)
    : QListView(parent), m_pictures(Pictures)
{
    setObjectName(QStringLiteral("grdGameList"));
    setAccessibleName(QCoreApplication::translate("CoverGrid", "Games"));
    setModel(Model);
    // The list's selection model: one chosen game in both views.
    QItemSelectionModel* own = selectionModel();
    setSelectionModel(Selection);
    delete own;
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    // Every cell has the same size, so the view need not call sizeHint for each of thousands of
    // rows.
    setUniformItemSizes(true);
    // Laid out a batch at a time: the first cells are drawn before the 10 000th is placed.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new CoverDelegate(this));
    // The setting is read as text. A value that does not parse gives 0, which setCoverWidth clamps
    // up to kCoverWidthSmallest.
    setCoverWidth(int(GetSetting(AppTitle, kSection, QStringLiteral("Cover Size"), QString::number(kCoverWidthDefault)).toInt()));
    // A picture decoded: the cells in view are drawn again (the others are not painted).
    connect(Pictures, &CoverPictures::ready, viewport(), qOverload<>(&QWidget::update));
    // New sources: the cells in view ask for their pictures again.
    connect(Pictures, &CoverPictures::sourcesChanged, viewport(), qOverload<>(&QWidget::update));
}

void CoverGrid::setCoverWidth(int Width)
{
    // Clamped to 64..320 whatever the caller or the settings pass in.
    m_coverWidth = std::clamp(Width, kCoverWidthSmallest, kCoverWidthLargest);
    const QSize cover = coverSize();
    // Two lines of caption and one of facts, as the cells draw them.
    setGridSize({cover.width() + 16, cover.height() + 3 * fontMetrics().height() + 16});
    // The view is laid out again with the new grid size. The current game is then scrolled back
    // into view, so a resize does not lose the player's place.
    scheduleDelayedItemsLayout();
    if (currentIndex().isValid()) scrollTo(currentIndex());
}

void CoverGrid::setMarkHeight(int Height)
{
    // Never below 8 px, so the marks stay drawable.
    m_markHeight = std::max(8, Height);
    viewport()->update();
}

void CoverGrid::paintEvent(QPaintEvent* event)
{
    // Emptied before each paint, so it holds only the games drawn by this paint.
    m_painted.clear();
    // The delegate fills m_painted during this call. A partial repaint lists only part of the
    // visible cells, which is why keepOnly below runs only for a paint of the whole viewport.
    QListView::paintEvent(event);
    // What waits for cells that are no longer drawn is dropped: scrolling fast never floods.
    if (event->rect() == viewport()->rect()) m_pictures->keepOnly(m_painted);
}

// Only the exact stored text "Grid" chooses the grid; no value, or any other value, means the
// list.
bool CoverGrid_Chosen() { return GetSetting(AppTitle, kSection, QStringLiteral("View")) == QLatin1String("Grid"); }

void CoverGrid_AddMenuEntries(QMenu* View, CoverGrid* Grid, const std::function<void(bool Grid)>& ShowGrid)
{
    // An action group is exclusive by default, so only one of List and Grid is checked.
    auto* choice = new QActionGroup(View);
    QAction* list = View->addAction(QCoreApplication::translate("CoverGrid", "&List"));
    QAction* grid = View->addAction(QCoreApplication::translate("CoverGrid", "&Grid"));
    list->setObjectName(QStringLiteral("actViewList"));
    grid->setObjectName(QStringLiteral("actViewGrid"));
    list->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    grid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    for (QAction* action : {list, grid}) {
        action->setCheckable(true);
        // Ctrl+1 and Ctrl+2 work anywhere in the window, not only while the menu is open.
        action->setShortcutContext(Qt::WindowShortcut);
        choice->addAction(action);
    }
    (CoverGrid_Chosen() ? grid : list)->setChecked(true);
    // The choice is saved first and then applied, so it is kept even if ShowGrid fails to switch.
    auto show = [ShowGrid](bool toGrid) {
        SaveSetting(AppTitle, kSection, QStringLiteral("View"), toGrid ? QStringLiteral("Grid") : QStringLiteral("List"));
        ShowGrid(toGrid);
    };
    // The View menu is the context object, so these connections end when the menu is destroyed.
    QObject::connect(list, &QAction::triggered, View, [show] { show(false); });
    QObject::connect(grid, &QAction::triggered, View, [show] { show(true); });

    // Cover Size: a slider in its own submenu, kept as it moves.
    QMenu* sizeMenu = View->addMenu(QCoreApplication::translate("CoverGrid", "Cover &Size"));
    sizeMenu->setObjectName(QStringLiteral("mnuCoverSize"));
    // The holder belongs to the size menu; the QWidgetAction shows it as the submenu's only entry.
    auto* holder = new QWidget(sizeMenu);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* slider = new QSlider(Qt::Horizontal, holder);
    slider->setObjectName(QStringLiteral("sldCoverSize"));
    slider->setAccessibleName(QCoreApplication::translate("CoverGrid", "Cover size"));
    slider->setRange(kCoverWidthSmallest, kCoverWidthLargest);
    slider->setSingleStep(8);
    slider->setPageStep(32);
    slider->setMinimumWidth(180);
    // Starts at the grid's clamped width, not at the raw setting.
    slider->setValue(Grid->coverWidth());
    layout->addWidget(new QLabel(QCoreApplication::translate("CoverGrid", "Small"), holder));
    layout->addWidget(slider);
    layout->addWidget(new QLabel(QCoreApplication::translate("CoverGrid", "Large"), holder));
    auto* sliderAction = new QWidgetAction(sizeMenu);
    sliderAction->setDefaultWidget(holder);
    sizeMenu->addAction(sliderAction);
    // Each change of value applies and saves at once, so dragging saves every step. The width
    // saved is the grid's own, which is already clamped.
    QObject::connect(slider, &QSlider::valueChanged, Grid, [Grid](int width) {
        Grid->setCoverWidth(width);
        SaveSetting(AppTitle, kSection, QStringLiteral("Cover Size"), QString::number(Grid->coverWidth()));
    });
}
