// The game menu of the main window: launch using, profiles, groups, remove, rename, information.
#include "ui/main/frmMain.h"

#include "emufiles/modSaveFiles.h"
#include "ui/main/gamelistview.h"

#include "ground/filekinds.h"
#include "Snes9X_Profiler.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/prompts.h"
#include "settings/profilerinstance.h"
#include "ground/waitcursor.h"
#include "archive/modExtractGame.h"
#include "frmSnes9X.h"
#include "launch/modLaunchEmu.h"
#include "patch/modPatch.h"
#include "patch/patchbase.h"
#include "ground/modWinAPI.h"
#include "library/library.h"
#include "library/modGroupList.h"
#include "ui/frmRomInfo.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "snapshots/modSaveStates.h"
#include "emufiles/frmSaveFiles.h"
#include "history/modHistory.h"
#include "snapshots/modSnapshots.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QPixmap>

namespace {
// Shown in the menu when no profile exists (never a profile's name).
const char* const kNoProfiles = QT_TRANSLATE_NOOP("frmMain", "<no profiles found>");

// Null when the library has no entry for the file; the handlers below return early on null, so
// they do nothing when no game is current.
const Game* selectedGame(const GameFile& File) { return library().find(File); }

// The emulator a game launches with: its own, or the default one.
QString emulatorOf(const Game& game) { return Emulators_SlotOf(game.Emulator); }
} // namespace

// Builds the menu on first request. Callers that touch its entry lists call this first so the
// lists exist.
QMenu* frmMain::mnuRomMenu()
{
    if (!m_mnuRomMenu) buildRomMenu();
    return m_mnuRomMenu;
}

