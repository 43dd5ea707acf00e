#include "library/modGameList.h"


#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "rominfo/modRomRoutines.h"
#include "settings/modSettings.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

int GameListSize = DefaultGameListSize;
std::vector<Game> GameList(DefaultGameListSize);
int GameList_LeftOut = 0;
QList<GameFile> GameList_LeftOutFiles;

void GameList_SetSize(int Size)
{
    GameListSize = std::clamp(Size, DefaultGameListSize, MaxGameListSize);
    GameList.assign(std::size_t(GameListSize), Game());
    GameList_Changed();
}

void GameList_Clear()
{
    std::fill(GameList.begin(), GameList.end(), Game());
    GameList_LeftOut = 0;
    GameList_LeftOutFiles.clear();
    GameList_Changed();
    AddToEventLog(QStringLiteral("GameList array cleared."));
}

qint16 GameList_Search(const QString& Key, const QString& Value)
{
    QString Game::*field = nullptr;
    if (Key == QLatin1String("title")) field = &Game::Title;
    else if (Key == QLatin1String("filename")) field = &Game::Filename;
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
    // Most libraries have no caption twice; one pass settles that before any bookkeeping.
    {
        QSet<QString> seen;
        seen.reserve(count);
        bool shared = false;
        for (int i = 0; i < count && !shared; ++i) {
            const QString title = LowerCase(GameList[i].Title);
            if (title == InvisibleTitle) continue;
            const qsizetype before = seen.size();
            seen.insert(title);
            shared = seen.size() == before;
        }
        if (!shared) {
            AddToEventLog(QStringLiteral("Duplicates Found? False"), true);
            return;
        }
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

namespace {
QLocale captionLocale()
{
    // The C locale has no order for letters beyond ASCII: English's then.
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
    return locale;
}

QCollator captionCollator()
{
    QCollator collator(captionLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    collator.setIgnorePunctuation(false);
    return collator;
}

// English's collation of ASCII, as the collator above orders it: controls are ignored, then
// blanks and punctuation in this order, numbers by value (leading zeros ignored), letters
// without case. A key of these bytes sorts like the collator's, without its cost per caption.
constexpr char kAsciiOrder[] = "\t\n\v\f\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
constexpr int kNumberWeight = int(sizeof kAsciiOrder); // after every blank and punctuation mark
constexpr int kMaxDigits = 200;                        // longer numbers go to the collator

std::optional<std::string> asciiSortKey(const QString& text)
{
    static const std::array<quint8, 128> weights = [] {
        std::array<quint8, 128> table{};
        for (int i = 0; kAsciiOrder[i] != 0; ++i) table[quint8(kAsciiOrder[i])] = quint8(i + 1);
        for (int c = 'a'; c <= 'z'; ++c) table[c] = table[c - 'a' + 'A'] = quint8(kNumberWeight + 1 + c - 'a');
        return table;
    }();
    std::string key;
    key.reserve(std::size_t(text.size()) + 4);
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80) return std::nullopt;
        if (c >= u'0' && c <= u'9') {
            qsizetype end = i;
            while (end < text.size() && text.at(end).unicode() >= u'0' && text.at(end).unicode() <= u'9') ++end;
            qsizetype first = i;
            while (first < end && text.at(first) == QLatin1Char('0')) ++first;
            if (end - first > kMaxDigits) return std::nullopt;
            // More digits is a larger number; as many digits compare one by one.
            key += char(kNumberWeight);
            key += char(end - first);
            for (qsizetype d = first; d < end; ++d) key += char(text.at(d).unicode());
            i = end;
            continue;
        }
        if (weights[c] != 0) key += char(weights[c]);
        ++i;
    }
    return key;
}

// Appends the positions of keys (key, position) sorted by key; equal keys by their texts' code
// points, then by position.
template <typename Key>
void sortByKeys(std::vector<std::pair<Key, qsizetype>>& keys, const std::function<const QString&(qsizetype)>& text,
                std::vector<qsizetype>& order)
{
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : text(a.second) < text(b.second);
    });
    for (const auto& key : keys) order.push_back(key.second);
}

