/*
 * Reads ES-DE style gamelist.xml files in and writes them out. Gamelist_Plan reads the file with a
 * streaming XML reader and refuses any DOCTYPE, any entity reference, nesting deeper than
 * kGamelistMaxDepth and any first element other than <gameList>. It then matches each <game> path
 * to a listed game, first relative to the file's folder and then to the one other game folder that
 * has it, and counts what the matches would bring. Gamelist_PlanText shows that count,
 * Gamelist_HistoryGames names the games whose history should be read ahead, and Gamelist_Apply
 * writes the history, the facts, the hidden games and the captions, then saves. Gamelist_Write
 * goes the other way, writing one game folder's games with their history and facts.
 */
#include "collection/modGamelist.h"

#include "facts/factsstore.h"

#include "ground/filekinds.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "library/modSave.h"
#include "history/modHistory.h"
#include "library/library.h"
#include "snapshots/modSnapshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
class Gamelist {
    // Gives the free functions below a tr() whose translation context is "Gamelist".
    Q_DECLARE_TR_FUNCTIONS(Gamelist)
};

// The form gamelists use for times, for example "19920714T000000".
const QString kTimeForm = QStringLiteral("yyyyMMdd'T'HHmmss");

// The folder a path names, cleaned, without a trailing "/".
QString cleanFolder(const QString& folder)
{
    // absolutePath resolves a relative folder, and cleanPath drops ".", ".." and doubled or
    // trailing slashes: "/roms/a/../snes/" becomes "/roms/snes".
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// Why an entry's path cannot name a game of the file's folder; "" when it can.
QString pathProblem(const QString& path)
{
    if (path.isEmpty()) return Gamelist::tr("no path");
    // A leading "~" counts as absolute too, since it names a home folder rather than anything
    // below the file's folder.
    if (QDir::isAbsolutePath(path) || path.startsWith(QLatin1Char('~'))) return Gamelist::tr("an absolute path");
    // Any ".." part is refused, even one like "a/../b" that would end up inside the folder again.
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part == QLatin1String("..")) return Gamelist::tr("a path that leads out of the file's folder");
    // A NUL or a replacement character means the bytes did not decode as text.
    if (path.contains(QChar(0)) || path.contains(QChar::ReplacementCharacter)) return Gamelist::tr("a name that is not text");
    return QString();
}

bool truth(const QString& text)
{
    // Only "true", in any case and with any surrounding spaces, counts; "1" or "yes" read as
    // false.
    return text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The text of the element the reader is on, its children's included, read in a loop (the
// reader's own way recurses once per level, and a hostile file nests a hundred thousand).
// Depth is the element's own; deeper than any gamelist needs raises the reader's error.
QString readText(QXmlStreamReader& xml, int depth)
{
    QString text;
    // Inner counts the children that are open inside the element, so depth + inner is the level of
    // each new start element.
    int inner = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth + ++inner > kGamelistMaxDepth) {
                xml.raiseError(Gamelist::tr("its elements are nested deeper than %1 levels, which no gamelist needs").arg(kGamelistMaxDepth));
                return text;
            }
            break;
        case QXmlStreamReader::EndElement:
            // The end tag met while no child is open is the element's own, and reading stops with
            // the reader on it.
            if (inner-- == 0) return text;
            break;
        // Text inside children is appended as well: "<desc>a<b>c</b></desc>" gives "ac".
        case QXmlStreamReader::Characters: text += xml.text(); break;
        case QXmlStreamReader::EntityReference:
            // Entity references are refused here for the same reason Gamelist_Plan refuses them.
            xml.raiseError(Gamelist::tr("it refers to an entity \"%1\"").arg(xml.name()));
            return text;
        default: break;
        }
    }
    return text;
}

