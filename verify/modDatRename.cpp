/*
 * Renames listed games whose last verification matched a DAT entry (verified or bad dump) to that
 * entry's name, keeping their extension. DatRename_Plan builds a preview from GameList and the
 * remembered verdicts, and sets Skip with a reason on each rename that would clash or give no
 * usable name. DatRename_Apply then carries out the unskipped entries in order: it moves the file
 * without replacing anything, drops the old settings keys, updates the record, reports the move to
 * the verification, moves the snapshot, and saves everything once at the end.
 */
#include "verify/modDatRename.h"

#include "app/modDeclarations.h"
#include "app/modEventLog.h"
#include "app/modMain.h"
#include "app/modSave.h"
#include "library/modGameList.h"
#include "library/modListStorage.h"
#include "settings/settingsstore.h"
#include "snapshots/modSnapshots.h"
#include "verify/modVerify.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdio>
#include <fcntl.h>

namespace {
// RENAME_NOREPLACE makes renameat2 fail instead of overwriting an existing target, so the check
// for a target and the move happen as one step; on failure errno holds the reason.
bool renameNoReplace(const QString& from, const QString& to)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0;
}

// A DAT name as a file name: what a file name cannot hold becomes "_".
QString fileNameOf(const QString& datGame)
{
    // Example: "  .Foo/Bar " trims to ".Foo/Bar", the slash becomes "_", and stripping the leading
    // dot gives "Foo_Bar", so the result is no hidden file and no subfolder; a name made only of
    // dots comes out empty.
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
    // The loop stops at the first record without a file name, even before GameListSize.
    for (int i = 0; i < GameListSize && !GameList[i].Filename.isEmpty(); ++i) {
        const GameRecord& game = GameList[i];
        if (game.Title == InvisibleTitle) continue;
        const KnownVerdict known = Verify_VerdictOf(i);
        // Only games a DAT named as verified or bad dump are renamed; the other verdicts carry no
        // DAT name to take.
        if (!known.Known || known.DatGame.isEmpty() || (known.Result != Verdict::Verified && known.Result != Verdict::BadDump)) continue;
        const qsizetype dot = game.Filename.lastIndexOf(QLatin1Char('.'));
        // dot > 0 keeps a name that starts with a dot from counting wholly as its extension:
        // "Game.sfc" gives ".sfc", "README" gives none.
        const QString extension = dot > 0 ? game.Filename.mid(dot) : QString();
        DatRename rename{i, AddBackslash(game.Folder), game.Filename, fileNameOf(known.DatGame) + extension, {}};
        // A game that already has its DAT name is left out of the plan entirely.
        if (rename.To == rename.From) continue;
        // The first reason found wins; the symlink test is separate because exists() follows the
        // link, so a dangling link would otherwise pass.
        if (fileNameOf(known.DatGame).isEmpty()) rename.Skip = QStringLiteral("the DAT name is no file name");
        else if (QFileInfo::exists(rename.Folder + rename.To) || QFileInfo(rename.Folder + rename.To).isSymLink())
            rename.Skip = QStringLiteral("a file of that name is there");
        else if (taken.contains(rename.Folder + rename.To)) rename.Skip = QStringLiteral("another game takes that name");
        // Only a rename that will be tried claims its target, so a skipped entry never blocks
        // another game.
        if (rename.Skip.isEmpty()) taken.insert(rename.Folder + rename.To);
        // Skipped entries stay in the plan so that the preview can show why.
        plan << rename;
    }
    return plan;
}

int DatRename_Apply(const QList<DatRename>& Plan, QStringList* Problems)
{
    int renamed = 0;
    for (const DatRename& rename : Plan) {
        // Each entry is checked again here because the list may change between the preview and the
        // apply.
        if (!rename.Skip.isEmpty() || rename.Index < 0 || rename.Index >= GameListSize) continue;
        GameRecord& game = GameList[rename.Index];
        if (game.Filename != rename.From || AddBackslash(game.Folder) != rename.Folder) continue; // the list changed since
        // Atomic, and never over a file that appeared since the preview.
        if (!renameNoReplace(rename.Folder + rename.From, rename.Folder + rename.To)) {
            // errno is read straight after the failed call, before another call can change it.
            if (Problems) *Problems << rename.From + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
            continue;
        }
        ++renamed;
        AddToEventLog(QStringLiteral("Renamed to its DAT name: ") + rename.Folder + rename.From + QStringLiteral(" -> ") + rename.To);
        // The snapshot keeps following its game.
        const QString snapshot = FindSnapshot(rename.From);
        // The record goes to the new name (saved below); the old key would be a stranger's.
        RemoveSetting(AppTitle, GameList_StoreSection(game.Folder), GameList_StoreKey(rename.From));
        RemoveSetting(AppTitle, GameList_StoreSection(game.Folder), GameList_LegacyStoreKey(rename.From));
        // The record changes only after the file has moved, so a failed rename leaves it pointing
        // at the file that is still there.
        game.Filename = rename.To;
        // This keeps a verification under way, the remembered verdicts and the kept hashes
        // following the game under its new name.
        Verify_Moved(rename.Folder + rename.From, rename.Folder + rename.To);
        if (!snapshot.isEmpty()) {
            const QFileInfo shot(snapshot);
            const qsizetype dot = rename.To.lastIndexOf(QLatin1Char('.'));
            // The snapshot takes the new name's base with its own suffix: with "Foo.sfc" and a
            // snapshot "old.png", it becomes "Foo.png" in the same folder.
            const QString base = dot > 0 ? rename.To.left(dot) : rename.To;
            renameNoReplace(snapshot, shot.path() + QLatin1Char('/') + base + QLatin1Char('.') + shot.suffix());
        }
    }
    // Everything is saved once for the whole batch, and only when at least one file moved.
    if (renamed > 0 && !SaveEverything() && Problems) *Problems << SaveFailureText();
    return renamed;
}