// The order of positions 0..n-1 by the text each has; equal texts by their code points, then
// by position.
std::vector<qsizetype> captionOrder(qsizetype n, const std::function<const QString&(qsizetype)>& text)
{
    std::vector<qsizetype> order;
    order.reserve(std::size_t(n));
    // The plain keys only where they are known to agree with the collator: English, all ASCII.
    if (captionLocale().language() == QLocale::English) {
        std::vector<std::pair<std::string, qsizetype>> keys;
        keys.reserve(std::size_t(n));
        for (qsizetype i = 0; i < n; ++i) {
            std::optional<std::string> key = asciiSortKey(text(i));
            if (!key) break;
            keys.emplace_back(std::move(*key), i);
        }
        if (qsizetype(keys.size()) == n) {
            sortByKeys(keys, text, order);
            return order;
        }
    }
    const QCollator collator = captionCollator();
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i) keys.emplace_back(collator.sortKey(text(i)), i);
    sortByKeys(keys, text, order);
    return order;
}

ShownCaptionSource s_shownCaptions = nullptr;

// Table indexes in the list's order, by their games' captions (as shown).
QList<int> orderedByCaption(const QList<int>& indexes)
{
    QList<int> ordered;
    ordered.reserve(indexes.size());
    if (s_shownCaptions) {
        QStringList shown;
        shown.reserve(indexes.size());
        for (const int index : indexes) shown << s_shownCaptions(GameList[index]);
        for (const qsizetype k : captionOrder(indexes.size(), [&](qsizetype m) -> const QString& { return shown[m]; }))
            ordered << indexes[k];
        return ordered;
    }
    for (const qsizetype k : captionOrder(indexes.size(), [&](qsizetype m) -> const QString& { return GameList[indexes[m]].Title; }))
        ordered << indexes[k];
    return ordered;
}
} // namespace

void SortCaptions(QStringList& Captions)
{
    QStringList sorted;
    sorted.reserve(Captions.size());
    for (const qsizetype i : captionOrder(Captions.size(), [&](qsizetype k) -> const QString& { return Captions[k]; }))
        sorted << Captions[i];
    Captions = std::move(sorted);
}

GameFile GameList_FileOf(int Index)
{
    if (Index < 0 || Index >= GameListSize || GameList[Index].Filename.isEmpty()) return {};
    return GameFile::at(GameList[Index].Folder, GameList[Index].Filename);
}

QString GameList_PathOf(int Index) { return GameList_FileOf(Index).path(); }

bool GameList_Holds(int Index, const GameFile& File)
{
    if (Index < 0 || Index >= GameListSize) return false;
    const Game& game = GameList[Index];
    if (game.Filename.isEmpty() || game.Filename != File.Name) return false;
    // The table's folder may lack the trailing "/" that a GameFile's has.
    return game.Folder == File.Folder ||
           (game.Folder.size() + 1 == File.Folder.size() && File.Folder.startsWith(game.Folder) && File.Folder.endsWith(QLatin1Char('/')));
}

namespace {
int s_changes = 0;
}

int GameList_Changes() { return s_changes; }
void GameList_Changed() { ++s_changes; }

QList<int> GameList_Used(bool WithRemoved)
{
    QList<int> used;
    for (int i = 0; i < GameListSize && !GameList[i].Filename.isEmpty(); ++i)
        if (WithRemoved || GameList[i].Title != InvisibleTitle) used << i;
    return used;
}

QList<GameFile> GameList_Files(bool WithRemoved)
{
    QList<GameFile> files;
    for (const int i : GameList_Used(WithRemoved)) files << GameList_FileOf(i);
    return files;
}

QString GameList_PlainCaption(int Index)
{
    if (Index < 0 || Index >= GameListSize) return QString();
    return GameList_PlainCaptionOf(GameList[Index]);
}

QString GameList_PlainCaptionOf(const Game& game)
{
    // A caption made from the file name, perhaps with a duplicate's tag after it.
    const QString fromName = FileNameCaption(game.Filename);
    if (game.Filename.isEmpty() || !game.Title.startsWith(fromName)) return game.Title;
    const QString name = fromName.mid(1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot > 0 ? name.left(dot) : name) + game.Title.mid(fromName.size());
}

int GameList_IndexOfPath(const QString& Path)
{
    if (Path.isEmpty()) return -1;
    for (const int i : GameList_Used()) {
        const Game& game = GameList[i];
        if (Path.endsWith(game.Filename) && GameList_PathOf(i) == Path) return i;
    }
    return -1;
}

QString GameList_ToolTip(int Index)
{
    if (Index < 0 || Index >= GameListSize) return QString();
    return GameList[Index].Filename + QStringLiteral("\nin ") + GameList[Index].Folder;
}