// Reads one <game> element (the reader is on its start, at depth 2); fields it cannot read are
// said in Skipped.
GamelistEntry readGame(QXmlStreamReader& xml, QStringList& skipped)
{
    GamelistEntry entry;
    QStringList problems;
    // readNextStartElement returns false at </game>. readText leaves the reader on each field's
    // end tag, so the next call moves on to the next field.
    while (!xml.hasError() && xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // Level 1 is <gameList>, level 2 is <game>, and each field is level 3.
        const QString text = readText(xml, 3);
        // On an error the whole file is refused, and the caller throws away every entry read so
        // far.
        if (xml.hasError()) break;
        if (name == QLatin1String("path")) {
            entry.Path = text.trimmed();
        } else if (name == QLatin1String("name")) {
            // simplified() trims the name and turns each run of whitespace into one space.
            entry.Name = text.simplified();
            // The table's own mark of a removed game is never a caption.
            if (entry.Name == InvisibleTitle) {
                problems << Gamelist::tr("name \"%1\" is not a caption").arg(entry.Name);
                entry.Name.clear();
            }
        } else if (name == QLatin1String("favorite")) {
            // The presence of <favorite> is kept apart from its value, so that "false" is not read
            // as "not said".
            entry.HasFavorite = true;
            entry.Favorite = truth(text);
        } else if (name == QLatin1String("hidden")) {
            entry.Hidden = truth(text);
        } else if (name == QLatin1String("playcount")) {
            bool ok = false;
            const int count = text.trimmed().toInt(&ok);
            // A count that is not a number, or is negative, leaves Playcount unset, which the rest
            // of the code detects by testing >= 0.
            if (ok && count >= 0)
                entry.Playcount = count;
            else
                problems << Gamelist::tr("playcount \"%1\" is not a count").arg(text.left(40));
        } else if (name == QLatin1String("lastplayed")) {
            entry.LastPlayed = Gamelist_TimeFromText(text.trimmed());
            if (!entry.LastPlayed.isValid()) problems << Gamelist::tr("lastplayed \"%1\" is not a time").arg(text.left(40));
        } else if (name == QLatin1String("releasedate")) {
            // "19920714T000000"; a year alone is kept as one.
            static const QRegularExpression date(QStringLiteral("^(\\d{4})(\\d{2})?"));
            const QRegularExpressionMatch match = date.match(text.trimmed());
            // Year and month come only from the leading digits: "19920714T000000" gives Year
            // "1992" and Month "07", "1992" gives the year alone, a month of 13 is dropped, and
            // "1850" is reported as no date.
            if (match.hasMatch() && match.captured(1).toInt() > 1900) {
                entry.Facts.append({Fact::Year, match.captured(1)});
                if (const int month = match.captured(2).toInt(); month >= 1 && month <= 12) entry.Facts.append({Fact::Month, match.captured(2)});
            } else if (!text.trimmed().isEmpty()) {
                problems << Gamelist::tr("releasedate \"%1\" is not a date").arg(text.left(40));
            }
        } else if (name == QLatin1String("rating")) {
            bool ok = false;
            const double score = text.trimmed().toDouble(&ok);
            // A score of 0 is accepted but not kept as a fact; "0.8" is kept, while "1.5" is
            // reported.
            if (ok && score >= 0 && score <= 1) {
                if (score > 0) entry.Facts.append({Fact::Score, QString::number(score)});
            } else {
                problems << Gamelist::tr("rating \"%1\" is not a score from 0 to 1").arg(text.left(40));
            }
        } else {
            // Stays English: ES-DE's element names.
            const std::pair<const char*, Fact> fields[] = {{"desc", Fact::Description}, {"developer", Fact::Developer},
                                                           {"publisher", Fact::Publisher}, {"genre", Fact::Genre},
                                                           {"players", Fact::Players}};
            // Unknown elements and empty values are dropped without a report. A description keeps
            // its line breaks, while every other fact is simplified.
            for (const auto& [element, fact] : fields)
                if (name == QLatin1String(element) && !text.trimmed().isEmpty())
                    entry.Facts.append({fact, fact == Fact::Description ? text.trimmed() : text.simplified()});
        }
    }
    // Prefixed only now, because <path> may come after the field that went wrong.
    for (const QString& problem : problems) skipped << entry.Path + QStringLiteral(": ") + problem;
    return entry;
}

QString line(const QString& label, int count)
{
    // "  Favourites: 3\n" for the label Favourites and a count of 3.
    return QStringLiteral("  %1: %2\n").arg(label).arg(count);
}
} // namespace

