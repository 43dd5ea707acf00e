#include "facts/factsset.h"

#include <malloc.h>

int FactsSet::load(const QList<FactsFile>& Files, QStringList* Problems)
{
    int read = 0;
    for (const FactsFile& file : Files) {
        QString problem;
        bool whole = false;
        switch (file.Kind) {
        case FactsFileKind::RetroArchDatabase: whole = m_retroArch.addFile(file.Path, &problem); break;
        case FactsFileKind::Metadat: whole = m_metadat.addFile(file.Path, &problem); break;
        case FactsFileKind::GameDataBase: whole = m_gameDataBase.addFile(file.Path, &problem); break;
        }
        if (whole) ++read;
        else Problems->append(file.Path + QStringLiteral(": ") + problem);
    }
    // The readers' scratch (the parsed files, hundreds of small pieces) back to the system: the
    // set is read once in a while and kept for long.
    malloc_trim(0);
    return read;
}

GameFacts FactsSet::factsOf(const ImageKey& Image) const
{
    return Facts_Merged({Image.Sha1.isEmpty() ? GameFacts() : m_gameDataBase.factsOf(QString::fromLatin1(Image.Sha1.toHex())),
                         m_retroArch.factsOf(Image.Sha1, Image.Crc, Image.Size), m_metadat.factsOf(Image.Crc, Image.Size)});
}

GameFacts Facts_Merged(const QList<GameFacts>& Sources)
{
    GameFacts merged;
    for (const GameFacts& source : Sources)
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            if (!merged.contains(it.key())) merged.insert(it.key(), it.value());
    return merged;
}
