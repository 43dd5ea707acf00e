#pragma once
// The main window: groups, their games and the selected game's snapshot.

#include "library/gamefile.h"
#include "lists/shownlist.h"
#include "media/modMediaFolders.h"

#include <optional>

#include <QMainWindow>

class QAction;
class QImage;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class GameListModel;
struct Game;
class GameListView;
class QMenu;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(const QString& commandLine, QWidget* parent = nullptr);

    // The load handler: restores the window, loads the groups and games, selects the group.
    void Form_Load();
    // Lays the window out and records its geometry in the settings.
    void Form_Resize();
    // Shows the window in the saved state (a minimized one starts normal).
    void showAsSaved();
    // Saves everything and ends without a question, as when the process is told to end.
    void endSession();

    // Index of the first entry equal to Caption ignoring case, -1 when none.
    int lstGameList_SearchIndex(const QString& Caption) const;
    // Refills the game list with the games of one group or play-history list.
    void lstGameList_AddGameList(const ShownList& List);
    // The selector's entry of that list, -1 when none; a name alone means a user group (a
    // history list of the same caption is not it).
    int cboGroupList_SearchIndex(const ShownList& List) const;
    int cboGroupList_SearchIndex(const QString& Group) const { return cboGroupList_SearchIndex(ShownList::ofGroup(Group)); }
    void cboGroupList_AddGroupList();
    void picSnapshot_ShowSnapshot(const QString& FileName, const QString& SnapshotFolder);
    // A media picture found for a game without a snapshot (or none: the picture for none).
    void showMediaPicture(const QString& GameFileName, const QString& Path, const QImage& Picture);
    // The media folders and picture order in use; a new choice shows the selected game again.
    const MediaChoice& mediaChoice() const { return m_mediaChoice; }
    void setMediaChoice(const MediaChoice& Choice);
    // The snapshot folder and the media folders in use, watched for pictures added or removed.
    QStringList pictureFolders() const;
    void pictureFilesChanged();
    // What the settings window changes is shown: the list filled again after a game folder came
    // or went, the window laid out again, another media choice used.
    void listenTo(class frmSettings* Window);
    // Fills the shown group or search again (the same game stays chosen): after an import, a
    // verification, a rename, another choice of captions.
    void refreshShownList();
    // The status bar names the slot and program that will play the chosen game.
    void showPlaysWith();
    // The game chosen when the last session ended, chosen again (in its group).
    void selectGameOfLastSession(const QString& Path);
    // Kept with the settings as the session ends ("Selected Game" of section "Main Window").
    void rememberSelectedGame();
    class QLabel* lblPlaysWith() const { return m_playsWith; }
    // The status bar's message, shown whole (wrapped over lines when long, never cut); "" clears it.
    void say(const QString& Message);
    QString said() const;
    class QLabel* lblStatus() const { return m_status; }
    class MediaPictures* mediaPictures() const { return m_media; }
    // The picture at Path in the picture area, scaled; an empty area when it cannot be shown.
    void showPicture(const QString& Path);

    void cboGroupList_Click();
    void lstGameList_Click();
    void lstGameList_DblClick();

    // The game menu: prepared on every opening, then shown at a global position.
    void mnuRomMenu_Click();
    void showRomMenu(const QPoint& globalPos);
    void mnuLaunchUsing_Emu_Click(int Index);
    void mnuProfile_AddProfileList();
    void mnuProfile_List_Click(int Index);
    void mnuProfile_Default_Click();
    void mnuProfile_Edit_Click();
    void mnuProfile_New_Click();
    void mnuSendToGroup_Group_Click(int Index);
    void mnuSendToGroup_FixedGroup_Click();
    void mnuSendToGroup_NewGroup_Click();
    void mnuRomMenu_Remove_Click();
    // Brings back the game removed last this session, chosen in the list.
    void mnuEdit_UndoRemove_Click();
    QAction* undoRemoveAction() const { return m_undoRemove; }
    void mnuRomMenu_Rename_Click();
    void mnuRomMenu_PatchBase_Click();
    void mnuRomMenu_GameInfo_Click();
    // "Favourite" (Ctrl+D): marks the selected game or takes its mark away.
    void mnuRomMenu_Favourite_Click();
    // The group or play-history list shown.
    ShownList shownList() const;
    // The play-history lists again (one may appear or change order), the shown one kept.
    void refreshHistoryLists();
    void mnuSnapshot_Change_Click();
    void mnuSnapshot_Edit_Click();
    void mnuSnapshot_Remove_Click();
    void mnuSaveStates_Click();
    // The entries of one emulator's save-state submenu (0 Nlke, 1 Snes9X, 2 ZSnes): states, then SRAM.
    QList<QAction*> saveStateEntries(int emulator) const;
    // Puts a new caption in place of the selected entry and selects it.
    void replaceSelectedCaption(const QString& caption);

    QList<QAction*> launchUsingEntries() const { return m_launchEntries; }
    QList<QAction*> playWithEntries() const { return m_playWithEntries; }
    QList<QMenu*> saveStateMenus() const { return m_saveStateMenus; }
    QList<QAction*> profileEntries() const { return m_profileEntries; }
    QList<QAction*> groupEntries() const { return m_groupEntries; }

    // The chosen game (none: empty).
    GameFile CurrentGame;
    const Game* currentGame() const;
    std::optional<ShownList> LastGroup; // the list last filled, unset to fill it again

    QComboBox* cboGroupList() const { return m_cboGroupList; }
    QLineEdit* txtFilter() const { return m_txtFilter; }
    QWidget* pnlFirstStart() const { return m_firstStart; }
    QPushButton* cmdAddGameFolder() const { return m_cmdAddGameFolder; }
    // The list area's hint and button while no game folder is set; the list otherwise.
    void showFirstStart();
    // "Add Game Folder...": the folder dialog, then the folder's games listed.
    void cmdAddGameFolder_Click();
    // Says in the status bar how many games a scan found.
    void showScanResult(int Found, const QString& Folder);
    // When a scan filled the table: a status-bar line, and (with message) once per start a message
    // with the number left out and the setting.
    void reportLeftOut(bool message = true);
    // True once the session has ended (saved); the process is on its way out.
    bool closing() const { return m_closing; }
    // Lists the games of every group that match the search text (or the group's again when empty).
    void txtFilter_Change();
    GameListView* lstGameList() const { return m_lstGameList; }
    class CoverGrid* grdGameList() const { return m_grdGameList; }
    // The list or the cover grid (View > List / Grid), both views of games() with one chosen game.
    void showGrid(bool Grid);
    bool gridShown() const { return m_gridShown; }
    class QAbstractItemView* gameView() const;
    // Couch mode (View > Couch Mode, F11; cartobox --fullscreen): full screen, for a gamepad.
    void showCouch();
    void leaveCouch();
    class frmCouch* couch() const { return m_couch; }
    GameListModel* games() const { return m_games; }
    QLabel* picSnapshot() const { return m_picSnapshot; }
    // The picture file shown, "" for none.
    QString shownPicture() const { return m_shownPicture; }
    QMenu* mnuDevMenu() const { return m_mnuDevMenu; }
    // The game menu, made the first time it is needed (most starts never open it).
    QMenu* mnuRomMenu();
    QAction* action(const QString& objectName) const;

