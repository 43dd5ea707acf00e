/*
 * Gives every test program the same fixtures. ScriptedPrompts records each question the program
 * would ask as a PromptCall and answers it from lists the test queued, falling back to a default
 * answer when none is queued. TestEnvironment is built once per process by testEnvironment() and
 * moves HOME, the XDG folders, TMPDIR and the emulator root into one temporary folder.
 * resetProcessState, removeHistory and startFresh clear process-wide tables and files between
 * tests. The file makers write ROM images and zip and 7z archives, and BlockedFolder makes a
 * folder unwritable for a scope. testEnvironment() must run before anything reads those variables,
 * which CARTOBOX_TEST_MAIN does first in main.
 */
#include "testsupport.h"

#include "app/collectionload.h"

#include "ground/prompts.h"

#include "history/modHistory.h"

#include "launch/modLaunchEmu.h"

#include "ground/modDeclarations.h"
#include "library/modGameList.h"
#include "library/modGroupList.h"
#include "settings/modGameFolders.h"
#include "settings/modEmulators.h"
#include "settings/modSettings.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <zip.h>
#include "verify/modVerify.h"
#include <archive.h>
#include <archive_entry.h>

// Collects the text of every call of kind "message". checkedMessageBox, anywayBox, commandBox and
// choiceBox each record such a call too, so their texts appear here. The "check", "anyway",
// "choice" and "longWork" calls and the text dialogs' calls do not.
QStringList ScriptedPrompts::messages() const
{
    QStringList texts;
    for (const PromptCall& call : calls)
        if (call.kind == QLatin1String("message")) texts << call.text;
    return texts;
}

// Records the call first, then runs onMessage, so a test can change things while the box counts as
// open. Queued answers are taken in order whatever the buttons are, so a test must queue one
// answer per box it expects.
MsgResult ScriptedPrompts::messageBox(const QString& text, const QString& title,
                                      MsgButtons buttons, MsgIcon icon)
{
    calls.append({QStringLiteral("message"), text, title, buttons, icon});
    if (onMessage) onMessage();
    if (!messageAnswers.isEmpty()) return messageAnswers.takeFirst();
    if (buttons == MsgButtons::OK) return MsgResult::OK;
    // An OK-only box has one possible answer, so it is not counted above. Any other box with
    // nothing queued counts as unanswered and gets its refusing answer: Yes/No gives No, any other
    // set gives Cancel. For example, YesNoCancel with an empty queue returns Cancel and raises
    // unanswered from 0 to 1.
    ++unanswered;
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
}

MsgResult ScriptedPrompts::checkedMessageBox(const QString& text, const QString& title, const QString& Check, bool* Checked)
{
    const MsgResult result = messageBox(text, title, MsgButtons::OK, MsgIcon::Information);
    calls.append({QStringLiteral("check"), Check, title});
    // The box is written only when the caller passed one and a check answer is queued; otherwise
    // *Checked keeps the value the caller set, as if the user left it.
    if (Checked && !checkAnswers.isEmpty()) *Checked = checkAnswers.takeFirst();
    return result;
}

MsgResult ScriptedPrompts::anywayBox(const QString& text, const QString& title, const QString& YesText)
{
    const MsgResult result = messageBox(text, title, MsgButtons::YesNo, MsgIcon::Exclamation);
    calls.append({QStringLiteral("anyway"), YesText, title});
    return result;
}

bool ScriptedPrompts::commandBox(const QString& Title, const QString& Note, const QString& Command, const QString& Check, bool* Checked)
{
    // Recorded as a message without going through messageBox, so messageAnswers and unanswered are
    // left alone. The text is the note, a blank line and the command: note "n" and command "c"
    // give "n\r\n\r\nc". An empty note gives the command alone.
    calls.append({QStringLiteral("message"), Note.isEmpty() ? Command : Note + QStringLiteral("\r\n\r\n") + Command, Title});
    if (onMessage) onMessage();
    if (Checked) {
        calls.append({QStringLiteral("check"), Check, Title});
        if (!checkAnswers.isEmpty()) *Checked = checkAnswers.takeFirst();
    }
    // || stops before takeFirst when the queue is empty, so no queued answer means true, the Play
    // choice.
    return commandAnswers.isEmpty() || commandAnswers.takeFirst();
}

