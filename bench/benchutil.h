#pragma once
// Shared by the benchmarks: timing of alternating rounds and the ratio report.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// A sparse 64 KiB game image with a LoROM header of Title (21 characters at most) whose checksum
// and complement add up: what the scan's header reading finds in a real game.
inline void writeRom(const QString& path, const QByteArray& title)
{
    QByteArray header(32, '\0');
    header.replace(0, 21, title.leftJustified(21, ' ', true));
    header[0x1C] = char(0x34);
    header[0x1D] = char(0x12);
    header[0x1E] = char(0xCB);
    header[0x1F] = char(0xED);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.resize(0x10000) && file.seek(0x7FC0)) file.write(header);
}

// A collection below Root: Folders game folders of 100 games each ("<Root>/roms/folder N/"),
// half of them with a stored caption, in the settings file below "<Root>/config" with a table
// large enough for all.
inline void writeCollection(const QString& Root, int Folders)
{
    const QString config = Root + QStringLiteral("/config");
    QDir().mkpath(config + QStringLiteral("/Cartobox"));
    QSettings store(config + QStringLiteral("/Cartobox/Cartobox.ini"), QSettings::IniFormat);
    store.setValue(QStringLiteral("Settings/MaxGames"), std::max(1000, Folders * 100));
    for (int f = 0; f < Folders; ++f) {
        const QString folder = Root + QStringLiteral("/roms/folder %1/").arg(f);
        QDir().mkpath(folder);
        store.setValue(QStringLiteral("Folders\\Game Folders/%1").arg(f, 2, 10, QChar('0')), folder);
        for (int g = 0; g < 100; ++g) {
            const QString name = QStringLiteral("game %1.smc").arg(g);
            writeRom(folder + name, QByteArray("SUPER GAME ") + QByteArray::number(f * 100 + g));
            if (g % 2 == 0)
                store.setValue(QStringLiteral("Game List\\") + folder.toLower() + name,
                               QStringLiteral("Stored Game %1;Ungrouped;Default;Default").arg(f * 100 + g));
        }
    }
}

// This process's resident memory now, in KiB (0 when it cannot be read).
inline long residentKiB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld", &kib) == 1) break;
    std::fclose(status);
    return kib;
}

inline double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the reference and the measured work in alternating rounds (so both see the same machine
// state), prints both medians and their ratio, and returns 0 when the ratio meets the target.
inline int compare(const char* name, const std::function<void()>& reference,
                   const std::function<void()>& measured, double target, int rounds = 9)
{
    reference();
    measured(); // warm the caches for both
    std::vector<double> ref, ours;
    for (int i = 0; i < rounds; ++i) {
        ref.push_back(seconds(reference));
        ours.push_back(seconds(measured));
    }
    const double r = median(ref), o = median(ours), ratio = o / r;
    std::printf("%s: reference %.3f ms, cartobox %.3f ms, ratio %.3f (target <= %.2f) %s\n", name,
                r * 1e3, o * 1e3, ratio, target, ratio <= target ? "OK" : "OVER");
    return ratio <= target ? 0 : 1;
}

} // namespace bench
