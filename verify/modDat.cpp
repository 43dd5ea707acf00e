/*
 * Loads Logiqx-style XML DAT files into a DatSet and looks ROMs up by hash. add streams one file
 * with QXmlStreamReader, appending games to flat tables (NUL-terminated UTF-8 names in m_names,
 * their offsets in m_gameNameAt, the owning DAT in m_gameDat) and ROMs to m_roms. A file that
 * fails rolls every table back to its earlier size. After each successful add, index rebuilds
 * three sorted index arrays, which find searches by SHA-1, then MD5, then CRC32 with size;
 * gameName and datName turn a ROM's Game number back into text.
 */
#include "verify/modDat.h"

#include "ground/filekinds.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>

bool DatSet::add(const QString& FileName, QString* Error)
{
    auto fail = [&](const QString& why) {
        if (Error) *Error = why;
        return false;
    };
    // Checks run before any parsing: not a file, over kDatLimit, unopenable, then too many DATs;
    // each one sets Error and returns false.
    if (!IsRegularFile(FileName)) return fail(QCoreApplication::translate("DatSet", "%1 is not a file that can be read.").arg(FileName));
    QFile file(FileName);
    if (file.size() > kDatLimit)
        return fail(QCoreApplication::translate("DatSet", "%1 is %2 MB; a DAT file larger than %3 MB is not read.")
                        .arg(FileName, QString::number(file.size() / (1024 * 1024)), QString::number(kDatLimit / (1024 * 1024))));
    if (!file.open(QIODevice::ReadOnly)) return fail(QCoreApplication::translate("DatSet", "%1 cannot be read: %2").arg(FileName, file.errorString()));
    // Each game stores its DAT index as a uint16_t, so the count of DATs is capped to fit it.
    if (m_datNames.size() >= 65535) return fail(QCoreApplication::translate("DatSet", "Too many DAT files."));

    // Read into the tables' ends; taken back whole when the file proves bad.
    const std::size_t romsBefore = m_roms.size(), gamesBefore = m_gameNameAt.size();
    const qsizetype namesBefore = m_names.size();
    const bool md5Before = m_md5Only;
    const auto dat = std::uint16_t(m_datNames.size());
    QString datName;
    QXmlStreamReader xml(&file);
    bool rootSeen = false, inHeader = false;
    // How deep the reader is, and at which depth the open <game> is (0: none): a <rom> counts
    // only inside a game, never for the one before it.
    int depth = 0, gameDepth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // An end tag at the game's own depth closes the game before depth drops, so a later
            // <rom> outside any game is ignored.
            if (depth == gameDepth) gameDepth = 0;
            --depth;
        }
        // Depth rises only on start tags, and a document nested past kDatMaxDepth is rejected
        // instead of being walked.
        if (token == QXmlStreamReader::StartElement && ++depth > kDatMaxDepth) {
            xml.raiseError(QCoreApplication::translate("DatSet", "its elements are nested deeper than %1 levels, which no DAT needs").arg(kDatMaxDepth));
            break;
        }
        if (token == QXmlStreamReader::DTD) {
            // Older DATs name the Logiqx DTD; one that declares entities is how an XML file
            // grows a billion-fold or reads other files, and no DAT needs that.
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty()) {
                xml.raiseError(QCoreApplication::translate("DatSet", "it declares entities in its DOCTYPE, which a DAT file does not need"));
                break;
            }
            continue;
        }
        // Any entity reference left in the text is refused as well.
        if (token == QXmlStreamReader::EntityReference) {
            xml.raiseError(QCoreApplication::translate("DatSet", "it refers to an entity \"%1\"").arg(xml.name()));
            break;
        }
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("header")) inHeader = false;
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        // The first start element decides the whole file: anything but <datafile> fails it.
        if (!rootSeen) {
            rootSeen = true;
            if (name != QLatin1String("datafile")) {
                xml.raiseError(QCoreApplication::translate("DatSet", "it is not a DAT file (its first element is <%1>)").arg(name));
                break;
            }
            continue;
        }
        if (name == QLatin1String("header")) {
            inHeader = true;
        } else if (inHeader && name == QLatin1String("name")) {
            // Only a <name> inside <header> names the DAT, with whitespace collapsed by
            // simplified; a later one replaces an earlier one.
            datName = xml.readElementText().simplified();
            --depth; // the reader is on its end
        } else if (name == QLatin1String("game") || name == QLatin1String("machine")) {
            // Caps keep game counts and name offsets within the uint32_t values the tables store.
            if (m_gameNameAt.size() >= 0xFFFFFFF0u || m_names.size() > 0x7FFFFFF0) {
                xml.raiseError(QCoreApplication::translate("DatSet", "it holds too many games"));
                break;
            }
            gameDepth = depth;
            // The name starts at the current end of m_names and is followed by a NUL, which
            // gameName relies on. A game without a name attribute stores an empty string.
            m_gameNameAt.push_back(std::uint32_t(m_names.size()));
            m_gameDat.push_back(dat);
            m_names += xml.attributes().value(QLatin1String("name")).toUtf8();
            m_names += '\0';
        } else if (name == QLatin1String("rom") && gameDepth > 0 && m_gameNameAt.size() > gamesBefore) {
            const QXmlStreamAttributes attributes = xml.attributes();
            DatRom rom;
            // A ROM belongs to the most recently opened game, identified by its index in
            // m_gameNameAt.
            rom.Game = std::uint32_t(m_gameNameAt.size() - 1);
            bool ok = false;
            const qint64 size = attributes.value(QLatin1String("size")).toLongLong(&ok);
            // An unparsable or negative size is not stored, so rom.Size keeps its default.
            if (ok && size >= 0) rom.Size = size;
            const uint crc = attributes.value(QLatin1String("crc")).toUInt(&ok, 16);
            // The CRC must parse as hex with at most 8 digits: "1a2b3c4d" is taken, but a 9-digit
            // value is not.
            if (ok && attributes.value(QLatin1String("crc")).size() <= 8) {
                rom.Crc32 = crc;
                rom.Has |= kHasCrc;
            }
            if (Dat_FromHex(attributes.value(QLatin1String("sha1")), rom.Sha1)) rom.Has |= kHasSha1;
            if (Dat_FromHex(attributes.value(QLatin1String("md5")), rom.Md5)) rom.Has |= kHasMd5;
            rom.BadDump = attributes.value(QLatin1String("status")) == QLatin1String("baddump");
            if (rom.Has == 0) continue; // nothing to know it by
            // Records that some ROM can be matched by MD5 but not by SHA-1; the flag is restored
            // if this file is rolled back.
            if (!(rom.Has & kHasSha1) && (rom.Has & kHasMd5)) m_md5Only = true;
            m_roms.push_back(rom);
        }
    }
    if (!xml.hasError() && !rootSeen) xml.raiseError(QCoreApplication::translate("DatSet", "it holds no DAT"));
    if (xml.hasError()) {
        // Rolls back to the sizes taken before reading, so a failed file leaves the set as it was.
        m_roms.resize(romsBefore);
        m_gameNameAt.resize(gamesBefore);
        m_gameDat.resize(gamesBefore);
        m_names.truncate(namesBefore);
        m_md5Only = md5Before;
        return fail(QCoreApplication::translate("DatSet", "%1 was not read: %2 (line %3).").arg(FileName, xml.errorString(), QString::number(xml.lineNumber())));
    }
    // Falls back to the file's own name when the header gives none.
    m_datNames << (datName.isEmpty() ? QFileInfo(FileName).fileName() : datName);
    m_files << FileName;
    m_names.squeeze();
    m_roms.shrink_to_fit();
    // Rebuilds the index over all ROMs, not only the new ones, so each add re-sorts everything.
    index();
    return true;
}

