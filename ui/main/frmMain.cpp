#include "ui/main/frmMain.h"

#include "facts/factskeeper.h"
#include "ground/filekinds.h"
#include "ui/frmAbout.h"
#include "ui/frmEventLog.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "library/modSave.h"
#include "ground/prompts.h"
#include "ground/units.h"
#include "ground/waitcursor.h"
#include "launch/modLaunchEmu.h"
#include "ground/modWinAPI.h"
#include "export/frmExportGameList.h"
#include "library/frmGroupManager.h"
#include "library/frmRemovedGames.h"
#include "settings/frmSettings.h"
#include "library/library.h"
#include "history/modHistory.h"
#include "media/mediapictures.h"
#include "media/mediawatch.h"
#include "collection/frmGamelistImport.h"
#include "settings/modEmulators.h"
#include "settings/settingsstore.h"
#include "rename/frmDatRename.h"
#include "verify/frmVerify.h"
#include "verify/verifymarks.h"
#include "library/modGameScan.h"
#include "library/modGroupList.h"
#include "library/modListStorage.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "ui/main/gamelistview.h"
#include "covers/covergrid.h"
#include "covers/coverpictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QActionGroup>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QPainter>

#include <cmath>
#include <QMenuBar>
#include <QMouseEvent>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPushButton>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace {
// The group combo's items carry the group's stored name; the shown text may be translated.
constexpr int kGroupNameRole = Qt::UserRole + 1;

// The snapshot picture keeps its design size; only its place changes.
constexpr int kPictureWidth = 256;
constexpr int kPictureHeight = 224;
// Room for the picture beside a list of readable captions, and for a few games under the group
// selector.
constexpr int kMinimumWidth = kPictureWidth + 180;
constexpr int kMinimumHeight = kPictureHeight + 60;

// The wanted place cut down to the available area of the screen it is on (else the first
// screen): never larger than that area, never past its edges, never smaller than minimum.
QRect placeOnScreen(const QRect& wanted, const QSize& minimum)
{
    const QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return QRect(wanted.topLeft(), wanted.size().expandedTo(minimum));
    const QRect area = screen->availableGeometry();
    const int width = std::max(minimum.width(), std::min(wanted.width(), area.width()));
    const int height = std::max(minimum.height(), std::min(wanted.height(), area.height()));
    const int left = std::max(area.left(), std::min(wanted.left(), area.left() + area.width() - width));
    const int top = std::max(area.top(), std::min(wanted.top(), area.top() + area.height() - height));
    return QRect(left, top, width, height);
}
} // namespace

