/*
 * Parses a search line into fact conditions and tests games against them. FactSearch_Parse turns
 * field:value tokens whose field is listed in kFields into conditions, and joins everything else
 * into the plain text left for the caption search. Games are tested on a Folded form of their
 * facts: the texts run through spaced(), plus the year, the most players and a co-op flag. For a
 * GameFile that form is cached in s_folded until Facts_Changes() returns a new value, and
 * FactSearch_Choices counts the same folded values over a list of games to offer ready-made
 * queries that the parser reads back.
 */
#include "facts/factsearch.h"

#include "facts/factsstore.h"
#include "library/modGameList.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace {
// Stays English: the field names a search is typed with.
const std::pair<const char*, QList<Fact>> kFields[] = {
    {"genre", {Fact::Genre}},           {"developer", {Fact::Developer}},     {"publisher", {Fact::Publisher}},
    {"maker", {Fact::Developer, Fact::Publisher}}, {"year", {Fact::Year}},    {"players", {Fact::Players}},
    {"coop", {Fact::PlayModes}},        {"addon", {Fact::Peripherals}},       {"region", {Fact::Region}},
    {"series", {Fact::Franchise}},      {"franchise", {Fact::Franchise}},     {"chip", {Fact::EnhancementChip}},
    {"rating", {Fact::Rating}},         {"serial", {Fact::Serial}},           {"title", {Fact::OriginalTitle}},
};

// Folded as the caption search folds (case and accents), every run of other characters one
// space, a space in front: a word of the value then matches a word of the fact at its start by
// one search.
QString spaced(const QString& Text)
{
    const QString folded = FoldForSearch(Text);
    QString out(1, QLatin1Char(' '));
    out.reserve(folded.size() + 1);
    // If folding gives "shoot'em up!", the result is " shoot em up", and a typed value "em up"
    // becomes " em up", which is found inside it at a word start.
    for (const QChar c : folded) {
        if (c.isLetterOrNumber()) out += c;
        else if (!out.endsWith(QLatin1Char(' '))) out += QLatin1Char(' ');
    }
    // A trailing separator is dropped, but a text with no letters or digits stays the single
    // space, which wordsMatch treats as matching any fact.
    if (out.size() > 1 && out.endsWith(QLatin1Char(' '))) out.chop(1);
    return out;
}

// The most a players fact says ("1-4" -> 4, "2" -> 2); 0 when none.
int mostPlayers(const QString& Value)
{
    int most = 0;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    // Every run of digits counts, so "1-4" and "2 or 4" both give 4.
    for (auto it = number.globalMatch(Value); it.hasNext();) most = std::max(most, it.next().captured().toInt());
    return most;
}

// The words a value names, each on its own: "shoot'em" is the words "shoot em" in this order.
bool wordsMatch(const QString& Folded, const QString& Words) { return Words.size() <= 1 || Folded.contains(Words); }

// Each game's facts folded once per change of the facts, not at each key press.
struct Folded {
    QHash<Fact, QString> Texts;
    int Year = 0, Players = 0;
    bool CoOp = false;
};
// Keyed by game; s_foldedAt holds the Facts_Changes() value the cache was built at, and starts at
// -1 so the first lookup clears it.
QHash<GameFile, Folded> s_folded;
int s_foldedAt = -1;

Folded foldedOf(const GameFacts& Facts)
{
    Folded folded;
    for (auto it = Facts.cbegin(); it != Facts.cend(); ++it) folded.Texts.insert(it.key(), spaced(it.value().Value));
    // The year is the first four characters as a number: "1994-11-21" gives 1994, and a missing or
    // non-numeric year gives 0.
    folded.Year = Facts.value(Fact::Year).Value.left(4).toInt();
    folded.Players = mostPlayers(Facts.value(Fact::Players).Value);
    // Co-op is a case-insensitive "co-op" anywhere in the play modes.
    folded.CoOp = Facts.value(Fact::PlayModes).Value.contains(QLatin1String("co-op"), Qt::CaseInsensitive);
    return folded;
}