void DatSet::index()
{
    m_bySha1.clear();
    m_byMd5.clear();
    m_byCrc.clear();
    for (std::uint32_t i = 0; i < m_roms.size(); ++i) {
        // Each ROM goes into exactly one index, chosen by its strongest hash: SHA-1, else MD5,
        // else CRC32.
        if (m_roms[i].Has & kHasSha1) m_bySha1.push_back(i);
        else if (m_roms[i].Has & kHasMd5) m_byMd5.push_back(i);
        else m_byCrc.push_back(i);
    }
    std::sort(m_bySha1.begin(), m_bySha1.end(), [&](std::uint32_t a, std::uint32_t b) { return m_roms[a].Sha1 < m_roms[b].Sha1; });
    std::sort(m_byMd5.begin(), m_byMd5.end(), [&](std::uint32_t a, std::uint32_t b) { return m_roms[a].Md5 < m_roms[b].Md5; });
    std::sort(m_byCrc.begin(), m_byCrc.end(), [&](std::uint32_t a, std::uint32_t b) { return m_roms[a].Crc32 < m_roms[b].Crc32; });
    for (auto* list : {&m_bySha1, &m_byMd5, &m_byCrc}) list->shrink_to_fit();
}

// Because a ROM sits only in the index of its strongest hash, one with a SHA-1 in the DAT can be
// found only by SHA-1, and CRC matching covers only ROMs that have neither SHA-1 nor MD5.
const DatRom* DatSet::find(std::uint32_t Crc32, const std::array<std::uint8_t, 20>& Sha1, const std::array<std::uint8_t, 16>* Md5,
                           qint64 Size) const
{
    {
        const auto it = std::lower_bound(m_bySha1.begin(), m_bySha1.end(), Sha1,
                                         [&](std::uint32_t at, const auto& key) { return m_roms[at].Sha1 < key; });
        // lower_bound gives the first candidate in sort order, and it is returned if its hash is
        // equal, so among duplicates that first one wins.
        if (it != m_bySha1.end() && m_roms[*it].Sha1 == Sha1) return &m_roms[*it];
    }
    if (Md5) {
        const auto it = std::lower_bound(m_byMd5.begin(), m_byMd5.end(), *Md5,
                                         [&](std::uint32_t at, const auto& key) { return m_roms[at].Md5 < key; });
        if (it != m_byMd5.end() && m_roms[*it].Md5 == *Md5) return &m_roms[*it];
    }
    // CRC32 alone is weak: the size must agree too.
    auto it = std::lower_bound(m_byCrc.begin(), m_byCrc.end(), Crc32, [&](std::uint32_t at, std::uint32_t key) { return m_roms[at].Crc32 < key; });
    for (; it != m_byCrc.end() && m_roms[*it].Crc32 == Crc32; ++it)
        if (m_roms[*it].Size < 0 || m_roms[*it].Size == Size) return &m_roms[*it];
    return nullptr;
}

QString DatSet::gameName(std::uint32_t Game) const
{
    if (Game >= m_gameNameAt.size()) return QString();
    // Reads up to the NUL written after the name in add.
    return QString::fromUtf8(m_names.constData() + m_gameNameAt[Game]);
}

QString DatSet::datName(std::uint32_t Game) const
{
    if (Game >= m_gameDat.size()) return QString();
    // QStringList::value returns an empty string for an out-of-range DAT index.
    return m_datNames.value(m_gameDat[Game]);
}
