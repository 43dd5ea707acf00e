#pragma once
// What every test program shares: a private HOME and configuration folder, scripted answers to
// every question the program asks, and the event log kept as a string.

#include "ground/modEventLog.h"
#include "ground/prompts.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

struct PromptCall {
    QString kind; // "message", "input", "open", "save", "folder"
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

class ScriptedPrompts final : public Prompts {
public:
    QList<PromptCall> calls;
    QList<MsgResult> messageAnswers;
    QList<std::optional<QString>> textAnswers; // input boxes and file dialogs, in order
    QList<bool> checkAnswers;                  // the check boxes under messages, in order (none: left as shown)
    int unanswered = 0;
    // Runs when a message box opens, before it is answered (something that happens meanwhile).
    std::function<void()> onMessage;

    void reset()
    {
        onMessage = nullptr;
        calls.clear();
        messageAnswers.clear();
        textAnswers.clear();
        checkAnswers.clear();
        choiceAnswers.clear();
        cancelLongWork = false;
        commandAnswers.clear();
        unanswered = 0;
    }
    // Empties the script and makes these the answers to every question.
    void attach()
    {
        reset();
        setPrompts(this);
    }
    QStringList messages() const;

    MsgResult messageBox(const QString& text, const QString& title, MsgButtons buttons,
                         MsgIcon icon) override;
    // Recorded as a message; its check text as a call of kind "check".
    MsgResult checkedMessageBox(const QString& text, const QString& title, const QString& Check, bool* Checked) override;
    // Recorded as a Yes/No message; its going-on button's text as a call of kind "anyway".
    MsgResult anywayBox(const QString& text, const QString& title, const QString& YesText) override;
    // Recorded as a message and its buttons as a call of kind "choice" (joined by "|"); answered
    // from choiceAnswers (none: Cancel).
    int choiceBox(const QString& text, const QString& title, const QStringList& Buttons) override;
    QList<int> choiceAnswers;
    // Long work runs to its end, unless the user is to press Cancel at once: recorded as a call of
    // kind "longWork" (its title), nothing of it done, false.
    bool cancelLongWork = false;
    // The command-line box before a game: recorded as a message (its note and command, as one
    // text) and, with a check box, a call of kind "check"; answered from commandAnswers (none: Play).
    QList<bool> commandAnswers;
    bool commandBox(const QString& Title, const QString& Note, const QString& Command, const QString& Check, bool* Checked) override;
    bool longWork(const QString& Title, const std::function<void(LongWork&)>& Work) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& title, const QString& startPath,
                                        const QStringList& filters) override;
    std::optional<QString> saveFileName(const QString& title, const QString& startPath,
                                        const QStringList& filters,
                                        QString* selectedFilter) override;
    std::optional<QString> browseForFolder(const QString& prompt) override;

private:
    std::optional<QString> nextText(const PromptCall& call);
};

// The event log as the window would hold it: new lines start with "\r\n".
class MemoryLog final : public EventLogSink {
public:
    QString text;
    void write(const QString& Text, bool SameLine) override
    {
        if (!SameLine) text += vbCrLf;
        text += Text;
    }
    // Empties the log and makes it the one AddToEventLog writes to.
    void attach()
    {
        text.clear();
        setEventLogSink(this);
    }
};

// Points HOME, the XDG folders and TMPDIR at a fresh temporary folder for the whole program.
class TestEnvironment {
public:
    TestEnvironment();
    QString home() const { return m_root.path() + QStringLiteral("/home"); }
    QString configHome() const { return m_root.path() + QStringLiteral("/config"); }
    QString dataHome() const { return m_root.path() + QStringLiteral("/data"); }
    QString tmp() const { return m_root.path() + QStringLiteral("/tmp"); }

private:
    QTemporaryDir m_root;
};

TestEnvironment& testEnvironment();
// Empties every process-wide table and value, as at a fresh start.
void resetProcessState();
// The same, with no settings file either.
void startFresh();
// No play history: the database closed and its files deleted.
void removeHistory();
// The settings file of the program.
QString settingsFile();
// Writes a file (creating its folders), returns its path.
QString writeFile(const QString& path, const QByteArray& content);

// Puts a file where a folder was, so that nothing can be written into it (also as root), until
// restore() or the end of the scope puts the folder back.
class BlockedFolder {
public:
    explicit BlockedFolder(const QString& folder);
    ~BlockedFolder() { restore(); }
    BlockedFolder(const BlockedFolder&) = delete;
    BlockedFolder& operator=(const BlockedFolder&) = delete;
    void restore();

private:
    QString m_folder;
    bool m_blocked = false;
};

// A 64 KiB LoROM image whose header at 0x7FC0 holds the title (and nothing else but a valid
// complement and checksum pair).
QByteArray makeRomImage(const QByteArray& title);

struct ZipEntry {
    QString name;
    QByteArray data;
    QByteArray password; // traditional encryption when set
    bool store = false;  // stored instead of deflated
};
// Writes a zip archive made with libzip; returns its path.
QString makeZip(const QString& path, const QList<ZipEntry>& entries);

struct SevenZipEntry {
    QString name;
    QByteArray data;     // a link's target for the link kinds
    char kind = 'f';     // 'f' file, 'd' folder, 'l' symbolic link, 'h' hard link
};
// Writes a 7z archive (LZMA2) made with libarchive, names and kinds as given; returns its path.
QString make7z(const QString& path, const QList<SevenZipEntry>& entries);

int runTestObjects(int argc, char** argv, const QList<QObject*>& tests);

#define CARTOBOX_TEST_MAIN(...)                                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        testEnvironment();                                                                         \
        QApplication application(argc, argv);                                                      \
        return runTestObjects(argc, argv, {__VA_ARGS__});                                          \
    }
