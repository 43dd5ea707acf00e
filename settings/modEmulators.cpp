/*
 * Keeps the three emulator slots in a shared array and answers questions about them: a name's
 * index, what plays a slot, its menu caption and whether it takes Snes9X profiles.
 * Emulators_Define must run first, since until then every name is empty, searches return -1 and
 * captions are empty.
 */
#include "settings/modEmulators.h"

#include "ground/modEventLog.h"
#include "settings/emulatorkinds.h"
#include "settings/modSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

std::array<EmulatorDefinition, 3> Emulators;

void Emulators_Define()
{
    static const char* const names[] = {"Nlke", "Snes9X", "ZSnes"};
    // Each slot's launch files are its lower-cased name with four endings, e.g. Snes9X gives
    // "snes9x.pif;snes9x.lnk;snes9x.bat;snes9x.exe".
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        const QString file = name.toLower();
        Emulators[i].Name = name;
        Emulators[i].LaunchFiles = file + QStringLiteral(".pif;") + file + QStringLiteral(".lnk;") +
                                   file + QStringLiteral(".bat;") + file + QStringLiteral(".exe");
        AddToEventLog(QStringLiteral("Emulator Defined: ") + name);
    }
}

qint16 Emulators_Search(const QString& Name)
{
    if (Name.isEmpty()) return -1;
    for (qint16 i = 0; i < qint16(Emulators.size()); ++i)
        if (Emulators[i].Name.toLower() == Name.toLower()) return i;
    return -1;
}

QString Emulators_PlayedBy(qint16 Index)
{
    if (Index < 0 || Index >= qint16(Emulators.size())) return QString();
    const EmulatorProgram& program = Emulators[Index].Program;
    // An empty Path means launch files whatever the Label says; a program without a label shows
    // its file name, e.g. "/usr/bin/snes9x-gtk" shows as "snes9x-gtk".
    return program.Path.isEmpty() ? QCoreApplication::translate("Emulators", "launch files") : !program.Label.isEmpty() ? program.Label : QFileInfo(program.Path).fileName();
}

QString Emulators_SlotCaption(qint16 Index)
{
    if (Index < 0 || Index >= qint16(Emulators.size()) || Emulators[Index].Name.isEmpty()) return QString();
    return Emulators[Index].Name + QStringLiteral(" \u2014 ") + Emulators_PlayedBy(Index);
}

QString Emulators_SlotOf(const QString& GameEmulator)
{
    // Any case of "default" counts; any other name is returned as it stands, unchecked against the
    // slots.
    return GameEmulator.isEmpty() || GameEmulator.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0 ? Settings.DefaultEmulator
                                                                                                                 : GameEmulator;
}

bool Emulators_TakesProfiles(const EmulatorDefinition& Emulator)
{
    // Without a program only the slot named Snes9X, in any case, takes profiles; with one, a kind
    // EmulatorKind_Find does not know counts as taking none.
    if (Emulator.Program.Path.isEmpty()) return Emulator.Name.compare(QLatin1String("Snes9X"), Qt::CaseInsensitive) == 0;
    const EmulatorKind* kind = EmulatorKind_Find(Emulator.Program.Kind);
    return kind && kind->TakesProfiles;
}

QString Emulators_ProfileUnused(qint16 Index)
{
    if (Index < 0 || Index >= qint16(Emulators.size())) return QCoreApplication::translate("Emulators", "the game plays in no known slot");
    if (Emulators_TakesProfiles(Emulators[Index])) return QString();
    return QCoreApplication::translate("Emulators", "profiles are Snes9X switches, and %1 takes none").arg(Emulators_SlotCaption(Index));
}

void Emulators_Clear() { Emulators = {}; }