bool meets(const FactCondition& Condition, const Folded& Game)
{
    switch (Condition.What) {
    case FactCondition::Kind::Has:
        for (const Fact fact : Condition.Facts)
            if (Game.Texts.contains(fact)) return true;
        return false;
    case FactCondition::Kind::Words:
        for (const Fact fact : Condition.Facts)
            if (const auto it = Game.Texts.constFind(fact); it != Game.Texts.cend() && wordsMatch(*it, Condition.Words)) return true;
        return false;
    // A game with no known year (0) never falls in a range.
    case FactCondition::Kind::YearRange: return Game.Year >= Condition.From && Game.Year <= Condition.To && Game.Year > 0;
    case FactCondition::Kind::PlayersAtLeast: return Game.Players >= Condition.From;
    // coop:yes matches co-op games; coop:no matches only games that are not co-op yet have a
    // Players fact, so a game with no player fact matches neither.
    case FactCondition::Kind::CoOp: return Game.CoOp == Condition.Yes && (Game.CoOp || Game.Texts.contains(Fact::Players));
    }
    return false;
}

bool yearCondition(const QString& Value, FactCondition* Condition)
{
    // Accepts "1994", "1990-1995" and "1990s"; any other year value falls back to a word search.
    static const QRegularExpression range(QStringLiteral("^(\\d{4})(?:-(\\d{4})|(s))?$"));
    const QRegularExpressionMatch match = range.match(Value);
    if (!match.hasMatch()) return false;
    Condition->What = FactCondition::Kind::YearRange;
    Condition->From = match.captured(1).toInt();
    Condition->To = match.hasCaptured(2) ? match.captured(2).toInt() : Condition->From;
    if (match.hasCaptured(3)) {
        // A decade rounds down: "1994s" gives 1990 to 1999.
        Condition->From -= Condition->From % 10;
        Condition->To = Condition->From + 9;
    }
    // A reversed range such as "1995-1990" becomes 1990 to 1995.
    if (Condition->To < Condition->From) std::swap(Condition->From, Condition->To);
    return true;
}
} // namespace

QStringList FactSearch_Fields()
{
    QStringList names;
    for (const auto& [name, facts] : kFields) names << QString::fromLatin1(name);
    return names;
}

