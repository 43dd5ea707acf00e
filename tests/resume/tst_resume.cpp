#include "testsupport.h"

#include "resume/resume.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray readFile(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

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

    // RetroArch: the state goes to the entry state "-e 1" loads; the player's own entry state is
    // moved aside while the game plays and put back after, the copy gone.
    void retroArchEntryState()
    {
        const QString states = m_dir.path() + "/ra/states/";
        writeFile(states + "Zelda.state4", "chosen state");
        writeFile(states + "Zelda.state1.entry", "the player's own entry");
        ResumeState chosen;
        chosen.Found = true;
        chosen.State.Kind = "retroarch";
        chosen.State.Path = states + "Zelda.state4";
        const ResumeHandover handover = Resume_Plan(chosen, GameNames{"Zelda", "/games/", {}, {}, {}});
        QCOMPARE(handover.Target, states + "Zelda.state1.entry");
        QCOMPARE(handover.Arguments, (QStringList{"-e", "1"}));
        QCOMPARE(Resume_HandOver(handover), QString());
        QCOMPARE(readFile(states + "Zelda.state1.entry"), QByteArray("chosen state"));
        QVERIFY(QFile::exists(Resume_JournalFileName()));
        QCOMPARE(Resume_TakeBack(handover), QStringList{states + "Zelda.state1.entry was put back."});
        QCOMPARE(readFile(states + "Zelda.state1.entry"), QByteArray("the player's own entry"));
        QCOMPARE(QDir(states).entryList(QDir::Files), (QStringList{"Zelda.state1.entry", "Zelda.state4"}));
        QVERIFY(!QFile::exists(Resume_JournalFileName()));
    }

    // mednafen: the state is handed over as the automatic state; the one mednafen writes at its
    // exit is the player's newest and goes to the first free slot; their own automatic state is
    // put back. Killed during play, the next start does the same.
    void mednafenAutomaticState_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("after play") << false;
        QTest::newRow("killed, taken back at the next start") << true;
    }
    void mednafenAutomaticState()
    {
        QFETCH(bool, killed);
        const QString mcs = m_dir.path() + "/mednafen/mcs/";
        QDir(mcs).removeRecursively();
        const QString md5 = "0123456789abcdef0123456789abcdef";
        writeFile(mcs + "Zelda." + md5 + ".mc3", "chosen state");
        writeFile(mcs + "Zelda." + md5 + ".mc0", "slot 0");
        writeFile(mcs + "Zelda." + md5 + ".mca", "the player's own automatic state");
        ResumeState chosen;
        chosen.Found = true;
        chosen.State.Kind = "mednafen";
        chosen.State.Path = mcs + "Zelda." + md5 + ".mc3";
        const ResumeHandover handover = Resume_Plan(chosen, GameNames{"Zelda", "/games/", {}, [md5] { return md5; }, {}});
        QCOMPARE(handover.Target, mcs + "Zelda." + md5 + ".mca");
        QCOMPARE(handover.Arguments, (QStringList{"-autosave", "1"}));
        QCOMPARE(Resume_HandOver(handover), QString());
        QCOMPARE(readFile(handover.Target), QByteArray("chosen state"));
        writeFile(handover.Target, "written at exit"); // what mednafen does at its end
        const QStringList said = killed ? Resume_Recover() : Resume_TakeBack(handover);
        QCOMPARE(said, (QStringList{"The state written at the end of play was kept as " + mcs + "Zelda." + md5 + ".mc1.",
                                    handover.Target + " was put back."}));
        QCOMPARE(readFile(mcs + "Zelda." + md5 + ".mc1"), QByteArray("written at exit"));
        QCOMPARE(readFile(handover.Target), QByteArray("the player's own automatic state"));
        QCOMPARE(readFile(mcs + "Zelda." + md5 + ".mc3"), QByteArray("chosen state"));
        QVERIFY(Resume_Recover().isEmpty()); // nothing left to take back
    }

    // Snes9x is told the state's file; an emulator that cannot start from a state hands nothing over.
    void namedOrRefused()
    {
        ResumeState chosen;
        chosen.Found = true;
        chosen.State.Kind = "snes9x";
        chosen.State.Path = "/saves/Zelda.000";
        ResumeHandover handover = Resume_Plan(chosen, GameNames{"Zelda", "/games/", {}, {}, {}});
        QCOMPARE(handover.Target, QString());
        QCOMPARE(handover.Arguments, (QStringList{"-snapshot", "/saves/Zelda.000"}));
        chosen.Why = Resume_WhyNot("ares");
        handover = Resume_Plan(chosen, GameNames{"Zelda", "/games/", {}, {}, {}});
        QCOMPARE(Resume_HandOver(handover), QString("ares has no way to load a state when it starts"));
        QVERIFY(handover.Arguments.isEmpty());
    }
};

CARTOBOX_TEST_MAIN(new ResumeTest)
#include "tst_resume.moc"
