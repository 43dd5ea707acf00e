/*
 * Builds the main window at start and shows the start's notices once that window is up. It also
 * builds the texts for a damaged settings file and for a held or doubtful owner lock. Main reads
 * the settings, fills free emulator slots from programs found on the computer, opens the
 * collection, and returns a window that deletes itself on close. ShowStartupNotices runs later and
 * stops as soon as that window is gone or closing. The slot message waits in s_filledSlots between
 * the two.
 */
#include "app/startup.h"

#include "Snes9X_Profiler.h"
#include "app/collectionload.h"
#include "ui/frmEventLog.h"
#include "ground/longworkwindow.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/prompts.h"
#include "emufiles/modSaveFiles.h"
#include "settings/frmSettings.h"
#include "settings/profilerinstance.h"
#include "settings/settingsstore.h"
#include "history/modHistory.h"
#include "library/modGameList.h"
#include "library/modGameScan.h"
#include "settings/modEmulatorPrograms.h"
#include "settings/modEmulators.h"
#include "snapshots/frmSnapshotWizard.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "ui/main/frmMain.h"
#include "couch/frmCouch.h"
#include "verify/verifymarks.h"
#include "ui/main/mainstyle.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStatusBar>

#include <algorithm>

namespace {
// What the start gave the free emulator slots, for the status bar.
QString s_filledSlots;
} // namespace

QString DamagedSettingsText()
{
    const QString file = SettingsStore_FileName(AppTitle);
    const QString copy = SettingsStore_DamagedCopy(AppTitle);
    const QString reason = SettingsStore_DamagedReason(AppTitle);
    QString text = QCoreApplication::translate("Startup", "The settings file") + vbCrLf + file + vbCrLf +
                   QCoreApplication::translate("Startup", "could not be read as it was: %1.").arg(SettingsStore_ReasonShown(reason));
    // The reason decides the wording. For a damaged file, a copy kept beside it is named.
    // Otherwise the file was either moved aside or could not be moved, and defaults are used.
    if (reason.startsWith(QStringLiteral("it is damaged"))) {
        if (!copy.isEmpty()) text += vbCrLf + vbCrLf + QCoreApplication::translate("Startup", "A copy of the file as it was is kept as") + vbCrLf + copy;
    } else if (!copy.isEmpty()) {
        text += vbCrLf + vbCrLf + QCoreApplication::translate("Startup", "It was moved, unchanged, to") + vbCrLf + copy + vbCrLf + vbCrLf +
                QCoreApplication::translate("Startup", "%1 starts with its default settings.").arg(AppTitle);
    } else {
        text += vbCrLf + vbCrLf + QCoreApplication::translate("Startup", "It could not be moved aside; %1 starts with its default settings and cannot save them there.").arg(AppTitle);
    }
    return text;
}

// The doubt text comes first and the question after it; main treats any answer but Yes as No.
QString DoubtfulLockText(const QString& doubt)
{
    return doubt + vbCrLf + vbCrLf +
           QCoreApplication::translate("Startup", "If no other copy of %1 runs, on this computer or another that shares this folder, it can be taken over. Take "
                                        "it over and start?").arg(AppTitle) + vbCrLf + vbCrLf +
           QCoreApplication::translate("Startup", "No ends this copy without changing anything.");
}

void ShowStartupNotices(frmMain* window)
{
    // Each message box waits for the user while events still run, so the window may close
    // meanwhile. The QPointer turns null if the window is deleted, hence the check after every
    // box.
    const QPointer<frmMain> shown(window);
    if (!shown || shown->closing()) return;
    if (SettingsStore_Damaged(AppTitle)) MsgBox(DamagedSettingsText(), MsgButtons::OK, MsgIcon::Exclamation);
    if (!shown || shown->closing()) return;
    if (const QString notice = History_OpenNotice(); !notice.isEmpty()) MsgBox(notice, MsgButtons::OK, MsgIcon::Exclamation);
    if (!shown || shown->closing()) return;
    if (const QString notice = Collection_TakeNotice(); !notice.isEmpty()) MsgBox(notice, MsgButtons::OK, MsgIcon::Information);
    if (!shown || shown->closing()) return;
    // Games renamed or moved since the last start get their history back (hashing only files of
    // a lost game's size), once the window is up.
    HistoryRejoin rejoin = History_RejoinPlan(GameList_Files(true));
    if (!rejoin.Files.isEmpty()) {
        // The result of LongWork_Run is not checked: the plan is applied whether the hashing ran
        // to its end or was cancelled.
        LongWork_Run(shown, QCoreApplication::translate("Startup", "Looking for moved games"), [&rejoin](LongWork& work) { History_RejoinHash(rejoin, &work); });
        if (!shown || shown->closing()) return;
        // The history lists are redrawn only when at least one game got its history back.
        if (History_RejoinApply(rejoin) > 0) shown->refreshHistoryLists();
    }
    // The message is taken with exchange, so a second call says nothing.
    if (!s_filledSlots.isEmpty()) shown->say(std::exchange(s_filledSlots, QString()));
    shown->reportLeftOut();
}

