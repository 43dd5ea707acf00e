/*
 * Works out, for each emulator kind, where a game's save states, battery saves and screenshots
 * live, finds the files there that belong to the game, and copies a battery save from one emulator
 * to another. EmulatorFiles_Places looks up a per-kind reader in placesReaderOf; the reader reads
 * that kind's configuration file through configLines and configValues (or bmlPaths) and fills an
 * EmulatorPlaces. When the reader returns false, the first battery folder becomes the one written
 * to. EmulatorFiles_Saves matches folder listings against anchored name rules built from the
 * kind's EmulatorKind entry, for the game's base and its former bases, then puts states before
 * battery saves, ordered by slot. EmulatorFiles_BatteryPath names the file a copied battery save
 * should take, and EmulatorFiles_CopyBattery writes it after moving any file already there to the
 * trash.
 */
#include "emufiles/modEmulatorFiles.h"

#include "ground/filekinds.h"
#include "ground/folderlistings.h"
#include "ground/modMain.h"
#include "ground/modWinAPI.h"
#include "settings/emulatorkinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

// A configuration file larger than this is not one an emulator wrote.
constexpr qint64 kConfigLimit = 4 * 1024 * 1024;

// The lines of an emulator's configuration file; none (and a log line) when it is there but
// cannot be read as one.
QStringList configLines(const QString& path, QStringList& log)
{
    // A dangling symlink reports that it does not exist but isSymLink is true, so it goes on to be
    // logged. A path that is simply absent returns no lines and no log line, and the defaults
    // apply quietly.
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {};
    QFile file(path);
    // The file must pass IsRegularFile, be no larger than kConfigLimit and open. Otherwise one log
    // line is added and no lines are returned, so every key falls back to its default.
    if (!IsRegularFile(path) || info.size() > kConfigLimit || !file.open(QIODevice::ReadOnly)) {
        log << QCoreApplication::translate("EmulatorFiles", "%1 cannot be read as a configuration file; the emulator's default folders are used").arg(path);
        return {};
    }
    // Splits on '\n' only. A trailing '\r' from CRLF lines is dropped later by the trimming in
    // configValues and bmlPaths.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// "key value" (mednafen), "key = value" or "key = \"value\"" (RetroArch, Snes9x): the values of
// the keys asked for.
QHash<QString, QString> configValues(const QStringList& lines, const QStringList& keys, bool spaceSeparated)
{
    // insert replaces, so a key set on two lines keeps the value of the later one.
    QHash<QString, QString> values;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        // In the space-separated form the key ends at the first space, so "filesys.path_sav
        // /home/a/sav" gives the value "/home/a/sav". Otherwise it ends at the first '=', so
        // savestate_directory = "~/st" gives ~/st once the quotes are stripped below. A line with
        // no separator is skipped.
        qsizetype cut = spaceSeparated ? line.indexOf(QLatin1Char(' ')) : line.indexOf(QLatin1Char('='));
        if (cut < 0) continue;
        const QString key = line.left(cut).trimmed();
        if (!keys.contains(key)) continue;
        QString value = line.mid(cut + 1).trimmed();
        // Only a surrounding pair of quotes is removed. The size check keeps a lone '"' from being
        // treated as a pair.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) value = value.mid(1, value.size() - 2);
        values.insert(key, value);
    }
    return values;
}

// A folder as the emulator's configuration gives it: "~" is the home folder, a relative one
// lies below base; "" or "default" keeps the default.
QString configFolder(const QString& value, const QString& home, const QString& base, const QString& fallback)
{
    // The fallback is returned as given, so callers pass it already ending in a separator.
    if (value.isEmpty() || value == QLatin1String("default")) return fallback;
    QString folder = value;
    // With home /home/a, "~/st" becomes /home/a/st. Forms such as "~other" are not expanded and
    // are then taken as relative.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/"))) folder = home + folder.mid(1);
    // With base /home/a/.mednafen, "mcs2" becomes /home/a/.mednafen/mcs2. The result is cleaned
    // and passed through AddBackslash, because callers join folder and file names by plain
    // concatenation.
    if (QDir::isRelativePath(folder)) folder = QDir(base).filePath(folder);
    return AddBackslash(QDir::cleanPath(folder));
}

bool configFlag(const QHash<QString, QString>& values, const char* key)
{
    // Only the exact text "true" counts. "1", "True" or a missing key all read as false.
    return values.value(QLatin1String(key)) == QLatin1String("true");
}

