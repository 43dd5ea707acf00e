#pragma once
// A search that knows the facts: words of the form field:value among the plain words that match
// captions ("genre:shoot", "developer:konami", "year:1990-1993", "year:1990s", "players:4",
// "coop:yes", "addon:mouse", "region:japan"). Case and accents are ignored and a value's words
// match words of the fact at their start. No widgets.

#include "facts/gamefacts.h"
#include "library/gamefile.h"

#include <QList>
#include <QString>

struct FactCondition {
    enum class Kind { Words, Has, YearRange, PlayersAtLeast, CoOp };
    Kind What = Kind::Words;
    QList<Fact> Facts;  // the facts the words may match (a field can name more than one)
    QString Words;      // folded, spaced: " shoot em"
    int From = 0, To = 0; // years; players
    bool Yes = true;    // co-op
};

struct FactQuery {
    QString Plain; // the words that are no field:value, as typed (matched against captions)
    QList<FactCondition> Conditions;
    // Field words that name no field ("colour:red") stay plain words: nothing is dropped unseen.
};

// The field names understood, as typed ("genre", "developer", ...).
QStringList FactSearch_Fields();
FactQuery FactSearch_Parse(const QString& Text);
// True when the game's facts meet every condition (a game without facts meets none).
bool FactSearch_Matches(const FactQuery& Query, const GameFile& Game);
bool FactSearch_Matches(const FactQuery& Query, const GameFacts& Facts);

// What a pad can choose games by, from the facts of Games: players (two or more, four or more),
// co-op, the decades and the commonest genres there are; each a caption and the search it types.
struct FactChoice {
    QString Caption;
    QString Search;
};
QList<FactChoice> FactSearch_Choices(const QList<GameFile>& Games);
