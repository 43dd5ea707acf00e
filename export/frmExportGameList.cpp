/*
 * A dialog that exports the library's game list. The user picks which games to export (all, one
 * game folder, one group or a file pattern), a format (plain text, HTML, a folder's gamelist.xml
 * or a RetroArch playlist), six ordered columns with include boxes, three play-history columns and
 * a sort method. Export checks the choices, asks for a target file and builds an ExportRequest.
 * Text and HTML rows are collected here and written under a long-work window; the other formats go
 * to ExportGameList. The choices live in the "Export Prefs" section: loadPrefs reads them once the
 * combo boxes are filled, and only Close writes them back.
 */
#include "export/frmExportGameList.h"

#include "ground/filekinds.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/prompts.h"
#include "ground/waitcursor.h"
#include "collection/modPlaylist.h"
#include "export/modExport.h"
#include "ground/modWinAPI.h"
#include "library/modGroupList.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QStandardPaths>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The settings section, below AppTitle, that savePrefs clears and rewrites and loadPrefs reads.
const QString kPrefs = QStringLiteral("Export Prefs");
// The columns' and sort methods' words as shown; the settings and the written list keep the
// English ones, which the combo boxes carry as their items' data.
[[maybe_unused]] const char* const kColumnWords[] = {
    QT_TRANSLATE_NOOP("frmExportGameList", "Caption"),   QT_TRANSLATE_NOOP("frmExportGameList", "Filename"),
    QT_TRANSLATE_NOOP("frmExportGameList", "Folder"),    QT_TRANSLATE_NOOP("frmExportGameList", "Group"),
    QT_TRANSLATE_NOOP("frmExportGameList", "File Size"), QT_TRANSLATE_NOOP("frmExportGameList", "File Type")};

// Shows each word translated in this dialog's context and keeps the English word as the item's
// data. currentData, findData and the settings all use that English word.
void addShownItems(QComboBox* box, const QStringList& english)
{
    for (const QString& word : english) box->addItem(frmExportGameList::tr(word.toUtf8().constData()), word);
}
// These are always in the pattern box; savePrefs stores only the patterns beyond them.
const QStringList kBuiltInPatterns = {QStringLiteral("*.058"), QStringLiteral("*.078"), QStringLiteral("*.1"),
                                      QStringLiteral("*.fig"), QStringLiteral("*.sfc"), QStringLiteral("*.smc"),
                                      QStringLiteral("*.swc")};

// A playlist goes where RetroArch lists its playlists when it has that folder, else to the export folder.
QString playlistStart()
{
    // When Playlist_RetroArchFolder gives "", the export folder is used instead. Either way the
    // file is named AppTitle plus ".lpl".
    const QString retroarch = Playlist_RetroArchFolder(QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return AddBackslash(retroarch.isEmpty() ? Settings.ExportFolder : retroarch) + AppTitle + QStringLiteral(".lpl");
}
} // namespace

