#include "resume/resume.h"

#include <QCoreApplication>
#include <QFileInfo>

QString Resume_WhyNot(const QString& Kind)
{
    if (Kind == QLatin1String("retroarch") || Kind == QLatin1String("mednafen") || Kind == QLatin1String("snes9x")) return {};
    if (Kind.isEmpty()) return QCoreApplication::translate("Resume", "an emulator started by a launch file cannot be told to load a state");
    return QCoreApplication::translate("Resume", "%1 has no way to load a state when it starts").arg(Kind);
}

QString Resume_RetroArchEntryName(const QString& Base, int Slot) { return Base + QStringLiteral(".state%1.entry").arg(Slot); }

ResumeState Resume_Newest(const QList<EmulatorSaves>& Saves)
{
    ResumeState newest;
    for (const EmulatorSaves& emulator : Saves)
        for (const SaveFile& file : emulator.Files) {
            if (file.What != SaveFileKind::State || !file.Saved.isValid()) continue;
            const QFileInfo info(file.Path);
            if (!info.isFile() || !info.isReadable() || info.size() == 0) continue;
            // Of two states written in the same second, the one listed first (the slots' programs
            // come first) is taken.
            if (newest.Found && file.Saved <= newest.State.Saved) continue;
            newest.Found = true;
            newest.Label = emulator.Label;
            newest.State = file;
            newest.Why = Resume_WhyNot(emulator.Places.Kind);
        }
    return newest;
}
