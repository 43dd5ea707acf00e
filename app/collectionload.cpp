#include "app/collectionload.h"

#include "app/modDeclarations.h"
#include "history/modHistory.h"
#include "library/modGameList.h"
#include "library/modListStorage.h"
#include "rename/renamejournal.h"
#include "settings/modEmulators.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"

#include <utility>

namespace {
QString s_notice;
} // namespace

void Collection_ReadSettings()
{
    ImageTypes_Fill();
    Emulators_Define();
    Settings_Import(QStringLiteral("reg"), QString());
    // The table's size is set once, before anything is listed.
    GameList_SetSize(Settings.MaxGames);
}

void Collection_Open()
{
    GameFolders_Import(QStringLiteral("reg"), QString());
    GroupList_Import(QStringLiteral("reg"), QString());
    History_Open();
    s_notice = RenameJournal_Recover();
}

QString Collection_TakeNotice() { return std::exchange(s_notice, QString()); }
