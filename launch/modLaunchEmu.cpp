#include "launch/modLaunchEmu.h"

#include "ground/filekinds.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/prompts.h"
#include "archive/archivelimits.h"
#include "archive/modExtractGame.h"
#include "emufiles/modSaveFiles.h"
#include "history/modHistory.h"
#include "patch/modPatch.h"
#include "patch/patchbase.h"
#include "launch/launchplan.h"
#include "ground/modWinAPI.h"
#include "launch/playleftovers.h"
#include "library/library.h"
#include "settings/modEmulatorPrograms.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "snapshots/modSnapshotWizard.h"
#include "verify/modVerify.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>

namespace {

// The launch's words, in the player's language.
class Launch {
    Q_DECLARE_TR_FUNCTIONS(Launch)
};

// A failure that ends the launch through its error handler.
struct LaunchFailure {
    qint32 number;
    QString description;
};

// Files unpacked for launches that did not wait, deleted once their emulator has gone.
struct PendingFlush {
    qint64 pid;
    QString folder;
    QStringList files;
};
QList<PendingFlush> s_pending;
bool s_sessionEnding = false;
int s_running = 0;

void deleteFiles(const PendingFlush& pending)
{
    for (const QString& name : pending.files) QFile::remove(pending.folder + name);
    PlayLeftovers_Gone(pending.folder, pending.files);
}

// What the last unpacking wrote goes, and its note with it.
void flushUnpacked()
{
    const QString folder = ExtractGame_Folder();
    const QStringList written = ExtractedFiles;
    ExtractGame_Flush();
    PlayLeftovers_Gone(folder, written);
}

bool running(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

void watchPending()
{
    static QTimer* timer = nullptr;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, [] {
            for (qsizetype i = s_pending.size() - 1; i >= 0; --i) {
                if (running(s_pending[i].pid)) continue;
                deleteFiles(s_pending[i]);
                s_pending.removeAt(i);
            }
            if (s_pending.isEmpty()) timer->stop();
        });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { LaunchEmu_FlushPending(); });
    }
    timer->start();
}

// Deletes the files once the program that plays them has gone (at once when none started).
void deleteAfter(const PendingFlush& pending)
{
    if (pending.pid == 0) {
        deleteFiles(pending);
        return;
    }
    s_pending.append(pending);
    watchPending();
}

// Keeps what a flush would delete, for later.
void deferFlush(qint64 pid)
{
    PendingFlush pending{pid, ExtractGame_Folder(), std::exchange(ExtractedFiles, {})};
    if (pid == 0) {
        deleteFiles(pending);
        return;
    }
    s_pending.append(pending);
    watchPending();
}

QString withSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(PathSeparator) ? folder : folder + PathSeparator;
}

// An emulator that could not start, or ended at once with a failure, says so: the last lines it
// wrote tell the user why (a switch it refuses, a missing file, no display).
constexpr qint64 kQuickEndMs = 5000;