// The combo boxes are filled and the first method and format are checked before loadPrefs runs.
// That way stored folders and groups can be found, and anything not stored keeps these defaults.
frmExportGameList::frmExportGameList(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmExportGameList"));
    setWindowTitle(tr("Export Game List"));

    auto* methodBox = new QGroupBox(tr("Export Method"), this);
    auto* methodLayout = new QGridLayout(methodBox);
    const char* const methods[] = {QT_TR_NOOP("Entire List"), QT_TR_NOOP("Specific Game Folder:"), QT_TR_NOOP("Specific Group:"),
                                   QT_TR_NOOP("By File Pattern:")};
    // A radio button's index is its ExportMethod value and the number stored as optExportMethod.
    for (int i = 0; i < 4; ++i) {
        m_method[i] = new QRadioButton(tr(methods[i]), methodBox);
        m_method[i]->setObjectName(QStringLiteral("optExportMethod_%1").arg(i));
        methodLayout->addWidget(m_method[i], i, 0);
    }
    m_folders = new QComboBox(methodBox);
    m_folders->setObjectName(QStringLiteral("cboGameFolders"));
    m_groups = new QComboBox(methodBox);
    m_groups->setObjectName(QStringLiteral("cboGroups"));
    m_patterns = new QComboBox(methodBox);
    m_patterns->setObjectName(QStringLiteral("cboFilePatterns"));
    // Typed patterns are added after the built-in ones, which is how savePrefs tells them apart.
    m_patterns->setEditable(true);
    m_patterns->setInsertPolicy(QComboBox::InsertAtBottom);
    m_patterns->addItems(kBuiltInPatterns);
    methodLayout->addWidget(m_folders, 1, 1);
    methodLayout->addWidget(m_groups, 2, 1);
    methodLayout->addWidget(m_patterns, 3, 1);
    // The folder and group lists are refilled whenever either box gets focus, so changes made
    // elsewhere while the dialog is open show up.
    m_folders->installEventFilter(this);
    m_groups->installEventFilter(this);

    auto* formatBox = new QGroupBox(tr("File Format"), this);
    auto* formatLayout = new QVBoxLayout(formatBox);
    // Indexes 0 to 3 are the ExportFormat values that cmdExport_Click casts them to.
    m_format[0] = new QRadioButton(tr("Plain Text (*.txt)"), formatBox);
    m_format[1] = new QRadioButton(tr("HTML (*.htm;*.html)"), formatBox);
    m_format[2] = new QRadioButton(tr("gamelist.xml of a game folder"), formatBox);
    m_format[3] = new QRadioButton(tr("RetroArch Playlist (*.lpl)"), formatBox);
    m_format[2]->setToolTip(tr("For frontends that read gamelist.xml: each game's path, caption, favourite, "
                                           "play count, last play and snapshot"));
    m_format[3]->setToolTip(tr("For RetroArch's playlists folder: each game's path, caption and core"));
    // A gamelist.xml belongs to one game folder.
    connect(m_format[2], &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_method[1]->setChecked(true);
    });
    for (int i = 0; i < 4; ++i) {
        m_format[i]->setObjectName(QStringLiteral("optFileFormat_%1").arg(i));
        formatLayout->addWidget(m_format[i]);
    }

    auto* orderBox = new QGroupBox(tr("Write Order"), this);
    auto* orderLayout = new QGridLayout(orderBox);
    // Row i starts on column i, so the six boxes begin as an ordering of all six columns. m_shown
    // keeps each box's English word so that a change can swap the old word into another box.
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(tr("Column #%1").arg(i + 1), orderBox);
        m_order[i] = new QComboBox(orderBox);
        m_order[i]->setObjectName(QStringLiteral("cboWriteOrder_%1").arg(i));
        addShownItems(m_order[i], ExportColumns);
        m_order[i]->setCurrentIndex(i);
        m_shown[i] = ExportColumns[i];
        label->setBuddy(m_order[i]);
        m_include[i] = new QCheckBox(orderBox);
        m_include[i]->setObjectName(QStringLiteral("chkWriteOrder_%1").arg(i));
        m_include[i]->setChecked(true);
        orderLayout->addWidget(label, i, 0);
        orderLayout->addWidget(m_order[i], i, 1);
        orderLayout->addWidget(m_include[i], i, 2);
        connect(m_order[i], &QComboBox::currentIndexChanged, this, [this, i] { cboWriteOrder_Click(i); });
    }

    auto* historyBox = new QGroupBox(tr("Play History Columns"), this);
    auto* historyLayout = new QVBoxLayout(historyBox);
    const char* const historyCaptions[] = {QT_TR_NOOP("&Times Played"), QT_TR_NOOP("Play T&ime"), QT_TR_NOOP("&Last Played")};
    for (int i = 0; i < 3; ++i) {
        // The boxes' order matches ExportHistoryColumns, which cmdExport_Click indexes with them.
        m_history[i] = new QCheckBox(tr(historyCaptions[i]), historyBox);
        m_history[i]->setObjectName(QStringLiteral("chkHistoryColumn_%1").arg(i));
        historyLayout->addWidget(m_history[i]);
    }

    auto* sortBox = new QGroupBox(tr("Sort Method"), this);
    auto* sortLayout = new QHBoxLayout(sortBox);
    auto* sortLabel = new QLabel(tr("Sort By:"), sortBox);
    m_sort = new QComboBox(sortBox);
    m_sort->setObjectName(QStringLiteral("cboSortMethods"));
    addShownItems(m_sort, ExportSortMethods);
    sortLabel->setBuddy(m_sort);
    sortLayout->addWidget(sortLabel);
    sortLayout->addWidget(m_sort, 1);

    auto* exportButton = new QPushButton(tr("&Export..."), this);
    exportButton->setObjectName(QStringLiteral("cmdExport"));
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    connect(exportButton, &QPushButton::clicked, this, &frmExportGameList::cmdExport_Click);
    connect(closeButton, &QPushButton::clicked, this, &frmExportGameList::cmdClose_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(methodBox);
    left->addWidget(formatBox);
    left->addWidget(sortBox);
    auto* right = new QVBoxLayout;
    right->addWidget(orderBox);
    right->addWidget(historyBox);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    AddToEventLog(vbCrLf + QStringLiteral("=== Loaded ") + windowTitle() + QStringLiteral(" ==="));
    cboGameFolders_Refill();
    cboGroups_Refill();
    m_method[0]->setChecked(true);
    m_format[0]->setChecked(true);
    loadPrefs();
}

