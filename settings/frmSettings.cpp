/*
 * Builds the tabbed settings dialog and keeps most of its fields written straight through to the
 * global Settings, Emulators and game-folder list. The constructor lays out the pages, fills five
 * of them through LoadTabSettings and only then connects most handlers, so filling the widgets
 * does not write back. The emulator-slot combo drives cboEmulators_Click, which fills the slot's
 * fields and calls showProgram. showProgram rebuilds the program choices from programs found once
 * per dialog, switches between the launch-file and program-folder pages, and relabels the slots.
 * Closing exports the settings, and done also saves the media choice and reports changed media or
 * facts.
 */
#include "settings/frmSettings.h"

#include "settings/language.h"

#include "facts/frmFactsPage.h"
#include "media/frmMediaPage.h"

#include "Snes9X_Profiler.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/prompts.h"
#include "settings/profilerinstance.h"
#include "ground/waitcursor.h"
#include "frmSnes9X.h"
#include "ground/modWinAPI.h"
#include "library/modGameList.h"
#include "library/modGameScan.h"
#include "library/modGroupList.h"
#include "library/modListStorage.h"
#include "settings/emulatorkinds.h"
#include "settings/modEmulatorPrograms.h"
#include "settings/modEmulators.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Settings keeps these switches as 16-bit integers, so a checkbox becomes 1 or 0.
qint16 flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// A folder with one trailing separator, kept as the file system spells it.
// A form row whose field is a box with its button: the label names the box (a screen reader
// says it, Alt and the label's letter go there) and the "..." button says what it chooses.
void nameFieldsByTheirLabels(QWidget* Dialog)
{
    // Only rows whose field is a nested layout need this, because QFormLayout's addRow with a
    // single widget already sets the label's buddy.
    for (QFormLayout* form : Dialog->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole) ? form->itemAt(row, QFormLayout::LabelRole)->widget() : nullptr);
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            if (!label || !field || !field->layout() || label->buddy()) continue;
            // Every '&' and ':' is removed, so "&Save Folder:" becomes "Save Folder" for the
            // button's name "Choose: Save Folder".
            const QString named = label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
            for (int i = 0; i < field->layout()->count(); ++i) {
                QWidget* widget = field->layout()->itemAt(i)->widget();
                if (!widget) continue;
                // Only the first line edit or combo in the row becomes the buddy. A "..." button
                // is named after the label instead.
                if (!label->buddy() && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget))) label->setBuddy(widget);
                else if (auto* button = qobject_cast<QPushButton*>(widget); button && button->text() == QLatin1String("..."))
                    button->setAccessibleName(frmSettings::tr("Choose: %1").arg(named));
            }
        }
    }
}

QString folderText(const QString& folder)
{
    // An empty folder stays empty, so nothing becomes just a separator. A folder already ending in
    // PathSeparator is left as it is, and any other folder gets one appended.
    return folder.isEmpty() || folder.endsWith(PathSeparator) ? folder : folder + PathSeparator;
}
} // namespace

