/*
 * Runs child programs, copies files and moves them to the trash, and manages a per-user temporary
 * folder, over Qt and the POSIX C library. TempFolder checks the usual folder's type, owner and
 * permissions with lstat. If that check fails, it falls back to a mkdtemp folder kept for the
 * session, which UnzipFolderInUse, TempFolder_IsSessionFolder and NewPrivateFolder build on.
 * Children are started detached, waited for while the event loop keeps running, or watched through
 * signals. The captured output keeps only its last kOutputKept bytes. ShellAndWait keeps one held
 * process id in file state, which ShellAndWait_HeldProcess reads back.
 */
#include "ground/modWinAPI.h"

#include "ground/filekinds.h"
#include "ground/folderlistings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <memory>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
qint64 s_heldProcess = 0;

QString quoted(const QString& argument)
{
    // Only arguments that need quoting get quotes, so plain arguments stay readable. An empty
    // argument is quoted so it still shows up in the text.
    if (!argument.isEmpty() && !argument.contains(QLatin1Char(' ')) &&
        !argument.contains(QLatin1Char('"')))
        return argument;
    QString escaped = argument;
    // A quote inside the argument is written with a backslash before it, within the quoted form.
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool isPrivateFolder(const QString& path)
{
    struct stat info {};
    // lstat does not follow links, so a link standing at the name is not a directory and fails the
    // test.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
    // Private here means a directory owned by the current user with no group or other permission
    // bits set.
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}
} // namespace

QString CommandLine::text() const
{
    QStringList parts{quoted(Program)};
    for (const QString& argument : Arguments) parts << quoted(argument);
    return parts.join(QLatin1Char(' '));
}

namespace {
// Made with mkdtemp when the usual folder's name is taken by a link or by someone else's folder.
QString s_sessionTempFolder;

QString standardTempFolder()
{
    return QDir::tempPath() + QStringLiteral("/cartobox-") + QString::number(::getuid());
}
} // namespace

QString TempFolder()
{
    const QString folder = standardTempFolder();
    const QByteArray encoded = QFile::encodeName(folder);
    // The folder is created with mode 0700. An existing entry (EEXIST) is accepted only when lstat
    // shows it is this user's private directory.
    const bool made = ::mkdir(encoded.constData(), 0700) == 0;
    if ((made || errno == EEXIST) && isPrivateFolder(folder)) return folder + QLatin1Char('/');
    // Never the shared folder itself, nor what a planted link points to: a fresh private one.
    if (!s_sessionTempFolder.isEmpty() && isPrivateFolder(s_sessionTempFolder))
        return s_sessionTempFolder + QLatin1Char('/');
    // mkdtemp fills in the XXXXXX and creates the folder itself. If it fails, the empty return
    // tells callers that no folder could be made.
    QByteArray templ = QFile::encodeName(folder + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(templ.data()) == nullptr) return QString();
    // The folder is stored so that later calls reuse it while it stays private, and so that
    // TempFolder_IsSessionFolder can recognise it.
    s_sessionTempFolder = QFile::decodeName(templ);
    return s_sessionTempFolder + QLatin1Char('/');
}

QString TempFolder_StoredName() { return standardTempFolder() + QLatin1Char('/'); }

bool TempFolder_IsSessionFolder(const QString& Folder)
{
    // cleanPath drops a trailing separator, so the separator-ended form that TempFolder returns
    // still matches.
    return !s_sessionTempFolder.isEmpty() && QDir::cleanPath(Folder) == s_sessionTempFolder;
}

QString UnzipFolderInUse(const QString& Folder)
{
    // Either temporary folder name is replaced by a freshly checked TempFolder result, so a stored
    // setting cannot skip the ownership check. Any other folder is used as given.
    if (QDir::cleanPath(Folder) == standardTempFolder() || TempFolder_IsSessionFolder(Folder))
        return TempFolder();
    return Folder;
}