// RetroArch may sort files into a folder per core (named after the core, which we do not know:
// every sub-folder is looked in) and per content folder.
QStringList sortedFolders(const QString& folder, bool byCore, bool byContent, const QString& content)
{
    QStringList folders;
    if (byCore) {
        // Every immediate subfolder is used. When none exist yet the list is empty and nothing is
        // searched. folder + sub relies on folder already ending in a separator.
        for (const QString& sub : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) folders << AddBackslash(folder + sub);
    } else {
        folders << folder;
    }
    // The content folder name is appended to each folder, whether sorted by core or not.
    if (byContent && !content.isEmpty())
        for (QString& each : folders) each = AddBackslash(each + content);
    return folders;
}

// A Flatpak application keeps its configuration and data under its own folder.
QString configHome(const EmulatorHome& where)
{
    // With Home /home/a and FlatpakId "x", configuration lives in /home/a/.var/app/x/config,
    // whatever ConfigHome says.
    if (!where.FlatpakId.isEmpty()) return where.Home + QStringLiteral("/.var/app/") + where.FlatpakId + QStringLiteral("/config");
    // Without Flatpak, an explicit ConfigHome wins; otherwise Home/.config is used.
    return where.ConfigHome.isEmpty() ? where.Home + QStringLiteral("/.config") : where.ConfigHome;
}
QString dataHome(const EmulatorHome& where)
{
    if (!where.FlatpakId.isEmpty()) return where.Home + QStringLiteral("/.var/app/") + where.FlatpakId + QStringLiteral("/data");
    return where.DataHome.isEmpty() ? where.Home + QStringLiteral("/.local/share") : where.DataHome;
}

// ares's settings.bml: the "Paths" node's children ("  Saves: /path/").
QHash<QString, QString> bmlPaths(const QStringList& lines)
{
    QHash<QString, QString> values;
    bool inPaths = false;
    for (const QString& line : lines) {
        // An unindented line opens a new top-level node. Only indented lines under a node named
        // exactly "Paths" are read, so "  Saves: /home/a/s/" gives Saves → /home/a/s/.
        if (!line.startsWith(QLatin1Char(' ')) && !line.startsWith(QLatin1Char('\t'))) {
            inPaths = line.trimmed() == QLatin1String("Paths");
            continue;
        }
        if (!inPaths) continue;
        const QString item = line.trimmed();
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        // colon > 0 skips lines with no colon or one that starts with a colon.
        if (colon > 0) values.insert(item.left(colon), item.mid(colon + 1).trimmed());
    }
    return values;
}

// Escaping makes characters such as '.', '(' or '+' in a game's name match literally when the name
// is put into a pattern.
QString escaped(const QString& base) { return QRegularExpression::escape(base); }

} // namespace

QHash<QString, QString> EmulatorConfig_Values(const QString& Path, const QStringList& Keys, bool SpaceSeparated,
                                              QStringList* Log)
{
    QStringList log;
    const QHash<QString, QString> values = configValues(configLines(Path, log), Keys, SpaceSeparated);
    // Log lines are appended only when a list is passed. An unreadable file still yields an empty
    // hash, never a failure.
    if (Log) *Log << log;
    return values;
}

QString EmulatorConfig_Folder(const QString& Value, const QString& Home, const QString& Base, const QString& Fallback)
{
    return configFolder(Value, Home, Base, Fallback);
}

QStringList EmulatorFiles_Kinds()
{
    QStringList kinds;
    // The kinds come in the order EmulatorKinds lists them.
    for (const EmulatorKind& kind : EmulatorKinds()) kinds << kind.Kind;
    return kinds;
}

