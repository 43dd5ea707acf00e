// One key press in the search field with 10 000 games, to the repainted list, against refilling a
// bare QListWidget with the same entries and repainting it. Both alternate between two texts
// ("1" and "2", each a one-key change that matches thousands of games) in the same run.
#include "benchutil.h"

#include "searchwindow.h"

#include "library/modGroupList.h"
#include "ui/main/gamelistview.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    constexpr int games = 10000;
    const std::unique_ptr<frmMain> owned = bench::searchWindow(games);
    frmMain& window = *owned;
    QLineEdit* filter = window.txtFilter();
    GameListView* list = window.lstGameList();

    // The reference: the same entries a bare list shows for each text.
    QStringList shown[2];
    for (int k = 0; k < 2; ++k) {
        for (const int index : GameList_Matches(QString::number(k + 1)))
            shown[k] << GameList[index].Title + QStringLiteral("   [") + GameList[index].Group + QLatin1Char(']');
    }
    QListWidget bare;
    bare.resize(list->size());
    bare.show();
    int referenceTurn = 0, ourTurn = 0;
    std::printf("%lld and %lld matches of %d games\n", qint64(shown[0].size()), qint64(shown[1].size()), games);
    return bench::compare(
        "one key press in the search, 10000 games (target 1.5)",
        [&] {
            const QStringList& entries = shown[referenceTurn++ % 2];
            bare.setUpdatesEnabled(false);
            bare.clear();
            bare.addItems(entries);
            bare.setCurrentRow(0);
            bare.setUpdatesEnabled(true);
            bare.repaint();
        },
        [&] {
            filter->setText(QString::number(ourTurn++ % 2 + 1));
            list->repaint();
        },
        1.5, 21);
}
