#pragma once
// The language Cartobox speaks: English (the texts as written, the source language), German or
// French. It follows the desktop (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as gettext reads
// them) unless General Options chose one ("Language" in [Settings]: System, English, Deutsch,
// Français), from the next start. No widgets here.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The choices of General Options, in their order, as stored.
QStringList Language_Choices();
QString Language_Setting();
void Language_SetSetting(const QString& Choice);
// "de", "fr" or "en" for a choice and the environment (an unknown language: English).
QString Language_Resolve(const QString& Choice, const QProcessEnvironment& Environment);
// The language whose forms of numbers and dates the system gives (LC_ALL, LC_TIME, LC_NUMERIC,
// then LANG; "C" and "C.UTF-8" are English's), lower case: "de" for "de_AT.UTF-8".
QString Language_FormsOf(const QProcessEnvironment& Environment);
// Cartobox's own texts and Qt's (its dialogs' buttons) in that language, installed into the
// application; nothing for English. Numbers, sizes and dates take that language's forms when
// the system's are another language's (LANGUAGE=de over LANG=C.UTF-8, or a language chosen by
// hand). False when a translation could not be loaded.
bool Language_Install(const QString& Code);
// The language the settings and the environment choose, installed (the start of the program).
void Language_InstallChosen();
// Back to English (the translators installed are taken out).
void Language_Remove();
