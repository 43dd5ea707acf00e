#pragma once
// Snapshot files: a picture in the snapshot folder named after the game file; bmp, gif, jpg in
// that order of preference.

#include <QString>
#include <optional>

// The snapshot folder with one trailing separator, written back into the setting.
QString NormalisedSnapshotFolder();
// The game's snapshot (the first candidate that exists, as the file system spells it), or "".
QString FindSnapshot(const QString& Filename);
// The filter of the picture dialog, one entry per filter.
QStringList SnapshotFilters();

// Replaces every snapshot of the game by a copy of Picture. The new picture is copied in first,
// so a failure leaves the snapshots the game had. False (with a message shown) on failure.
bool ChangeSnapshot(const QString& Filename, const QString& Picture);
// True when the picked picture is the game's own snapshot (same folder, same base name).
bool IsSameSnapshot(const QString& Filename, const QString& Picture);