// Creates the fixed part of the game menu. The lists that vary (profiles, groups, save states)
// start with one placeholder entry each, plus a separator that later entries are inserted before.
// Launch Using and Play With start empty and are filled in mnuRomMenu_Click; the save-state lists
// are filled in mnuSaveStates_Click.
void frmMain::buildRomMenu()
{
    m_mnuRomMenu = new QMenu(tr("&ROM Menu"), this);
    m_mnuRomMenu->setObjectName(QStringLiteral("mnuRomMenu"));
    // Each entry gets an object name, so that action() can look it up by name later.
    auto add = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        return item;
    };

    // Its entries are added on the first open in mnuRomMenu_Click, once the emulator list is
    // known.
    m_mnuLaunchUsing = m_mnuRomMenu->addMenu(tr("&Launch Using..."));
    m_mnuLaunchUsing->menuAction()->setObjectName(QStringLiteral("mnuLaunchUsing"));
    m_mnuLaunchUsing->setToolTipsVisible(true);
    // Plays the game once with another slot's program; nothing is stored.
    m_mnuPlayWith = m_mnuRomMenu->addMenu(tr("Play &With"));
    m_mnuPlayWith->menuAction()->setObjectName(QStringLiteral("mnuPlayWith"));
    m_mnuPlayWith->setToolTipsVisible(true);

    m_mnuProfile = m_mnuRomMenu->addMenu(tr("&Profile..."));
    m_mnuProfile->setToolTipsVisible(true);
    m_mnuProfile->menuAction()->setObjectName(QStringLiteral("mnuProfile"));
    // Profile entry 0 always exists. It shows the no-profiles text when the slot has no profiles,
    // and becomes the first profile otherwise. Further entries are inserted before
    // m_profileSeparator.
    QAction* first = add(m_mnuProfile, "mnuProfile_List", tr(kNoProfiles));
    m_profileEntries.append(first);
    connect(first, &QAction::triggered, this, [this] { mnuProfile_List_Click(0); });
    m_profileSeparator = m_mnuProfile->addSeparator();
    connect(add(m_mnuProfile, "mnuProfile_Default", tr("&Default")), &QAction::triggered, this,
            &frmMain::mnuProfile_Default_Click);
    m_mnuProfile->addSeparator();
    connect(add(m_mnuProfile, "mnuProfile_Edit", tr("&Edit...")), &QAction::triggered, this,
            &frmMain::mnuProfile_Edit_Click);
    connect(add(m_mnuProfile, "mnuProfile_New", tr("&New...")), &QAction::triggered, this,
            &frmMain::mnuProfile_New_Click);

    m_mnuSaveStates = m_mnuRomMenu->addMenu(tr("Sa&ve States"));
    m_mnuSaveStates->menuAction()->setObjectName(QStringLiteral("mnuSaveStates"));
    connect(m_mnuSaveStates, &QMenu::aboutToShow, this, &frmMain::mnuSaveStates_Click);
    // Three fixed slots. The index e is the same in m_saveStateMenus, m_stateEntries and
    // m_sramEntries, and is the slot number that mnuSaveStates_Click passes to
    // Emulators_SlotCaption.
    const char* const emulatorMenus[] = {"&Nlke", "&Snes9X", "&ZSnes"};
    const char* const emulatorNames[] = {"Nlke", "Snes9X", "ZSnes"};
    for (int e = 0; e < 3; ++e) {
        QMenu* menu = m_mnuSaveStates->addMenu(QLatin1String(emulatorMenus[e]));
        menu->menuAction()->setObjectName(QStringLiteral("mnuSaveStates_") + QLatin1String(emulatorNames[e]));
        m_saveStateMenus.append(menu);
        QList<QAction*> states;
        // Each slot starts with one state entry; mnuSaveStates_Click inserts more before the
        // separator when a game has more states.
        QAction* first = menu->addAction(tr("State"));
        first->setObjectName(QStringLiteral("mnuSaveStates_%1_State").arg(QLatin1String(emulatorNames[e])));
        states.append(first);
        m_stateEntries.append(states);
        menu->addSeparator()->setObjectName(QStringLiteral("mnuSaveStates_%1_State_Bar").arg(QLatin1String(emulatorNames[e])));
        QAction* sram = menu->addAction(SaveStates_SramCaption(false));
        sram->setObjectName(QStringLiteral("mnuSaveStates_%1_SRAM").arg(QLatin1String(emulatorNames[e])));
        sram->setCheckable(true);
        // Both handlers read the entry's data when they are triggered, so they get the tag that
        // mnuSaveStates_Click set last, not a value from build time.
        connect(sram, &QAction::triggered, this, [sram] { SaveStates_Click(sram->data().toString()); });
        connect(first, &QAction::triggered, this, [first] { SaveStates_Click(first->data().toString()); });
        m_sramEntries.append(sram);
    }
    // Every emulator of this computer, with times, thumbnails and battery saves to copy.
    m_mnuSaveStates->addSeparator();
    connect(add(m_mnuSaveStates, "mnuSaveStates_All", tr("&All Emulators...")), &QAction::triggered, this, [this] {
        // Opens modally on the current game. Nothing in this handler reads what the window
        // changed.
        frmSaveFiles window(CurrentGame, this);
        window.exec();
    });

    QAction* favourite = add(m_mnuRomMenu, "mnuRomMenu_Favourite", tr("&Favourite"));
    favourite->setCheckable(true);
    favourite->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(favourite, &QAction::triggered, this, &frmMain::mnuRomMenu_Favourite_Click);

    m_mnuSendToGroup = m_mnuRomMenu->addMenu(tr("Send To &Group..."));
    m_mnuSendToGroup->menuAction()->setObjectName(QStringLiteral("mnuSendToGroup"));
    // Group entry 0 starts hidden with a placeholder caption. mnuRomMenu_Click gives it the first
    // selector group's text and shows it when that group is a real one.
    QAction* groupZero = add(m_mnuSendToGroup, "mnuSendToGroup_Group", QStringLiteral("Group Caption"));
    groupZero->setCheckable(true);
    groupZero->setVisible(false);
    m_groupEntries.append(groupZero);
    connect(groupZero, &QAction::triggered, this, [this] { mnuSendToGroup_Group_Click(0); });
    m_groupSeparator = m_mnuSendToGroup->addSeparator();
    // The fixed group has its own entry, after m_groupSeparator, so grown group entries never move
    // past it.
    m_fixedGroup = add(m_mnuSendToGroup, "mnuSendToGroup_FixedGroup", tr("&Fixed Group"));
    m_fixedGroup->setCheckable(true);
    connect(m_fixedGroup, &QAction::triggered, this, &frmMain::mnuSendToGroup_FixedGroup_Click);
    m_mnuSendToGroup->addSeparator();
    connect(add(m_mnuSendToGroup, "mnuSendToGroup_NewGroup", tr("&New Group...")),
            &QAction::triggered, this, &frmMain::mnuSendToGroup_NewGroup_Click);

    QMenu* snapshot = m_mnuRomMenu->addMenu(tr("&Snapshot..."));
    snapshot->menuAction()->setObjectName(QStringLiteral("mnuSnapshot"));
    connect(add(snapshot, "mnuSnapshot_Change", tr("&Change...")), &QAction::triggered, this,
            &frmMain::mnuSnapshot_Change_Click);
    connect(add(snapshot, "mnuSnapshot_Edit", tr("&Open...")), &QAction::triggered, this,
            &frmMain::mnuSnapshot_Edit_Click);
    connect(add(snapshot, "mnuSnapshot_Remove", tr("Remo&ve")), &QAction::triggered, this,
            &frmMain::mnuSnapshot_Remove_Click);

    m_mnuRomMenu->addSeparator();
    connect(add(m_mnuRomMenu, "mnuRomMenu_Remove", tr("Remo&ve")), &QAction::triggered, this,
            &frmMain::mnuRomMenu_Remove_Click);
    connect(add(m_mnuRomMenu, "mnuRomMenu_Rename", tr("Re&name")), &QAction::triggered, this,
            &frmMain::mnuRomMenu_Rename_Click);
    // An IPS patch names no base: the user says which game it patches.
    connect(add(m_mnuRomMenu, "mnuRomMenu_PatchBase", tr("Patch &Base...")), &QAction::triggered, this,
            &frmMain::mnuRomMenu_PatchBase_Click);
    m_mnuRomMenu->addSeparator();
    connect(add(m_mnuRomMenu, "mnuRomMenu_GameInfo", tr("Game &Info...")), &QAction::triggered,
            this, &frmMain::mnuRomMenu_GameInfo_Click);
}

