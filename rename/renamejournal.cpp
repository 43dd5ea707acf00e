/*
 * Writes every planned game rename to a compact JSON journal beside the settings file before
 * anything moves, and at the next start settles each game it lists by which of the game file's two
 * names is on disk. RenameJournal_Write turns each plan into folder, names, record and [from, to]
 * move pairs through toJson and replaces the journal atomically. RenameJournal_Recover reads it
 * back through fromJson and hands each plan to settle, which finishes the rename, puts the files
 * back or leaves the game waiting. All of this runs inside one StoreBatch, and the journal is
 * removed, or rewritten with only the waiting games, only once the settings store reports no write
 * error. Move labels are not stored, so recovered moves carry an empty What.
 */
#include "rename/renamejournal.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
class JournalText {
    Q_DECLARE_TR_FUNCTIONS(JournalText)
};

// Journals larger than this are not ours (a plan of 100 000 games with all their saves is far
// smaller).
constexpr qint64 kMaxJournalBytes = 256LL * 1024 * 1024;

// QFileInfo::exists follows links and is false for a dangling one, so the link test makes a broken
// symbolic link count as a file at that name.
bool there(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

QJsonObject toJson(const GameRename& plan)
{
    QJsonArray moves;
    // Each move is kept as a two-element array; the first move is always the game's own file,
    // which settle relies on.
    for (const GameMove& move : plan.Moves) moves.append(QJsonArray{move.From, move.To});
    return {{QStringLiteral("folder"), plan.Folder}, {QStringLiteral("from"), plan.From}, {QStringLiteral("to"), plan.To},
            {QStringLiteral("record"), plan.Record}, {QStringLiteral("moves"), moves}};
}

GameRename fromJson(const QJsonObject& object)
{
    GameRename plan;
    // A missing key reads as an empty string, so an entry lacking a field yields empty names
    // rather than an error.
    plan.Folder = object.value(QStringLiteral("folder")).toString();
    plan.From = object.value(QStringLiteral("from")).toString();
    plan.To = object.value(QStringLiteral("to")).toString();
    plan.Record = object.value(QStringLiteral("record")).toString();
    for (const QJsonValue& move : object.value(QStringLiteral("moves")).toArray()) {
        const QJsonArray pair = move.toArray();
        plan.Moves << GameMove{pair.at(0).toString(), pair.at(1).toString(), QString()};
    }
    return plan;
}

} // namespace

QString RenameJournal_Write(const QList<GameRename>& plans)
{
    QJsonArray games;
    for (const GameRename& plan : plans) games.append(toJson(plan));
    // The settings folder may not exist yet on a first run; without mkpath the QSaveFile open
    // would fail and no rename could start.
    QDir().mkpath(QFileInfo(RenameJournal_FileName()).path());
    // QSaveFile writes to a temporary file and replaces the journal only on commit, so a kill
    // during the write leaves the previous journal or none, never a half-written one.
    QSaveFile file(RenameJournal_FileName());
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("games"), games}}).toJson(QJsonDocument::Compact));
    if (!file.commit()) return file.errorString();
    return QString();
}

namespace {
// Finished and PutBack are only counted, while Waiting keeps the plan so that it is written back
// into the journal.
enum class Outcome { Finished, PutBack, Waiting };

// One game of the journal as its files are found: renamed (its other files follow), not renamed
// (what moved goes back), or neither file there (a folder not mounted: asked again next time).
Outcome settle(const GameRename& plan, QStringList* problems)
{
    // A plan without moves has nothing on disk to finish or undo.
    if (plan.Moves.isEmpty()) return Outcome::PutBack;
    const GameMove& game = plan.Moves.first();
    // Only the game file decides the outcome: when the old name is gone and the new one holds a
    // file, the rename happened, and the other files still at their old names are moved now.
    const bool atNew = there(game.To), atOld = there(game.From);
    if (atNew && !atOld) {
        for (qsizetype i = 1; i < plan.Moves.size(); ++i) {
            const GameMove& move = plan.Moves[i];
            // A file no longer at its old name is taken as already moved; a failed move is
            // reported but stops neither the other moves nor the follow-up of record and history.
            if (there(move.From) && !GameRename_MoveFile(move.From, move.To))
                *problems << JournalText::tr("%1 could not be moved to %2").arg(move.From, move.To);
        }
        if (const QString problem = GameRename_Follow(plan.Folder, plan.From, plan.To, plan.Record); !problem.isEmpty())
            *problems << problem;
        AddToEventLog(QStringLiteral("Rename finished after a cut: ") + game.From + QStringLiteral(" -> ") + game.To);
        return Outcome::Finished;
    }
    // Neither name present means the folder cannot be seen now, so nothing is touched and the game
    // is tried again at the next start.
    if (!atOld) return Outcome::Waiting;
    // Not renamed (or both names taken: the old one is the game's, the new one was never ours).
    for (qsizetype i = plan.Moves.size() - 1; i >= 1; --i) {
        // Files are moved back newest first, as GameRename_Apply does, and only when the old name
        // is free and the new one holds a file; the game file at index 0 is not touched because it
        // is still at its old name.
        const GameMove& move = plan.Moves[i];
        if (!there(move.From) && there(move.To) && !GameRename_MoveFile(move.To, move.From))
            *problems << JournalText::tr("%1 could not be moved back to %2").arg(move.To, move.From);
    }
    return Outcome::PutBack;
}
} // namespace