namespace {

// Where each kind keeps its folders, read from its own configuration file; true when the reader
// chose the battery folder itself (else the first battery folder is the one written to).
using PlacesReader = bool (*)(EmulatorPlaces& places, const EmulatorHome& Where, const GameNames& Game);

// Exactly one folder is set for each role. BatteryFolder is left for EmulatorFiles_Places to fill
// from the first battery folder.
void setOne(EmulatorPlaces& places, const QString& states, const QString& battery, const QString& screenshots)
{
    places.StateFolders = {states};
    places.BatteryFolders = {battery};
    places.ScreenshotFolder = screenshots;
}

bool mednafenPlaces(EmulatorPlaces& places, const EmulatorHome& Where, const GameNames&)
{
    // $MEDNAFEN_HOME moves the whole folder; relative paths in its file lie below it.
    const QString& home = Where.Home;
    // A non-empty MednafenHome replaces ~/.mednafen. Relative values in mednafen.cfg resolve below
    // whichever base is chosen.
    const QString base = Where.MednafenHome.isEmpty() ? home + QStringLiteral("/.mednafen") : Where.MednafenHome;
    const QHash<QString, QString> values =
        configValues(configLines(base + QStringLiteral("/mednafen.cfg"), places.Log),
                     {QStringLiteral("filesys.path_state"), QStringLiteral("filesys.path_sav"), QStringLiteral("filesys.path_snap")}, true);
    setOne(places, configFolder(values.value(QStringLiteral("filesys.path_state")), home, base, AddBackslash(base + QStringLiteral("/mcs"))),
           configFolder(values.value(QStringLiteral("filesys.path_sav")), home, base, AddBackslash(base + QStringLiteral("/sav"))),
           configFolder(values.value(QStringLiteral("filesys.path_snap")), home, base, AddBackslash(base + QStringLiteral("/snaps"))));
    // false: the single sav folder becomes the one battery saves are written to.
    return false;
}

bool retroarchPlaces(EmulatorPlaces& places, const EmulatorHome& Where, const GameNames& Game)
{
    const QString& home = Where.Home;
    // Relative directory values resolve below this retroarch configuration folder, not below the
    // home folder.
    const QString base = configHome(Where) + QStringLiteral("/retroarch");
    const QHash<QString, QString> values = configValues(
        configLines(base + QStringLiteral("/retroarch.cfg"), places.Log),
        {QStringLiteral("savestate_directory"), QStringLiteral("savefile_directory"), QStringLiteral("screenshot_directory"),
         QStringLiteral("sort_savestates_enable"), QStringLiteral("sort_savestates_by_content_enable"),
         QStringLiteral("sort_savefiles_enable"), QStringLiteral("sort_savefiles_by_content_enable"),
         QStringLiteral("sort_screenshots_by_content_enable")},
        false);
    const QString states = configFolder(values.value(QStringLiteral("savestate_directory")), home, base, AddBackslash(base + QStringLiteral("/states")));
    const QString saves = configFolder(values.value(QStringLiteral("savefile_directory")), home, base, AddBackslash(base + QStringLiteral("/saves")));
    const QString shots = configFolder(values.value(QStringLiteral("screenshot_directory")), home, base, AddBackslash(base + QStringLiteral("/screenshots")));
    // With sorting by core on, every existing subfolder of the states folder is searched, since
    // the core a state came from is not known.
    places.StateFolders = sortedFolders(states, configFlag(values, "sort_savestates_enable"),
                                        configFlag(values, "sort_savestates_by_content_enable"), Game.ContentFolderName);
    places.BatteryFolders = sortedFolders(saves, configFlag(values, "sort_savefiles_enable"),
                                          configFlag(values, "sort_savefiles_by_content_enable"), Game.ContentFolderName);
    // Screenshots are only ever sorted by content here, never by core.
    places.ScreenshotFolder = configFlag(values, "sort_screenshots_by_content_enable") && !Game.ContentFolderName.isEmpty()
                                  ? AddBackslash(shots + Game.ContentFolderName)
                                  : shots;
    // Unsorted, the battery list holds one folder and EmulatorFiles_Places takes it as the write
    // target.
    if (!configFlag(values, "sort_savefiles_enable")) return false;
    // Sorted by core: a battery save is written where this core reads it, made if need be;
    // with the core unknown, nowhere (a folder of another core would not be read).
    QString own;
    // With saves /s/, CoreName "C" and content "G" sorting on, own is /s/C/G/. Removing it before
    // prepending keeps it in the list exactly once and first, even when the folder does not exist
    // yet.
    if (!Where.CoreName.isEmpty()) {
        own = AddBackslash(saves + Where.CoreName);
        if (configFlag(values, "sort_savefiles_by_content_enable") && !Game.ContentFolderName.isEmpty())
            own = AddBackslash(own + Game.ContentFolderName);
        places.BatteryFolders.removeAll(own);
        places.BatteryFolders.prepend(own);
    }
    // With no CoreName, own stays empty. Returning true stops EmulatorFiles_Places from filling
    // it, so EmulatorFiles_BatteryPath returns "" and no copy is written.
    places.BatteryFolder = own;
    return true;
}

bool aresPlaces(EmulatorPlaces& places, const EmulatorHome& Where, const GameNames& Game)
{
    // Beside the game unless a Saves or Screenshots path is set (then a "Super Famicom" folder in it).
    const QString beside = AddBackslash(Game.Folder);
    const QHash<QString, QString> paths = bmlPaths(configLines(dataHome(Where) + QStringLiteral("/ares/settings.bml"), places.Log));
    auto system = [&](const QString& key) {
        const QString set = paths.value(key);
        // Relative paths resolve against the home folder. The Saves value serves both for states
        // and for battery saves.
        return set.isEmpty() ? beside : AddBackslash(configFolder(set, Where.Home, Where.Home, beside) + QStringLiteral("Super Famicom"));
    };
    setOne(places, system(QStringLiteral("Saves")), system(QStringLiteral("Saves")), system(QStringLiteral("Screenshots")));
    return false;
}

bool snes9xPlaces(EmulatorPlaces& places, const EmulatorHome& Where, const GameNames& Game)
{
    const QString beside = AddBackslash(Game.Folder);
    const QString base = configHome(Where) + QStringLiteral("/snes9x");
    const QHash<QString, QString> values =
        configValues(configLines(base + QStringLiteral("/snes9x.conf"), places.Log),
                     {QStringLiteral("SaveStateDirectory"), QStringLiteral("SRAMDirectory"), QStringLiteral("ExportDirectory")}, false);
    // Relative and empty values resolve against the game's folder, so unset keys keep all three
    // roles beside the game.
    setOne(places, configFolder(values.value(QStringLiteral("SaveStateDirectory")), Where.Home, beside, beside),
           configFolder(values.value(QStringLiteral("SRAMDirectory")), Where.Home, beside, beside),
           configFolder(values.value(QStringLiteral("ExportDirectory")), Where.Home, beside, beside));
    return false;
}

bool besideTheGame(EmulatorPlaces& places, const EmulatorHome&, const GameNames& Game)
{
    const QString beside = AddBackslash(Game.Folder);
    // States, battery saves and screenshots all go in the game's own folder. No configuration is
    // read.
    setOne(places, beside, beside, beside);
    return false;
}

bool zsnesPlaces(EmulatorPlaces& places, const EmulatorHome& Where, const GameNames&)
{
    const QString base = AddBackslash(Where.Home + QStringLiteral("/.zsnes"));
    // Everything goes in ~/.zsnes, with no configuration file read.
    setOne(places, base, base, base);
    return false;
}

bool mesenPlaces(EmulatorPlaces& places, const EmulatorHome& Where, const GameNames&)
{
    const QString base = configHome(Where) + QStringLiteral("/Mesen2/");
    // Fixed subfolders under the configuration home are used. No configuration file is read.
    setOne(places, base + QStringLiteral("SaveStates/"), base + QStringLiteral("Saves/"), base + QStringLiteral("Screenshots/"));
    return false;
}

PlacesReader placesReaderOf(const QString& Kind)
{
    // Built once on first use. Kinds missing from the table get nullptr.
    static const QHash<QString, PlacesReader> readers = {
        {QStringLiteral("mednafen"), mednafenPlaces}, {QStringLiteral("retroarch"), retroarchPlaces},
        {QStringLiteral("ares"), aresPlaces},         {QStringLiteral("snes9x"), snes9xPlaces},
        {QStringLiteral("bsnes"), besideTheGame},     {QStringLiteral("higan"), besideTheGame},
        {QStringLiteral("zsnes"), zsnesPlaces},       {QStringLiteral("mesen"), mesenPlaces},
    };
    return readers.value(Kind, nullptr);
}

} // namespace

