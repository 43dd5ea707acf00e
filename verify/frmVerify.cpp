/*
 * Hosts the DAT verification dialog and the menu entries that open it. The user keeps a list of
 * DAT files, which is saved to the settings on every add or remove. Verify runs Verify_LoadDats
 * and Verify_Run inside the prompts' long-work window; finished then stores the report, remembers
 * it unless cancelled, and fills three tabs through showReport. m_running keeps the buttons and
 * handlers idle while a run is in progress, and the verified signal lets the owner refresh after a
 * completed run. Save CSV writes whatever report m_report holds last.
 */
#include "verify/frmVerify.h"

#include <QLocale>
#include <QCoreApplication>

#include "ground/filekinds.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/prompts.h"
#include "verify/verifymarks.h"
#include "history/modHistory.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Creates a push button with an object name, so each control can be looked up by that name.
QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    return made;
}
} // namespace

frmVerify::frmVerify(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVerify"));
    setWindowTitle(tr("Verify with DAT Files"));

    auto* datBox = new QGroupBox(tr("DAT files (Logiqx XML, as No-Intro publishes them)"), this);
    m_dats = new QListWidget(datBox);
    m_dats->setObjectName(QStringLiteral("lstDatFiles"));
    m_dats->setAccessibleName(tr("DAT files"));
    m_dats->addItems(Verify_DatFiles());
    auto* add = button(tr("&Add..."), QStringLiteral("cmdAdd"), datBox);
    m_remove = button(tr("&Remove"), QStringLiteral("cmdRemove"), datBox);
    auto* datLayout = new QGridLayout(datBox);
    datLayout->addWidget(m_dats, 0, 0, 3, 1);
    datLayout->addWidget(add, 0, 1);
    datLayout->addWidget(m_remove, 1, 1);
    datLayout->setRowStretch(2, 1);

    m_verify = button(tr("&Verify"), QStringLiteral("cmdVerify"), this);
    m_verify->setDefault(true);
    m_progressText = new QLabel(tr("Every listed game is read once; what did not change since is not read again."), this);
    m_progressText->setObjectName(QStringLiteral("lblProgress"));
    m_progressText->setWordWrap(true);
    auto* run = new QHBoxLayout;
    run->addWidget(m_verify);
    run->addStretch();

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("lblCounts"));
    m_counts->setWordWrap(true);
    m_tabs = new QTabWidget(this);
    m_notInDat = new QListWidget(m_tabs);
    m_notInDat->setObjectName(QStringLiteral("lstNotInDat"));
    m_badOrUnreadable = new QListWidget(m_tabs);
    m_badOrUnreadable->setObjectName(QStringLiteral("lstBadOrUnreadable"));
    m_missing = new QListWidget(m_tabs);
    m_missing->setObjectName(QStringLiteral("lstMissing"));
    m_tabs->addTab(m_notInDat, tr("Not in DAT"));
    m_tabs->addTab(m_badOrUnreadable, tr("Bad dumps and unreadable"));
    m_tabs->addTab(m_missing, tr("Missing"));
    // Each list is named as its tab.
    for (int t = 0; t < m_tabs->count(); ++t) m_tabs->widget(t)->setAccessibleName(m_tabs->tabText(t).remove(QLatin1Char('&')));
    m_saveCsv = button(tr("&Save CSV..."), QStringLiteral("cmdSaveCsv"), this);
    m_saveCsv->setEnabled(false);
    auto* close = button(tr("C&lose"), QStringLiteral("cmdClose"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_saveCsv);
    bottom->addStretch();
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(datBox);
    layout->addLayout(run);
    layout->addWidget(m_progressText);
    layout->addWidget(m_counts);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);
    resize(600, 420);

    connect(add, &QPushButton::clicked, this, &frmVerify::cmdAdd_Click);
    connect(m_remove, &QPushButton::clicked, this, &frmVerify::cmdRemove_Click);
    connect(m_verify, &QPushButton::clicked, this, &frmVerify::cmdVerify_Click);
    connect(m_saveCsv, &QPushButton::clicked, this, &frmVerify::cmdSaveCsv_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Remove is enabled only while a row is selected and no verification runs; row is -1 when the
    // current item is cleared.
    connect(m_dats, &QListWidget::currentRowChanged, this, [this](int row) { m_remove->setEnabled(row >= 0 && !running()); });
    m_remove->setEnabled(false);
    // Verify needs at least one DAT, and saveDatFiles and finished keep this rule afterwards.
    m_verify->setEnabled(m_dats->count() > 0);
}

frmVerify::~frmVerify() = default;

void frmVerify::saveDatFiles()
{
    // Writes the list in its shown order and syncs the store at once, so an add or remove persists
    // without waiting for the dialog to close.
    QStringList files;
    for (int i = 0; i < m_dats->count(); ++i) files << m_dats->item(i)->text();
    Verify_SetDatFiles(files);
    SettingsStore_Sync(AppTitle);
    m_verify->setEnabled(!files.isEmpty() && !running());
}