namespace {
// The mark before a favourite's caption: a small star, drawn once; the others get as much room,
// so that the captions stay in line.
QVariant favouriteMark(bool favourite)
{
    static const QIcon room = [] {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    if (!favourite) return room;
    static const QIcon mark(ListMarks_Star());
    return mark;
}

// What a shown game has beside its text: its marks (star, verdict) and its tool tip.
QVariant gameDecoration(const GameFile& file, int role)
{
    if (role == Qt::DecorationRole) {
        const bool favourite = History_HasFavourites() && History_IsFavourite(file);
        if (VerifyMarks_Shown()) return VerifyMarks_Icon(file, favourite);
        return favourite ? favouriteMark(true) : History_HasFavourites() ? favouriteMark(false) : QVariant();
    }
    if (role == GameListModel::FactsRole) return Facts_Summary(file);
    if (role == Qt::ToolTipRole) {
        const QString facts = Facts_Summary(file);
        return library().toolTip(file) + (facts.isEmpty() ? QString() : QStringLiteral("\n") + facts) +
               (VerifyMarks_Shown() ? QStringLiteral("\n") + VerifyMarks_ToolTip(file) : QString());
    }
    if (role == Qt::AccessibleTextRole) {
        // The marks in words: a screen reader cannot read a star.
        const Game* game = library().find(file);
        QStringList words{frmMain::tr("group %1").arg(Group_Shown(game ? game->Group : QString()))};
        if (History_HasFavourites() && History_IsFavourite(file)) words << frmMain::tr("favourite");
        if (VerifyMarks_Shown()) words << VerifyMarks_ToolTip(file);
        return words.join(QStringLiteral(", "));
    }
    return {};
}
} // namespace

frmMain::frmMain(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), m_commandLine(commandLine)
{
    setObjectName(QStringLiteral("frmMain"));
    // The title shows the build's version; the event log names the window by its caption alone.
    setWindowTitle(AppTitle + QLatin1Char(' ') + QStringLiteral(CARTOBOX_VERSION));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* client = new QWidget(this);
    setCentralWidget(client);
    m_cboGroupList = new QComboBox(client);
    m_cboGroupList->setAccessibleName(tr("Group or list"));
    m_cboGroupList->setObjectName(QStringLiteral("cboGroupList"));
    // Search over every group: Ctrl+F comes here, Escape goes back to the group's list.
    m_txtFilter = new QLineEdit(client);
    m_txtFilter->setAccessibleName(tr("Search every group"));
    m_txtFilter->setObjectName(QStringLiteral("txtFilter"));
    m_txtFilter->setPlaceholderText(tr("Find a game in every group (Ctrl+F)"));
    // The hint whole beside the picture, in whatever font size the desktop uses.
    setMinimumWidth(std::max(kMinimumWidth, kPictureWidth + 30 +
                                                m_txtFilter->fontMetrics().horizontalAdvance(m_txtFilter->placeholderText()) + 24));
    m_txtFilter->installEventFilter(this);
    // The clear button shows only with text; its icon is loaded then, not at every start.
    connect(m_txtFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) m_txtFilter->setClearButtonEnabled(true);
    });
    connect(m_txtFilter, &QLineEdit::textChanged, this, &frmMain::txtFilter_Change);
    auto* find = new QAction(this);
    find->setObjectName(QStringLiteral("mnuFind"));
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    addAction(find);
    connect(find, &QAction::triggered, this, [this] {
        m_txtFilter->setFocus(Qt::ShortcutFocusReason);
        m_txtFilter->selectAll();
    });
    auto* favourite = new QAction(tr("Favourite"), this);
    favourite->setObjectName(QStringLiteral("actFavourite"));
    favourite->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    favourite->setShortcutContext(Qt::WindowShortcut);
    addAction(favourite);
    connect(favourite, &QAction::triggered, this, &frmMain::mnuRomMenu_Favourite_Click);
    m_games = new GameListModel(this);
    m_games->setDecoration(&gameDecoration);
    m_lstGameList = new GameListView(m_games, client);
    m_lstGameList->setObjectName(QStringLiteral("lstGameList"));
    m_lstGameList->setAccessibleName(tr("Games"));
    m_lstGameList->installEventFilter(this);
    m_lstGameList->viewport()->installEventFilter(this);
    // The cover grid: the same games and the same chosen game, shown instead of the list.
    m_covers = new CoverPictures(this);
    m_grdGameList = new CoverGrid(m_games, m_lstGameList->selectionModel(), m_covers, client);
    m_grdGameList->hide();
    m_grdGameList->installEventFilter(this);
    m_grdGameList->viewport()->installEventFilter(this);
    connect(m_grdGameList, &QAbstractItemView::doubleClicked, this, &frmMain::lstGameList_DblClick);
    // The first start: no game folder yet, so the list area says what to do.
    m_firstStart = new QWidget(client);
    m_firstStart->setObjectName(QStringLiteral("pnlFirstStart"));
    auto* hint = new QLabel(tr("No game folder yet.\n\nAdd the folder that holds your SNES games "
                               "(.sfc, .smc, .zip and the other game files): %1 lists every game in it, by the title in its header.")
                                .arg(AppTitle),
                            m_firstStart);
    hint->setObjectName(QStringLiteral("lblFirstStart"));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    m_cmdAddGameFolder = new QPushButton(tr("&Add Game Folder..."), m_firstStart);
    m_cmdAddGameFolder->setObjectName(QStringLiteral("cmdAddGameFolder"));
    auto* hintLayout = new QVBoxLayout(m_firstStart);
    hintLayout->addStretch();
    hintLayout->addWidget(hint);
    hintLayout->addWidget(m_cmdAddGameFolder, 0, Qt::AlignHCenter);
    hintLayout->addStretch();
    m_firstStart->hide();
    connect(m_cmdAddGameFolder, &QPushButton::clicked, this, &frmMain::cmdAddGameFolder_Click);
    m_media = new MediaPictures(this);
    m_mediaChoice =
        MediaChoice_Load(MediaFolders_Found(QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    m_media->setFolders(m_mediaChoice.Folders, m_mediaChoice.Order);
    connect(m_media, &MediaPictures::ready, this, &frmMain::showMediaPicture);
    m_mediaWatch = new MediaWatch(this);
    m_mediaWatch->setFolders(pictureFolders());
    connect(m_mediaWatch, &MediaWatch::changed, this, &frmMain::pictureFilesChanged);
    // The games' facts, read off the window's thread once the window is up.
    m_facts = new FactsKeeper(this);
    connect(m_facts, &FactsKeeper::changed, this, [this] {
        m_games->marksChanged();
        if (filterActive()) applyFilter();
    });
    QTimer::singleShot(0, m_facts, &FactsKeeper::refresh);
    connect(m_media, &MediaPictures::refused, this, [](const QString& path, const QString& reason) {
        AddToEventLog(QStringLiteral("Media picture not shown: ") + path + QStringLiteral(": ") + reason);
    });
    m_picSnapshot = new QLabel(client);
    m_picSnapshot->setAccessibleName(tr("Picture of the chosen game"));
    m_picSnapshot->setObjectName(QStringLiteral("picSnapshot"));
    m_picSnapshot->setFixedSize(kPictureWidth, kPictureHeight);
    m_picSnapshot->setAlignment(Qt::AlignCenter);
    m_picSnapshot->setFrameShape(QFrame::StyledPanel);
    statusBar()->setObjectName(QStringLiteral("stbStatusBar"));
    statusBar()->setSizeGripEnabled(true);
    // A message of the status bar's own would be cut at the window's edge.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_status, 1);
    m_status->installEventFilter(this);

    connect(m_cboGroupList, &QComboBox::currentIndexChanged, this, &frmMain::cboGroupList_Click);
    connect(m_lstGameList, &GameListView::currentRowChanged, this, &frmMain::lstGameList_Click);
    connect(m_lstGameList, &QAbstractItemView::doubleClicked, this, &frmMain::lstGameList_DblClick);
    buildMenus();
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { m_closeReason = 2; });
}