QString RetroArch_ConfigFolder(const QString& Home, const QString& ConfigHome, const QString& Key, const QString& Default)
{
    const QString retroarch = ConfigHome + QStringLiteral("/retroarch");
    // Reads one key from retroarch.cfg under ConfigHome. With the key unset and Default "states",
    // the result is ConfigHome/retroarch/states/.
    return EmulatorConfig_Folder(EmulatorConfig_Values(retroarch + QStringLiteral("/retroarch.cfg"), {Key}, false).value(Key), Home,
                                 retroarch, retroarch + QLatin1Char('/') + Default + QLatin1Char('/'));
}

EmulatorPlaces EmulatorFiles_Places(const QString& Kind, const EmulatorHome& Where, const GameNames& Game)
{
    EmulatorPlaces places;
    places.Kind = Kind;
    const PlacesReader reader = placesReaderOf(Kind);
    // An unknown kind has no reader, so its lists stay empty and BatteryFolder becomes value(0) of
    // an empty list, which is "".
    if (!reader || !reader(places, Where, Game)) places.BatteryFolder = places.BatteryFolders.value(0);
    return places;
}

namespace {

// One way a kind names a file: a pattern over the whole name, its slot in group 1 (or a fixed
// slot), and for mednafen the MD5 in group 2.
struct NameRule {
    SaveFileKind what;
    QRegularExpression pattern;
    int fixedSlot = -2; // -2: from group 1
    // When set, group 1 holds the MD5 and the slot comes from group 2, as savesNamed reads them.
    bool hashed = false;
    int slotOffset = 0;
};

QList<NameRule> rulesFor(const QString& kind, const QString& base)
{
    QList<NameRule> rules;
    const EmulatorKind* known = EmulatorKind_Find(kind);
    // An unknown kind gets no rules, so no files will be found for it.
    if (!known) return rules;
    const QString b = escaped(base);
    // Each pattern spans the whole name, '^' + escaped base + the kind's pattern + '$'. Base "a.b"
    // is therefore matched as "a\.b".
    for (const EmulatorFileName& name : known->Files)
        rules.append({name.Battery ? SaveFileKind::Battery : SaveFileKind::State,
                      QRegularExpression(QLatin1Char('^') + b + name.Pattern + QLatin1Char('$')), name.Slot, name.Hashed});
    return rules;
}

} // namespace

