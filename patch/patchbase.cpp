/*
 * Finds which listed game a patch applies to, and keeps per-patch choices in the settings store.
 * PatchBase_Find reads a BPS or UPS header through Patch_Read and hands it, with the listed games,
 * to findBase, which sorts candidates into three groups and compares sizes and CRC32s; an IPS
 * patch skips the header and goes by a chosen base or a namesake. PatchBase_FactsText reads the
 * patch once and reuses its header for the same search, and PatchBase_MadeImage runs the search,
 * then Patch_Apply in memory. The chosen base and the last played CRC live in two sections keyed
 * by the patch's lower-cased folder and its file name, which the move functions carry across
 * renames.
 */
#include "patch/patchbase.h"

#include "ground/filekinds.h"
#include "ground/longwork.h"
#include "ground/modDeclarations.h"
#include "ground/modMain.h"
#include "archive/modGameImage.h"
#include "patch/modPatch.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <algorithm>

namespace {
// Gives the free functions below a tr() with its own translation context, through
// Q_DECLARE_TR_FUNCTIONS.
class PatchText {
    Q_DECLARE_TR_FUNCTIONS(PatchText)
};

// Only the last extension goes: "game.sfc.bps" gives "game.sfc". A name whose only dot is its
// first character, such as ".bps", is kept whole because dot must be above 0.
QString baseName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

// The image's size when it can be told without reading it: a plain file's, less a copier header.
std::optional<qint64> imageSizeOf(const GameFile& Game)
{
    const QString name = Game.Name.toLower();
    // An archive's inner image size cannot be known without opening it, so no size is given and
    // the caller reads it instead.
    if (name.endsWith(QLatin1String(".zip")) || name.endsWith(QLatin1String(".7z"))) return std::nullopt;
    const qint64 size = QFileInfo(Game.path()).size();
    // A size of 1024·k + 512 is taken to carry a 512-byte copier header: 1049088 bytes gives
    // 1048576, while 1048576 stays as it is.
    return size % 1024 == 512 ? size - 512 : size;
}

std::optional<std::uint32_t> crcOf(const GameFile& Game, const KeptCrc& Kept)
{
    // A kept CRC spares reading the image; without one, the image is streamed chunk by chunk from
    // GameImage_Read into crc32_z.
    if (Kept)
        if (const std::optional<std::uint32_t> kept = Kept(Game)) return kept;
    // crc32_z with no data gives the starting CRC value to feed the chunks into.
    uLong crc = crc32_z(0, nullptr, 0);
    if (!GameImage_Read(Game.path(), true, [&crc](const char* data, qint64 size) {
            crc = crc32_z(crc, reinterpret_cast<const Bytef*>(data), z_size_t(size));
            return true;
        }))
        return std::nullopt;
    return std::uint32_t(crc);
}

// The folder is lower-cased, so folders differing only in case share one section; the patch's file
// name is the key inside it.
QString chosenSection(const GameFile& Patch) { return QStringLiteral("Patch Bases\\") + Patch.Folder.toLower(); }
QString playedSection(const GameFile& Patch) { return QStringLiteral("Patch Base CRCs\\") + Patch.Folder.toLower(); }

// The search, once the patch's header is known (Info: its own for BPS and UPS; unused for IPS).
PatchBase findBase(const GameFile& Patch, PatchFormat Format, const PatchInfo& Info, const QList<GameFile>& Listed, const KeptCrc& Kept,
                   LongWork* Work = nullptr)
{
    PatchBase found;
    const QString name = baseName(Patch.Name);
    // Beside the patch under its name first, then its folder, then the other folders.
    QList<GameFile> beside, folder, elsewhere;
    // Patch files are never candidates. A game in the patch's folder goes to beside when its name
    // without the last extension matches the patch's, case ignored: "Game.sfc" beside "game.bps".
    for (const GameFile& game : Listed) {
        if (IsPatchFileName(game.Name)) continue;
        if (game.Folder != Patch.Folder) elsewhere << game;
        else if (baseName(game.Name).compare(name, Qt::CaseInsensitive) == 0) beside << game;
        else folder << game;
    }
    // Info is not looked at for IPS. The chosen base wins only while it is still a regular file;
    // otherwise the first namesake is taken.
    if (Format == PatchFormat::Ips) {
        // The one the user chose, while it is there; else the game of its name beside it.
        if (const QString chosen = GetSetting(AppTitle, chosenSection(Patch), Patch.Name, QString()); !chosen.isEmpty() && IsRegularFile(chosen))
            found.Base = GameFile::ofPath(chosen);
        else if (!beside.isEmpty()) found.Base = beside.first();
        else
            found.Why = PatchText::tr("an IPS patch does not name its base: no game called \"%1\" is beside it (choose one with the "
                                      "game menu's \"Patch Base...\")").arg(name);
        return found;
    }
    // A header that did not read marks the patch unreadable and ends the search before any game is
    // read.
    if (!Info.Error.isEmpty()) {
        found.Unreadable = true;
        found.Why = PatchText::tr("the patch cannot be read: %1").arg(Info.Error);
        return found;
    }
    // From here on Named, SourceCrc and SourceSize are handed back whether or not a base turns up.
    found.Named = true;
    found.SourceCrc = Info.SourceCrc;
    found.SourceSize = Info.SourceSize;
    // The game of its name beside it, when it is not the base, is another version of it: said so.
    std::optional<std::uint32_t> namesakeCrc;
    bool namesakeRead = false;
    const qint64 total = beside.size() + folder.size() + elsewhere.size();
    qint64 done = 0;
    // The groups are walked in order and the first CRC match wins, so a matching namesake is
    // preferred over any copy elsewhere.
    for (const QList<GameFile>* candidates : {&beside, &folder, &elsewhere})
        for (const GameFile& game : *candidates) {
            if (Work) {
                // A stop returns an empty PatchBase, so Why is empty too.
                if (Work->stopped()) return PatchBase{};
                Work->progress(done++, total, game.Name);
            }
            // A plain file of another size is passed over unread.
            if (const std::optional<qint64> size = imageSizeOf(game); size && *size != Info.SourceSize) continue;
            const std::optional<std::uint32_t> crc = crcOf(game, Kept);
            if (crc == Info.SourceCrc) {
                found.Base = game;
                return found;
            }
            // The first namesake's CRC is noted here so that it is not read a second time for the
            // message below.
            if (!beside.isEmpty() && game == beside.first()) {
                namesakeCrc = crc;
                namesakeRead = true;
            }
        }
    if (!beside.isEmpty() && !namesakeRead) namesakeCrc = crcOf(beside.first(), Kept); // passed over by its size
    // When the namesake's CRC could not be read either, the general message below is given.
    if (namesakeCrc) {
        found.Why = PatchText::tr("%1 beside it is another version of the game it was made for: expected CRC %2, found %3")
                        .arg(beside.first().Name, Patch_CrcText(Info.SourceCrc), Patch_CrcText(*namesakeCrc));
        return found;
    }
    found.Why = PatchText::tr("its base, an image of CRC %1 and %2 bytes, is not among the listed games")
                    .arg(Patch_CrcText(Info.SourceCrc), QString::number(Info.SourceSize));
    return found;
}
} // namespace

