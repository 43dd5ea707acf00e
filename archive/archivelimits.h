#pragma once
// What the zip and the 7z readers share: the most entries one extraction looks at, the free names
// an entry takes beside a file already there, and the words for stopping. No widgets here.

#include <QHash>
#include <QString>

#include <functional>

// No game archive holds more; a hostile one may hold thousands of entries of one name.
inline constexpr int kArchiveMaxEntries = 1024;

QString Archive_TooManyEntriesText(const QString& ArchiveName);
QString Archive_StoppedText(const QString& ArchiveName);

// "game (2).smc", "game (3).smc", ...: the first name beside a taken one that nothing holds.
// Each name's search goes on where it stopped, so thousands of entries of one name cost one look
// each instead of a walk past every copy already written.
class FreeNames {
public:
    // Taken: whether a name (relative to the folder) is held by anything, a link included.
    explicit FreeNames(std::function<bool(const QString&)> Taken) : m_taken(std::move(Taken)) {}
    // The name itself when free and first asked for; else the next free numbered one.
    QString take(const QString& Relative);

private:
    std::function<bool(const QString&)> m_taken;
    QHash<QString, int> m_next;
};