frmSettings::frmSettings(QWidget* owner, const MediaChoice& Media) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Settings"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("sstabSettings"));

    // A field that takes the room, with its button beside it.
    auto withButton = [](QWidget* field, QWidget* button) {
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(button);
        return row;
    };
    // Creates folder box m_folders[index] with its browse button. The indexes match folderEdited's
    // switch: 0 snapshot, 1 export, 2 unzip, 3 SPC, 4 emulator folder, 5 emulator save folder.
    auto folderRow = [this, withButton](int index, QWidget* page) {
        m_folders[index] = new QLineEdit(page);
        m_folders[index]->setObjectName(QStringLiteral("txtFolders_%1").arg(index));
        auto* browse = new QPushButton(tr("..."), page);
        browse->setObjectName(QStringLiteral("cmdFolders_%1").arg(index));
        browse->setAutoDefault(false);
        connect(browse, &QPushButton::clicked, this, [this, index] { cmdFolders_Click(index); });
        connect(m_folders[index], &QLineEdit::textChanged, this,
                [this, index](const QString& text) { m_folders[index]->setToolTip(text); });
        // Typing only refreshes the tooltip. The folder is committed through folderEdited when
        // editing finishes, so the unzip check runs once per edit rather than on every keystroke.
        connect(m_folders[index], &QLineEdit::editingFinished, this, [this, index] { folderEdited(index); });
        return withButton(m_folders[index], browse);
    };

    // Emulators
    auto* emulators = new QWidget;
    // The rows keep their own heights however tall the window is (another page may make it
    // tall), so that choosing another slot moves nothing.
    auto* emulatorPage = new QVBoxLayout(emulators);
    auto* emulatorForm = new QFormLayout;
    emulatorPage->addLayout(emulatorForm);
    emulatorPage->addStretch(1);
    m_emulatorForm = emulatorForm;
    m_emulators = new QComboBox(emulators);
    m_emulators->setObjectName(QStringLiteral("cboEmulators"));
    // "Slot: program" whole in every language.
    m_emulators->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    emulatorForm->addRow(tr("Emulator:"), m_emulators);
    // The program that plays the slot: one found on this machine, one chosen, or launch files.
    m_program = new QComboBox(emulators);
    m_program->setObjectName(QStringLiteral("cboProgram"));
    auto* programButton = new QPushButton(tr("&Program..."), emulators);
    programButton->setObjectName(QStringLiteral("cmdProgram"));
    programButton->setAutoDefault(false);
    emulatorForm->addRow(tr("Plays with:"), withButton(m_program, programButton));
    m_programFound = new QLabel(emulators);
    m_programFound->setObjectName(QStringLiteral("lblProgramFound"));
    m_programFound->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_programFound->setWordWrap(true);
    m_programFound->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for four lines whichever wording it shows, so that the rows below stay where they
    // are when another slot is chosen; the whole text is its tooltip too.
    m_programFound->setFixedHeight(4 * m_programFound->fontMetrics().lineSpacing() + 2);
    emulatorForm->addRow(QString(), m_programFound);
    // The program's own switches, each its own argument before the game.
    m_programOptions = new QLineEdit(emulators);
    m_programOptions->setObjectName(QStringLiteral("txtProgramOptions"));
    m_programOptions->setPlaceholderText(tr("for example -video.fs 1"));
    m_programOptions->setToolTip(tr("Switches of the program itself, split as a shell would (quotes kept), placed before the game."));
    emulatorForm->addRow(tr("&Options:"), m_programOptions);
    // textEdited fires only for typing, never for setText, so showProgram filling the box does not
    // store anything. Options are kept only for a slot with a program path, since launch files
    // take none.
    connect(m_programOptions, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (EmulatorDefinition* emulator = selectedEmulator(); emulator && !emulator->Program.Path.isEmpty())
            emulator->Program.Options = text;
    });
    connect(m_program, &QComboBox::activated, this, &frmSettings::cboProgram_Click);
    connect(programButton, &QPushButton::clicked, this, &frmSettings::cmdProgram_Click);
    // Programs are found once per dialog. Their positions in m_found become the item data of
    // m_program, and cboProgram_Click relies on those positions.
    m_found = FindEmulatorPrograms(EmulatorSearch_Default());
    m_launchFiles = new QLabel(emulators);
    m_launchFiles->setObjectName(QStringLiteral("lblLaunchFiles"));
    emulatorForm->addRow(QString(), m_launchFiles);
    // The launch files' folders, or a program's own (where its configuration says: shown, not
    // asked for), in one place, so that the rows around stay where they are.
    m_folderPages = new QStackedWidget(emulators);
    m_folderPages->setObjectName(QStringLiteral("stkFolders"));
    auto* launchPage = new QWidget(m_folderPages);
    auto* launchForm = new QFormLayout(launchPage);
    launchForm->setContentsMargins(0, 0, 0, 0);
    launchForm->addRow(tr("Folder:"), folderRow(4, launchPage));
    launchForm->addRow(tr("Save Folder:"), folderRow(5, launchPage));
    auto* programPage = new QWidget(m_folderPages);
    auto* programForm = new QFormLayout(programPage);
    programForm->setContentsMargins(0, 0, 0, 0);
    m_programFolders = new QLabel(programPage);
    m_programFolders->setObjectName(QStringLiteral("lblProgramFolders"));
    m_programFolders->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_programFolders->setWordWrap(true);
    programForm->addRow(tr("Its folders:"), m_programFolders);
    m_folderPages->addWidget(launchPage);
    m_folderPages->addWidget(programPage);
    emulatorForm->addRow(m_folderPages);
    m_defaultSettings = new QLineEdit(emulators);
    m_defaultSettings->setObjectName(QStringLiteral("txtDefaultSettings"));
    m_defaultSettingsButton = new QPushButton(tr("Settings..."), emulators);
    m_defaultSettingsButton->setObjectName(QStringLiteral("cmdDefaultSettings"));
    emulatorForm->addRow(tr("Default Settings Profile:"), withButton(m_defaultSettings, m_defaultSettingsButton));
    m_defaultEmu = new QComboBox(emulators);
    m_defaultEmu->setObjectName(QStringLiteral("cboDefaultEmu"));
    m_emuSettings = new QPushButton(tr("Settings..."), emulators);
    m_emuSettings->setObjectName(QStringLiteral("cmdEmuSettings"));
    emulatorForm->addRow(tr("Default:"), withButton(m_defaultEmu, m_emuSettings));
    m_tabs->addTab(emulators, tr("Emulators"));

    // General Options
    auto* general = new QWidget;
    auto* generalLayout = new QFormLayout(general);
    generalLayout->addRow(tr("Export Folder:"), folderRow(1, general));
    generalLayout->addRow(tr("Unzip Folder:"), folderRow(2, general));
    m_maxGames = new QSpinBox(general);
    m_maxGames->setObjectName(QStringLiteral("spnMaxGames"));
    // The spin box stays between the default and the largest list size. Each change is written to
    // Settings at once.
    m_maxGames->setRange(DefaultGameListSize, MaxGameListSize);
    m_maxGames->setSingleStep(1000);
    m_maxGames->setToolTip(tr("How many games the list holds; a larger number takes effect at the next start."));
    connect(m_maxGames, &QSpinBox::valueChanged, this, [](int value) { Settings.MaxGames = value; });
    generalLayout->addRow(tr("Most games:"), m_maxGames);
    // QT_TR_NOOP only marks the captions for translation; tr() translates them when each box is
    // made. The array order matches m_general and the connections to Settings further down.
    const char* const generalCaptions[] = {QT_TR_NOOP("Use Base Filenames For Unreadable Captions"),
                                           QT_TR_NOOP("Clicking Entry in Save State Menu Deletes File"),
                                           QT_TR_NOOP("Enable ROM Shortcut/Batch File Support"),
                                           QT_TR_NOOP("Auto Switch To \"Send To Group...\"")};
    const char* const generalTips[] = {
        QT_TR_NOOP("If checked, Game captions which cannot be retrieved from within the ROM will be replaced with the "
        "filename of the ROM without the extension."),
        QT_TR_NOOP("If checked, Clicking an entry in the \"Save State\" menu will delete the save file."),
        QT_TR_NOOP("If checked, Shortcut/Batch files named after the ROM you are launching will be launched instead (If "
        "possible)"),
        QT_TR_NOOP("If checked, Automaically switches to the group you send a game to.")};
    for (int i = 0; i < 4; ++i) {
        m_general[i] = new QCheckBox(tr(generalCaptions[i]), general);
        m_general[i]->setObjectName(QStringLiteral("chkGeneralSetting_%1").arg(i));
        m_general[i]->setToolTip(tr(generalTips[i]));
        generalLayout->addRow(m_general[i]);
    }
    m_showCommandLine = new QCheckBox(tr("Show the Command Line Before Each Game"), general);
    m_showCommandLine->setObjectName(QStringLiteral("chkShowCommandLine"));
    m_showCommandLine->setToolTip(tr("If checked, the command line that starts a game is shown in a box first "
                                                 "(it is always written to the event log)."));
    connect(m_showCommandLine, &QCheckBox::clicked, this, [this] { Settings.ShowCommandLine = flag(m_showCommandLine); });
    generalLayout->addRow(m_showCommandLine);
    m_defaultGroup = new QComboBox(general);
    m_defaultGroup->setObjectName(QStringLiteral("cboDefaultGroup"));
    generalLayout->addRow(tr("Default Group:"), m_defaultGroup);
    // The language of the next start (System follows the desktop); kept at once.
    auto* language = new QComboBox(general);
    language->setObjectName(QStringLiteral("cboLanguage"));
    // The languages by their own names; the first is the desktop's, said in the language shown.
    for (const QString& choice : Language_Choices())
        language->addItem(choice == Language_Choices().first() ? tr("The desktop's language") : choice, choice);
    // A stored language that is not among the choices gives indexOf -1, which max turns into the
    // first entry, the desktop's language.
    language->setCurrentIndex(std::max<int>(0, int(Language_Choices().indexOf(Language_Setting()))));
    language->setToolTip(tr("The language of Cartobox's windows, from the next start."));
    // This is connected after the current index is set, so opening the dialog does not rewrite the
    // language setting.
    connect(language, &QComboBox::currentIndexChanged, this,
            [language](int index) { Language_SetSetting(language->itemData(index).toString()); });
    generalLayout->addRow(tr("Language:"), language);
    m_tabs->addTab(general, tr("General Options"));

    // ROM Folders
    auto* folders = new QWidget;
    auto* folderLayout = new QVBoxLayout(folders);
    m_romFolders = new QListWidget(folders);
    m_romFolders->setObjectName(QStringLiteral("lstRomFolders"));
    m_romFolders->setAccessibleName(tr("Game folders"));
    m_romCount = new QLabel(folders);
    m_romCount->setObjectName(QStringLiteral("lblRomCount"));
    auto* add = new QPushButton(tr("&Add..."), folders);
    add->setObjectName(QStringLiteral("cmdRomFolders_Add"));
    m_remove = new QPushButton(tr("&Remove"), folders);
    m_remove->setObjectName(QStringLiteral("cmdRomFolders_Remove"));
    auto* folderButtons = new QHBoxLayout;
    folderButtons->addWidget(m_romCount, 1);
    folderButtons->addWidget(add);
    folderButtons->addWidget(m_remove);
    folderLayout->addWidget(m_romFolders);
    folderLayout->addLayout(folderButtons);
    m_tabs->addTab(folders, tr("ROM Folders"));

    // Snapshot Options
    auto* snapshots = new QWidget;
    auto* snapshotLayout = new QFormLayout(snapshots);
    snapshotLayout->addRow(tr("Snapshot Folder:"), folderRow(0, snapshots));
    m_noSnapPic = new QLineEdit(snapshots);
    m_noSnapPic->setObjectName(QStringLiteral("txtNoSnapPic"));
    auto* pick = new QPushButton(tr("..."), snapshots);
    pick->setObjectName(QStringLiteral("cmdPickNoSnapFile"));
    snapshotLayout->addRow(tr("No Snapshot Pic:"), withButton(m_noSnapPic, pick));
    const char* const snapshotCaptions[] = {QT_TR_NOOP("Show Snapshots"), QT_TR_NOOP("Enable Snapshot Wizard"),
                                            QT_TR_NOOP("Hide wizard if game has snapshot"),
                                            QT_TR_NOOP("Automatically use first new snapshot found"),
                                            QT_TR_NOOP("Rename all new snapshots found")};
    for (int i = 0; i < 5; ++i) {
        m_snapshot[i] = new QCheckBox(tr(snapshotCaptions[i]), snapshots);
        m_snapshot[i]->setObjectName(QStringLiteral("chkSnapshotSetting_%1").arg(i));
        snapshotLayout->addRow(m_snapshot[i]);
    }
    m_tabs->addTab(snapshots, tr("Snapshot Options"));

    // SPC Options
    auto* spc = new QWidget;
    auto* spcLayout = new QFormLayout(spc);
    spcLayout->addRow(tr("SPC Folder:"), folderRow(3, spc));
    const char* const spcCaptions[] = {QT_TR_NOOP("Use SPC Wizard"), QT_TR_NOOP("Show SPC Menu"), QT_TR_NOOP("Display SPC List")};
    for (int i = 0; i < 3; ++i) {
        m_spc[i] = new QCheckBox(tr(spcCaptions[i]), spc);
        m_spc[i]->setObjectName(QStringLiteral("chkSpcSetting_%1").arg(i));
        spcLayout->addRow(m_spc[i]);
    }
    auto* openWith = new QGroupBox(tr("Open With"), spc);
    auto* openLayout = new QFormLayout(openWith);
    m_openWith[0] = new QRadioButton(tr("Program:"), openWith);
    m_openWith[1] = new QRadioButton(tr("Associated Program"), openWith);
    m_spcApp = new QLineEdit(openWith);
    m_spcApp->setObjectName(QStringLiteral("txtSPCApp"));
    m_spcBrowse = new QPushButton(tr("..."), openWith);
    m_spcBrowse->setObjectName(QStringLiteral("cmdSPCApp_BrowseForApp"));
    openLayout->addRow(m_openWith[0], withButton(m_spcApp, m_spcBrowse));
    m_spcParams = new QLineEdit(openWith);
    m_spcParams->setObjectName(QStringLiteral("txtSPCApp_Params"));
    openLayout->addRow(tr("Parameters:"), m_spcParams);
    openLayout->addRow(m_openWith[1]);
    spcLayout->addRow(openWith);
    m_tabs->addTab(spc, tr("SPC Options"));
    m_media = new frmMediaPage(Media, m_tabs);
    m_media->setObjectName(QStringLiteral("pageMedia"));
    m_tabs->addTab(m_media, tr("Media"));
    m_factsPage = new frmFactsPage(m_tabs);
    m_factsPage->setObjectName(QStringLiteral("pageFacts"));
    m_tabs->addTab(m_factsPage, tr("Facts"));

    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // Every tab's name shows without scroll arrows and every page whole, at any font size.
    const QMargins margins = layout->contentsMargins();
    // The width is the tab bar's wanted width plus the layout margins, two frame widths and 8
    // pixels of slack.
    const int tabsWide = m_tabs->tabBar()->sizeHint().width() + margins.left() + margins.right() +
                         2 * m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_tabs) + 8;
    setMinimumWidth(tabsWide);
    // The window is at least 560 by 400 and never smaller than its size hint or the width the tabs
    // need.
    resize(QSize(560, 400).expandedTo(sizeHint()).expandedTo(QSize(tabsWide, 0)));

    AddToEventLog(vbCrLf + QStringLiteral("=== Loaded ") + windowTitle() + QStringLiteral(" ==="));
    // The Media and Facts tabs are not loaded here; LoadTabSettings only knows these five names.
    for (const char* tab : {"Emulators", "General Options", "ROM Folders", "Snapshot Options", "SPC Options"})
        LoadTabSettings(QLatin1String(tab));

    // This is connected after the combos are filled so loading does not fire it. The explicit
    // cboEmulators_Click at the end then fills the page for the first slot.
    connect(m_emulators, &QComboBox::currentIndexChanged, this, &frmSettings::cboEmulators_Click);
    connect(m_defaultEmu, &QComboBox::activated, this, &frmSettings::cboDefaultEmu_Click);
    connect(m_defaultGroup, &QComboBox::activated, this, &frmSettings::cboDefaultGroup_Click);
    connect(m_general[0], &QCheckBox::clicked, this, [this] { Settings.UseBaseFilenames = flag(m_general[0]); });
    connect(m_general[1], &QCheckBox::clicked, this, [this] { Settings.StateClickDeletes = flag(m_general[1]); });
    connect(m_general[2], &QCheckBox::clicked, this, [this] { Settings.RomBatchFileSupport = flag(m_general[2]); });
    connect(m_general[3], &QCheckBox::clicked, this, [this] { Settings.AutoSwitchGroup = flag(m_general[3]); });
    // Showing snapshots also emits layoutChanged, so listeners outside the dialog can react to it.
    connect(m_snapshot[0], &QCheckBox::clicked, this, [this] {
        Settings.Snapshots_Show = flag(m_snapshot[0]);
        emit layoutChanged();
    });
    connect(m_snapshot[1], &QCheckBox::clicked, this, [this] { Settings.Snapshots_UseWizard = flag(m_snapshot[1]); });
    connect(m_snapshot[2], &QCheckBox::clicked, this, [this] { Settings.Snapshots_HideIfPicExists = flag(m_snapshot[2]); });
    connect(m_snapshot[3], &QCheckBox::clicked, this, [this] { Settings.Snapshots_AutoUse1st = flag(m_snapshot[3]); });
    connect(m_snapshot[4], &QCheckBox::clicked, this, [this] { Settings.Snapshots_AutoRenameAll = flag(m_snapshot[4]); });
    connect(m_spc[0], &QCheckBox::clicked, this, [this] { Settings.SPC_UseWizard = flag(m_spc[0]); });
    connect(m_spc[1], &QCheckBox::clicked, this, [this] { Settings.SPC_ShowMenu = flag(m_spc[1]); });
    connect(m_spc[2], &QCheckBox::clicked, this, [this] { Settings.SPC_DisplayList = flag(m_spc[2]); });
    connect(m_openWith[0], &QRadioButton::toggled, this, &frmSettings::optOpenWith_Click);
    // SPC_App is kept as "program;parameters" and rebuilt from both boxes whichever one changes.
    // LoadTabSettings splits it with GetField fields 1 and 2.
    connect(m_spcApp, &QLineEdit::textChanged, this,
            [this] { Settings.SPC_App = m_spcApp->text() + QLatin1Char(';') + m_spcParams->text(); });
    connect(m_spcParams, &QLineEdit::textChanged, this,
            [this] { Settings.SPC_App = m_spcApp->text() + QLatin1Char(';') + m_spcParams->text(); });
    connect(m_noSnapPic, &QLineEdit::textChanged, this, [this](const QString& text) { m_noSnapPic->setToolTip(text); });
    connect(m_noSnapPic, &QLineEdit::editingFinished, this, [this] { Settings.Snapshots_NoSnapPic = m_noSnapPic->text(); });
    connect(m_defaultSettings, &QLineEdit::editingFinished, this, [this] {
        // The profile name is stored trimmed, on the selected slot only.
        if (EmulatorDefinition* emulator = selectedEmulator()) emulator->DefaultProfile = m_defaultSettings->text().trimmed();
    });
    connect(pick, &QPushButton::clicked, this, &frmSettings::cmdPickNoSnapFile_Click);
    connect(m_romFolders, &QListWidget::currentRowChanged, this, &frmSettings::lstRomFolders_Click);
    connect(add, &QPushButton::clicked, this, &frmSettings::cmdRomFolders_Add_Click);
    connect(m_remove, &QPushButton::clicked, this, &frmSettings::cmdRomFolders_Remove_Click);
    connect(m_spcBrowse, &QPushButton::clicked, this, &frmSettings::cmdSPCApp_BrowseForApp_Click);
    connect(m_emuSettings, &QPushButton::clicked, this, &frmSettings::cmdEmuSettings_Click);
    // Both settings buttons open the same Snes9X profile editor.
    connect(m_defaultSettingsButton, &QPushButton::clicked, this, &frmSettings::cmdEmuSettings_Click);
    connect(close, &QPushButton::clicked, this, &frmSettings::cmdClose_Click);
    nameFieldsByTheirLabels(this);
    // This fills the emulator page, program list and slot names for the slot selected while
    // loading.
    cboEmulators_Click();
}

