/*
 * Links the program's emulator slots, installed programs and library to the emulator-file layer,
 * and gathers each game's saves per emulator. SaveFiles_PlacesOf turns a program into an
 * EmulatorHome (home folder, Flatpak id, environment, RetroArch core name) for
 * EmulatorFiles_Places. SaveFiles_GameNames names the game after what its launch plan hands over,
 * with an MD5 computed only on first request. SaveFiles_ForGame walks the Emulators slots in
 * order, then the installed programs not already covered, keyed by kind and Flatpak id.
 * SaveFiles_SlotMenu and SaveFiles_CarryFormer reuse the same save listing, for a slot's menu and
 * for copying saves made under a former name.
 */
#include "emufiles/modSaveFiles.h"

#include "ground/filekinds.h"
#include "archive/modGameImage.h"
#include "history/modHistory.h"
#include "launch/launchplan.h"
#include "library/library.h"
#include "patch/patchbase.h"
#include "settings/modEmulators.h"
#include "verify/modVerify.h"
#include "snapshots/modSaveStates.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <memory>
#include <optional>

namespace {

// A sandboxed program counts as started with "run" and its id as the last argument, so {"run", id}
// gives id. A native program, or one with fewer than two arguments, gives "".
QString flatpakIdOf(const EmulatorProgram& program)
{
    return program.Sandboxed && program.Arguments.size() >= 2 && program.Arguments.first() == QLatin1String("run")
               ? program.Arguments.last()
               : QString();
}
} // namespace

QString SaveFiles_FoldersText(const EmulatorProgram& Program)
{
    // No game is given here, so only the folders matter.
    const EmulatorPlaces places = SaveFiles_PlacesOf(Program, GameNames{});
    auto line = [](const QString& what, const QStringList& folders) {
        // Each line lists its folders joined by ", ", or says they are not known when the list is
        // empty. An empty screenshot folder counts as none.
        return what.arg(folders.isEmpty() ? QCoreApplication::translate("SaveFiles", "(not known)") : folders.join(QStringLiteral(", ")));
    };
    return QStringList{line(QCoreApplication::translate("SaveFiles", "States: %1"), places.StateFolders), line(QCoreApplication::translate("SaveFiles", "Battery saves: %1"), places.BatteryFolders),
                       line(QCoreApplication::translate("SaveFiles", "Screenshots: %1"), places.ScreenshotFolder.isEmpty() ? QStringList() : QStringList{places.ScreenshotFolder})}
        .join(QLatin1Char('\n'));
}

QString SaveFiles_ImageMd5(const QString& Path) { return GameImage_Hash(Path, QCryptographicHash::Md5, false); }

EmulatorPlaces SaveFiles_PlacesOf(const EmulatorProgram& Program, const GameNames& Game)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const qsizetype dashL = Program.Arguments.indexOf(QStringLiteral("-L"));
    // The core is the argument after "-L", and only for RetroArch. When "-L" is the last argument,
    // value() gives "" and no core name is asked for.
    const QString core = Program.Kind == QLatin1String("retroarch") && dashL >= 0 ? Program.Arguments.value(dashL + 1) : QString();
    // The braces follow EmulatorHome's field order: Home, FlatpakId, MednafenHome, ConfigHome,
    // DataHome, CoreName. Unset variables come through as "", which EmulatorHome reads as the
    // defaults below Home.
    return EmulatorFiles_Places(Program.Kind,
                                {QDir::homePath(), flatpakIdOf(Program), environment.value(QStringLiteral("MEDNAFEN_HOME")),
                                 environment.value(QStringLiteral("XDG_CONFIG_HOME")), environment.value(QStringLiteral("XDG_DATA_HOME")),
                                 core.isEmpty() ? QString() : EmulatorFiles_CoreName(core)},
                                Game);
}

