/*
 * Carries out the snapshot wizard. setFilePath records the pictures already in a screenshot
 * folder, and SortForNewImages, called later, lists the ones that have appeared since. useImage
 * moves one of them into the snapshot folder under the game's lowercased name, and closeWindow
 * renames the rest. ensureLoaded and closeWindow bracket one run: m_loaded, the list of new
 * pictures, the chosen picture and the status live between the two calls and are reset on close.
 * Here windowLoaded and listChanged do nothing; a subclass made by the installed factory gives
 * them a window.
 */
#include "snapshots/modSnapshotWizard.h"

#include "ground/filekinds.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/prompts.h"
#include "ground/modWinAPI.h"
#include "settings/modSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// Empty until setSnapshotWizardFactory installs one; NewSnapshotWizard then falls back to the
// plain base class, whose window hooks do nothing.
SnapshotWizardFactory s_factory;
// A folder listing keeps at most this many names, the first ones in case-insensitive name order,
// so a picture that sorts after them is never seen as new.
constexpr int kListingLimit = 1000;

QString extensionOf(const QString& name)
{
    // Returns the lowercased text after the last dot: "Shot.PNG" gives "png", and a name without a
    // dot gives an empty extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// A rename that also works across file systems (copy, then delete).
bool moveFile(const QString& from, const QString& to)
{
    if (QFile::rename(from, to)) return true;
    // When the plain rename fails, an existing target is never overwritten and only a regular file
    // is copied.
    if (QFileInfo::exists(to) || !IsRegularFile(from)) return false;
    if (!QFile::copy(from, to)) return false;
    // When the source cannot be removed, the copy is deleted again, so a failed move leaves only
    // the source.
    if (!QFile::remove(from)) {
        QFile::remove(to);
        return false;
    }
    return true;
}
} // namespace

SnapshotWizard::~SnapshotWizard() = default;

// Replaces any factory installed before; an empty function brings back the plain base class.
void setSnapshotWizardFactory(SnapshotWizardFactory factory) { s_factory = std::move(factory); }

std::unique_ptr<SnapshotWizard> NewSnapshotWizard()
{
    return s_factory ? s_factory() : std::make_unique<SnapshotWizard>();
}

QStringList SnapshotWizard::pictureListing(const QString& folder)
{
    QDir dir(folder);
    // An empty or missing folder lists nothing, so every picture found there later counts as new.
    if (folder.isEmpty() || !dir.exists()) return {};
    dir.setNameFilters({QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
                        QStringLiteral("*.png")});
    dir.setFilter(QDir::Files);
    // Sorted by name, ignoring case, before the cut to kListingLimit, so which names are kept does
    // not depend on the order the file system returns them in.
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList().mid(0, kListingLimit);
}

void SnapshotWizard::setRomFilename(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes: "Game.v1.smc" keeps "Game.v1", and a name without a dot is
    // kept whole.
    m_romFilename = dot < 0 ? fileName : fileName.left(dot);
}

void SnapshotWizard::ensureLoaded()
{
    // Runs once per run of the window: closeWindow clears m_loaded, so the next use loads afresh
    // with an empty list of new pictures.
    if (m_loaded) return;
    m_loaded = true;
    m_newImages.clear();
    // The snapshot looked for is the lowercased game name in the snapshot folder, the same name
    // useImage writes, tried with each picture extension; ShortPathName giving a non-empty name
    // counts as found.
    const QString base = AddBackslash(Settings.SnapshotFolder) + m_romFilename.toLower();
    m_picExists = false;
    for (const char* extension : {".bmp", ".gif", ".jpg", ".png"})
        if (!ShortPathName(base + QLatin1String(extension)).isEmpty()) m_picExists = true;
    // The hook comes last, after the list and m_picExists are set, so a window built there can
    // read them.
    windowLoaded(true);
}

void SnapshotWizard::setFilePath(const QString& folder)
{
    ensureLoaded();
    // A folder that is not there yet counts as empty: an emulator makes its screenshot folder at
    // its first start. Anything else that cannot be listed is ignored.
    if (folder.isEmpty() || (QFileInfo::exists(folder) && !QFileInfo(folder).isDir())) return;
    // Only a folder that exists, or does not exist yet, gets this far; a path naming a file leaves
    // the earlier folder and listing as they were.
    m_filePath = folder;
    m_imagesBefore = pictureListing(folder);
}

void SnapshotWizard::SortForNewImages()
{
    ensureLoaded();
    // Names are compared with their letter case, so "Shot.png" found after "shot.png" counts as
    // new; new names are appended after any already in the list.
    const QStringList after = pictureListing(m_filePath);
    for (const QString& name : after)
        if (!m_imagesBefore.contains(name, Qt::CaseSensitive) && (!NameFilter || NameFilter(name))) m_newImages << name;
    // listChanged comes before the automatic use, so a window sees the full list; useImage calls
    // it again once the used picture has left the list.
    listChanged();
    if (AutoUseFirst && !m_newImages.isEmpty()) {
        // Index 0 is the first new picture in case-insensitive name order.
        useImage(0);
        m_firstPicUsed = true;
        // Chosen without the player: nothing is shown, the others are only renamed.
        closeWindow();
    }
}

int SnapshotWizard::ImageCount()
{
    // Counting brings the window into being, just as setFilePath and SortForNewImages do.
    ensureLoaded();
    return int(m_newImages.size());
}