// The reverse of readGame's mapping of facts, in a fixed order of elements; facts with no value
// are left out.
QList<std::pair<QString, QString>> Gamelist_FactElements(const GameFacts& Facts)
{
    QList<std::pair<QString, QString>> elements;
    const auto add = [&](const char* element, const QString& value) {
        if (!value.isEmpty()) elements.append({QString::fromLatin1(element), value});
    };
    add("desc", Facts.value(Fact::Description).Value);
    add("rating", Facts.value(Fact::Score).Value);
    const QString year = Facts.value(Fact::Year).Value.left(4);
    if (year.size() == 4 && year.toInt() > 1900) {
        const int month = Facts.value(Fact::Month).Value.toInt();
        // Year "1992" with Month "7" gives "19920701T000000"; a missing or out-of-range month
        // gives "19920101T000000", which reads back with month 01.
        add("releasedate", year + QStringLiteral("%1").arg(month >= 1 && month <= 12 ? month : 1, 2, 10, QLatin1Char('0')) +
                               QStringLiteral("01T000000"));
    }
    add("developer", Facts.value(Fact::Developer).Value);
    add("publisher", Facts.value(Fact::Publisher).Value);
    add("genre", Facts.value(Fact::Genre).Value);
    add("players", Facts.value(Fact::Players).Value);
    return elements;
}

QString Gamelist_TimeText(const QDateTime& Time)
{
    // Written in local time, since the form carries no time zone.
    return Time.toLocalTime().toString(kTimeForm);
}

QDateTime Gamelist_TimeFromText(const QString& Text)
{
    // Written without seconds by some tools; never before the first SNES game.
    for (const QString& form : {kTimeForm, QStringLiteral("yyyyMMdd'T'HHmm")}) {
        // The form with seconds is tried first, then the form without. A time outside 1990 to 9999
        // is refused in either form.
        const QDateTime time = QDateTime::fromString(Text, form);
        if (time.isValid() && time.date().year() >= 1990 && time.date().year() <= 9999) return time;
    }
    return QDateTime();
}