GameNames SaveFiles_GameNames(const GameFile& File)
{
    const Game* listed = library().find(File);
    // A file not in the library gets empty names (Base ""), which SaveFiles_SlotMenu treats as
    // nothing to show.
    if (!listed) return {};
    const Game& game = *listed;
    // Named after what the play hands over: an archive's game member as it is unpacked, a hack's
    // own image, or the file itself.
    const PlayPlan handed = LaunchEmu_PlanImage(game);
    const QString folder = handed.HandedFolder;
    const GameFile file = game.file();
    const QString path = file.path();
    // Asked at most once, and only when a file name needs it. A hack is played as the image its
    // patch makes, so that image is what an emulator hashes.
    auto md5 = std::make_shared<std::optional<QString>>();
    QStringList former;
    // Former names are stemmed like the base, so saves named after an archive's member are matched
    // the same way.
    for (const QString& name : handed.FormerNames) former << FileNameStem(name);
    // Base is the stem of the handed name, or of the library's file name when the plan hands none
    // over. ContentFolderName is the handed folder's last component. The shared pointer makes
    // every copy of the returned function share one cached hash.
    return {FileNameStem(handed.HandedName.isEmpty() ? game.Filename : handed.HandedName), folder, QDir(folder).dirName(), [md5, path, file] {
                // An empty optional means the hash has not been asked for yet. Once it is set,
                // even to "", the hash is never computed again.
                if (!*md5) {
                    if (!IsPatchFileName(file.Name)) {
                        *md5 = SaveFiles_ImageMd5(path);
                    } else {
                        const QByteArray made = PatchBase_MadeImage(file, library().games(), Verify_KeptCrcs(History_FileName()));
                        *md5 = made.isEmpty() ? QString() : QString::fromLatin1(QCryptographicHash::hash(made, QCryptographicHash::Md5).toHex());
                    }
                }
                return **md5;
            },
            former};
}

QList<EmulatorSaves> SaveFiles_ForGame(const GameFile& File, const QList<EmulatorProgram>& installed, QStringList* Log)
{
    QList<EmulatorSaves> all;
    // Nothing is listed for a file the library does not know.
    if (!library().find(File)) return all;
    const GameNames game = SaveFiles_GameNames(File);
    // Keys are "kind/flatpakId". A native build and a Flatpak build of the same emulator count as
    // two programs, and an installed program that a slot already uses is not listed twice.
    QStringList kindsDone;
    auto forProgram = [&](const EmulatorProgram& program, const QString& label) {
        EmulatorSaves saves;
        saves.Label = label;
        saves.Places = SaveFiles_PlacesOf(program, game);
        saves.Files = EmulatorFiles_Saves(saves.Places, game, Log);
        saves.BatteryTarget = EmulatorFiles_BatteryPath(saves.Places, game);
        // The places' own notes go after any names EmulatorFiles_Saves skipped.
        if (Log) *Log << saves.Places.Log;
        return saves;
    };
    // Indexed like Emulators, slot by slot; the index is checked against its size below.
    const QVector<EmulatorSaveStates> launchFiles = SaveStates_Scan(File);
    for (int e = 0; e < int(Emulators.size()); ++e) {
        const EmulatorDefinition& emulator = Emulators[e];
        if (emulator.Name.isEmpty()) continue;
        // A slot with a program is listed by its program, or not at all when its kind has no known
        // files. It never falls back to the launch-file listing.
        if (!emulator.Program.Path.isEmpty()) {
            if (!EmulatorFiles_Kinds().contains(emulator.Program.Kind)) continue;
            all << forProgram(emulator.Program, emulator.Name + QStringLiteral(": ") + emulator.Program.Label);
            kindsDone << emulator.Program.Kind + QLatin1Char('/') + flatpakIdOf(emulator.Program);
            continue;
        }
        // A launch-file emulator keeps its files in the slot's save folder, as before.
        EmulatorSaves saves;
        saves.Label = QCoreApplication::translate("SaveFiles", "%1 (launch files)").arg(emulator.Name);
        saves.Places.BatteryFolder = emulator.SaveFolder;
        // A slot that is untouched or was not scanned is still listed, with no files and no
        // battery target.
        if (e < launchFiles.size() && launchFiles[e].Touched) {
            const EmulatorSaveStates& states = launchFiles[e];
            // The position in States is the slot number. An empty Tag means no file; otherwise the
            // Tag is the file's path.
            for (int slot = 0; slot < states.States.size(); ++slot)
                if (!states.States[slot].Tag.isEmpty())
                    saves.Files << SaveFile{QString(), SaveFileKind::State, slot, states.States[slot].Tag,
                                            QFileInfo(states.States[slot].Tag).lastModified(), QString(), QString()};
            if (!states.Sram.Tag.isEmpty())
                saves.Files << SaveFile{QString(), SaveFileKind::Battery, -1, states.Sram.Tag, QFileInfo(states.Sram.Tag).lastModified(), QString(), QString()};
            const QString folder = emulator.SaveFolder.endsWith(QLatin1Char('/')) ? emulator.SaveFolder : emulator.SaveFolder + QLatin1Char('/');
            // E.g. SaveFolder "/saves" and Base "Game" give "/saves/Game.srm". With no save folder
            // there is nowhere to copy a battery save.
            saves.BatteryTarget = emulator.SaveFolder.isEmpty() ? QString() : folder + game.Base + QStringLiteral(".srm");
        }
        all << saves;
    }
    // Other emulators of this computer, when they have something for this game.
    for (const EmulatorProgram& program : installed) {
        const QString key = program.Kind + QLatin1Char('/') + flatpakIdOf(program);
        if (kindsDone.contains(key) || !EmulatorFiles_Kinds().contains(program.Kind)) continue;
        kindsDone << key;
        EmulatorSaves saves = forProgram(program, program.Label);
        // Unlike the slots, an installed program is listed only when it holds something for the
        // game.
        if (!saves.Files.isEmpty()) all << saves;
    }
    return all;
}