// Flips the current game's favourite mark in the play history. The lists are refreshed only after
// the mark was stored.
void frmMain::mnuRomMenu_Favourite_Click()
{
    if (!selectedGame(CurrentGame)) return;
    const GameFile game = CurrentGame;
    if (!History_SetFavourite(game, !History_IsFavourite(game))) {
        // The star stays as it was: nothing is shown done that was not stored.
        const QString why = History_TakeWriteProblem();
        // The message gives the most exact reason it has: no play history open; else the write
        // problem that was recorded; else a general one.
        MsgBox(tr("The favourite mark could not be kept: %1")
                   .arg(History_FileName().isEmpty() ? tr("the play history is not open.")
                        : why.isEmpty()              ? tr("the game file cannot be read, or the play history cannot be written.")
                                                     : why),
               MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // A history list can gain or lose the game through the mark, so the selector and shown list
    // are rebuilt.
    refreshHistoryLists();
}

// Rebuilds the selector, because history lists may appear or vanish, and puts it back on the list
// that was shown. The signal blocker keeps that from loading a list. If the shown list is gone,
// the fixed group is selected instead.
void frmMain::refreshHistoryLists()
{
    const ShownList shown = shownList();
    cboGroupList_AddGroupList();
    const int index = cboGroupList_SearchIndex(shown);
    {
        const QSignalBlocker quiet(m_cboGroupList);
        m_cboGroupList->setCurrentIndex(index >= 0 ? index : cboGroupList_SearchIndex(UngroupedGroup));
    }
    // A shown list whose order or members changed is filled again, its game kept selected.
    if (!filterActive() && (index < 0 || shown.History)) {
        // LastGroup is taken from shownList() after the selector was set, not from the saved
        // value, so a vanished list is replaced by what is now selected.
        LastGroup = shownList();
        showGroupSelecting(CurrentGame);
    }
    // Runs on every path, so the rows redraw their marks even when no list was refilled.
    m_games->marksChanged();
}

void frmMain::showRomMenu(const QPoint& globalPos)
{
    // Brings every entry up to date for the current game before the menu opens at the given screen
    // point.
    mnuRomMenu_Click();
    mnuRomMenu()->exec(globalPos);
}

// Updates each entry for the current game. With no current game it returns after building the
// menu, and the entries keep what they showed last.
void frmMain::mnuRomMenu_Click()
{
    mnuRomMenu();
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;

    // Launch Using: built once, then checked for the game's emulator.
    if (m_launchEntries.isEmpty()) {
        for (int i = 0; i < int(Emulators.size()); ++i) {
            QAction* entry = m_mnuLaunchUsing->addAction(Emulators[i].Name);
            entry->setObjectName(QStringLiteral("mnuLaunchUsing_Emu"));
            entry->setData(Emulators[i].Name);
            m_launchEntries.append(entry);
        }
        m_launchEntries.append(m_mnuLaunchUsing->addSeparator());
        QAction* defaultEntry = m_mnuLaunchUsing->addAction(tr("Default"));
        defaultEntry->setObjectName(QStringLiteral("mnuLaunchUsing_Emu"));
        defaultEntry->setData(QStringLiteral("Default"));
        m_launchEntries.append(defaultEntry);
        for (int i = 0; i < m_launchEntries.size(); ++i) {
            // The separator stays in m_launchEntries, so the index passed to
            // mnuLaunchUsing_Emu_Click is the entry's position in the list. Only the separator is
            // made not checkable.
            m_launchEntries[i]->setCheckable(!m_launchEntries[i]->isSeparator());
            connect(m_launchEntries[i], &QAction::triggered, this, [this, i] { mnuLaunchUsing_Emu_Click(i); });
        }
    }
    // Play With entries grow to match Emulators.size() and are never removed. Each handler checks
    // i against the size at the time of the click before launching.
    for (int i = int(m_playWithEntries.size()); i < int(Emulators.size()); ++i) {
        QAction* entry = m_mnuPlayWith->addAction(QString());
        entry->setObjectName(QStringLiteral("mnuPlayWith_Emu"));
        connect(entry, &QAction::triggered, this, [this, i] {
            if (!selectedGame(CurrentGame) || i >= int(Emulators.size())) return;
            WaitCursor hourglass;
            // A non-empty note from the launch is shown to the user.
            if (const QString note = LaunchEmu(CurrentGame, Emulators[i].Name); !note.isEmpty()) say(note);
        });
        m_playWithEntries.append(entry);
    }
    // Each slot with the program that plays it (the programs may have changed since); a slot
    // that cannot play now is greyed with why, in both menus.
    for (int i = 0; i < int(Emulators.size()) && i < m_launchEntries.size(); ++i) {
        const QString caption = Emulators_SlotCaption(qint16(i));
        const QString problem = LaunchEmu_SlotProblem(qint16(i));
        // Example: caption X with problem Y gives the tooltip "X cannot play now: Y."; an empty
        // problem leaves the entry enabled and the tooltip empty.
        const QString why = problem.isEmpty() ? QString() : tr("%1 cannot play now: %2.").arg(caption, problem);
        for (QAction* entry : {m_launchEntries[i], m_playWithEntries[i]}) {
            entry->setText(caption);
            entry->setEnabled(problem.isEmpty());
            entry->setToolTip(why);
        }
    }
    // The last launch entry is Default. Its caption names the slot that the default-emulator
    // setting resolves to.
    m_launchEntries.last()->setText(tr("Default (%1)").arg(Emulators_SlotCaption(Emulators_Search(Settings.DefaultEmulator))));
    // Checks the entry whose data equals the game's emulator name, ignoring case. A game set to
    // Default checks the Default entry, whose data is "Default".
    for (QAction* entry : std::as_const(m_launchEntries))
        if (!entry->isSeparator())
            entry->setChecked(entry->data().toString().compare(game->Emulator, Qt::CaseInsensitive) == 0);
    action(QStringLiteral("mnuRomMenu_Favourite"))->setChecked(History_IsFavourite(CurrentGame));
    // Patch Base is shown only for IPS patch files.
    action(QStringLiteral("mnuRomMenu_PatchBase"))->setVisible(Patch_FormatOfName(game->Filename) == PatchFormat::Ips);

    // Send To Group: one entry per group of the selector (the fixed group has its own, the
    // history lists are no groups); the game's own group is checked.
    m_fixedGroup->setText(Group_Shown(UngroupedGroup));
    // Group entries grow with the selector's groups and are inserted before m_groupSeparator.
    // Entry i always carries selector entry i, so the index a click handler captured reads back
    // the matching text.
    const QStringList groups = GroupList_SelectorEntries();
    for (int i = 0; i < groups.size(); ++i) {
        if (i >= m_groupEntries.size()) {
            QAction* entry = new QAction(m_mnuSendToGroup);
            entry->setObjectName(QStringLiteral("mnuSendToGroup_Group"));
            entry->setCheckable(true);
            m_mnuSendToGroup->insertAction(m_groupSeparator, entry);
            connect(entry, &QAction::triggered, this, [this, i] { mnuSendToGroup_Group_Click(i); });
            m_groupEntries.append(entry);
        }
        QAction* entry = m_groupEntries[i];
        entry->setText(groups[i]);
        // The fixed group can be among the selector's entries. Its entry is hidden there, because
        // m_fixedGroup stands for it.
        entry->setVisible(groups[i] != UngroupedGroup);
        entry->setChecked(groups[i] != UngroupedGroup && groups[i].compare(game->Group, Qt::CaseInsensitive) == 0);
    }
    // Entries left from groups that are gone are hidden.
    for (int i = int(groups.size()); i < m_groupEntries.size(); ++i) m_groupEntries[i]->setVisible(false);
    // This compares exactly, with case, while the group entries above ignore case.
    m_fixedGroup->setChecked(game->Group == UngroupedGroup);

    // The profile list depends on the game's slot, so it is rebuilt on each open.
    mnuProfile_AddProfileList();
    // The profile menu names the slot it is for; Edit works only where the profile is used.
    const qint16 slot = Emulators_Search(emulatorOf(*game));
    // The title uses the slot caption when the emulator name matches a slot, otherwise the raw
    // emulator name.
    m_mnuProfile->setTitle(tr("&Profile (%1)...").arg(slot >= 0 ? Emulators_SlotCaption(slot) : emulatorOf(*game)));
    QAction* edit = action(QStringLiteral("mnuProfile_Edit"));
    const QString unused = Emulators_ProfileUnused(slot);
    // Edit needs both a slot that uses profiles (an empty reason from Emulators_ProfileUnused) and
    // a profile chosen for the game.
    edit->setEnabled(unused.isEmpty() && !game->Profile.isEmpty());
    // A new profile is as useless where no profile is used: greyed the same way.
    QAction* create = action(QStringLiteral("mnuProfile_New"));
    create->setEnabled(unused.isEmpty());
    create->setToolTip(unused.isEmpty() ? QString() : tr("Nothing to make a profile for: %1.").arg(unused));
    edit->setToolTip(!unused.isEmpty() ? tr("Nothing to edit: %1.").arg(unused)
                     : game->Profile.isEmpty() ? tr("Nothing to edit: no profile is chosen for this game.")
                                               : tr("Edit the profile %1.").arg(game->Profile));
}

// Index is a position in m_launchEntries; that entry's data is a slot name or "Default". The
// library is written only when it differs from the game's emulator, ignoring case. The plays-with
// text is refreshed either way.
void frmMain::mnuLaunchUsing_Emu_Click(int Index)
{
    const Game* game = selectedGame(CurrentGame);
    if (!game || Index < 0 || Index >= m_launchEntries.size()) return;
    const QString slot = m_launchEntries[Index]->data().toString();
    if (slot.compare(game->Emulator, Qt::CaseInsensitive) != 0) library().setSlot(CurrentGame, slot);
    showPlaysWith();
}

// Fills the profile entries from the settings section of the game's emulator: one visible,
// checkable entry per stored key, and extra entries hidden. With no keys, entry 0 alone shows the
// disabled no-profiles text. An emulator outside the three named ones leaves the entries as they
// were, and only sorts and checks them again.
void frmMain::mnuProfile_AddProfileList()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    const QString emulator = emulatorOf(*game).toLower();
    QString section;
    // The name is compared lower-cased, so "SNES9X" and "snes9x" both select the Profiles\\Snes9X
    // section.
    if (emulator == QLatin1String("nlke")) section = QStringLiteral("Profiles\\Nlke");
    else if (emulator == QLatin1String("snes9x")) section = QStringLiteral("Profiles\\Snes9X");
    else if (emulator == QLatin1String("zsnes")) section = QStringLiteral("Profiles\\ZSnes");
    if (!section.isEmpty()) {
        const StoreEntries keys = GetAllSettings(AppTitle, section);
        if (keys.isEmpty()) {
            for (int i = 1; i < m_profileEntries.size(); ++i) m_profileEntries[i]->setVisible(false);
            m_profileEntries[0]->setText(tr(kNoProfiles));
            m_profileEntries[0]->setEnabled(false);
            m_profileEntries[0]->setVisible(true);
            m_profileEntries[0]->setCheckable(false);
            return;
        }
        // New entries go before m_profileSeparator and capture their index i, so a click reads the
        // text that entry i holds at that moment.
        for (int i = 0; i < keys.size(); ++i) {
            if (i >= m_profileEntries.size()) {
                QAction* entry = new QAction(m_mnuProfile);
                entry->setObjectName(QStringLiteral("mnuProfile_List"));
                m_mnuProfile->insertAction(m_profileSeparator, entry);
                connect(entry, &QAction::triggered, this, [this, i] { mnuProfile_List_Click(i); });
                m_profileEntries.append(entry);
            }
            m_profileEntries[i]->setText(keys[i].first);
            m_profileEntries[i]->setEnabled(true);
            m_profileEntries[i]->setVisible(true);
            m_profileEntries[i]->setCheckable(true);
        }
        for (int i = int(keys.size()); i < m_profileEntries.size(); ++i) m_profileEntries[i]->setVisible(false);
    }
    // Ascending by caption, ordinal: capitals before small letters.
    const int visible = int(std::count_if(m_profileEntries.begin(), m_profileEntries.end(),
                                          [](const QAction* entry) { return entry->isVisible(); }));
    for (int i = 0; i < visible; ++i)
        for (int j = i + 1; j < visible; ++j)
            if (m_profileEntries[j]->text() < m_profileEntries[i]->text()) {
                const QString swap = m_profileEntries[i]->text();
                m_profileEntries[i]->setText(m_profileEntries[j]->text());
                m_profileEntries[j]->setText(swap);
            }
    // An entry is checked when its text matches the game's profile, ignoring case. The no-profiles
    // entry is not checkable, so it is never checked.
    for (QAction* entry : std::as_const(m_profileEntries))
        entry->setChecked(entry->isCheckable() && entry->text().compare(game->Profile, Qt::CaseInsensitive) == 0);
}

// The profile name is the entry's text at the time of the click, which after sorting need not be
// the key the entry was made for.
void frmMain::mnuProfile_List_Click(int Index)
{
    const Game* game = selectedGame(CurrentGame);
    if (!game || Index < 0 || Index >= m_profileEntries.size()) return;
    library().setProfile(CurrentGame, m_profileEntries[Index]->text());
}

// Stores the literal name "Default"; mnuProfile_Edit_Click turns it into the Snes9X slot's default
// profile.
void frmMain::mnuProfile_Default_Click()
{
    library().setProfile(CurrentGame, QStringLiteral("Default"));
}

// Opens the editor on the game's own Snes9X profile; nothing to edit otherwise.
void frmMain::mnuProfile_Edit_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game || emulatorOf(*game).toLower() != QLatin1String("snes9x")) return;
    // A profile named "default", in any case, stands for the Snes9X slot's default profile; an
    // empty result below means nothing is opened.
    const QString profile = game->Profile.toLower() == QLatin1String("default")
                                ? Emulators[Emulators_Search(QStringLiteral("Snes9X"))].DefaultProfile
                                : game->Profile;
    if (profile.isEmpty()) return;
    Snes9X_Profiler& profiler = Snes9XProfiler_Instance();
    profiler.setAction(EDIT_PROFILE);
    profiler.setProfileName(profile);
    // The editor is pointed at this application's Profiles section before the profile is loaded.
    Snes9X_Profiler::editorWindow()->regAppName = AppTitle;
    Snes9X_Profiler::editorWindow()->regSection = QStringLiteral("Profiles");
    Snes9X_Profiler::editorWindow()->loadProfile(profile);
    bool modal = true;
    profiler.ShowSnes9X(&modal);
}

