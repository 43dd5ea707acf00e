/*
 * Builds and runs the single profile editor window: check boxes for command-line switches on six
 * tabs, value controls beside some boxes, and a text line holding the command line. Checking a box
 * appends its switch to the line and unchecking removes it. Moving a value control rewrites its
 * box's caption and switch and re-checks the box, so the line carries the current value. Profiles
 * are stored through the settings store, loaded back by parsing the line, and exported to or
 * imported from INI files. Every question and message goes through s_prompts, which a program may
 * replace.
 */
#include "frmSnes9X.h"

#include <sys/stat.h>

#include "Snes9X_Profiler.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// QPointer turns null once the window, which deletes itself on close, is gone; instance() then
// makes a new one.
QPointer<frmSnes9X> s_window;
QString s_profileName; // outlives the window, as the component reads it after a modal show

// tab picks the page. switchText is the box's starting switch; an empty one adds nothing to the
// line.
struct Option {
    int tab;
    const char* caption;
    const char* switchText;
};
enum Tab { Video, Sound, Speed, Cheat, Joystick, Misc };
// The array index is the box index used throughout: 7, 9, 13, 17, 18 and 19 have value controls,
// and 20 and 21 are mirrored. Reordering entries means changing those numbers.
const Option kOptions[frmSnes9X::OptionCount] = {
    {Video, QT_TRANSLATE_NOOP("frmSnes9X", "Enable Transparency Effects"), "-tr"},
    {Video, QT_TRANSLATE_NOOP("frmSnes9X", "16-bit Internal Screen Rendering"), "-16"},
    {Video, QT_TRANSLATE_NOOP("frmSnes9X", "Enable SNES hi-res/interlace modes support"), "-hi"},
    {Video, QT_TRANSLATE_NOOP("frmSnes9X", "Use 'TV Mode'"), "-y"},
    {Video, QT_TRANSLATE_NOOP("frmSnes9X", "Stretch display to fit screen"), "-sc"},
    {Video, QT_TRANSLATE_NOOP("frmSnes9X", "Display FPS Counter"), "-dfr"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Disable Sound"), "-ns"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Sound Skip: 0"), "-sk 0"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Enable Stereo Sound"), "-st"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Sound Rate: 0"), "-r 4"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Enable volume envelope height reading"), "-envx"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Use Sound-Sync Code"), "-sy"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Enable Sound Interpolation"), "-is"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Sound playback buffer size: 128 bytes"), "-bs 128"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Disable Sample Caching"), "-nsc"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Turn off Echo and FIR filter effects"), "-ne"},
    {Sound, QT_TRANSLATE_NOOP("frmSnes9X", "Disable master DSP volume control"), "-nmv"},
    {Speed, QT_TRANSLATE_NOOP("frmSnes9X", "Frame Skip: 0"), "-f 0"},
    {Speed, QT_TRANSLATE_NOOP("frmSnes9X", "Frame Time: 16.6"), "-ft 16.6"},
    {Speed, QT_TRANSLATE_NOOP("frmSnes9X", "Cycles: 100%"), "-h 100"},
    {Joystick, QT_TRANSLATE_NOOP("frmSnes9X", "Disable Joystick Support"), "-j"},
    {Speed, QT_TRANSLATE_NOOP("frmSnes9X", "Disable Joystick Support"), ""},
    {Joystick, QT_TRANSLATE_NOOP("frmSnes9X", "Swap Joysticks 1 and 2"), "-s"},
    {Joystick, QT_TRANSLATE_NOOP("frmSnes9X", "Map Joystick..."), "-joymap"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Disable Header Detection"), "-nhd"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Force Header Detection"), "-hd"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Force Lo-ROM Memory Map"), "-lr"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Force Hi-ROM Memory Map"), "-hr"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Force Alt. Interleaved Format (i.e. most Super FX games)"), "-i2"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Force Interleaved Format"), "-i"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Disable Speed Hacks"), "-nospeedhacks"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Disable H-DMA Emulation"), "-nh"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Load Save State: ..."), "-loadsnapshot"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Swap Background Layer Priorities"), "-layering"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Force NTSC (60 fps)"), "-ntsc"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Force PAL (50 fps)"), "-pal"},
    {Misc, QT_TRANSLATE_NOOP("frmSnes9X", "Disable Graphics Windows Emulation"), "-nw"},
};
// Checking one box of a pair unchecks the other: 34/35 force NTSC or PAL, 24/25 disable or force
// header detection, 26/27 pick the memory map, 28/29 the interleaved formats.
const int kExclusivePairs[][2] = {{34, 35}, {24, 25}, {26, 27}, {28, 29}};
// The number after "-r" is the index plus one, so the default at index 3 gives "-r 4".
const char* const kSoundRates[] = {"8192 Hz",  "11025 Hz", "16500 Hz", QT_TRANSLATE_NOOP("frmSnes9X", "22050 Hz (default)"),
                                   "29300 Hz", "36600 Hz", "44000 Hz"};
