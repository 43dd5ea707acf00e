/*
 * Finds the emulators installed on the system, keeps the program chosen for each emulator slot in
 * the settings, and builds the command line that starts it. Three searches make up the found list:
 * known program names in the program folders, SNES cores for RetroArch, and exported Flatpak
 * applications. The shared Emulators table ties the rest together. EmulatorPrograms_Import reads
 * the stored programs and sets ProgramStored, EmulatorPrograms_FillFreeSlots fills only the slots
 * still unstored, and EmulatorPrograms_Export writes everything back. EmulatorProgram_Problem
 * checks a slot's program before a start, and EmulatorProgram_Arguments builds its arguments with
 * the game path last.
 */
#include "settings/modEmulatorPrograms.h"

#include "ground/modDeclarations.h"
#include "settings/emulatorkinds.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
// Why a program cannot play, in the player's language.
class ProgramText {
    // The macro gives the class a static tr() with the context "ProgramText", so the messages
    // below are translated under that context.
    Q_DECLARE_TR_FUNCTIONS(ProgramText)
};


// One section holds every slot's program; Export deletes and rewrites all of it.
const QString kSection = QStringLiteral("Emulator Programs");

QString homeFolder(const QString& home, const QString& below)
{
    // An empty folder below home stays empty, meaning no screenshot folder. Otherwise the result
    // ends in a slash, e.g. home "/home/u" and "a/b" give "/home/u/a/b/".
    return below.isEmpty() ? QString() : QDir(home).filePath(below) + QLatin1Char('/');
}

// A known emulator's program at path.
EmulatorProgram fromKnown(const EmulatorKind& kind, const EmulatorProgramName& name, const QString& path, const QString& home)
{
    // A known program found at path gets no fixed arguments, so it is started with the game alone.
    EmulatorProgram program{kind.Kind, name.Label, path, {}, path, homeFolder(home, kind.Screenshots)};
    program.CannotPlay = EmulatorProgram_CannotPlay(program.Kind, path);
    // A program that cannot play is still listed, with the reason in its label: "X" becomes "X
    // (cannot be given a game)".
    if (!program.CannotPlay.isEmpty()) program.Label += QStringLiteral(" (") + program.CannotPlay + QLatin1Char(')');
    return program;
}

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    // QFileInfo follows symbolic links here, so a link to an executable file counts as a program.
    return info.isFile() && info.isExecutable();
}

QString findProgram(const QStringList& folders, const QString& name)
{
    // The first folder in list order wins, so the order of the program folders decides between two
    // copies of the same name.
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (isProgram(path)) return path;
    }
    return QString();
}

// A libretro core that plays SNES games: its name says so (bsnes, snes9x, Mesen-S, higan's sfc).
bool isSnesCore(const QString& fileName)
{
    // The suffix test is case sensitive, while the name tests are not: "bsnes_libretro.so" passes
    // through "snes", and "mesen-s_libretro.so" passes through its start.
    if (!fileName.endsWith(QLatin1String("_libretro.so"))) return false;
    const QString name = fileName.toLower();
    return name.contains(QLatin1String("snes")) || name.startsWith(QLatin1String("mesen-s")) ||
           name.startsWith(QLatin1String("mesen_s")) || name.contains(QLatin1String("higan_sfc"));
}

QString key(const EmulatorDefinition& emulator, const char* what)
{
    // Keys are the slot's name, a space, then the field, e.g. "Snes9X Program" or "Snes9X Argument
    // 2".
    return emulator.Name + QLatin1Char(' ') + QLatin1String(what);
}

} // namespace

