#include "facts/retroarchdb.h"

#include <QCoreApplication>

int RetroArchDb_Read(const QByteArray& Bytes, const std::function<void(RdbRecord&&)>& Record, QString* Error)
{
    int read = 0;
    switch (RetroArchDb_Decode(Bytes, Record, &read)) {
    case RdbStop::End: Error->clear(); break;
    case RdbStop::NotADatabase: *Error = QCoreApplication::translate("Facts", "it is not a RetroArch database"); break;
    case RdbStop::Cut: *Error = QCoreApplication::translate("Facts", "it is cut short after %1 records").arg(read); break;
    case RdbStop::NotAMap: *Error = QCoreApplication::translate("Facts", "record %1 is not a map of fields").arg(read + 1); break;
    case RdbStop::Damaged: *Error = QCoreApplication::translate("Facts", "record %1 is damaged").arg(read + 1); break;
    }
    return read;
}

bool RetroArchDbIndex::addFile(const QString& Path, QString* Problem)
{
    QByteArray bytes;
    if (!Facts_ReadFile(Path, kRdbMaxBytes, &bytes, Problem)) return false;
    // Equal values (a maker, a genre) share one text: thousands of records name a few hundred.
    QHash<QString, QString> texts;
    RetroArchDb_Read(
        bytes,
        [&](RdbRecord&& record) {
            if (!record.HasCrc && record.Sha1.isEmpty()) return;
            for (SourcedFact& fact : record.Facts) fact.Value = *texts.insert(fact.Value, fact.Value);
            const int at = int(m_records.size());
            if (!record.Sha1.isEmpty()) m_bySha1.insert(record.Sha1, at);
            if (record.HasCrc) m_byCrc.insert(record.Crc, at);
            m_records.append(std::move(record));
        },
        Problem);
    return Problem->isEmpty();
}

GameFacts RetroArchDbIndex::factsOf(const QByteArray& Sha1, quint32 Crc, qint64 Size) const
{
    if (const auto it = m_bySha1.constFind(Sha1); !Sha1.isEmpty() && it != m_bySha1.cend()) return m_records[*it].Facts;
    // A record without a SHA-1 (or a game whose SHA-1 is not known) is matched by its CRC32 and
    // size; a record with a SHA-1 only by it.
    for (auto it = m_byCrc.constFind(Crc); it != m_byCrc.cend() && it.key() == Crc; ++it) {
        const RdbRecord& record = m_records[*it];
        if ((record.Sha1.isEmpty() || Sha1.isEmpty()) && (record.Size < 0 || record.Size == Size)) return record.Facts;
    }
    return {};
}