EmulatorSaveStates SaveFiles_SlotMenu(const GameNames& Game, qint16 Slot)
{
    EmulatorSaveStates menu;
    // A slot out of range, or a game with no name, gives a menu that is not Touched.
    if (Slot < 0 || Slot >= qint16(Emulators.size()) || Game.Base.isEmpty()) return menu;
    const EmulatorProgram& program = Emulators[Slot].Program;
    if (program.Path.isEmpty() || !EmulatorFiles_Kinds().contains(program.Kind)) return menu;
    menu.Touched = true;
    // The captions the launch-file slots show (kept as they are stored and compared).
    for (int slot = 0; slot < 10; ++slot) menu.States.append({SaveStates_SlotCaption(slot, false), false, false, QString()});
    menu.Sram = {SaveStates_SramCaption(false), false, false, QString()};
    for (const SaveFile& file : EmulatorFiles_Saves(SaveFiles_PlacesOf(program, Game), Game)) {
        // A later battery save replaces an earlier one. Automatic states (slot -1) and slots past
        // 9 are left out of the menu.
        if (file.What == SaveFileKind::Battery) menu.Sram = {SaveStates_SramCaption(true), true, true, file.Path};
        else if (file.Slot >= 0 && file.Slot < menu.States.size())
            menu.States[file.Slot] = {SaveStates_SlotCaption(file.Slot, true), true, false, file.Path};
    }
    return menu;
}

QStringList SaveFiles_CarryFormer(const EmulatorProgram& Program, const GameNames& Game)
{
    QStringList carried;
    if (Game.FormerBases.isEmpty() || !EmulatorFiles_Kinds().contains(Program.Kind)) return carried;
    for (const SaveFile& file : EmulatorFiles_Saves(SaveFiles_PlacesOf(Program, Game), Game)) {
        // Files already under the current name, or with no name recorded, are not carried.
        if (file.Base == Game.Base || file.Base.isEmpty()) continue;
        const QFileInfo from(file.Path);
        // The former base is cut off the file name and the current one put in its place, in the
        // same folder: "Member.srm" with former base "Member" and base "Game" becomes "Game.srm".
        const QString to = from.path() + QLatin1Char('/') + Game.Base + from.fileName().mid(file.Base.size());
        // An existing target, even a link whose file is gone, is left as it is. Failed copies are
        // not reported.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) continue;
        if (QFile::copy(file.Path, to)) carried << file.Path + QStringLiteral(" -> ") + to;
    }
    return carried;
}