bool SnapshotWizard::useImage(int index)
{
    // An index out of range does nothing and returns false.
    if (index < 0 || index >= m_newImages.size()) return false;
    const QString name = m_newImages.at(index);
    // Example: game "Zelda" and picture "snap0003.PNG" give the target "zelda.png".
    const QString target = m_romFilename.toLower() + QLatin1Char('.') + extensionOf(name);
    // The setting is written back with its trailing separator, as NormalisedSnapshotFolder also
    // does.
    Settings.SnapshotFolder = AddBackslash(Settings.SnapshotFolder);
    const QString source = AddBackslash(m_filePath) + name;
    const QString destination = Settings.SnapshotFolder + target;
    // The default folder is made with the first snapshot kept in it.
    if (!QDir().mkpath(Settings.SnapshotFolder)) {
        ShowError(5, SnapshotWizard::tr("The snapshot folder %1 cannot be made").arg(Settings.SnapshotFolder),
                  QStringLiteral("cmdUse_Click (frmSnapshotWizard)"));
        return false;
    }
    // A picture chosen earlier in this wizard goes back among the new ones: changing one's mind
    // loses nothing and needs no question.
    if (!takeBackChosen()) return false;
    // The earlier choice has already been taken back. If it had the same extension it stood at
    // destination, and taking it back cleared the way without a question.
    if (QFileInfo::exists(destination)) {
        if (MsgBox(SnapshotWizard::tr("There's already a snapshot for this game, do you want to replace it with this one?"),
                   MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes)
            return false;
        // The old snapshot goes only once the new one is in place.
        const QString aside = destination + QStringLiteral(".old");
        // A leftover ".old" from an earlier attempt is removed so the rename aside is not blocked
        // by it.
        QFile::remove(aside);
        if (!QFile::rename(destination, aside) || !moveFile(source, destination)) {
            // Restores the old snapshot unless the new one reached destination. If the rename
            // aside itself failed, destination still holds the old snapshot and nothing moves.
            if (!QFileInfo::exists(destination)) QFile::rename(aside, destination);
            ShowError(5, SnapshotWizard::tr("The picture could not be moved to %1").arg(destination),
                      QStringLiteral("cmdUse_Click (frmSnapshotWizard)"));
            return false;
        }
        QFile::remove(aside);
    } else if (!moveFile(source, destination)) {
        ShowError(5, SnapshotWizard::tr("The picture could not be moved to %1").arg(destination),
                  QStringLiteral("cmdUse_Click (frmSnapshotWizard)"));
        return false;
    }
    // index still names the picture asked for: takeBackChosen only appended to the end of the
    // list.
    m_newImages.removeAt(index);
    // Remembered so that a later useImage in this run can move the picture back under its own
    // name.
    m_chosen = {name, destination};
    m_status = SnapshotWizard::tr("%1 is now the snapshot of this game (%2).").arg(name, target);
    AddToEventLog(QStringLiteral("    Snapshot Wizard: ") + name + QStringLiteral(" used as ") + target);
    listChanged();
    // Nothing left to choose from: the wizard has done its work.
    if (m_newImages.isEmpty()) closeWindow();
    return true;
}

bool SnapshotWizard::takeBackChosen()
{
    // Nothing has been chosen yet in this run, so there is nothing to undo.
    if (m_chosen.first.isEmpty()) return true;
    const QString back = AddBackslash(m_filePath) + m_chosen.first;
    // A file already standing under the picture's old name stops the take-back, so nothing there
    // is overwritten; useImage then fails as well.
    if (QFileInfo::exists(back) || !moveFile(m_chosen.second, back)) {
        ShowError(5, SnapshotWizard::tr("The picture could not be moved to %1").arg(back),
                  QStringLiteral("cmdUse_Click (frmSnapshotWizard)"));
        return false;
    }
    // The picture goes back at the end of the list, not at its place in name order.
    m_newImages << m_chosen.first;
    m_chosen = {};
    return true;
}

void SnapshotWizard::closeWindow()
{
    // Only a loaded window closes. A second call, as when useImage has already closed the window
    // and SortForNewImages closes it again, does nothing.
    if (!m_loaded) return;
    // Leftovers are renamed before the list is cleared; clearing m_chosen afterwards makes the
    // last choice final.
    renameLeftovers();
    m_loaded = false;
    m_newImages.clear();
    m_chosen = {};
    m_status.clear();
    windowLoaded(false);
}

void SnapshotWizard::renameLeftovers()
{
    if (!AutoRenameAll || m_newImages.isEmpty()) return;
    const QString base = m_romFilename.toLower();
    const QString folder = AddBackslash(m_filePath);
    // One counter serves all the leftovers and is never reset, so numbers go on from the last one
    // given. With zelda_00.png already there, two png pictures become zelda_01.png and
    // zelda_02.png.
    int counter = 0;
    QStringList failed;
    for (const QString& name : std::as_const(m_newImages)) {
        const QString extension = extensionOf(name);
        auto candidate = [&] {
            // The number has at least two digits, zero-padded: 7 gives "07" and 100 gives "100".
            return folder + base + QLatin1Char('_') + QStringLiteral("%1").arg(counter, 2, 10, QLatin1Char('0')) +
                   QLatin1Char('.') + extension;
        };
        while (!ShortPathName(candidate()).isEmpty()) ++counter;
        // A picture whose rename fails keeps its name and is listed in the single message below.
        if (!QFile::rename(folder + name, candidate())) failed << name;
    }
    // Reported once; the pictures that could not be renamed stay as they were.
    if (!failed.isEmpty())
        MsgBox(SnapshotWizard::tr("These pictures could not be renamed and keep their names:") + vbCrLf +
                   failed.join(vbCrLf),
               MsgButtons::OK, MsgIcon::Exclamation);
}

// Without a window nothing is shown; hideWindow still loads, so the calls around it find the same
// state they would find with a window.
void SnapshotWizard::showModal() {}
void SnapshotWizard::hideWindow() { ensureLoaded(); }
