#include "archive/modExtractGame.h"

#include "app/modDeclarations.h"
#include "app/modEventLog.h"
#include "app/modMain.h"
#include "app/prompts.h"
#include "archive/QuzUnzipFiles.h"
#include "settings/modSettings.h"

#include <QFile>

std::array<QString, 100> ExtractedFiles;

namespace {

void flush()
{
    Settings.UnzipFolder = AddBackslash(Settings.UnzipFolder);
    for (const QString& name : ExtractedFiles) {
        if (name.isEmpty()) break;
        QFile::remove(Settings.UnzipFolder + name);
    }
}

} // namespace

bool IsSnesFileName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == name.size() - 1) return false;
    static const QStringList extensions = {QStringLiteral("1"),   QStringLiteral("058"),
                                           QStringLiteral("078"), QStringLiteral("fig"),
                                           QStringLiteral("sfc"), QStringLiteral("smc"),
                                           QStringLiteral("swc")};
    return extensions.contains(name.mid(dot + 1).toLower());
}

QString ExtractGame(const QString& path)
{
    if (path.toLower() == QLatin1String("flush")) {
        flush();
        return QString();
    }
    ExtractedFiles.fill(QString());
    if (path.isEmpty()) return QString();

    QString listText;
    {
        QuzUnzipFiles unzip;
        unzip.ZipFileName = path;
        unzip.ExtractDir = Settings.UnzipFolder;
        unzip.HonorDirectories = 0;
        if (unzip.Unzip() != 0) MsgBox(unzip.GetLastMessage());
        // What was written is what a flush must delete: the names as they lie in the folder.
        for (int i = 0; i < QuzUnzipFiles::FileListSize; ++i) {
            const QString name = unzip.WrittenFile(i);
            if (name.isEmpty()) break;
            ExtractedFiles[i] = name;
            listText += QStringLiteral(" ") + QString::number(i) + QStringLiteral(") ") + name + vbCrLf;
        }
    }
    if (DebugMode)
        MsgBox(QStringLiteral("The following files were unzipped:") + vbCrLf + vbCrLf + listText);

    for (const QString& name : ExtractedFiles) {
        if (name.isEmpty()) break;
        if (IsSnesFileName(name)) return name;
    }
    flush();
    return QString();
}
