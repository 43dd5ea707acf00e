#include "resume/handover.h"

#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