void reportFailure(const QString& programName, const RunResult& result)
{
    const QString crlf = vbCrLf;
    if (!result.Started) {
        MsgBox(Launch::tr("%1 could not be started: %2.").arg(programName, result.StartError),
               MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    if ((!result.Crashed && result.ExitCode == 0) || result.ElapsedMs >= kQuickEndMs) return;
    // Binary or terminal junk, or a few very long lines, must not make the box unreadable.
    const QString last = ReadableTail(result.Output, 8, 160);
    const QString seconds = QLocale().toString(double(result.ElapsedMs) / 1000.0, 'f', 1);
    MsgBox((result.Crashed ? Launch::tr("%1 ended after %2 s by a crash.").arg(programName, seconds)
                           : Launch::tr("%1 ended after %2 s with exit status %3.").arg(programName, seconds, QString::number(result.ExitCode))) +
               crlf + crlf +
               (last.isEmpty() ? Launch::tr("It wrote nothing.")
                               : Launch::tr("The last lines it wrote:") + crlf + last) +
               // RetroArch (through GameMode) ends at once without a session bus.
               (result.Output.contains(QLatin1String("D-Bus"), Qt::CaseInsensitive) ||
                        result.Output.contains(QLatin1String("DBus"), Qt::CaseInsensitive)
                    ? crlf + crlf +
                          Launch::tr("It needs a desktop session bus (D-Bus): start %1 from your desktop session, or as \"dbus-run-session -- cartobox\".").arg(AppTitle)
                    : QString()),
           MsgButtons::OK, MsgIcon::Critical);
}

void showNotFound(const QString& path)
{
    const QString crlf = vbCrLf;
    MsgBox(path + crlf + Launch::tr("Can no longer be found!") + crlf + crlf +
               Launch::tr("Solution: If you are storing your ROMs on removable media insert the media and "
                          "try again. Otherwise the file was deleted/moved/renamed while %1 was running, to correct "
                          "the problem exit %1, then open it back up.").arg(AppTitle),
           MsgButtons::OK, MsgIcon::Exclamation);
}

// A program's working folder, removed when the launch ends unless a running child keeps it.
class PrivateFolder {
public:
    explicit PrivateFolder(bool make) : m_path(make ? NewPrivateFolder() : QString()) {}
    ~PrivateFolder() { RemoveFolderIfEmpty(m_path); }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const QString& path() const { return m_path; }
    void release() { m_path.clear(); }

private:
    QString m_path;
};

// The current folder of the process, given back however the launch ends.
class CurrentFolderGuard {
public:
    CurrentFolderGuard() : m_folder(QDir::currentPath()) {}
    ~CurrentFolderGuard() { QDir::setCurrent(m_folder); }

private:
    QString m_folder;
};

// What a launch made for its play (an unpacked or patched image), taken away when it ends.
struct Prepared {
    QString Folder, FileName; // where the image handed over lies, and its name
    bool Zipped = false;
    QString PatchedFolder, PatchedName;
    bool UnpackSaid = false; // the archive's problem was told: no second box about it
};

// Ends the launch before anything started: what was unpacked or made goes, the log says why.
void giveUp(const Prepared& prepared, const QString& why)
{
    if (prepared.Zipped) flushUnpacked();
    if (!prepared.PatchedName.isEmpty()) deleteFiles({0, prepared.PatchedFolder, {prepared.PatchedName}});
    AddToEventLog(QStringLiteral("} EXIT LaunchEmu (") + why + QLatin1Char(')'));
}

bool saySlotProblem(const PlayPlan& plan, const Game& game);

// Says why the plan cannot be played, as each problem always was said; false when it cannot.
bool sayProblem(const PlayPlan& plan, const Game& game)
{
    const QString crlf = vbCrLf;
    const QString gameFile = plan.Game.path();
    switch (plan.Problem) {
    case PlayProblem::None: return true;
    case PlayProblem::NameNotText:
        MsgBox(gameFile + crlf + Launch::tr("cannot be launched: its file name is not valid UTF-8 text, "
                                            "so it cannot be passed to the emulator.") + crlf + crlf +
                   Launch::tr("Solution: rename the file (for example in a file manager), then scan the "
                              "folder again."),
               MsgButtons::OK, MsgIcon::Exclamation);
        AddToEventLog(QStringLiteral("} EXIT LaunchEmu (Error, file not found)"));
        return false;
    case PlayProblem::GameGone:
        showNotFound(gameFile);
        AddToEventLog(QStringLiteral("} EXIT LaunchEmu (Error, file not found)"));
        return false;
    case PlayProblem::NoBase:
    case PlayProblem::PatchUnreadable: {
        const PatchBase& base = plan.Base;
        const QString needed = base.Named ? Verify_DatGameOf(base.SourceCrc, base.SourceSize) : QString();
        const bool unreadable = plan.Problem == PlayProblem::PatchUnreadable;
        MsgBox((needed.isEmpty() ? Launch::tr("%1 cannot be played: %2.").arg(library().plainCaption(game), base.Why)
                                 : Launch::tr("%1 cannot be played: %2 (%3).").arg(library().plainCaption(game), base.Why, needed)) + crlf + crlf +
                   (unreadable ? Launch::tr("The patch file is damaged or is not a patch: get it again from where it came from.")
                               : Launch::tr("Put the game it patches in one of your game folders (as a file, a zip or a 7z).")),
               MsgButtons::OK, MsgIcon::Exclamation);
        AddToEventLog(unreadable ? QStringLiteral("} EXIT LaunchEmu (Patch unreadable)") : QStringLiteral("} EXIT LaunchEmu (Patch base missing)"));
        return false;
    }
    default: return saySlotProblem(plan, game);
    }
}

// The slot's problems: no such slot, a program that cannot start, no launch file.
bool saySlotProblem(const PlayPlan& plan, const Game& game)
{
    const QString crlf = vbCrLf;
    if (plan.Problem == PlayProblem::UnknownSlot) {
        MsgBox(Launch::tr("The emulator \"%1\" set for %2 is not one %3 knows (Nlke, Snes9X, ZSnes).").arg(plan.SlotName, library().plainCaption(game), AppTitle) +
                   crlf + crlf +
                   Launch::tr("Choose one with the game menu's \"Launch Using\", or set the default "
                              "emulator in Options > Front-End Settings... > Emulators."),
               MsgButtons::OK, MsgIcon::Exclamation);
        AddToEventLog(QStringLiteral("} EXIT LaunchEmu (Unknown Emulator)"));
        return false;
    }
    const EmulatorDefinition& emulator = Emulators[plan.Slot];
    AddToEventLog(QStringLiteral("    Emulator: ") + emulator.Name);
    if (plan.Problem == PlayProblem::ProgramUnusable) {
        MsgBox(Launch::tr("The program set for %1,").arg(emulator.Name) + crlf + emulator.Program.Path + crlf +
                   Launch::tr("cannot be started: %1.").arg(plan.Why) + crlf + crlf +
                   Launch::tr("Choose another in Options > Front-End Settings... > Emulators."),
               MsgButtons::OK, MsgIcon::Exclamation);
        AddToEventLog(QStringLiteral("} EXIT LaunchEmu (Program cannot be started)"));
        return false;
    }
    AddToEventLog(QStringLiteral("Launch File: NONE FOUND"));
    MsgBox(Launch::tr("No files were found to launch %1").arg(emulator.Name) + crlf + crlf +
               Launch::tr("You must setup this emulator in the Settings dialog in order to use this emulator.") + crlf +
               Launch::tr("If you have already done this and get this message check to be sure one of these "
                          "files are present in the folder you specified: %1").arg(emulator.LaunchFiles) + crlf + crlf +
               Launch::tr("How To Get There: Options > Front-End Settings... > Emulators: choose a "
                          "program for %1, or the folder that holds its launch file.").arg(emulator.Name),
           MsgButtons::OK, MsgIcon::Information);
    AddToEventLog(QStringLiteral("} EXIT LaunchEmu (No Launch File Exists)"));
    return false;
}

// A hack's image, made of its base into the unzip folder under the hack's own name (noted there
// first, so that a killed play's image is replaced by the next); the original is never written.
// IPS names no base: the version it was played with before tells another one.
bool preparePatched(const PlayPlan& plan, Game& game, Prepared& prepared)
{
    const QString crlf = vbCrLf;
    const QString unzip = plan.HandedFolder;
    QDir().mkpath(unzip);
    PlayLeftovers_Clear(unzip, plan.Game.path());
    // Anything else there (the user's, or another play's) is never written over.
    const QString name = FreeNames([&unzip](const QString& taken) {
                             const QFileInfo there(unzip + taken);
                             return there.exists() || there.isSymLink();
                         }).take(plan.HandedName);
    PlayLeftovers_Note(unzip, plan.Game.path(), {name});
    prepared.PatchedFolder = unzip;
    prepared.PatchedName = name;
    const QString base = plan.Base.Base.path();
    // A large patch is long work.
    PatchResult made;
    if (!prompts().longWork(Launch::tr("Patching %1").arg(library().plainCaption(game)),
                            [&](LongWork&) { made = Patch_MakeFile(plan.Game.path(), base, unzip + name); })) {
        giveUp(prepared, QStringLiteral("Cancelled"));
        return false;
    }
    if (!made.Error.isEmpty()) {
        MsgBox(Launch::tr("%1 cannot be played: %2.").arg(library().plainCaption(game), made.Error) + crlf + crlf + Launch::tr("Base: %1").arg(base),
               MsgButtons::OK, MsgIcon::Exclamation);
        giveUp(prepared, QStringLiteral("Patch not applied"));
        return false;
    }
    if (Patch_FormatOfName(game.Filename) == PatchFormat::Ips && made.BaseCrc) {
        const std::optional<std::uint32_t> before = PatchBase_PlayedCrc(plan.Game);
        if (before && *before != *made.BaseCrc &&
            MsgBoxAnyway(Launch::tr("%1: its base is not the version it was played with before: expected CRC %2, found %3.")
                                 .arg(library().plainCaption(game), Patch_CrcText(*before), Patch_CrcText(*made.BaseCrc)) +
                             crlf + crlf + Launch::tr("Base: %1").arg(base) + crlf + crlf +
                             Launch::tr("An IPS patch on another version may make a game that does not run."),
                         Launch::tr("Play Anyway")) != MsgResult::Yes) {
            giveUp(prepared, QStringLiteral("Patch base changed"));
            return false;
        }
        PatchBase_KeepPlayedCrc(plan.Game, made.BaseCrc);
    }
    prepared.Folder = unzip;
    prepared.FileName = name;
    AddToEventLog(QStringLiteral("    Patched: ") + base + QStringLiteral(" with ") + plan.Game.path() + QStringLiteral(" -> ") + unzip + name);
    return true;
}

// The image handed over: the file itself, unpacked from its archive, or made of a patch's base.
bool prepareImage(const PlayPlan& plan, Game& game, Prepared& prepared)
{
    prepared.Folder = plan.Game.Folder;
    prepared.FileName = plan.Game.Name;
    if (plan.Image == PlayImage::Patched) return preparePatched(plan, game, prepared);
    if (plan.Image != PlayImage::Unpacked) return true;
    prepared.Zipped = true;
    const QString gameFile = plan.Game.path();
    AddToEventLog(QStringLiteral("    Decompressing: ") + gameFile + QStringLiteral("..."));
    // What a killed play of this game left is ours to replace: the same names again.
    PlayLeftovers_Clear(plan.HandedFolder, gameFile);
    prepared.FileName = LaunchEmu_Unpack(gameFile, &prepared.Folder, &prepared.UnpackSaid);
    // Handed over under a name of its own (the emulators name its saves after it).
    if (const QString own = LaunchEmu_UnpackedName(plan.Game, prepared.FileName);
        !prepared.FileName.isEmpty() && own != prepared.FileName) {
        if (ExtractGame_Rename(prepared.FileName, own)) prepared.FileName = own;
        else AddToEventLog(QStringLiteral("    Kept the member's name: ") + own + QStringLiteral(" is taken"));
    }
    PlayLeftovers_Note(prepared.Folder, gameFile, ExtractedFiles);
    AddToEventLog(QStringLiteral("done."), true);
    AddToEventLog(QStringLiteral("    Filename: ") + prepared.Folder + prepared.FileName);
    game.UnzippedLongName = prepared.FileName;
    game.UnzippedName = GetFileName(ShortPathName(prepared.Folder + prepared.FileName));
    library().setUnpackedNames(plan.Game, game.UnzippedName, game.UnzippedLongName);
    if (!prepared.FileName.isEmpty()) return true;
    // Only an archive without a game gets here.
    if (!prepared.UnpackSaid)
        MsgBox(Launch::tr("No SNES game file was found in the requested file, you may want to remove the "
                          "file from the list (Right-Click the file to bring up the menu)"),
               MsgButtons::OK, MsgIcon::Exclamation);
    AddToEventLog(prepared.UnpackSaid ? QStringLiteral("} EXIT LaunchEmu (Error, archive unreadable)")
                                      : QStringLiteral("} EXIT LaunchEmu (Error, file not found)"));
    return false;
}

// What the launch started, for its ending.
struct Started {
    bool Waited = false;
    qint64 Pid = 0;
    QString Note; // what the status bar says afterwards
};

void windowsProgram(const QString& file)
{
    MsgBox(Launch::tr("The launch file %1 is a Windows program, which needs wine; wine is not installed.").arg(file),
           MsgButtons::OK, MsgIcon::Exclamation);
}

// The box with the command line before a waited game (until the player asks not to see it again;
// then the event log alone has it); debug mode always shows it.
// The command line before a waited game, in a box with Play and Cancel (until the player asks
// not to see it again; debug mode always shows it). False when the player cancelled: nothing
// starts. A box whose every answer starts the program would be a trap.
bool askToPlay(const QString& caption, const QString& note, const QString& command)
{
    const QString title = Launch::tr("Play %1").arg(caption);
    if (DebugMode) return prompts().commandBox(title, note, command, QString(), nullptr);
    if (Settings.ShowCommandLine == 0) {
        AddToEventLog(QStringLiteral("    Command Line: ") + (note.isEmpty() ? command : note + QStringLiteral(" ") + command));
        return true;
    }
    bool hide = false;
    const bool play = prompts().commandBox(title, note, command, Launch::tr("Do not show this again"), &hide);
    if (hide) {
        Settings.ShowCommandLine = 0;
        SaveSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("ShowCommandLine"), QStringLiteral("0"));
        AddToEventLog(QStringLiteral("    Command line box: not shown again (Options > Front-End Settings... > General Options)"));
    }
    return play;
}

// The snapshot wizard for the play: the program's own screenshot folder and names for the file it
// is given, or the slot's folder.
std::unique_ptr<SnapshotWizard> wizardFor(const PlayPlan& plan, const Game& game, const QString& gamePath)
{
    const EmulatorDefinition& emulator = Emulators[plan.Slot];
    std::unique_ptr<SnapshotWizard> wizard = NewSnapshotWizard();
    wizard->setRomFilename(game.Filename);
    if (wizard->PicExists()) return wizard;
    wizard->AutoUseFirst = Settings.Snapshots_AutoUse1st != 0;
    wizard->AutoRenameAll = Settings.Snapshots_AutoRenameAll != 0;
    QString watched = emulator.ScreenshotFolder;
    if (plan.Program && EmulatorFiles_Kinds().contains(emulator.Program.Kind)) {
        const QString given = QFileInfo(gamePath).fileName();
        const QString base = given.contains(QLatin1Char('.')) ? given.left(given.lastIndexOf(QLatin1Char('.'))) : given;
        const QString givenFolder = QFileInfo(gamePath).absolutePath() + QLatin1Char('/');
        watched = SaveFiles_PlacesOf(emulator.Program, {base, givenFolder, QDir(game.Folder).dirName(), nullptr, {}}).ScreenshotFolder;
        wizard->NameFilter = [kind = emulator.Program.Kind, base](const QString& name) { return EmulatorFiles_IsScreenshotOf(kind, name, base); };
    }
    wizard->setFilePath(watched);
    AddToEventLog(QStringLiteral("    Snapshot Wizard Activated"));
    return wizard;
}

// After a waited play: the new screenshots shown in the wizard, or said when it stays hidden.
QString afterWaitedPlay(SnapshotWizard& wizard, const Game& game)
{
    QString note;
    if (s_sessionEnding) {
        AddToEventLog(QStringLiteral("    Session ending: no Snapshot Wizard"));
    } else if (wizard.SortForNewImages(); wizard.ImageCount() > 0) {
        if (Settings.Snapshots_HideIfPicExists != 0 && wizard.PicExists()) {
            // Said, not shown: the pictures wait in the emulator's folder.
            const int count = wizard.ImageCount();
            note = (count == 1 ? Launch::tr("%n new screenshot of %1: the Snapshot Wizard stayed hidden, as the game has a snapshot "
                                            "(Options > Front-End Settings... > Snapshot Options > Hide wizard if game has snapshot).",
                                            nullptr, count)
                               : Launch::tr("%n new screenshots of %1: the Snapshot Wizard stayed hidden, as the game has a snapshot "
                                            "(Options > Front-End Settings... > Snapshot Options > Hide wizard if game has snapshot).",
                                            nullptr, count))
                       .arg(library().plainCaption(game));
            wizard.hideWindow();
            AddToEventLog(QStringLiteral("    Snapshot Exists, Wizard Hidden"));
        } else {
            AddToEventLog(QStringLiteral("    Snapshot Wizard Displayed"));
            wizard.showModal();
        }
    } else {
        AddToEventLog(QStringLiteral("    Snapshot Wizard Deacticated: No new images found."));
    }
    if (wizard.FirstPicUsed()) AddToEventLog(QStringLiteral("    Snapshot Wizard: Automatically Used First New Image"));
    wizard.closeWindow();
    return note;
}

// RetroArch's content history turned off for a play of a temporary image: a configuration it
// appends, written into the program's private folder; its path, "" for none.
QString noHistoryConfig(const PlayPlan& plan, const QString& folder)
{
    if (!plan.KeepOutOfHistory || folder.isEmpty()) return QString();
    const QString path = folder + QStringLiteral("/no-history.cfg");
    QFile config(path);
    return config.open(QIODevice::WriteOnly | QIODevice::NewOnly) && config.write("history_list_enable = \"false\"\n") > 0 ? path : QString();
}

// A play not waited for: started, watched until it ends (its session recorded then, its
// private folder and what the play put there removed). The process id, 0 when none started.
qint64 startWatched(const PlayPlan& plan, const CommandLine& command, const QString& programName, const QString& working,
                    const QString& noHistory)
{
    const EmulatorDefinition& emulator = Emulators[plan.Slot];
    auto session = std::make_shared<qint64>(0);
    const ResumeHandover continued = plan.Continue;
    const qint64 pid = StartWatched(command, plan.Program ? working : emulator.Folder, [programName, working, session, noHistory, continued](const RunResult& result) {
        for (const QString& line : Resume_TakeBack(continued)) AddToEventLog(QStringLiteral("    Continue: ") + line);
        if (!noHistory.isEmpty()) QFile::remove(noHistory);
        RemoveFolderIfEmpty(working);
        if (result.Started) History_EndSession(*session, result.ElapsedMs);
        reportFailure(programName, result);
    });
    if (pid != 0) *session = History_BeginSession(plan.Game, emulator.Name, programName);
    return pid;
}

// Continue: the state put where the emulator loads it as it starts; said, and the play given
// up, when it cannot be.
bool handOver(const PlayPlan& plan, const Prepared& prepared)
{
    if (plan.Continue.State.isEmpty()) return true;
    if (const QString why = Resume_HandOver(plan.Continue); !why.isEmpty()) {
        MsgBox(Launch::tr("%1 cannot continue from its state: %2.").arg(library().plainCaption(plan.Game), why), MsgButtons::OK,
               MsgIcon::Exclamation);
        giveUp(prepared, QStringLiteral("Continue refused"));
        return false;
    }
    AddToEventLog(QStringLiteral("    Continue from: ") + plan.Continue.State);
    return true;
}

// The emulator started with the image handed over: waited for with the snapshot wizard, or
// watched until it ends. Records the play in the history.
bool runEmulator(const PlayPlan& plan, const Game& game, const Prepared& prepared, Started& started)
{
    const EmulatorDefinition& emulator = Emulators[plan.Slot];
    QDir::setCurrent(emulator.Folder);
    // A launch file runs in its emulator's folder, as it expects. A program runs in an empty
    // folder of its own: a switch that names a file (a profile's "-r 4" is a video file to the
    // program that plays the slot) can then never reach a user's file.
    PrivateFolder workFolder(plan.Program);
    if (plan.Program && workFolder.path().isEmpty()) {
        MsgBox(Launch::tr("%1 was not started: no private working folder could be made in %2.").arg(emulator.Program.Label, QDir::tempPath()),
               MsgButtons::OK, MsgIcon::Critical);
        giveUp(prepared, QStringLiteral("No working folder"));
        return false;
    }
    QString noHistory = noHistoryConfig(plan, workFolder.path());
    QStringList options = noHistory.isEmpty() ? plan.Options : plan.Options + QStringList{QStringLiteral("--appendconfig"), noHistory};
    options += plan.Continue.Arguments;
    // What the play added to the private folder goes with it.
    const auto removeNoHistory = qScopeGuard([&noHistory] { if (!noHistory.isEmpty()) QFile::remove(noHistory); });
    const QString gamePath = ShortPathName(prepared.Folder + prepared.FileName);
    if (gamePath.isEmpty()) {
        // Never an emulator without its game.
        showNotFound(prepared.Folder + prepared.FileName);
        giveUp(prepared, QStringLiteral("Error, file not found"));
        return false;
    }
    AddToEventLog(QStringLiteral("    Command Line Defined"));
    if (!plan.ProfileNote.isEmpty()) AddToEventLog(QStringLiteral("    ") + plan.ProfileNote);
    if (!plan.NoPatch.isEmpty()) AddToEventLog(QStringLiteral("    Patches beside the game not applied: ") + plan.NoPatch);
    const std::optional<CommandLine> command = plan.Program ? std::optional<CommandLine>(CommandLine{
                                                                  plan.Starter, EmulatorProgram_Arguments(emulator.Program, options, gamePath)})
                                                            : CommandForLaunchFile(plan.Starter, plan.Options + QStringList{gamePath});
    const QString programName = plan.Program ? emulator.Program.Label : plan.LaunchListed.toLower();
    if (Settings.Snapshots_UseWizard != 1) {
        AddToEventLog(QStringLiteral("    Shell Using: ShellExecute (Win32 API)"));
        if (!command) {
            windowsProgram(plan.Starter);
            return true;
        }
        if (!handOver(plan, prepared)) return false;
        started.Pid = startWatched(plan, *command, programName, workFolder.path(), noHistory);
        // Not started: the state goes back at once (once only: the journal names it).
        if (started.Pid == 0) Resume_TakeBack(plan.Continue);
        // The program reads them as it starts: they go when it has ended.
        workFolder.release();
        noHistory.clear();
        return true;
    }
    std::unique_ptr<SnapshotWizard> wizard = wizardFor(plan, game, gamePath);
    AddToEventLog(QStringLiteral("    Shell Using: ShellAndWait (WaitForSingleObject Win32 API)"));
    // What really runs: the program's own command line, and a profile it was not given.
    QString tail = QStringLiteral(" ") + gamePath;
    if (Emulators_TakesProfiles(emulator) && !game.Profile.isEmpty()) tail = QStringLiteral(" ") + plan.ProfileOptions + tail;
    if (!plan.NoPatch.isEmpty()) tail = QStringLiteral(" ") + plan.NoPatch + tail;
    const bool play = askToPlay(library().plainCaption(game),
                                plan.Program && command && !plan.ProfileNote.isEmpty() ? plan.ProfileNote + QLatin1Char('.') : QString(),
                                plan.Program && command ? command->text() : (plan.Program ? plan.Starter : plan.LaunchListed.toLower()) + tail);
    if (!play && !s_sessionEnding) {
        // Cancelled: nothing started, nothing left of what was unpacked or made.
        wizard->closeWindow();
        giveUp(prepared, QStringLiteral("Cancelled"));
        return false;
    }
    if (s_sessionEnding) {
        // Told to end while the box was open: the session is saved, nothing more starts.
        wizard->closeWindow();
        giveUp(prepared, QStringLiteral("Session ending"));
        return false;
    }
    if (command) {
        if (!handOver(plan, prepared)) {
            wizard->closeWindow();
            return false;
        }
        // Recorded before play: a session whose end is never seen keeps its start.
        const qint64 session = History_BeginSession(plan.Game, emulator.Name, programName);
        const RunResult result = RunAndWait(*command, workFolder.path());
        for (const QString& line : Resume_TakeBack(plan.Continue)) AddToEventLog(QStringLiteral("    Continue: ") + line);
        started.Waited = true;
        if (result.Started) History_EndSession(session, result.ElapsedMs);
        else History_CancelSession(session);
        reportFailure(programName, result);
    } else {
        windowsProgram(plan.Starter);
    }
    started.Note = afterWaitedPlay(*wizard, game);
    return true;
}

// Slot: the slot to play with this once ("": the game's own). What the status bar should say
// after it ("" for nothing).
QString launch(Game game, const QString& slot, const ResumeHandover* Continue)
{
    AddToEventLog(vbCrLf + QStringLiteral("{ BEGIN LaunchEmu"));
    AddToEventLog(QStringLiteral("    Game Caption: ") + game.Title);
    game.Folder = withSeparator(game.Folder);
    // BPS and UPS name their base by CRC: the kept hashes spare reading the collection, and what
    // must be read is long work.
    std::optional<PatchBase> base;
    if (IsPatchFileName(game.Filename) && Patch_FormatOfName(game.Filename) != PatchFormat::Ips &&
        ShortPathName(game.Folder + game.Filename).size() > 0) {
        const GameFile patch = GameFile::at(game.Folder, game.Filename);
        const QList<GameFile> listed = library().games();
        const KeptCrc kept = Verify_KeptCrcs(History_FileName());
        base.emplace();
        if (!prompts().longWork(Launch::tr("Looking for the game that %1 patches").arg(library().plainCaption(game)),
                                [&](LongWork& work) { *base = PatchBase_Find(patch, listed, kept, &work); })) {
            AddToEventLog(QStringLiteral("} EXIT LaunchEmu (Cancelled)"));
            return {};
        }
    }
    PlayPlan plan = LaunchEmu_Plan(game, slot, base);
    if (Continue) plan.Continue = *Continue;
    if (!sayProblem(plan, game)) return {};
    Prepared prepared;
    if (plan.Script.isEmpty() && !prepareImage(plan, game, prepared)) return {};
    // Saves made under the name a zipped game had before are where the program looks now.
    if (plan.Program && !plan.FormerNames.isEmpty())
        for (const QString& carried : SaveFiles_CarryFormer(Emulators[plan.Slot].Program, SaveFiles_GameNames(plan.Game)))
            AddToEventLog(QStringLiteral("    Save carried to the game's own name: ") + carried);
    Started started;
    if (!plan.Script.isEmpty()) {
        AddToEventLog(QStringLiteral("    Launch File: ") + plan.Script);
        AddToEventLog(QStringLiteral("    Shell Using: ShellExecute (Win32 API)"));
        for (EmulatorDefinition& emulator : Emulators) emulator.ScreenshotFolder = emulator.SaveFolder;
        if (const auto command = CommandForLaunchFile(plan.Script, {})) started.Pid = ShellExecute(*command, QString());
        else windowsProgram(plan.Script);
        // A script is not watched: its session keeps an unknown length.
        if (started.Pid != 0) History_BeginSession(plan.Game, QStringLiteral("script"), GetFileName(plan.Script));
    } else {
        if (!prepared.Zipped) {
            AddToEventLog(QStringLiteral("    Filename: ") + prepared.Folder + prepared.FileName);
            AddToEventLog(QStringLiteral("    Settings Profile: ") + game.Profile + vbCrLf);
        }
        AddToEventLog(QStringLiteral("    Emulator: ") + Emulators[plan.Slot].Name);
        AddToEventLog(QStringLiteral("    Launch File: ") + (plan.Program ? plan.Starter : plan.LaunchListed.toLower()));
        for (EmulatorDefinition& emulator : Emulators) emulator.ScreenshotFolder = emulator.SaveFolder;
        if (!runEmulator(plan, game, prepared, started)) return {};
    }
    // A history that cannot be written never stops play; it is said once a session.
    if (const QString problem = History_TakeWriteProblem(); !problem.isEmpty()) MsgBox(problem, MsgButtons::OK, MsgIcon::Exclamation);
    // What was unpacked or made goes once the emulator no longer needs it.
    if (!prepared.PatchedName.isEmpty()) deleteAfter({started.Waited ? 0 : started.Pid, prepared.PatchedFolder, {prepared.PatchedName}});
    if (prepared.Zipped) {
        if (started.Waited) flushUnpacked();
        else deferFlush(started.Pid);
    }
    AddToEventLog(QStringLiteral("} END LaunchEmu"));
    return started.Note;
}

} // namespace