QString PatchBase_Chosen(const GameFile& Patch) { return GetSetting(AppTitle, chosenSection(Patch), Patch.Name, QString()); }

void PatchBase_Choose(const GameFile& Patch, const QString& BasePath)
{
    // An empty path removes the entry rather than storing an empty one.
    if (BasePath.isEmpty()) RemoveSetting(AppTitle, chosenSection(Patch), Patch.Name);
    else SaveSetting(AppTitle, chosenSection(Patch), Patch.Name, BasePath);
}

QByteArray PatchBase_MadeImage(const GameFile& Patch, const QList<GameFile>& Listed, const KeptCrc& Kept)
{
    const PatchBase base = PatchBase_Find(Patch, Listed, Kept);
    QByteArray patch, image;
    // A missing base or an unreadable patch file gives an empty result before any image is read.
    if (base.Base.isEmpty() || !Patch_ReadFile(Patch.path(), &patch).isEmpty()) return {};
    // A failed read of the base and a failed Patch_Apply both give an empty array, since Output is
    // empty on failure.
    return GameImage_ReadWhole(base.Base.path(), true, &image) ? Patch_Apply(patch, Patch_FormatOfName(Patch.Name), image).Output : QByteArray();
}

QString PatchBase_FactsText(const GameFile& Patch, const QList<GameFile>& Listed, PatchBase* Found, const KeptCrc& Kept)
{
    const PatchFormat format = Patch_FormatOfName(Patch.Name);
    QByteArray bytes;
    // The read error is kept aside; the size line is still written, from bytes.size().
    const QString unread = Patch_ReadFile(Patch.path(), &bytes);
    // The values in one column, whatever the language's labels.
    const QStringList labels = LabelColumn({PatchText::tr("Patch:"), PatchText::tr("Made for:"), PatchText::tr("Makes:"),
                                            PatchText::tr("Records:"), PatchText::tr("Metadata:"), PatchText::tr("Base:")},
                                           2);
    QString text = labels[0] + PatchText::tr("%1, %2 bytes").arg(Patch_FormatName(format), QString::number(bytes.size())) +
                   QStringLiteral("\n\n");
    const PatchInfo info = Patch_Read(bytes, format);
    if (!unread.isEmpty() || !info.Error.isEmpty())
        return text + PatchText::tr("It cannot be played: %1.").arg(unread.isEmpty() ? info.Error : unread);
    // Patches with their own CRCs show the expected and the made image. Any other format shows its
    // record count.
    if (info.HasCrcs) {
        text += labels[1] + PatchText::tr("CRC %1, %2 bytes").arg(Patch_CrcText(info.SourceCrc), QString::number(info.SourceSize)) +
                QStringLiteral("\n\n");
        text += labels[2] + PatchText::tr("CRC %1, %2 bytes").arg(Patch_CrcText(info.TargetCrc), QString::number(info.TargetSize)) +
                QStringLiteral("\n\n");
    } else {
        text += labels[3] + QString::number(info.Records) + QStringLiteral("\n\n");
    }
    // Metadata made only of whitespace shows no line.
    if (!info.Metadata.trimmed().isEmpty()) text += labels[4] + info.Metadata.trimmed() + QStringLiteral("\n\n");
    // The patch read once: its header is what the search needs.
    const PatchBase base = findBase(Patch, format, info, Listed, Kept);
    if (Found) *Found = base;
    text += labels[5] + (base.Base.isEmpty() ? PatchText::tr("not found: %1").arg(base.Why) : base.Base.path());
    return text;
}