QString RenameJournal_FileName()
{
    // The journal's name is fixed, so there is at most one pending rename journal per settings
    // folder.
    return QFileInfo(SettingsStore_FileName(AppTitle)).path() + QStringLiteral("/rename-journal.json");
}

void RenameJournal_Done() { QFile::remove(RenameJournal_FileName()); }

QString RenameJournal_Recover()
{
    const QString name = RenameJournal_FileName();
    QFile file(name);
    // No journal, or one that cannot be opened, gives an empty notice, so the caller tells the
    // player nothing.
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)) return QString();
    // An oversized file is not read; the empty text then fails to parse, so it takes the
    // unreadable branch and is left in place.
    const QByteArray text = file.size() <= kMaxJournalBytes ? file.readAll() : QByteArray();
    file.close();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // The journal is left on disk here because guessing which moves happened could move files
    // wrongly.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Cut while it was written (QSaveFile makes that unlikely) or not ours: nothing moved by it.
        AddToEventLog(QStringLiteral("Rename journal ") + name + QStringLiteral(" cannot be read; left as it is"));
        return JournalText::tr("A rename of games was cut short, but its journal %1 cannot be read. Nothing was changed; "
                               "look at the files it names before renaming again.")
            .arg(name);
    }
    int finished = 0, putBack = 0;
    QList<GameRename> waiting;
    QStringList problems;
    {
        // SettingsStore_Sync is called inside the batch's scope, and the write error is checked
        // only after that scope has closed.
        StoreBatch oneWrite;
        for (const QJsonValue& entry : document.object().value(QStringLiteral("games")).toArray()) {
            const GameRename plan = fromJson(entry.toObject());
            switch (settle(plan, &problems)) {
            case Outcome::Finished: ++finished; break;
            case Outcome::PutBack: ++putBack; break;
            case Outcome::Waiting: waiting << plan; break;
            }
        }
        SettingsStore_Sync(AppTitle);
    }
    // While the save fails, the journal stays unchanged so that the next start settles it again; a
    // game already finished then finds nothing left to move and only repeats its follow-up.
    const QString saveError = SettingsStore_WriteError(AppTitle);
    // The journal goes only once what it settled is in the settings file.
    if (!saveError.isEmpty()) problems << JournalText::tr("the settings file could not be saved: %1").arg(SettingsStore_WriteErrorShown(AppTitle));
    else if (waiting.isEmpty()) RenameJournal_Done();
    else if (const QString kept = RenameJournal_Write(waiting); !kept.isEmpty()) problems << kept;
    // Waiting games are logged as "not found" because neither of their names was present.
    AddToEventLog(QStringLiteral("Rename journal settled: %1 finished, %2 put back, %3 not found").arg(finished).arg(putBack).arg(waiting.size()));
    QString notice = JournalText::tr("A rename of games to new names was cut short when %1 last ran. It is settled now: %2 kept their new "
                                     "names (with their records, saves and play history), %3 keep their old names.")
                         .arg(AppTitle)
                         .arg(finished)
                         .arg(putBack);
    if (!waiting.isEmpty())
        notice += QLatin1Char(' ') + JournalText::tr("%1 could not be found under either name; they are looked for again at the next start.").arg(waiting.size());
    // Problems come after a blank line, one per line, beneath the counts.
    if (!problems.isEmpty()) notice += QStringLiteral("\n\n") + problems.join(QLatin1Char('\n'));
    return notice;
}