QString LaunchEmu_SlotProblem(qint16 Slot)
{
    if (Slot < 0 || Slot >= qint16(Emulators.size())) return Launch::tr("no such emulator");
    const EmulatorDefinition& emulator = Emulators[Slot];
    if (!emulator.Program.Path.isEmpty()) {
        const QString problem = EmulatorProgram_Problem(emulator.Program);
        return problem.isEmpty() ? QString() : Launch::tr("%1 cannot be started: %2").arg(emulator.Program.Path, problem);
    }
    if (LaunchEmu_FindLaunchFile(emulator)) return QString();
    return Launch::tr("none of its launch files (%1) is in %2; choose a program for it in Options > Front-End Settings... > Emulators")
        .arg(emulator.LaunchFiles, emulator.Folder.isEmpty() ? Launch::tr("its folder") : emulator.Folder);
}

QString LaunchEmu(const GameFile& File, const QString& Slot, const ResumeHandover* Continue)
{
    const CurrentFolderGuard keepFolder;
    ++s_running;
    const auto done = qScopeGuard([] { --s_running; });
    try {
        // The play works on its own copy: a scan while it waits for the emulator may replace
        // the library's games.
        const Game* game = library().find(File);
        if (!game) throw LaunchFailure{9, Launch::tr("Subscript out of range")};
        return launch(*game, Slot, Continue);
    } catch (const LaunchFailure& failure) {
        ShowError(failure.number, failure.description, QStringLiteral("launchEmu"));
    }
    return QString();
}

void LaunchEmu_FlushPending()
{
    for (const PendingFlush& pending : std::as_const(s_pending)) deleteFiles(pending);
    s_pending.clear();
}

void LaunchEmu_EndSession(bool ending) { s_sessionEnding = ending; }

bool LaunchEmu_SessionEnding() { return s_sessionEnding; }

bool LaunchEmu_Running() { return s_running > 0; }

QString LaunchEmu_Unpack(const QString& Archive, QString* Folder, bool* Said)
{
    const ExtractedGame unpacked = ExtractGame_Unpack(Archive, UnzipFolderInUse(Settings.UnzipFolder), [] {
        return prompts().inputBox(Launch::tr("Please Enter The Password!"), AppTitle, QString());
    });
    // Once the process is told to end, nothing more is said.
    if (Said) *Said = false;
    if (!Prompts_Ending()) {
        if (!unpacked.Message.isEmpty()) MsgBox(unpacked.Message);
        if (Said) *Said = !unpacked.Message.isEmpty();
        if (DebugMode) MsgBox(ExtractGame_ListText(unpacked));
    }
    if (Folder) *Folder = unpacked.Folder;
    return unpacked.Game;
}
