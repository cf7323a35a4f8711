#pragma once
// The interface language: one of eleven, chosen once at start from the
// command line or the desktop's language, and the catalogue of texts and the
// locale (dates, times) that go with it. Languages are named by their Windows
// language ids (LCID), the ids the settings and the texts' tables use.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace parlavo::ui {

inline constexpr int kLangEnglish = 1033;

// The eleven languages in ascending order of their ids.
inline constexpr int kLanguages[] = {1030, 1031, 1033, 1034, 1035, 1036, 1038, 1040, 1043, 1044, 2068};

// The desktop's language matched to the eleven: the language itself, else the
// first of the eleven with the same primary language (Swiss German gives
// German, any Norwegian but Nynorsk gives Bokmål), else English.
int MatchDesktopLanguage(const QLocale& desktop);
// The same for the desktop's list of languages in order of preference
// ($LANGUAGE, then the locale): the first that matches one of the eleven.
int MatchDesktopLanguage(const QStringList& uiLanguages);

// The language id a command line asks for: "/lang:ger" style options (the
// codes of the Windows program) and the Linux form "--lang=deu" or
// "--lang deu", both with the codes of ISO 639-1 and 639-2 as well; letter
// case is ignored, unknown codes are ignored and the last known one wins.
// 0 when the command line names none.
int LanguageOfArguments(const QStringList& args);

// The command line's language, else the desktop's.
int ChooseLanguage(const QStringList& args, const QStringList& desktopLanguages);
int ChooseLanguage(const QStringList& args);

// Loads the catalogue of `lcid` (and Qt's own texts for its dialogs, where
// installed) into the application and makes the language's locale the
// default, so dates and times follow it.
void InstallTranslations(QCoreApplication& app, int lcid);

QLocale LocaleForLanguage(int lcid);

// The file name part of the catalogue, "de" in ":/i18n/parlavo_de.qm".
QString CatalogueSuffix(int lcid);

}  // namespace parlavo::ui