int ShellCopyFile(QWidget*, const QString& Source, const QString& Destination)
{
    QFile source(Source);
    QSaveFile target(Destination);
    // errno is cleared first, and its value is taken right after the opens, before later calls can
    // overwrite it.
    errno = 0;
    bool ok = IsRegularFile(Source) && source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly);
    int error = errno;
    while (ok) {
        // The copy runs in 1 MiB chunks. An empty read ends the loop, and it counts as a failure
        // only when the source reports an error.
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty()) {
            if (source.error() != QFileDevice::NoError) { ok = false; error = errno; }
            break;
        }
        if (target.write(chunk) != chunk.size()) { ok = false; error = errno; }
    }
    if (ok) {
        errno = 0;
        // commit replaces Destination only at this point. On any failure, cancelWriting leaves an
        // existing Destination untouched.
        ok = target.commit();
        error = errno;
    } else {
        target.cancelWriting();
    }
    if (ok) return 0;
    // A failure that left errno at 0 is reported as EIO, so a failed copy never returns 0.
    return error == 0 ? EIO : error;
}

void ShellRecycleFile(const QString& Path) { RecycleFile(Path); }

bool RecycleFile(const QString& Path)
{
    // Without the data folder, moveToTrash reports success but moves the file into the current
    // folder instead of the trash.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return QFile::moveToTrash(Path);
}

QString ShortPathName(const QString& Path)
{
    if (Path.trimmed().isEmpty()) return QString();
    const QFileInfo info(Path);
    if (info.exists()) return Path.trimmed();
    const QString name = info.fileName();
    if (name.isEmpty()) return QString();
    const QStringList matches = FolderListing_CaseMatches(info.path(), name);
    if (matches.size() != 1) return QString(); // none, or more than one: no unique answer
    // The folder part keeps its spelling and only the last component is replaced by the matching
    // entry's name. For example, "Roms/GAME.zip" with an entry "game.zip" gives "Roms/game.zip".
    return Path.left(Path.size() - name.size()) + matches.first();
}

QString ShellAndWait(const CommandLine& Command, const QString& Action)
{
    // Action words are compared without regard to case. An unknown word does nothing and returns
    // "".
    const QString word = Action.toLower();
    if (word == QLatin1String("run") || word == QLatin1String("launch") ||
        word == QLatin1String("shell")) {
        qint64 pid = 0;
        // Only a successful start replaces the held id; a failed start leaves the previous id in
        // place.
        if (QProcess::startDetached(Command.Program, Command.Arguments, QDir::currentPath(), &pid))
            s_heldProcess = pid;
    } else if (word == QLatin1String("shellandwait") || word == QLatin1String("shellthenclose") ||
               word == QLatin1String("runthenexit")) {
        // The waiting words block until the child ends, then clear the held id; the RunResult is
        // not used here.
        RunAndWait(Command);
        s_heldProcess = 0;
    } else if (word == QLatin1String("close") || word == QLatin1String("end") ||
               word == QLatin1String("exit") || word == QLatin1String("terminate")) {
        // With no id held, the close words only produce the message; otherwise they clear the id.
        if (s_heldProcess == 0) return QStringLiteral("No App Shelled!");
        s_heldProcess = 0;
    }
    return QString();
}

namespace {
// Keeps the end of the output: the last lines are what tells why a program stopped.
void keepOutput(QProcess& process, QByteArray& kept)
{
    kept += process.readAll();
    // Trimming after every read keeps the newest bytes and bounds memory however much the child
    // writes.
    if (kept.size() > kOutputKept) kept = kept.right(kOutputKept);
}

void finish(RunResult& result, QProcess& process, const QByteArray& output, qint64 elapsed)
{
    result.ElapsedMs = elapsed;
    // Qt gives a meaningful exit code only for a normal exit, so Crashed tells whether ExitCode
    // can be used.
    result.Crashed = process.exitStatus() == QProcess::CrashExit;
    result.ExitCode = process.exitCode();
    result.Output = QString::fromLocal8Bit(output);
}

// Children started without waiting; never deleted while they run, so that ending the program
// does not end them.
QList<QProcess*> s_watched;
} // namespace

QString NewPrivateFolder()
{
    const QString temp = TempFolder();
    if (temp.isEmpty()) return QString();
    // TempFolder ends in a separator, so the "run-XXXXXX" template names a new folder inside it.
    QByteArray templ = QFile::encodeName(temp + QStringLiteral("run-XXXXXX"));
    if (::mkdtemp(templ.data()) == nullptr) return QString();
    return QFile::decodeName(templ);
}