void frmMain::buildMenus()
{
    auto add = [this](QMenu* menu, const QString& name, const QString& caption) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        return item;
    };
    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("mnuEdit"));
    m_undoRemove = add(editMenu, QStringLiteral("mnuEdit_UndoRemove"), tr("&Undo Remove"));
    m_undoRemove->setShortcut(QKeySequence::Undo);
    m_undoRemove->setEnabled(false);
    connect(m_undoRemove, &QAction::triggered, this, &frmMain::mnuEdit_UndoRemove_Click);
    connect(add(options, QStringLiteral("mnuOptions_GroupManager"), tr("&Group Manager")),
            &QAction::triggered, this, &frmMain::mnuOptions_GroupManager_Click);
    connect(add(options, QStringLiteral("mnuOptions_FE_Settings"), tr("&Front-End Settings...")),
            &QAction::triggered, this, [this] {
                {
                    frmSettings window(this, mediaChoice());
                    listenTo(&window);
                    window.exec();
                }
                // The snapshot follows the new settings.
                lstGameList_Click();
                showFirstStart();
            });
    connect(add(options, QStringLiteral("mnuOptions_RemovedGames"), tr("&Removed Games...")),
            &QAction::triggered, this, &frmMain::mnuOptions_RemovedGames_Click);
    // The list's order, kept in the settings.
    QMenu* sortMenu = options->addMenu(tr("&Sort List By"));
    sortMenu->menuAction()->setObjectName(QStringLiteral("mnuOptions_SortBy"));
    auto* sortGroup = new QActionGroup(sortMenu);
    for (const auto& [order, caption] : {std::pair{"Caption", QT_TR_NOOP("&Caption")}, std::pair{"Last Played", QT_TR_NOOP("&Last Played")},
                                         std::pair{"Play Time", QT_TR_NOOP("&Play Time")}, std::pair{"Year", QT_TR_NOOP("&Year")},
                                         std::pair{"Developer", QT_TR_NOOP("&Developer")}}) {
        QAction* entry = sortGroup->addAction(tr(caption));
        entry->setObjectName(QStringLiteral("mnuOptions_SortBy_") + QString::fromLatin1(order).remove(QLatin1Char(' ')));
        entry->setCheckable(true);
        sortMenu->addAction(entry);
        connect(sortMenu, &QMenu::aboutToShow, entry, [entry, order] { entry->setChecked(Settings.SortBy == QLatin1String(order)); });
        connect(entry, &QAction::triggered, this, [this, order] {
            Settings.SortBy = QString::fromLatin1(order);
            if (filterActive()) return;
            LastGroup.reset();
            showGroupSelecting(CurrentGame);
            LastGroup = shownList();
        });
    }
    options->addSeparator();
    QMenu* exportMenu = options->addMenu(tr("&Export..."));
    exportMenu->menuAction()->setObjectName(QStringLiteral("mnuOptions_Export"));
    connect(add(exportMenu, QStringLiteral("mnuOptions_Export_GameList"), tr("Game &List")),
            &QAction::triggered, this, [this] {
                frmExportGameList window(this);
                window.exec();
            });
    // The rooms' own entries; the list is shown again after what they change.
    Verify_AddMenuEntries(options, this, [this] { refreshShownList(); });
    DatRename_AddMenuEntry(options, this, [this] { refreshShownList(); });
    GamelistImport_AddMenuEntry(options, this, [this] {
        refreshHistoryLists();
        refreshShownList();
    });
    options->addSeparator();
    connect(add(options, QStringLiteral("mnuOptions_Exit"), tr("E&xit")),
            &QAction::triggered, this, &frmMain::mnuOptions_Exit_Click);

    m_mnuDevMenu = menuBar()->addMenu(tr("&Debug Options"));
    m_mnuDevMenu->setObjectName(QStringLiteral("mnuDevMenu"));
    connect(add(m_mnuDevMenu, QStringLiteral("mnuDevMenu_ToggleEventLog"),
                QStringLiteral("&Toggle Event Log")),
            &QAction::triggered, this, &frmMain::mnuDevMenu_ToggleEventLog_Click);
    m_mnuDevMenu->addSeparator();
    connect(add(m_mnuDevMenu, QStringLiteral("mnuDevMenu_SaveGameList"), QStringLiteral("&Save Game List")),
            &QAction::triggered, this, [] { GameList_Export(QStringLiteral("reg"), QString()); });
    connect(add(m_mnuDevMenu, QStringLiteral("mnuDevMenu_SaveGroupList"), QStringLiteral("Sa&ve Group List")),
            &QAction::triggered, this, [] { GroupList_Export(QStringLiteral("reg"), QString()); });
    connect(add(m_mnuDevMenu, QStringLiteral("mnuDevMenu_SaveRomFolderList"),
                QStringLiteral("Save &Rom Folder List")),
            &QAction::triggered, this, [] { GameFolders_Export(QStringLiteral("reg"), QString()); });
    m_mnuDevMenu->menuAction()->setVisible(false);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    CoverGrid_AddMenuEntries(view, m_grdGameList, [this](bool grid) { showGrid(grid); });
    addCouchEntries(view);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(add(help, QStringLiteral("mnuHelp_About"), tr("&About")), &QAction::triggered, this, [this] {
        frmAbout about(this);
        about.exec();
    });

    connect(this, &frmMain::romMenuRequested, this, &frmMain::showRomMenu);
}

