/*
 * Runs verification from the command line without a display. It parses the arguments, checks the
 * CSV target, takes the owner lock, loads the DATs, and reads the collection the way a windowed
 * start does. It then prints counts per verdict and may write a CSV and rename. Questions go to
 * standard error through ConsolePrompts. Failures in the arguments, the CSV target, the lock or
 * the DATs return before the collection is read.
 */
#include "app/verifycli.h"

#include <QCoreApplication>

#include "app/collectionload.h"
#include "ground/filekinds.h"
#include "ground/modDeclarations.h"
#include "ground/ownerlock.h"
#include "ground/prompts.h"
#include "history/modHistory.h"
#include "library/modGameScan.h"
#include "library/modGameList.h"
#include "settings/settingsstore.h"
#include "verify/modVerify.h"

#include <cstdio>

namespace {
// Windows line ends become plain newlines, and each line is flushed at once, so lines on the two
// streams come out in the order they are said.
void say(FILE* to, const QString& text)
{
    std::fprintf(to, "%s\n", qPrintable(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    std::fflush(to);
}

// Whatever would have asked the user is said on standard error and answered "no".
class ConsolePrompts final : public Prompts {
public:
    MsgResult messageBox(const QString& text, const QString&, MsgButtons buttons, MsgIcon) override
    {
        say(stderr, text);
        // The answers are the same as the declining default: OK alone, No for Yes/No, and Cancel
        // otherwise, given after the text is printed.
        return buttons == MsgButtons::OK ? MsgResult::OK : buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> openFileName(const QString&, const QString&, const QStringList&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&, const QStringList&, QString*) override { return std::nullopt; }
    std::optional<QString> browseForFolder(const QString&) override { return std::nullopt; }
};

QString usage() { return QCoreApplication::translate("VerifyCli", "Usage: cartobox --verify DAT [DAT...] [--csv FILE] [--rename]"); }
} // namespace

// "--verify" switches to this mode wherever it appears among the arguments.
bool VerifyCli_Asked(const QStringList& Arguments) { return Arguments.contains(QStringLiteral("--verify")); }

int VerifyCli_Run(const QStringList& Arguments, const std::function<int()>& Rename)
{
    QStringList dats;
    QString csv;
    bool verify = false, csvGiven = false, rename = false;
    // DAT names count only after --verify, so "a.dat --verify b.dat" stops on "Unknown argument:
    // a.dat" with status 2.
    for (qsizetype i = 0; i < Arguments.size(); ++i) {
        const QString& argument = Arguments[i];
        if (argument == QLatin1String("--verify")) {
            verify = true;
        } else if (argument == QLatin1String("--csv")) {
            // A missing, repeated or empty file name after --csv gives status 2; only the empty
            // name gets its own message before the usage line.
            if (i + 1 >= Arguments.size() || csvGiven || Arguments[i + 1].isEmpty()) {
                say(stderr, (i + 1 < Arguments.size() && Arguments[i + 1].isEmpty() ? QCoreApplication::translate("VerifyCli", "--csv needs a file name.") + QLatin1Char('\n')
                                                                                      : QString()) +
                                usage());
                return 2;
            }
            csvGiven = true;
            csv = Arguments[++i];
        } else if (argument == QLatin1String("--rename") && Rename && !rename) {
            rename = true;
        } else if (verify && !argument.startsWith(QLatin1String("--"))) {
            dats << argument;
        } else {
            say(stderr, QCoreApplication::translate("VerifyCli", "Unknown argument: %1").arg(argument) + QLatin1Char('\n') + usage());
            return 2;
        }
    }
    // Without any DAT, including when --verify is the only argument, only the usage line is
    // printed.
    if (dats.isEmpty()) {
        say(stderr, usage());
        return 2;
    }
    // A report goes to a regular file or a new name, never over a device or a pipe: said before
    // any work is done.
    if (csvGiven) {
        if (const QString problem = ReportTargetProblem(csv); !problem.isEmpty()) {
            say(stderr, QCoreApplication::translate("VerifyCli", "The CSV file %1 is not written: %2.").arg(csv, problem));
            return 1;
        }
    }
    ConsolePrompts console;
    // Installed before the lock and the reading, so any question they raise is printed and
    // declined.
    setPrompts(&console);
    // Like a second window: the running copy owns the settings and the history.
    OwnerLock owner(SettingsStore_OwnerLockName(AppTitle));
    // RunningHere and Doubtful both end with status 1; a doubtful lock is never taken over here.
    if (owner.take() != OwnerLock::State::Owned) {
        say(stderr, QCoreApplication::translate("VerifyCli", "%1 is running (or its lock file %2 is in doubt); close it first, then verify again.")
                        .arg(AppTitle, SettingsStore_OwnerLockName(AppTitle)));
        return 1;
    }
    auto set = std::make_shared<DatSet>();
    for (const QString& dat : std::as_const(dats)) {
        QString problem;
        // The first DAT that cannot be added ends the run with its own message and status 1.
        if (!set->add(dat, &problem)) {
            say(stderr, problem);
            return 1;
        }
    }
    // Read as the window's start reads it: a rename saves the settings file, which must keep all.
    Collection_ReadSettings();
    Collection_Open();
    if (const QString notice = Collection_TakeNotice(); !notice.isEmpty()) say(stderr, notice);
    GameList_Refresh();
    const QStringList games = Verify_ListedGames();
    const VerifyReport report = Verify_Run(games, std::shared_ptr<const DatSet>(set), History_FileName());
    // Standard output gets the totals line, then one line per verdict, then patched only when
    // there are any, then missing.
    std::printf("%d games against %d DAT games (%s)\n", int(games.size()), int(set->gameCount()), qPrintable(set->files().join(QStringLiteral(", "))));
    for (const Verdict verdict : {Verdict::Verified, Verdict::BadDump, Verdict::NotInDat, Verdict::Unreadable})
        std::printf("%s: %d\n", qPrintable(Verdict_Text(verdict)), report.Counts[int(verdict)]);
    if (const int patched = report.Counts[int(Verdict::Patched)]; patched > 0) std::printf("patched: %d\n", patched);
    std::printf("missing: %d\n", int(report.missingCount()));
    std::fflush(stdout);
    if (!report.KeepProblem.isEmpty()) say(stderr, report.KeepProblem);
    if (!csv.isEmpty()) {
        QString error;
        // History_Close runs on this failure too, just as it does at the normal end.
        if (!Verify_WriteCsv(report, csv, &error)) {
            say(stderr, QCoreApplication::translate("VerifyCli", "The CSV file %1 could not be written: %2").arg(csv, error));
            History_Close();
            return 1;
        }
        say(stdout, QCoreApplication::translate("VerifyCli", "Wrote %1").arg(csv));
    }
    int status = 0;
    // Verify_Remember is called before Rename, and Rename's status becomes the command's; without
    // --rename the status is 0.
    if (rename) {
        Verify_Remember(report);
        status = Rename();
    }
    History_Close();
    return status;
}
