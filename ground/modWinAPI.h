#pragma once
// The process, shell and file services the program uses, over Qt and the C library.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// A command as it is run (program and arguments, never through a shell) and as it is shown.
struct CommandLine {
    QString Program;
    QStringList Arguments;
    // The one-line form the log and the messages show.
    QString text() const;
};

// A private per-user folder in the system's temporary folder, with a trailing separator. When the
// usual name ("cartobox-<uid>") is taken by a link or another user's folder, a fresh private
// folder for this session; "" when none can be made.
QString TempFolder();
// The usual temporary folder's name, as the settings store it (never the session's own folder).
QString TempFolder_StoredName();
bool TempFolder_IsSessionFolder(const QString& Folder);
// The folder to unpack into: the temporary folder checked again when Folder names it.
QString UnzipFolderInUse(const QString& Folder);
// Copies Source over Destination (replacing it whole or not at all); 0, or the system's error
// number of the failure (what a caller shows the user).
int ShellCopyFile(QWidget* Owner, const QString& Source, const QString& Destination);
// Moves the file to the desktop trash; nothing is reported and nothing deleted when that fails.
void ShellRecycleFile(const QString& Path);
// The same, telling whether the file went to the trash.
bool RecycleFile(const QString& Path);
// The path when it exists; else the one entry of its folder whose name matches the last part
// ignoring case; else "". The program's test for a missing file.
QString ShortPathName(const QString& Path);
// The chosen folder, or no value when the user cancels.
// Starts (and for the waiting words, waits for) a child process; see the action words.
// What the user is to be told ("No App Shelled!" for a close with nothing held), "" for nothing.
QString ShellAndWait(const CommandLine& Command, const QString& Action);
// Opens a document with the desktop's associated program; false when nothing could open it.
bool ShellOpenDocument(const QString& Path);

// How a launch file is run here: directly when it may be executed, a Windows program through
// wine (no value when wine is missing), anything else as a shell script with /bin/sh.
std::optional<CommandLine> CommandForLaunchFile(const QString& launchFile, const QStringList& arguments);
// Starts a command without waiting, in a working folder ("" for the current one); the process
// id, or 0 when it could not be started.
qint64 ShellExecute(const CommandLine& Command, const QString& WorkingFolder);

// How a child went: whether it started (else why not), how it ended, how long it ran, and the
// end of what it wrote to its output and error output (kept in memory, a bounded amount).
struct RunResult {
    bool Started = false;
    QString StartError;
    bool Crashed = false;
    int ExitCode = 0;
    qint64 ElapsedMs = 0;
    QString Output;
};
// The most of a child's output kept.
inline constexpr qint64 kOutputKept = 16 * 1024;
// Runs a command and waits for it, in a working folder ("" for the current one).
RunResult RunAndWait(const CommandLine& Command, const QString& WorkingFolder = QString());
// A new empty folder of this user's in the temporary folder, without a trailing separator; ""
// when none can be made. A program's relative file names land there, never among the user's files.
QString NewPrivateFolder();
// Removes the folder when nothing was left in it (what a program wrote there is kept).
void RemoveFolderIfEmpty(const QString& Folder);
// Starts a command without waiting, in a working folder ("" for the current one); onEnd runs
// when it ends (or failed to start). The process id, or 0 when it could not be started. A child
// still running when the program ends is left running.
qint64 StartWatched(const CommandLine& Command, const QString& WorkingFolder,
                    std::function<void(const RunResult&)> onEnd);

// The handle kept by the last start ("run" words); 0 when none is held.
qint64 ShellAndWait_HeldProcess();
