// The web page's language choice, its translations and the password file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <set>

#include "tests/support/temp_dir.h"
#include "web/language.h"
#include "web/password.h"
#include "web/resources.h"

namespace parlavo::test {
namespace {

TEST(WebLanguage, ChoosesTheSupportedLanguageOfHighestWeight) {
  struct Case {
    const char* header;
    const char* language;
  };
  for (const Case& c : {Case{"de-DE,de;q=0.9,en;q=0.8", "de"}, Case{"fr;q=0.2, it;q=0.8", "it"},
                        Case{"ja,nl;q=0.5", "nl"}, Case{"no", "nb"}, Case{"nb-NO", "nb"}, Case{"nn", "nn"},
                        Case{"NN-no", "nn"}, Case{"hu;q=0", "en"}, Case{"xx, zz", "en"}, Case{"", "en"},
                        Case{";;,,q=,", "en"}, Case{"*", "en"}, Case{"da, fi;q=1", "da"}, Case{"es-419", "es"}}) {
    EXPECT_EQ(web::ChooseLanguage(c.header), c.language) << c.header;
  }
}

std::set<std::string> KeysOf(std::string_view json) {
  static const std::regex key(R"re("(\w+)":)re");
  std::set<std::string> keys;
  const std::string text(json);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
    keys.insert((*it)[1]);
  return keys;
}

TEST(WebLanguage, EveryLanguageTranslatesEveryText) {
  std::set<std::string> english;
  int languages = 0;
  for (const web::Resource& r : web::kResources)
    if (r.path == "/lang/en.json") english = KeysOf({r.data, r.size});
  ASSERT_GT(english.size(), 10u);
  for (const web::Resource& r : web::kResources) {
    if (!r.path.starts_with("/lang/")) continue;
    ++languages;
    EXPECT_EQ(KeysOf({r.data, r.size}), english) << r.path;
    EXPECT_NE(std::string_view(r.data, r.size).find("\"lang\": \"" + std::string(r.path.substr(6, 2)) + "\""),
              std::string_view::npos)
        << r.path;
  }
  EXPECT_EQ(languages, 11);
}

TEST(WebPassword, StoredOnlyAsArgon2idHashReadableByTheOwner) {
  TempWorkDir dir;
  EXPECT_FALSE(web::HasOwnerPassword());
  EXPECT_FALSE(web::CheckOwnerPassword("anything"));
  EXPECT_NE(web::SetOwnerPassword(""), "");
  ASSERT_EQ(web::SetOwnerPassword("Tr0ub4dor&3"), "");
  const std::string stored = dir.Read(web::kPasswordFile);
  EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
  EXPECT_EQ(stored.find("Tr0ub4dor"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(web::kPasswordFile, &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(web::CheckOwnerPassword("Tr0ub4dor&3"));
  EXPECT_FALSE(web::CheckOwnerPassword("Tr0ub4dor&4"));
  EXPECT_FALSE(web::CheckOwnerPassword(""));
}

}  // namespace
}  // namespace parlavo::test
