// Couch mode as the main window shows it: its games, chosen game, lists and search are the
// window's own; couch mode asks for them through its host.
#include "ui/main/frmMain.h"

#include "couch/frmCouch.h"
#include "covers/coverpictures.h"
#include "facts/factsearch.h"
#include "facts/factsstore.h"
#include "history/modHistory.h"
#include "library/library.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "ui/main/gamelistview.h"
#include "library/modGroupList.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

// Adds two entries to the given menu: couch mode on F11, which works while this window is active,
// and a checkable choice to start in couch mode.
void frmMain::addCouchEntries(QMenu* View)
{
    View->addSeparator();
    QAction* couch = View->addAction(tr("&Couch Mode"));
    couch->setObjectName(QStringLiteral("actCouchMode"));
    couch->setShortcut(QKeySequence(Qt::Key_F11));
    couch->setShortcutContext(Qt::WindowShortcut);
    connect(couch, &QAction::triggered, this, &frmMain::showCouch);
    QAction* starts = View->addAction(tr("&Start in Couch Mode"));
    starts->setObjectName(QStringLiteral("actStartInCouchMode"));
    starts->setCheckable(true);
    // The check is read again each time the menu opens, so it shows the stored choice even if that
    // changed after the menu was built.
    connect(View, &QMenu::aboutToShow, starts, [starts] { starts->setChecked(frmCouch::startsInCouchMode()); });
    connect(starts, &QAction::toggled, this, [](bool on) { frmCouch::setStartsInCouchMode(on); });
}

void frmMain::showCouch()
{
    // The couch window is made on first use and kept. Its host is given the window's own model,
    // selection and covers, plus callbacks into this window's handlers, so both views act on the
    // same state. Later calls only refresh the covers and show it again.
    if (!m_couch) {
        CouchHost host;
        host.Games = m_games;
        host.Selection = m_lstGameList->selectionModel();
        host.Pictures = m_covers;
        host.Play = [this] { lstGameList_DblClick(); };
        host.Favourite = [this] { mnuRomMenu_Favourite_Click(); };
        host.StepList = [this](int Step) {
            // The selector's next entry that is a list (its separator is passed over), round.
            const int count = m_cboGroupList->count();
            int row = m_cboGroupList->currentIndex();
            // At most count steps are tried, so a selector with no real list ends back where it
            // started instead of looping. Example: count 5, current 1, Step -1 gives row (1 - 1 +
            // 5) % 5 = 0; if entry 0 is a group with an empty name, the next try gives row 4.
            for (int tries = 0; tries < count; ++tries) {
                row = (row + Step + count) % count;
                const ShownList entry = selectorEntry(row);
                if (!entry.isGroup() || !entry.Group.isEmpty()) break;
            }
            // Stepping round to the same list does nothing, unless a search is shown.
            if (row == m_cboGroupList->currentIndex() && !filterActive()) return;
            m_cboGroupList->setCurrentIndex(row);
            // With a search shown, cboGroupList_Click is called directly, since a combo box emits
            // no change signal when its index stays the same.
            if (filterActive()) cboGroupList_Click();
        };
        host.ListCaption = [this] {
            return filterActive() ? tr("Search: %1").arg(m_txtFilter->text()) : ShownList_Caption(shownList());
        };
        host.Search = [this](const QString& Text) { m_txtFilter->setText(Text); };
        host.SearchText = [this] { return m_txtFilter->text(); };
        host.Facts = [](const GameFile& File) {
            const Game* listed = library().find(File);
            // A game the library does not know, or has removed, gets empty text.
            if (!listed || listed->removed()) return QString();
            const Game& game = *listed;
            // slot is -1 when the game's emulator matches no known slot, and the "Plays with" line
            // is then left out.
            const qint16 slot = Emulators_Search(Emulators_SlotOf(game.Emulator));
            const QString star = History_IsFavourite(File) ? QStringLiteral("\u2605 ") + tr("Favourite") + QStringLiteral("\n") : QString();
            const QString facts = Facts_Summary(File);
            // Order of the text: title, blank line, facts, favourite star, group, play history,
            // program, blank line, file name. Parts that are empty add no line.
            return game.Title + QStringLiteral("\n\n") + (facts.isEmpty() ? QString() : facts + QStringLiteral("\n")) + star + tr("Group: %1").arg(Group_Shown(game.Group)) + QStringLiteral("\n") +
                   History_Summary(History_Of(File)) + QStringLiteral("\n") +
                   (slot < 0 ? QString() : tr("Plays with %1").arg(Emulators_SlotCaption(slot)) + QStringLiteral("\n")) +
                   QStringLiteral("\n") + game.Filename;
        };
        host.SortBy = [] { return Settings.SortBy; };
        host.FactChoices = [] { return FactSearch_Choices(library().games()); };
        host.SetSortBy = [this](const QString& Order) {
            // The order is applied by triggering the Options menu action named after it with its
            // spaces removed, e.g. order "A B" triggers mnuOptions_SortBy_AB. An order with no
            // such action does nothing.
            if (QAction* entry = action(QStringLiteral("mnuOptions_SortBy_") + QString(Order).remove(QLatin1Char(' ')))) entry->trigger();
        };
        host.Leave = [this] { leaveCouch(); };
        // Couch mode is hidden first, then the window's own exit runs.
        host.Quit = [this] {
            leaveCouch();
            mnuOptions_Exit_Click();
        };
        m_couch = new frmCouch(std::move(host), this);
    }
    // Cover sources are set again each time couch mode opens, so media choices made in the
    // meantime take effect.
    m_covers->setSources(m_mediaChoice.Folders, m_mediaChoice.Order, Settings.SnapshotFolder);
    // Couch mode is given a current game: the first row is chosen when none is chosen and the list
    // is not empty.
    if (m_lstGameList->currentRow() < 0 && m_games->shownCount() > 0) m_lstGameList->setCurrentRow(0);
    // The whole screen also where no window manager makes a window full screen.
    if (const QScreen* screen = this->screen()) m_couch->setGeometry(screen->geometry());
    m_couch->showFullScreen();
    // Raised and activated so that keys go to couch mode at once.
    m_couch->raise();
    m_couch->activateWindow();
}

void frmMain::leaveCouch()
{
    // Does nothing before couch mode was first shown. Otherwise the couch window is only hidden,
    // not destroyed, and focus goes back to the game view.
    if (!m_couch) return;
    m_couch->hide();
    activateWindow();
    gameView()->setFocus();
}