GamelistPlan Gamelist_Plan(const QString& FileName)
{
    GamelistPlan plan;
    plan.FileName = FileName;
    // The file is checked before it is opened, so something that is not a regular file is never
    // opened.
    if (!IsRegularFile(FileName)) {
        plan.Error = Gamelist::tr("%1 is not a file that can be read.").arg(FileName);
        return plan;
    }
    QFile file(FileName);
    // The size is checked before opening. The message gives sizes in whole MB, rounded down.
    if (file.size() > kGamelistLimit) {
        plan.Error = Gamelist::tr("%1 is %2 MB; a gamelist.xml larger than %3 MB is not read.")
                         .arg(FileName, QString::number(file.size() / (1024 * 1024)), QString::number(kGamelistLimit / (1024 * 1024)));
        return plan;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        plan.Error = Gamelist::tr("%1 cannot be read: %2").arg(FileName, file.errorString());
        return plan;
    }
    QList<GamelistEntry> entries;
    QXmlStreamReader xml(&file);
    bool rootSeen = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Entities are how an XML file grows a billion-fold or reads other files; a gamelist
            // never needs them.
            xml.raiseError(Gamelist::tr("it has a DOCTYPE declaration, which a gamelist.xml does not have"));
            // Reading stops at the first refused token; the error then decides the plan below.
            break;
        }
        if (token == QXmlStreamReader::EntityReference) {
            xml.raiseError(Gamelist::tr("it refers to an entity \"%1\"").arg(xml.name()));
            break;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        // Only the first start element has to be <gameList>. Every later one is either a <game> or
        // skipped.
        if (!rootSeen) {
            rootSeen = true;
            if (xml.name() != QLatin1String("gameList")) {
                xml.raiseError(Gamelist::tr("it is not a game list (its first element is <%1>)").arg(xml.name()));
                break;
            }
            continue;
        }
        if (xml.name() == QLatin1String("game"))
            entries << readGame(xml, plan.Skipped);
        else
            xml.skipCurrentElement(); // folders and whatever else a frontend keeps
    }
    // A file with no element at all, only comments or nothing, is refused here as well.
    if (!xml.hasError() && !rootSeen) xml.raiseError(Gamelist::tr("it holds no game list"));
    if (xml.hasError()) {
        plan.Error = Gamelist::tr("%1 was not read: %2 (line %3). Nothing was changed.")
                         .arg(FileName, xml.errorString(), QString::number(xml.lineNumber()));
        // An error plan carries only Error: Matches is still empty, and the skipped fields of a
        // refused file are cleared.
        plan.Skipped.clear();
        return plan;
    }

    // The listed games by their cleaned paths.
    const QList<GameFile> listed = library().games(true);
    QHash<QString, int> games;
    // Keyed by "folder/name" after cleaning, for example "/roms/snes/Game.sfc"; when two games
    // clean to one key, the later index replaces the earlier.
    for (int i = 0; i < int(listed.size()); ++i) games.insert(cleanFolder(listed[i].Folder) + QLatin1Char('/') + listed[i].Name, i);
    const QString folder = cleanFolder(QFileInfo(FileName).absolutePath());
    QStringList gameFolders;
    for (const GameFile& file : listed)
        if (const QString at = cleanFolder(file.Folder); at != folder && !gameFolders.contains(at)) gameFolders << at;
    // Maps a game's index in the listed games to its position in plan.Matches.
    QHash<int, qsizetype> matched; // a game named twice takes the later entry, as the frontends do
    for (const GamelistEntry& entry : std::as_const(entries)) {
        if (const QString problem = pathProblem(entry.Path); !problem.isEmpty()) {
            plan.Skipped << (entry.Path.isEmpty() ? Gamelist::tr("(an entry)") : entry.Path) + QStringLiteral(": ") + problem;
            continue;
        }
        // For /roms/snes/gamelist.xml, the path "./Game.sfc" is looked up as
        // "/roms/snes/Game.sfc".
        int index = games.value(QDir::cleanPath(folder + QLatin1Char('/') + entry.Path), -1);
        if (index < 0) {
            // A gamelist kept apart from its games (a frontend's own gamelists folder) names them
            // relative to their game folder: taken when exactly one game folder has the game.
            int found = 0;
            for (const QString& gameFolder : std::as_const(gameFolders))
                if (const int at = games.value(QDir::cleanPath(gameFolder + QLatin1Char('/') + entry.Path), -1); at >= 0) {
                    index = at;
                    ++found;
                }
            // One match is taken. None falls through to Unmatched, and more than one is reported
            // and skipped because it is ambiguous.
            if (found > 1) {
                plan.Skipped << Gamelist::tr("%1: names a game in %2 game folders").arg(entry.Path, QString::number(found));
                continue;
            }
        }
        if (index < 0) {
            plan.Unmatched << entry.Path;
            continue;
        }
        // A repeated game keeps its first place in Matches but takes the later entry.
        if (const auto it = matched.constFind(index); it != matched.cend())
            plan.Matches[*it].Entry = entry;
        else {
            matched.insert(index, plan.Matches.size());
            plan.Matches.append({listed[index], entry});
        }
    }
    for (const GamelistPlan::Match& match : std::as_const(plan.Matches)) {
        const GamelistEntry& entry = match.Entry;
        // A favorite element that says false is not counted.
        plan.Favourites += entry.HasFavorite && entry.Favorite;
        plan.Playcounts += entry.Playcount >= 0;
        plan.LastPlayed += entry.LastPlayed.isValid();
        plan.Facts += !entry.Facts.isEmpty();
        const Game* game = library().find(match.Game);
        // Games no longer in the library still count for history and facts above, but not for
        // hiding or naming.
        if (!game) continue;
        // Hidden counts only games not removed already, the same test Apply uses before moving
        // them.
        plan.Hidden += entry.Hidden && !game->removed();
        // A hidden entry's name is not counted, since Apply hides that game instead of renaming
        // it.
        plan.Names += !entry.Name.isEmpty() && entry.Name != game->Title && !entry.Hidden;
    }
    return plan;
}

QString Gamelist_PlanText(const GamelistPlan& Plan, int Lines)
{
    if (!Plan.Error.isEmpty()) return Plan.Error;
    // %n picks the plural form from the number of matches.
    QString text = Gamelist::tr("%n entries name games of the list. Importing would bring in:", nullptr, int(Plan.Matches.size())) + QLatin1Char('\n');
    text += line(Gamelist::tr("Favourites"), Plan.Favourites);
    text += line(Gamelist::tr("Play counts (kept as played elsewhere)"), Plan.Playcounts);
    text += line(Gamelist::tr("Last played times"), Plan.LastPlayed);
    text += line(Gamelist::tr("Games with facts (genre, players, year, ...)"), Plan.Facts);
    text += line(Gamelist::tr("Hidden games, to Removed Games"), Plan.Hidden);
    text += line(Gamelist::tr("Names that differ from the caption (only if chosen)"), Plan.Names);
    auto list = [&](const QString& heading, const QStringList& items) {
        if (items.isEmpty()) return;
        text += QStringLiteral("\n%1 (%2):\n").arg(heading, QString::number(items.size()));
        // With Lines = 200 and 250 items, 200 are shown, followed by "... and 50 more".
        for (qsizetype i = 0; i < items.size() && i < Lines; ++i) text += QStringLiteral("  ") + items[i] + QLatin1Char('\n');
        if (items.size() > Lines) text += QStringLiteral("  ") + Gamelist::tr("... and %1 more").arg(items.size() - Lines) + QLatin1Char('\n');
    };
    list(Gamelist::tr("Entries that name no game of the list"), Plan.Unmatched);
    list(Gamelist::tr("Skipped"), Plan.Skipped);
    return text;
}