// Any current game may start a new profile. The result is stored as the game's profile only if the
// profiler reports a name that is not blank once trimmed.
void frmMain::mnuProfile_New_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    Snes9X_Profiler& profiler = Snes9XProfiler_Instance();
    profiler.setAction(NEW_PROFILE);
    profiler.setProfileName(QString());
    bool modal = true;
    profiler.ShowSnes9X(&modal);
    // The name is read after ShowSnes9X returns; a cancelled or blank name leaves the game's
    // profile as it was.
    const QString name = profiler.ProfileName().trimmed();
    if (!name.isEmpty()) library().setProfile(CurrentGame, name);
}

// Drops the current row from the shown list only, not from the library, then selects the row that
// took its place, or the new last row. Example: removing row 4 of 5 leaves 4 rows, so row 3 is
// selected.
void frmMain::removeSelectedFromList()
{
    // A search result stays listed with its new group, or goes when it no longer matches.
    if (filterActive()) {
        applyFilter();
        return;
    }
    // With no current row, row 0 is the one removed.
    int index = qMax(0, m_lstGameList->currentRow());
    {
        // The view's own signals, currentRowChanged among them, are blocked while the row goes.
        // The new row is then set and handled explicitly below.
        const QSignalBlocker quiet(m_lstGameList);
        m_games->removeRowAt(index);
    }
    if (index >= m_lstGameList->count()) index = m_lstGameList->count() - 1;
    if (m_lstGameList->count() == 0) {
        // An empty list shows the configured no-snapshot picture, or no picture when that setting
        // is empty.
        showPicture(Settings.Snapshots_NoSnapPic.isEmpty() ? QString() : ShortPathName(Settings.Snapshots_NoSnapPic));
        return;
    }
    m_lstGameList->setCurrentRow(index);
    lstGameList_Click();
}

