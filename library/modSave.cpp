/*
 * Writes the settings, the game folders, the groups and the games to the settings store inside one
 * StoreBatch, then asks the store whether writing its file failed. SaveFailureText turns that
 * failure into the message the user sees, naming the file and the store's reason.
 */
#include "library/modSave.h"

#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/waitcursor.h"
#include "library/modListStorage.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>

bool SaveEverything()
{
    // The wait cursor lasts until the function returns, covering both the export and the error
    // check.
    WaitCursor hourglass;
    AddToEventLog(vbCrLf + QStringLiteral("=== Preparing to unload ") + AppTitle + QStringLiteral("==="));
    {
        // The batch is closed at the end of this inner scope, before the store is asked for the
        // write error.
        StoreBatch oneWrite;
        Settings_Export(QStringLiteral("reg"), QString());
        GameFolders_Export(QStringLiteral("reg"), QString());
        GroupList_Export(QStringLiteral("reg"), QString());
        GameList_Export(QStringLiteral("reg"), QString());
    }
    const QString error = SettingsStore_WriteError(AppTitle);
    if (error.isEmpty()) return true;
    AddToEventLog(QStringLiteral("Saving failed: ") + SettingsStore_FileName(AppTitle) + QStringLiteral(": ") + error);
    return false;
}

QString SaveFailureText()
{
    return QCoreApplication::translate("Save", "Your settings and game list could not be saved to") + vbCrLf + SettingsStore_FileName(AppTitle) + vbCrLf +
           QCoreApplication::translate("Save", "because %1.").arg(SettingsStore_WriteErrorShown(AppTitle)) + vbCrLf + vbCrLf +
           QCoreApplication::translate("Save", "The file as it was before is unchanged. Free some space or make the folder "
                                     "writable, then choose Exit again to save.") + vbCrLf + vbCrLf +
           QCoreApplication::translate("Save", "Quit anyway and lose this session's changes?");
}
