#pragma once
// Shared by the archive fuzz targets: what an extraction left in a folder.

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// Every file under Folder (hidden and special ones too), relative to it, sorted.
inline QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next().mid(folder.size() + 1);
    files.sort();
    return files;
}