// Holds each box's current switch, which the value controls rewrite.
const char kSwitchProperty[] = "switch";
const char* const kNoProfiles = QT_TRANSLATE_NOOP("frmSnes9X", "<no profiles found>");

// The standard dialogs, used unless a program installs its own.
class DialogPrompts final : public Vornlib::EditorPrompts {
public:
    std::optional<QString> inputBox(const QString& prompt, const QString& title) override
    {
        bool ok = false;
        // A null s_window gives a dialog without a parent.
        const QString text = QInputDialog::getText(s_window, title, prompt, QLineEdit::Normal, QString(), &ok);
        // An accepted empty text comes back as an empty string, not as cancelled.
        return ok ? std::optional<QString>(text) : std::nullopt;
    }
    bool askYesNo(const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, s_window);
        return box.exec() == QMessageBox::Yes;
    }
    void message(const QString& text, const QString& title) override
    {
        QMessageBox::warning(s_window, title, text);
    }
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override
    {
        const QString file = QFileDialog::getSaveFileName(s_window, title, QString(), filter);
        // An empty name from the dialog counts as cancelled.
        return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    }
    std::optional<QString> openFileName(const QString& title, const QString& filter) override
    {
        const QString file = QFileDialog::getOpenFileName(s_window, title, QString(), filter);
        return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    }
};
DialogPrompts s_dialogs;
Vornlib::EditorPrompts* s_prompts = &s_dialogs;

