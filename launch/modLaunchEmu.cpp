#include "launch/modLaunchEmu.h"

#include "app/filekinds.h"
#include "app/modDeclarations.h"
#include "app/modEventLog.h"
#include "app/modMain.h"
#include "app/prompts.h"
#include "archive/archivelimits.h"
#include "archive/modExtractGame.h"
#include "emufiles/modSaveFiles.h"
#include "history/modHistory.h"
#include "patch/modPatch.h"
#include "patch/patchbase.h"
#include "launch/modWinAPI.h"
#include "launch/playleftovers.h"
#include "library/modGameList.h"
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

// The launch file of a slot played by launch files, found in its folder: its name as the slot
// lists it and as the file system has it; none when no listed file is there as a plain file.
// Zipped: one the archive just put there never counts (the unzip folder may be the emulator's).
struct FoundLaunchFile {
    QString Listed, OnDisk;
};
std::optional<FoundLaunchFile> findLaunchFile(const EmulatorDefinition& emulator, bool zipped)
{
    for (int i = 1; i <= 4; ++i) {
        const QString item = GetField(emulator.LaunchFiles, i, QStringLiteral(";"));
        const QString found = item.isEmpty() ? QString() : ShortPathName(emulator.Folder + item);
        if (found.isEmpty() || !IsRegularFile(found) || (zipped && ExtractGame_Wrote(found))) continue;
        return FoundLaunchFile{item, GetFileName(found)};
    }
    return std::nullopt;
}

