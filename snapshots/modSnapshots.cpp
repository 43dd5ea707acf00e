/*
 * Keeps one snapshot picture per game in the snapshot folder, named like the game file but with a
 * picture extension. Every public function first passes the folder through
 * NormalisedSnapshotFolder, which also writes it back into the setting. FindSnapshot and
 * ChangeSnapshot both walk ImageTypes in order: the first uses it to find the picture, the second
 * to delete every old one before it renames the new copy into place.
 */
#include "snapshots/modSnapshots.h"

#include "ground/filekinds.h"
#include "ground/modDeclarations.h"
#include "ground/modMain.h"
#include "ground/prompts.h"
#include "ground/modWinAPI.h"
#include "settings/modSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

namespace {
QString baseName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Drops only the last extension: "a.b.png" gives "a.b".
    return dot < 0 ? name : name.left(dot);
}
} // namespace

QString NormalisedSnapshotFolder()
{
    Settings.SnapshotFolder = AddBackslash(Settings.SnapshotFolder);
    return Settings.SnapshotFolder;
}

QString FindSnapshot(const QString& Filename)
{
    const QString folder = NormalisedSnapshotFolder();
    // AddBackslash turns a blank setting into "", so an unset folder finds nothing.
    if (folder.isEmpty() || Filename.isEmpty()) return QString();
    for (const ImageType& type : ImageTypes) {
        const QString found = ShortPathName(folder + ChangeExtension(Filename, type.Extension));
        if (!found.isEmpty()) return found;
    }
    return QString();
}

QStringList SnapshotFilters()
{
    QStringList filters{QStringLiteral("All Supported Formats (*.bmp *.gif *.jpg *.png)")};
    for (const ImageType& type : ImageTypes) filters << type.Description;
    return filters;
}

bool IsSameSnapshot(const QString& Filename, const QString& Picture)
{
    const QString folder = NormalisedSnapshotFolder();
    const QFileInfo picked(Picture);
    // Folders are compared as text, ignoring letter case, once both end in a separator: a picture
    // in "/Snaps" matches the folder "/snaps/".
    const QString pickedFolder = AddBackslash(picked.path());
    return pickedFolder.compare(folder, Qt::CaseInsensitive) == 0 &&
           baseName(picked.fileName()).compare(baseName(Filename), Qt::CaseInsensitive) == 0;
}

bool ChangeSnapshot(const QString& Filename, const QString& Picture)
{
    const QString folder = NormalisedSnapshotFolder();
    // The extension is the picture's last three characters: "shot.png" gives "png", so the
    // snapshot keeps the picture's kind.
    const QString target = folder + ChangeExtension(Filename, Picture.right(3));

    // The new picture goes in under a temporary name first.
    QTemporaryFile incoming(folder + QStringLiteral(".cartobox-snapshot-XXXXXX"));
    // The temporary file lies in the snapshot folder itself. Until setAutoRemove(false) is called,
    // each early return deletes it along with the object.
    QFile source(Picture);
    if (!IsRegularFile(Picture) || !incoming.open() || !source.open(QIODevice::ReadOnly) || incoming.write(source.readAll()) < 0 ||
        !incoming.flush()) {
        MsgBox(QCoreApplication::translate("Snapshots", "The snapshot was not changed: the picture %1 could not be copied into %2.").arg(Picture, folder),
               MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    incoming.close();

    // Then every old snapshot goes; one that cannot be deleted stops the change.
    for (const ImageType& type : ImageTypes) {
        const QString old = ShortPathName(folder + ChangeExtension(Filename, type.Extension));
        if (!old.isEmpty() && !QFile::remove(old)) {
            MsgBox(QCoreApplication::translate("Snapshots", "The snapshot was not changed: the old snapshot %1 cannot be deleted.").arg(old),
                   MsgButtons::OK, MsgIcon::Critical);
            return false;
        }
    }
    // QFile::rename does not replace an existing file, so target is cleared even when its
    // extension is not one of ImageTypes.
    QFile::remove(target);
    if (!QFile::rename(incoming.fileName(), target)) {
        MsgBox(QCoreApplication::translate("Snapshots", "The snapshot could not be written as %1.").arg(target),
               MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    // The copy now lives under target; auto-removal is turned off so the object's destructor
    // leaves it alone.
    incoming.setAutoRemove(false);
    // Readable by everyone and writable by the owner, whereas QTemporaryFile creates its files
    // readable by the owner only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}