namespace {
bool bringsHistory(const GamelistEntry& entry)
{
    // The same test picks the games for reading ahead and for Apply's history, so the read-ahead
    // covers exactly the games Apply writes.
    return (entry.HasFavorite && entry.Favorite) || entry.Playcount >= 0 || entry.LastPlayed.isValid();
}
} // namespace

QList<GameFile> Gamelist_HistoryGames(const GamelistPlan& Plan)
{
    QList<GameFile> games;
    for (const GamelistPlan::Match& match : Plan.Matches)
        if (bringsHistory(match.Entry)) games << match.Game;
    return games;
}

QString Gamelist_AppliedText(const GamelistApplied& Applied)
{
    auto games = [](int count) {
        return count == 1 ? Gamelist::tr("%n game", nullptr, count) : Gamelist::tr("%n games", nullptr, count);
    };
    const QString favourites = Applied.Favourites == 0 ? QString()
                               : Applied.Favourites == 1 ? Gamelist::tr(" (%n of them a favourite)", nullptr, Applied.Favourites)
                                                         : Gamelist::tr(" (%n of them favourites)", nullptr, Applied.Favourites);
    // The sentence about facts appears only when some game's facts were kept.
    const QString facts = Applied.Facts == 0 ? QString() : QLatin1Char(' ') + Gamelist::tr("The facts of %1 kept.").arg(games(Applied.Facts));
    return Gamelist::tr("Imported: the play history of %1%2, %3 moved to Removed Games, %4 captions taken.")
               .arg(games(Applied.History), favourites, games(Applied.Hidden), QString::number(Applied.Named)) +
           facts;
}

GamelistApplied Gamelist_Apply(const GamelistPlan& Plan, bool UseNames)
{
    GamelistApplied applied;
    // A plan with an error applies nothing and gives all-zero counts.
    if (!Plan.Error.isEmpty()) return applied;
    QList<HistoryImport> history;
    for (const GamelistPlan::Match& match : Plan.Matches) {
        const GamelistEntry& entry = match.Entry;
        if (bringsHistory(entry))
            history.append({match.Game, entry.HasFavorite && entry.Favorite, entry.Playcount, entry.LastPlayed});
    }
    if (!history.isEmpty()) {
        // A negative result means nothing was written; the count is then shown as 0 with the
        // reason.
        applied.History = History_Import(history);
        if (applied.History < 0) {
            applied.History = 0;
            const QString why = History_TakeWriteProblem();
            applied.Problem =
                why.isEmpty() ? Gamelist::tr("The play history is not open; favourites and plays were not imported.") : why;
        } else {
            for (const HistoryImport& item : std::as_const(history))
                if (item.Favourite && History_IsFavourite(item.Game)) ++applied.Favourites;
        }
    }
    // The facts it says, kept with each game as gamelist.xml's (the player's edits stay above them).
    QList<std::pair<GameFile, GameFacts>> facts;
    for (const GamelistPlan::Match& match : Plan.Matches) {
        if (match.Entry.Facts.isEmpty()) continue;
        GameFacts said;
        // Each fact is marked as coming from the gamelist.
        for (const auto& [fact, value] : match.Entry.Facts) said.insert(fact, {value, FactSource::Gamelist});
        facts.append({match.Game, said});
        ++applied.Facts;
    }
    if (!facts.isEmpty()) {
        QString problem;
        // When the facts cannot be stored, their count is reset to 0 and the reason is added on a
        // new line below any earlier one.
        if (!Facts_SetGamelist(facts, History_FileName(), &problem)) {
            applied.Facts = 0;
            applied.Problem += (applied.Problem.isEmpty() ? QString() : QStringLiteral("\n")) + problem;
        }
    }
    bool renamed = false;
    for (const GamelistPlan::Match& match : Plan.Matches) {
        const Game* game = library().find(match.Game);
        // Hiding wins over naming for the same entry, and games removed already are left as they
        // are.
        if (!game || game->removed()) continue;
        if (match.Entry.Hidden) {
            library().remove(match.Game);
            ++applied.Hidden;
        } else if (UseNames && !match.Entry.Name.isEmpty() && match.Entry.Name != game->Title) {
            library().setCaption(match.Game, match.Entry.Name);
            ++applied.Named;
            renamed = true;
        }
    }
    // Two entries can give two games the same name, so duplicates are tagged again once any
    // caption changed.
    if (renamed) GameList_TagDuplicates(); // two entries may give one name
    AddToEventLog(QStringLiteral("Imported %1: history of %2 games, %3 hidden, %4 captions")
                      .arg(Plan.FileName)
                      .arg(applied.History)
                      .arg(applied.Hidden)
                      .arg(applied.Named));
    // The table is saved only when hiding or naming changed it; history and facts were written by
    // their own calls above.
    if ((applied.Hidden > 0 || applied.Named > 0) && !SaveEverything())
        applied.Problem += (applied.Problem.isEmpty() ? QString() : QStringLiteral("\n")) + SaveFailureText();
    return applied;
}

