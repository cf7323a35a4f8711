/*
 * Tests three things: how command-line tokens become RunOptions, how language ids and locale names
 * resolve to a language with texts, and how version strings compare. ParseCommandLine accepts
 * "/name:value" and "--name=value" forms. It matches option names by prefix and in any case, lets
 * a later token override an earlier one, and ignores tokens it does not know. Each table row lists
 * the tokens and every RunOptions field they must yield.
 */
#include "setup/core/run_options.h"

#include <gtest/gtest.h>

namespace parlavo::setup {
namespace {

struct Case {
  std::vector<std::string> tokens;
  Mode mode;
  std::vector<std::string> products;
  bool quiet;
  std::optional<int> style;
  std::optional<int> language;
};

TEST(CommandLine, TokensByPrefixInAnyCaseLaterWins) {
  const Case cases[] = {
      {{}, Mode::kInstall, {}, false, {}, {}},
      {{"/remove:PARLAVO", "/lang:ger"}, Mode::kRemove, {"PARLAVO"}, false, {}, 1031},
      {{"/REMOVE:PARLAVO", "/LANG:GER"}, Mode::kRemove, {"PARLAVO"}, false, {}, 1031},
      {{"/install:Svc", "/quiet"}, Mode::kInstall, {"Svc"}, true, {}, {}},
      {{"/install:A", "/install"}, Mode::kInstall, {}, false, {}, {}},
      {{"/remove:A", "/install:"}, Mode::kInstall, {}, false, {}, {}},
      {{"/remove", "/install:B", "/remove:C"}, Mode::kRemove, {"C"}, false, {}, {}},
      {{"/quietly", "/style:2", "/style:0"}, Mode::kInstall, {}, true, 0, {}},
      {{"/style:x"}, Mode::kInstall, {}, false, 0, {}},
      {{"/lang:spa"}, Mode::kInstall, {}, false, {}, 10},
      {{"/lang:dan", "/lang:xyz", "/lang:nyn"}, Mode::kInstall, {}, false, {}, 2068},
      {{"--remove=KEY", "--quiet", "--style=1", "--lang=fre"}, Mode::kRemove, {"KEY"}, true, 1, 1036},
      {{"unknown", "-x", "/"}, Mode::kInstall, {}, false, {}, {}},
  };
  for (const Case& c : cases) {
    RunOptions options = ParseCommandLine(c.tokens);
    // Failures are labelled by the first token so each row can be told apart.
    std::string where = c.tokens.empty() ? "(none)" : c.tokens.front();
    EXPECT_EQ(options.mode, c.mode) << where;
    EXPECT_EQ(options.productList, c.products) << where;
    EXPECT_EQ(options.quiet, c.quiet) << where;
    EXPECT_EQ(options.style, c.style) << where;
    EXPECT_EQ(options.language, c.language) << where;
  }
  // help is checked apart from the table because the table has no column for it.
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
}

TEST(Language, ExactThenPrimaryThenEnglish) {
  EXPECT_EQ(ResolveLanguage(1031).id, 1031);
  // 3079 has no texts of its own, so the language with the same primary part, 1031, is used.
  EXPECT_EQ(ResolveLanguage(3079).id, 1031);  // German (Austria)
  EXPECT_EQ(ResolveLanguage(10).id, 1034);    // neutral Spanish
  EXPECT_EQ(ResolveLanguage(2068).id, 2068);
  EXPECT_EQ(ResolveLanguage(1049).id, 1033);  // Russian has no texts
  // Locale names map to the same ids, and an unknown or empty locale such as "C" falls back to
  // 1033, as ResolveLanguage does.
  EXPECT_EQ(LanguageOfLocale("de_AT.UTF-8"), 1031);
  EXPECT_EQ(LanguageOfLocale("nn_NO"), 2068);
  EXPECT_EQ(LanguageOfLocale("no"), 1044);
  EXPECT_EQ(LanguageOfLocale("C"), 1033);
  EXPECT_EQ(LanguageOfLocale(""), 1033);
}

TEST(Version, ComparedPartByPart) {
  struct {
    const char* setup;
    const char* installed;
    int sign;
  } cases[] = {
      {"3.50", "3.51", -1}, {"3.51", "3.50", 1}, {"3.5", "3.5.1", 0}, {"3.5.1", "3.5", 0},
      {"3.50", "3.50", 0},  {"4", "3.99", 1},    {"3.10", "3.9", 1},  {"", "1", -1},
      {"99999999999999999999", "1", 1}, {"3.x", "3.1", -1},
  };
  for (const auto& c : cases) {
    // Only the sign of the result is specified, so it is folded to -1, 0 or 1. "3.10" above "3.9"
    // shows that parts compare as numbers, and the twenty-digit part must not overflow into a
    // wrong sign.
    long long result = CompareVersions(c.setup, c.installed);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.setup << " vs " << c.installed;
  }
}

}  // namespace
}  // namespace parlavo::setup
