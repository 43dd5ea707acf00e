/*
 * Plans and performs renaming verified games to their DAT names. DatRename_Plan gives each
 * eligible game either a Skip reason or the full set of moves from GameRename_Plan.
 * DatRename_Apply writes the ready entries to the rename journal before touching any file and
 * applies them one by one. It then saves the settings and clears the journal only after a
 * successful save. DatRename_CommandLine runs both steps without a window.
 */
#include "rename/modDatRename.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/folderlistings.h"
#include "library/modSave.h"
#include "library/library.h"
#include "rename/modGameRename.h"
#include "rename/renamejournal.h"
#include "settings/modEmulatorPrograms.h"
#include "verify/modVerify.h"

#include <QCoreApplication>
#include <QSet>

#include <cstdio>

namespace {
// A DAT name as a file name: what a file name cannot hold becomes "_".
QString fileNameOf(const QString& datGame)
{
    // Trimming comes first, so leading blanks cannot hide leading dots: " ..Foo/Bar" becomes
    // "Foo_Bar". A name made only of dots ends up empty, which the plan reports as no file name.
    QString name = datGame.trimmed();
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QChar(0) || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    return name;
}
} // namespace

QList<DatRename> DatRename_Plan()
{
    QList<DatRename> plan;
    QSet<QString> taken; // the new paths, so that two games never take one name
    const FolderListings listedOnce;
    const QList<EmulatorProgram> installed = FindEmulatorPrograms(EmulatorSearch_Default());
    for (const GameFile& file : library().games()) {
        const Game& game = *library().find(file);
        const KnownVerdict known = Verify_VerdictOf(file);
        // Only a known Verified or BadDump verdict with a DAT game name qualifies; other games
        // stay out of the plan, as do games already bearing their DAT name.
        if (!known.Known || known.DatGame.isEmpty() || (known.Result != Verdict::Verified && known.Result != Verdict::BadDump)) continue;
        const qsizetype dot = game.Filename.lastIndexOf(QLatin1Char('.'));
        // The extension starts at the last dot unless that dot is the first character: "game.sfc"
        // with DAT name "Game A" gives "Game A.sfc", while ".sfc" keeps no extension.
        const QString extension = dot > 0 ? game.Filename.mid(dot) : QString();
        DatRename rename{AddBackslash(game.Folder), game.Filename, fileNameOf(known.DatGame) + extension, {}, {}, {}};
        if (rename.To == rename.From) continue;
        if (fileNameOf(known.DatGame).isEmpty()) {
            rename.Skip = QCoreApplication::translate("DatRename", "the DAT name is no file name");
        } else if (taken.contains(rename.Folder + rename.To)) {
            rename.Skip = QCoreApplication::translate("DatRename", "another game takes that name");
        } else {
            rename.Whole = GameRename_Plan(file, rename.To, installed);
            rename.Skip = rename.Whole.Skip;
            rename.Moves = GameRename_MovesText(rename.Whole);
        }
        // Only ready entries reserve their path; skipped entries still enter the plan so the
        // preview can show why.
        if (rename.Skip.isEmpty()) taken.insert(rename.Folder + rename.To);
        plan << rename;
    }
    return plan;
}

int DatRename_Apply(const QList<DatRename>& Plan, QStringList* Problems)
{
    // Only listed games are renamed: the others are named, never passed over in silence.
    if (const int leftOut = library().leftOut(); leftOut > 0 && Problems)
        *Problems << (leftOut == 1
                          ? QCoreApplication::translate("DatRename", "%n game of your game folders is not in the game list (it is full: raise \"Most "
                                                                     "games\" in Options > Front-End Settings... > General Options) and was not renamed.",
                                                        nullptr, leftOut)
                          : QCoreApplication::translate("DatRename", "%n games of your game folders are not in the game list (it is full: raise \"Most "
                                                                     "games\" in Options > Front-End Settings... > General Options) and were not renamed.",
                                                        nullptr, leftOut));
    QList<const DatRename*> todo;
    for (const DatRename& rename : Plan) {
        if (!rename.Skip.isEmpty() || rename.Whole.Moves.isEmpty()) continue;
        if (!library().find(GameFile::at(rename.Folder, rename.From))) continue; // the list changed since
        todo << &rename;
    }
    if (todo.isEmpty()) return 0;
    QList<GameRename> journal;
    for (const DatRename* rename : std::as_const(todo)) journal << rename->Whole;
    // A journal that cannot be written stops the run before any file moves.
    if (const QString problem = RenameJournal_Write(journal); !problem.isEmpty()) {
        if (Problems)
            *Problems << QCoreApplication::translate("DatRename", "Nothing was renamed: the list of the moves could not be written to %1 (%2).")
                             .arg(RenameJournal_FileName(), problem);
        return 0;
    }
    int renamed = 0;
    for (const DatRename* rename : std::as_const(todo)) {
        const QString problem = GameRename_Apply(rename->Whole);
        // A problem counts as a failure only while the game is still found under its old name; if
        // it moved, it counts as renamed and the problem is reported under the new name.
        if (!problem.isEmpty() && library().find(GameFile::at(rename->Folder, rename->From))) {
            if (Problems) *Problems << rename->From + QStringLiteral(": ") + problem;
            continue;
        }
        ++renamed;
        AddToEventLog(QStringLiteral("Renamed to its DAT name: ") + rename->Folder + rename->From + QStringLiteral(" -> ") + rename->To);
        if (!problem.isEmpty() && Problems) *Problems << rename->To + QStringLiteral(": ") + problem;
    }
    // The journal stays until the records are in the settings file: the next start settles them.
    if (!SaveEverything()) {
        if (Problems) *Problems << SaveFailureText();
    } else {
        RenameJournal_Done();
    }
    return renamed;
}

int DatRename_CommandLine()
{
    const QList<DatRename> plan = DatRename_Plan();
    QStringList problems;
    const int renamed = DatRename_Apply(plan, &problems);
    for (const DatRename& rename : plan) {
        if (!rename.Skip.isEmpty()) {
            std::fprintf(stderr, "Not renamed: %s: %s\n", qPrintable(rename.Folder + rename.From), qPrintable(rename.Skip));
            continue;
        }
        // A game not found under its new name was not renamed, so it is not listed.
        if (!library().find(GameFile::at(rename.Folder, rename.To))) continue;
        std::printf("Renamed: %s -> %s\n", qPrintable(rename.Folder + rename.From), qPrintable(rename.To));
        for (qsizetype i = 1; i < rename.Moves.size(); ++i) std::printf("  %s\n", qPrintable(rename.Moves[i]));
    }
    for (const QString& problem : std::as_const(problems)) std::fprintf(stderr, "Not renamed: %s\n", qPrintable(problem));
    std::printf("%d files renamed.\n", renamed);
    std::fflush(stdout);
    std::fflush(stderr);
    // Any collected problem, including games left out of the list, gives exit status 1; skipped
    // entries alone give 0.
    return problems.isEmpty() ? 0 : 1;
}