namespace {
// The saves named after one base of the game.
QList<SaveFile> savesNamed(const EmulatorPlaces& Places, const GameNames& Game, QStringList* Skipped)
{
    QList<SaveFile> found;
    // Kept index for index with found.
    QList<bool> hashedNames; // beside found: the file's name holds mednafen's MD5
    if (Game.Base.isEmpty()) return found;
    const QList<NameRule> rules = rulesFor(Places.Kind, Game.Base);
    QString md5;
    // The MD5 is computed at most once, and only when a hashed rule matches. With no Game.Md5
    // callable it stays empty.
    bool md5Asked = false;
    // An unhashed mednafen name wins over the hashed one of the same slot.
    QHash<QString, bool> unhashedSlots;
    QStringList folders;
    // Duplicates are removed in order, so a folder used for both states and battery saves is
    // listed once and can yield both kinds.
    for (const QString& folder : Places.StateFolders + Places.BatteryFolders)
        if (!folders.contains(folder)) folders << folder;
    for (const QString& folder : folders) {
        const bool states = Places.StateFolders.contains(folder), battery = Places.BatteryFolders.contains(folder);
        // An empty folder entry stands for the game's own folder.
        QDir dir(folder.isEmpty() ? Game.Folder : folder);
        const QStringList names = FolderListing_Starting(dir.path(), Game.Base);
        for (const QString& name : names) {
            // A name holding U+FFFD cannot be told apart from other names once decoded, so it is
            // reported and skipped.
            if (name.contains(QChar::ReplacementCharacter)) {
                if (Skipped) *Skipped << QCoreApplication::translate("EmulatorFiles", "%1: the name is not valid text").arg(dir.filePath(name));
                continue;
            }
            // The first rule that matches decides the file; each path taken below ends with break,
            // so no later rule is tried.
            for (const NameRule& rule : rules) {
                // Rules for states are tried only in state folders, and rules for battery saves
                // only in battery folders.
                if ((rule.what == SaveFileKind::State && !states) || (rule.what == SaveFileKind::Battery && !battery)) continue;
                const QRegularExpressionMatch match = rule.pattern.match(name);
                if (!match.hasMatch()) continue;
                const QString path = dir.filePath(name);
                if (!IsRegularFile(path)) {
                    if (Skipped) *Skipped << QCoreApplication::translate("EmulatorFiles", "%1: not a regular file, left alone").arg(path);
                    break;
                }
                int slot = rule.fixedSlot;
                if (rule.hashed) {
                    if (!md5Asked && Game.Md5) md5 = Game.Md5();
                    md5Asked = true;
                    // Another game sharing the base writes the same name but with its own MD5.
                    if (match.captured(1) != md5) break; // another game of the same name
                    if (slot == -2) slot = match.captured(2).toInt();
                } else if (slot == -2) {
                    slot = match.captured(1).toInt();
                }
                // The key joins int(What), '/' and the slot, so slot 3 of a state and slot 3 of a
                // battery save stay distinct.
                if (!rule.hashed) unhashedSlots.insert(QString::number(int(rule.what)) + QLatin1Char('/') + QString::number(slot), true);
                SaveFile file{Places.Kind, rule.what, slot, path, QFileInfo(path).lastModified(), QString(), Game.Base};
                // A thumbnail is set only for states, and only when the path with the kind's
                // StateThumbnail suffix is a regular file.
                if (const EmulatorKind* known = EmulatorKind_Find(Places.Kind);
                    known && !known->StateThumbnail.isEmpty() && rule.what == SaveFileKind::State &&
                    IsRegularFile(path + known->StateThumbnail))
                    file.Thumbnail = path + known->StateThumbnail;
                found << file;
                hashedNames << rule.hashed;
                break;
            }
        }
    }
    // A hashed name gives way to its unhashed twin, which the emulator reads first.
    QList<SaveFile> kept;
    // A hashed entry is dropped when the same kind and slot were found unhashed in any searched
    // folder, not just the same one.
    for (qsizetype i = 0; i < found.size(); ++i) {
        const SaveFile& file = found[i];
        if (hashedNames[i] && unhashedSlots.contains(QString::number(int(file.What)) + QLatin1Char('/') + QString::number(file.Slot)))
            continue;
        kept << file;
    }
    // States come before battery saves. Negative slots count as 1000, so slots -1, 0 and 2 sort as
    // 0, 2, -1. The stable sort keeps folder order for ties.
    std::stable_sort(kept.begin(), kept.end(), [](const SaveFile& a, const SaveFile& b) {
        if (a.What != b.What) return a.What == SaveFileKind::State;
        const int sa = a.Slot < 0 ? 1000 : a.Slot, sb = b.Slot < 0 ? 1000 : b.Slot;
        return sa < sb;
    });
    return kept;
}
} // namespace