void RemoveFolderIfEmpty(const QString& Folder)
{
    // rmdir fails and changes nothing while the folder still holds entries; that result is
    // ignored.
    if (!Folder.isEmpty()) ::rmdir(QFile::encodeName(Folder).constData());
}

RunResult RunAndWait(const CommandLine& Command, const QString& WorkingFolder)
{
    RunResult result;
    QProcess process;
    if (!WorkingFolder.isEmpty()) process.setWorkingDirectory(WorkingFolder);
    // Both channels: some emulators (mednafen) tell what they refuse on their standard output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Forwarding lets the child read this program's standard input.
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(Command.Program, Command.Arguments);
    // waitForStarted(-1) has no time limit. A failed start returns with Started false and the
    // reason.
    if (!process.waitForStarted(-1)) {
        result.StartError = process.errorString();
        return result;
    }
    result.Started = true;
    QByteArray output;
    // The event loop keeps running (without user input), so the window repaints and a
    // termination signal saves the session at once instead of when the emulator ends.
    // The child's end may be taken in by processEvents: waitForFinished then says false for
    // ever, so the state decides.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(50)) {
        keepOutput(process, output);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // A last read picks up output written between the final poll and the exit.
    keepOutput(process, output);
    finish(result, process, output, clock.elapsed());
    return result;
}

qint64 StartWatched(const CommandLine& Command, const QString& WorkingFolder,
                    std::function<void(const RunResult&)> onEnd)
{
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setWorkingDirectory(WorkingFolder.isEmpty() ? QDir::currentPath() : WorkingFolder);
    // The timer and buffer are shared pointers, so both lambdas keep them alive after this
    // function returns.
    auto clock = std::make_shared<QElapsedTimer>();
    auto output = std::make_shared<QByteArray>();
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                     [process, output] { keepOutput(*process, *output); });
    // With process as the context, the handler runs on the event loop. It removes the process from
    // the list and defers its deletion before it reports.
    QObject::connect(process, &QProcess::finished, process, [process, clock, output, onEnd] {
        keepOutput(*process, *output);
        RunResult result;
        result.Started = true;
        finish(result, *process, *output, clock->elapsed());
        s_watched.removeOne(process);
        process->deleteLater();
        if (onEnd) onEnd(result);
    });
    // The clock starts before the process does, so ElapsedMs includes the start-up time.
    clock->start();
    process->start(Command.Program, Command.Arguments);
    if (!process->waitForStarted(-1)) {
        RunResult result;
        result.StartError = process->errorString();
        // After a failed start the process is deleted at once, which also removes its connections.
        // onEnd then gets a result with Started false, and 0 is returned.
        delete process;
        if (onEnd) onEnd(result);
        return 0;
    }
    s_watched.append(process);
    return process->processId();
}

bool ShellOpenDocument(const QString& Path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Path));
}

qint64 ShellAndWait_HeldProcess() { return s_heldProcess; }

std::optional<CommandLine> CommandForLaunchFile(const QString& launchFile, const QStringList& arguments)
{
    QFile file(launchFile);
    QByteArray magic;
    // Only a regular file that can be opened is read. A first two bytes of "MZ" mark a Windows
    // executable.
    if (IsRegularFile(launchFile) && file.open(QIODevice::ReadOnly)) magic = file.read(2);
    if (magic == "MZ") {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty()) return std::nullopt;
        return CommandLine{wine, QStringList{launchFile} + arguments};
    }
    // Otherwise the executable bit decides. Anything else, including a file that is missing or
    // cannot be read, is passed to /bin/sh as a script.
    if (QFileInfo(launchFile).isExecutable()) return CommandLine{launchFile, arguments};
    return CommandLine{QStringLiteral("/bin/sh"), QStringList{launchFile} + arguments};
}

qint64 ShellExecute(const CommandLine& Command, const QString& WorkingFolder)
{
    qint64 pid = 0;
    // The child is started detached and not waited for; only its pid comes back.
    if (!QProcess::startDetached(Command.Program, Command.Arguments,
                                 WorkingFolder.isEmpty() ? QDir::currentPath() : WorkingFolder, &pid))
        return 0;
    return pid;
}