void frmVerify::cmdAdd_Click()
{
    const std::optional<QString> chosen =
        prompts().openFileName(tr("Add a DAT File"), DefaultFolder(),
                               {tr("DAT files (*.dat *.xml)"), tr("All Files (*)")});
    // A cancelled or empty choice leaves the list unchanged.
    if (!chosen || chosen->isEmpty()) return;
    // An exact duplicate path is ignored, so each DAT is listed once; the QString comparison is
    // case-sensitive.
    for (int i = 0; i < m_dats->count(); ++i)
        if (m_dats->item(i)->text() == *chosen) return;
    m_dats->addItem(*chosen);
    saveDatFiles();
}

void frmVerify::cmdRemove_Click()
{
    // Checked here too because the handler is public and can be called without the button.
    if (running()) return;
    // takeItem removes the row from the widget and hands it over, so it is deleted here.
    delete m_dats->takeItem(m_dats->currentRow());
    saveDatFiles();
}

void frmVerify::cmdVerify_Click()
{
    // Guards against re-entry and an empty DAT list, even when called directly.
    if (running() || m_dats->count() == 0) return;
    QStringList files;
    for (int i = 0; i < m_dats->count(); ++i) files << m_dats->item(i)->text();
    // The game list and history database are captured before the run, so the report covers the
    // games listed at this moment.
    const QStringList games = Verify_ListedGames();
    const QString database = History_FileName();
    // Set before the long work so the selection lambda and the other handlers see a run in
    // progress and keep Remove, Verify and Save CSV off.
    m_running = true;
    m_verify->setEnabled(false);
    m_remove->setEnabled(false);
    m_saveCsv->setEnabled(false);
    const QString readingDats = tr("Reading the DAT files...");
    const QString rateText = tr("%1 MB/s");
    VerifyReport report;
    QStringList problems;
    // The one long-work window: its Cancel stops between files (and inside a large one), what
    // was read is kept.
    const bool whole = prompts().longWork(tr("Verifying the games"), [&](LongWork& work) {
        work.progress(0, 0, readingDats);
        std::shared_ptr<const DatSet> dats;
        Verify_LoadDats(files, dats, &problems);
        // Seeded from the window's state so that a Cancel pressed while the DATs were loading
        // stops Verify_Run at once; after that, the progress callback sets it.
        std::atomic_bool cancel{work.stopped()};
        report = Verify_Run(games, dats, database, [&](const VerifyProgress& progress) {
            if (work.stopped()) cancel = true;
            // Rate in MB/s from bytes and seconds: 300,000,000 bytes in 4 seconds gives 75.0. Zero
            // seconds gives 0 instead of a division by zero.
            const double rate = progress.Seconds > 0 ? double(progress.Bytes) / progress.Seconds / 1e6 : 0;
            work.progress(progress.Done, progress.Total, rateText.arg(QLocale().toString(rate, 'f', 1)));
        }, &cancel);
    });
    // Stopped before the run could say so itself: nothing of it is taken for a whole verification.
    if (!whole) report.Cancelled = true;
    // Cleared before finished so that it can re-enable the buttons.
    m_running = false;
    // Passes the number of games listed before the run, so a cancelled run can say how far it got
    // out of that total.
    finished(report, problems, int(games.size()));
}

void frmVerify::finished(const VerifyReport& Report, const QStringList& Problems, int Games)
{
    m_verify->setEnabled(m_dats->count() > 0);
    m_remove->setEnabled(m_dats->currentRow() >= 0);
    m_report = Report;
    // Verify_Remember is skipped for a cancelled run, whose partial report is still shown below.
    if (!Report.Cancelled) Verify_Remember(Report);
    // Shows the cancel summary or Verify_ReadText, then any DAT read problems and the report's
    // KeepProblem, each on its own line. For example, stopping after 120 of 500 games reads
    // "Cancelled after 120 of 500 games...".
    m_progressText->setText(
        (Report.Cancelled ? tr("Cancelled after %1 of %2 games; what was read is kept for the next verification.")
                                .arg(Report.Games.size())
                                .arg(Games)
                          : Verify_ReadText(int(Report.Games.size()), Report.FilesHashed, Report.BytesHashed)) +
        (Problems.isEmpty() ? QString() : QStringLiteral("\n") + Problems.join(QLatin1Char('\n'))) +
        (Report.KeepProblem.isEmpty() ? QString() : QStringLiteral("\n") + Report.KeepProblem));
    showReport();
    if (!Problems.isEmpty())
        MsgBox(tr("Not every DAT file could be read:") + QStringLiteral("\n\n") + Problems.join(QLatin1Char('\n')), MsgButtons::OK,
               MsgIcon::Exclamation, windowTitle());
    // Emitted only for a run that was not cancelled, after Verify_Remember, so listeners see the
    // new marks.
    if (!Report.Cancelled) emit verified();
}

