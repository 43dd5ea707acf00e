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
// Cartobox's own texts and Qt's (its dialogs' buttons) in that language, installed into the
// application; nothing for English. False when a translation could not be loaded.
bool Language_Install(const QString& Code);
// The language the settings and the environment choose, installed (the start of the program).
void Language_InstallChosen();
// Back to English (the translators installed are taken out).
void Language_Remove();
