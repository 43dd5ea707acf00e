/*
 * Runs couch mode, a full-window view with the list caption on top, the cover grid with the chosen
 * game's picture and facts beside it, and a line of hints, all scaled to the screen's height by
 * applyTvLook. Everything the view does to the games goes through the CouchHost callbacks. Gamepad
 * presses reach padPressed through a queued connection and are turned into synthetic key events.
 * They go to the newest CouchQuestion, the on-screen keyboard, a popup or modal box, or otherwise
 * the grid. The grid's key events pass through eventFilter and handleKey, which map them to play,
 * back, favourite, search, list stepping and the menu. While shown, the window is the place where
 * questions are drawn and keeps the pads open; m_playing marks the span of a play, when pads are
 * ignored unless a question is up.
 */
#include "couch/frmCouch.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/prompts.h"
#include "couch/couchkeyboard.h"
#include "couch/couchquestion.h"
#include "covers/covergrid.h"
#include "covers/coverpictures.h"
#include "lists/gamelistmodel.h"
#include "settings/settingsstore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include <cmath>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("Couch Mode");
constexpr int kCouchCoverWidth = 200;

// Both events are delivered synchronously by sendEvent, so the target has handled the whole key
// press and release before this returns; the events live on the stack only for that time.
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
    // Closing only hides the window, so the owner can show the same couch view again with its grid
    // and pads intact.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    m_listBar = new QLabel(this);
    m_listBar->setObjectName(QStringLiteral("lblCouchList"));
    m_listBar->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_listBar);
    auto* middle = new QHBoxLayout;
    layout->addLayout(middle, 1);
    m_grid = new CoverGrid(m_host.Games, m_host.Selection, m_host.Pictures, this);
    m_grid->setObjectName(QStringLiteral("grdCouch"));
    m_grid->setAccessibleName(tr("Games"));
    m_grid->setFrameShape(QFrame::NoFrame);
    // Key presses and context-menu requests on the grid reach eventFilter before the grid sees
    // them, so couch keys win over the grid's own handling.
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
    // Focus given to the window lands on the grid, where keys sent by padPressed and typed keys
    // are filtered.
    setFocusProxy(m_grid);
    // Run here and again on every show, since the window may have moved to a screen of another
    // height by then.
    applyTvLook();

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
        // Matches the decoded cover by the game file's Name, the same key showChosenPicture uses
        // to look the picture up.
        if (current.isValid() && GameFile::ofPath(current.data(GameListModel::FileRole).toString()).Name == game) showChosenPicture();
    });
}

frmCouch::~frmCouch()
{
    // Cleared only if this window is still the registered place, so a place set by someone else is
    // left alone.
    if (QtPrompts_QuestionPlace() == this) QtPrompts_SetQuestionPlace(nullptr);
    m_pads->closePads();
}

void frmCouch::applyTvLook()
{
    // Words read from a sofa: a share of the screen's height, whatever the desktop's font.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // 768 is a fallback height used only when no screen at all is known.
    const int height = screen ? screen->geometry().height() : 768;
    QFont large = QApplication::font();
    // At a 1080-pixel screen 1080 * 0.03 = 32.4 rounds to 32 px; at the 768 fallback it is 23 px;
    // anything under 18 px is raised to 18.
    large.setPixelSize(std::max(18, int(std::lround(height * kCouchTextShare))));
    setFont(large);
    QFont bar = large;
    bar.setBold(true);
    m_listBar->setFont(bar);
    // Dark, as a TV's menus are, with the chosen cell and answer lit in amber.
    QPalette tv;
    const QColor ground(0x12, 0x15, 0x1c), face(0x26, 0x2c, 0x38), words(0xee, 0xf1, 0xf6), lit(0xf0, 0xb4, 0x29);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tv.setColor(group, QPalette::Window, ground);
        tv.setColor(group, QPalette::Base, ground);
        tv.setColor(group, QPalette::AlternateBase, face);
        tv.setColor(group, QPalette::Button, face);
        tv.setColor(group, QPalette::Mid, QColor(0x4a, 0x52, 0x63));
        // Disabled text uses the same colour darkened, so disabled buttons in boxes stay readable
        // but look off.
        tv.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? words.darker(160) : words);
        tv.setColor(group, QPalette::Text, group == QPalette::Disabled ? words.darker(160) : words);
        tv.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? words.darker(160) : words);
        tv.setColor(group, QPalette::Highlight, lit);
        tv.setColor(group, QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
    }
    setPalette(tv);
    setAutoFillBackground(true);
    // Covers and their marks grow with the words.
    m_grid->setMarkHeight(large.pixelSize() * 5 / 4);
    m_grid->setCoverWidth(std::max(kCouchCoverWidth, height / 5));
}

