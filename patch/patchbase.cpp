#include "patch/patchbase.h"

#include "app/filekinds.h"
#include "app/modDeclarations.h"
#include "archive/modGameImage.h"
#include "patch/modPatch.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <algorithm>

namespace {
QString baseName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

// The image's size when it can be told without reading it: a plain file's, less a copier header.
std::optional<qint64> imageSizeOf(const GameFile& Game)
{
    const QString name = Game.Name.toLower();
    if (name.endsWith(QLatin1String(".zip")) || name.endsWith(QLatin1String(".7z"))) return std::nullopt;
    const qint64 size = QFileInfo(Game.path()).size();
    return size % 1024 == 512 ? size - 512 : size;
}

std::optional<std::uint32_t> crcOf(const GameFile& Game, const KeptCrc& Kept)
{
    if (Kept)
        if (const std::optional<std::uint32_t> kept = Kept(Game)) return kept;
    uLong crc = crc32_z(0, nullptr, 0);
    if (!GameImage_Read(Game.path(), true, [&crc](const char* data, qint64 size) {
            crc = crc32_z(crc, reinterpret_cast<const Bytef*>(data), z_size_t(size));
            return true;
        }))
        return std::nullopt;
    return std::uint32_t(crc);
}
} // namespace

bool PatchBase_IsPatchName(const QString& FileName) { return IsPatchFileName(FileName); }

namespace {
QString chosenSection(const GameFile& Patch) { return QStringLiteral("Patch Bases\\") + Patch.Folder.toLower(); }
} // namespace

QString PatchBase_Chosen(const GameFile& Patch) { return GetSetting(AppTitle, chosenSection(Patch), Patch.Name, QString()); }

void PatchBase_Choose(const GameFile& Patch, const QString& BasePath)
{
    if (BasePath.isEmpty()) RemoveSetting(AppTitle, chosenSection(Patch), Patch.Name);
    else SaveSetting(AppTitle, chosenSection(Patch), Patch.Name, BasePath);
}

QString PatchBase_FactsText(const GameFile& Patch, const QList<GameFile>& Listed, GameFile* Base)
{
    const PatchFormat format = Patch_FormatOfName(Patch.Name);
    QFile file(Patch.path());
    QByteArray bytes;
    if (IsRegularFile(Patch.path()) && file.open(QIODevice::ReadOnly) && file.size() <= kPatchMaxSize) bytes = file.readAll();
    QString text = QStringLiteral("Patch:     ") + Patch_FormatName(format) + QStringLiteral(", %1 bytes").arg(bytes.size()) +
                   QStringLiteral("\n\n");
    const PatchInfo info = Patch_Read(bytes, format);
    if (!info.Error.isEmpty()) return text + QStringLiteral("It cannot be played: ") + info.Error + QLatin1Char('.');
    if (info.HasCrcs) {
        text += QStringLiteral("Made for:  CRC ") + Patch_CrcText(info.SourceCrc) + QStringLiteral(", %1 bytes\n\n").arg(info.SourceSize);
        text += QStringLiteral("Makes:     CRC ") + Patch_CrcText(info.TargetCrc) + QStringLiteral(", %1 bytes\n\n").arg(info.TargetSize);
    } else {
        text += QStringLiteral("Records:   %1\n\n").arg(info.Records);
    }
    if (!info.Metadata.trimmed().isEmpty()) text += QStringLiteral("Metadata:  ") + info.Metadata.trimmed() + QStringLiteral("\n\n");
    const PatchBase base = PatchBase_Find(Patch, Listed);
    if (Base) *Base = base.Base;
    text += base.Base.isEmpty() ? QStringLiteral("Base:      not found: ") + base.Why : QStringLiteral("Base:      ") + base.Base.path();
    return text;
}

void PatchBase_BaseMoved(const QString& From, const QString& To)
{
    const qsizetype slash = From.lastIndexOf(QLatin1Char('/'));
    const GameFile folder{From.left(slash + 1), QString()};
    for (const QString& patch : GetSettingKeys(AppTitle, chosenSection(folder)))
        if (PatchBase_Chosen({folder.Folder, patch}) == From) PatchBase_Choose({folder.Folder, patch}, To);
}