QAction* frmMain::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void frmMain::Form_Load()
{
    WaitCursor hourglass;
    const MainFormGeometry saved = Settings.MainForm;
    // Whatever the file says, the window fits on a screen and can be used.
    // Never placed by the user (nothing stored): a size that shows the first start's words whole,
    // on the primary screen.
    QRect wanted(TwipsToPixels(saved.Left), TwipsToPixels(saved.Top), TwipsToPixels(saved.Width), TwipsToPixels(saved.Height));
    if (GetSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("MainForm")).isEmpty()) {
        wanted.setSize(QSize(std::max(minimumWidth(), 720), std::max(minimumHeight(), 440)));
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // About two thirds of the screen, so that a large one is not left mostly empty.
            const QRect available = screen->availableGeometry();
            wanted.setSize(wanted.size().expandedTo(QSize(available.width() * 2 / 3, available.height() * 2 / 3)));
            wanted.moveCenter(available.center());
        }
    }
    const QRect place = placeOnScreen(wanted, minimumSize());
    move(place.topLeft());
    resize(place.size());
    AddToEventLog(vbCrLf + QStringLiteral("=== Loaded ") + AppTitle + QStringLiteral(" ==="));
    if (IsDebugCommandLine(m_commandLine)) m_mnuDevMenu->menuAction()->setVisible(true);

    // Read before the list's first choice writes over it.
    const QString lastGame = GetSetting(AppTitle, QStringLiteral("Main Window"), QStringLiteral("Selected Game"));
    // The groups were read with the rest of the collection at the start.
    cboGroupList_AddGroupList();
    // Read off the window's thread: a large collection shows its progress, and may be stopped.
    const bool read = GameList_RefreshAsLongWork(true);
    // The message waits for the window (the start's notices).
    if (!read)
        say(tr("Reading the game folders was stopped: the list is empty until they are read again (at the next start, or when "
               "a folder is added in Options > Front-End Settings... > ROM Folders)."));
    else if (const QString unreadable = UnreadableFoldersText(); !unreadable.isEmpty())
        say(unreadable);
    reportLeftOut(false);

    int index = cboGroupList_SearchIndex(Settings.DefaultGroup);
    if (index < 0) index = cboGroupList_SearchIndex(UngroupedGroup);
    m_loaded = true;
    Settings.MainForm = saved; // the moves above must not overwrite what was read
    {
        const QSignalBlocker quiet(m_cboGroupList);
        m_cboGroupList->setCurrentIndex(index);
    }
    cboGroupList_Click();
    selectGameOfLastSession(lastGame);
    Form_Resize();
    Settings.MainForm = saved;
    m_gridShown = CoverGrid_Chosen();
    showFirstStart();
    // The keyboard starts in the game list: arrows pick a game, Enter plays it.
    if (m_firstStart->isVisible()) m_cmdAddGameFolder->setFocus();
    else gameView()->setFocus();
}

void frmMain::selectGameOfLastSession(const QString& path)
{
    const GameFile file = GameFile::ofPath(path);
    const Game* game = library().find(file);
    if (!game || game->removed()) return; // gone, or removed from view
    auto rowOf = [this, file] { return m_games->rowOf(file); };
    // In its own group when the one shown at start does not hold it.
    if (rowOf() < 0) {
        const int group = cboGroupList_SearchIndex(game->Group);
        if (group < 0) return;
        m_cboGroupList->setCurrentIndex(group);
    }
    if (const int row = rowOf(); row >= 0) {
        m_lstGameList->setCurrentRow(row);
        lstGameList_Click();
    }
}

void frmMain::showAsSaved()
{
    if (Settings.MainForm.WindowState == 2) {
        showMaximized();
        return;
    }
    show();
    // Focus goes where the first step is: the list, or the button that adds a game folder.
    if (m_firstStart->isVisible()) m_cmdAddGameFolder->setFocus();
    // The frame is known once shown: the whole window, frame and all, stays on the screen.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const QRect fitted = placeOnScreen(frameGeometry(), minimumSize().grownBy(frame));
    if (fitted != frameGeometry()) {
        move(fitted.topLeft());
        resize(fitted.size().shrunkBy(frame));
    }
}