frmSettings::~frmSettings()
{
    AddToEventLog(QStringLiteral("=== Unloaded frmSettings ===") + vbCrLf);
}

namespace {
// This reader is shared by every dialog and stays null until setProgramFolders is called;
// showProgram then falls back to a fixed wording.
frmSettings::ProgramFolders s_programFolders = nullptr;
}

void frmSettings::setProgramFolders(ProgramFolders Reader) { s_programFolders = Reader; }

// Only each item's text changes. The item data keeps the slot's plain name, so selectedEmulator
// and findData keep working after relabelling. Items whose name no longer matches a slot keep
// their text.
void frmSettings::nameSlots()
{
    // "Nlke slot: RetroArch bsnes-mercury balanced": what a slot name stands for, said where it is chosen.
    for (int i = 0; i < m_emulators->count(); ++i) {
        const qint16 slot = Emulators_Search(m_emulators->itemData(i).toString());
        if (slot >= 0) m_emulators->setItemText(i, tr("%1 slot: %2").arg(Emulators[slot].Name, Emulators_PlayedBy(slot)));
    }
}

// The pointer refers into the global Emulators. It is null when the current item's name matches no
// slot, including when the combo is empty.
EmulatorDefinition* frmSettings::selectedEmulator() const
{
    const qint16 index = Emulators_Search(m_emulators->currentData().toString());
    return index < 0 ? nullptr : &Emulators[index];
}

