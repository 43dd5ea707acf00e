/*
 * Fills the table of picture formats a snapshot may have, and reads the start-up command line: the
 * test for debug mode, the test for fullscreen, and joining the argument list back into one
 * string.
 */
#include "ground/modDeclarations.h"

#include <QStringList>

bool DebugMode = false;
std::array<ImageType, 4> ImageTypes;

void ImageTypes_Fill()
{
    ImageTypes[0] = {QStringLiteral("Bitmap Image (*.bmp)"), QStringLiteral("bmp")};
    ImageTypes[1] = {QStringLiteral("GIF Image (*.gif)"), QStringLiteral("gif")};
    ImageTypes[2] = {QStringLiteral("JPEG Image (*.jpg)"), QStringLiteral("jpg")};
    // Today's emulators take their screenshots as PNG; last, so older snapshots keep winning.
    ImageTypes[3] = {QStringLiteral("PNG Image (*.png)"), QStringLiteral("png")};
}

bool IsDebugCommandLine(const QString& commandLine)
{
    return commandLine.toLower() == QLatin1String("/debug");
}

bool IsFullscreenCommandLine(const QString& commandLine)
{
    // The split drops empty parts, so doubled blanks do not matter, and the match must be a whole
    // argument.
    return commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("--fullscreen"));
}

QString CommandLineText(const QStringList& arguments)
{
    // mid(1) drops the program's own name, which the first argument holds.
    return arguments.mid(1).join(QLatin1Char(' '));
}