void frmMain::Form_Resize()
{
    QWidget* client = centralWidget();
    const int w = client->width();
    const int h = client->height();
    // Group selector, search field, then the list to the bottom.
    const int filterTop = 33;
    const int listTop = filterTop + m_txtFilter->sizeHint().height() + 4;
    if (Settings.Snapshots_Show == 0 || Settings.Snapshots_Show == 1) {
        // Without the picture the column takes the whole width.
        int right = w;
        if (Settings.Snapshots_Show == 1) {
            m_picSnapshot->show();
            m_picSnapshot->move(w - m_picSnapshot->width() - 5, 5);
            right = m_picSnapshot->x();
        } else {
            m_picSnapshot->hide();
        }
        m_cboGroupList->setGeometry(5, 5, right - 10, m_cboGroupList->sizeHint().height());
        m_txtFilter->setGeometry(5, filterTop, right - 10, m_txtFilter->sizeHint().height());
        m_lstGameList->setGeometry(5, listTop, right - 10, h - listTop - 5);
        m_grdGameList->setGeometry(m_lstGameList->geometry());
        // With no game there is no picture: the first start's words take its room too.
        m_firstStart->setGeometry(!m_firstStart->isHidden() ? QRect(5, listTop, w - 10, h - listTop - 5) : m_lstGameList->geometry());
        if (!m_firstStart->isHidden()) m_picSnapshot->hide();
    }
    if (!m_loaded) return;
    MainFormGeometry& g = Settings.MainForm;
    if (isMinimized()) {
        g.WindowState = 1;
    } else if (isMaximized()) {
        g.WindowState = 2;
    } else {
        g.WindowState = 0;
        g.Left = PixelsToTwips(x());
        g.Top = PixelsToTwips(y());
        g.Width = PixelsToTwips(width());
        g.Height = PixelsToTwips(height());
    }
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
    fitStatus();
}

void frmMain::say(const QString& Message)
{
    m_status->setText(Message);
    fitStatus();
}

QString frmMain::said() const { return m_status->text(); }

void frmMain::fitStatus()
{
    // As many lines as the width needs, no more: the label alone would take the height of its
    // text wrapped at a guessed width.
    // Before the first layout the label's width is not known yet: the status bar's, less what
    // stands beside it.
    const int width = m_status->isVisible() ? m_status->width()
                                            : statusBar()->width() - (m_playsWith ? m_playsWith->sizeHint().width() : 0) - 24;
    const int height = m_status->text().isEmpty() ? m_status->fontMetrics().height() : m_status->heightForWidth(std::max(width, 50));
    m_status->setFixedHeight(height); // the same height again changes nothing
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A moved window keeps its new place too.
    Form_Resize();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
    // Pictures added while the program was in the background show now (the folders may also
    // have been chosen anew in the settings).
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_mediaWatch->setFolders(pictureFolders());
        m_mediaWatch->recheck();
    }
}

QStringList frmMain::pictureFolders() const
{
    QStringList folders{Settings.SnapshotFolder};
    for (const MediaFolder& folder : m_mediaChoice.Folders) folders << folder.Path;
    return folders;
}

void frmMain::pictureFilesChanged()
{
    // Found and decoded again: a cover that came is shown, one that went is no longer.
    m_media->setFolders(m_mediaChoice.Folders, m_mediaChoice.Order);
    m_covers->setSources(m_mediaChoice.Folders, m_mediaChoice.Order, Settings.SnapshotFolder);
    m_shownPicture.clear();
    if (!CurrentGame.isEmpty() && Settings.Snapshots_Show == 1) picSnapshot_ShowSnapshot(CurrentGame.Name, Settings.SnapshotFolder);
}

void frmMain::reportLeftOut(bool message)
{
    const int leftOut = library().leftOut();
    if (leftOut <= 0) return;
    const QString setting = tr("Options > Front-End Settings... > General Options > Most games");
    say(tr("The game list is full (%1 games): %2 left out. Raise \"Most games\" in %3.")
            .arg(QString::number(library().capacity()), QString::number(leftOut), setting));
    // Said once per start; the status bar keeps saying it.
    if (!message || m_leftOutSaid) return;
    m_leftOutSaid = true;
    MsgBox(tr("The game list holds at most %1 games, and your game folders have more: %2 games were "
              "left out.").arg(library().capacity()).arg(leftOut) + vbCrLf + vbCrLf +
               tr("To list them, raise the number in %1 (up to %2); it takes effect at the next start.")
                   .arg(setting, QString::number(MaxGameListSize)),
           MsgButtons::OK, MsgIcon::Exclamation);
}

void frmMain::showFirstStart()
{
    const bool none = GameFolderList[0].Path.isEmpty();
    m_firstStart->setVisible(none);
    // Laid out again for its words; the geometry to be saved is not this call's business.
    const MainFormGeometry kept = Settings.MainForm;
    Form_Resize();
    Settings.MainForm = kept;
    showGrid(m_gridShown);
}

void frmMain::showGrid(bool Grid)
{
    const bool focused = gameView()->hasFocus();
    m_gridShown = Grid;
    const bool none = !m_firstStart->isHidden();
    if (Grid) m_covers->setSources(m_mediaChoice.Folders, m_mediaChoice.Order, Settings.SnapshotFolder);
    m_lstGameList->setVisible(!none && !Grid);
    m_grdGameList->setVisible(!none && Grid);
    if (m_lstGameList->currentIndex().isValid()) gameView()->scrollTo(m_lstGameList->currentIndex());
    if (focused || (!none && isActiveWindow())) gameView()->setFocus();
}

QAbstractItemView* frmMain::gameView() const
{
    return m_gridShown ? static_cast<QAbstractItemView*>(m_grdGameList) : m_lstGameList;
}