bool frmExportGameList::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus-in triggers a refill; the event is passed on either way and never consumed.
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_folders) cboGameFolders_Refill();
        if (watched == m_groups) cboGroups_Refill();
    }
    return QDialog::eventFilter(watched, event);
}

void frmExportGameList::cboGameFolders_Refill()
{
    // The shown folder is kept if it is still listed, else the first one is shown. Signals are
    // blocked so the refill does not count as a choice.
    const QString shown = m_folders->currentText();
    const QSignalBlocker quiet(m_folders);
    m_folders->clear();
    for (const GameFolderEntry& entry : GameFolderList) {
        // The list ends at its first entry with no path.
        if (entry.Path.isEmpty()) break;
        m_folders->addItem(entry.Path);
    }
    const int index = m_folders->findText(shown);
    m_folders->setCurrentIndex(index >= 0 ? index : 0);
}

void frmExportGameList::cboGroups_Refill()
{
    // Matched by the stored name rather than the shown text, since the ungrouped entry is shown
    // translated.
    const QString shown = m_groups->currentData().toString();
    const QSignalBlocker quiet(m_groups);
    m_groups->clear();
    // Shown in the player's language, kept by the stored name.
    m_groups->addItem(Group_Shown(UngroupedGroup), UngroupedGroup);
    // Empty names are skipped, not taken as the end of the list.
    for (const QString& group : GroupList)
        if (!group.isEmpty()) m_groups->addItem(group, group);
    const int index = m_groups->findData(shown);
    m_groups->setCurrentIndex(index >= 0 ? index : 0);
}

// Keeps the six boxes an ordering of all columns by swapping. If box 0 showed Caption and box 2
// Folder, choosing Folder in box 0 sets box 2 to Caption. The other box's signals are blocked so
// the swap does not call this method again.
void frmExportGameList::cboWriteOrder_Click(int Index)
{
    const QString picked = m_order[Index]->currentData().toString();
    const QString previous = m_shown[Index];
    m_shown[Index] = picked;
    for (int other = 0; other < 6; ++other) {
        if (other == Index || m_order[other]->currentData().toString() != picked) continue;
        const QSignalBlocker quiet(m_order[other]);
        m_order[other]->setCurrentIndex(m_order[other]->findData(previous));
        m_shown[other] = previous;
    }
}