// Moves the current game to a group. groupEntry true uses the selector's spelling of target, or
// target as given when it is not found; false uses the fixed group. Afterwards the selector
// follows the game if AutoSwitchGroup is set; otherwise a shown group loses the row.
void frmMain::sendTo(const QString& target, bool groupEntry)
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    // While searching, the game's own group is the one shown.
    if (target.compare(game->Group, Qt::CaseInsensitive) == 0) return;
    AddToEventLog(QStringLiteral("Sent \"") + game->Title + QStringLiteral("\" to \"") + target + QStringLiteral("\""));
    if (groupEntry) {
        const qint16 index = GroupList_Search(target);
        library().setGroup(CurrentGame, index >= 0 ? GroupList[index] : target);
    } else {
        library().setGroup(CurrentGame, UngroupedGroup);
    }
    // Here any nonzero AutoSwitchGroup counts as on. A target that is not in the selector leaves
    // the selector where it was.
    if (Settings.AutoSwitchGroup != 0 && !filterActive()) {
        const int index = cboGroupList_SearchIndex(target);
        if (index >= 0) m_cboGroupList->setCurrentIndex(index);
    } else if (shownList().isGroup()) {
        // A play-history list keeps the game whatever its group.
        removeSelectedFromList();
    }
    // Only a send to a named group calls lstGameList_Click here.
    if (groupEntry) lstGameList_Click();
}