bool ScriptedPrompts::longWork(const QString& Title, const std::function<void(LongWork&)>& Work)
{
    // Normally the base class runs the work. With cancelLongWork set, Work is never called, no
    // onMessage runs and false reports the cancel.
    if (!cancelLongWork) return Prompts::longWork(Title, Work);
    calls.append({QStringLiteral("longWork"), Title, QString()});
    return false;
}

int ScriptedPrompts::choiceBox(const QString& text, const QString& title, const QStringList& Buttons)
{
    calls.append({QStringLiteral("message"), text, title, MsgButtons::YesNoCancel, MsgIcon::Question});
    calls.append({QStringLiteral("choice"), Buttons.join(QLatin1Char('|')), title});
    if (onMessage) onMessage();
    if (!choiceAnswers.isEmpty()) return choiceAnswers.takeFirst();
    ++unanswered;
    return -1;
}

// Shared by the four text dialogs. A queued std::nullopt is returned as the user's cancel and is
// not counted; only an empty queue counts as unanswered.
std::optional<QString> ScriptedPrompts::nextText(const PromptCall& call)
{
    calls.append(call);
    if (!textAnswers.isEmpty()) return textAnswers.takeFirst();
    ++unanswered;
    return std::nullopt;
}

std::optional<QString> ScriptedPrompts::inputBox(const QString& prompt, const QString& title,
                                                 const QString&)
{
    return nextText({QStringLiteral("input"), prompt, title});
}

std::optional<QString> ScriptedPrompts::openFileName(const QString& title, const QString&,
                                                     const QStringList& filters)
{
    // The filters are kept in the call's text joined by ";;", so {"a (*.a)", "b (*.b)"} gives "a
    // (*.a);;b (*.b)"; the start path is not recorded.
    return nextText({QStringLiteral("open"), filters.join(QStringLiteral(";;")), title});
}

std::optional<QString> ScriptedPrompts::saveFileName(const QString& title, const QString&,
                                                     const QStringList& filters, QString*)
{
    return nextText({QStringLiteral("save"), filters.join(QStringLiteral(";;")), title});
}

std::optional<QString> ScriptedPrompts::browseForFolder(const QString& prompt)
{
    return nextText({QStringLiteral("folder"), prompt, QString()});
}

TestEnvironment::TestEnvironment()
{
    for (const QString& folder : {home(), configHome(), dataHome(), tmp()}) QDir().mkpath(folder);
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_root.path() + QStringLiteral("/cache")));
    qputenv("TMPDIR", QFile::encodeName(tmp()));
    const QString runtime = m_root.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // Owner-only permissions, because Qt checks that XDG_RUNTIME_DIR is private to the user and
    // warns when it is not.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // The emulators installed on this machine stay out of the tests: an empty system.
    const QString emulators = m_root.path() + QStringLiteral("/no-emulators");
    QDir().mkpath(emulators);
    qputenv("CARTOBOX_EMULATOR_ROOT", QFile::encodeName(emulators));
}

// A function-local static, built on the first call only. The environment variables are therefore
// set once per process, and the temporary folder lives until exit.
TestEnvironment& testEnvironment()
{
    static TestEnvironment environment;
    return environment;
}

void resetProcessState()
{
    DebugMode = false;
    Settings_Clear();
    Emulators_Clear();
    GameList_SetSize(DefaultGameListSize);
    GroupList_Clear();
    GameFolderList.fill(GameFolderEntry());
    SettingsStore_Reset();
    LaunchEmu_EndSession(false);
    Prompts_SetEnding(false);
    History_Close();
    Verify_Forget();
    GameList_SetShownCaptionSource(nullptr);
    Collection_Listen();
}

void removeHistory()
{
    History_Close();
    const QString base = testEnvironment().dataHome() + QStringLiteral("/Cartobox/history.sqlite");
    // The empty suffix removes the database itself, then SQLite's write-ahead log and
    // shared-memory files. QFile::remove just returns false for a file that is not there.
    for (const char* extra : {"", "-wal", "-shm"}) QFile::remove(base + QLatin1String(extra));
}

void startFresh()
{
    resetProcessState();
    removeHistory();
    QFile::remove(settingsFile());
    SettingsStore_Reset();
}

QString settingsFile()
{
    return testEnvironment().configHome() + QStringLiteral("/Cartobox/Cartobox.ini");
}

// Moves the folder to "<folder>.aside" and writes a plain file at its path. Creating anything
// inside then fails because a part of the path is a file, which permission bits could not enforce
// for root. m_blocked is true only when the rename worked.
BlockedFolder::BlockedFolder(const QString& folder) : m_folder(folder)
{
    m_blocked = QDir().rename(folder, folder + QStringLiteral(".aside"));
    writeFile(folder, "in the way");
}