void frmMain::showScanResult(int Found, const QString& Folder)
{
    if (library().leftOut() > 0) {
        reportLeftOut();
        return;
    }
    if (const QString unreadable = UnreadableFoldersText(); !unreadable.isEmpty()) {
        say(unreadable);
        return;
    }
    say(Found == 1 ? tr("%Ln game found in %1", nullptr, Found).arg(Folder) : tr("%Ln games found in %1", nullptr, Found).arg(Folder));
}

void frmMain::cmdAddGameFolder_Click()
{
    const std::optional<QString> chosen =
        BrowseForFolder(this, tr("Please choose a folder containing SNES games:"));
    if (!chosen) return;
    const QString folder = AddBackslash(*chosen);
    int found = 0;
    {
        WaitCursor hourglass;
        found = GameFolders_AddAndScan(folder);
    }
    if (found < 0) return;
    showFirstStart();
    LastGroup.reset();
    cboGroupList_Click();
    gameView()->setFocus();
    showScanResult(found, folder);
}

bool frmMain::filterActive() const { return !m_txtFilter->text().isEmpty(); }

void frmMain::txtFilter_Change()
{
    const bool active = filterActive();
    if (active && !m_filtering) {
        // Remembered to come back to when the search is cleared.
        m_gameBeforeFilter = CurrentGame;
        m_filtering = true;
    }
    if (active) {
        applyFilter();
        return;
    }
    if (!m_filtering) return;
    m_filtering = false;
    showGroupSelecting(m_gameBeforeFilter);
    say(QString());
}

void frmMain::showGroupSelecting(const GameFile& Game)
{
    lstGameList_AddGameList(shownList());
    const int row = m_games->rowOf(Game);
    if (m_games->shownCount() > 0) m_lstGameList->setCurrentRow(row < 0 ? 0 : row);
}

void frmMain::applyFilter()
{
    const GameFile keep = CurrentGame;
    int matches = 0;
    {
        const QSignalBlocker quiet(m_lstGameList);
        m_lstGameList->setIconSize(VerifyMarks_IconSize());
        m_games->showMatches(m_txtFilter->text());
        matches = m_games->shownCount();
        const int row = m_games->rowOf(keep);
        if (matches > 0) m_lstGameList->setCurrentRow(row < 0 ? 0 : row);
    }
    say(matches == 0 ? tr("No game matches \"%1\"").arg(m_txtFilter->text()) : tr("%Ln games match", nullptr, matches));
    if (matches > 0) lstGameList_Click();
}

int frmMain::lstGameList_SearchIndex(const QString& Caption) const
{
    for (int i = 0; i < m_games->shownCount(); ++i) {
        // By the game's caption, also where the list shows another (a DAT name).
        const Game* game = library().find(m_games->fileAt(i));
        if (m_games->textAt(i).toLower() == Caption.toLower() || (game && game->Title.toLower() == Caption.toLower()))
            return i;
    }
    return -1;
}

void frmMain::lstGameList_AddGameList(const ShownList& List)
{
    // Built only for the log: choosing a list is a hot path.
    if (DebugMode) AddToEventLog(QStringLiteral("Adding games to list for group: ") + ShownList_Caption(List) + QStringLiteral("..."));
    const QSignalBlocker quiet(m_lstGameList);
    m_lstGameList->setIconSize(VerifyMarks_IconSize());
    m_games->showList(List);
    AddToEventLog(QStringLiteral("Done."), true);
}

ShownList frmMain::selectorEntry(int Row) const
{
    // A history list's entry carries the list; a group's its stored name (the fixed group is
    // shown in the player's language).
    const QVariant list = m_cboGroupList->itemData(Row);
    if (list.isValid()) return ShownList::ofHistory(HistoryList(list.toInt()));
    const QVariant group = m_cboGroupList->itemData(Row, kGroupNameRole);
    return ShownList::ofGroup(group.isValid() ? group.toString() : m_cboGroupList->itemText(Row));
}

int frmMain::cboGroupList_SearchIndex(const ShownList& List) const
{
    for (int i = 0; i < m_cboGroupList->count(); ++i) {
        const ShownList entry = selectorEntry(i);
        if (entry.isGroup() && entry.Group.isEmpty()) continue; // the separator
        if (entry == List) return i;
    }
    return -1;
}

ShownList frmMain::shownList() const
{
    return m_cboGroupList->currentIndex() < 0 ? ShownList::ofGroup(QString()) : selectorEntry(m_cboGroupList->currentIndex());
}

void frmMain::cboGroupList_AddGroupList()
{
    AddToEventLog(QStringLiteral("Adding groups to ") + AppTitle + QStringLiteral(".cboGroupList..."));
    const QSignalBlocker quiet(m_cboGroupList);
    m_cboGroupList->clear();
    // The play-history lists that have games, above the user's groups and set apart.
    bool lists = false;
    for (const ShownList& entry : ShownList_SelectorEntries()) {
        if (entry.History) {
            m_cboGroupList->addItem(ShownList_Caption(entry), int(*entry.History));
            lists = true;
            continue;
        }
        if (lists) m_cboGroupList->insertSeparator(m_cboGroupList->count());
        lists = false;
        m_cboGroupList->addItem(ShownList_Caption(entry));
        m_cboGroupList->setItemData(m_cboGroupList->count() - 1, entry.Group, kGroupNameRole);
    }
    AddToEventLog(QStringLiteral("Done."), true);
}

