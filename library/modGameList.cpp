#include "library/modGameList.h"

#include "app/modEventLog.h"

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
    for (int i = 0; i < GameListSize; ++i)
        if ((GameList[i].*field).compare(Value, Qt::CaseInsensitive) == 0) return qint16(i);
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
    bool found = false;
    for (int i = 0; i <= count - 2; ++i) {
        const QString title = GameList[i].Title.toLower();
        // Hidden games share the marker; tagging them would list them again.
        if (title == InvisibleTitle) continue;
        int tag = 2;
        for (int j = i + 1; j <= count - 1; ++j) {
            if (GameList[j].Title.compare(title, Qt::CaseInsensitive) != 0) continue;
            GameList[j].Title += QStringLiteral(" (") + QString::number(tag) + QLatin1Char(')');
            ++tag;
            found = true;
        }
    }
    AddToEventLog(QStringLiteral("Duplicates Found? ") +
                      (found ? QStringLiteral("True") : QStringLiteral("False")),
                  true);
}