bool HasPatchesBeside(const QString& GamePath)
{
    const QFileInfo game(GamePath);
    const QString stem = game.completeBaseName(), name = game.fileName();
    const QDir folder = game.dir();
    for (const QString& entry : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        for (const QString& start : {stem + QLatin1Char('.'), name + QLatin1Char('.')}) {
            if (!entry.startsWith(start, Qt::CaseInsensitive)) continue;
            const QString extension = entry.mid(start.size()).toLower();
            if (extension == QLatin1String("bps") || extension == QLatin1String("ups") || extension == QLatin1String("ips")) return true;
            if (extension.startsWith(QLatin1String("ips")) && extension.size() > 3 &&
                std::all_of(extension.begin() + 3, extension.end(), [](QChar c) { return c.isDigit(); }))
                return true;
        }
    }
    return false;
}

PatchBase PatchBase_Find(const GameFile& Patch, const QList<GameFile>& Listed, const KeptCrc& Kept)
{
    PatchBase found;
    const PatchFormat format = Patch_FormatOfName(Patch.Name);
    const QString name = baseName(Patch.Name);
    // Beside the patch under its name first, then its folder, then the other folders.
    QList<GameFile> candidates;
    for (const GameFile& game : Listed)
        if (!PatchBase_IsPatchName(game.Name) && game.Folder == Patch.Folder && baseName(game.Name).compare(name, Qt::CaseInsensitive) == 0)
            candidates << game;
    if (format == PatchFormat::Ips) {
        // The one the user chose, while it is there; else the game of its name beside it.
        if (const QString chosen = PatchBase_Chosen(Patch); !chosen.isEmpty() && IsRegularFile(chosen)) {
            const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
            found.Base = GameFile{chosen.left(slash + 1), chosen.mid(slash + 1)};
            return found;
        }
        if (!candidates.isEmpty()) found.Base = candidates.first();
        else
            found.Why = QStringLiteral("an IPS patch does not name its base: no game called \"") + name +
                        QStringLiteral("\" is beside it (choose one with the game menu's \"Patch Base...\")");
        return found;
    }
    // BPS and UPS: the header says which image (only its first bytes and its end are needed).
    QFile file(Patch.path());
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kPatchMaxSize) bytes = file.readAll();
    const PatchInfo info = Patch_Read(bytes, format);
    if (!info.Error.isEmpty()) {
        found.Why = QStringLiteral("the patch cannot be read: ") + info.Error;
        return found;
    }
    found.Named = true;
    found.SourceCrc = info.SourceCrc;
    found.SourceSize = info.SourceSize;
    // The game of its name beside it, when it is not the base: another version of it, said so.
    const std::optional<GameFile> namesake = candidates.isEmpty() ? std::nullopt : std::optional<GameFile>(candidates.first());
    for (const GameFile& game : Listed)
        if (!PatchBase_IsPatchName(game.Name) && game.Folder == Patch.Folder && !candidates.contains(game)) candidates << game;
    for (const GameFile& game : Listed)
        if (!PatchBase_IsPatchName(game.Name) && game.Folder != Patch.Folder) candidates << game;
    for (const GameFile& game : std::as_const(candidates)) {
        // A plain file of another size is passed over unread.
        if (const std::optional<qint64> size = imageSizeOf(game); size && *size != info.SourceSize) continue;
        if (crcOf(game, Kept) == info.SourceCrc) {
            found.Base = game;
            return found;
        }
    }
    if (namesake)
        if (const std::optional<std::uint32_t> crc = crcOf(*namesake, Kept)) {
            found.Why = namesake->Name + QStringLiteral(" beside it is another version of the game it was made for: expected CRC ") +
                        Patch_CrcText(info.SourceCrc) + QStringLiteral(", found ") + Patch_CrcText(*crc);
            return found;
        }
    found.Why = QStringLiteral("its base, an image of CRC ") + Patch_CrcText(info.SourceCrc) + QStringLiteral(" and %1 bytes, is not among the listed games").arg(info.SourceSize);
    return found;
}