void frmExportGameList::cmdExport_Click()
{
    // The formats are exclusive radio buttons, so at most one is checked; if none is, plain text
    // is used.
    ExportFormat format = ExportFormat::PlainText;
    for (int i = 0; i < 4; ++i)
        if (m_format[i]->isChecked()) format = ExportFormat(i);
    // A gamelist.xml needs the folder method and a folder to place it in.
    if (format == ExportFormat::Gamelist && (!m_method[1]->isChecked() || m_folders->currentText().isEmpty())) {
        MsgBox(tr("A gamelist.xml lists the games of one folder: choose \"Specific Game Folder\" and the folder."),
               MsgButtons::OK, MsgIcon::Exclamation, tr("Export"));
        return;
    }
    const QStringList filters =
        format == ExportFormat::PlainText ? QStringList{tr("Plain Text (*.txt)"), tr("All Files (*)")}
        : format == ExportFormat::Html    ? QStringList{tr("HTML (*.html *.htm)"), tr("All Files (*)")}
        : format == ExportFormat::Gamelist
            ? QStringList{tr("gamelist.xml (gamelist.xml)"), tr("XML (*.xml)")}
            : QStringList{tr("RetroArch Playlist (*.lpl)"), tr("All Files (*)")};
    // A gamelist.xml goes beside its games unless the user puts it elsewhere.
    const QString start = format == ExportFormat::Gamelist   ? AddBackslash(m_folders->currentText()) + QStringLiteral("gamelist.xml")
                          : format == ExportFormat::Playlist ? playlistStart()
                                                             : AddBackslash(Settings.ExportFolder) + QStringLiteral("gamelist");
    QString filter;
    const std::optional<QString> chosen = prompts().saveFileName(tr("Export Game List"), start, filters, &filter);
    // Cancelling, or an empty name, ends here with nothing written.
    if (!chosen || chosen->isEmpty()) return;
    if (const QString problem = ReportTargetProblem(*chosen); !problem.isEmpty()) {
        MsgBox(tr("%1 is not written: %2.").arg(*chosen, problem), MsgButtons::OK, MsgIcon::Exclamation, tr("Export"));
        return;
    }
    // A non-empty ShortPathName is taken to mean the file is already there, and the user must
    // agree to replace it.
    if (!ShortPathName(*chosen).isEmpty() &&
        MsgBox(tr("%1 already exists.").arg(*chosen) + vbCrLf + tr("Do you want to replace it?"), MsgButtons::YesNo,
               MsgIcon::Exclamation, tr("Export")) != MsgResult::Yes)
        return;

    ExportRequest request;
    // The method is the checked radio's index, as in savePrefs.
    for (int i = 0; i < 4; ++i)
        if (m_method[i]->isChecked()) request.Method = ExportMethod(i);
    request.GameFolder = m_folders->currentText();
    request.Group = m_groups->currentData().toString();
    request.FilePattern = m_patterns->currentText();
    request.Format = format;
    // Included columns go first, in their write order, followed by the checked history columns.
    // With rows 2 and 5 unchecked, four columns come first.
    for (int i = 0; i < 6; ++i)
        if (m_include[i]->isChecked()) request.Columns << m_order[i]->currentData().toString();
    for (int i = 0; i < 3; ++i)
        if (m_history[i]->isChecked()) request.Columns << ExportHistoryColumns[i];
    request.SortBy = m_sort->currentData().toString();

    bool ok = false;
    QString note;
    // For text and HTML the rows are collected before the long-work window opens, and the window
    // only sorts and writes. If the user stops it, no message is shown.
    if (format == ExportFormat::PlainText || format == ExportFormat::Html) {
        // What is written is read here; sorting and writing are long work with its one window.
        const QList<ExportRow> rows = Export_Collect(request);
        const QString target = *chosen;
        if (!prompts().longWork(tr("Exporting the game list"), [&](LongWork& work) { ok = Export_Write(request, rows, target, &work); }))
            return; // stopped: nothing written, nothing to say
    } else {
        WaitCursor hourglass;
        // The other formats are written in one call under the wait cursor. Any note it returns is
        // added to the success message.
        ok = ExportGameList(request, *chosen, {}, &note);
    }
    MsgBox(ok ? tr("Game List Exported!") + (note.isEmpty() ? QString() : vbCrLf + vbCrLf + note) : tr("Unknown Error, Export Failed!"));
}

void frmExportGameList::cmdClose_Click()
{
    // Only Close saves the choices.
    savePrefs();
    accept();
}

