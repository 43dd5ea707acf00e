/*
 * Shows one game's details in a modal dialog and lets the player edit its caption and facts. The
 * constructor only builds the widgets and layout. Form_Load fills them from the public properties,
 * which the caller sets first; showModal runs Form_Load and then exec. With ExtractData on, a
 * patch file gets its base-game text and any other file has its header read through clsRomInfo;
 * with it off, the tabs are hidden and the window is narrowed. The caption field's event filter
 * blocks typed ";" and trims on focus loss, and cmdOK_Click cleans the caption again before
 * storing it and emitting captionChanged.
 */
#include "ui/frmRomInfo.h"
#include "facts/factspanel.h"
#include "rominfo/modRomTables.h"

#include "history/modHistory.h"

#include "ground/modEventLog.h"
#include "ground/modMain.h"
#include "ground/prompts.h"
#include "ground/units.h"
#include "library/library.h"
#include "media/mediapictures.h"
#include "verify/modVerify.h"
#include "verify/verifymarks.h"
#include "patch/patchbase.h"
#include "ground/filekinds.h"
#include "rominfo/clsRomInfo.h"
#include "library/modGroupList.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

frmRomInfo::frmRomInfo(QWidget* owner, MediaPictures* pictures) : QDialog(owner), m_pictures(pictures)
{
    setObjectName(QStringLiteral("frmRomInfo"));
    setWindowTitle(tr("Game Information"));
    auto* general = new QWidget(this);
    general->setObjectName(QStringLiteral("picGeneralInfo"));
    m_filename = new QLabel(general);
    m_folder = new QLabel(general);
    m_group = new QLabel(general);
    m_played = new QLabel(general);
    m_played->setObjectName(QStringLiteral("lblPlayed"));
    m_played->setWordWrap(true);
    m_verdict = new QLabel(general);
    m_verdict->setObjectName(QStringLiteral("lblVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* label : {m_filename, m_folder, m_group, m_played}) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* captionLabel = new QLabel(tr("Caption:"), general);
    m_caption = new QLineEdit(general);
    m_caption->setObjectName(QStringLiteral("txtGameCaption"));
    m_caption->setToolTip(tr("The game's display title"));
    // Sends the caption field's key presses and focus changes through eventFilter below.
    m_caption->installEventFilter(this);
    captionLabel->setBuddy(m_caption);
    m_getTitle = new QPushButton(tr("&Internal Title"), general);
    m_getTitle->setObjectName(QStringLiteral("cmdGetInternalTitle"));
    m_getTitle->setToolTip(tr("Retrieves the game's internal caption"));
    // Without this the button could become the default while focused, and Enter would fetch the
    // title instead of pressing OK.
    m_getTitle->setAutoDefault(false);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_info = new QPlainTextEdit(this);
    m_info->setObjectName(QStringLiteral("txtRomInfo"));
    m_info->setAccessibleName(tr("What the game's header says"));
    m_info->setReadOnly(true);
    // A fixed-pitch font lets the minimum width below, measured on one line, hold for every line
    // of the header text.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    m_info->setFont(fixed);

    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->setContentsMargins(0, 0, 0, 0);
    generalLayout->addWidget(m_filename);
    generalLayout->addWidget(m_folder);
    generalLayout->addWidget(m_group);
    generalLayout->addWidget(m_played);
    generalLayout->addWidget(m_verdict);
    // The game's box art from the player's scraped pictures, under the game's facts and beside
    // the header's: the window stays as wide as it was.
    m_boxArt = new QLabel(general);
    m_boxArt->setObjectName(QStringLiteral("lblBoxArt"));
    m_boxArt->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_boxArt->hide();
    generalLayout->addWidget(m_boxArt, 1);
    generalLayout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    // The caption is what the player edits here: its field spans the window, above the facts
    // and the header, so a long title is seen whole.
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(captionLabel);
    captionRow->addWidget(m_caption, 1);
    captionRow->addWidget(m_getTitle);
    // What the game is (the data sets' facts, editable) and what its header says, a tab each.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabRomInfo"));
    m_facts = new FactsPanel(m_tabs);
    m_tabs->addTab(m_facts, tr("&Facts"));
    m_tabs->addTab(m_info, tr("&Header"));
    auto* facts = new QHBoxLayout;
    facts->addWidget(general);
    facts->addWidget(m_tabs, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(captionRow);
    layout->addLayout(facts, 1);
    layout->addLayout(buttons);
    setTabOrder(m_caption, m_getTitle);
    setTabOrder(m_getTitle, m_tabs);
    setTabOrder(m_tabs, m_ok);
    setTabOrder(m_ok, m_cancel);
    // Eight facts with a blank line after each, and the longest line ("Country: ..."), whole.
    const QFontMetrics metrics(m_info->font());
    // Eight facts with a blank line each take 16 lines; the other 4 leave room for a wrapped
    // verdict, plus the frame on both sides and 12 pixels of margin.
    m_info->setMinimumHeight(metrics.lineSpacing() * 20 + 2 * m_info->frameWidth() + 12); // and a wrapped verdict
    // Three spaces separate the label from its value in this measure, with the frame counted on
    // both sides and 16 pixels spare.
    m_info->setMinimumWidth(metrics.horizontalAdvance(tr("Country:") + QStringLiteral("   ") + CountryText(2)) +
                            2 * m_info->frameWidth() + 16);

    // The layout's minimum sizes set above can still make the window larger than this.
    resize(620, 300);

    connect(m_getTitle, &QPushButton::clicked, this, &frmRomInfo::cmdGetInternalTitle_Click);
    connect(m_ok, &QPushButton::clicked, this, &frmRomInfo::cmdOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmRomInfo::cmdCancel_Click);
}

frmRomInfo::~frmRomInfo()
{
    AddToEventLog(QStringLiteral("=== Unloaded frmRomInfo ===") + vbCrLf);
}

void frmRomInfo::Form_Load()
{
    AddToEventLog(vbCrLf + QStringLiteral("=== Loaded ") + windowTitle() + QStringLiteral(" ==="));
    // Adds the trailing separator so that RomPath + RomFilename below forms a full path; an empty
    // RomPath stays empty and the file name is used alone.
    if (!RomPath.isEmpty() && !RomPath.endsWith(PathSeparator)) RomPath += PathSeparator;
    m_filename->setText(tr("Filename: %1").arg(DisplayFilename));
    m_folder->setText(tr("Folder: %1").arg(DisplayPath));
    m_folder->setToolTip(DisplayPath);
    m_group->setText(tr("Group: %1").arg(Group_Shown(RomGroup)));
    m_played->setText(History_Summary(History_Of(SelGame)));
    // What the DATs say, once a verification was made.
    m_verdict->setVisible(VerifyMarks_Shown());
    if (VerifyMarks_Shown()) m_verdict->setText(tr("DAT: %1").arg(VerifyMarks_ToolTip(SelGame)));
    m_caption->setText(RomCaption);
    m_facts->showGame(SelGame);
    // The cast gives the conditional operator one type; the header tab opens when the data sets
    // hold no facts for the game.
    m_tabs->setCurrentWidget(m_facts->hasFacts() ? static_cast<QWidget*>(m_facts) : m_info);
    // The patch test comes first, because a patch has no header that clsRomInfo could read.
    if (ExtractData && IsPatchFileName(RomFilename)) {
        // A patch has no header: what it is and which game it patches.
        PatchBase base;
        QString text = PatchBase_FactsText(SelGame, library().games(), &base, Verify_KeptCrcs(History_FileName()));
        // The found base's DAT name is added only when the DATs know it. Otherwise, when no base
        // was found but the patch names its source, the source CRC and size are looked up instead.
        if (const KnownVerdict known = Verify_VerdictOf(base.Base); !base.Base.isEmpty() && known.Known && !known.DatGame.isEmpty())
            text += QStringLiteral("\n\n") + tr("Base in DAT: %1 (%2)").arg(known.DatGame, Verdict_Shown(known.Result));
        // Not found: the DATs may still say which game it needs.
        else if (const QString needed = base.Base.isEmpty() && base.Named ? Verify_DatGameOf(base.SourceCrc, base.SourceSize) : QString();
                 !needed.isEmpty())
            text += QStringLiteral("\n\n") + tr("Base in DAT: %1").arg(needed);
        m_info->setPlainText(text);
        // Nothing for Internal Title to offer; the button is disabled for patches anyway.
        m_internalCaption.clear();
    } else if (ExtractData) {
        AddToEventLog(QStringLiteral("Retrieving internal data..."));
        clsRomInfo info;
        info.ReadROM(RomPath + RomFilename);
        const QString twoBreaks = QStringLiteral("\n\n");
        const QStringList labels = LabelColumn({tr("ROM Size:"), tr("ROM Type:"), tr("SRAM Size:"), tr("ROM Speed:"), tr("Bank Size:"),
                                                tr("Country:"), tr("License:"), tr("Checksum:")},
                                               1);
        // Each label's index into GameData, in label order: "ROM Size:" reads 8, "ROM Type:" reads
        // 10, and so on up to "Checksum:", which reads 2.
        const int fields[] = {8, 10, 11, 9, 1, 3, 7, 2};
        QString text;
        for (int line = 0; line < labels.size(); ++line) {
            // For index 2 the stored text is parsed as unsigned and cut to 16 bits before
            // ChecksumText formats it; an empty value is shown as it is.
            const int index = fields[line];
            // The checksum in hex, as headers are read, and in decimal.
            text += labels[line] + (index == 2 && !info.GameData(2).isEmpty()
                                                 ? clsRomInfo::ChecksumText(quint16(info.GameData(2).toUInt()))
                                                 : info.GameData(index));
            // The stored checksum is only worth showing with what the image itself sums to.
            if (index == 2 && !info.GameData(2).isEmpty()) text += QStringLiteral(" (") + info.VerdictText() + QLatin1Char(')');
            // Every fact, the last one included, is followed by a blank line.
            text += twoBreaks;
        }
        m_info->setPlainText(text);
        // Box art is only looked up when the window was given a MediaPictures; without one the
        // label stays hidden.
        if (m_pictures) {
            const QImage boxArt = m_pictures->pictureNow(RomFilename, {MediaKind::BoxArt}, QSize(200, 150));
            m_boxArt->setPixmap(QPixmap::fromImage(boxArt));
            m_boxArt->setVisible(!boxArt.isNull());
        }
        // May come out empty, and then cmdGetInternalTitle_Click reports the title as invalid.
        m_internalCaption = FormatCaption(info.GameData(4));
        // True continues the "Retrieving internal data..." line in the log.
        AddToEventLog(QStringLiteral("Done."), true);
    } else {
        m_tabs->hide();
        // 3720 twips is converted to pixels; the width then stays fixed because there is no header
        // to show.
        setFixedWidth(TwipsToPixels(3720));
        AddToEventLog(QStringLiteral("Adjusted form size to hide internal data (not read)."));
    }
    // Enabled only when a header was actually read.
    m_getTitle->setEnabled(ExtractData && !IsPatchFileName(RomFilename)); // a patch has no header title
}

int frmRomInfo::showModal()
{
    // Without this, exec would show empty labels and an empty caption.
    Form_Load();
    return exec();
}

bool frmRomInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_caption) {
        // Only a key whose text is ";" is stopped here; pasted text gets past this check and is
        // cleaned in cmdOK_Click.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String(";")) {
            // ";" separates the fields of a stored game.
            QApplication::beep();
            // Returning true swallows the key, so the field never sees it.
            return true;
        }
        // The focus event still goes on to the base class after the trim.
        if (event->type() == QEvent::FocusOut) m_caption->setText(m_caption->text().trimmed());
    }
    return QDialog::eventFilter(watched, event);
}