EmulatorSearch EmulatorSearch_Default()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    EmulatorSearch where;
    where.Home = QDir::homePath();
    const QString root = environment.value(QStringLiteral("CARTOBOX_EMULATOR_ROOT"));
    // Checking contains() rather than the value means a root that is set but empty still leaves
    // PATH out. Only then are the fixed system folders the whole search.
    const bool rooted = environment.contains(QStringLiteral("CARTOBOX_EMULATOR_ROOT"));
    if (!rooted)
        where.ProgramFolders = environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Each system folder is prefixed with the root, e.g. root "/tmp/r" gives "/tmp/r/usr/bin".
    // Without a root the folders are added after PATH, skipping those PATH already has.
    const QStringList system = {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                // Debian puts games here, which is not on every PATH.
                                QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")};
    for (const QString& folder : system)
        if (!where.ProgramFolders.contains(root + folder)) where.ProgramFolders << root + folder;
    where.CoreFolders = {root + QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro"),
                         root + QStringLiteral("/usr/lib/aarch64-linux-gnu/libretro"),
                         root + QStringLiteral("/usr/lib/libretro"), root + QStringLiteral("/usr/local/lib/libretro"),
                         where.Home + QStringLiteral("/.config/retroarch/cores")};
    where.FlatpakFolders = {root + QStringLiteral("/var/lib/flatpak/exports/bin"),
                            where.Home + QStringLiteral("/.local/share/flatpak/exports/bin")};
    return where;
}

QList<EmulatorProgram> FindEmulatorPrograms(const EmulatorSearch& where)
{
    QList<EmulatorProgram> found;
    QStringList seen; // one entry per program file, however many names lead to it
    for (const EmulatorKind& kind : EmulatorKinds())
        for (const EmulatorProgramName& name : kind.Programs) {
            const QString path = findProgram(where.ProgramFolders, name.Name);
            // Comparing canonical paths makes two names that link to one file give a single entry,
            // the first kind and name that reached it.
            const QString real = QFileInfo(path).canonicalFilePath();
            if (path.isEmpty() || seen.contains(real)) continue;
            seen << real;
            found.append(fromKnown(kind, name, path, where.Home));
        }
    // Cores are looked for only when a retroarch program was found. Core names are deduplicated
    // across folders, so the earliest folder's file of a name is taken.
    const QString retroarch = findProgram(where.ProgramFolders, QStringLiteral("retroarch"));
    if (!retroarch.isEmpty()) {
        QStringList cores;
        for (const QString& folder : where.CoreFolders)
            for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
                if (isSnesCore(name) && !cores.contains(name)) {
                    cores << name;
                    const QString core = QDir(folder).filePath(name);
                    // The label drops the suffix and turns underscores into spaces:
                    // "bsnes_hd_beta_libretro.so" becomes "RetroArch: bsnes hd beta".
                    QString label = name.chopped(int(qstrlen("_libretro.so")));
                    label.replace(QLatin1Char('_'), QLatin1Char(' '));
                    // Kind "retroarch" with the fixed arguments "-L core", and the core file in
                    // the place of the found path. EmulatorProgram_Problem later looks for that
                    // "-L".
                    found.append({QStringLiteral("retroarch"), QStringLiteral("RetroArch: ") + label, retroarch,
                                  {QStringLiteral("-L"), core}, core, QString()});
                }
    }
    const QString flatpak = findProgram(where.ProgramFolders, QStringLiteral("flatpak"));
    for (const EmulatorKind& kind : EmulatorKinds()) {
        for (const EmulatorProgramName& application : kind.Flatpaks) {
            const QString& id = application.Name;
            // System exports come before the user's, and the break keeps only the first folder
            // holding the application.
            for (const QString& folder : where.FlatpakFolders) {
                const QString exported = QDir(folder).filePath(id);
                if (!QFileInfo::exists(exported)) continue;
                // With the flatpak command found, the program is "flatpak run id", which
                // EmulatorProgram_Arguments recognises by the leading "run".
                EmulatorProgram program{kind.Kind, application.Label, flatpak, {QStringLiteral("run"), id}, exported, QString()};
                program.Sandboxed = true;
                // Without the flatpak command the exported wrapper starts the application itself.
                if (flatpak.isEmpty()) {
                    program.Path = exported;
                    program.Arguments.clear();
                }
                found.append(program);
                break;
            }
        }
    }
    return found;
}

EmulatorProgram EmulatorProgram_ForPath(const QString& chosen, const QString& home)
{
    // Kept absolute, made so once, against the folder it was chosen in.
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const QString name = QFileInfo(path).fileName();
    // A chosen file is recognised by its file name alone. Any folder's "snes9x" is treated as the
    // known snes9x program.
    for (const EmulatorKind& kind : EmulatorKinds())
        for (const EmulatorProgramName& known : kind.Programs)
            if (name == known.Name) return fromKnown(kind, known, path, home);
    // An unrecognised file has no kind and takes its file name as its label, so
    // EmulatorProgram_Name falls back to the file name.
    return {QString(), name, path, {}, path, QString()};
}