// Tab names are matched case-insensitively. An unknown name loads nothing.
void frmSettings::LoadTabSettings(const QString& TabName)
{
    const QString tab = TabName.toLower();
    if (tab == QLatin1String("emulators")) {
        // The slot combo is filled only once, with signals blocked, so a later reload keeps the
        // user's current slot and fires no change handler.
        if (m_emulators->count() == 0) {
            const QSignalBlocker quiet(m_emulators);
            for (const EmulatorDefinition& emulator : Emulators) m_emulators->addItem(emulator.Name, emulator.Name);
            m_emulators->setCurrentIndex(0);
            nameSlots();
        }
        if (m_defaultEmu->count() == 0) {
            for (const EmulatorDefinition& emulator : Emulators) m_defaultEmu->addItem(emulator.Name);
            // The stored default emulator is matched case-insensitively by text. If there is no
            // match, the combo stays on the first item it got when filled.
            const int index = cboDefaultEmu_SearchIndex(Settings.DefaultEmulator);
            if (index >= 0) m_defaultEmu->setCurrentIndex(index);
        }
    } else if (tab == QLatin1String("general options")) {
        m_folders[1]->setText(Settings.ExportFolder);
        m_folders[2]->setText(Settings.UnzipFolder);
        {
            // Blocked so that loading the value does not write it back through valueChanged.
            const QSignalBlocker quiet(m_maxGames);
            m_maxGames->setValue(Settings.MaxGames);
        }
        m_general[0]->setChecked(Settings.UseBaseFilenames != 0);
        m_general[1]->setChecked(Settings.StateClickDeletes != 0);
        m_general[2]->setChecked(Settings.RomBatchFileSupport != 0);
        m_general[3]->setChecked(Settings.AutoSwitchGroup != 0);
        m_showCommandLine->setChecked(Settings.ShowCommandLine != 0);
        // The group list is filled once. An unknown stored group falls back to the ungrouped one,
        // and if that is missing too, index -1 leaves nothing selected.
        if (m_defaultGroup->count() == 0) {
            cboDefaultGroup_AddGroupList();
            int index = cboDefaultGroup_SearchIndex(Settings.DefaultGroup);
            if (index < 0) index = cboDefaultGroup_SearchIndex(UngroupedGroup);
            m_defaultGroup->setCurrentIndex(index);
        }
    } else if (tab == QLatin1String("rom folders")) {
        m_romCount->clear();
        if (m_romFolders->count() == 0)
            for (const GameFolderEntry& entry : GameFolderList) {
                // The folder list ends at its first empty path; entries after it are not shown.
                if (entry.Path.isEmpty()) break;
                m_romFolders->addItem(entry.Path);
            }
        // Remove stays disabled until a folder is selected; lstRomFolders_Click enables it.
        if (!m_romFolders->currentItem()) m_remove->setEnabled(false);
    } else if (tab == QLatin1String("snapshot options")) {
        m_folders[0]->setText(Settings.SnapshotFolder);
        m_noSnapPic->setText(Settings.Snapshots_NoSnapPic);
        m_snapshot[0]->setChecked(Settings.Snapshots_Show != 0);
        m_snapshot[1]->setChecked(Settings.Snapshots_UseWizard != 0);
        m_snapshot[2]->setChecked(Settings.Snapshots_HideIfPicExists != 0);
        m_snapshot[3]->setChecked(Settings.Snapshots_AutoUse1st != 0);
        m_snapshot[4]->setChecked(Settings.Snapshots_AutoRenameAll != 0);
    } else if (tab == QLatin1String("spc options")) {
        m_spc[0]->setChecked(Settings.SPC_UseWizard != 0);
        m_spc[1]->setChecked(Settings.SPC_ShowMenu != 0);
        m_spc[2]->setChecked(Settings.SPC_DisplayList != 0);
        // Only "%WIN", in any case, means the associated program; any other value selects the
        // program choice.
        const bool associated = Settings.SPC_OpenWith.toUpper() == QLatin1String("%WIN");
        m_openWith[associated ? 1 : 0]->setChecked(true);
        // This is called by hand because the toggled connection is made only after loading. It
        // also enables the program boxes and rewrites SPC_OpenWith as "%CUSTOM" or "%WIN".
        optOpenWith_Click();
        const QString app = Settings.SPC_App;
        m_spcApp->setText(GetField(app, 1, QStringLiteral(";")));
        m_spcParams->setText(GetField(app, 2, QStringLiteral(";")));
        // The saved string is put back after the two boxes are filled, so SPC_App stays exactly as
        // it was read.
        Settings.SPC_App = app; // filling the two boxes must not rewrite it
        m_folders[3]->setText(Settings.SpcFolder);
    }
}