// The longest leading number of a text (VB's Val): none gives 0.
double leadingNumber(const QString& text)
{
    qsizetype end = 0;
    bool dot = false;
    // Digits and at most one dot are taken from the start: "16.6ms" gives 16.6, "1.2.3" gives 1.2,
    // and "abc" or "." gives 0 because the conversion fails.
    while (end < text.size() && (text.at(end).isDigit() || (text.at(end) == QLatin1Char('.') && !dot))) {
        if (text.at(end) == QLatin1Char('.')) dot = true;
        ++end;
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

// The "##.#" picture: no leading zero, one decimal shown only when it is not zero.
QString formatFrameTime(double value)
{
    // Rounded to tenths first. 16.64 gives 166 and so "16.6"; 20 gives "20."; 0.5 gives ".5"; 0
    // gives ".".
    const long tenths = std::lround(value * 10.0);
    const long whole = tenths / 10;
    const long decimal = tenths % 10;
    return (whole == 0 ? QString() : QString::number(whole)) + QLatin1Char('.') +
           (decimal == 0 ? QString() : QString::number(decimal));
}

QString numberText(double value)
{
    // Up to 15 significant digits with no trailing zeros: 16.6 gives "16.6", 20 gives "20".
    return QString::number(value, 'g', 15);
}

// The INI group of an exported file, holding the keys Name and Options.
const QString kProfileFileGroup = QStringLiteral("Snes9X Profile");

} // namespace

namespace Vornlib {
EditorPrompts::~EditorPrompts() = default;
// The object given is not owned here and must stay alive while it is installed.
void setEditorPrompts(EditorPrompts* prompts) { s_prompts = prompts ? prompts : &s_dialogs; }
} // namespace Vornlib

frmSnes9X* frmSnes9X::instance(bool create)
{
    // With create false, null is returned when no window is alive.
    if (!s_window && create) s_window = new frmSnes9X;
    return s_window.data();
}

QString frmSnes9X::currentProfileName() { return s_profileName; }

frmSnes9X::frmSnes9X()
{
    setObjectName(QStringLiteral("frmSnes9X"));
    // The window is destroyed on close, so what must outlive it, such as s_profileName, is kept in
    // this file's statics.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    m_mnuFile = menuBar->addMenu(tr("&Profile"));
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    auto add = [this](QMenu* menu, const char* name, const QString& caption, void (frmSnes9X::*slot)()) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    add(m_mnuFile, "mnuFile_Save", tr("&Save"), &frmSnes9X::mnuFile_Save_Click);
    add(m_mnuFile, "mnuFile_SaveAs", tr("Save &As..."), &frmSnes9X::mnuFile_SaveAs_Click);
    m_mnuLoad = m_mnuFile->addMenu(tr("&Load"));
    m_mnuLoad->setObjectName(QStringLiteral("mnuFile_Load"));
    // A placeholder that mnuFile_Click reuses, either for the first profile or, disabled, to show
    // that there are none.
    m_mnuLoad->addAction(tr(kNoProfiles))->setObjectName(QStringLiteral("mnuFile_LoadProfile"));
    m_mnuFile->addSeparator();
    add(m_mnuFile, "mnuFile_Export", tr("&Export..."), &frmSnes9X::mnuFile_Export_Click);
    add(m_mnuFile, "mnuFile_Import", tr("&Import..."), &frmSnes9X::mnuFile_Import_Click);
    m_mnuFile->addSeparator();
    add(m_mnuFile, "mnuFile_SetAsDefault", tr("Set As &Default"), &frmSnes9X::mnuFile_SetAsDefault_Click);
    m_mnuFile->addSeparator();
    add(m_mnuFile, "mnuFile_Close", tr("&Close"), &frmSnes9X::mnuFile_Close_Click);
    // The Load submenu is refreshed each time the Profile menu opens.
    connect(m_mnuFile, &QMenu::aboutToShow, this, &frmSnes9X::mnuFile_Click);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // Six pages in the order of the Tab enum, which kOptions indexes.
    std::array<QGridLayout*, 6> pages{};
    const char* const tabNames[] = {QT_TR_NOOP("Video"),    QT_TR_NOOP("Sound"), QT_TR_NOOP("Speed"),
                                    QT_TR_NOOP("Cheat"),    QT_TR_NOOP("Joystick"), QT_TR_NOOP("Misc.")};
    for (int t = 0; t < 6; ++t) {
        auto* page = new QWidget;
        pages[t] = new QGridLayout(page);
        m_tabs->addTab(page, tr(tabNames[t]));
    }
    layout->addWidget(m_tabs);

    auto scrollBar = [this](const char* name, int minimum, int maximum, int large, int value) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QLatin1String(name));
        bar->setRange(minimum, maximum);
        bar->setPageStep(large);
        bar->setSingleStep(1);
        bar->setValue(value);
        bar->setMinimumWidth(160);
        return bar;
    };
    // The loader accepts only values within these ranges: sound skip 0–3, buffer 128–4096, frame
    // skip 0–99, cycles 0–200 starting at 100.
    m_soundSkip = scrollBar("hscrSoundSkip", 0, 3, 1, 0);
    m_bufferSize = scrollBar("hscrBufferSize", 128, 4096, 128, 128);
    m_frameSkip = scrollBar("hscFrameSkip", 0, 99, 2, 0);
    m_cycles = scrollBar("hscCycles", 0, 200, 10, 100);
    m_soundRate = new QComboBox(this);
    m_soundRate->setObjectName(QStringLiteral("cboSoundRate"));
    m_frameTime = new QLineEdit(QStringLiteral("16.6"), this);
    m_frameTime->setObjectName(QStringLiteral("txtFrameTime"));
    m_frameTime->setToolTip(tr("NTSC=16.6ms, PAL=20ms"));
    m_frameTime->setMaximumWidth(60);
    // The filter lets only digits, one dot and editing keys through to this field.
    m_frameTime->installEventFilter(this);

    for (int i = 0; i < OptionCount; ++i) {
        auto* box = new QCheckBox(tr(kOptions[i].caption), this);
        box->setObjectName(QStringLiteral("chkOption_%1").arg(i));
        box->setProperty(kSwitchProperty, QString::fromLatin1(kOptions[i].switchText));
        m_options[i] = box;
        QGridLayout* page = pages[kOptions[i].tab];
        const int row = page->rowCount();
        page->addWidget(box, row, 0);
        // Value controls go in column 1 of their box's row.
        QWidget* control = i == 7 ? static_cast<QWidget*>(m_soundSkip)
                           : i == 9 ? static_cast<QWidget*>(m_soundRate)
                           : i == 13 ? static_cast<QWidget*>(m_bufferSize)
                           : i == 17 ? static_cast<QWidget*>(m_frameSkip)
                           : i == 18 ? static_cast<QWidget*>(m_frameTime)
                           : i == 19 ? static_cast<QWidget*>(m_cycles)
                                     : nullptr;
        if (control) page->addWidget(control, row, 1);
        if (i == 18) {
            auto* label = new QLabel(tr("milliseconds"), this);
            label->setObjectName(QStringLiteral("lblFrameTime"));
            page->addWidget(label, row, 2);
        }
        // toggled fires for changes made in code as well, so every setOption whose state changes
        // runs chkOption_Click and edits the line.
        connect(box, &QCheckBox::toggled, this, [this, i] { chkOption_Click(i); });
    }
    for (QGridLayout* page : pages) page->setRowStretch(page->rowCount(), 1);

    m_txtOptions = new QLineEdit(this);
    m_txtOptions->setObjectName(QStringLiteral("txtOptions"));
    m_txtOptions->setAccessibleName(tr("Command line"));
    layout->addWidget(m_txtOptions);

    // Connected only after the starting values are set, so building the bars changes no caption or
    // switch.
    connect(m_cycles, &QScrollBar::valueChanged, this, &frmSnes9X::hscCycles_Change);
    connect(m_frameSkip, &QScrollBar::valueChanged, this, &frmSnes9X::hscFrameSkip_Change);
    connect(m_soundSkip, &QScrollBar::valueChanged, this, &frmSnes9X::hscrSoundSkip_Change);
    connect(m_bufferSize, &QScrollBar::valueChanged, this, &frmSnes9X::hscrBufferSize_Change);
    connect(m_soundRate, &QComboBox::currentIndexChanged, this, &frmSnes9X::cboSoundRate_Click);
    connect(m_frameTime, &QLineEdit::textChanged, this, &frmSnes9X::txtFrameTime_Change);

    // The title takes s_profileName, so a window made again shows the last name.
    Form_Load();
    setProfileName(s_profileName);
}

