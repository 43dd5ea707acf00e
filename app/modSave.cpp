#include "app/modSave.h"

#include "app/modDeclarations.h"
#include "app/modEventLog.h"
#include "app/waitcursor.h"
#include "settings/modSettings.h"

void SaveEverything()
{
    WaitCursor hourglass;
    AddToEventLog(vbCrLf + QStringLiteral("=== Preparing to unload ") + AppTitle + QStringLiteral("==="));
    Settings_Export(QStringLiteral("reg"), QString());
}
