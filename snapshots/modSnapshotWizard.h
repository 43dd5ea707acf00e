#pragma once
// The snapshot wizard's values and work: which pictures a played game left in the emulator's
// screenshot folder, using one as the game's snapshot, renaming the others. The window on top
// of it lists the new pictures and previews them.

#include <QCoreApplication>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class SnapshotWizard {
    Q_DECLARE_TR_FUNCTIONS(SnapshotWizard)

public:
    virtual ~SnapshotWizard();

    void setRomFilename(const QString& fileName); // keeps the name before its last "."
    QString RomFilename() const { return m_romFilename; }
    // The game had a snapshot when the window came into being; false before that.
    bool PicExists() const { return m_picExists; }
    bool AutoUseFirst = false;
    bool AutoRenameAll = false;
    // When set, only the new pictures whose names it accepts are offered (the ones the program
    // that played writes for this game).
    std::function<bool(const QString&)> NameFilter;
    // Setting it brings the window into being and records the folder's pictures.
    void setFilePath(const QString& folder);
    QString FilePath() const { return m_filePath; }
    void SortForNewImages();
    int ImageCount();
    bool FirstPicUsed() const { return m_firstPicUsed; }

    // The new pictures, as the window lists them.
    QStringList newImages() const { return m_newImages; }
    // Uses the picture at index as the game's snapshot (cmdUse); true when it was moved. A
    // picture used before in this wizard goes back to the new ones; when none is left, the
    // wizard closes.
    bool useImage(int index);
    // What the last use did, for the window's status line.
    QString status() const { return m_status; }
    // Closes the window: the closing step renames what is left when AutoRenameAll is set.
    void closeWindow();
    bool windowLoaded() const { return m_loaded; }

    // The window: shown modally until the user closes it, or hidden.
    virtual void showModal();
    virtual void hideWindow();

    // The picture listing of a folder as the wizard sees it (*.bmp, *.gif, *.jpg, by name).
    static QStringList pictureListing(const QString& folder);

    // The window part: created on first use of a control.
    void ensureLoaded();

protected:
    virtual void windowLoaded(bool) {}
    virtual void listChanged() {}

private:
    void renameLeftovers();
    bool takeBackChosen();

    QString m_romFilename;
    QString m_filePath;
    bool m_picExists = false;
    bool m_firstPicUsed = false;
    bool m_loaded = false;
    QStringList m_imagesBefore;
    QStringList m_newImages;
    QPair<QString, QString> m_chosen; // the picture's name here, where it went as the snapshot
    QString m_status;
};

using SnapshotWizardFactory = std::function<std::unique_ptr<SnapshotWizard>()>;
// The launch makes its wizard here (the window program installs one with a window).
void setSnapshotWizardFactory(SnapshotWizardFactory factory);
std::unique_ptr<SnapshotWizard> NewSnapshotWizard();