// Matches item text, which holds slot names, ignoring case, and gives -1 when nothing matches.
int frmSettings::cboDefaultEmu_SearchIndex(const QString& Text) const
{
    for (int i = 0; i < m_defaultEmu->count(); ++i)
        if (m_defaultEmu->itemText(i).compare(Text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Matches the stored group name in the item data, not the translated text shown, ignoring case.
int frmSettings::cboDefaultGroup_SearchIndex(const QString& Text) const
{
    for (int i = 0; i < m_defaultGroup->count(); ++i)
        if (m_defaultGroup->itemData(i).toString().compare(Text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void frmSettings::cboDefaultGroup_AddGroupList()
{
    AddToEventLog(QStringLiteral("Adding groups to ") + windowTitle() + QStringLiteral(".cboDefaultGroup..."));
    m_defaultGroup->clear();
    // Shown in the player's language, kept by the stored name.
    for (const QString& group : GroupList_SelectorEntries()) m_defaultGroup->addItem(Group_Shown(group), group);
    AddToEventLog(QStringLiteral("Done."), true);
}

void frmSettings::cboEmulators_Click()
{
    const EmulatorDefinition* emulator = selectedEmulator();
    if (!emulator) return;
    QStringList files;
    // LaunchFiles is ';'-separated, and its first four fields are shown joined by spaces.
    for (int i = 1; i <= 4; ++i) files << GetField(emulator->LaunchFiles, i, QStringLiteral(";"));
    m_launchFiles->setText(files.join(QLatin1Char(' ')));
    m_folders[4]->setText(emulator->Folder);
    m_folders[5]->setText(emulator->SaveFolder);
    m_defaultSettings->setText(emulator->DefaultProfile);
    // Only Snes9X has profiles to edit.
    const bool snes9x = emulator->Name == QLatin1String("Snes9X");
    m_emuSettings->setEnabled(snes9x);
    m_defaultSettingsButton->setEnabled(snes9x);
    showProgram();
}

void frmSettings::showProgram()
{
    const EmulatorDefinition* emulator = selectedEmulator();
    if (!emulator) return;
    const EmulatorProgram& current = emulator->Program;
    // Signals are blocked while the list is rebuilt, so clearing and re-adding items does not call
    // cboProgram_Click and change the slot's program.
    const QSignalBlocker quiet(m_program);
    m_program->clear();
    int selected = -1;
    for (int i = 0; i < m_found.size(); ++i) {
        m_program->addItem(m_found[i].Label, i);
        // A found program counts as the slot's own only if both its path and its arguments match,
        // so two cores of one program are told apart.
        if (m_found[i].Path == current.Path && m_found[i].Arguments == current.Arguments) selected = i;
        // Shown, so the user knows it was found, but not to be chosen.
        if (!m_found[i].CannotPlay.isEmpty()) {
            // QComboBox's default model is a QStandardItemModel, so the item can be greyed out. It
            // stays visible but cannot be picked.
            if (auto* model = qobject_cast<QStandardItemModel*>(m_program->model()))
                model->item(m_program->count() - 1)->setEnabled(false);
            m_program->setItemData(m_program->count() - 1,
                                   tr("Found, but it %1 on its command line: it would open its own start screen.").arg(m_found[i].CannotPlay),
                                   Qt::ToolTipRole);
        }
    }
    // A program the slot has that was not found on this machine gets its own entry, marked with
    // kChosenProgram, and is selected.
    if (!current.Path.isEmpty() && selected < 0) {
        m_program->addItem(current.Label.isEmpty() ? current.Path : current.Label, kChosenProgram);
        selected = m_program->count() - 1;
    }
    m_program->addItem(tr("Launch files in the emulator's folder"), kLaunchFiles);
    // With no match, the last entry, launch files, is selected. That entry is always added last.
    m_program->setCurrentIndex(selected < 0 ? m_program->count() - 1 : selected);
    // An empty program path means the slot plays through launch files.
    const bool launchFiles = current.Path.isEmpty();
    // Linux wording; the Windows-era launch-file names only when that way is in use.
    m_programFound->setText(launchFiles
                                ? tr("Started through a launch file in the folder below, one of:")
                                : tr("Runs %1 GAME").arg(CommandLine{current.Path, current.Arguments}.text()) +
                                      (current.FoundAt.isEmpty() ? QString() : vbCrLf + tr("Found at %1").arg(current.FoundAt)));
    m_programFound->setToolTip(m_programFound->text());
    // The rows stay where they are whichever slot is chosen; what does not apply is greyed.
    m_launchFiles->setEnabled(launchFiles);
    m_programOptions->setEnabled(!launchFiles);
    // The example is a switch this program has.
    const EmulatorKind* kind = EmulatorKind_Find(current.Kind);
    m_programOptions->setPlaceholderText(kind && !kind->OptionsExample.isEmpty()
                                             ? tr("for example %1").arg(kind->OptionsExample)
                                             : tr("the program's own switches, placed before the game"));
    // The launch files' folders only where launch files play; a program's own folders otherwise.
    m_folderPages->setCurrentIndex(launchFiles ? 0 : 1);
    // Launch files show no program folders. Otherwise the registered reader describes them, or a
    // fixed wording is used when none is set.
    m_programFolders->setText(launchFiles ? QString()
                              : s_programFolders ? s_programFolders(current)
                                                 : tr("where its own configuration says"));
    // Relabels the slots because the program just shown may change what this slot's label says.
    nameSlots();
    const QSignalBlocker quietOptions(m_programOptions);
    m_programOptions->setText(current.Options);
}

void frmSettings::cboProgram_Click()
{
    EmulatorDefinition* emulator = selectedEmulator();
    if (!emulator) return;
    const int choice = m_program->currentData().toInt();
    // Picking the entry for an already chosen program changes nothing, since the slot already
    // holds that program.
    if (choice == kChosenProgram) return;
    // Launch files become an empty program. Otherwise the item data indexes m_found, and
    // QList::value gives an empty program for an index out of range.
    emulator->Program = choice == kLaunchFiles ? EmulatorProgram() : m_found.value(choice);
    // The program is marked as stored whether a program or launch files were picked.
    emulator->ProgramStored = true;
    showProgram();
}

void frmSettings::cmdProgram_Click()
{
    EmulatorDefinition* emulator = selectedEmulator();
    if (!emulator) return;
    // The file dialog starts in /usr/bin, and all files can be chosen.
    const std::optional<QString> file = prompts().openFileName(
        tr("Choose the program that plays %1").arg(emulator->Name), QStringLiteral("/usr/bin"),
        {tr("All Files (*)")});
    if (!file || file->isEmpty()) return;
    // The chosen file is turned into a program, relative to the home folder, and checked. Only a
    // program with no problem replaces the slot's program.
    const EmulatorProgram chosen = EmulatorProgram_ForPath(*file, QDir::homePath());
    if (const QString problem = EmulatorProgram_Problem(chosen); !problem.isEmpty()) {
        // The slot keeps what it had.
        MsgBox(*file + vbCrLf + tr("cannot play %1: %2.").arg(emulator->Name, problem),
               MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    emulator->Program = chosen;
    emulator->ProgramStored = true;
    showProgram();
}

void frmSettings::cboDefaultEmu_Click()
{
    Settings.DefaultEmulator = m_defaultEmu->currentText();
    // Also jumps the slot combo to the new default. MatchFixedString compares the stored names
    // ignoring case, and the slot page then refreshes through currentIndexChanged.
    m_emulators->setCurrentIndex(m_emulators->findData(Settings.DefaultEmulator, Qt::UserRole, Qt::MatchFixedString));
}

void frmSettings::cboDefaultGroup_Click() { Settings.DefaultGroup = m_defaultGroup->currentData().toString(); }

void frmSettings::folderEdited(int index)
{
    // Every folder is stored trimmed.
    const QString text = m_folders[index]->text().trimmed();
    switch (index) {
    case 0: Settings.SnapshotFolder = text; break;
    case 1: Settings.ExportFolder = text; break;
    case 2:
        // A rejected unzip folder shows a message, and the box is put back to the folder kept in
        // Settings, which stays unchanged.
        if (!IsUsableUnzipFolder(text)) {
            MsgBox(tr("The unzip folder must be a full path, such as /home/you/unzip/; \"%1\" would unpack games into the "
                      "working folder. The unzip folder stays %2").arg(text, Settings.UnzipFolder),
                   MsgButtons::OK, MsgIcon::Exclamation);
            const QSignalBlocker quiet(m_folders[2]);
            m_folders[2]->setText(Settings.UnzipFolder);
            break;
        }
        Settings.UnzipFolder = text;
        break;
    case 3: Settings.SpcFolder = text; break;
    case 4:
        // Folders 4 and 5 belong to the selected slot rather than to Settings.
        if (EmulatorDefinition* emulator = selectedEmulator()) emulator->Folder = text;
        break;
    case 5:
        if (EmulatorDefinition* emulator = selectedEmulator()) emulator->SaveFolder = text;
        break;
    }
}

void frmSettings::cmdFolders_Click(int Index)
{
    const std::optional<QString> chosen = BrowseForFolder(
        this, tr("Please choose the folder where %1 resides:").arg(m_emulators->currentData().toString()));
    if (!chosen) return;
    // setText does not emit editingFinished, so the chosen folder, given one trailing separator,
    // is committed by calling folderEdited directly.
    m_folders[Index]->setText(folderText(*chosen));
    folderEdited(Index);
}

void frmSettings::cmdPickNoSnapFile_Click()
{
    // The dialog starts in the snapshot folder and offers bmp, jpg, gif and png.
    const std::optional<QString> file = prompts().openFileName(
        tr("Pick \"No Snapshot\" Image"), Settings.SnapshotFolder,
        {tr("Supported Image Types (*.bmp *.jpg *.gif *.png)")});
    if (!file || file->isEmpty()) return;
    m_noSnapPic->setText(*file);
    // This is stored directly because setText does not emit editingFinished.
    Settings.Snapshots_NoSnapPic = *file;
}

void frmSettings::optOpenWith_Click()
{
    const bool program = m_openWith[0]->isChecked();
    m_spcBrowse->setEnabled(program);
    m_spcApp->setEnabled(program);
    m_spcParams->setEnabled(program);
    // Only these two values are written; LoadTabSettings reads "%WIN" as the associated program.
    Settings.SPC_OpenWith = program ? QStringLiteral("%CUSTOM") : QStringLiteral("%WIN");
}

void frmSettings::cmdSPCApp_BrowseForApp_Click()
{
    const std::optional<QString> file =
        prompts().openFileName(tr("Pick SPC Player"), QString(), {tr("All Files (*)")});
    // setText fires textChanged, which rewrites SPC_App together with the parameters.
    if (file && !file->isEmpty()) m_spcApp->setText(*file);
}

void frmSettings::cmdEmuSettings_Click()
{
    const EmulatorDefinition* emulator = selectedEmulator();
    if (!emulator || emulator->Name != QLatin1String("Snes9X")) return;
    Snes9X_Profiler& profiler = Snes9XProfiler_Instance();
    // The editor opens a new profile when the slot has none and edits the existing one otherwise.
    profiler.setAction(emulator->DefaultProfile.isEmpty() ? NEW_PROFILE : EDIT_PROFILE);
    profiler.setProfileName(emulator->DefaultProfile);
    frmSnes9X* editor = Snes9X_Profiler::editorWindow();
    // The editor's registry app name and section are set before a profile is loaded into it.
    editor->regAppName = AppTitle;
    editor->regSection = QStringLiteral("Profiles");
    if (!emulator->DefaultProfile.isEmpty()) editor->loadProfile(emulator->DefaultProfile);
    bool modal = true;
    // The editor is shown modally through the profiler's flag.
    profiler.ShowSnes9X(&modal);
}

void frmSettings::lstRomFolders_Click()
{
    QListWidgetItem* item = m_romFolders->currentItem();
    if (!item) return;
    m_remove->setEnabled(true);
    const qint16 index = GameFolders_Search(item->text());
    // A folder missing from GameFolderList shows a count of 0.
    m_romCount->setText(tr("Game Count: %1").arg(index >= 0 ? GameFolderList[index].RomCount : 0));
}

void frmSettings::cmdRomFolders_Add_Click()
{
    const std::optional<QString> chosen =
        BrowseForFolder(this, tr("Please choose a folder containing SNES games:"));
    if (!chosen) return;
    // The chosen folder gets a trailing separator before it is scanned and listed.
    const QString folder = AddBackslash(*chosen);
    // The wait cursor is an object that lasts for this scope, so it shows for the rest of the
    // call, including the scan.
    WaitCursor hourglass;
    const int found = GameFolders_AddAndScan(folder);
    // A negative result leaves the list and listeners unchanged. Otherwise the folder is listed
    // and listeners get the number found.
    if (found < 0) return;
    m_romFolders->addItem(folder);
    emit gameFoldersChanged(found, folder);
}

void frmSettings::cmdRomFolders_Remove_Click()
{
    QListWidgetItem* item = m_romFolders->currentItem();
    if (!item) return;
    WaitCursor hourglass;
    const QString folder = item->text();
    // The folder leaves the game-folder list first, then the game list is refreshed, and then
    // listeners get -1 with the folder.
    GameFolders_Remove(folder);
    // Read off the window's thread; cancelled, the list keeps the games it showed until the next scan.
    GameList_RefreshAsLongWork();
    emit gameFoldersChanged(-1, folder);
    // Deleting the item also takes it out of the list widget. Remove is disabled if no current
    // item is left.
    delete item;
    if (!m_romFolders->currentItem()) m_remove->setEnabled(false);
}

void frmSettings::cmdClose_Click()
{
    // The settings and game folders are exported before the window closes.
    Settings_Export(QStringLiteral("reg"), QString());
    GameFolders_Export(QStringLiteral("reg"), QString());
    close();
}

void frmSettings::done(int result)
{
    // Every way the dialog ends passes through done, so the settings are exported here too. The
    // media choice is saved and announced only when its page reports a change.
    Settings_Export(QStringLiteral("reg"), QString());
    if (m_media->changed()) {
        MediaChoice_Save(m_media->choice());
        emit mediaChoiceChanged(m_media->choice());
    }
    if (m_factsPage->changed()) emit factsFoldersChanged();
    QDialog::done(result);
}
