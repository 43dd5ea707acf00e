/*
 * Picks the newest usable save state among the emulators that list the game's files, and turns it
 * into a handover: where a copy of it must be placed and which command-line arguments make the
 * emulator load it at start. Resume_Newest scans the listed states and judges, through
 * Resume_WhyNot, whether the emulator that listed the newest one can load a state. Resume_Plan
 * then builds the target path in the state's own folder, along with the arguments, according to
 * the state's kind.
 */
#include "resume/resume.h"

#include <QCoreApplication>
#include <QFileInfo>

QString Resume_WhyNot(const QString& Kind)
{
    // Only these three kinds can be started on a state; an empty kind means the emulator is
    // started from a launch file.
    if (Kind == QLatin1String("retroarch") || Kind == QLatin1String("mednafen") || Kind == QLatin1String("snes9x")) return {};
    if (Kind.isEmpty()) return QCoreApplication::translate("Resume", "an emulator started by a launch file cannot be told to load a state");
    return QCoreApplication::translate("Resume", "%1 has no way to load a state when it starts").arg(Kind);
}

// For example, Base "Zelda" and Slot 1 give "Zelda.state1.entry".
QString Resume_RetroArchEntryName(const QString& Base, int Slot) { return Base + QStringLiteral(".state%1.entry").arg(Slot); }

ResumeState Resume_Newest(const QList<EmulatorSaves>& Saves)
{
    ResumeState newest;
    for (const EmulatorSaves& emulator : Saves)
        for (const SaveFile& file : emulator.Files) {
            // Battery saves, states without a time, and files that are not regular, readable and
            // non-empty are passed over before any time is compared.
            if (file.What != SaveFileKind::State || !file.Saved.isValid()) continue;
            const QFileInfo info(file.Path);
            if (!info.isFile() || !info.isReadable() || info.size() == 0) continue;
            // Of two states written in the same second, the one listed first (the slots' programs
            // come first) is taken.
            if (newest.Found && file.Saved <= newest.State.Saved) continue;
            newest.Found = true;
            newest.Label = emulator.Label;
            newest.State = file;
            // The reason is judged from the listing emulator's kind (Places.Kind), while
            // Resume_Plan chooses the target from the state's own Kind.
            newest.Why = Resume_WhyNot(emulator.Places.Kind);
        }
    return newest;
}

ResumeHandover Resume_Plan(const ResumeState& Chosen, const GameNames& Game)
{
    ResumeHandover handover;
    handover.State = Chosen.State.Path;
    handover.Why = Chosen.Why;
    // A state that cannot be continued comes back with its State and Why only, with no target and
    // no arguments.
    if (!Chosen.canContinue()) return handover;
    const QString folder = QFileInfo(Chosen.State.Path).absolutePath() + QLatin1Char('/');
    const QString kind = Chosen.State.Kind;
    if (kind == QLatin1String("retroarch")) {
        // RetroArch 1.14 looks for "<base>.state<N>.entry" beside the game's states; N from 1.
        handover.Target = folder + Resume_RetroArchEntryName(Game.Base, 1);
        handover.Arguments = {QStringLiteral("-e"), QStringLiteral("1")};
    } else if (kind == QLatin1String("mednafen")) {
        // "-autosave 1" reads "<base>.<md5>.mca" at start (and writes it at exit).
        const QString md5 = Game.Md5 ? Game.Md5() : QString();
        if (md5.isEmpty()) {
            handover.Why = QCoreApplication::translate("Resume", "the game's image cannot be read");
            return handover;
        }
        const QString automatic = folder + Game.Base + QLatin1Char('.') + md5 + QStringLiteral(".mca");
        // If the chosen state already is the automatic state, no copy is needed: Target stays
        // empty and only the arguments are added.
        if (QFileInfo(automatic).absoluteFilePath() != QFileInfo(Chosen.State.Path).absoluteFilePath()) handover.Target = automatic;
        handover.Arguments = {QStringLiteral("-autosave"), QStringLiteral("1")};
    } else if (kind == QLatin1String("snes9x")) {
        // Snes9x gets the state's path directly, so Target stays empty and no copy or journal is
        // made.
        handover.Arguments = {QStringLiteral("-snapshot"), Chosen.State.Path};
    }
    return handover;
}

