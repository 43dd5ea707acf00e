#include "archive/archivelimits.h"

#include <algorithm>

QString Archive_TooManyEntriesText(const QString& ArchiveName)
{
    return QStringLiteral("The archive \"") + ArchiveName +
           QStringLiteral("\" holds more than %1 entries; only the first %1 were looked at.").arg(kArchiveMaxEntries);
}

QString Archive_StoppedText(const QString& ArchiveName)
{
    return QStringLiteral("The extraction of \"") + ArchiveName + QStringLiteral("\" stopped: Cartobox is ending.");
}

QString FreeNames::take(const QString& Relative)
{
    if (!m_next.contains(Relative) && !m_taken(Relative)) {
        m_next.insert(Relative, 2);
        return Relative;
    }
    const qsizetype slash = Relative.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = Relative.lastIndexOf(QLatin1Char('.'));
    const qsizetype cut = dot > slash + 1 ? dot : Relative.size();
    int& n = m_next[Relative];
    for (n = std::max(n, 2);; ++n) {
        const QString candidate = Relative.left(cut) + QStringLiteral(" (%1)").arg(n) + Relative.mid(cut);
        if (!m_taken(candidate)) {
            ++n;
            return candidate;
        }
    }
}
