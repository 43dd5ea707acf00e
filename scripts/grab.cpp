// Helper for the screenshot script: saves the X screen as a PNG, draws a sample snapshot, or
// renders the profile editor with a few options set.
//   cartobox_grab screen OUT.png
//   cartobox_grab window OUT.png WINDOW_ID
//   cartobox_grab picture OUT.bmp "Caption"
//   cartobox_grab editor OUT.png
//   cartobox_grab wizard OUT.png SHOTS_FOLDER
//   cartobox_grab export OUT.png
//   cartobox_grab settings OUT.png PAGE
//   cartobox_grab loading OUT.png            (the progress window of a game list rebuild)
//   cartobox_grab solid OUT.bmp R G B        (a 256x224 picture of one colour)
//   cartobox_grab count R G B                (prints how many screen pixels have that colour)
//   cartobox_grab bps BASE OUT.bps OFFSET TEXT (a hack: TEXT written at OFFSET of BASE's image
//                                             without its copier header, as a BPS patch)
#include "Snes9X_Profiler.h"
#include "../tests/patch/patchencoders.h"
#include "archive/modGameImage.h"
#include "settings/language.h"
#include "export/frmExportGameList.h"
#include "ground/longworkwindow.h"
#include "emufiles/modSaveFiles.h"
#include "settings/frmSettings.h"
#include "settings/modEmulatorPrograms.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "snapshots/frmSnapshotWizard.h"
#include "frmSnes9X.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QCheckBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QFile>
#include <QProcessEnvironment>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The windows drawn speak the language of the environment (LANGUAGE=de ...), as the program's.
    Language_Install(Language_Resolve(QStringLiteral("System"), QProcessEnvironment::systemEnvironment()));
    if (argc >= 4 && qstrcmp(argv[1], "wizard") == 0) {
        // An empty screenshot folder before "play", two screenshots after it.
        const QString folder = QString::fromLocal8Bit(argv[3]);
        frmSnapshotWizard wizard;
        wizard.setRomFilename(QStringLiteral("pino_lorom-template.sfc"));
        wizard.setFilePath(folder);
        for (int i = 0; i < 2; ++i) {
            QImage shot(256, 224, QImage::Format_RGB32);
            shot.fill(i == 0 ? QColor(40, 90, 200) : QColor(200, 90, 40));
            QPainter painter(&shot);
            painter.setPen(Qt::white);
            painter.setFont(QFont(QStringLiteral("sans"), 14, QFont::Bold));
            painter.drawText(shot.rect(), Qt::AlignCenter, QStringLiteral("Screenshot %1").arg(i + 1));
            painter.end();
            // The second named as RetroArch names its screenshots: the game and the time.
            shot.save(folder + (i == 0 ? QStringLiteral("/snap000.bmp") : QStringLiteral("/pino_lorom-template-251213-101502.png")));
        }
        wizard.SortForNewImages();
        wizard.lstNewImages()->setCurrentRow(0);
        // Its own size: everything in it shown whole.
        wizard.window()->adjustSize();
        wizard.window()->show();
        return wizard.window()->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 3 && qstrcmp(argv[1], "export") == 0) {
        frmExportGameList window;
        window.resize(640, 380);
        window.show();
        return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 4 && qstrcmp(argv[1], "settings") == 0) {
        Emulators_Define();
        Settings_Import(QStringLiteral("reg"), QString());
        EmulatorPrograms_FillFreeSlots(FindEmulatorPrograms(EmulatorSearch_Default()));
        frmSettings::setProgramFolders(&SaveFiles_FoldersText);
        frmSettings window(nullptr);
        window.sstabSettings()->setCurrentIndex(QString::fromLocal8Bit(argv[3]).toInt());
        // The default emulator's slot, which the first start gives to an installed emulator.
        window.cboEmulators()->setCurrentIndex(Emulators_Search(Settings.DefaultEmulator));
        // At least its own size hint: what it holds is shown whole, in any font size.
        window.resize(window.sizeHint().expandedTo(QSize(600, 420)));
        window.show();
        return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 3 && qstrcmp(argv[1], "editor") == 0) {
        Snes9X_Profiler profiler;
        profiler.setReg_AppName(QStringLiteral("Cartobox"));
        profiler.setReg_Section(QStringLiteral("Profiles"));
        profiler.setProfileName(QStringLiteral("Fast PAL"));
        profiler.ShowSnes9X();
        frmSnes9X* editor = Snes9X_Profiler::editorWindow();
        editor->resize(560, 420);
        editor->SSTab1()->setCurrentIndex(2);
        editor->chkOption(0)->setChecked(true);
        editor->hscCycles()->setValue(120);
        editor->hscFrameSkip()->setValue(2);
        editor->chkOption(35)->setChecked(true);
        return editor->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 3 && qstrcmp(argv[1], "screen") == 0) {
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        return shot.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 4 && qstrcmp(argv[1], "window") == 0) {
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(WId(strtoull(argv[3], nullptr, 10)));
        return shot.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    // A box-art-like cover: a title over a coloured box, for the media folders' screenshots.
    if (argc >= 7 && qstrcmp(argv[1], "cover") == 0) {
        QImage image(180, 250, QImage::Format_RGB32);
        const QColor colour(atoi(argv[4]), atoi(argv[5]), atoi(argv[6]));
        image.fill(colour.darker(160));
        QPainter painter(&image);
        painter.fillRect(image.rect().adjusted(10, 10, -10, -10), colour);
        painter.fillRect(10, 10, 160, 36, QColor(200, 30, 40));
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("sans"), 9, QFont::Bold));
        painter.drawText(QRect(10, 10, 160, 36), Qt::AlignCenter, QStringLiteral("SUPER NES"));
        painter.setFont(QFont(QStringLiteral("sans"), 14, QFont::Bold));
        painter.drawText(image.rect().adjusted(16, 60, -16, -16), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromLocal8Bit(argv[3]));
        painter.end();
        return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 4 && qstrcmp(argv[1], "picture") == 0) {
        QImage image(256, 224, QImage::Format_RGB32);
        QLinearGradient sky(0, 0, 0, 224);
        sky.setColorAt(0, QColor(40, 90, 200));
        sky.setColorAt(1, QColor(140, 200, 255));
        QPainter painter(&image);
        painter.fillRect(image.rect(), sky);
        painter.fillRect(0, 176, 256, 48, QColor(60, 160, 60));
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("sans"), 12, QFont::Bold));
        painter.drawText(image.rect().adjusted(0, 40, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromLocal8Bit(argv[3]));
        painter.end();
        return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 3 && qstrcmp(argv[1], "loading") == 0) {
        // The long work's window as the start's reading of the game folders shows it.
        QProgressDialog window(QString(), QCoreApplication::translate("Prompts", "Cancel"), 0, 9999);
        window.setWindowTitle(QCoreApplication::translate("GameScan", "Reading the game folders"));
        window.setValue(6200);
        window.setLabelText(LongWork_Label(QStringLiteral("Super Mario World (USA).sfc"), 6200, 9999, 3100));
        window.show();
        return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 6 && qstrcmp(argv[1], "solid") == 0) {
        QImage image(256, 224, QImage::Format_RGB32);
        image.fill(QColor(atoi(argv[3]), atoi(argv[4]), atoi(argv[5])));
        return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc >= 6 && qstrcmp(argv[1], "bps") == 0) {
        QByteArray base;
        if (!GameImage_ReadWhole(QString::fromLocal8Bit(argv[2]), true, &base)) return 1;
        const qsizetype offset = qsizetype(std::strtoll(argv[4], nullptr, 0));
        const QByteArray text(argv[5]);
        if (offset < 0 || offset + text.size() > base.size()) return 1;
        QByteArray target = base;
        target.replace(offset, text.size(), text);
        QFile out(QString::fromLocal8Bit(argv[3]));
        const QByteArray patch = patchenc::bps(base, target);
        return out.open(QIODevice::WriteOnly) && out.write(patch) == patch.size() ? 0 : 1;
    }
    if (argc >= 5 && qstrcmp(argv[1], "count") == 0) {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb wanted = qRgb(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]));
        long count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
            for (int x = 0; x < shot.width(); ++x) count += line[x] == wanted;
        }
        std::printf("%ld\n", count);
        return 0;
    }
    return 2;
}
