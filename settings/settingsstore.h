#pragma once
// The per-user settings store: application name, section, key, text value. One INI file per
// application name under the user's configuration folder.

#include <QList>
#include <QPair>
#include <QString>

using StoreEntries = QList<QPair<QString, QString>>;

QString GetSetting(const QString& AppName, const QString& Section, const QString& Key,
                   const QString& Default = QString());
// Every key of the section with its value, in store order.
StoreEntries GetAllSettings(const QString& AppName, const QString& Section);
// Every key of the section, without reading the values.
QStringList GetSettingKeys(const QString& AppName, const QString& Section);
void SaveSetting(const QString& AppName, const QString& Section, const QString& Key,
                 const QString& Value);
// Removes one key; a missing one is no error.
void RemoveSetting(const QString& AppName, const QString& Section, const QString& Key);
// Removes the whole section; a missing one is no error.
void DeleteSection(const QString& AppName, const QString& Section);
// A section that holds a list (of files, of folders): its non-empty values in store order; and
// the list written over it, one key a value ("<KeyWord> 1", "<KeyWord> 2", ...) in one write.
QStringList GetSettingList(const QString& AppName, const QString& Section);
void SaveSettingList(const QString& AppName, const QString& Section, const QString& KeyWord, const QStringList& Values);

// Writes the application's file now (atomically: the old or the new file, never half of one).
// Inside a StoreBatch the write waits for the end of the batch (and true is returned). False when
// the write failed; SettingsStore_WriteError then says why.
bool SettingsStore_Sync(const QString& AppName);
// Why the last write of the file failed; empty when it succeeded.
QString SettingsStore_WriteError(const QString& AppName);

// Several saves that go to the file in one write.
class StoreBatch {
public:
    StoreBatch();
    ~StoreBatch();
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;
};
// The lock file a running program holds for as long as it owns the application's file (its
// folder is made when missing). Not the file itself: nothing is read.
QString SettingsStore_OwnerLockName(const QString& AppName);
// Deletes the half-written copies a write of this store left when it was killed (the file name,
// "." and six letters or digits, that were not there before that write began); a user's files of
// that form are kept. Only for the owner: another copy's write would be cut.
void SettingsStore_RemoveUnfinishedWrites(const QString& AppName);
// The file behind an application name.
QString SettingsStore_FileName(const QString& AppName);
// True when the file existed but could not be read as a whole; what was read is still used.
bool SettingsStore_Damaged(const QString& AppName);
// Where the damaged file was copied (or an unreadable one moved) when it was opened; empty when
// it was not.
QString SettingsStore_DamagedCopy(const QString& AppName);
// Why the file was not read as it stood; empty when it was.
QString SettingsStore_DamagedReason(const QString& AppName);
// A reason of the store (damaged, or why a write failed; kept in English, as read at start before
// the language is known) in the player's language; the system's own error texts stay as they are.
QString SettingsStore_ReasonShown(const QString& Reason);
QString SettingsStore_WriteErrorShown(const QString& AppName);
// Forgets every open file, so the next access reads it again.
void SettingsStore_Reset();