void EmulatorPrograms_Import()
{
    for (EmulatorDefinition& emulator : Emulators) {
        if (emulator.Name.isEmpty()) continue;
        // The sentinel only has to differ from any stored path, so a missing key can be told from
        // a stored empty path.
        const QString missing = QStringLiteral("\x01");
        const QString path = GetSetting(AppTitle, kSection, key(emulator, "Program"), missing);
        // A slot whose key exists, even with an empty path, counts as stored and is never filled
        // automatically. An empty path keeps the slot on its launch files.
        emulator.ProgramStored = path != missing;
        emulator.Program = EmulatorProgram();
        if (!emulator.ProgramStored) continue;
        emulator.Program.Path = path;
        emulator.Program.Kind = GetSetting(AppTitle, kSection, key(emulator, "Kind"));
        emulator.Program.Label = GetSetting(AppTitle, kSection, key(emulator, "Label"));
        emulator.Program.FoundAt = GetSetting(AppTitle, kSection, key(emulator, "Found At"));
        emulator.Program.ScreenshotFolder = GetSetting(AppTitle, kSection, key(emulator, "Screenshots"));
        emulator.Program.Sandboxed = GetSetting(AppTitle, kSection, key(emulator, "Flatpak")) == QLatin1String("1");
        emulator.Program.Options = GetSetting(AppTitle, kSection, key(emulator, "Options"));
        // The fixed arguments, one key each, up to the first missing one.
        for (int i = 1;; ++i) {
            const QString argument =
                GetSetting(AppTitle, kSection, key(emulator, "Argument") + QLatin1Char(' ') + QString::number(i), missing);
            if (argument == missing) break;
            emulator.Program.Arguments << argument;
        }
    }
}

void EmulatorPrograms_Export()
{
    // Deleting the section first means a slot no longer stored, or holding fewer arguments, leaves
    // no old keys for Import to read.
    DeleteSection(AppTitle, kSection);
    for (const EmulatorDefinition& emulator : Emulators) {
        if (emulator.Name.isEmpty() || !emulator.ProgramStored) continue;
        const EmulatorProgram& program = emulator.Program;
        // The empty path is written too, so Import sees the slot as stored; nothing else is
        // written for it.
        SaveSetting(AppTitle, kSection, key(emulator, "Program"), program.Path);
        if (program.Path.isEmpty()) continue;
        SaveSetting(AppTitle, kSection, key(emulator, "Kind"), program.Kind);
        SaveSetting(AppTitle, kSection, key(emulator, "Label"), program.Label);
        SaveSetting(AppTitle, kSection, key(emulator, "Found At"), program.FoundAt);
        SaveSetting(AppTitle, kSection, key(emulator, "Screenshots"), program.ScreenshotFolder);
        SaveSetting(AppTitle, kSection, key(emulator, "Flatpak"), program.Sandboxed ? QStringLiteral("1") : QStringLiteral("0"));
        if (!program.Options.isEmpty()) SaveSetting(AppTitle, kSection, key(emulator, "Options"), program.Options);
        for (int i = 0; i < program.Arguments.size(); ++i)
            SaveSetting(AppTitle, kSection, key(emulator, "Argument") + QLatin1Char(' ') + QString::number(i + 1),
                        program.Arguments[i]);
    }
}