void frmExportGameList::savePrefs()
{
    int method = 0;
    for (int i = 0; i < 4; ++i)
        if (m_method[i]->isChecked()) method = i;
    // The section is deleted first, so having fewer typed patterns than last time leaves no stale
    // numbered keys behind. This matters because loadPrefs stops at the first missing key.
    DeleteSection(AppTitle, kPrefs);
    SaveSetting(AppTitle, kPrefs, QStringLiteral("optExportMethod"), QString::number(method));
    SaveSetting(AppTitle, kPrefs, QStringLiteral("cboGameFolders"), m_folders->currentText());
    SaveSetting(AppTitle, kPrefs, QStringLiteral("cboGroups"), m_groups->currentData().toString());
    // The patterns the user typed, after the built-in ones.
    int typed = 0;
    for (int i = 0; i < m_patterns->count(); ++i) {
        if (kBuiltInPatterns.contains(m_patterns->itemText(i))) continue;
        // Keys are numbered from 00 with two digits: the first typed pattern is "File Pattern 00",
        // the second "File Pattern 01".
        SaveSetting(AppTitle, kPrefs, QStringLiteral("File Pattern %1").arg(typed++, 2, 10, QLatin1Char('0')),
                    m_patterns->itemText(i));
    }
    // The sort method is stored by its index, unlike the columns, which are stored by their
    // English words.
    SaveSetting(AppTitle, kPrefs, QStringLiteral("cboSortMethods"), QString::number(m_sort->currentIndex()));
    QStringList order, include;
    for (int i = 0; i < 6; ++i) {
        order << m_order[i]->currentData().toString();
        include << (m_include[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Six English words joined by ";". The include flags follow as "1" or "0" in the same
    // positions.
    SaveSetting(AppTitle, kPrefs, QStringLiteral("cboWriteOrder"), order.join(QLatin1Char(';')));
    SaveSetting(AppTitle, kPrefs, QStringLiteral("chkWriteOrder"), include.join(QLatin1Char(';')));
    QStringList history;
    for (QCheckBox* box : m_history) history << (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SaveSetting(AppTitle, kPrefs, QStringLiteral("History Columns"), history.join(QLatin1Char(';')));
    // optFileFormat keeps only 0 (text) and 1 (HTML). gamelist.xml and playlist are stored as 0
    // here too and are told apart by the next key.
    SaveSetting(AppTitle, kPrefs, QStringLiteral("optFileFormat"), QString::number(m_format[1]->isChecked() ? 1 : 0));
    // The other programs' formats in a key of their own: the text/HTML key keeps its two values.
    SaveSetting(AppTitle, kPrefs, QStringLiteral("Collection Format"),
                m_format[2]->isChecked()   ? QStringLiteral("gamelist.xml")
                : m_format[3]->isChecked() ? QStringLiteral("playlist")
                                           : QString());
    SettingsStore_Sync(AppTitle);
}

void frmExportGameList::loadPrefs()
{
    const int method = GetSetting(AppTitle, kPrefs, QStringLiteral("optExportMethod"), QStringLiteral("0")).toInt();
    // An out-of-range stored value is clamped to the four methods; a missing key gives 0.
    m_method[qBound(0, method, 3)]->setChecked(true);
    const int folder = m_folders->findText(GetSetting(AppTitle, kPrefs, QStringLiteral("cboGameFolders")));
    // A stored folder or group that is no longer listed leaves the refill's choice in place.
    if (folder >= 0) m_folders->setCurrentIndex(folder);
    const int group = m_groups->findData(GetSetting(AppTitle, kPrefs, QStringLiteral("cboGroups")));
    if (group >= 0) m_groups->setCurrentIndex(group);
    // Reads at most 100 numbered patterns and stops at the first missing one. A pattern already in
    // the box is not added again.
    for (int i = 0; i < 100; ++i) {
        const QString pattern =
            GetSetting(AppTitle, kPrefs, QStringLiteral("File Pattern %1").arg(i, 2, 10, QLatin1Char('0')));
        if (pattern.isEmpty()) break;
        if (m_patterns->findText(pattern) < 0) m_patterns->addItem(pattern);
    }
    const int sort = GetSetting(AppTitle, kPrefs, QStringLiteral("cboSortMethods"), QStringLiteral("0")).toInt();
    // Clamped to the sort list, so a stored index past its end picks the last method.
    m_sort->setCurrentIndex(qBound(0, sort, int(ExportSortMethods.size()) - 1));
    const QStringList order = GetSetting(AppTitle, kPrefs, QStringLiteral("cboWriteOrder")).split(QLatin1Char(';'));
    const QStringList include = GetSetting(AppTitle, kPrefs, QStringLiteral("chkWriteOrder")).split(QLatin1Char(';'));
    // Only a whole, valid order is taken: every column once.
    if (order.size() == 6 && QSet<QString>(order.begin(), order.end()) == QSet<QString>(ExportColumns.begin(), ExportColumns.end())) {
        for (int i = 0; i < 6; ++i) {
            // Signals are blocked so that loading does not swap boxes through cboWriteOrder_Click;
            // m_shown is set by hand instead.
            const QSignalBlocker quiet(m_order[i]);
            m_order[i]->setCurrentIndex(m_order[i]->findData(order[i]));
            m_shown[i] = order[i];
        }
    }
    if (include.size() == 6)
        for (int i = 0; i < 6; ++i) m_include[i]->setChecked(include[i] != QLatin1String("0"));
    const QStringList history = GetSetting(AppTitle, kPrefs, QStringLiteral("History Columns")).split(QLatin1Char(';'));
    // Only "1" checks a history box; a missing key leaves all three unchecked.
    for (int i = 0; i < 3; ++i) m_history[i]->setChecked(history.value(i) == QLatin1String("1"));
    const int format = GetSetting(AppTitle, kPrefs, QStringLiteral("optFileFormat"), QStringLiteral("0")).toInt();
    // Any stored value other than 1 gives plain text.
    m_format[format == 1 ? 1 : 0]->setChecked(true);
    const QString collection = GetSetting(AppTitle, kPrefs, QStringLiteral("Collection Format"));
    // Checking gamelist.xml here fires its toggled handler, which checks the folder method in
    // place of the stored one.
    if (collection == QLatin1String("gamelist.xml")) m_format[2]->setChecked(true);
    else if (collection == QLatin1String("playlist")) m_format[3]->setChecked(true);
}
