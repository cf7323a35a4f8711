/*
 * Maps between the eleven interface languages, their LCIDs, Qt locales and command-line codes
 * through one static table. ChooseLanguage reads the command line first and falls back to the
 * desktop's list of languages. InstallTranslations then removes the catalogues it installed
 * earlier, installs the new ones and sets the default locale, so a second call replaces the first.
 */
#include "ui/common/language.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <array>

namespace parlavo::ui {
namespace {

struct Language {
  int lcid;
  QLocale::Language language;
  QLocale::Territory territory;
  const char* suffix;                // of the catalogue's file name
  // Entries with fewer than four codes leave the remaining slots null, and LanguageOfCode skips
  // them.
  std::array<const char*, 4> codes;  // command-line codes, ours first, then ISO 639
};

// In ascending order of the ids: of two languages with the same primary
// language (the two Norwegians) the first wins the primary-language match.
constexpr Language kTable[] = {
    {1030, QLocale::Danish, QLocale::Denmark, "da", {"dan", "da"}},
    {1031, QLocale::German, QLocale::Germany, "de", {"ger", "deu", "de"}},
    {1033, QLocale::English, QLocale::UnitedStates, "en", {"eng", "en"}},
    {1034, QLocale::Spanish, QLocale::Spain, "es", {"spa", "es"}},
    {1035, QLocale::Finnish, QLocale::Finland, "fi", {"fin", "fi"}},
    {1036, QLocale::French, QLocale::France, "fr", {"fre", "fra", "fr"}},
    {1038, QLocale::Hungarian, QLocale::Hungary, "hu", {"hun", "hu"}},
    {1040, QLocale::Italian, QLocale::Italy, "it", {"ita", "it"}},
    {1043, QLocale::Dutch, QLocale::Netherlands, "nl", {"dut", "nld", "nl"}},
    {1044, QLocale::NorwegianBokmal, QLocale::Norway, "nb", {"nor", "nob", "nb", "no"}},
    {2068, QLocale::NorwegianNynorsk, QLocale::Norway, "nn", {"nyn", "nno", "nn"}},
};

const Language& LanguageOf(int lcid) {
  for (const Language& l : kTable) {
    if (l.lcid == lcid) return l;
  }
  // An unknown id falls back to the English entry; English is in the table, so the recursion ends
  // after one step.
  return LanguageOf(kLangEnglish);
}

int LanguageOfCode(const QString& code) {
  for (const Language& l : kTable) {
    for (const char* c : l.codes) {
      // The whole code must match, ignoring case, so "de" does not match "deu"; the first entry in
      // the table with a match wins.
      if (c && code.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return l.lcid;
    }
  }
  return 0;
}

// The code an argument names, or an empty text for any other argument.
QString CodeOfArgument(const QStringList& args, qsizetype i) {
  const QString& arg = args[i];
  for (const char* prefix : {"/lang:", "--lang="}) {
    if (arg.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) return arg.mid(qsizetype(strlen(prefix)));
  }
  // A bare --lang takes the next argument as its code; as the last argument it names none.
  if (arg == QLatin1String("--lang") && i + 1 < args.size()) return args[i + 1];
  return {};
}

// 0 when the locale's language is none of the eleven.
int LanguageOfLocale(const QLocale& locale) {
  for (const Language& l : kTable) {
    // Only the language is compared, not the territory, so Swiss German matches the German entry;
    // the first entry in id order wins.
    if (l.language == locale.language()) return l.lcid;
  }
  return 0;
}

const char* const kCatalogueName = "parlavo_catalogue";

void InstallCatalogue(QCoreApplication& app, const QString& file, const QString& directory) {
  auto* translator = new QTranslator(&app);
  translator->setObjectName(QLatin1String(kCatalogueName));
  // When the file fails to load, no empty translator is left behind.
  if (translator->load(file, directory)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

int MatchDesktopLanguage(const QLocale& desktop) {
  const int lcid = LanguageOfLocale(desktop);
  return lcid ? lcid : kLangEnglish;
}

int MatchDesktopLanguage(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    if (int lcid = LanguageOfLocale(QLocale(name))) return lcid;
  }
  return kLangEnglish;
}

int LanguageOfArguments(const QStringList& args) {
  int lcid = 0;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString code = CodeOfArgument(args, i);
    // Every argument is checked, and a later known code overwrites an earlier one: "/lang:fra
    // --lang=xx --lang deu" gives 1031, because xx is unknown.
    if (int named = code.isEmpty() ? 0 : LanguageOfCode(code)) lcid = named;
  }
  return lcid;
}

int ChooseLanguage(const QStringList& args, const QStringList& desktopLanguages) {
  const int named = LanguageOfArguments(args);
  return named ? named : MatchDesktopLanguage(desktopLanguages);
}

int ChooseLanguage(const QStringList& args) { return ChooseLanguage(args, QLocale::system().uiLanguages()); }

QLocale LocaleForLanguage(int lcid) {
  const Language& l = LanguageOf(lcid);
  return QLocale(l.language, l.territory);
}

QString CatalogueSuffix(int lcid) { return QLatin1String(LanguageOf(lcid).suffix); }

void InstallTranslations(QCoreApplication& app, int lcid) {
  // Only translators carrying this file's object name are deleted; translators installed elsewhere
  // stay.
  for (QTranslator* old : app.findChildren<QTranslator*>(QLatin1String(kCatalogueName))) delete old;
  // English first: a text missing from another catalogue then shows in
  // English instead of as its id. Translators installed later are asked first.
  InstallCatalogue(app, QStringLiteral("parlavo_en"), QStringLiteral(":/i18n"));
  const QString suffix = CatalogueSuffix(lcid);
  // English is already installed above, so it is not loaded a second time.
  if (suffix != QLatin1String("en"))
    InstallCatalogue(app, QStringLiteral("parlavo_") + suffix, QStringLiteral(":/i18n"));
  InstallCatalogue(app, QStringLiteral("qtbase_") + suffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  QLocale::setDefault(LocaleForLanguage(lcid));
}

}  // namespace parlavo::ui
