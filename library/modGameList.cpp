#include "library/modGameList.h"

#include "app/modEventLog.h"
#include "app/modMain.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <vector>

std::array<GameRecord, GameListSize> GameList;

void GameList_Clear()
{
    GameList.fill(GameRecord());
    AddToEventLog(QStringLiteral("GameList array cleared."));
}

qint16 GameList_Search(const QString& Key, const QString& Value)
{
    QString GameRecord::*field = nullptr;
    if (Key == QLatin1String("title")) field = &GameRecord::Title;
    else if (Key == QLatin1String("filename")) field = &GameRecord::Filename;
    else return -1;
    for (int i = 0; i < GameListSize; ++i) {
        const QString& text = GameList[i].*field;
        // Equal ignoring case means equal length: the cheap test goes first.
        if (text.size() == Value.size() && text.compare(Value, Qt::CaseInsensitive) == 0)
            return qint16(i);
    }
    return -1;
}

void GameList_TagDuplicates()
{
    AddToEventLog(QStringLiteral("Tagging duplicate entries within GameList..."));
    int count = GameList_Search(QStringLiteral("title"), QString());
    // With every entry titled there is no empty one to end the list: tag the whole table.
    if (count < 0) count = GameListSize;
    if (count == 0) {
        AddToEventLog(QStringLiteral("List is empty"), true);
        return;
    }
    // Where each lower-case caption stands, kept in step with every tag, so that each game
    // meets only the later games that share its caption (in table order).
    QHash<QString, std::vector<int>> places;
    places.reserve(count);
    std::vector<QString> lower(count);
    for (int i = 0; i < count; ++i) {
        lower[i] = LowerCase(GameList[i].Title);
        places[lower[i]].push_back(i);
    }
    bool found = false;
    for (int i = 0; i <= count - 2; ++i) {
        const QString title = lower[i];
        // Hidden games share the marker; tagging them would list them again.
        if (title == InvisibleTitle) continue;
        std::vector<int>& same = places[title];
        const auto later = std::upper_bound(same.begin(), same.end(), i);
        const std::vector<int> tagged(later, same.end());
        same.erase(later, same.end());
        int tag = 2;
        for (const int j : tagged) {
            GameList[j].Title += QStringLiteral(" (") + QString::number(tag) + QLatin1Char(')');
            lower[j] = LowerCase(GameList[j].Title);
            std::vector<int>& now = places[lower[j]];
            now.insert(std::upper_bound(now.begin(), now.end(), j), j);
            ++tag;
            found = true;
        }
    }
    AddToEventLog(QStringLiteral("Duplicates Found? ") +
                      (found ? QStringLiteral("True") : QStringLiteral("False")),
                  true);
}

void SortCaptions(QStringList& Captions)
{
    // The C locale has no order for letters beyond ASCII: English's then.
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    collator.setIgnorePunctuation(false);
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(std::size_t(Captions.size()));
    for (qsizetype i = 0; i < Captions.size(); ++i) keys.emplace_back(collator.sortKey(Captions[i]), i);
    // Captions the collator calls equal keep a fixed order: by their text.
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : Captions[a.second] < Captions[b.second];
    });
    QStringList sorted;
    sorted.reserve(Captions.size());
    for (const auto& key : keys) sorted << Captions[key.second];
    Captions = std::move(sorted);
}