frmSnes9X::~frmSnes9X() = default;

void frmSnes9X::Form_Load()
{
    m_txtOptions->clear();
    for (const char* rate : kSoundRates) m_soundRate->addItem(tr(rate));
    // Selecting index 3 runs cboSoundRate_Click, which checks box 9 with "-r 4". Unchecking it
    // next takes the switch off the line, while the caption keeps "Sound Rate: 4".
    m_soundRate->setCurrentIndex(3);
    setOption(9, false);
}

void frmSnes9X::setProfileName(const QString& name)
{
    // Kept in the static, so ProfileName still answers after the window is deleted.
    s_profileName = name;
    // A new profile has no name yet: no empty brackets.
    setWindowTitle(name.isEmpty() ? tr("Snes9X Profile") : tr("Snes9X Profile - [%1]").arg(name));
}

QString frmSnes9X::optionSwitch(int index) const
{
    // Read from the property rather than kOptions, so a value control's rewrite is seen.
    return m_options.at(index)->property(kSwitchProperty).toString();
}

void frmSnes9X::setOption(int index, bool checked) { m_options.at(index)->setChecked(checked); }

void frmSnes9X::chkOption_Click(int Index)
{
    const bool checked = m_options.at(Index)->isChecked();
    // Boxes 20 and 21 are the same option on two tabs.
    if (Index == 20) setOption(21, checked);
    if (Index == 21) setOption(20, checked);
    for (const auto& pair : kExclusivePairs) {
        // Unchecking the partner runs its own handler, which takes its switch off the line.
        if (checked && Index == pair[0]) setOption(pair[1], false);
        if (checked && Index == pair[1]) setOption(pair[0], false);
    }
    // Checking box 6 unchecks boxes 7 to 16 and disables them along with the sound controls;
    // unchecking it re-enables them without checking anything again.
    if (Index == 6) {
        for (int i = 7; i <= 16; ++i) {
            if (checked) setOption(i, false);
            m_options[i]->setEnabled(!checked);
        }
        m_soundSkip->setEnabled(!checked);
        m_soundRate->setEnabled(!checked);
        m_bufferSize->setEnabled(!checked);
    }

    const QString switchText = optionSwitch(Index);
    if (switchText.isEmpty()) return;
    QString text = m_txtOptions->text();
    // Appended after a space, so a built line always starts with one.
    if (checked) {
        m_txtOptions->setText(text + QLatin1Char(' ') + switchText);
        return;
    }
    const QString wanted = switchText + QLatin1Char(' ');
    const qsizetype length = text.size();
    // A match of the switch followed by a space or the line's end is cut, case ignored; the space
    // before it is kept and the rest trimmed. " -tr -16" without "-tr" becomes " -16".
    for (qsizetype p = 0; p < length; ++p) {
        const QString padded = text + QLatin1Char(' ');
        if (p + wanted.size() > padded.size()) continue;
        if (QStringView(padded).mid(p, wanted.size()).compare(wanted, Qt::CaseInsensitive) == 0)
            text = text.left(p) + text.mid(p + switchText.size()).trimmed();
    }
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    m_txtOptions->setText(text);
}

