/*
 * Builds the shared messages for too many entries and for a stop at ending, and picks free
 * numbered names beside taken ones.
 */
#include "archive/archivelimits.h"

#include <QCoreApplication>
#include <algorithm>

QString Archive_TooManyEntriesText(const QString& ArchiveName)
{
    return QCoreApplication::translate("Archive", "The archive \"%1\" holds more than %2 entries; only the first %2 were looked at.")
        .arg(ArchiveName, QString::number(kArchiveMaxEntries));
}

QString Archive_StoppedText(const QString& ArchiveName)
{
    return QCoreApplication::translate("Archive", "The extraction of \"%1\" stopped: Cartobox is ending.").arg(ArchiveName);
}

QString FreeNames::take(const QString& Relative)
{
    // The first request for a name nothing holds returns it and primes its counter at 2.
    if (!m_next.contains(Relative) && !m_taken(Relative)) {
        m_next.insert(Relative, 2);
        return Relative;
    }
    const qsizetype slash = Relative.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = Relative.lastIndexOf(QLatin1Char('.'));
    // The number goes before the extension only when the last dot follows the last slash and does
    // not begin the file name: "a/game.smc" gives "a/game (2).smc", ".hidden" gives ".hidden (2)".
    const qsizetype cut = dot > slash + 1 ? dot : Relative.size();
    int& n = m_next[Relative];
    // Resumes at the stored counter and stores one past the name returned, so the next call starts
    // beyond it.
    for (n = std::max(n, 2);; ++n) {
        const QString candidate = Relative.left(cut) + QStringLiteral(" (%1)").arg(n) + Relative.mid(cut);
        if (!m_taken(candidate)) {
            ++n;
            return candidate;
        }
    }
}
