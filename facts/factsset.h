#pragma once
// Every facts file found, read into one set that answers for an image by its hashes: the sources
// asked in their order of precedence (GameDataBase, RetroArch's database, metadat), each fact
// from the first that has it. No widgets.

#include "facts/factsources.h"
#include "facts/gamefacts.h"
#include "facts/retroarchdb.h"

#include <QByteArray>
#include <QStringList>

// An image as the sources know it: of the image without its copier header.
struct ImageKey {
    QByteArray Sha1; // 20 raw bytes
    quint32 Crc = 0;
    qint64 Size = -1;
};

class FactsSet {
public:
    // Reads the files; Problems gets a line per file that could not be read whole (its path and
    // why). The number of files read whole.
    int load(const QList<FactsFile>& Files, QStringList* Problems);
    GameFacts factsOf(const ImageKey& Image) const;
    bool isEmpty() const { return m_retroArch.size() == 0 && m_metadat.size() == 0 && m_gameDataBase.size() == 0; }

private:
    RetroArchDbIndex m_retroArch;
    MetadatIndex m_metadat;
    GameDataBaseIndex m_gameDataBase;
};

// Facts merged in precedence: each fact from the first of Sources that has it.
GameFacts Facts_Merged(const QList<GameFacts>& Sources);