void frmSnes9X::setSwitch(int index, const QString& caption, const QString& switchText)
{
    // Only the caption and the property change; the checked state and the line are left alone.
    m_options[index]->setText(caption);
    m_options[index]->setProperty(kSwitchProperty, switchText);
}

// A value control moved: its box loses the old switch, takes the new one and is on.
void frmSnes9X::valueChanged(int index, const QString& caption, const QString& switchText)
{
    // Unchecking first takes the old switch off the line, and re-checking appends the new one:
    // moving frame skip to 5 turns " -f 0" into " -f 5". A box left unchecked gets checked this
    // way.
    setOption(index, false);
    setSwitch(index, caption, switchText);
    setOption(index, true);
}

void frmSnes9X::hscCycles_Change()
{
    const QString v = QString::number(m_cycles->value());
    valueChanged(19, tr("Cycles: %1%").arg(v), QStringLiteral("-h ") + v);
}

void frmSnes9X::hscFrameSkip_Change()
{
    const QString v = QString::number(m_frameSkip->value());
    valueChanged(17, tr("Frame Skip: %1").arg(v), QStringLiteral("-f ") + v);
}

void frmSnes9X::hscrSoundSkip_Change()
{
    const QString v = QString::number(m_soundSkip->value());
    valueChanged(7, tr("Sound Skip: %1").arg(v), QStringLiteral("-sk ") + v);
}