namespace {
// The user set the slot up the old way: its stored folder holds one of its launch files.
bool hasLaunchFile(const EmulatorDefinition& emulator)
{
    // Both the slot's stored "Folders" entry and its Folder must be set. The launch files are then
    // tried one by one, e.g. "a;b" checks folder + "a" and then folder + "b".
    if (GetSetting(AppTitle, QStringLiteral("Folders"), emulator.Name).isEmpty() || emulator.Folder.isEmpty()) return false;
    const QString folder = emulator.Folder.endsWith(QLatin1Char('/')) ? emulator.Folder : emulator.Folder + QLatin1Char('/');
    for (const QString& item : emulator.LaunchFiles.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (QFileInfo(folder + item).isFile()) return true;
    return false;
}
} // namespace

QStringList EmulatorPrograms_FillFreeSlots(const QList<EmulatorProgram>& found)
{
    // A slot whose folder holds the user's launch file keeps it, stored as "Launch files".
    for (EmulatorDefinition& emulator : Emulators) {
        if (emulator.Name.isEmpty() || emulator.ProgramStored || !hasLaunchFile(emulator)) continue;
        // An empty program with ProgramStored true is what Export writes as an empty path, so the
        // slot stays on its launch files from then on.
        emulator.Program = EmulatorProgram();
        emulator.ProgramStored = true;
    }
    // A program that already plays a slot does not fill a second one.
    QList<EmulatorProgram> left;
    for (const EmulatorProgram& program : found) {
        if (!program.CannotPlay.isEmpty()) continue; // listed for the user, never put in a slot
        bool used = false;
        for (const EmulatorDefinition& emulator : Emulators)
            used = used || (emulator.Program.Path == program.Path && emulator.Program.Arguments == program.Arguments);
        if (!used) left << program;
    }
    QStringList filled;
    // takeAt removes the program from left, so no program fills two slots. The screenshot folder
    // replaces SaveFolder only when the slot has no stored folder.
    auto fill = [&](EmulatorDefinition& emulator, qsizetype index) {
        emulator.Program = left.takeAt(index);
        emulator.ProgramStored = true;
        // The wizard looks for new screenshots where this emulator writes them.
        const bool saveFolderStored = !GetSetting(AppTitle, QStringLiteral("Folders"), emulator.Name).isEmpty();
        if (!saveFolderStored && !emulator.Program.ScreenshotFolder.isEmpty())
            emulator.SaveFolder = emulator.Program.ScreenshotFolder;
        filled << emulator.Name;
    };
    auto kindIndex = [&](const char* kind) {
        for (qsizetype i = 0; i < left.size(); ++i)
            if (left[i].Kind == QLatin1String(kind)) return i;
        // The index of the first remaining program of that kind, or -1 when none is left.
        return qsizetype(-1);
    };
    // Each emulator's own program first.
    for (const auto& [name, kind] : {std::pair{"Snes9X", "snes9x"}, std::pair{"ZSnes", "zsnes"}}) {
        const qint16 slot = Emulators_Search(QString::fromLatin1(name));
        // A missing slot or one already stored is skipped, and its own program then stays unused
        // for the loop below as well.
        if (slot < 0 || Emulators[slot].ProgramStored) continue;
        if (const qsizetype index = kindIndex(kind); index >= 0) fill(Emulators[slot], index);
    }
    // The others go to the free slots, the default emulator's first, so that it plays.
    QList<qint16> order;
    // If the default emulator names no slot, the order is simply by index.
    const qint16 preferred = Emulators_Search(Settings.DefaultEmulator);
    if (preferred >= 0) order << preferred;
    for (qint16 i = 0; i < qint16(Emulators.size()); ++i)
        if (i != preferred) order << i;
    for (const qint16 slot : order) {
        if (Emulators[slot].Name.isEmpty() || Emulators[slot].ProgramStored) continue;
        // Each free slot takes at most one program, the first remaining one of another kind. Since
        // the cap is one, programs beyond the number of free slots stay unplaced.
        for (qsizetype i = 0; i < left.size(); ++i) {
            const QString& kind = left[i].Kind;
            if (kind == QLatin1String("snes9x") || kind == QLatin1String("zsnes")) continue; // kept for their own slots
            fill(Emulators[slot], i);
            break;
        }
    }
    return filled;
}

QString EmulatorProgram_CannotPlay(const QString& Kind, const QString& Path)
{
    // Only a program of kind "ares" whose file is named exactly "ares" is checked. Anything else
    // gets an empty answer, meaning it can play.
    if (Kind != QLatin1String("ares") || Path.isEmpty() || QFileInfo(Path).fileName() != QLatin1String("ares")) return QString();
    // Asked once per program file: dpkg knows the version of Debian's own.
    static QHash<QString, QString> s_answers;
    const QString real = QFileInfo(Path).canonicalFilePath();
    if (const auto it = s_answers.constFind(real); it != s_answers.cend()) return *it;
    QString version;
    // Only the canonical /usr/bin/ares is asked of dpkg-query. Any other ares file keeps an empty
    // version and so always gets the refusal.
    if (real == QLatin1String("/usr/bin/ares")) {
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Version}"), QStringLiteral("ares")});
        // The wait is at most 3 seconds. A timeout or a nonzero exit leaves the version empty.
        if (dpkg.waitForFinished(3000) && dpkg.exitCode() == 0) version = QString::fromLatin1(dpkg.readAllStandardOutput()).trimmed();
    }
    bool newer = false;
    // The major part comes before the first "-" and ".": "127-1" gives 127 and the program can
    // play, while "126.1-2" gives 126 and it cannot. An empty or non-numeric version fails toInt
    // and counts as cannot.
    const int major = version.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('.'), 0, 0).toInt(&newer);
    const QString answer = newer && major > 126 ? QString() : ProgramText::tr("cannot be given a game");
    s_answers.insert(real, answer);
    return answer;
}