void frmMain::picSnapshot_ShowSnapshot(const QString& FileName, const QString& SnapshotFolder)
{
    if (FileName.isEmpty() || SnapshotFolder.isEmpty()) return;
    QString folder = SnapshotFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    const QString base = folder + (dot < 0 ? FileName : FileName.left(dot));
    QString found;
    for (const char* extension : {".bmp", ".gif", ".jpg", ".png"}) {
        found = ShortPathName(base + QLatin1String(extension));
        if (!found.isEmpty()) break;
    }
    if (found.isEmpty()) {
        // No snapshot of its own: a picture the player's other frontends scraped, found and
        // decoded off this thread (showMediaPicture takes the answer).
        m_mediaFor = FileName;
        m_media->request(FileName, m_picSnapshot->size());
        return;
    }
    showPicture(found);
}

void frmMain::refreshShownList()
{
    const GameFile game = CurrentGame;
    if (filterActive()) applyFilter();
    else lstGameList_AddGameList(shownList());
    // The same game stays chosen when it is still listed.
    const int row = m_games->rowOf(game);
    if (m_games->shownCount() > 0) m_lstGameList->setCurrentRow(row < 0 ? 0 : row);
    lstGameList_Click();
}

void frmMain::setMediaChoice(const MediaChoice& Choice)
{
    m_mediaChoice = Choice;
    m_mediaWatch->setFolders(pictureFolders());
    pictureFilesChanged();
}

void frmMain::showMediaPicture(const QString& GameFileName, const QString& Path, const QImage& Picture)
{
    if (GameFileName != m_mediaFor) return; // another game is shown by now
    if (!Picture.isNull()) {
        m_picSnapshot->setPixmap(QPixmap::fromImage(Picture));
        m_shownPicture = Path;
        return;
    }
    // None: the picture for games without one, if set.
    showPicture(Settings.Snapshots_NoSnapPic);
}