void frmSnes9X::hscrBufferSize_Change()
{
    const QString v = QString::number(m_bufferSize->value());
    valueChanged(13, tr("Sound Playback Buffer Size: %1 bytes").arg(v),
                 QStringLiteral("-bs ") + v);
}

void frmSnes9X::cboSoundRate_Click()
{
    // The index is -1 when the box holds no items.
    if (m_soundRate->currentIndex() < 0) return;
    const QString n = QString::number(m_soundRate->currentIndex() + 1);
    valueChanged(9, tr("Sound Rate: %1").arg(n), QStringLiteral("-r ") + n);
}

void frmSnes9X::txtFrameTime_Change()
{
    const QString text = m_frameTime->text();
    const double value = leadingNumber(text);
    // 100 and above are replaced by "99".
    if (value >= 100) {
        m_frameTime->setText(QStringLiteral("99")); // runs this handler again
        return;
    }
    // The field keeps what was typed; only the caption and switch take t. "16.64" gives "-ft
    // 16.6", "20" gives "-ft 20".
    const QString t = text.contains(QLatin1Char('.')) ? formatFrameTime(value) : numberText(value);
    setOption(18, false);
    setSwitch(18, tr("Frame Time: %1").arg(t), QStringLiteral("-ft ") + t);
    setOption(18, true);
}

bool frmSnes9X::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frameTime && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Control characters and other non-printing keys pass unfiltered.
        if (key->key() == Qt::Key_Backspace || typed.isEmpty() || !typed.at(0).isPrint())
            return false; // editing keys and backspace pass
        const QChar c = typed.at(0);
        if (c == QLatin1Char('.')) {
            m_frameTime->del(); // the selection goes first
            // A second dot is refused.
            if (m_frameTime->text().contains(QLatin1Char('.'))) return true;
            return false;
        }
        // Any other non-digit is swallowed.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString frmSnes9X::appName() const { return regAppName.toString(); }
// Profiles sit in the caller's section plus "\Snes9X"; the default profile is in the caller's
// section itself.
QString frmSnes9X::profilesSection() const { return regSection.toString() + QStringLiteral("\\Snes9X"); }

void frmSnes9X::mnuFile_Click()
{
    const StoreEntries entries = GetAllSettings(appName(), profilesSection());
    QList<QAction*> items = m_mnuLoad->actions();
    if (entries.isEmpty()) {
        // With no profiles, every entry but the placeholder is hidden, and the placeholder shows
        // the no-profiles text, disabled.
        for (int i = 1; i < items.size(); ++i) items[i]->setVisible(false);
        items[0]->setText(tr(kNoProfiles));
        items[0]->setEnabled(false);
        items[0]->setVisible(true);
        return;
    }
    // Existing entries are reused in order, and new actions are added only when there are more
    // profiles than entries.
    for (int i = 0; i < entries.size(); ++i) {
        if (i >= items.size()) {
            QAction* item = m_mnuLoad->addAction(QString());
            item->setObjectName(QStringLiteral("mnuFile_LoadProfile"));
            items.append(item);
        }
        items[i]->setText(entries[i].first);
        items[i]->setEnabled(true);
        items[i]->setVisible(true);
    }
    // Sorted by caption ignoring case (an exchange sort, as the list was always sorted).
    for (int i = 0; i < items.size(); ++i)
        for (int j = i + 1; j < items.size(); ++j)
            if (items[j]->isVisible() && items[i]->isVisible() &&
                items[j]->text().compare(items[i]->text(), Qt::CaseInsensitive) < 0) {
                // Only captions are swapped, so the actions keep their places and the index
                // connected below loads whatever text now sits there.
                const QString swap = items[i]->text();
                items[i]->setText(items[j]->text());
                items[j]->setText(swap);
            }
    for (int i = 0; i < items.size(); ++i) {
        // Earlier connections are removed first, so a click loads its profile once.
        items[i]->disconnect(this);
        connect(items[i], &QAction::triggered, this, [this, i] { mnuFile_LoadProfile_Click(i); });
    }
}

