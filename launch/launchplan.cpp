#include "launch/launchplan.h"

#include "ground/filekinds.h"
#include "ground/folderlistings.h"
#include "ground/modDeclarations.h"
#include "ground/modMain.h"
#include "archive/modGameImage.h"
#include "history/modHistory.h"
#include "ground/modWinAPI.h"
#include "library/library.h"
#include "patch/modPatch.h"
#include "settings/modEmulatorPrograms.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "verify/modVerify.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {
// The image handed over and where it lies for play.
void planImage(PlayPlan& plan, const Game& game)
{
    plan.HandedFolder = plan.Game.Folder;
    plan.HandedName = plan.Game.Name;
    if (IsArchiveFileName(game.Filename)) {
        plan.Image = PlayImage::Unpacked;
        plan.HandedFolder = AddBackslash(UnzipFolderInUse(Settings.UnzipFolder));
        // The member of a zip is known before unpacking; a 7z's once unpacked (its extension
        // then; the name's stem, which names the saves, is the same).
        const QString member = GetFileName(GameImage_ArchiveMember(plan.Game.path()));
        plan.HandedName = LaunchEmu_UnpackedName(plan.Game, member);
        for (const QString& former : {member, game.UnzippedLongName, game.UnzippedName})
            if (!former.isEmpty() && FileNameStem(former) != FileNameStem(plan.HandedName) && !plan.FormerNames.contains(former))
                plan.FormerNames << former;
    } else if (IsPatchFileName(game.Filename)) {
        plan.Image = PlayImage::Patched;
        plan.HandedFolder = AddBackslash(UnzipFolderInUse(Settings.UnzipFolder));
        plan.HandedName = LaunchEmu_PatchedName(plan.Game);
    }
}

// A patch's base: the one the caller found, else looked for with the kept CRCs.
void planBase(PlayPlan& plan, const std::optional<PatchBase>& base)
{
    if (plan.Image != PlayImage::Patched) return;
    plan.Base = base ? *base : PatchBase_Find(plan.Game, library().games(), Verify_KeptCrcs(History_FileName()));
    if (!plan.Base.Base.isEmpty()) return;
    plan.Problem = plan.Base.Unreadable ? PlayProblem::PatchUnreadable : PlayProblem::NoBase;
    plan.Why = plan.Base.Why;
}

// A script the user put beside the game, named after what is handed over: it runs instead.
void planScript(PlayPlan& plan)
{
    if (Settings.RomBatchFileSupport != 1 || plan.HandedName.isEmpty()) return;
    const QString base = plan.Game.Folder + FileNameStem(plan.HandedName);
    for (const QString& extension : {QStringLiteral(".pif"), QStringLiteral(".bat")}) {
        const QString found = ShortPathName(base + extension);
        if (found.isEmpty() || !IsRegularFile(found)) continue;
        plan.Script = found;
        return;
    }
}

// The slot and what starts the game in it.
void planStarter(PlayPlan& plan, const Game& game, const QString& slot)
{
    plan.SlotName = slot.isEmpty() ? Emulators_SlotOf(game.Emulator) : slot;
    plan.Slot = Emulators_Search(plan.SlotName);
    if (plan.Slot < 0) {
        plan.Problem = PlayProblem::UnknownSlot;
        return;
    }
    const EmulatorDefinition& emulator = Emulators[plan.Slot];
    if (!emulator.Program.Path.isEmpty()) {
        plan.Program = true;
        plan.Starter = emulator.Program.Path;
        if (const QString problem = EmulatorProgram_Problem(emulator.Program); !problem.isEmpty()) {
            plan.Problem = PlayProblem::ProgramUnusable;
            plan.Why = problem;
        }
        return;
    }
    if (const auto found = LaunchEmu_FindLaunchFile(emulator)) {
        plan.LaunchListed = found->Listed;
        plan.Starter = emulator.Folder + found->OnDisk;
        return;
    }
    plan.Problem = PlayProblem::NoLaunchFile;
}

