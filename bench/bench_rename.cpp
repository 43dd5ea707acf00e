// A DAT rename of 1000 games (plan, then apply) whose emulators' save folder holds 2000 saves
// (each game's battery save and a state, which move with it), against the same rename of the same
// games without saves, measured in the same run. Each folder is to be listed once per plan, not
// once for each name looked up.
#include "benchutil.h"

#include "ground/modDeclarations.h"
#include "history/modHistory.h"
#include "library/modGameList.h"
#include "patch/modPatch.h"
#include "rename/modDatRename.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "verify/modDat.h"
#include "verify/modVerify.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
constexpr int kGames = 1000;

// Succeeds only if the file opens and every byte is written.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The image is fixed for each i, so the CRC that main puts in the DAT matches the file that setUp
// writes for the same game.
QByteArray imageOf(int i)
{
    QByteArray image(32 * 1024, '\0');
    // Each byte comes from the top bits of a 32-bit unsigned product of the position and the game
    // number, so the images differ from game to game.
    for (qsizetype b = 0; b < image.size(); ++b) image[b] = char(((b + 1) * (i + 7) * 2654435761u) >> 24);
    return image;
}

// Four digits are enough for 1000 games: oldName(7) is "game 0007.sfc".
QString oldName(int i) { return QStringLiteral("game %1.sfc").arg(i, 4, 10, QChar('0')); }

// The games under their old names (with their saves when asked), listed and verified.
bool setUp(const QString& root, const QString& datFile, bool saves)
{
    // The previous round's renamed files are wiped, so every round renames the same old names.
    QDir(root).removeRecursively();
    const QString roms = root + QStringLiteral("/roms/"), saveFolder = root + QStringLiteral("/saves/");
    QDir().mkpath(roms);
    QDir().mkpath(saveFolder);
    // Every emulator is pointed at this one folder, so the plan looks for saves there.
    for (EmulatorDefinition& emulator : Emulators) emulator.SaveFolder = saveFolder;
    GameList_Clear();
    for (int i = 0; i < kGames; ++i) {
        if (!write(roms + oldName(i), imageOf(i))) return false;
        // A battery save and a state per game give the 2000 saves that move with the renames.
        if (saves && (!write(saveFolder + QStringLiteral("game %1.srm").arg(i, 4, 10, QChar('0')), "battery") ||
                      !write(saveFolder + QStringLiteral("game %1.000").arg(i, 4, 10, QChar('0')), "state")))
            return false;
        GameList[i] = {QStringLiteral("Game %1").arg(i), oldName(i), {}, {}, roms, QStringLiteral("Ungrouped"),
                       QStringLiteral("Default"), QStringLiteral("Default")};
    }
    GameList_Changed();
    DatSet dats;
    if (!dats.add(datFile, nullptr)) return false;
    // Verifying against the DAT and remembering the report lets DatRename_Plan find each game's
    // DAT name.
    const VerifyReport report = Verify_Run(Verify_ListedGames(), dats, History_FileName());
    Verify_Remember(report);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("HOME", QFile::encodeName(dir.path() + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    qputenv("CARTOBOX_EMULATOR_ROOT", QFile::encodeName(dir.path() + QStringLiteral("/system")));
    QCoreApplication application(argc, argv);
    Emulators_Define();
    Settings_Import(QStringLiteral("reg"), QString());
    // Ten spare entries beyond the 1000 games.
    GameList_SetSize(kGames + 10);
    History_Open();

    const QString datFile = dir.path() + QStringLiteral("/games.dat");
    QByteArray dat = "<?xml version=\"1.0\"?>\n<datafile>\n<header><name>Benchmark - SNES</name></header>\n";
    for (int i = 0; i < kGames; ++i) {
        const QByteArray name = "Benchmark Game " + QByteArray::number(i) + " (World)";
        // The CRC is written as hex padded to eight digits, so a value with six hex digits gets
        // two leading zeros.
        dat += "<game name=\"" + name + "\"><rom name=\"" + name + ".sfc\" size=\"32768\" crc=\"" +
               QByteArray::number(Patch_Crc32(imageOf(i)), 16).rightJustified(8, '0') + "\"/></game>\n";
    }
    if (!write(datFile, dat + "</datafile>\n")) return 2;
    Verify_SetDatFiles({datFile});

    int renamedOurs = 0, renamedRef = 0;
    // The count goes out through the pointer because bench::seconds takes only the work, and only
    // the first problem is printed.
    auto rename = [](int* renamed) {
        QStringList problems;
        *renamed = DatRename_Apply(DatRename_Plan(), &problems);
        if (!problems.isEmpty()) std::printf("%s\n", qPrintable(problems.first()));
    };
    std::vector<double> ref, ours;
    // Five rounds each take the plain rename and then the one with saves, and the medians are
    // compared.
    for (int round = 0; round < 5; ++round) {
        if (!setUp(dir.path() + QStringLiteral("/plain"), datFile, false)) return 2;
        ref.push_back(bench::seconds([&] { rename(&renamedRef); }));
        if (!setUp(dir.path() + QStringLiteral("/saved"), datFile, true)) return 2;
        ours.push_back(bench::seconds([&] { rename(&renamedOurs); }));
        // A rename that skips any game stops the benchmark with 1 rather than reporting a ratio.
        if (renamedRef != kGames || renamedOurs != kGames) {
            std::printf("renamed %d and %d of %d games\n", renamedRef, renamedOurs, kGames);
            return 1;
        }
    }
    // Game 7's battery save should now carry the DAT name of the game.
    const QString moved = dir.path() + QStringLiteral("/saved/saves/Benchmark Game 7 (World).srm");
    if (!QFile::exists(moved)) std::printf("the saves did not move with their games\n");
    const double r = bench::median(ref), o = bench::median(ours), ratio = o / r;
    const double target = 2.0;
    std::printf("DAT rename of %d games with 2000 saves in their save folder vs without: reference %.1f ms, cartobox %.1f ms, "
                "ratio %.3f (target <= %.2f) %s\n",
                kGames, r * 1e3, o * 1e3, ratio, target, ratio <= target && QFile::exists(moved) ? "OK" : "OVER");
    History_Close();
    // The run passes only if the ratio is within target and the saves moved.
    return ratio <= target && QFile::exists(moved) ? 0 : 1;
}