void frmSnes9X::mnuFile_LoadProfile_Click(int Index)
{
    const QList<QAction*> items = m_mnuLoad->actions();
    // An index past the current entries is ignored.
    if (Index < 0 || Index >= items.size()) return;
    loadProfile(items[Index]->text());
}

void frmSnes9X::loadProfile(const QString& name)
{
    setProfileName(name);
    // A missing entry loads an empty line, which unchecks every box with a switch.
    loadOptionsText(GetSetting(appName(), profilesSection(), name, QString()));
}

void frmSnes9X::loadOptionsText(const QString& text)
{
    const QString padded = text + QLatin1Char(' ');
    for (int i = 0; i < OptionCount; ++i) {
        const QString switchText = optionSwitch(i);
        // A box is checked when its current switch followed by a space is anywhere in the text,
        // case ignored. A box whose switch is "-f 0" is left unchecked by "-f 5"; setting the bar
        // below then re-checks it with "-f 5".
        const bool present = !switchText.isEmpty() &&
                             padded.contains(switchText + QLatin1Char(' '), Qt::CaseInsensitive);
        // Box 21 has an empty switch and is skipped; it follows box 20 through the mirroring.
        if (!switchText.isEmpty() || i != 21) setOption(i, present);
    }
    auto numberAfter = [&](const char* switchText) -> std::optional<double> {
        const qsizetype p = text.indexOf(QLatin1String(switchText), 0, Qt::CaseInsensitive);
        if (p < 0) return std::nullopt;
        return leadingNumber(text.mid(p + qsizetype(qstrlen(switchText))));
    };
    // Reads one character only: "-sk 3" gives 3, "-r 12" gives 1.
    auto oneDigitAfter = [&](const char* switchText) -> std::optional<double> {
        const qsizetype p = text.indexOf(QLatin1String(switchText), 0, Qt::CaseInsensitive);
        if (p < 0) return std::nullopt;
        return leadingNumber(text.mid(p + qsizetype(qstrlen(switchText)), 1));
    };
    auto inRange = [](QScrollBar* bar, double v) { return v >= bar->minimum() && v <= bar->maximum(); };
    if (const auto v = oneDigitAfter("-sk "); v && inRange(m_soundSkip, *v)) m_soundSkip->setValue(int(*v));
    // "-r 1" to "-r 7" select index 0 to 6; anything else leaves the rate alone.
    if (const auto v = oneDigitAfter("-r "); v && *v - 1 >= 0 && *v - 1 <= 6) m_soundRate->setCurrentIndex(int(*v) - 1);
    if (const auto v = numberAfter("-bs "); v && inRange(m_bufferSize, *v)) m_bufferSize->setValue(int(*v));
    if (const auto v = numberAfter("-f "); v && inRange(m_frameSkip, *v)) m_frameSkip->setValue(int(*v));
    // Writing the text runs txtFrameTime_Change, which rebuilds box 18's switch.
    if (const auto v = numberAfter("-ft "); v && *v >= 0 && *v <= 99) m_frameTime->setText(numberText(*v));
    if (const auto v = numberAfter("-h "); v && inRange(m_cycles, *v)) m_cycles->setValue(int(*v));
    // The line edits the handlers made along the way are overwritten here by the loaded text,
    // trimmed and led by one space.
    m_txtOptions->setText(QLatin1Char(' ') + text.trimmed());
}

// A profile that did not reach the file is said so at once; it stays in memory for a retry.
void frmSnes9X::syncOrSay()
{
    if (SettingsStore_Sync(appName())) return;
    // The app name doubles as the message title.
    s_prompts->message(tr("The profile could not be saved to %1: %2.").arg(SettingsStore_FileName(appName()), SettingsStore_WriteErrorShown(appName())),
                       appName());
}

