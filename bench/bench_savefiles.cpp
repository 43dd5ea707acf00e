// Opening the save-state window for a game whose emulator's folders hold 10 000 files of other
// games each, against the floor: listing those folders with readdir and hashing the game file
// (the MD5 mednafen's names need), measured in the same run.
#include "benchutil.h"

#include "emufiles/frmSaveFiles.h"
#include "library/modGameList.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/home");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("CARTOBOX_EMULATOR_ROOT", QFile::encodeName(dir.path() + QStringLiteral("/system")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const QString roms = home + QStringLiteral("/roms/");
    const QString mcs = home + QStringLiteral("/.mednafen/mcs/");
    const QString sav = home + QStringLiteral("/.mednafen/sav/");
    // The game folder, mednafen's state and battery folders, and a shared save folder, all under
    // the temporary home.
    for (const QString& folder : {roms, mcs, sav, home + QStringLiteral("/saves/")}) QDir().mkpath(folder);
    QByteArray image(2 << 20, '\0');
    // The 2 MiB image gets bytes that vary along it, so the MD5 below is taken over real data.
    for (qsizetype i = 0; i < image.size(); ++i) image[i] = char((i * 2654435761u) >> 24);
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (!write(roms + QStringLiteral("Game.sfc"), image)) return 2;
    const QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
    for (int i = 0; i < 10000; ++i) {
        // Every other game's names carry the same MD5 as the game, so the hash alone cannot pick
        // the game out; for i = 42 the names are "Other Game 00042.<md5>.mc2" and "Other Game
        // 00042.<md5>.srm".
        const QString other = QStringLiteral("Other Game %1.").arg(i, 5, 10, QChar('0')) + QString::fromLatin1(md5);
        if (!write(mcs + other + QStringLiteral(".mc%1").arg(i % 10), "s") || !write(sav + other + QStringLiteral(".srm"), "b"))
            return 2;
    }
    // The game's own two files, a state and a battery save; the check in the window's lambda
    // expects exactly these two.
    write(mcs + QStringLiteral("Game.") + QString::fromLatin1(md5) + QStringLiteral(".mc0"), "state");
    write(sav + QStringLiteral("Game.") + QString::fromLatin1(md5) + QStringLiteral(".srm"), "battery");

    Emulators_Define();
    Settings_Import(QStringLiteral("reg"), QString());
    GameList_SetSize(1000);
    // Each emulator's save folder points at the empty saves folder, and only entry 2 is given a
    // mednafen program, the entry whose files the window's lambda checks.
    for (EmulatorDefinition& emulator : Emulators) emulator.SaveFolder = home + QStringLiteral("/saves/");
    Emulators[2].Program = {QStringLiteral("mednafen"), QStringLiteral("Mednafen"), QStringLiteral("/usr/games/mednafen"), {},
                            QStringLiteral("/usr/games/mednafen"), {}};
    GameList[0] = {QStringLiteral("Game"), QStringLiteral("Game.sfc"), {}, {}, roms, QStringLiteral("Ungrouped"),
                   QStringLiteral("Default"), QStringLiteral("Default")};

    volatile qsizetype sink = 0;
    // The floor: listing both folders of 10 000 files each and hashing the game file, the least
    // work the window needs to find the game's files by name and hash.
    const auto floor = [&] {
        for (const QString& folder : {mcs, sav}) {
            DIR* listing = ::opendir(QFile::encodeName(folder).constData());
            while (const dirent* entry = ::readdir(listing)) sink = sink + entry->d_name[0];
            ::closedir(listing);
        }
        QFile game(roms + QStringLiteral("Game.sfc"));
        game.open(QIODevice::ReadOnly);
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(&game);
        sink = sink + hash.result().size();
    };
    const auto window = [&] {
        frmSaveFiles saves(GameList_FileOf(0));
        sink = sink + saves.emulators().size();
        // A wrong count is only printed; the exit status comes from the comparison alone.
        if (saves.emulators().value(2).Files.size() != 2) std::printf("the window did not list the game's two files\n");
    };
    return bench::compare("save-state window, 2 x 10000 other games' files vs readdir + MD5", floor, window, 1.5, 15);
}
