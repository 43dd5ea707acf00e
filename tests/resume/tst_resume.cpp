#include "testsupport.h"

#include "resume/resume.h"

#include <QDir>
#include <QTemporaryDir>

class ResumeTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void newestState_data()
    {
        QTest::addColumn<QStringList>("states"); // "label,kind,slot,minutes ago[,empty|missing|battery|untimed]"
        QTest::addColumn<QString>("chosen");     // "label slot", "" for none
        QTest::addColumn<QString>("why");
        QTest::newRow("across emulators") << QStringList{"RetroArch,retroarch,1,30", "Mednafen,mednafen,3,5", "Mednafen,mednafen,0,60"}
                                          << "Mednafen 3" << "";
        QTest::newRow("an unreadable newest passed over")
            << QStringList{"RetroArch,retroarch,2,20", "Mednafen,mednafen,1,1,empty", "Mednafen,mednafen,4,2,missing"} << "RetroArch 2" << "";
        QTest::newRow("a battery save is no state") << QStringList{"Mednafen,mednafen,-1,1,battery", "Mednafen,mednafen,0,9"}
                                                    << "Mednafen 0" << "";
        QTest::newRow("without a time") << QStringList{"Mednafen,mednafen,0,1,untimed", "RetroArch,retroarch,5,90"} << "RetroArch 5" << "";
        QTest::newRow("newest by an emulator that cannot load at start")
            << QStringList{"Mednafen,mednafen,0,60", "ares,ares,1,2"} << "ares 1" << "ares has no way to load a state when it starts";
        QTest::newRow("launch files") << QStringList{"ZSnes (launch files),,2,3"} << "ZSnes (launch files) 2"
                                      << "an emulator started by a launch file cannot be told to load a state";
        QTest::newRow("no state") << QStringList{"Mednafen,mednafen,-1,1,battery"} << "" << "";
    }
    // The newest state across every emulator's files, wherever the game's states are; what cannot
    // be read or has no time is passed over, and an emulator that cannot start from a state says so.
    void newestState()
    {
        QFETCH(QStringList, states);
        QFETCH(QString, chosen);
        QFETCH(QString, why);
        QDir(m_dir.path()).removeRecursively();
        const QDateTime now = QDateTime::currentDateTime();
        QList<EmulatorSaves> saves;
        int n = 0;
        for (const QString& state : states) {
            const QStringList part = state.split(',');
            if (saves.isEmpty() || saves.last().Label != part[0]) saves.append({part[0], {}, {}, {}});
            saves.last().Places.Kind = part[1];
            SaveFile file;
            file.Kind = part[1];
            file.Slot = part[2].toInt();
            file.What = part.value(4) == "battery" ? SaveFileKind::Battery : SaveFileKind::State;
            file.Path = m_dir.path() + QStringLiteral("/state%1").arg(n++);
            if (part.value(4) != "missing") writeFile(file.Path, part.value(4) == "empty" ? QByteArray() : QByteArray("state"));
            if (part.value(4) != "untimed") file.Saved = now.addSecs(-60 * part[3].toInt());
            saves.last().Files << file;
        }
        const ResumeState newest = Resume_Newest(saves);
        QCOMPARE(newest.Found, !chosen.isEmpty());
        if (!newest.Found) return;
        QCOMPARE(newest.Label + ' ' + QString::number(newest.State.Slot), chosen);
        QCOMPARE(newest.Why, why);
        QCOMPARE(newest.canContinue(), why.isEmpty());
    }

    void retroArchEntryName() { QCOMPARE(Resume_RetroArchEntryName("Zelda (USA)", 1), QString("Zelda (USA).state1.entry")); }
};

CARTOBOX_TEST_MAIN(new ResumeTest)
#include "tst_resume.moc"