void frmSnes9X::mnuFile_Save_Click()
{
    // An unnamed profile goes through Save As instead.
    if (ProfileName().isEmpty()) {
        mnuFile_SaveAs_Click();
        return;
    }
    SaveSetting(appName(), profilesSection(), ProfileName(), m_txtOptions->text());
    syncOrSay();
}

void frmSnes9X::mnuFile_SaveAs_Click()
{
    const QString name =
        s_prompts->inputBox(tr("Enter profile name:"), tr("Save As...")).value_or(QString()).trimmed();
    if (name.isEmpty()) return;
    // Overwriting is asked about only when the existing entry is not empty; an empty one is
    // replaced without asking.
    if (!GetSetting(appName(), profilesSection(), name, QString()).isEmpty() &&
        !s_prompts->askYesNo(tr("A profile with the name \"%1\" already exists! Overwrite it with this one?").arg(name),
                             appName()))
        return;
    // The window takes the name before the save, even when the save then fails to reach the file.
    setProfileName(name);
    SaveSetting(appName(), profilesSection(), name, m_txtOptions->text());
    syncOrSay();
}

void frmSnes9X::mnuFile_SetAsDefault_Click()
{
    // Stores the current name under "Snes9X_Default", empty when the profile has none.
    SaveSetting(appName(), regSection.toString(), QStringLiteral("Snes9X_Default"), ProfileName());
    syncOrSay();
}

namespace {
// Something at the name that is not a regular file (a FIFO would hang the read of its old text).
bool notAFile(const QString& path)
{
    struct stat info {};
    // A failed stat, as for a file not made yet, gives false, so a new name is allowed.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}
} // namespace

// A profile file holds one profile's name and command line.
void frmSnes9X::mnuFile_Export_Click()
{
    const auto file = s_prompts->saveFileName(tr("Export Profile"), tr("Snes9X Profile (*.s9xprofile)"));
    if (!file) return;
    if (notAFile(*file)) {
        s_prompts->message(tr("The profile could not be written to %1: it is not a regular file.").arg(*file), appName());
        return;
    }
    QSettings out(*file, QSettings::IniFormat);
    // Any other keys in an existing file are dropped, so it holds this profile only.
    out.clear();
    out.beginGroup(kProfileFileGroup);
    out.setValue(QStringLiteral("Name"), ProfileName());
    out.setValue(QStringLiteral("Options"), m_txtOptions->text());
    out.endGroup();
    out.sync();
    if (out.status() != QSettings::NoError)
        s_prompts->message(tr("The profile could not be written to %1.").arg(*file), appName());
}

void frmSnes9X::mnuFile_Import_Click()
{
    const auto file = s_prompts->openFileName(tr("Import Profile"), tr("Snes9X Profile (*.s9xprofile);;All Files (*)"));
    if (!file) return;
    if (notAFile(*file)) {
        s_prompts->message(tr("%1 is not a Snes9X profile file.").arg(*file), appName());
        return;
    }
    QSettings in(*file, QSettings::IniFormat);
    in.beginGroup(kProfileFileGroup);
    // A file lacking Options in the group is refused; a missing Name gives an unnamed profile.
    if (in.status() != QSettings::NoError || !in.contains(QStringLiteral("Options"))) {
        s_prompts->message(tr("%1 is not a Snes9X profile file.").arg(*file), appName());
        return;
    }
    // The imported profile is only in the window until it is saved.
    setProfileName(in.value(QStringLiteral("Name")).toString());
    loadOptionsText(in.value(QStringLiteral("Options")).toString());
}

void frmSnes9X::mnuFile_Close_Click() { close(); }

void frmSnes9X::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // done() ends a modal exec() started by ShowSnes9X; the window is then deleted because of
    // WA_DeleteOnClose.
    if (event->isAccepted()) done(QDialog::Accepted);
}