namespace {
// XML 1.0 holds no control character but tab, line feed and carriage return.
bool xmlCanHold(const QString& text)
{
    // Control characters other than tab, line feed and carriage return are refused, as are U+FFFE
    // and U+FFFF, which XML 1.0 does not allow.
    for (const QChar c : text)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) ||
            c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return false;
    return true;
}
} // namespace

bool Gamelist_Write(const QString& GameFolder, const QString& FileName, QString* Error, QStringList* Skipped)
{
    const QString folder = cleanFolder(GameFolder);
    const QDir base(QFileInfo(FileName).absolutePath());
    auto relative = [&](const QString& path) {
        // A path below the output file's folder is written as "./Game.sfc"; one outside that
        // folder stays absolute.
        const QString rel = base.relativeFilePath(path);
        return rel.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(rel) ? path : QStringLiteral("./") + rel;
    };
    // A target that ReportTargetProblem objects to is refused before anything is opened.
    if (const QString problem = ReportTargetProblem(FileName); !problem.isEmpty()) {
        if (Error) *Error = problem;
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves any existing file untouched.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (Error) *Error = file.errorString();
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("gameList"));
    QList<GameFile> games;
    for (const GameFile& file : library().games())
        if (cleanFolder(file.Folder) == folder) games << file;
    // Games are written in caption order, and only those whose cleaned folder is GameFolder.
    for (const GameFile& file : library().inCaptionOrder(games)) {
        const Game& game = *library().find(file);
        // A game whose file name or title XML cannot hold is left out and reported by its file
        // name.
        if (!xmlCanHold(game.Filename) || !xmlCanHold(game.Title)) {
            if (Skipped) *Skipped << game.Filename;
            continue;
        }
        const GameHistory history = History_Of(file);
        xml.writeStartElement(QStringLiteral("game"));
        xml.writeTextElement(QStringLiteral("path"), relative(folder + QLatin1Char('/') + game.Filename));
        xml.writeTextElement(QStringLiteral("name"), library().plainCaption(file));
        if (const QString snapshot = FindSnapshot(game.Filename); !snapshot.isEmpty() && xmlCanHold(snapshot))
            xml.writeTextElement(QStringLiteral("image"), relative(snapshot));
        if (history.Favourite) xml.writeTextElement(QStringLiteral("favorite"), QStringLiteral("true"));
        // Plays recorded here and plays imported from elsewhere are written out as one count.
        if (const int plays = history.Plays + history.ImportedPlays; plays > 0)
            xml.writeTextElement(QStringLiteral("playcount"), QString::number(plays));
        if (history.LastPlayed.isValid())
            xml.writeTextElement(QStringLiteral("lastplayed"), Gamelist_TimeText(history.LastPlayed));
        if (const GameFactsEntry* facts = Facts_Of(file))
            for (const auto& [element, value] : Gamelist_FactElements(facts->Facts))
                if (xmlCanHold(value)) xml.writeTextElement(element, value);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Once the writer has an error, commit() is never called, and QSaveFile's destructor discards
    // the temporary file.
    if (xml.hasError() || !file.commit()) {
        if (Error) *Error = file.errorString();
        return false;
    }
    return true;
}
