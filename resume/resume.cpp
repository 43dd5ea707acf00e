#include "resume/resume.h"

#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString Resume_WhyNot(const QString& Kind)
{
    if (Kind == QLatin1String("retroarch") || Kind == QLatin1String("mednafen") || Kind == QLatin1String("snes9x")) return {};
    if (Kind.isEmpty()) return QCoreApplication::translate("Resume", "an emulator started by a launch file cannot be told to load a state");
    return QCoreApplication::translate("Resume", "%1 has no way to load a state when it starts").arg(Kind);
}

QString Resume_RetroArchEntryName(const QString& Base, int Slot) { return Base + QStringLiteral(".state%1.entry").arg(Slot); }

ResumeState Resume_Newest(const QList<EmulatorSaves>& Saves)
{
    ResumeState newest;
    for (const EmulatorSaves& emulator : Saves)
        for (const SaveFile& file : emulator.Files) {
            if (file.What != SaveFileKind::State || !file.Saved.isValid()) continue;
            const QFileInfo info(file.Path);
            if (!info.isFile() || !info.isReadable() || info.size() == 0) continue;
            // Of two states written in the same second, the one listed first (the slots' programs
            // come first) is taken.
            if (newest.Found && file.Saved <= newest.State.Saved) continue;
            newest.Found = true;
            newest.Label = emulator.Label;
            newest.State = file;
            newest.Why = Resume_WhyNot(emulator.Places.Kind);
        }
    return newest;
}

ResumeHandover Resume_Plan(const ResumeState& Chosen, const GameNames& Game)
{
    ResumeHandover handover;
    handover.State = Chosen.State.Path;
    handover.Why = Chosen.Why;
    if (!Chosen.canContinue()) return handover;
    const QString folder = QFileInfo(Chosen.State.Path).absolutePath() + QLatin1Char('/');
    const QString kind = Chosen.State.Kind;
    if (kind == QLatin1String("retroarch")) {
        // RetroArch 1.14 looks for "<base>.state<N>.entry" beside the game's states; N from 1.
        handover.Target = folder + Resume_RetroArchEntryName(Game.Base, 1);
        handover.Arguments = {QStringLiteral("-e"), QStringLiteral("1")};
    } else if (kind == QLatin1String("mednafen")) {
        // "-autosave 1" reads "<base>.<md5>.mca" at start (and writes it at exit).
        const QString md5 = Game.Md5 ? Game.Md5() : QString();
        if (md5.isEmpty()) {
            handover.Why = QCoreApplication::translate("Resume", "the game's image cannot be read");
            return handover;
        }
        const QString automatic = folder + Game.Base + QLatin1Char('.') + md5 + QStringLiteral(".mca");
        if (QFileInfo(automatic).absoluteFilePath() != QFileInfo(Chosen.State.Path).absoluteFilePath()) handover.Target = automatic;
        handover.Arguments = {QStringLiteral("-autosave"), QStringLiteral("1")};
    } else if (kind == QLatin1String("snes9x")) {
        handover.Arguments = {QStringLiteral("-snapshot"), Chosen.State.Path};
    }
    return handover;
}