// Implements QuestionPlace, so every box asked while this window is the registered place is drawn
// over it as a CouchQuestion and runs in a nested event loop until answered.
int frmCouch::ask(const QString& Title, const QString& Text, const QString& Command, const QStringList& Answers, int Default)
{
    // A question during a play (before the program starts, or after it ended) is answered with
    // the pad: the pads are heard for it.
    const bool reopened = m_playing && m_pads->openPads();
    // Held in a QPointer because the nested loop of the question may delete the focused widget
    // before the answer comes back.
    QPointer<QWidget> focus = QApplication::focusWidget();
    CouchQuestion question(this);
    // Pushed so padPressed sends pad keys to this question; a question asked from inside another
    // stacks on top and receives them until it closes.
    m_questions << &question;
    const int answer = question.ask(Title, Text, Command, Answers, Default);
    m_questions.removeAll(&question);
    if (reopened) m_pads->closePads();
    if (focus) focus->setFocus();
    return answer;
}

// Stored as "1" or "0" with "0" as default; any other stored text reads as off.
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
    applyTvLook();
    // From now on boxes asked anywhere are drawn here as couch questions; hideEvent and the
    // destructor undo this.
    QtPrompts_SetQuestionPlace(this);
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
    if (QtPrompts_QuestionPlace() == this) QtPrompts_SetQuestionPlace(nullptr);
    m_pads->closePads();
    QWidget::hideEvent(event);
}