QList<SaveFile> EmulatorFiles_Saves(const EmulatorPlaces& Places, const GameNames& Game, QStringList* Skipped)
{
    QList<SaveFile> found = savesNamed(Places, Game, Skipped);
    // What was saved under a former name, where the game's own name has nothing of that kind
    // and slot (the emulator reads the own one).
    for (const QString& former : Game.FormerBases) {
        // An empty former base, or one equal to the current base, would only repeat the search
        // above.
        if (former.isEmpty() || former == Game.Base) continue;
        GameNames named = Game;
        named.Base = former;
        // Clearing the former bases keeps the inner search to the one name being tried.
        named.FormerBases.clear();
        for (const SaveFile& file : savesNamed(Places, named, Skipped)) {
            const bool shadowed = std::any_of(found.cbegin(), found.cend(), [&](const SaveFile& own) {
                // Only own-base files can shadow. With base "New" and former "Old", Old's state
                // slot 1 is dropped when New has slot 1, while Old's slot 2 is kept. Two former
                // bases can still both add the same slot.
                return own.Base == Game.Base && own.What == file.What && own.Slot == file.Slot;
            });
            if (!shadowed) found << file;
        }
    }
    // Re-sorted so former-base entries fall into slot order. The stable sort keeps own-base
    // entries ahead of them on ties.
    std::stable_sort(found.begin(), found.end(), [](const SaveFile& a, const SaveFile& b) {
        if (a.What != b.What) return a.What == SaveFileKind::State;
        return (a.Slot < 0 ? 1000 : a.Slot) < (b.Slot < 0 ? 1000 : b.Slot);
    });
    return found;
}

QString EmulatorFiles_BatteryPath(const EmulatorPlaces& Places, const GameNames& Game)
{
    // An empty BatteryFolder means there is nowhere to write, and "" is returned.
    if (Places.BatteryFolder.isEmpty()) return QString();
    const QString& folder = Places.BatteryFolder;
    const EmulatorKind* known = EmulatorKind_Find(Places.Kind);
    if (!known) return QString();
    // With folder /s/, base "Game" and extension ".srm", the plain path is /s/Game.srm.
    const QString plain = folder + Game.Base + known->BatteryExtension;
    // A kind counts as hashed when any of its battery name rules is hashed.
    const bool hashed = std::any_of(known->Files.cbegin(), known->Files.cend(),
                                    [](const EmulatorFileName& name) { return name.Battery && name.Hashed; });
    if (!hashed) return plain;
    // Named with the image's MD5; an unhashed name the user made stays the one it reads.
    const QString md5 = Game.Md5 ? Game.Md5() : QString();
    // An existing plain file, or no MD5, keeps the plain name. Otherwise the result is folder +
    // base + '.' + MD5 + extension.
    if (IsRegularFile(plain) || md5.isEmpty()) return plain;
    return folder + Game.Base + QLatin1Char('.') + md5 + known->BatteryExtension;
}