void frmRomInfo::cmdGetInternalTitle_Click()
{
    // Empty for a patch, when no header was read, or when the formatted header title came out
    // empty.
    if (m_internalCaption.isEmpty()) {
        MsgBox(tr("The internal caption of this game is invalid!"));
        return;
    }
    m_caption->setText(m_internalCaption);
}

void frmRomInfo::cmdOK_Click()
{
    // Pasted text may still carry what typing refuses.
    const QString caption = m_caption->text().remove(QLatin1Char(';')).trimmed();
    // Written back so the field shows the cleaned text if the dialog stays open on an error below.
    m_caption->setText(caption);
    if (caption.isEmpty()) {
        MsgBox(tr("The game has no caption, please enter one!"));
        return;
    }
    const Game* game = library().find(SelGame);
    // The game is no longer in the library: the dialog closes without saving anything.
    if (!game) return reject();
    // The facts are applied before any caption check; if apply fails, the dialog stays open.
    if (!m_facts->apply()) return;
    // An unchanged caption only closes the dialog: nothing is stored and no signal is sent.
    if (caption == game->Title) return accept();
    // A caption found on SelGame itself does not count as a clash.
    if (const GameFile other = library().withCaption(caption); !other.isEmpty() && other != SelGame) {
        MsgBox(tr("The caption you entered is already used by another game, please enter another."));
        return;
    }
    library().setCaption(SelGame, caption);
    // Emitted after setCaption, so receivers already read the stored caption.
    emit captionChanged(caption);
    AddToEventLog(SelGame.Name + QStringLiteral(" Caption Changed"));
    accept();
}

void frmRomInfo::cmdCancel_Click() { reject(); }