void frmCouch::showChosenGame()
{
    m_listBar->setText(QStringLiteral("\u25C0 L      ") + m_host.ListCaption() + QStringLiteral("      R \u25B6"));
    const QModelIndex current = m_host.Selection->currentIndex();
    // Without a current row an empty path is passed, and the empty-game branch below handles it.
    const GameFile game = GameFile::ofPath(current.isValid() ? current.data(GameListModel::FileRole).toString() : QString());
    if (game.isEmpty()) {
        // "No games here." appears only when the model has no rows at all; rows without a current
        // one leave the facts blank.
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
    // Taken from the cover cache at the grid's cover size; while no picture is cached the game's
    // caption stands in, and the ready signal wired in the constructor fills it in later.
    const QImage picture = m_host.Pictures->cachedPicture(game.Name, m_grid->coverSize());
    if (picture.isNull()) m_picture->setText(current.data(Qt::DisplayRole).toString());
    else m_picture->setPixmap(QPixmap::fromImage(picture).scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_picture->setAccessibleDescription(current.data(Qt::DisplayRole).toString());
}

void frmCouch::padPressed(PadButton Button)
{
    // Only while Cartobox is the active application, and never while a game plays (a question
    // asked before or after it is the pad's).
    if ((m_playing && m_questions.isEmpty()) || QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();
    // The on-screen keyboard interprets pad buttons itself, unless a popup opened above it takes
    // them.
    if (auto* keyboard = qobject_cast<CouchKeyboard*>(modal); keyboard && !popup) {
        keyboard->padPressed(Button);
        return;
    }
    if (!popup && !modal && !m_questions.isEmpty()) {
        // A question drawn here: the d-pad chooses, A answers, B goes back.
        static const QHash<PadButton, int> keys{{PadButton::Up, Qt::Key_Up},     {PadButton::Down, Qt::Key_Down},
                                                {PadButton::Left, Qt::Key_Up},   {PadButton::Right, Qt::Key_Down},
                                                {PadButton::A, Qt::Key_Return},  {PadButton::B, Qt::Key_Escape},
                                                {PadButton::Start, Qt::Key_Escape}};
        // Left and Right act as Up and Down because the answers stand in one column; Start backs
        // out like B; X, Y, L and R do nothing here.
        if (const auto key = keys.constFind(Button); key != keys.cend()) sendKey(m_questions.last(), *key);
        return;
    }
    // Where a key would go; without a box or menu up, couch mode's own grid (the main window
    // behind it never takes the pad).
    QWidget* focus = QApplication::focusWidget();
    // Popup first, then the focused widget inside the modal box (or the box itself), and only
    // without either the couch grid.
    QWidget* target = popup ? popup : modal ? (focus && focus->window() == modal ? focus : modal) : m_grid;
    // True for any modal box other than the on-screen keyboard; there the d-pad moves with Tab and
    // Backtab between the box's buttons instead of sending arrows.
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
    // A right click or the context-menu key on the grid opens couch mode's own menu rather than
    // any list menu.
    if (watched == m_grid && event->type() == QEvent::ContextMenu) {
        openMenu();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true only for keys it consumes; arrows and everything else fall through to the grid's
// normal navigation.
bool frmCouch::handleKey(QKeyEvent* key)
{
    const bool control = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: playChosen(); return true;
    case Qt::Key_Escape: goBack(); return true;
    case Qt::Key_D:
        // A plain D is left to the grid; only Ctrl+D toggles the favourite.
        if (!control) return false;
        // The star shows at once, on the card and in the facts.
        m_host.Favourite();
        m_grid->viewport()->update();
        showChosenGame();
        return true;
    case Qt::Key_F3: openSearch(); return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // PgUp steps -1 (the group before) and PgDn steps +1, then the caption and facts are
        // refreshed for the new list.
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
    // Play may have left couch mode, so pads are reopened and focus taken back only if this window
    // is still shown.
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
        // Clearing the search returns to the list, so Escape in a search never asks the
        // leave-or-quit question.
        m_host.Search(QString());
        showChosenGame();
        return;
    }
    // Answer 0 leaves couch mode, 1 quits; going back (-1) or any other answer keeps couch mode as
    // it is.
    switch (MsgBoxChoice(tr("Leave couch mode, or quit %1?").arg(AppTitle), {tr("Leave Couch Mode"), tr("Quit %1").arg(AppTitle)})) {
    case 0: m_host.Leave(); break;
    case 1: m_host.Quit(); break;
    default: break;
    }
}

void frmCouch::openSearch()
{
    CouchKeyboard keyboard(m_host.SearchText(), this);
    // Each edit searches at once, so the grid already shows matches while typing, and the search
    // stays in force after the keyboard closes.
    connect(&keyboard, &CouchKeyboard::textChanged, this, [this](const QString& text) { m_host.Search(text); });
    keyboard.exec();
    m_grid->setFocus();
    showChosenGame();
}

void frmCouch::openMenu()
{
    // Drawn here and answered with the pad, as every question of couch mode is.
    struct Entry {
        QString Text;
        std::function<void()> Do;
    };
    QList<Entry> entries;
    const std::pair<QString, QString> orderNames[] = {{QStringLiteral("Caption"), tr("Caption")},
                                                      {QStringLiteral("Last Played"), tr("Last Played")},
                                                      {QStringLiteral("Play Time"), tr("Play Time")},
                                                      {QStringLiteral("Year"), tr("Year")},
                                                      {QStringLiteral("Developer"), tr("Developer")}};
    const QString on = QStringLiteral("\u25CF  "), off = QStringLiteral("\u25CB  ");
    // The current sort order gets the on marker, the others the off marker; choosing one sets that
    // order through the host.
    for (const auto& [order, shown] : orderNames)
        entries << Entry{(m_host.SortBy() == order ? on : off) + tr("Sort by %1").arg(shown), [this, order] { m_host.SetSortBy(order); }};
    // Games chosen by their facts, with the pad: a search typed for the player.
    if (const QList<FactChoice> choices = m_host.FactChoices ? m_host.FactChoices() : QList<FactChoice>(); !choices.isEmpty())
        entries << Entry{tr("Choose Games by Facts..."), [this, choices] {
                             QStringList texts{tr("All Games")};
                             for (const FactChoice& choice : choices) texts << choice.Caption;
                             const int picked = ask(tr("Choose Games"), QString(), QString(), texts, 0);
                             // Answer 0 ("All Games") clears the search; answer k > 0 searches
                             // choices[k - 1]; back (-1) changes nothing.
                             if (picked == 0) m_host.Search(QString());
                             else if (picked > 0) m_host.Search(choices[picked - 1].Search);
                         }};
    entries << Entry{(startsInCouchMode() ? on : off) + tr("Start in Couch Mode"), [] { setStartsInCouchMode(!startsInCouchMode()); }};
    entries << Entry{(firstPadOnly() ? on : off) + tr("Only the First Gamepad"), [this] {
                         setFirstPadOnly(!firstPadOnly());
                         // Applied at once to the open pads as well as saved, so the filter works
                         // without reopening them.
                         m_pads->setFirstPadOnly(firstPadOnly());
                     }};
    entries << Entry{tr("Leave Couch Mode"), [this] { m_host.Leave(); }};
    entries << Entry{tr("Quit %1").arg(AppTitle), [this] { m_host.Quit(); }};
    QStringList texts;
    for (const Entry& entry : std::as_const(entries)) texts << entry.Text;
    const int chosen = ask(tr("Menu"), QString(), QString(), texts, 0);
    // Back (-1) runs nothing; any other answer indexes entries in the order they were added.
    if (chosen >= 0) entries[chosen].Do();
    // Skipped when an entry such as Leave has hidden the window.
    if (isVisible()) showChosenGame();
}
