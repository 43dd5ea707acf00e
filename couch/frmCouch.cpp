#include "couch/frmCouch.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/prompts.h"
#include "couch/couchkeyboard.h"
#include "covers/covergrid.h"
#include "covers/coverpictures.h"
#include "lists/gamelistmodel.h"
#include "settings/settingsstore.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("Couch Mode");
constexpr int kCouchCoverWidth = 200;

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}
} // namespace

frmCouch::frmCouch(CouchHost Host, QWidget* parent) : QWidget(parent, Qt::Window), m_host(std::move(Host)), m_pads(new Gamepads(this))
{
    setObjectName(QStringLiteral("frmCouch"));
    setWindowTitle(tr("%1 Couch Mode").arg(AppTitle));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Larger words, for reading from a sofa.
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    setFont(large);
    auto* layout = new QVBoxLayout(this);
    m_listBar = new QLabel(this);
    m_listBar->setObjectName(QStringLiteral("lblCouchList"));
    m_listBar->setAlignment(Qt::AlignCenter);
    QFont bar = large;
    bar.setBold(true);
    m_listBar->setFont(bar);
    layout->addWidget(m_listBar);
    auto* middle = new QHBoxLayout;
    layout->addLayout(middle, 1);
    m_grid = new CoverGrid(m_host.Games, m_host.Selection, m_host.Pictures, this);
    m_grid->setObjectName(QStringLiteral("grdCouch"));
    m_grid->setAccessibleName(tr("Games"));
    m_grid->setCoverWidth(kCouchCoverWidth);
    m_grid->installEventFilter(this);
    middle->addWidget(m_grid, 3);
    auto* side = new QVBoxLayout;
    middle->addLayout(side, 1);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picCouch"));
    m_picture->setAccessibleName(tr("Picture of the chosen game"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(160, 160);
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    side->addWidget(m_picture, 2);
    m_facts = new QLabel(this);
    m_facts->setObjectName(QStringLiteral("lblCouchFacts"));
    m_facts->setWordWrap(true);
    m_facts->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_facts->setTextFormat(Qt::PlainText);
    side->addWidget(m_facts, 1);
    m_hints = new QLabel(tr("A / Return: Play    B / Escape: Back    X / Ctrl+D: Favourite    Y / F3: Search    "
                            "L, R / PgUp, PgDn: Lists    Start / Menu: Menu"),
                         this);
    m_hints->setObjectName(QStringLiteral("lblCouchHints"));
    m_hints->setAlignment(Qt::AlignCenter);
    m_hints->setWordWrap(true);
    layout->addWidget(m_hints);
    setFocusProxy(m_grid);

    m_pads->setFirstPadOnly(firstPadOnly());
    // Queued: a press that opens a box or plays a game returns to the polling first (a timer
    // never fires again while its own slot runs, so the box would never hear the pad).
    connect(m_pads, &Gamepads::pressed, this, &frmCouch::padPressed, Qt::QueuedConnection);
    connect(m_host.Selection, &QItemSelectionModel::currentChanged, this, &frmCouch::showChosenGame);
    connect(m_host.Games, &QAbstractItemModel::modelReset, this, &frmCouch::showChosenGame);
    // A cover decoded while scrolling: only the chosen game's picture may change (its facts, read
    // from the play history, do not).
    connect(m_host.Pictures, &CoverPictures::ready, this, [this](const QString& game) {
        const QModelIndex current = m_host.Selection->currentIndex();
        if (current.isValid() && GameFile::ofPath(current.data(GameListModel::FileRole).toString()).Name == game) showChosenPicture();
    });
}

frmCouch::~frmCouch() { m_pads->closePads(); }

bool frmCouch::startsInCouchMode() { return GetSetting(AppTitle, kSection, QStringLiteral("Start In Couch Mode"), QStringLiteral("0")) == QLatin1String("1"); }
void frmCouch::setStartsInCouchMode(bool Starts)
{
    SaveSetting(AppTitle, kSection, QStringLiteral("Start In Couch Mode"), Starts ? QStringLiteral("1") : QStringLiteral("0"));
}
bool frmCouch::firstPadOnly() { return GetSetting(AppTitle, kSection, QStringLiteral("First Pad Only"), QStringLiteral("0")) == QLatin1String("1"); }
void frmCouch::setFirstPadOnly(bool FirstOnly)
{
    SaveSetting(AppTitle, kSection, QStringLiteral("First Pad Only"), FirstOnly ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmCouch::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // No pad, or SDL not able to start: the keyboard does all.
    if (!m_playing && !m_pads->openPads()) AddToEventLog(QStringLiteral("Gamepads not available: ") + m_pads->openError());
    showChosenGame();
    m_grid->setFocus();
    if (const QModelIndex current = m_host.Selection->currentIndex(); current.isValid()) m_grid->scrollTo(current);
}

void frmCouch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    showChosenPicture(); // the picture fits its room again
}

void frmCouch::hideEvent(QHideEvent* event)
{
    m_pads->closePads();
    QWidget::hideEvent(event);
}

void frmCouch::showChosenGame()
{
    m_listBar->setText(QStringLiteral("\u25C0 L      ") + m_host.ListCaption() + QStringLiteral("      R \u25B6"));
    const QModelIndex current = m_host.Selection->currentIndex();
    const GameFile game = GameFile::ofPath(current.isValid() ? current.data(GameListModel::FileRole).toString() : QString());
    if (game.isEmpty()) {
        m_facts->setText(m_host.Games->rowCount() == 0 ? tr("No games here.") : QString());
        m_picture->clear();
        return;
    }
    m_facts->setText(m_host.Facts(game));
    showChosenPicture();
}

void frmCouch::showChosenPicture()
{
    const QModelIndex current = m_host.Selection->currentIndex();
    const GameFile game = GameFile::ofPath(current.isValid() ? current.data(GameListModel::FileRole).toString() : QString());
    if (game.isEmpty()) return;
    const QImage picture = m_host.Pictures->cachedPicture(game.Name, m_grid->coverSize());
    if (picture.isNull()) m_picture->setText(current.data(Qt::DisplayRole).toString());
    else m_picture->setPixmap(QPixmap::fromImage(picture).scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_picture->setAccessibleDescription(current.data(Qt::DisplayRole).toString());
}

void frmCouch::padPressed(PadButton Button)
{
    // Only while Cartobox is the active application, and never while a game plays.
    if (m_playing || QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();
    // Where a key would go; without a box or menu up, couch mode's own grid (the main window
    // behind it never takes the pad).
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = popup ? popup : modal ? (focus && focus->window() == modal ? focus : modal) : m_grid;
    const bool box = !popup && modal && !qobject_cast<CouchKeyboard*>(modal);
    switch (Button) {
    // In a question box the d-pad goes from button to button.
    case PadButton::Up:
    case PadButton::Left: sendKey(target, box ? Qt::Key_Backtab : Button == PadButton::Up ? Qt::Key_Up : Qt::Key_Left); break;
    case PadButton::Down:
    case PadButton::Right: sendKey(target, box ? Qt::Key_Tab : Button == PadButton::Down ? Qt::Key_Down : Qt::Key_Right); break;
    case PadButton::A:
        // A button with the focus is pressed as Space presses it; elsewhere A is Return.
        sendKey(target, box && qobject_cast<QAbstractButton*>(target) ? Qt::Key_Space : Qt::Key_Return);
        break;
    case PadButton::B: sendKey(target, Qt::Key_Escape); break;
    case PadButton::X: sendKey(target, Qt::Key_D, Qt::ControlModifier); break;
    case PadButton::Y: sendKey(target, Qt::Key_F3); break;
    case PadButton::L: sendKey(target, Qt::Key_PageUp); break;
    case PadButton::R: sendKey(target, Qt::Key_PageDown); break;
    case PadButton::Start: sendKey(target, Qt::Key_Menu); break;
    }
}

bool frmCouch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event))) return true;
    if (watched == m_grid && event->type() == QEvent::ContextMenu) {
        openMenu();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool frmCouch::handleKey(QKeyEvent* key)
{
    const bool control = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: playChosen(); return true;
    case Qt::Key_Escape: goBack(); return true;
    case Qt::Key_D:
        if (!control) return false;
        m_host.Favourite();
        m_grid->viewport()->update();
        return true;
    case Qt::Key_F3: openSearch(); return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_host.StepList(key->key() == Qt::Key_PageUp ? -1 : 1);
        showChosenGame();
        return true;
    case Qt::Key_Menu: openMenu(); return true;
    default: return false;
    }
}

void frmCouch::playChosen()
{
    if (!m_host.Selection->currentIndex().isValid()) return;
    // The emulator gets the pads alone; they are heard again once it has ended.
    m_playing = true;
    m_pads->closePads();
    m_host.Play();
    m_playing = false;
    if (isVisible()) {
        m_pads->openPads();
        activateWindow();
        m_grid->setFocus();
    }
    showChosenGame();
}

void frmCouch::goBack()
{
    // From a search's matches back to the list; from the list, the question.
    if (!m_host.SearchText().isEmpty()) {
        m_host.Search(QString());
        showChosenGame();
        return;
    }
    switch (MsgBoxChoice(tr("Leave couch mode, or quit %1?").arg(AppTitle), {tr("Leave Couch Mode"), tr("Quit %1").arg(AppTitle)})) {
    case 0: m_host.Leave(); break;
    case 1: m_host.Quit(); break;
    default: break;
    }
}

void frmCouch::openSearch()
{
    CouchKeyboard keyboard(m_host.SearchText(), this);
    connect(&keyboard, &CouchKeyboard::textChanged, this, [this](const QString& text) { m_host.Search(text); });
    keyboard.exec();
    m_grid->setFocus();
    showChosenGame();
}

void frmCouch::openMenu()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuCouch"));
    QMenu* sort = menu.addMenu(tr("&Sort By"));
    auto* orders = new QActionGroup(sort);
    // The orders as stored, and as shown.
    const std::pair<QString, QString> orderNames[] = {{QStringLiteral("Caption"), tr("Caption")},
                                                      {QStringLiteral("Last Played"), tr("Last Played")},
                                                      {QStringLiteral("Play Time"), tr("Play Time")}};
    for (const auto& [order, shown] : orderNames) {
        QAction* entry = sort->addAction(shown);
        entry->setCheckable(true);
        entry->setChecked(m_host.SortBy() == order);
        orders->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, order] { m_host.SetSortBy(order); });
    }
    menu.addSeparator();
    QAction* starts = menu.addAction(tr("Start in Couch &Mode"));
    starts->setCheckable(true);
    starts->setChecked(startsInCouchMode());
    connect(starts, &QAction::toggled, this, [](bool on) { setStartsInCouchMode(on); });
    QAction* first = menu.addAction(tr("Only the &First Gamepad"));
    first->setCheckable(true);
    first->setChecked(firstPadOnly());
    connect(first, &QAction::toggled, this, [this](bool on) {
        setFirstPadOnly(on);
        m_pads->setFirstPadOnly(on);
    });
    menu.addSeparator();
    connect(menu.addAction(tr("&Leave Couch Mode")), &QAction::triggered, this, [this] { m_host.Leave(); });
    connect(menu.addAction(tr("&Quit %1").arg(AppTitle)), &QAction::triggered, this, [this] { m_host.Quit(); });
    menu.exec(mapToGlobal(rect().center() - QPoint(menu.sizeHint().width() / 2, menu.sizeHint().height() / 2)));
    showChosenGame();
}
