#pragma once
// The Profiler component: edits and stores the command-line profiles of the Snes9X emulator.

#include "vornlib_global.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Vornlib {
// Identities the component is known by.
inline constexpr const char* TypeLibraryName = "Vornlib";
inline constexpr const char* TypeLibraryId = "{AF3648DA-F056-11D3-A7A9-A062F0B12E47}";
inline constexpr const char* ClassName = "Snes9X_Profiler";
inline constexpr const char* ProgId = "Vornlib.Snes9X_Profiler";
inline constexpr const char* ClassId = "{AF3648DC-F056-11D3-A7A9-A062F0B12E47}";
inline constexpr const char* DefaultInterfaceName = "_Snes9X_Profiler";
inline constexpr const char* DefaultInterfaceId = "{AF3648DB-F056-11D3-A7A9-A062F0B12E47}";
inline constexpr const char* EventInterfaceName = "__Snes9X_Profiler";
inline constexpr const char* EventInterfaceId = "{AF3648DE-F056-11D3-A7A9-A062F0B12E47}";
inline constexpr const char* EnumerationName = "enmActions";
inline constexpr const char* EnumerationId = "{AF3648DD-F056-11D3-A7A9-A062F0B12E47}";

// The questions the editor asks; a program may answer them its own way (tests script them).
class VORNLIB_EXPORT EditorPrompts {
public:
    virtual ~EditorPrompts();
    // No value when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title) = 0;
    // Yes or No.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
    virtual void message(const QString& text, const QString& title) = 0;
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter) = 0;
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter) = 0;
};
// nullptr puts the standard dialogs back.
VORNLIB_EXPORT void setEditorPrompts(EditorPrompts* prompts);
} // namespace Vornlib

enum enmActions : qint32 { EDIT_PROFILE = 1, NEW_PROFILE = 2 };

class frmSnes9X;

class VORNLIB_EXPORT Snes9X_Profiler : public QObject {
    Q_OBJECT
public:
    explicit Snes9X_Profiler(QObject* parent = nullptr);
    ~Snes9X_Profiler() override;

    enmActions Action() const;
    void setAction(enmActions action);
    QVariant Reg_AppName() const;
    void setReg_AppName(const QVariant& appName);
    QVariant Reg_Section() const;
    void setReg_Section(const QVariant& section);
    // Hands the name and the store to the editor window and shows it; modally (returning once it
    // has closed) when Modal points at true.
    void ShowSnes9X(bool* Modal = nullptr);
    void HideSnes9X();
    bool Snes9XVisible();
    // The name the next ShowSnes9X hands on.
    void setProfileName(const QString& name);
    // The editor window's own name: the last saved or loaded one, or the one handed on.
    QString ProfileName() const;

    // The one editor window of the process, created when needed (hidden).
    static frmSnes9X* editorWindow();

signals:
    // Declared for callers that listen; never raised.
    void Unload(QString& ProfileName, bool& profileSaved);

private:
    enmActions m_action = NEW_PROFILE;
    QVariant m_appName;
    QVariant m_section;
    QString m_profileName;
};