void frmVerify::showReport()
{
    m_counts->setText(Verify_CountsText(m_report));
    m_notInDat->clear();
    m_badOrUnreadable->clear();
    m_missing->clear();
    // Each game lands in at most one tab: NotInDat goes to the first, Patched and every other
    // verdict except Verified go to the second, and verified games go to none.
    for (const VerifiedGame& game : std::as_const(m_report.Games)) {
        if (game.Result == Verdict::NotInDat) m_notInDat->addItem(game.Path);
        else if (game.Result == Verdict::Patched)
            m_badOrUnreadable->addItem(tr("patched: %1 (%2)").arg(game.Path, Verify_PatchedText(game)));
        else if (game.Result != Verdict::Verified)
            m_badOrUnreadable->addItem(game.DatGame.isEmpty() ? tr("%1: %2").arg(Verdict_Shown(game.Result), game.Path)
                                                              : tr("%1: %2 (%3)").arg(Verdict_Shown(game.Result), game.Path, game.DatGame));
    }
    QStringList missing;
    // Missing games come from the report's missing() list and show only their DAT game names.
    for (const MissingGame& game : m_report.missing()) missing << game.DatGame;
    m_missing->addItems(missing);
    // Tab titles carry the counts, e.g. "Missing (3)", replacing the plain titles from the
    // constructor; the accessible names keep the plain text.
    m_tabs->setTabText(0, tr("Not in DAT (%1)").arg(m_notInDat->count()));
    m_tabs->setTabText(1, tr("Bad dumps and unreadable (%1)").arg(m_badOrUnreadable->count()));
    m_tabs->setTabText(2, tr("Missing (%1)").arg(m_missing->count()));
    // Saving is offered when there is anything to write: at least one game or one missing DAT
    // game.
    m_saveCsv->setEnabled(!m_report.Games.isEmpty() || m_report.missingCount() > 0);
}

void frmVerify::cmdSaveCsv_Click()
{
    QString filter;
    const std::optional<QString> chosen = prompts().saveFileName(
        // Stays English: a file name.
        tr("Save the Report"), AddBackslash(Settings.ExportFolder) + QStringLiteral("verification.csv"),
        {tr("CSV (*.csv)"), tr("All Files (*)")}, &filter);
    if (!chosen || chosen->isEmpty()) return;
    // As the export window does: an existing file is replaced only when the user says so.
    if (QFileInfo::exists(*chosen) && IsRegularFile(*chosen) &&
        MsgBox(tr("%1 already exists.").arg(*chosen) + vbCrLf + tr("Do you want to replace it?"), MsgButtons::YesNo,
               MsgIcon::Exclamation, windowTitle()) !=
            MsgResult::Yes)
        return;
    QString error;
    // A failure is only reported, and the report stays as it is, so the user can try another path.
    if (!Verify_WriteCsv(m_report, *chosen, &error))
        MsgBox(tr("The report could not be written to %1: %2").arg(*chosen, error), MsgButtons::OK,
               MsgIcon::Exclamation, windowTitle());
}

// Adds two checkable/plain actions whose handlers run on Owner; Changed runs after a completed
// verification or a caption toggle.
void Verify_AddMenuEntries(QMenu* Menu, QWidget* Owner, const std::function<void()>& Changed)
{
    QAction* verify = Menu->addAction(QCoreApplication::translate("frmVerify", "&Verify with DAT Files..."));
    verify->setObjectName(QStringLiteral("mnuOptions_Verify"));
    QObject::connect(verify, &QAction::triggered, Owner, [Owner, Changed] {
        // A fresh modal dialog is built per click, so it rereads the DAT list, and its report is
        // discarded when it closes.
        frmVerify window(Owner);
        QObject::connect(&window, &frmVerify::verified, Owner, Changed);
        window.exec();
    });
    QAction* datNames = Menu->addAction(QCoreApplication::translate("frmVerify", "Use &DAT Names as Captions"));
    datNames->setObjectName(QStringLiteral("mnuOptions_DatNames"));
    datNames->setCheckable(true);
    // The check mark is refreshed each time the menu opens, so it follows the setting even when it
    // was changed elsewhere.
    QObject::connect(Menu, &QMenu::aboutToShow, datNames, [datNames] { datNames->setChecked(VerifyCaptions_Enabled()); });
    QObject::connect(datNames, &QAction::triggered, Owner, [Changed](bool on) {
        VerifyCaptions_SetEnabled(on);
        // Runs after the setting flips, since the captions shown depend on it.
        Changed();
    });
}