signals:
    // The game menu was asked for at a global position (right click on a selected game).
    void romMenuRequested(const QPoint& globalPos);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void fitStatus();
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list the selector entry at Row stands for.
    ShownList selectorEntry(int Row) const;
    void buildMenus();
    void buildRomMenu();
    void removeSelectedFromList();
    void sendTo(const QString& target, bool groupEntry);
    void mnuOptions_GroupManager_Click();
    void mnuOptions_RemovedGames_Click();
    void mnuDevMenu_ToggleEventLog_Click();
    void mnuOptions_Exit_Click();
    void finishClose();
    bool filterActive() const;
    void applyFilter();
    // Refills the list with the shown group's games and selects the game at table Index (else
    // the first one).
    void showGroupSelecting(const GameFile& Game);
    bool saveOrAsk();

    QString m_commandLine;
    // Why the next close request comes: 0 the user, 1 the program ("E&xit"), 2 the session ends.
    int m_closeReason = 0;
    bool m_loaded = false;
    bool m_closing = false;
    QString m_shownPicture;
    class MediaPictures* m_media = nullptr;
    class MediaWatch* m_mediaWatch = nullptr;
    class FactsKeeper* m_facts = nullptr;
    MediaChoice m_mediaChoice;
    class QLabel* m_playsWith = nullptr;
    class QLabel* m_status = nullptr;
    QString m_mediaFor; // the game whose media picture is awaited
    QComboBox* m_cboGroupList = nullptr;
    GameListModel* m_games = nullptr;
    GameListView* m_lstGameList = nullptr;
    class CoverGrid* m_grdGameList = nullptr;
    class CoverPictures* m_covers = nullptr;
    bool m_gridShown = false;
    class frmCouch* m_couch = nullptr;
    void addCouchEntries(QMenu* View);
    QLineEdit* m_txtFilter = nullptr;
    QWidget* m_firstStart = nullptr;
    QPushButton* m_cmdAddGameFolder = nullptr;
    bool m_filtering = false;
    bool m_leftOutSaid = false;
    GameFile m_gameBeforeFilter;
    QLabel* m_picSnapshot = nullptr;
    QMenu* m_mnuDevMenu = nullptr;
    QMenu* m_mnuRomMenu = nullptr;
    QMenu* m_mnuLaunchUsing = nullptr;
    QMenu* m_mnuPlayWith = nullptr;
    // Games removed this session, the last last, with the captions they had: Edit > Undo Remove.
    QList<std::pair<GameFile, QString>> m_removed;
    QAction* m_undoRemove = nullptr;
    QList<QAction*> m_playWithEntries;
    QMenu* m_mnuProfile = nullptr;
    QMenu* m_mnuSendToGroup = nullptr;
    QList<QAction*> m_launchEntries;
    QList<QAction*> m_profileEntries;
    QList<QAction*> m_groupEntries;
    QAction* m_profileSeparator = nullptr;
    QAction* m_fixedGroup = nullptr;
    QAction* m_groupSeparator = nullptr;
    QMenu* m_mnuSaveStates = nullptr;
    QList<QMenu*> m_saveStateMenus;
    QList<QList<QAction*>> m_stateEntries;
    QList<QAction*> m_sramEntries;
};
