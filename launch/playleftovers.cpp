/*
 * Keeps a JSON note in the unzip folder that maps each name a play made there to the game file it
 * was made for, and removes or forgets those names on request. Each public call reads the whole
 * note, changes it in memory and writes it back. An empty note is not written: its file is deleted
 * instead. Clear removes one game's files and their lines, Note adds lines before the files are
 * made, and Gone drops lines once their files were removed after the play.
 */
#include "launch/playleftovers.h"

#include "ground/modEventLog.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// A note far larger than any play makes is not ours to read.
constexpr qint64 kMaxNoteBytes = 4 * 1024 * 1024;

// Made name -> the game file it was made for.
QJsonObject readNote(const QString& folder)
{
    QFile file(PlayLeftovers_NoteFile(folder));
    // A missing, oversized or unreadable note, or one whose text is not a JSON object, reads as
    // empty, so callers then treat nothing as noted.
    if (!QFileInfo(file.fileName()).isFile() || file.size() > kMaxNoteBytes || !file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeNote(const QString& folder, const QJsonObject& note)
{
    const QString name = PlayLeftovers_NoteFile(folder);
    // An empty note leaves no file behind rather than an empty object.
    if (note.isEmpty()) {
        if (QFileInfo(name).isFile()) QFile::remove(name);
        return;
    }
    // QSaveFile replaces the note only on commit, so a failed write keeps the old note whole; the
    // failure is only logged.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(note).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        AddToEventLog(QStringLiteral("Play leftovers: the note ") + name + QStringLiteral(" could not be written"));
}
} // namespace

QString PlayLeftovers_NoteFile(const QString& Folder) { return Folder + QStringLiteral(".cartobox-plays.json"); }

void PlayLeftovers_Clear(const QString& Folder, const QString& Game)
{
    QJsonObject note = readNote(Folder);
    bool changed = false;
    for (auto it = note.begin(); it != note.end();) {
        if (it.value().toString() != Game) {
            ++it;
            continue;
        }
        // Folder already ends with "/", so the key is appended directly.
        const QString made = Folder + it.key();
        // Only a name without a folder in it: the note never names anything outside the folder.
        if (!it.key().contains(QLatin1Char('/')) && (QFileInfo::exists(made) || QFileInfo(made).isSymLink())) {
            // QFileInfo::exists follows links, so a dangling symlink reads as missing; the
            // isSymLink test above still lets it be removed.
            if (QFile::remove(made)) AddToEventLog(QStringLiteral("Play leftovers: removed what an earlier play left: ") + made);
            else AddToEventLog(QStringLiteral("Play leftovers: could not remove ") + made);
        }
        // The line goes even when removal failed or the file was already gone, so a failed removal
        // is logged once and not retried.
        it = note.erase(it);
        changed = true;
    }
    if (changed) writeNote(Folder, note);
}

void PlayLeftovers_Note(const QString& Folder, const QString& Game, const QStringList& Names)
{
    if (Names.isEmpty()) return;
    QJsonObject note = readNote(Folder);
    // insert overwrites, so a name already noted for another game now belongs to this one.
    for (const QString& name : Names) note.insert(name, Game);
    writeNote(Folder, note);
}

void PlayLeftovers_Gone(const QString& Folder, const QStringList& Names)
{
    if (Names.isEmpty()) return;
    QJsonObject note = readNote(Folder);
    if (note.isEmpty()) return;
    const qsizetype before = note.size();
    for (const QString& name : Names) note.remove(name);
    // The note is rewritten only when at least one of Names was actually in it.
    if (note.size() != before) writeNote(Folder, note);
}
