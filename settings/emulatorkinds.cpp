/*
 * Builds the single fixed table of emulator kinds and looks kinds up in it by name. EmulatorKinds
 * fills the list once, on first use, and every later caller gets that same list. EmulatorKind_Find
 * searches the list and hands back a pointer into it. Each entry gives the kind's programs and
 * Flatpak ids, its screenshot folder, its state and battery-save name patterns, the battery
 * extension, the screenshot pattern and the profile flag. RetroArch also gets a thumbnail suffix.
 * Full-screen switch examples are added in a second pass over the finished list.
 */
#include "settings/emulatorkinds.h"

const QList<EmulatorKind>& EmulatorKinds()
{
    // A function-local static is built by the lambda exactly once, and C++ makes that first build
    // thread-safe. Because the list is never changed afterwards, pointers into it stay valid for
    // the rest of the run.
    static const QList<EmulatorKind> kinds = [] {
        // Patterns whose slot comes from the file name use this marker. For example, snes9x's
        // "\\.00([0-9])" on "Game.003" gives slot 3 from the last group.
        const int slot = kSlotInName;
        QList<EmulatorKind> all;
        all.append({QStringLiteral("snes9x"),
                    {{QStringLiteral("snes9x-gtk"), QStringLiteral("Snes9x (GTK)")}, {QStringLiteral("snes9x"), QStringLiteral("Snes9x")}},
                    {{QStringLiteral("com.snes9x.Snes9x"), QStringLiteral("Snes9x (Flatpak)")}},
                    QString(),
                    {{false, QStringLiteral("\\.00([0-9])"), slot}, {true, QStringLiteral("\\.srm"), -1}},
                    QStringLiteral(".srm"),
                    QStringLiteral("(\\.[0-9]{3}|-[0-9-]+)\\.png"),
                    true});
        // For zsnes, ".zst" is always slot 0, while ".zs1" to ".zs9" take their slot from the
        // digit.
        all.append({QStringLiteral("zsnes"),
                    {{QStringLiteral("zsnes"), QStringLiteral("ZSNES")}},
                    {},
                    QString(),
                    {{false, QStringLiteral("\\.zst"), 0}, {false, QStringLiteral("\\.zs([1-9])"), slot}, {true, QStringLiteral("\\.srm"), -1}},
                    QStringLiteral(".srm"),
                    QString(),
                    false});
        // Mednafen's state and battery patterns each come in a plain form and a form with a
        // 32-hex-digit group. That group is flagged Hashed, so the slot comes from the last group
        // instead. For example, "Game.<32 hex>.mc4" gives slot 4. Its screenshot folder is
        // relative to the home folder.
        all.append({QStringLiteral("mednafen"),
                    {{QStringLiteral("mednafen"), QStringLiteral("Mednafen")}},
                    {},
                    QStringLiteral(".mednafen/snaps"),
                    {{false, QStringLiteral("\\.mc([0-9])"), slot},
                     {false, QStringLiteral("\\.mca"), -1},
                     {false, QStringLiteral("\\.([0-9a-f]{32})\\.mc([0-9])"), slot, true},
                     {false, QStringLiteral("\\.([0-9a-f]{32})\\.mca"), -1, true},
                     {true, QStringLiteral("\\.srm"), -1},
                     {true, QStringLiteral("\\.([0-9a-f]{32})\\.srm"), -1, true}},
                    QStringLiteral(".srm"),
                    QStringLiteral("-[0-9]+\\.png"),
                    false});
        // One archive holds every slot.
        for (const QString& kind : {QStringLiteral("bsnes"), QStringLiteral("higan")})
            all.append({kind,
                        {{kind, kind}},
                        kind == QLatin1String("bsnes") ? QList<EmulatorProgramName>{{QStringLiteral("dev.bsnes.bsnes"), QStringLiteral("bsnes (Flatpak)")}}
                                                       : QList<EmulatorProgramName>{},
                        QString(),
                        {{false, QStringLiteral("\\.bsz"), -1}, {true, QStringLiteral("\\.srm"), -1}},
                        QStringLiteral(".srm"),
                        QStringLiteral("-[0-9]+\\.(bmp|png)"),
                        false});
        // Ares keeps battery saves as ".ram", so its BatteryExtension matches that instead of
        // ".srm".
        all.append({QStringLiteral("ares"),
                    {{QStringLiteral("ares"), QStringLiteral("ares")}},
                    {{QStringLiteral("dev.ares.ares"), QStringLiteral("ares (Flatpak)")}},
                    QString(),
                    {{false, QStringLiteral("\\.bs([1-9])"), slot}, {true, QStringLiteral("\\.ram"), -1}},
                    QStringLiteral(".ram"),
                    QStringLiteral(" [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}-[0-9]{2}-[0-9]{2}\\.png"),
                    false});
        // Two program names are listed, so either spelling of the file is found; the capitalised
        // one is tried first.
        all.append({QStringLiteral("mesen"),
                    {{QStringLiteral("Mesen"), QStringLiteral("Mesen")}, {QStringLiteral("mesen"), QStringLiteral("Mesen")}},
                    {},
                    QString(),
                    {{false, QStringLiteral("_([0-9]+)\\.mss"), slot}, {true, QStringLiteral("\\.srm"), -1}},
                    QStringLiteral(".srm"),
                    QStringLiteral("_[0-9]+\\.png"),
                    false});
        // Found with its cores, each a program of its own ("retroarch -L CORE").
        all.append({QStringLiteral("retroarch"),
                    {},
                    {},
                    QString(),
                    {{false, QStringLiteral("\\.state"), 0},
                     {false, QStringLiteral("\\.state([1-9][0-9]*)"), slot},
                     {false, QStringLiteral("\\.state\\.auto"), -1},
                     {true, QStringLiteral("\\.srm"), -1}},
                    QStringLiteral(".srm"),
                    QStringLiteral("-[0-9]{6}-[0-9]{6}\\.png"),
                    false,
                    QStringLiteral(".png")});
        // A switch each of these programs really has: full screen.
        for (EmulatorKind& kind : all) {
            // The entries above leave OptionsExample empty, so it is filled in here. Only
            // mednafen, retroarch, ares and bsnes get an example. Every other kind keeps "", and
            // the settings dialog then shows a generic placeholder.
            if (kind.Kind == QLatin1String("mednafen")) kind.OptionsExample = QStringLiteral("-video.fs 1");
            else if (kind.Kind == QLatin1String("retroarch") || kind.Kind == QLatin1String("ares") || kind.Kind == QLatin1String("bsnes"))
                kind.OptionsExample = QStringLiteral("--fullscreen");
        }
        return all;
    }();
    return kinds;
}

const EmulatorKind* EmulatorKind_Find(const QString& Kind)
{
    // The comparison is exact and case-sensitive, and the first match wins. The pointer returned
    // refers into the static list.
    for (const EmulatorKind& kind : EmulatorKinds())
        if (kind.Kind == Kind) return &kind;
    return nullptr;
}