void frmMain::showPicture(const QString& Path)
{
    QPixmap pixmap;
    if (IsRegularFile(Path) && pixmap.load(Path)) {
        m_picSnapshot->setPixmap(pixmap.scaled(m_picSnapshot->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_shownPicture = Path;
    } else {
        // Nothing, or a picture that cannot be read: an empty picture, never a stale one.
        m_picSnapshot->clear();
        m_shownPicture.clear();
    }
}

void frmMain::cboGroupList_Click()
{
    if (filterActive()) {
        // Choosing a group ends the search and shows that group.
        const QSignalBlocker quiet(m_txtFilter);
        m_txtFilter->clear();
        m_filtering = false;
        LastGroup.reset();
        say(QString());
    }
    const ShownList group = shownList();
    if (group == LastGroup) return;
    WaitCursor hourglass;
    lstGameList_AddGameList(group);
    if (m_lstGameList->count() > 0) m_lstGameList->setCurrentRow(0);
    LastGroup = group;
}

void frmMain::lstGameList_Click()
{
    const int row = m_lstGameList->currentRow();
    if (row < 0) return;
    // Each entry knows its game; a search result's text also names the group.
    CurrentGame = m_games->fileAt(row);
    if (CurrentGame.isEmpty()) return;
    showPlaysWith();
    if (Settings.Snapshots_Show == 1) picSnapshot_ShowSnapshot(CurrentGame.Name, Settings.SnapshotFolder);
}

const Game* frmMain::currentGame() const { return library().find(CurrentGame); }

void frmMain::showPlaysWith()
{
    if (!m_playsWith) {
        m_playsWith = new QLabel(this);
        m_playsWith->setObjectName(QStringLiteral("lblPlaysWith"));
        statusBar()->addPermanentWidget(m_playsWith);
    }
    const Game* game = currentGame();
    const qint16 slot = game ? Emulators_Search(Emulators_SlotOf(game->Emulator)) : -1;
    m_playsWith->setText(slot < 0 ? QString() : tr("Plays with %1").arg(Emulators_SlotCaption(slot)));
}

void frmMain::lstGameList_DblClick()
{
    if (m_lstGameList->currentRow() < 0) return;
    WaitCursor hourglass;
    if (const QString note = LaunchEmu(CurrentGame); !note.isEmpty()) say(note);
    if (m_closing) {
        // The session ended during play; the window was kept for this return and goes now.
        finishClose();
        return;
    }
    refreshHistoryLists();
    lstGameList_Click();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_status && event->type() == QEvent::Resize) fitStatus();
    if (watched == m_txtFilter && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Back to the group shown before, with its selection.
            m_txtFilter->clear();
            gameView()->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            gameView()->setFocus();
            if (m_lstGameList->currentRow() < 0 && m_lstGameList->count() > 0) m_lstGameList->setCurrentRow(0);
            if (key->key() != Qt::Key_Down) lstGameList_DblClick();
            return true;
        }
    }
    const bool view = watched == m_lstGameList || watched == m_grdGameList;
    const bool viewport = watched == m_lstGameList->viewport() || watched == m_grdGameList->viewport();
    if (view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            lstGameList_DblClick();
            return true;
        }
        // Delete takes the game from the list as the menu's Remove does (its file stays; Ctrl+Z
        // brings it back).
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            if (m_lstGameList->currentRow() >= 0) mnuRomMenu_Remove_Click();
            return true;
        }
    }
    if ((view || viewport) &&
        event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        // The menu key opens the game menu beside the selected game.
        if (const int row = m_lstGameList->currentRow(); row >= 0)
            emit romMenuRequested(gameView()->viewport()->mapToGlobal(gameView()->visualRect(m_games->index(row)).center()));
        return true;
    }
    if (viewport && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton && m_lstGameList->currentRow() >= 0) {
            emit romMenuRequested(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::mnuOptions_GroupManager_Click()
{
    const ShownList shown = shownList();
    {
        frmGroupManager manager(this);
        manager.exec();
    }
    cboGroupList_AddGroupList();
    int index = cboGroupList_SearchIndex(shown);
    if (index < 0) index = cboGroupList_SearchIndex(UngroupedGroup);
    // Games of a removed group moved to "Ungrouped": the shown list is filled again.
    LastGroup.reset();
    {
        const QSignalBlocker quiet(m_cboGroupList);
        m_cboGroupList->setCurrentIndex(index);
    }
    cboGroupList_Click();
}

void frmMain::mnuOptions_RemovedGames_Click()
{
    const qsizetype before = library().removedGames().size();
    {
        frmRemovedGames window(this);
        window.exec();
    }
    if (library().removedGames().size() == before) return;
    // Restored games show in their groups at once; the selected game stays selected.
    const GameFile selected = CurrentGame;
    if (filterActive()) {
        applyFilter();
        return;
    }
    showGroupSelecting(selected);
    lstGameList_Click();
}

void frmMain::mnuDevMenu_ToggleEventLog_Click()
{
    frmEventLog* log = frmEventLog::instance();
    if (log && log->isVisible()) {
        log->hide();
        return;
    }
    // The log is kept while hidden; after its close box it starts again.
    if (DebugMode) frmEventLog::ensure()->show();
}

void frmMain::mnuOptions_Exit_Click()
{
    m_closeReason = 1;
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        // Ended during play: the launch under way returns to this window, which stays until then.
        if (LaunchEmu_Running()) event->ignore();
        else event->accept();
        return;
    }
    const int reason = m_closeReason;
    m_closeReason = 0;
    // The place the window has now, whatever the events reported on the way there.
    Form_Resize();
    if (!DebugMode) {
        if (!saveOrAsk()) {
            event->ignore();
            return;
        }
        event->accept();
        finishClose();
        return;
    }
    if (frmEventLog* log = frmEventLog::instance()) log->hide();
    hide();
    switch (MsgBox(tr("View the Event Log before Ending?"), MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        if (!saveOrAsk()) break;
        AddToEventLog(vbCrLf + QStringLiteral("Waiting to End ") + AppTitle +
                      QStringLiteral(" (Unload Mode ") + QString::number(reason) +
                      QStringLiteral(")"));
        frmEventLog::ensure()->showModal();
        event->accept();
        finishClose();
        return;
    case MsgResult::No:
        if (!saveOrAsk()) break;
        event->accept();
        finishClose();
        return;
    default:
        break;
    }
    event->ignore();
    if (DebugMode) frmEventLog::ensure()->show();
    show();
}

// True when everything was saved, or the user chose to quit without it.
void frmMain::rememberSelectedGame()
{
    const QString path = currentGame() ? CurrentGame.path() : QString();
    if (path.isEmpty()) return;
    SaveSetting(AppTitle, QStringLiteral("Main Window"), QStringLiteral("Selected Game"), path);
}

bool frmMain::saveOrAsk()
{
    rememberSelectedGame();
    if (SaveEverything()) return true;
    return MsgBox(SaveFailureText(), MsgButtons::YesNo, MsgIcon::Critical) == MsgResult::Yes;
}

void frmMain::endSession()
{
    Prompts_SetEnding();
    // Told again while something still holds the program (a window opened before the first
    // signal): every loop is left once more.
    if (m_closing) {
        QCoreApplication::quit();
        return;
    }
    Form_Resize();
    // Nobody is there to answer: the old file stays whole and the failure is on stderr.
    rememberSelectedGame();
    if (!SaveEverything()) qWarning("%s", qPrintable(SaveFailureText().section(QStringLiteral("\r\n\r\nQuit"), 0, 0)));
    finishClose();
}

// The unload handler: every window goes and the process ends.
void frmMain::finishClose()
{
    m_closing = true;
    LaunchEmu_EndSession();
    if (frmEventLog* log = frmEventLog::instance()) log->close();
    QCoreApplication::quit();
}

void frmMain::listenTo(frmSettings* Window)
{
    connect(Window, &frmSettings::gameFoldersChanged, this, [this](int Found, const QString& Folder) {
        if (Found >= 0) showScanResult(Found, Folder);
        lstGameList_AddGameList(shownList());
        if (m_lstGameList->count() > 0) {
            m_lstGameList->setCurrentRow(0);
            lstGameList_Click();
        }
    });
    connect(Window, &frmSettings::layoutChanged, this, &frmMain::Form_Resize);
    connect(Window, &frmSettings::mediaChoiceChanged, this, &frmMain::setMediaChoice);
    connect(Window, &frmSettings::factsFoldersChanged, m_facts, &FactsKeeper::refresh);
}
