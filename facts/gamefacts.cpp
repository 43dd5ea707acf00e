#include "facts/gamefacts.h"

#include "facts/clrmamepro.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
const std::pair<const char*, Fact> kMetadatKeys[] = {
    {"developer", Fact::Developer}, {"publisher", Fact::Publisher}, {"genre", Fact::Genre},
    {"releaseyear", Fact::Year},    {"releasemonth", Fact::Month},  {"users", Fact::Players},
    {"maxusers", Fact::Players},    {"franchise", Fact::Franchise}, {"serial", Fact::Serial},
    {"esrb_rating", Fact::Rating},  {"esrb", Fact::Rating},         {"enhancement_hw", Fact::EnhancementChip},
};

// The SNES data sets' file names ("Nintendo - Super Nintendo Entertainment System.dat"); the
// Satellaview and Sufami Turbo ones hold SNES games too.
bool snesSystem(const QString& FileName)
{
    return FileName.startsWith(QLatin1String("Nintendo - Super Nintendo Entertainment System"), Qt::CaseInsensitive) ||
           FileName.startsWith(QLatin1String("Nintendo - Satellaview"), Qt::CaseInsensitive) ||
           FileName.startsWith(QLatin1String("Nintendo - Sufami Turbo"), Qt::CaseInsensitive);
}
} // namespace

bool Metadat_FieldFact(const QString& Key, Fact* Fact)
{
    for (const auto& [name, fact] : kMetadatKeys)
        if (Key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            *Fact = fact;
            return true;
        }
    return false;
}

bool MetadatIndex::addFile(const QString& Path, QString* Problem)
{
    QFile file(Path);
    const QFileInfo info(Path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        *Problem = QCoreApplication::translate("Facts", "it cannot be read");
        return false;
    }
    if (file.size() > kClrMaxBytes) {
        *Problem = QCoreApplication::translate("Facts", "it is larger than %1 MB").arg(kClrMaxBytes / (1024 * 1024));
        return false;
    }
    const QList<ClrGame> games = ClrMamePro_Read(file.readAll(), Problem);
    for (const ClrGame& game : games) {
        bool ok = false;
        const quint32 crc = game.Rom.value(QStringLiteral("crc")).toUInt(&ok, 16);
        if (!ok) continue;
        GameFacts& facts = m_byCrc[crc];
        for (auto it = game.Fields.cbegin(); it != game.Fields.cend(); ++it) {
            Fact fact;
            if (!Metadat_FieldFact(it.key(), &fact) || it.value().trimmed().isEmpty()) continue;
            // The first file that says a fact keeps it: files are read in name order.
            if (!facts.contains(fact)) facts.insert(fact, {it.value().trimmed(), FactSource::Metadat});
        }
        if (facts.isEmpty()) m_byCrc.remove(crc);
    }
    return Problem->isEmpty();
}

int MetadatIndex::addFolder(const QString& Folder, QStringList* Problems)
{
    QStringList files;
    QDirIterator walk(Folder, {QStringLiteral("*.dat")}, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (snesSystem(QFileInfo(path).fileName())) files << path;
    }
    files.sort();
    int read = 0;
    for (const QString& path : std::as_const(files)) {
        QString problem;
        if (addFile(path, &problem)) ++read;
        else Problems->append(path + QStringLiteral(": ") + problem);
    }
    return read;
}