void PatchBase_BaseMoved(const QString& From, const QString& To)
{
    const QString folder = GameFile::ofPath(From).Folder;
    // Only the moved game's own folder is searched. Each key there is a patch file name, and only
    // a chosen path exactly equal to From is re-pointed to To.
    for (const QString& patch : GetSettingKeys(AppTitle, chosenSection({folder, QString()})))
        if (PatchBase_Chosen({folder, patch}) == From) PatchBase_Choose({folder, patch}, To);
}

void PatchBase_PatchMoved(const GameFile& From, const GameFile& To)
{
    // The entry is removed under the old name, then saved under the new one.
    if (const QString chosen = PatchBase_Chosen(From); !chosen.isEmpty()) {
        PatchBase_Choose(From, QString());
        PatchBase_Choose(To, chosen);
    }
    if (const std::optional<std::uint32_t> played = PatchBase_PlayedCrc(From)) {
        PatchBase_KeepPlayedCrc(From, std::nullopt);
        PatchBase_KeepPlayedCrc(To, played);
    }
}

std::optional<std::uint32_t> PatchBase_PlayedCrc(const GameFile& Patch)
{
    const QString text = GetSetting(AppTitle, playedSection(Patch), Patch.Name, QString());
    bool ok = false;
    // The text must start with lower-case "0x": "0x1234abcd" gives 0x1234abcd, while "1234abcd", a
    // bad hex tail or a value above 32 bits give none.
    const qulonglong crc = text.startsWith(QLatin1String("0x")) ? text.mid(2).toULongLong(&ok, 16) : 0;
    // A damaged entry is as good as none: the next play keeps a new one.
    if (!ok || crc > 0xffffffffULL) return std::nullopt;
    return std::uint32_t(crc);
}

void PatchBase_KeepPlayedCrc(const GameFile& Patch, std::optional<std::uint32_t> Crc)
{
    // Stored in the "0x" text form that PatchBase_PlayedCrc parses back.
    if (!Crc) RemoveSetting(AppTitle, playedSection(Patch), Patch.Name);
    else SaveSetting(AppTitle, playedSection(Patch), Patch.Name, Patch_CrcText(*Crc));
}

bool HasPatchesBeside(const QString& GamePath)
{
    const QFileInfo game(GamePath);
    // For "game.sfc" the stem is "game", so "game.bps" and "game.sfc.ips" both count.
    const QString stem = game.completeBaseName(), name = game.fileName();
    const QDir folder = game.dir();
    // Hidden and system entries are listed too, so such a patch file still counts.
    for (const QString& entry : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        for (const QString& start : {stem + QLatin1Char('.'), name + QLatin1Char('.')}) {
            if (!entry.startsWith(start, Qt::CaseInsensitive)) continue;
            const QString extension = entry.mid(start.size()).toLower();
            if (extension == QLatin1String("bps") || extension == QLatin1String("ups") || extension == QLatin1String("ips")) return true;
            // "ips" followed by one or more digits also counts: "ips1" and "ips12" match, "ipsx"
            // does not.
            if (extension.startsWith(QLatin1String("ips")) && extension.size() > 3 &&
                std::all_of(extension.begin() + 3, extension.end(), [](QChar c) { return c.isDigit(); }))
                return true;
        }
    }
    return false;
}

PatchBase PatchBase_Find(const GameFile& Patch, const QList<GameFile>& Listed, const KeptCrc& Kept, LongWork* Work)
{
    const PatchFormat format = Patch_FormatOfName(Patch.Name);
    PatchInfo info;
    // An IPS file is never opened here, since findBase does not use its header.
    if (format != PatchFormat::Ips) {
        // BPS and UPS: the header says which image.
        QByteArray bytes;
        const QString unread = Patch_ReadFile(Patch.path(), &bytes);
        info = Patch_Read(bytes, format);
        // A read error replaces the header's error, so findBase reports why the file could not be
        // read.
        if (!unread.isEmpty()) info.Error = unread;
    }
    return findBase(Patch, format, info, Listed, Kept, Work);
}
