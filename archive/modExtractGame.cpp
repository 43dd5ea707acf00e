#include "archive/modExtractGame.h"

#include "app/filekinds.h"
#include "app/modDeclarations.h"
#include "app/modEventLog.h"
#include "app/modMain.h"
#include "app/prompts.h"
#include "archive/QuzUnzipFiles.h"
#include "archive/mod7z.h"
#include "launch/modWinAPI.h"
#include "settings/modSettings.h"

#include <QFile>

#include <sys/stat.h>

QStringList ExtractedFiles;

namespace {

void flush()
{
    Settings.UnzipFolder = AddBackslash(Settings.UnzipFolder);
    for (const QString& name : std::as_const(ExtractedFiles)) QFile::remove(Settings.UnzipFolder + name);
    ExtractedFiles.clear();
}

} // namespace

QString ExtractGame(const QString& path)
{
    if (path.toLower() == QLatin1String("flush")) {
        flush();
        return QString();
    }
    ExtractedFiles.clear();
    if (path.isEmpty()) return QString();
    Settings.UnzipFolder = UnzipFolderInUse(Settings.UnzipFolder);

    QString listText;
    if (path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        const SevenZipExtract unpacked = SevenZip_Extract(path, Settings.UnzipFolder, IsSnesFileName);
        if (!unpacked.Message.isEmpty() && !Prompts_Ending()) MsgBox(unpacked.Message);
        ExtractedFiles = unpacked.Written;
        for (int i = 0; i < ExtractedFiles.size(); ++i)
            listText += QStringLiteral(" ") + QString::number(i) + QStringLiteral(") ") + ExtractedFiles[i] + vbCrLf;
    } else {
        QuzUnzipFiles unzip;
        unzip.ZipFileName = path;
        unzip.ExtractDir = Settings.UnzipFolder;
        unzip.HonorDirectories = 0;
        unzip.KeepExisting = 1;
        unzip.StopAfter = IsSnesFileName;
        if (unzip.Unzip() != 0 && !Prompts_Ending()) MsgBox(unzip.GetLastMessage());
        // What was written is what a flush must delete: the names as they lie in the folder.
        ExtractedFiles = unzip.WrittenFiles();
        for (int i = 0; i < ExtractedFiles.size(); ++i)
            listText += QStringLiteral(" ") + QString::number(i) + QStringLiteral(") ") + ExtractedFiles[i] + vbCrLf;
    }
    // A termination signal came while unpacking: the game is not started, nothing stays behind.
    if (Prompts_Ending()) {
        flush();
        return QString();
    }
    if (DebugMode)
        MsgBox(QStringLiteral("The following files were unzipped:") + vbCrLf + vbCrLf + listText);

    for (const QString& name : std::as_const(ExtractedFiles))
        if (IsSnesFileName(name)) return name;
    flush();
    return QString();
}

bool ExtractGame_Wrote(const QString& path)
{
    // By the file itself, not its spelling: the emulator's folder may name the unzip folder in
    // another way (a link, a trailing separator, another letter case of a launch file).
    struct stat asked {};
    if (::stat(QFile::encodeName(path).constData(), &asked) != 0) return false;
    const QString folder = AddBackslash(Settings.UnzipFolder);
    for (const QString& name : std::as_const(ExtractedFiles)) {
        struct stat written {};
        if (::stat(QFile::encodeName(folder + name).constData(), &written) == 0 && written.st_dev == asked.st_dev &&
            written.st_ino == asked.st_ino)
            return true;
    }
    return false;
}
