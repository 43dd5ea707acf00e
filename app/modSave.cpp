/*
 * Writes the collection out when the program unloads.
 */
#include "app/modSave.h"

#include "app/modDeclarations.h"
#include "app/modEventLog.h"
#include "app/waitcursor.h"
#include "library/modListStorage.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

void SaveEverything()
{
    // Both guards live until the function ends, so the hourglass and the batch cover all four
    // exports.
    WaitCursor hourglass;
    AddToEventLog(vbCrLf + QStringLiteral("=== Preparing to unload ") + AppTitle + QStringLiteral("==="));
    StoreBatch oneWrite;
    Settings_Export(QStringLiteral("reg"), QString());
    GameFolders_Export(QStringLiteral("reg"), QString());
    GroupList_Export(QStringLiteral("reg"), QString());
    GameList_Export(QStringLiteral("reg"), QString());
}
