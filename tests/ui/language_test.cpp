/*
 * Tests how the interface language is chosen: from command-line options, from a desktop locale or
 * a list of preferred desktop languages, and how installing translations also switches the default
 * locale used for dates. Each case maps its input to a numeric language id.
 */
#include "ui/common/language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>

namespace parlavo::ui {
namespace {

struct OptionCase {
  QStringList args;
  int lcid;  // 0: the command line names no language
};

// Both /lang:code and --lang with = or a separate value are read, case-insensitively. Unknown or
// empty codes are skipped, so the last known code wins (ger then xyz still gives the value of
// ger); a bare --lang and forms like lang:ger, -lang=deu or /langger name nothing.
TEST(LanguageTest, CommandLineOptionsNameTheLanguageAndTheLastKnownOneWins) {
  const OptionCase cases[] = {
      {{"parlavo"}, 0},
      {{"parlavo", "/lang:eng"}, 1033},
      {{"parlavo", "/lang:hun"}, 1038},
      {{"parlavo", "/lang:ger"}, 1031},
      {{"parlavo", "/lang:fre"}, 1036},
      {{"parlavo", "/lang:spa"}, 1034},
      {{"parlavo", "/lang:nor"}, 1044},
      {{"parlavo", "/lang:dut"}, 1043},
      {{"parlavo", "/lang:fin"}, 1035},
      {{"parlavo", "/lang:ita"}, 1040},
      {{"parlavo", "/lang:nyn"}, 2068},
      {{"parlavo", "/lang:dan"}, 1030},
      {{"parlavo", "/LANG:GER"}, 1031},
      {{"parlavo", "/Lang:Nyn"}, 2068},
      {{"parlavo", "/lang:xyz"}, 0},
      {{"parlavo", "/lang:"}, 0},
      {{"parlavo", "/lang:ger", "/lang:fre"}, 1036},
      {{"parlavo", "/lang:ger", "/lang:xyz"}, 1031},
      {{"parlavo", "--lang=deu"}, 1031},
      {{"parlavo", "--lang=nb"}, 1044},
      {{"parlavo", "--LANG=NNO"}, 2068},
      {{"parlavo", "--lang", "fr"}, 1036},
      {{"parlavo", "--lang"}, 0},
      {{"parlavo", "/lang:ita", "--lang=fin"}, 1035},
      {{"parlavo", "lang:ger", "-lang=deu", "/langger"}, 0},
  };
  for (const OptionCase& c : cases) {
    EXPECT_EQ(LanguageOfArguments(c.args), c.lcid) << c.args.join(' ').toStdString();
  }
}

// Only the primary language counts, so de_CH and de_AT match like de_DE; nb and no give the same
// value, nn its own, and other languages and the C locale give the value of en_US.
TEST(LanguageTest, DesktopLanguageMatchesByPrimaryLanguageElseEnglish) {
  const struct {
    const char* locale;
    int lcid;
  } cases[] = {
      {"de_DE", 1031}, {"de_CH", 1031}, {"de_AT", 1031}, {"en_GB", 1033}, {"en_US", 1033}, {"fr_CA", 1036},
      {"es_MX", 1034}, {"it_CH", 1040}, {"nl_BE", 1043}, {"fi_FI", 1035}, {"hu_HU", 1038}, {"da_DK", 1030},
      {"nb_NO", 1044}, {"no_NO", 1044}, {"nn_NO", 2068}, {"ru_RU", 1033}, {"sv_SE", 1033}, {"C", 1033},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchDesktopLanguage(QLocale(QString::fromLatin1(c.locale))), c.lcid) << c.locale;
  }
}

// The first supported language in the desktop's list decides, so ru then nn gives the value of nn
// although de follows; with none supported or an empty list the value of en results. A known
// command-line code overrides the desktop.
TEST(LanguageTest, TheFirstDesktopLanguageOfTheElevenCountsElseTheCommandLineOverrides) {
  const struct {
    QStringList args, desktop;
    int lcid;
  } cases[] = {
      {{"parlavo"}, {"de-CH", "de-Latn-CH"}, 1031}, {{"parlavo"}, {"ru-RU", "ru", "nn-NO", "de-DE"}, 2068},
      {{"parlavo"}, {"ru-RU", "ru"}, 1033},         {{"parlavo"}, {}, 1033},
      {{"parlavo", "/lang:dan"}, {"de-CH"}, 1030},  {{"parlavo", "/lang:klingon"}, {"ru-RU"}, 1033},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.args, c.desktop), c.lcid) << c.desktop.join(',').toStdString();
  }
}

// InstallTranslations also sets the default QLocale, so the same date turns from 16.12.26 into
// 12/16/26; ending on 1033 leaves that language for later tests.
TEST(LanguageTest, DatesFollowTheChosenLanguage) {
  const QDate date(2026, 12, 16);
  InstallTranslations(*qApp, 1031);
  EXPECT_EQ(QLocale().toString(date, QLocale::ShortFormat), "16.12.26");
  EXPECT_EQ(qtTrId("s517"), "Anrufer");
  InstallTranslations(*qApp, 1033);
  EXPECT_EQ(QLocale().toString(date, QLocale::ShortFormat), "12/16/26");
  EXPECT_EQ(qtTrId("s517"), "Caller");
  EXPECT_EQ(LocaleForLanguage(2068).language(), QLocale::NorwegianNynorsk);
}

}  // namespace
}  // namespace parlavo::ui