QString FoldForSearch(const QString& Text)
{
    bool plain = true;
    for (const QChar c : Text) plain = plain && c.unicode() < 0x80;
    if (plain) return Text.toLower();
    const QString decomposed = Text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing) folded += c;
    return folded.toCaseFolded();
}

namespace {
// Each game's folded caption and file name, made again only when its caption or file changed:
// a key press then compares, it does not fold ten thousand names again.
struct FoldedGame {
    QString title;
    QString filename;
    QString text;
};
std::vector<FoldedGame> s_folded;
} // namespace

QList<int> GameList_Matches(const QString& Text)
{
    QList<int> matches;
    if (Text.isEmpty()) return matches;
    const QString wanted = FoldForSearch(Text);
    if (s_folded.size() != GameList.size()) s_folded.assign(GameList.size(), FoldedGame());
    for (int i = 0; i < GameListSize; ++i) {
        const Game& game = GameList[i];
        if (game.Filename.isEmpty()) break;
        if (game.Title == InvisibleTitle) continue;
        FoldedGame& folded = s_folded[std::size_t(i)];
        if (folded.title != game.Title || folded.filename != game.Filename) {
            folded = {game.Title, game.Filename, FoldForSearch(game.Title) + QChar(0) + FoldForSearch(game.Filename)};
        }
        if (folded.text.contains(wanted)) matches << i;
    }
    // The list's order, by caption; equal captions (in other groups) keep table order.
    return orderedByCaption(matches);
}

QString GameList_SearchRow(int Index, const QString& Text)
{
    const Game& game = GameList[Index];
    QString row = GameList_ShownCaption(Index);
    // The folded caption and file name the search just compared, when they are still the game's.
    bool inCaption = false;
    if (std::size_t(Index) < s_folded.size() && s_folded[std::size_t(Index)].title == game.Title &&
        s_folded[std::size_t(Index)].filename == game.Filename) {
        const QString& folded = s_folded[std::size_t(Index)].text;
        const qsizetype at = folded.indexOf(FoldForSearch(Text));
        inCaption = at >= 0 && at < folded.indexOf(QChar(0));
    } else {
        inCaption = FoldForSearch(game.Title).contains(FoldForSearch(Text));
    }
    if (!inCaption) row += QStringLiteral("   (") + game.Filename + QLatin1Char(')');
    return row + QStringLiteral("   [") + game.Group + QLatin1Char(']');
}

QList<int> GameList_InCaptionOrder(const QList<int>& Indexes) { return orderedByCaption(Indexes); }

void GameList_SetShownCaptionSource(ShownCaptionSource Source) { s_shownCaptions = Source; }

QString GameList_ShownCaption(int Index) { return s_shownCaptions ? s_shownCaptions(GameList[Index]) : GameList[Index].Title; }

QList<int> GameList_GroupMembers(const QString& Group)
{
    QList<int> members;
    for (int i = 0; i < GameListSize; ++i) {
        const Game& game = GameList[i];
        if (game.Filename.isEmpty()) break;
        if (game.Title != InvisibleTitle && game.Group.compare(Group, Qt::CaseInsensitive) == 0) members << i;
    }
    return orderedByCaption(members);
}

QList<int> GameList_Removed()
{
    QList<int> removed;
    for (int i = 0; i < GameListSize && !GameList[i].Filename.isEmpty(); ++i)
        if (GameList[i].Title == InvisibleTitle) removed << i;
    std::stable_sort(removed.begin(), removed.end(), [](int a, int b) {
        return GameList[a].Filename.compare(GameList[b].Filename, Qt::CaseInsensitive) < 0;
    });
    return removed;
}

int GameList_Unremove(const GameFile& File, const QString& Title)
{
    for (const int i : GameList_Used(true)) {
        if (GameList[i].Title != InvisibleTitle || !GameList_Holds(i, File)) continue;
        GameList[i].Title = Title;
        GameList_Changed();
        return i;
    }
    return -1;
}

void GameList_Restore(const QList<int>& Indexes)
{
    for (const int index : Indexes) {
        if (index < 0 || index >= GameListSize || GameList[index].Title != InvisibleTitle) continue;
        GameList[index].Title = ReadInternalTitle(GameList[index].Folder + GameList[index].Filename);
    }
    GameList_TagDuplicates();
    GameList_Changed();
}