namespace {
const QString kAside = QStringLiteral(".cartobox-aside");

QString journalFile() { return QFileInfo(SettingsStore_FileName(QStringLiteral("Cartobox"))).absolutePath() + QStringLiteral("/continue.journal"); }

// A state's bytes in short, to tell the copy that was put from what the emulator wrote there.
QString stampOf(const QString& Path)
{
    QFile file(Path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

// The emulator's slot files beside Target, for a state written at exit: mednafen's
// "<base>.<md5>.mc0" to ".mc9".
QString freeSlotFor(const QString& Target)
{
    if (!Target.endsWith(QLatin1String(".mca"))) return {};
    for (int slot = 0; slot <= 9; ++slot) {
        const QString candidate = Target.chopped(1) + QString::number(slot);
        if (!QFileInfo::exists(candidate)) return candidate;
    }
    return {};
}

// Takes one handover back: Target as it was handed (Stamp), the player's file aside.
QStringList takeBack(const QString& Target, const QString& Stamp, bool HadOwn)
{
    QStringList done;
    const QString aside = Target + kAside;
    if (QFileInfo::exists(Target)) {
        if (stampOf(Target) == Stamp) {
            QFile::remove(Target);
        } else {
            // Written by the emulator during play: the player's newest state.
            QString keep = freeSlotFor(Target);
            if (keep.isEmpty()) keep = Target + QStringLiteral(".continued-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            if (QFile::rename(Target, keep)) done << QCoreApplication::translate("Resume", "The state written at the end of play was kept as %1.").arg(keep);
            else done << QCoreApplication::translate("Resume", "The state written at the end of play stays at %1.").arg(Target);
        }
    }
    if (HadOwn && QFileInfo::exists(aside)) {
        if (!QFileInfo::exists(Target) && QFile::rename(aside, Target)) done << QCoreApplication::translate("Resume", "%1 was put back.").arg(Target);
        else done << QCoreApplication::translate("Resume", "Your own state was kept as %1.").arg(aside);
    }
    return done;
}

bool writeJournal(const QString& Target, const QString& Stamp, bool HadOwn)
{
    QDir().mkpath(QFileInfo(journalFile()).absolutePath());
    QSaveFile journal(journalFile());
    if (!journal.open(QIODevice::WriteOnly)) return false;
    journal.write((Target + QLatin1Char('\n') + Stamp + QLatin1Char('\n') + (HadOwn ? QStringLiteral("own") : QStringLiteral("none")) + QLatin1Char('\n')).toUtf8());
    return journal.commit();
}
} // namespace

QString Resume_JournalFileName() { return journalFile(); }

QString Resume_HandOver(const ResumeHandover& Handover)
{
    if (!Handover.Why.isEmpty()) return Handover.Why;
    if (Handover.Target.isEmpty()) return {};
    const bool hadOwn = QFileInfo::exists(Handover.Target) || QFileInfo(Handover.Target).isSymLink();
    const QString aside = Handover.Target + kAside;
    if (QFileInfo::exists(aside)) return QCoreApplication::translate("Resume", "%1 is in the way").arg(aside);
    // The journal first: it names the file aside, and the copy's bytes, before anything moves.
    const QString stamp = stampOf(Handover.State);
    if (stamp.isEmpty()) return QCoreApplication::translate("Resume", "the state cannot be read");
    if (!writeJournal(Handover.Target, stamp, hadOwn)) return QCoreApplication::translate("Resume", "the note of what is moved cannot be written");
    if (hadOwn && !QFile::rename(Handover.Target, aside)) {
        QFile::remove(journalFile());
        return QCoreApplication::translate("Resume", "%1 cannot be moved aside").arg(Handover.Target);
    }
    if (!QFile::copy(Handover.State, Handover.Target)) {
        if (hadOwn) QFile::rename(aside, Handover.Target);
        QFile::remove(journalFile());
        return QCoreApplication::translate("Resume", "the state cannot be copied to %1").arg(Handover.Target);
    }
    return {};
}

QStringList Resume_TakeBack(const ResumeHandover& Handover)
{
    if (Handover.Target.isEmpty() || !Handover.Why.isEmpty()) return {};
    // Only a handover the journal names is taken back (never twice, never one of another play).
    QFile journal(journalFile());
    if (!journal.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(journal.readAll()).split(QLatin1Char('\n'));
    journal.close();
    if (lines.value(0) != Handover.Target) return {};
    const QStringList done = takeBack(Handover.Target, lines.value(1), lines.value(2) == QLatin1String("own"));
    QFile::remove(journalFile());
    return done;
}

QStringList Resume_Recover()
{
    QFile journal(journalFile());
    if (!journal.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(journal.readAll()).split(QLatin1Char('\n'));
    journal.close();
    QStringList done;
    // A journal without a target is not ours, or was cut: nothing moved by it.
    if (!lines.value(0).isEmpty()) done = takeBack(lines.value(0), lines.value(1), lines.value(2) == QLatin1String("own"));
    QFile::remove(journalFile());
    return done;
}
