#pragma once
// Where the facts files lie, found without asking: RetroArch's database folder (the one its
// retroarch.cfg names, native or Flatpak), Cartobox's own facts folder and the folders the player
// added on the Facts page. Each file is a kind of source, known by its name and form. No widgets.

#include <QList>
#include <QString>
#include <QStringList>

enum class FactsFileKind { RetroArchDatabase, Metadat, GameDataBase };

struct FactsFile {
    QString Path;
    FactsFileKind Kind = FactsFileKind::Metadat;
    qint64 Size = -1, MtimeNs = -1; // a file read again only when these moved
    friend bool operator==(const FactsFile&, const FactsFile&) = default;
};

// RetroArch's database folders below Home and ConfigHome (its XDG configuration folder): what
// retroarch.cfg's content_database_path names, else "database/rdb" beside it; the Flatpak's too.
// Only those that exist, each with a trailing "/".
QStringList Facts_RetroArchFolders(const QString& Home, const QString& ConfigHome);
// $XDG_DATA_HOME/Cartobox/facts/ (it need not exist).
QString Facts_OwnFolder();
// The folders added on the Facts page (the settings file's section "Facts Folders").
QStringList Facts_Folders();
void Facts_SetFolders(const QStringList& Folders);
// Every folder looked in, in that order: RetroArch's, Cartobox's own, the player's.
QStringList Facts_AllFolders(const QString& Home, const QString& ConfigHome);

// The SNES facts files under Folders (any layout below them): RetroArch's .rdb files, metadat
// .dat files, GameDataBase's SNES table; each once, in a stable order.
QList<FactsFile> Facts_FindFiles(const QStringList& Folders);

// The credit the data sets' licences ask for, as the About box and the Facts page show it.
QString Facts_CreditText();
