#include "rominfo/modRomRoutines.h"

#include "ground/filekinds.h"
#include "ground/modMain.h"
#include "rominfo/clsRomInfo.h"
#include "settings/modSettings.h"


namespace {

// The header title of a file; "" when it has none or cannot be read.
QString headerTitle(const QString& path)
{
    RomFile file(path);
    const std::optional<RomHeader> header = FindRomHeader(file);
    return header ? RomHeaderTitle(*header) : QString();
}

} // namespace

QString ReadInternalTitle(const QString& path)
{
    QString title;
    QString name = path;
    // A patch's bytes are no image: its caption comes from its name, as for a file without one.
    if (IsArchiveFileName(path) || IsPatchFileName(path))
        name = GetFileName(path); // archives are not opened here
    else
        title = headerTitle(path);

    QString caption = FormatCaption(title);
    if (!caption.isEmpty()) return caption;

    // The name alone, never the folder in front of it, makes the caption.
    return NameCaption(GetFileName(name));
}

QString NameCaption(const QString& FileName)
{
    if (Settings.UseBaseFilenames == 1) {
        const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
        return FormatCaption(dot < 0 ? FileName : FileName.left(dot));
    }
    return FileNameCaption(FileName);
}

QString FileNameCaption(const QString& FileName)
{
    // ";" separates stored fields, so a caption never holds one.
    return QStringLiteral("*") + QString(FileName).replace(QLatin1Char(';'), QLatin1Char(','));
}