QString AlreadyRunningText(qint64 pid, const QString& host)
{
    // There are three wordings: no process id known, an id without a host, or both.
    const QString running = pid <= 0       ? QCoreApplication::translate("Startup", "%1 is already running and owns the settings file").arg(AppTitle)
                            : host.isEmpty() ? QCoreApplication::translate("Startup", "%1 is already running (process %2) and owns the settings file").arg(AppTitle, QString::number(pid))
                                             : QCoreApplication::translate("Startup", "%1 is already running (process %2 on %3) and owns the settings file")
                                                   .arg(AppTitle, QString::number(pid), host);
    return running + vbCrLf + SettingsStore_FileName(AppTitle) + vbCrLf + vbCrLf +
           QCoreApplication::translate("Startup", "Only one copy can keep your games and settings at a time; switch to the running window. "
                                        "This copy ends without changing anything.");
}

frmMain* Main(const QString& commandLine)
{
    // Any earlier profiler object is dropped before the instance is built.
    Snes9XProfiler.reset();
    Snes9XProfiler_Instance();

    if (IsDebugCommandLine(commandLine)) {
        DebugMode = true;
        // Open before anything else is logged, so every start-up line reaches it.
        frmEventLog::ensure();
    }

    // Settings come first, because the slot check below reads Emulators and ProgramStored as they
    // were loaded.
    Collection_ReadSettings();
    // Slots with nothing stored play with what is installed; with every slot stored, start-up
    // does not look through the machine's folders.
    const bool slotFree = std::any_of(Emulators.begin(), Emulators.end(),
                                      [](const EmulatorDefinition& e) { return !e.ProgramStored; });
    const QList<EmulatorProgram> found = slotFree ? FindEmulatorPrograms(EmulatorSearch_Default()) : QList<EmulatorProgram>();
    QStringList filled;
    // Each filled slot is logged and named in the status-bar message; two filled slots give one
    // sentence listing both, joined by a comma.
    for (const QString& name : EmulatorPrograms_FillFreeSlots(found)) {
        const EmulatorDefinition& emulator = Emulators[Emulators_Search(name)];
        AddToEventLog(QStringLiteral("Emulator Program Found: ") + name + QStringLiteral(" = ") +
                      emulator.Program.Label + QStringLiteral(" (") + emulator.Program.FoundAt + QStringLiteral(")"));
        filled << QCoreApplication::translate("Startup", "%1 plays with %2").arg(name, emulator.Program.Label);
    }
    // Said once, when the slots are filled: where the user changes it.
    s_filledSlots = filled.isEmpty() ? QString()
                                     : QCoreApplication::translate("Startup", "%1 (found on this computer; change it in Options > Front-End Settings... > Emulators).")
                                           .arg(filled.join(QStringLiteral(", ")));
    // The play history is owned with the settings file (the owner lock is held by now).
    Collection_Open();
    if (VerifyCaptions_Enabled()) VerifyCaptions_SetEnabled(true);

    frmSettings::setProgramFolders(&SaveFiles_FoldersText);
    setSnapshotWizardFactory([] { return std::make_unique<frmSnapshotWizard>(); });
    InstallMainStyle();
    auto* window = new frmMain(commandLine);
    // Closing the window deletes it, which is why the listener below and ShowStartupNotices hold
    // it through a QPointer.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A large history found damaged after the start (it was moved aside): said once, as it is found.
    History_SetNoticeListener([shown = QPointer<frmMain>(window)](const QString& notice) {
        // The listener may fire long after the start, so it checks that the window still exists
        // and is not closing.
        if (shown && !shown->closing()) MsgBox(notice, MsgButtons::OK, MsgIcon::Exclamation);
    });
    // Form_Load runs before the window is shown. Couch mode comes last, chosen by the command line
    // or by the saved setting.
    window->Form_Load();
    window->showAsSaved();
    if (IsFullscreenCommandLine(commandLine) || frmCouch::startsInCouchMode()) window->showCouch();
    return window;
}