// Index is the position the entry had when its handler was connected; the entry's current text is
// the target.
void frmMain::mnuSendToGroup_Group_Click(int Index)
{
    if (Index < 0 || Index >= m_groupEntries.size()) return;
    sendTo(m_groupEntries[Index]->text(), true);
}

void frmMain::mnuSendToGroup_FixedGroup_Click() { sendTo(UngroupedGroup, false); }

// Asks for a caption. When GroupList_AddAnswered refuses the answer, nothing changes. The selector
// is rebuilt with the new group before the game is moved into it.
void frmMain::mnuSendToGroup_NewGroup_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    const ShownList shown = shownList();
    const std::optional<QString> answer =
        InputBox(tr("Enter the new group's caption:"), tr("Create Group"));
    if (!GroupList_AddAnswered(answer)) return;
    const QString name = *answer;
    cboGroupList_AddGroupList();
    library().setGroup(CurrentGame, name);
    // With AutoSwitchGroup exactly 1 and no search, the selector moves to the new group. Otherwise
    // it is set back quietly on the list shown before, which the rebuild may have moved, and the
    // game's row is dropped from that list.
    if (Settings.AutoSwitchGroup == 1 && !filterActive()) {
        m_cboGroupList->setCurrentIndex(cboGroupList_SearchIndex(name));
    } else {
        {
            const QSignalBlocker quiet(m_cboGroupList);
            m_cboGroupList->setCurrentIndex(cboGroupList_SearchIndex(shown));
        }
        removeSelectedFromList();
    }
}

// Removes the game from the library (its file stays) and pushes its file and title onto m_removed
// for undo. The notice comes from a scope guard, so it is given on the search path's early return
// and at the normal end alike, after the list was redrawn.
void frmMain::mnuRomMenu_Remove_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    const int noted = m_lstGameList->currentRow();
    AddToEventLog(QStringLiteral("Removed Game From List: ") + game->Title);
    m_removed.append({CurrentGame, game->Title});
    m_undoRemove->setEnabled(true);
    const QString caption = library().plainCaption(*game);
    library().remove(CurrentGame);
    const auto sayWhere = qScopeGuard([this, caption] {
        say(tr("\"%1\" was removed from the list (its file stays). Ctrl+Z (Edit > Undo Remove) brings it back, "
               "as does Options > Removed Games...").arg(caption));
    });
    if (filterActive()) {
        applyFilter();
        return;
    }
    lstGameList_AddGameList(shownList());
    // Selects the row above the removed one, else row 0. Example: removing row 3 selects row 2;
    // removing row 0 selects row 0, the game that came after it.
    if (m_lstGameList->count() > 1 && noted > 0)
        m_lstGameList->setCurrentRow(noted - 1);
    else if (m_lstGameList->count() > 0)
        m_lstGameList->setCurrentRow(0);
    lstGameList_Click();
}

