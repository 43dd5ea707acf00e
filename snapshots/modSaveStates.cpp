#include "snapshots/modSaveStates.h"

#include "ground/filekinds.h"
#include "ground/modMain.h"
#include "ground/prompts.h"
#include "launch/launchplan.h"
#include "ground/modWinAPI.h"
#include "library/library.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

int SaveStateSlots(int emulator) { return emulator == 0 ? 3 : 10; }

QString SaveStateExtension(int emulator, int slot)
{
    switch (emulator) {
    case 0: return QStringLiteral("sg") + QString::number(slot);
    case 1: return QStringLiteral("00") + QString::number(slot);
    default: return slot == 0 ? QStringLiteral("zst") : QStringLiteral("zs") + QString::number(slot);
    }
}

QString SaveStates_SlotCaption(int Slot, bool Used)
{
    return Used ? QCoreApplication::translate("SaveStates", "(%1) Used").arg(Slot)
                : QCoreApplication::translate("SaveStates", "(%1) Empty").arg(Slot);
}

QString SaveStates_SramCaption(bool Exists)
{
    return Exists ? QCoreApplication::translate("SaveStates", "SRAM File") : QCoreApplication::translate("SaveStates", "No SRAM File");
}

QVector<EmulatorSaveStates> SaveStates_Scan(const GameFile& File)
{
    QVector<EmulatorSaveStates> result(3);
    for (int e = 0; e < 3; ++e)
        for (int i = 0; i < SaveStateSlots(e); ++i)
            result[e].States.append({SaveStates_SlotCaption(i, false), false, false, QString()});
    const Game* listed = library().find(File);
    if (!listed) return result;
    const Game& game = *listed;
    // The names the launch files are handed, as the play's plan gives them (an archive's own,
    // a hack's own image, the file itself); for an archive also the names it was handed before
    // (its member's, as stored from its last play), so that saves made under them are found.
    const PlayPlan handed = LaunchEmu_PlanImage(game);
    QStringList bases{FileNameStem(handed.HandedName.isEmpty() ? game.Filename : handed.HandedName)};
    for (const QString& former : handed.FormerNames) bases << FileNameStem(former);
    const char* const names[] = {"nlke", "snes9x", "zsnes"};
    for (int e = 0; e < 3; ++e) {
        const qint16 index = Emulators_Search(QLatin1String(names[e]));
        if (index < 0 || Emulators[index].SaveFolder.isEmpty()) continue;
        EmulatorDefinition& emulator = Emulators[index];
        if (!emulator.SaveFolder.endsWith(PathSeparator)) emulator.SaveFolder += PathSeparator;
        const QString folder = emulator.SaveFolder;
        EmulatorSaveStates& states = result[e];
        states.Touched = true;
        // The emulator opens its files by the game's name as it is spelled: "Zelda.srm" is
        // another game's save than "zelda.srm", so names are matched with their letter case.
        auto found = [&](const QString& extension) {
            for (const QString& base : std::as_const(bases))
                if (QFileInfo::exists(folder + base + extension)) return folder + base + extension;
            return QString();
        };
        if (const QString sram = found(QStringLiteral(".srm")); !sram.isEmpty())
            states.Sram = {SaveStates_SramCaption(true), true, true, sram};
        else
            states.Sram = {SaveStates_SramCaption(false), false, false, QString()};
        for (int i = 0; i < SaveStateSlots(e); ++i)
            if (const QString tag = found(QLatin1Char('.') + SaveStateExtension(e, i)); !tag.isEmpty())
                states.States[i] = {SaveStates_SlotCaption(i, true), true, false, tag};
    }
    return result;
}

void SaveStates_Click(const QString& Tag)
{
    if (Settings.StateClickDeletes == 0 || Tag.isEmpty()) return;
    if (!RecycleFile(Tag))
        MsgBox(QCoreApplication::translate("SaveStates", "The save file %1 could not be moved to the trash, so it was kept.").arg(Tag),
               MsgButtons::OK, MsgIcon::Exclamation);
}