// The game's Snes9X profile: its switches mean something only to a Snes9X program or the Snes9X
// slot's launch file; another program is not given them. And the switch that keeps a program
// from applying patches beside an original by itself (the hacks are games of their own).
void planArguments(PlayPlan& plan, const Game& game)
{
    const EmulatorDefinition& emulator = Emulators[plan.Slot];
    if (!game.Profile.isEmpty()) {
        // "Default" is the emulator's own default profile.
        const QString profile = game.Profile.toLower() == QLatin1String("default") ? emulator.DefaultProfile : game.Profile;
        const QString options =
            profile.isEmpty() ? QString() : GetSetting(AppTitle, QStringLiteral("Profiles\\Snes9X"), profile, QString()).trimmed();
        if (Emulators_TakesProfiles(emulator)) {
            plan.ProfileOptions = options;
            plan.Options = QProcess::splitCommand(options);
        } else if (plan.Program && !options.isEmpty()) {
            plan.ProfileNote = QCoreApplication::translate("Launch", "Profile %1 not used: %2 does not take Snes9X switches")
                                   .arg(profile, EmulatorProgram_Name(emulator.Program));
        }
    }
    if (plan.Program && plan.Image != PlayImage::File && emulator.Program.Kind == QLatin1String("retroarch")) plan.KeepOutOfHistory = true;
    if (!plan.Program || plan.Image != PlayImage::File) return;
    const QString kind = emulator.Program.Kind;
    const QString noPatch = kind == QLatin1String("retroarch") ? QStringLiteral("--no-patch")
                            : kind == QLatin1String("snes9x")  ? QStringLiteral("-nopatch")
                                                               : QString();
    if (!noPatch.isEmpty() && HasPatchesBeside(plan.Game.path())) {
        plan.NoPatch = noPatch;
        plan.Options.prepend(noPatch);
    }
}
} // namespace

std::optional<FoundLaunchFile> LaunchEmu_FindLaunchFile(const EmulatorDefinition& Emulator)
{
    for (int i = 1; i <= 4; ++i) {
        const QString item = GetField(Emulator.LaunchFiles, i, QStringLiteral(";"));
        const QString found = item.isEmpty() ? QString() : ShortPathName(Emulator.Folder + item);
        if (found.isEmpty() || !IsRegularFile(found)) continue;
        return FoundLaunchFile{item, GetFileName(found)};
    }
    return std::nullopt;
}

QString LaunchEmu_PatchedName(const GameFile& Patch)
{
    const QString stem = FileNameStem(Patch.Name);
    // Letter case ignored: a base "ZETA.SFC" beside "Zeta.ips" is still its namesake.
    for (const QString& name : FolderListing_Starting(Patch.Folder, QString()))
        if (name != Patch.Name && FileNameStem(name).compare(stem, Qt::CaseInsensitive) == 0 && (IsSnesFileName(name) || IsArchiveFileName(name)))
            return Patch.Name + QStringLiteral(".sfc");
    return stem + QStringLiteral(".sfc");
}

PlayPlan LaunchEmu_PlanImage(const Game& Game)
{
    PlayPlan plan;
    plan.Game = GameFile::at(Game.Folder, Game.Filename);
    planImage(plan, Game);
    return plan;
}

PlayPlan LaunchEmu_Plan(const Game& Game, const QString& Slot, const std::optional<PatchBase>& Base)
{
    PlayPlan plan;
    plan.Game = GameFile::at(Game.Folder, Game.Filename);
    if (ShortPathName(plan.Game.path()).isEmpty()) {
        plan.Problem = Game.Filename.contains(QChar::ReplacementCharacter) ? PlayProblem::NameNotText : PlayProblem::GameGone;
        return plan;
    }
    planImage(plan, Game);
    planBase(plan, Base);
    if (plan.Problem != PlayProblem::None) return plan;
    planScript(plan);
    // A script runs instead of the emulator: no slot is asked for.
    if (!plan.Script.isEmpty()) return plan;
    planStarter(plan, Game, Slot);
    if (plan.Problem == PlayProblem::None) planArguments(plan, Game);
    return plan;
}

QString LaunchEmu_UnpackedName(const GameFile& Archive, const QString& Member)
{
    const qsizetype dot = Member.lastIndexOf(QLatin1Char('.'));
    return FileNameStem(Archive.Name) + (dot > 0 ? Member.mid(dot) : QStringLiteral(".sfc"));
}