// Slot: the slot to play with this once ("": the game's own). What the status bar should say
// after it ("" for nothing).
QString launch(GameRecord& game, const QString& slot)
{
    QString note;
    const QString crlf = vbCrLf;
    AddToEventLog(crlf + QStringLiteral("{ BEGIN LaunchEmu"));
    AddToEventLog(QStringLiteral("    Game Caption: ") + game.Title);
    game.Folder = withSeparator(game.Folder);

    // What the play is recorded for: the file as it is now, whatever the table does meanwhile.
    const GameFile played = GameFile::at(game.Folder, game.Filename);
    // The game file must still be there, under a name the argument vector can carry.
    const QString gameFile = played.path();
    if (ShortPathName(gameFile).isEmpty()) {
        if (game.Filename.contains(QChar::ReplacementCharacter))
            MsgBox(gameFile + crlf + Launch::tr("cannot be launched: its file name is not valid UTF-8 text, "
                                                "so it cannot be passed to the emulator.") + crlf + crlf +
                       Launch::tr("Solution: rename the file (for example in a file manager), then scan the "
                                  "folder again."),
                   MsgButtons::OK, MsgIcon::Exclamation);
        else
            showNotFound(gameFile);
        AddToEventLog(QStringLiteral("} EXIT LaunchEmu (Error, file not found)"));
        return {};
    }

    // B. The game file, unpacked first when zipped.
    bool zipped = false;
    // A soft patch: the image made of its base for this play (removed after it).
    QString patchedFolder, patchedName;
    // Ends the launch before anything started: what was unpacked or made goes, the log says why.
    auto giveUp = [&zipped, &patchedFolder, &patchedName](const QString& why) {
        if (zipped) flushUnpacked();
        if (!patchedName.isEmpty()) deleteFiles({0, patchedFolder, {patchedName}});
        AddToEventLog(QStringLiteral("} EXIT LaunchEmu (") + why + QLatin1Char(')'));
    };
    QString folder = game.Folder;
    QString fileName = game.Filename;
    bool unpackSaid = false; // the archive's problem was told: no second box about it
    if (IsArchiveFileName(game.Filename)) {
        zipped = true;
        AddToEventLog(QStringLiteral("    Decompressing: ") + gameFile + QStringLiteral("..."));
        // What a killed play of this game left is ours to replace: the same names again.
        PlayLeftovers_Clear(withSeparator(UnzipFolderInUse(Settings.UnzipFolder)), gameFile);
        fileName = LaunchEmu_Unpack(gameFile, &folder, &unpackSaid);
        PlayLeftovers_Note(folder, gameFile, ExtractedFiles);
        AddToEventLog(QStringLiteral("done."), true);
        AddToEventLog(QStringLiteral("    Filename: ") + folder + fileName);
        game.UnzippedLongName = fileName;
        game.UnzippedName = GetFileName(ShortPathName(folder + fileName));
    } else if (IsPatchFileName(game.Filename)) {
        // Its base found among the listed games, patched in memory into the unzip folder under
        // the patch's name (so the hack's saves are its own); the original is never written.
        // BPS and UPS name their base by CRC: the kept hashes spare reading the collection, and
        // what must be read is long work.
        PatchBase base;
        const QList<GameFile> listed = GameList_Files();
        if (Patch_FormatOfName(game.Filename) == PatchFormat::Ips) {
            base = PatchBase_Find(played, listed);
        } else {
            const KeptCrc kept = Verify_KeptCrcs(History_FileName());
            if (!prompts().longWork(Launch::tr("Looking for the game that %1 patches").arg(game.Title),
                                    [&](LongWork& work) { base = PatchBase_Find(played, listed, kept, &work); })) {
                giveUp(QStringLiteral("Cancelled"));
                return {};
            }
        }
        if (base.Base.isEmpty()) {
            const QString needed = base.Named ? Verify_DatGameOf(base.SourceCrc, base.SourceSize) : QString();
            MsgBox((needed.isEmpty() ? Launch::tr("%1 cannot be played: %2.").arg(game.Title, base.Why)
                                     : Launch::tr("%1 cannot be played: %2 (%3).").arg(game.Title, base.Why, needed)) + crlf + crlf +
                       (base.Unreadable ? Launch::tr("The patch file is damaged or is not a patch: get it again from where it came from.")
                                        : Launch::tr("Put the game it patches in one of your game folders (as a file, a zip or a 7z).")),
                   MsgButtons::OK, MsgIcon::Exclamation);
            giveUp(base.Unreadable ? QStringLiteral("Patch unreadable") : QStringLiteral("Patch base missing"));
            return {};
        }
        const QString unzip = withSeparator(UnzipFolderInUse(Settings.UnzipFolder));
        QDir().mkpath(unzip);
        const qsizetype dot = game.Filename.lastIndexOf(QLatin1Char('.'));
        const QString stem = game.Filename.left(dot);
        // What a killed play of this hack left is ours to replace; anything else there (the user's,
        // or another play's) is never written over.
        PlayLeftovers_Clear(unzip, gameFile);
        const QString name = FreeNames([&unzip](const QString& taken) {
                                 const QFileInfo there(unzip + taken);
                                 return there.exists() || there.isSymLink();
                             }).take(stem + QStringLiteral(".sfc"));
        PlayLeftovers_Note(unzip, gameFile, {name});
        // A large patch is long work.
        PatchResult made;
        if (!prompts().longWork(Launch::tr("Patching %1").arg(game.Title),
                                [&](LongWork&) { made = Patch_MakeFile(gameFile, base.Base.path(), unzip + name); })) {
            deleteFiles({0, unzip, {name}});
            giveUp(QStringLiteral("Cancelled"));
            return {};
        }
        if (!made.Error.isEmpty()) {
            deleteFiles({0, unzip, {name}});
            MsgBox(Launch::tr("%1 cannot be played: %2.").arg(game.Title, made.Error) + crlf + crlf +
                       Launch::tr("Base: %1").arg(base.Base.path()),
                   MsgButtons::OK, MsgIcon::Exclamation);
            giveUp(QStringLiteral("Patch not applied"));
            return {};
        }
        // IPS names no base: the one it was played with before tells another version.
        if (Patch_FormatOfName(game.Filename) == PatchFormat::Ips && made.BaseCrc) {
            const std::optional<std::uint32_t> before = PatchBase_PlayedCrc(played);
            if (before && *before != *made.BaseCrc &&
                MsgBoxAnyway(Launch::tr("%1: its base is not the version it was played with before: expected CRC %2, found %3.")
                                     .arg(game.Title, Patch_CrcText(*before), Patch_CrcText(*made.BaseCrc)) +
                                 crlf + crlf + Launch::tr("Base: %1").arg(base.Base.path()) + crlf + crlf +
                                 Launch::tr("An IPS patch on another version may make a game that does not run."),
                             Launch::tr("Play Anyway")) != MsgResult::Yes) {
                deleteFiles({0, unzip, {name}});
                giveUp(QStringLiteral("Patch base changed"));
                return {};
            }
            PatchBase_KeepPlayedCrc(played, made.BaseCrc);
        }
        patchedFolder = unzip;
        patchedName = name;
        folder = unzip;
        fileName = name;
        AddToEventLog(QStringLiteral("    Patched: ") + base.Base.path() + QStringLiteral(" with ") + gameFile + QStringLiteral(" -> ") +
                      unzip + name);
    }

    // C. A batch file named after the game, beside it in its game folder: only the user puts a
    // script there. One that came out of the archive is never run.
    QString launchFile;
    bool batch = false;
    if (Settings.RomBatchFileSupport == 1 && !fileName.isEmpty()) {
        const int dot = InStrLast(fileName, QStringLiteral("."));
        if (dot == 0) throw LaunchFailure{5, Launch::tr("Invalid procedure call or argument")};
        const QString base = game.Folder + fileName.left(dot - 1);
        for (const QString& extension : {QStringLiteral(".pif"), QStringLiteral(".bat")}) {
            const QString found = ShortPathName(base + extension);
            if (found.isEmpty() || !IsRegularFile(found) || (zipped && ExtractGame_Wrote(found))) continue;
            launchFile = found;
            break;
        }
        batch = !launchFile.isEmpty();
    }

    // D. Nothing to start: only an archive without a game gets here, a missing file is met above.
    if (fileName.isEmpty() && !batch) {
        if (unpackSaid) {
            AddToEventLog(QStringLiteral("} EXIT LaunchEmu (Error, archive unreadable)"));
            return {};
        }
        MsgBox(Launch::tr("No SNES game file was found in the requested file, you may want to remove the "
                          "file from the list (Right-Click the file to bring up the menu)"),
               MsgButtons::OK, MsgIcon::Exclamation);
        AddToEventLog(QStringLiteral("} EXIT LaunchEmu (Error, file not found)"));
        return {};
    }

    // E. The emulator and its launch file.
    qint16 emulatorIndex = -1;
    QString launchName;
    bool program = false;
    if (!batch) {
        if (!zipped) {
            AddToEventLog(QStringLiteral("    Filename: ") + folder + fileName);
            AddToEventLog(QStringLiteral("    Settings Profile: ") + game.Profile + crlf);
        }
        const QString name = slot.isEmpty() ? Emulators_SlotOf(game.Emulator) : slot;
        emulatorIndex = Emulators_Search(name);
        if (emulatorIndex < 0) {
            MsgBox(Launch::tr("The emulator \"%1\" set for %2 is not one %3 knows (Nlke, Snes9X, ZSnes).").arg(name, game.Title, AppTitle) +
                       crlf + crlf +
                       Launch::tr("Choose one with the game menu's \"Launch Using\", or set the default "
                                  "emulator in Options > Front-End Settings... > Emulators."),
                   MsgButtons::OK, MsgIcon::Exclamation);
            giveUp(QStringLiteral("Unknown Emulator"));
            return {};
        }
        const EmulatorDefinition& emulator = Emulators[emulatorIndex];
        AddToEventLog(QStringLiteral("    Emulator: ") + emulator.Name);
        if (!emulator.Program.Path.isEmpty()) {
            // The slot's program: checked now, so that nothing half-starts.
            const QString problem = EmulatorProgram_Problem(emulator.Program);
            if (!problem.isEmpty()) {
                MsgBox(Launch::tr("The program set for %1,").arg(emulator.Name) + crlf + emulator.Program.Path + crlf +
                           Launch::tr("cannot be started: %1.").arg(problem) + crlf + crlf +
                           Launch::tr("Choose another in Options > Front-End Settings... > Emulators."),
                       MsgButtons::OK, MsgIcon::Exclamation);
                giveUp(QStringLiteral("Program cannot be started"));
                return {};
            }
            launchFile = emulator.Program.Path;
            program = true;
        }
        // A launch file is the user's: one the archive just put there never runs, nor anything
        // that is not a plain file.
        if (!program) {
            if (const auto found = findLaunchFile(emulator, zipped)) {
                // Shown lower-cased; started under the name the file system gives it.
                launchFile = found->Listed.toLower();
                launchName = found->OnDisk;
            }
        }
        if (launchFile.isEmpty()) {
            AddToEventLog(QStringLiteral("Launch File: NONE FOUND"));
            MsgBox(Launch::tr("No files were found to launch %1").arg(emulator.Name) + crlf + crlf +
                       Launch::tr("You must setup this emulator in the Settings dialog in order to use this emulator.") +
                       crlf +
                       Launch::tr("If you have already done this and get this message check to be sure one of these "
                                  "files are present in the folder you specified: %1").arg(emulator.LaunchFiles) + crlf + crlf +
                       Launch::tr("How To Get There: Options > Front-End Settings... > Emulators: choose a "
                                  "program for %1, or the folder that holds its launch file.").arg(emulator.Name),
                   MsgButtons::OK, MsgIcon::Information);
            giveUp(QStringLiteral("No Launch File Exists"));
            return {};
        }
    }

    // F. Start.
    AddToEventLog(QStringLiteral("    Launch File: ") + (batch || program ? launchFile : launchFile.toLower()));
    for (EmulatorDefinition& emulator : Emulators) emulator.ScreenshotFolder = emulator.SaveFolder;
    bool waited = false;
    qint64 startedPid = 0;
    auto windowsProgram = [&](const QString& file) {
        MsgBox(Launch::tr("The launch file %1 is a Windows program, which needs wine; wine is not installed.").arg(file),
               MsgButtons::OK, MsgIcon::Exclamation);
    };

    if (batch) {
        AddToEventLog(QStringLiteral("    Shell Using: ShellExecute (Win32 API)"));
        if (const auto command = CommandForLaunchFile(launchFile, {}))
            startedPid = ShellExecute(*command, QString());
        else
            windowsProgram(launchFile);
        // A script is not watched: its session keeps an unknown length.
        if (startedPid != 0) History_BeginSession(played, QStringLiteral("script"), GetFileName(launchFile));
    } else {
        const EmulatorDefinition& emulator = Emulators[emulatorIndex];
        QDir::setCurrent(emulator.Folder);
        // A launch file runs in its emulator's folder, as it expects. A program runs in an empty
        // folder of its own: a switch that names a file (a profile's "-r 4" is a video file to
        // the program that plays the slot) can then never reach a user's file.
        PrivateFolder workFolder(program);
        if (program && workFolder.path().isEmpty()) {
            MsgBox(Launch::tr("%1 was not started: no private working folder could be made in %2.").arg(emulator.Program.Label, QDir::tempPath()),
                   MsgButtons::OK, MsgIcon::Critical);
            giveUp(QStringLiteral("No working folder"));
            return {};
        }
        const QString gamePath = ShortPathName(folder + fileName);
        if (gamePath.isEmpty()) {
            // Never an emulator without its game.
            showNotFound(folder + fileName);
            giveUp(QStringLiteral("Error, file not found"));
            return {};
        }
        QStringList options;
        QString tail = QStringLiteral(" ") + gamePath;
        AddToEventLog(QStringLiteral("    Command Line Defined"));
        const QString launchPath = program ? emulator.Program.Path : emulator.Folder + launchName;
        // The slot's program with its own arguments, or the launch file run the way Linux runs it
        // (built once the profile's options are known).
        auto commandFor = [&]() -> std::optional<CommandLine> {
            if (program)
                return CommandLine{launchPath, EmulatorProgram_Arguments(emulator.Program, options, gamePath)};
            return CommandForLaunchFile(launchPath, options + QStringList{gamePath});
        };
        const QString programName = program ? emulator.Program.Label : launchFile;

        // The game's Snes9X profile, waiting or not: its switches mean something only to a
        // Snes9X program or to the Snes9X slot's launch file; another program is not given them.
        QString profileNote;
        if (!game.Profile.isEmpty()) {
            // "Default" is the emulator's own default profile.
            const QString profile = game.Profile.toLower() == QLatin1String("default") ? emulator.DefaultProfile
                                                                                       : game.Profile;
            const QString profileOptions =
                profile.isEmpty() ? QString()
                                  : GetSetting(AppTitle, QStringLiteral("Profiles\\Snes9X"), profile, QString()).trimmed();
            if (Emulators_TakesProfiles(emulator)) {
                tail = QStringLiteral(" ") + profileOptions + tail;
                options = QProcess::splitCommand(profileOptions);
            } else if (program && !profileOptions.isEmpty()) {
                profileNote = Launch::tr("Profile %1 not used: %2 does not take Snes9X switches").arg(profile, EmulatorProgram_Name(emulator.Program));
                AddToEventLog(QStringLiteral("    ") + profileNote);
            }
        }

        // An original with patches of its name beside it plays as listed: the programs that would
        // apply them on their own are told not to (the hacks are games of their own here).
        if (program && !zipped && patchedName.isEmpty()) {
            const QString kind = emulator.Program.Kind;
            const QString noPatch = kind == QLatin1String("retroarch") ? QStringLiteral("--no-patch")
                                    : kind == QLatin1String("snes9x")  ? QStringLiteral("-nopatch")
                                                                       : QString();
            if (!noPatch.isEmpty() && HasPatchesBeside(gameFile)) {
                options.prepend(noPatch);
                tail = QStringLiteral(" ") + noPatch + tail;
                AddToEventLog(QStringLiteral("    Patches beside the game not applied: ") + noPatch);
            }
        }

        if (Settings.Snapshots_UseWizard == 1) {
            // G. Waiting launch with the snapshot wizard.
            std::unique_ptr<SnapshotWizard> wizard = NewSnapshotWizard();
            wizard->setRomFilename(game.Filename);
            if (!wizard->PicExists()) {
                wizard->AutoUseFirst = Settings.Snapshots_AutoUse1st != 0;
                wizard->AutoRenameAll = Settings.Snapshots_AutoRenameAll != 0;
                QString watched = emulator.ScreenshotFolder;
                if (program && EmulatorFiles_Kinds().contains(emulator.Program.Kind)) {
                    // The program's own screenshot folder and names, for the file it was given.
                    const QString given = QFileInfo(gamePath).fileName();
                    const QString base = given.contains(QLatin1Char('.')) ? given.left(given.lastIndexOf(QLatin1Char('.'))) : given;
                    const QString givenFolder = QFileInfo(gamePath).absolutePath() + QLatin1Char('/');
                    watched = SaveFiles_PlacesOf(emulator.Program, {base, givenFolder, QDir(game.Folder).dirName(), nullptr}).ScreenshotFolder;
                    wizard->NameFilter = [kind = emulator.Program.Kind, base](const QString& name) {
                        return EmulatorFiles_IsScreenshotOf(kind, name, base);
                    };
                }
                wizard->setFilePath(watched);
                AddToEventLog(QStringLiteral("    Snapshot Wizard Activated"));
            }
            AddToEventLog(QStringLiteral("    Shell Using: ShellAndWait (WaitForSingleObject Win32 API)"));
            const std::optional<CommandLine> started = commandFor();
            // What really runs: the program's own command line, and a profile it was not given.
            // Until the player asks not to see it again (then the event log alone has it); debug
            // mode always shows it.
            const QString shownLine = program && started ? (profileNote.isEmpty() ? QString() : profileNote + QLatin1Char('.') + crlf + crlf) +
                                                               started->text()
                                                         : launchFile + tail;
            if (DebugMode) {
                MsgBox(shownLine);
            } else if (Settings.ShowCommandLine != 0) {
                bool hide = false;
                MsgBoxWithCheck(shownLine, Launch::tr("Do not show this again"), &hide);
                if (hide) {
                    Settings.ShowCommandLine = 0;
                    SaveSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("ShowCommandLine"), QStringLiteral("0"));
                    AddToEventLog(QStringLiteral("    Command line box: not shown again (Options > Front-End Settings... > General Options)"));
                }
            } else {
                AddToEventLog(QStringLiteral("    Command Line: ") + shownLine);
            }
            if (s_sessionEnding) {
                // Told to end while the box was open: the session is saved, nothing more starts.
                wizard->closeWindow();
                giveUp(QStringLiteral("Session ending"));
                return {};
            }
            if (started) {
                // Recorded before play: a session whose end is never seen keeps its start.
                const qint64 session = History_BeginSession(played, emulator.Name, programName);
                const RunResult result = RunAndWait(*started, workFolder.path());
                waited = true;
                if (result.Started) History_EndSession(session, result.ElapsedMs);
                else History_CancelSession(session);
                reportFailure(programName, result);
            } else {
                windowsProgram(launchPath);
            }
            if (s_sessionEnding) {
                AddToEventLog(QStringLiteral("    Session ending: no Snapshot Wizard"));
            } else if (wizard->SortForNewImages(); wizard->ImageCount() > 0) {
                const bool exists = wizard->PicExists();
                if (Settings.Snapshots_HideIfPicExists != 0 && exists) {
                    // Said, not shown: the pictures wait in the emulator's folder.
                    const int count = wizard->ImageCount();
                    note = (count == 1 ? Launch::tr("%n new screenshot of %1: the Snapshot Wizard stayed hidden, as the game has a snapshot "
                                                    "(Options > Front-End Settings... > Snapshot Options > Hide wizard if game has snapshot).",
                                                    nullptr, count)
                                       : Launch::tr("%n new screenshots of %1: the Snapshot Wizard stayed hidden, as the game has a snapshot "
                                                    "(Options > Front-End Settings... > Snapshot Options > Hide wizard if game has snapshot).",
                                                    nullptr, count))
                               .arg(game.Title);
                    wizard->hideWindow();
                    AddToEventLog(QStringLiteral("    Snapshot Exists, Wizard Hidden"));
                } else {
                    AddToEventLog(QStringLiteral("    Snapshot Wizard Displayed"));
                    wizard->showModal();
                }
            } else {
                AddToEventLog(QStringLiteral("    Snapshot Wizard Deacticated: No new images found."));
            }
            if (wizard->FirstPicUsed())
                AddToEventLog(QStringLiteral("    Snapshot Wizard: Automatically Used First New Image"));
            wizard->closeWindow();
        } else {
            AddToEventLog(QStringLiteral("    Shell Using: ShellExecute (Win32 API)"));
            if (const auto started = commandFor()) {
                const QString working = workFolder.path();
                auto session = std::make_shared<qint64>(0);
                startedPid = StartWatched(*started, program ? working : emulator.Folder,
                                          [programName, working, session](const RunResult& result) {
                                              RemoveFolderIfEmpty(working);
                                              if (result.Started) History_EndSession(*session, result.ElapsedMs);
                                              reportFailure(programName, result);
                                          });
                workFolder.release();
                if (startedPid != 0) *session = History_BeginSession(played, emulator.Name, programName);
            }
            else
                windowsProgram(launchPath);
        }
    }

    // A history that cannot be written never stops play; it is said once a session.
    if (const QString problem = History_TakeWriteProblem(); !problem.isEmpty())
        MsgBox(problem, MsgButtons::OK, MsgIcon::Exclamation);

    // H. End: what was unpacked or made goes once the emulator no longer needs it.
    if (!patchedName.isEmpty()) deleteAfter({waited ? 0 : startedPid, patchedFolder, {patchedName}});
    if (zipped) {
        if (waited)
            flushUnpacked();
        else
            deferFlush(startedPid);
    }
    AddToEventLog(QStringLiteral("} END LaunchEmu"));
    return note;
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
    if (findLaunchFile(emulator, false)) return QString();
    return Launch::tr("none of its launch files (%1) is in %2; choose a program for it in Options > Front-End Settings... > Emulators")
        .arg(emulator.LaunchFiles, emulator.Folder.isEmpty() ? Launch::tr("its folder") : emulator.Folder);
}

QString LaunchEmu(qint16& RomIndex, const QString& Slot)
{
    const CurrentFolderGuard keepFolder;
    ++s_running;
    const auto done = qScopeGuard([] { --s_running; });
    try {
        if (RomIndex < 0 || RomIndex >= GameListSize)
            throw LaunchFailure{9, Launch::tr("Subscript out of range")};
        return launch(GameList[RomIndex], Slot);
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
