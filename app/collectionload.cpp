#include "app/collectionload.h"

#include "facts/factsstore.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "history/modHistory.h"
#include "library/library.h"
#include "library/modListStorage.h"
#include "patch/patchbase.h"
#include "rename/renamejournal.h"
#include "resume/resume.h"
#include "settings/modEmulators.h"
#include "settings/modGameFolders.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"
#include "verify/modVerify.h"

#include <utility>

namespace {
QString s_notice;
} // namespace

void Collection_Listen()
{
    // The game's record in the settings store, first: the others may read it.
    library().listenMoved(QStringLiteral("SettingsRecord"), [](const GameFile& From, const GameFile& To) {
        GameList_MoveRecord(From, To);
        return QString();
    });
    library().listenMoved(QStringLiteral("KeptHashes"), [](const GameFile& From, const GameFile& To) {
        Verify_Moved(From.path(), To.path());
        return QString();
    });
    // An IPS patch's chosen base follows its patch; patches that chose this game follow it.
    library().listenMoved(QStringLiteral("PatchBases"), [](const GameFile& From, const GameFile& To) {
        PatchBase_PatchMoved(From, To);
        PatchBase_BaseMoved(From.path(), To.path());
        return QString();
    });
    library().listenMoved(QStringLiteral("GameFacts"), [](const GameFile& From, const GameFile& To) {
        Facts_Moved(From, To, History_FileName());
        return QString();
    });
    library().listenMoved(QStringLiteral("PlayHistory"), [](const GameFile& From, const GameFile& To) {
        return History_Moved(From.Folder, From.Name, To.Folder, To.Name) ? QString() : History_TakeWriteProblem();
    });
    library().listenMoved(QStringLiteral("SelectedGame"), [](const GameFile& From, const GameFile& To) {
        if (GetSetting(AppTitle, QStringLiteral("Main Window"), QStringLiteral("Selected Game")) == From.path())
            SaveSetting(AppTitle, QStringLiteral("Main Window"), QStringLiteral("Selected Game"), To.path());
        return QString();
    });
}

void Collection_ReadSettings()
{
    Collection_Listen();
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
    // A play continued from a state that a kill cut short: the player's own state put back.
    for (const QString& line : Resume_Recover()) AddToEventLog(QStringLiteral("Continue taken back: ") + line);
}

QString Collection_TakeNotice() { return std::exchange(s_notice, QString()); }
