#pragma once
// Extracts a zip archive into a folder, with the options of the classic unzip interface.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QuzUnzipFiles {
public:
    qint16 ExtractNewer = 0;
    qint16 SpaceToUnderScore = 0;
    qint16 PromptOverwrite = 0;
    qint16 Privilege = 2;
    qint16 WriteToStdOut = 0;
    qint16 TestZip = 0;
    qint16 ExtractList = 0;
    qint16 ExtractOnlyNewer = 0;
    qint16 DisplayComment = 0;
    qint16 HonorDirectories = 1;
    qint16 OverWriteFiles = 1;
    qint16 ConvertCRtoCRLF = 0;
    qint16 Verbose = 0;
    qint16 CaseSensitive = 1;
    qint16 MessageLevel = 0;
    // Set: a file already at an entry's name is never replaced; the entry takes a free name
    // ("name (2).ext") beside it instead.
    qint16 KeepExisting = 0;
    // Set: the extraction ends after the first entry written whose name (as written) it accepts.
    std::function<bool(const QString&)> StopAfter;
    // How the user is asked; unset, nothing is asked. The password of an encrypted archive (once;
    // no value or "" for none); with PromptOverwrite, whether an entry replaces a file already
    // there (Yes, No, or NoMore: none of the others either).
    enum class Overwrite { Yes, No, NoMore };
    std::function<std::optional<QString>()> AskPassword;
    std::function<Overwrite(const QString& Relative)> AskOverwrite;
    // The classic question's words, for a caller that asks it in a box.
    static QString OverwriteQuestion(const QString& Relative) { return QStringLiteral("Overwrite ") + Relative + QStringLiteral("?"); }
    static QString OverwriteTitle() { return QStringLiteral("VBUnZip32 - File Already Exists!"); }
    QString ZipFileName;
    QString ExtractDir;

    // Non-empty arguments replace ZipFileName and ExtractDir. 0 on success, else the zip
    // library's error code; GetLastMessage then says what went wrong.
    int Unzip(const QString& zipName = QString(), const QString& extractDir = QString());
    // The name reported for each extracted file (the part after the first "/"), in extraction
    // order, at most 100; "" after the last one; a null QString outside 0 to 99.
    QString FileList(int index) const;
    // The path each file was written to, relative to the extract folder (same order as FileList).
    QString WrittenFile(int index) const;
    // Every path written by the last extraction, relative to the extract folder, however many.
    QStringList WrittenFiles() const;
    QString GetLastMessage() const;

    // The most an archive may unpack to in all (a hostile archive must not fill the disk).
    static inline qint64 MaxTotalBytes = qint64(512) << 20;
    static constexpr int FileListSize = 100;
};
