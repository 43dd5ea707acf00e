#include "settings/language.h"

#include "ground/modDeclarations.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString kEnglish = QStringLiteral("en");

// "de_DE.UTF-8", "fr", "de_AT@euro" -> "de", "fr", "de"; "" for none we speak.
QString spokenOf(const QString& locale)
{
    const QString language = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("de") || language == QLatin1String("fr") || language == kEnglish) return language;
    return {};
}
} // namespace

QStringList Language_Choices()
{
    return {QStringLiteral("System"), QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Fran\u00E7ais")};
}

QString Language_Setting() { return GetSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("Language"), QStringLiteral("System")); }

void Language_SetSetting(const QString& Choice) { SaveSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("Language"), Choice); }

QString Language_Resolve(const QString& Choice, const QProcessEnvironment& Environment)
{
    if (Choice == QLatin1String("English")) return kEnglish;
    if (Choice == QLatin1String("Deutsch")) return QStringLiteral("de");
    if (Choice == QStringLiteral("Fran\u00E7ais")) return QStringLiteral("fr");
    // As gettext: LANGUAGE (a list, the first we speak) unless the locale is C; then the first
    // of LC_ALL, LC_MESSAGES and LANG that is set.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Environment.value(QLatin1String(name));
        if (!locale.isEmpty()) break;
    }
    const bool plainC = locale == QLatin1String("C") || locale == QLatin1String("POSIX");
    if (!plainC)
        for (const QString& entry : Environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            if (const QString spoken = spokenOf(entry); !spoken.isEmpty()) return spoken;
    const QString spoken = spokenOf(locale);
    return spoken.isEmpty() ? kEnglish : spoken;
}

namespace {
// The translators installed: one language at a time.
QTranslator* s_own = nullptr;
QTranslator* s_qt = nullptr;
} // namespace

void Language_Remove()
{
    QLocale::setDefault(QLocale::system());
    for (QTranslator** translator : {&s_own, &s_qt}) {
        if (!*translator) continue;
        QCoreApplication::removeTranslator(*translator);
        delete *translator;
        *translator = nullptr;
    }
}

QString Language_FormsOf(const QProcessEnvironment& Environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"}) {
        locale = Environment.value(QLatin1String(name));
        if (!locale.isEmpty()) break;
    }
    const QString language = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix") ? kEnglish : language;
}

bool Language_Install(const QString& Code)
{
    Language_Remove();
    // Numbers, sizes, dates and times in the form of the language spoken, when the system gives
    // another language's (LANGUAGE=de over LANG=C.UTF-8, or a language chosen by hand). Asked
    // of the environment, not of QLocale::system(): that one takes its name from LANGUAGE while
    // its forms stay those of LANG.
    if (!Code.isEmpty() && Language_FormsOf(QProcessEnvironment::systemEnvironment()) != Code) QLocale::setDefault(QLocale(Code));
    if (Code == kEnglish || Code.isEmpty()) return true;
    s_own = new QTranslator;
    s_qt = new QTranslator;
    const bool ownRead = s_own->load(QStringLiteral(":/i18n/cartobox_") + Code);
    // Qt's own dialogs' words, from Debian's qt6-translations-l10n; without it they stay English.
    if (s_qt->load(QStringLiteral("qtbase_") + Code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) QCoreApplication::installTranslator(s_qt);
    if (ownRead) QCoreApplication::installTranslator(s_own);
    return ownRead;
}

void Language_InstallChosen() { Language_Install(Language_Resolve(Language_Setting(), QProcessEnvironment::systemEnvironment())); }