QString EmulatorProgram_Problem(const EmulatorProgram& program)
{
    // A relative name would be looked for in one folder when checked and another when started.
    if (!QDir::isAbsolutePath(program.Path))
        return ProgramText::tr("its path is not absolute (choose the program again with Program...)");
    const QFileInfo info(program.Path);
    // The checks run from the plainest fault to the finest, and the first one that fails is the
    // only one reported.
    if (!info.exists()) return ProgramText::tr("it is no longer there");
    if (info.isDir()) return ProgramText::tr("it is a folder, not a program");
    if (!info.isExecutable()) return ProgramText::tr("it is not executable");
    if (const QString cannot = EmulatorProgram_CannotPlay(program.Kind, program.Path); !cannot.isEmpty())
        return ProgramText::tr("it %1 on its command line (it opens its own start screen); choose "
                               "another program for this slot").arg(cannot);
    // A RetroArch core that went away: RetroArch would only show its menu.
    const qsizetype core = program.Arguments.indexOf(QStringLiteral("-L"));
    // Only the argument right after "-L" is checked. A relative core path is reported as gone too,
    // and a trailing "-L" with nothing after it passes.
    if (core >= 0 && core + 1 < program.Arguments.size() &&
        (!QDir::isAbsolutePath(program.Arguments[core + 1]) || !QFileInfo(program.Arguments[core + 1]).isFile()))
        return ProgramText::tr("its core %1 is no longer there").arg(program.Arguments[core + 1]);
    return QString();
}

QStringList SplitLikeShell(const QString& text)
{
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quote == QLatin1Char('\'')) {
            if (c == quote) quote = QChar();
            else word += c;
        } else if (quote == QLatin1Char('"')) {
            if (c == quote) quote = QChar();
            else if (c == QLatin1Char('\\') && i + 1 < text.size() && QStringLiteral("\"\\$`").contains(text[i + 1])) word += text[++i];
            else word += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            // Opening a quote starts a word, so '' yields an empty argument. An unclosed quote
            // runs to the end of the text.
            inWord = true;
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            // A backslash as the last character has no next character and falls through to the
            // else branch, so it is kept as itself.
            word += text[++i];
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words << word;
    return words;
}

QString EmulatorProgram_Name(const EmulatorProgram& program)
{
    // The kind when known, otherwise the program's file name.
    return program.Kind.isEmpty() ? QFileInfo(program.Path).fileName() : program.Kind;
}

QStringList EmulatorProgram_Arguments(const EmulatorProgram& program, const QStringList& extra,
                                      const QString& gamePath)
{
    QStringList arguments = program.Arguments;
    // A sandboxed application sees only its own folders: the game's folder is opened to it,
    // read-only. The option's syntax cannot carry a ":" in the path.
    const QString folder = QFileInfo(gamePath).absolutePath();
    // "run id" becomes "run --filesystem=/games:ro id" for a game in /games. A wrapper started
    // without the flatpak command has no "run", so it gets no such option.
    if (program.Sandboxed && arguments.size() >= 2 && arguments.first() == QLatin1String("run") &&
        !folder.contains(QLatin1Char(':')))
        arguments.insert(1, QStringLiteral("--filesystem=") + folder + QStringLiteral(":ro"));
    // The order is the fixed arguments, the caller's extra ones, the user's options split like a
    // shell, and the game path last.
    return arguments + extra + SplitLikeShell(program.Options) + QStringList{gamePath};
}