// Takes removals newest first until one is brought back; those the library refuses are dropped on
// the way. Each call restores at most one game, and the undo action is disabled once none are
// left.
void frmMain::mnuEdit_UndoRemove_Click()
{
    while (!m_removed.isEmpty()) {
        const auto [file, caption] = m_removed.takeLast();
        if (!library().unremove(file, caption)) continue; // brought back another way meanwhile, or gone with a scan
        // Undo stays enabled while more removals are stacked.
        m_undoRemove->setEnabled(!m_removed.isEmpty());
        AddToEventLog(QStringLiteral("Removal undone: ") + caption);
        if (filterActive()) applyFilter();
        else showGroupSelecting(file);
        lstGameList_Click();
        say(tr("\"%1\" is back in the list.").arg(caption));
        return;
    }
    m_undoRemove->setEnabled(false);
}

// Works only for IPS files. The file dialog starts at the base chosen before, or in the patch's
// folder. A cancel or an empty answer changes nothing. A file that is not a regular file, or that
// is itself a patch, is refused with a message.
void frmMain::mnuRomMenu_PatchBase_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game || Patch_FormatOfName(game->Filename) != PatchFormat::Ips) return;
    const GameFile patch = CurrentGame;
    const QString chosen = PatchBase_Chosen(patch);
    const std::optional<QString> base = prompts().openFileName(
        tr("Choose the game %1 patches").arg(game->Filename), chosen.isEmpty() ? patch.Folder : chosen,
        {tr("SNES Games (*.sfc *.smc *.swc *.fig *.058 *.078 *.1 *.zip *.7z)"), tr("All Files (*)")});
    if (!base || base->isEmpty()) return;
    if (!IsRegularFile(*base) || IsPatchFileName(*base)) {
        MsgBox(tr("%1 is not a game file this patch can apply to.").arg(*base), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    PatchBase_Choose(patch, *base);
    // A base chosen by hand is the one meant: the version played before no longer counts.
    PatchBase_KeepPlayedCrc(patch, std::nullopt);
    say(tr("%1 patches %2.").arg(library().plainCaption(*game), *base));
}

void frmMain::mnuRomMenu_Rename_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    // The answer is trimmed. A cancel gives an empty string, so cancelling, a blank answer and the
    // same caption ignoring case all leave the game unchanged.
    const QString answer = InputBox(tr("Enter a new caption for:") + vbCrLf + vbCrLf + game->Title, tr("Rename"), game->Title)
                               .value_or(QString())
                               .trimmed();
    if (answer.isEmpty() || answer.compare(game->Title, Qt::CaseInsensitive) == 0) return;
    if (answer.contains(QLatin1Char(';'))) {
        MsgBox(tr("A caption cannot hold \";\": it separates what is stored of each game. The caption stays %1.").arg(game->Title),
               MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The rename is refused when any game already holds the caption.
    if (!library().withCaption(answer).isEmpty()) {
        MsgBox(tr("Caption cannot be renamed, the caption you entered is already used."));
        return;
    }
    library().setCaption(CurrentGame, answer);
    replaceSelectedCaption(answer);
    AddToEventLog(game->Filename + QStringLiteral(" Caption Changed"));
}

// The caption argument is not read; the list is rebuilt from the library. The function is also
// connected to frmRomInfo::captionChanged.
void frmMain::replaceSelectedCaption(const QString&)
{
    // The game's new caption takes its place in the list's order; the game stays selected.
    if (filterActive()) {
        applyFilter();
        return;
    }
    showGroupSelecting(CurrentGame);
    lstGameList_Click();
}

// Shows a modal information window. For an archive, the user may unpack it so the window can read
// internal data. RomFilename and RomPath then point to the unpacked copy, while DisplayFilename
// and DisplayPath keep the archive's name and folder.
void frmMain::mnuRomMenu_GameInfo_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    frmRomInfo info(this, mediaPictures());
    connect(&info, &frmRomInfo::captionChanged, this, &frmMain::replaceSelectedCaption);
    info.SelGame = CurrentGame;
    info.RomCaption = game->Title;
    info.RomFilename = game->Filename;
    info.RomGroup = game->Group;
    info.RomPath = CurrentGame.Folder;
    const bool zipped = IsArchiveFileName(game->Filename);
    if (zipped) {
        if (MsgBox(tr("The file you are requesting information for is compressed.") + vbCrLf + vbCrLf +
                       tr("Do you want to decompress it and retrieve the additional internal data?"),
                   MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes) {
            WaitCursor hourglass;
            info.RomFilename = LaunchEmu_Unpack(CurrentGame.path(), &info.RomPath);
            AddToEventLog(QStringLiteral("Decompressed: ") + CurrentGame.path());
        } else {
            // Declining tells the window not to read the internal data.
            info.ExtractData = false;
        }
    }
    info.DisplayFilename = game->Filename;
    info.DisplayPath = CurrentGame.Folder;
    info.showModal();
    // Unpacked files are flushed only for an archive whose data was asked for, and only after the
    // window has closed.
    if (info.ExtractData && zipped) ExtractGame_Flush();
}

// Picks an image and refuses one that IsSameSnapshot matches to the game's current snapshot. After
// a yes, it replaces the game's snapshots with the image, then refreshes the game's display.
void frmMain::mnuSnapshot_Change_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    const QString folder = NormalisedSnapshotFolder();
    const std::optional<QString> picked =
        prompts().openFileName(tr("Pick New Snapshot"), folder, SnapshotFilters());
    if (!picked || picked->isEmpty()) return;
    if (IsSameSnapshot(game->Filename, *picked)) {
        const QString twoBreaks = vbCrLf + vbCrLf;
        MsgBox(tr("Can't Change Snapshot, Source appears to match target") + twoBreaks +
               tr("REASON: The snapshot you picked is already used by the selected game.") + twoBreaks +
               tr("If your sure the snapshot you chose is not being displayed it may be because you have "
                  "multiple snapshot files for the selected game in the snapshot folder. (for example "
                  "'ff3.bmp' and 'ff3.gif')") +
               twoBreaks +
               tr("SOLUTION: Look through the images in the snapshot folder and delete any images the have "
                  "the same base filename (filename without extension) and delete the ones you don't want "
                  "used."));
        return;
    }
    if (MsgBox(tr("Warning, replacing the snapshot with the one you have chosen will permanently delete "
                  "all previous snapshots for this game.") +
                   vbCrLf + vbCrLf + tr("Are you sure you want to replace it?"),
               MsgButtons::YesNo, MsgIcon::Exclamation, tr("Warning")) != MsgResult::Yes)
        return;
    {
        WaitCursor hourglass;
        ChangeSnapshot(game->Filename, *picked);
    }
    lstGameList_Click();
}

void frmMain::mnuSnapshot_Edit_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    // Empty when the game has no snapshot.
    const QString snapshot = FindSnapshot(game->Filename);
    if (snapshot.isEmpty()) {
        MsgBox(tr("Cannot open snapshot, none exist."), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    ShellOpenDocument(snapshot);
    lstGameList_Click();
}

void frmMain::mnuSnapshot_Remove_Click()
{
    const Game* game = selectedGame(CurrentGame);
    if (!game) return;
    const QString snapshot = FindSnapshot(game->Filename);
    // With no snapshot found nothing is done, not even the refresh.
    if (snapshot.isEmpty()) return;
    ShellRecycleFile(snapshot);
    lstGameList_Click();
}

// The state entries of one slot followed by its battery-save entry. An index outside the three
// slots gives no state entries and a null entry, from QList::value.
QList<QAction*> frmMain::saveStateEntries(int emulator) const
{
    return m_stateEntries.value(emulator) + QList<QAction*>{m_sramEntries.value(emulator)};
}

// Refreshes the three slot submenus before the menu shows. Scanned states come first; a slot for
// which SaveFiles_SlotMenu reports Touched uses that result instead. State entries are added as
// needed; battery-save entries change only for touched slots.
void frmMain::mnuSaveStates_Click()
{
    // Builds the menu if needed, so the entry lists used below exist.
    mnuRomMenu();
    QVector<EmulatorSaveStates> states = SaveStates_Scan(CurrentGame);
    // A slot played by a program shows that program's own files for the game.
    const GameNames names = SaveFiles_GameNames(CurrentGame);
    for (int e = 0; e < 3; ++e)
        if (EmulatorSaveStates played = SaveFiles_SlotMenu(names, qint16(e)); played.Touched) states[e] = played;
    for (int e = 0; e < 3; ++e) {
        QList<QAction*>& entries = m_stateEntries[e];
        QMenu* menu = m_saveStateMenus[e];
        // The slot with its program, its first letter the menu's key.
        menu->setTitle(QLatin1Char('&') + Emulators_SlotCaption(qint16(e)));
        const QVector<SaveStateEntry>& wanted = states[e].States;
        for (int i = 0; i < wanted.size(); ++i) {
            if (i >= entries.size()) {
                QAction* entry = new QAction(menu);
                entry->setObjectName(entries.first()->objectName());
                // actions().at(entries.size()) is the separator: the state entries are the
                // submenu's first actions. Example: with one entry, actions are State, separator,
                // SRAM, so at(1) is the separator and the new entry goes before it.
                menu->insertAction(menu->actions().at(entries.size()), entry);
                connect(entry, &QAction::triggered, this, [entry] { SaveStates_Click(entry->data().toString()); });
                entries.append(entry);
            }
            entries[i]->setText(wanted[i].Caption);
            entries[i]->setEnabled(wanted[i].Enabled);
            // The tag goes into the entry's data, where the triggered handler reads it.
            entries[i]->setData(wanted[i].Tag);
        }
        // Untouched slots keep their battery-save entry as it was.
        if (!states[e].Touched) continue;
        QAction* sram = m_sramEntries[e];
        sram->setText(states[e].Sram.Caption);
        sram->setEnabled(states[e].Sram.Enabled);
        sram->setChecked(states[e].Sram.Checked);
        sram->setData(states[e].Sram.Tag);
    }
}
