#include "rename/modGameRename.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "emufiles/modSaveFiles.h"
#include "launch/launchplan.h"
#include "rominfo/modRomRoutines.h"
#include "library/library.h"
#include "library/modListStorage.h"
#include "settings/settingsstore.h"
#include "snapshots/modSnapshots.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace {
class RenameText {
    Q_DECLARE_TR_FUNCTIONS(RenameText)
};

QString baseOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

bool taken(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }


// The name an emulator gives a file of the game after the rename: the game's base at its start
// replaced, the rest (a slot, mednafen's MD5, an extension) kept.
QString renamedSibling(const QString& path, const QString& oldBase, const QString& newBase)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (!name.startsWith(oldBase)) return QString();
    return file.path() + QLatin1Char('/') + newBase + name.mid(oldBase.size());
}

QString describe(const SaveFile& file, const QString& label)
{
    if (file.What == SaveFileKind::Battery) return RenameText::tr("%1: battery save").arg(label);
    if (file.Slot < 0) return RenameText::tr("%1: automatic state").arg(label);
    return RenameText::tr("%1: state %2").arg(label, QString::number(file.Slot));
}
} // namespace

GameRename GameRename_Plan(const GameFile& File, const QString& NewName, const QList<EmulatorProgram>& Installed)
{
    GameRename plan;
    const Game* listed = library().find(File);
    if (!listed) {
        plan.Skip = RenameText::tr("the game is not listed");
        return plan;
    }
    const Game& game = *listed;
    plan.Folder = AddBackslash(game.Folder);
    plan.From = game.Filename;
    plan.To = NewName;
    plan.Record = GameList_StoredValue(game);
    if (NewName.isEmpty() || NewName.contains(QLatin1Char('/')) || NewName == QLatin1String(".") || NewName == QLatin1String("..")) {
        plan.Skip = RenameText::tr("\"%1\" is no file name").arg(NewName);
        return plan;
    }
    if (NewName == plan.From) {
        plan.Skip = RenameText::tr("it has that name already");
        return plan;
    }
    plan.Moves << GameMove{plan.Folder + plan.From, plan.Folder + plan.To, RenameText::tr("the game")};
    const QString oldBase = baseOf(plan.From), newBase = baseOf(plan.To);
    if (oldBase != newBase) {
        if (const QString snapshot = FindSnapshot(plan.From); !snapshot.isEmpty()) {
            const QFileInfo shot(snapshot);
            plan.Moves << GameMove{snapshot, shot.path() + QLatin1Char('/') + newBase + QLatin1Char('.') + shot.suffix(),
                                   RenameText::tr("the snapshot")};
        }
    }
    // The emulators name the saves after what the play hands over (the plan's image): the file's
    // own name, a hack's image, an archive's own name. Saves an archive's game made under its
    // member's name go to the new name as well: the emulators find them there from then on.
    const PlayPlan before = LaunchEmu_PlanImage(game);
    const QString handedBefore = baseOf(before.HandedName);
    const QString handedAfter = before.Image == PlayImage::Patched ? baseOf(LaunchEmu_PatchedName({plan.Folder, plan.To})) : newBase;
    QStringList formerBases;
    for (const QString& name : before.FormerNames) formerBases << baseOf(name);
    if (handedBefore != handedAfter) {
        QSet<QString> seen{plan.Moves.first().From};
        for (const EmulatorSaves& saves : SaveFiles_ForGame(File, Installed)) {
            for (const SaveFile& file : saves.Files) {
                for (const QString& path : {file.Path, file.Thumbnail}) {
                    if (path.isEmpty() || seen.contains(path)) continue;
                    seen.insert(path);
                    // The base it is named after: known for an emulator program's; a launch-file
                    // emulator's is the handed one or a former one its name starts with.
                    QString named = file.Base;
                    for (const QString& base : QStringList{handedBefore} + formerBases)
                        if (named.isEmpty() && QFileInfo(path).fileName().startsWith(base)) named = base;
                    const QString to = named.isEmpty() ? QString() : renamedSibling(path, named, handedAfter);
                    if (to.isEmpty()) continue;
                    plan.Moves << GameMove{path, to, path == file.Path ? describe(file, saves.Label) : RenameText::tr("%1 (its picture)").arg(describe(file, saves.Label))};
                }
            }
        }
    }
    // Nothing is ever moved over a file, and no two files take one name.
    QSet<QString> targets;
    for (const GameMove& move : std::as_const(plan.Moves)) {
        if (taken(move.To)) {
            plan.Skip = move.To == plan.Folder + plan.To ? RenameText::tr("a file of that name is there")
                                                           : RenameText::tr("a file is already at %1 (%2)").arg(move.To, move.What);
            break;
        }
        if (targets.contains(move.To)) {
            plan.Skip = RenameText::tr("two files would take the name %1").arg(move.To);
            break;
        }
        targets.insert(move.To);
    }
    return plan;
}

QStringList GameRename_MovesText(const GameRename& Plan)
{
    QStringList lines;
    for (const GameMove& move : Plan.Moves)
        lines << move.What + QStringLiteral(": ") + move.From + QStringLiteral(" -> ") + QFileInfo(move.To).fileName();
    return lines;
}

QString GameRename_Apply(const GameRename& Plan)
{
    if (!Plan.Skip.isEmpty()) return Plan.Skip;
    const Game* listed = library().find(GameFile::at(Plan.Folder, Plan.From));
    if (!listed) return RenameText::tr("the list changed since the preview");
    const Game game = *listed;
    QList<GameMove> done;
    for (const GameMove& move : Plan.Moves) {
        if (GameRename_MoveFile(move.From, move.To)) {
            done << move;
            continue;
        }
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        // What moved goes back, newest first; what cannot go back is named with where it is.
        QStringList stands;
        for (auto it = done.crbegin(); it != done.crend(); ++it)
            if (!GameRename_MoveFile(it->To, it->From)) stands << RenameText::tr("%1 is now at %2").arg(it->What, it->To);
        QString message = RenameText::tr("%1 could not be moved (%2): %3. Nothing was renamed").arg(move.What, move.From, why);
        if (!stands.isEmpty()) message += RenameText::tr(", except: %1").arg(stands.join(QStringLiteral("; ")));
        return message;
    }
    for (const GameMove& move : std::as_const(done))
        AddToEventLog(QStringLiteral("Moved with its game: ") + move.From + QStringLiteral(" -> ") + move.To);
    const QString record = GameList_StoredValue(game);
    return GameRename_Follow(Plan.Folder, Plan.From, Plan.To, record);
}

QString GameRename_Follow(const QString& Folder, const QString& From, const QString& To, const QString& Record)
{
    // The record as it was in memory goes with the game (the caller saves).
    if (!Record.isEmpty()) SaveSetting(AppTitle, GameList_StoreSection(Folder), GameList_StoreKey(From), Record);
    // The library's entry takes the new name, and every store follows as it listens.
    const QStringList problems = library().moved(GameFile::at(Folder, From), GameFile::at(Folder, To));
    if (!problems.isEmpty())
        return RenameText::tr("The game was renamed, but its play history could not follow: %1").arg(problems.join(QStringLiteral("; ")));
    return QString();
}

bool GameRename_MoveFile(const QString& From, const QString& To)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(From).constData(), AT_FDCWD, QFile::encodeName(To).constData(),
                       RENAME_NOREPLACE) == 0;
}
