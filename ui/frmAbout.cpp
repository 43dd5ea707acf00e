/*
 * Builds the about dialog in its constructor: a heading row with the application icon, title and
 * version, a word-wrapped credits paragraph, and a button row. The System Info button starts the
 * first system-information program that systemInfoProgram finds on the search path, and it is
 * hidden when none is found. OK accepts the dialog.
 */
#include "ui/frmAbout.h"

#include "facts/factsources.h"
#include "ground/modDeclarations.h"
#include "ground/modEventLog.h"
#include "ground/modWinAPI.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(AppTitle));
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    auto* title = new QLabel(QStringLiteral("<h2>") + AppTitle + QStringLiteral("</h2>"), this);
    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(CARTOBOX_VERSION)), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    // %1 is the Qt version running at run time, from qVersion, and %2 is the credit text supplied
    // by the facts module.
    auto* credits = new QLabel(
        tr("A game manager and launcher for Super Nintendo game images: it lists the games of "
           "your folders under the titles in their headers, shows each game's header, snapshot and "
           "box art, and starts it in the emulator you choose, with its saves and save states at hand.\n\n"
           "Built with Qt %1, libzip, libarchive, SQLite and SDL. The Snes9X profiles are edited by "
           "the Profiler library (Vornlib).\n\n"
           "Game facts from %2, read offline; RetroAchievements hashes by rcheevos.")
            .arg(QString::fromLatin1(qVersion()), Facts_CreditText()),
        this);
    credits->setWordWrap(true);
    m_sysInfo = new QPushButton(tr("&System Info..."), this);
    m_sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // The lookup runs once, when the dialog is built. The lambda captures the path by value, so a
    // click starts the program found then, even if the search path changes later.
    const QString tool = systemInfoProgram();
    // Shown only when there is a system-information program to start.
    m_sysInfo->setVisible(!tool.isEmpty());
    // The path goes to ShellExecute with an empty argument list and an empty second argument.
    connect(m_sysInfo, &QPushButton::clicked, this, [tool] { ShellExecute(CommandLine{tool, {}}, QString()); });
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sysInfo);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->addWidget(title);
    names->addWidget(version);
    // Stretch factor 1 gives the title and version column whatever width the 64-pixel icon leaves
    // free.
    heading->addLayout(names, 1);
    layout->addLayout(heading);
    layout->addWidget(credits);
    layout->addLayout(buttons);
    resize(460, 290);
}

QString frmAbout::systemInfoProgram()
{
    // Candidates are tried in this order, and the first one found wins. For example, with both
    // kinfocenter and lshw-gtk installed, kinfocenter's path is returned.
    for (const char* name : {"hardinfo", "kinfocenter", "gnome-system-monitor", "xfce4-taskmanager", "lshw-gtk"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty()) return path;
    }
    return QString();
}
