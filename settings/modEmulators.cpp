#include "settings/modEmulators.h"

#include "app/modEventLog.h"

std::array<EmulatorDefinition, 3> Emulators;

void Emulators_Define()
{
    static const char* const names[] = {"Nlke", "Snes9X", "ZSnes"};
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

void Emulators_Clear() { Emulators = {}; }