FactQuery FactSearch_Parse(const QString& Text)
{
    FactQuery query;
    QStringList plain;
    // field:value, field:"several words", or a plain word.
    static const QRegularExpression token(QStringLiteral("(\\w+):(\"[^\"]*\"?|\\S*)|\\S+"), QRegularExpression::UseUnicodePropertiesOption);
    // The quoted form may be left unclosed while typing; any other token, field:value with an
    // unknown field included, becomes plain text as typed.
    for (auto it = token.globalMatch(Text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString field = match.captured(1).toLower();
        const QList<Fact>* facts = nullptr;
        for (const auto& [name, named] : kFields)
            if (field == QLatin1String(name)) facts = &named;
        if (!facts) {
            plain << match.captured(0);
            continue;
        }
        QString value = match.captured(2);
        // Strips a leading quote and a closing one when present: a value typed as "a b" with both
        // quotes, or with only the opening one, gives a b, and a lone quote mark gives an empty
        // value.
        if (value.startsWith(QLatin1Char('"'))) value = value.mid(1).chopped(value.endsWith(QLatin1Char('"')) && value.size() > 1 ? 1 : 0);
        value = value.trimmed();
        FactCondition condition;
        condition.Facts = *facts;
        // An empty value, as in "genre:", asks only that the fact exists.
        if (value.isEmpty()) {
            condition.What = FactCondition::Kind::Has;
        } else if (field == QLatin1String("year") && yearCondition(value, &condition)) {
        } else if (field == QLatin1String("players") && value.toInt() > 0) {
            // A players value that is not a positive number, such as "players:many", falls through
            // to a word search.
            condition.What = FactCondition::Kind::PlayersAtLeast;
            condition.From = value.toInt();
        } else if (field == QLatin1String("coop")) {
            condition.What = FactCondition::Kind::CoOp;
            const QString answer = spaced(value).trimmed();
            // Any other answer, such as "yes" or "ja", asks for co-op games.
            condition.Yes = !(answer == QLatin1String("no") || answer == QLatin1String("nein") || answer == QLatin1String("non") ||
                              answer == QLatin1String("0") || answer == QLatin1String("false"));
        } else {
            condition.Words = spaced(value);
        }
        query.Conditions << condition;
    }
    // The plain words keep their order, joined by single spaces.
    query.Plain = plain.join(QLatin1Char(' '));
    return query;
}

bool FactSearch_Matches(const FactQuery& Query, const GameFacts& Facts)
{
    // Folds the facts afresh on each call; the GameFile overload below uses the cache.
    const Folded folded = foldedOf(Facts);
    for (const FactCondition& condition : Query.Conditions)
        if (!meets(condition, folded)) return false;
    return true;
}

bool FactSearch_Matches(const FactQuery& Query, const GameFile& Game)
{
    // A query with no conditions matches every game without touching the cache.
    if (Query.Conditions.isEmpty()) return true;
    if (s_foldedAt != Facts_Changes()) {
        s_folded.clear();
        s_foldedAt = Facts_Changes();
    }
    auto it = s_folded.find(Game);
    if (it == s_folded.end()) {
        const GameFactsEntry* entry = Facts_Of(Game);
        // A game with no facts entry is cached as an empty Folded, which meets none of the
        // conditions FactSearch_Parse builds.
        it = s_folded.insert(Game, entry ? foldedOf(entry->Facts) : Folded());
    }
    for (const FactCondition& condition : Query.Conditions)
        if (!meets(condition, *it)) return false;
    return true;
}

QList<FactChoice> FactSearch_Choices(const QList<GameFile>& Games)
{
    int two = 0, four = 0, coop = 0;
    QMap<int, int> decades;
    QHash<QString, int> genres;
    for (const GameFile& game : Games) {
        const GameFactsEntry* entry = Facts_Of(game);
        if (!entry) continue;
        const Folded folded = foldedOf(entry->Facts);
        two += folded.Players >= 2;
        four += folded.Players >= 4;
        coop += folded.CoOp;
        // Years of 1900 or earlier, 0 included, are left out of the decades.
        if (folded.Year > 1900) ++decades[folded.Year - folded.Year % 10];
        // A genre by its first part ("Action, Platform" and "Action (j)" are both "Action").
        const QString genre = entry->Facts.value(Fact::Genre).Value.section(QLatin1Char(','), 0, 0).section(QLatin1Char('('), 0, 0).trimmed();
        // Genres are counted by their exact trimmed text, so spellings that differ only in case
        // count apart.
        if (!genre.isEmpty()) ++genres[genre];
    }
    QList<FactChoice> choices;
    if (two > 0) choices.append({QCoreApplication::translate("Facts", "Two or more players"), QStringLiteral("players:2")});
    if (four > 0) choices.append({QCoreApplication::translate("Facts", "Four or more players"), QStringLiteral("players:4")});
    if (coop > 0) choices.append({QCoreApplication::translate("Facts", "Co-op"), QStringLiteral("coop:yes")});
    // Decades come out in ascending order from the QMap, each as a "year:1990s" query that
    // yearCondition reads back as a range.
    for (auto it = decades.cbegin(); it != decades.cend(); ++it)
        choices.append({QCoreApplication::translate("Facts", "The %1s").arg(it.key()), QStringLiteral("year:%1s").arg(it.key())});
    QList<std::pair<int, QString>> byCount;
    for (auto it = genres.cbegin(); it != genres.cend(); ++it) byCount.append({-it.value(), it.key()});
    // Sorting on the negated count puts the most common genres first, ties in QString order of
    // name; only the first eight become choices.
    std::sort(byCount.begin(), byCount.end());
    for (qsizetype i = 0; i < byCount.size() && i < 8; ++i)
        choices.append({QCoreApplication::translate("Facts", "Genre: %1").arg(byCount[i].second),
                        QStringLiteral("genre:\"") + byCount[i].second + QLatin1Char('"')});
    return choices;
}