bool EmulatorFiles_IsScreenshotOf(const QString& Kind, const QString& FileName, const QString& Base)
{
    const EmulatorKind* known = EmulatorKind_Find(Kind);
    // Unknown: any picture named after the game.
    if (!known || known->ScreenshotPattern.isEmpty()) return FileName.startsWith(Base, Qt::CaseInsensitive);
    return QRegularExpression(QLatin1Char('^') + escaped(Base) + known->ScreenshotPattern + QLatin1Char('$')).match(FileName).hasMatch();
}

QString EmulatorFiles_CoreName(const QString& CorePath)
{
    // The libretro interface lets the system information be asked before the core is started.
    struct SystemInfo {
        // The members must stay in this order and with these types, since the core fills the
        // struct as the libretro system information.
        const char* library_name;
        const char* library_version;
        const char* valid_extensions;
        bool need_fullpath;
        bool block_extract;
    };
    // The cache lasts for the whole run and also stores empty names, so a core that cannot be read
    // is not opened again.
    static QHash<QString, QString> known;
    if (const auto at = known.constFind(CorePath); at != known.cend()) return *at;
    QString name;
    if (IsRegularFile(CorePath)) {
        if (void* core = ::dlopen(QFile::encodeName(CorePath).constData(), RTLD_LAZY | RTLD_LOCAL)) {
            using GetInfo = void (*)(SystemInfo*);
            if (const auto get = reinterpret_cast<GetInfo>(::dlsym(core, "retro_get_system_info"))) {
                // Zero-initialised, so a core that leaves library_name unset gives a null pointer
                // and an empty name.
                SystemInfo info{};
                get(&info);
                // The text is copied into a QString before dlclose, because library_name points
                // into the core's memory.
                if (info.library_name) name = QString::fromUtf8(info.library_name);
            }
            ::dlclose(core);
        }
    }
    // A name that would climb out of the saves folder is no folder name.
    if (name.contains(QLatin1Char('/')) || name == QLatin1String("..") || name == QLatin1String(".")) name.clear();
    known.insert(CorePath, name);
    return name;
}

QString EmulatorFiles_CopyBattery(const QString& Source, const QString& Target)
{
    // Returns "" on success; any other result is a message saying why nothing was written.
    if (!IsRegularFile(Source)) return QCoreApplication::translate("EmulatorFiles", "the battery save %1 is not a file that can be read").arg(Source);
    QFile source(Source);
    if (!source.open(QIODevice::ReadOnly)) return QCoreApplication::translate("EmulatorFiles", "%1 cannot be read: %2").arg(Source, source.errorString());
    // SRAM is at most a few hundred KiB; more is not a battery save.
    if (source.size() > 16 * 1024 * 1024) return QCoreApplication::translate("EmulatorFiles", "%1 is too large to be a battery save").arg(Source);
    const QByteArray bytes = source.readAll();
    const QFileInfo target(Target);
    // A dangling link exists only as a link, and isFile is false for it, so it is refused as not a
    // file.
    if (target.exists() || target.isSymLink()) {
        if (!target.isFile()) return QCoreApplication::translate("EmulatorFiles", "%1 is not a file; nothing was written").arg(Target);
        // The old save goes to the trash rather than being overwritten. If that fails, the copy
        // stops before writing anything.
        if (!RecycleFile(Target)) return QCoreApplication::translate("EmulatorFiles", "the battery save already at %1 could not be moved to the trash; nothing was written").arg(Target);
    }
    if (!QDir().mkpath(target.path())) return QCoreApplication::translate("EmulatorFiles", "the folder %1 cannot be made").arg(target.path());
    // QSaveFile writes a temporary file and replaces the target only on commit, so a failed write
    // leaves no partial battery save.
    QSaveFile out(Target);
    // A short write counts as a failure, as does a failed open or commit.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return QCoreApplication::translate("EmulatorFiles", "%1 cannot be written: %2").arg(Target, out.errorString());
    return QString();
}