void BlockedFolder::restore()
{
    if (!m_blocked) return;
    // The blocking file goes first, since the rename back cannot put the folder onto an existing
    // path; afterwards m_blocked is false, so the destructor's call does nothing.
    QFile::remove(m_folder);
    QDir().rename(m_folder + QStringLiteral(".aside"), m_folder);
    m_blocked = false;
}

QString writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QIODevice::WriteOnly truncates an existing file. Failure to open ends the whole test program
    // through qFatal, not just one test.
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    return path;
}

QByteArray makeRomImage(const QByteArray& title)
{
    QByteArray image(0x10000, '\0');
    // The title takes exactly 21 bytes at 0x7FC0: shorter titles are padded with spaces and longer
    // ones cut, so "ALPHA" becomes 5 letters and 16 blanks.
    image.replace(0x7FC0, 21, title.leftJustified(21, ' ', true));
    // The complement 0x1234 and checksum 0xEDCB are stored low byte first at 0x7FDC and 0x7FDE and
    // add to 0xFFFF. The image's own byte sum is not 0xEDCB, which the game information test
    // expects to see reported.
    image[0x7FDC] = char(0x34);
    image[0x7FDD] = char(0x12);
    image[0x7FDE] = char(0xCB);
    image[0x7FDF] = char(0xED);
    return image;
}

QString makeZip(const QString& path, const QList<ZipEntry>& entries)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    int error = 0;
    // ZIP_TRUNCATE, together with the remove above, means no entry of an older archive survives.
    // The error code is filled in, but only a null result is acted on.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) qFatal("cannot create %s", qPrintable(path));
    for (const ZipEntry& entry : entries) {
        // libzip keeps the buffer until the archive is closed: give it its own copy.
        void* copy = nullptr;
        if (!entry.data.isEmpty()) {
            copy = std::malloc(size_t(entry.data.size()));
            std::memcpy(copy, entry.data.constData(), size_t(entry.data.size()));
        }
        // Empty data goes in as a null buffer of length 0. With freep set to 1, libzip frees the
        // malloc'd copy with free() when it is done with the source.
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(entry.data.size()), 1);
        const zip_int64_t index =
            zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) qFatal("cannot add %s", qPrintable(entry.name));
        zip_set_file_compression(archive, zip_uint64_t(index), entry.store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        if (!entry.password.isEmpty())
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, entry.password.constData());
    }
    if (zip_close(archive) != 0) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Each entry gets a UTF-8 name, 0644 permissions and a fixed modification time, so the written
// archive does not depend on the clock.
QString make7z(const QString& path, const QList<SevenZipEntry>& entries)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    struct archive* writer = archive_write_new();
    archive_write_set_format_7zip(writer);
    if (archive_write_open_filename(writer, QFile::encodeName(path).constData()) != ARCHIVE_OK)
        qFatal("cannot create %s", qPrintable(path));
    for (const SevenZipEntry& item : entries) {
        struct archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, item.name.toUtf8().constData());
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_mtime(entry, 1700000000, 0);
        // The kind letter picks the entry type: 'd' carries no data, and for 'l' and 'h' the data
        // is the link target kept in the header. Any other letter is written as a regular file
        // whose size must be in the header before its data.
        switch (item.kind) {
        case 'd': archive_entry_set_filetype(entry, AE_IFDIR); break;
        case 'l':
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, item.data.constData());
            break;
        case 'h':
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, item.data.constData());
            break;
        default:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, item.data.size());
        }
        if (archive_write_header(writer, entry) != ARCHIVE_OK) qFatal("cannot add %s", qPrintable(item.name));
        if (item.kind == 'f' && !item.data.isEmpty()) archive_write_data(writer, item.data.constData(), size_t(item.data.size()));
        archive_entry_free(entry);
    }
    if (archive_write_close(writer) != ARCHIVE_OK) qFatal("cannot write %s", qPrintable(path));
    archive_write_free(writer);
    return path;
}

// Runs each test object in turn with the same arguments and deletes it right after its run. qExec
// returns the number of failed test functions, so the sum is zero only when every object passed,
// and it becomes main's exit status.
int runTestObjects(int argc, char** argv, const QList<QObject*>& tests)
{
    int failed = 0;
    for (QObject* test : tests) {
        failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failed;
}
