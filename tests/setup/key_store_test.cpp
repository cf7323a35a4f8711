#include "setup/core/key_store.h"

#include <gtest/gtest.h>

#include "tests/setup/temp_tree.h"

namespace parlavo::setup {
namespace {

TEST(KeyStore, KeepsValuesOfEveryTypeAndAnyText) {
  test::TempTree tree;
  KeyStore store(tree.path() / "keys");
  const std::string key = "HKLM\\Software\\Uninstall\\PARLAVO";
  EXPECT_FALSE(store.KeyExists(key));
  const std::string odd = "a=b, 100% \n\x01 \\ end";
  ASSERT_TRUE(store.SetString(key, "DisplayName", odd));
  ASSERT_TRUE(store.SetMulti(key, "List", {"one", "", "t,w=o%"}));
  ASSERT_TRUE(store.Set(key, "Count", {ValueType::kDword, {"7"}}));
  ASSERT_TRUE(store.SetString(key, "displayname", "replaced"));

  KeyStore reopened(tree.path() / "keys");
  EXPECT_TRUE(reopened.KeyExists("hklm\\software\\uninstall\\parlavo"));
  EXPECT_EQ(reopened.GetString(key, "DisplayName"), "replaced");
  EXPECT_EQ(reopened.GetMulti(key, "LIST"), (std::vector<std::string>{"one", "", "t,w=o%"}));
  EXPECT_EQ(reopened.Get(key, "Count")->type, ValueType::kDword);
  ASSERT_TRUE(reopened.SetString(key, "Odd", odd));
  EXPECT_EQ(reopened.GetString(key, "Odd"), odd);
  EXPECT_FALSE(reopened.GetString(key, "missing"));

  ASSERT_TRUE(reopened.DeleteValue(key, "Odd"));
  EXPECT_FALSE(reopened.GetString(key, "Odd"));
  ASSERT_TRUE(reopened.DeleteKey(key));
  EXPECT_FALSE(reopened.KeyExists(key));
  EXPECT_TRUE(std::filesystem::is_empty(tree.path() / "keys")) << "emptied folders go with the key";
}

TEST(KeyStore, RefusesKeysThatWouldLeaveItsFolder) {
  test::TempTree tree;
  KeyStore store(tree.path() / "keys");
  for (std::string key : std::vector<std::string>{"", "HKLM\\..\\..\\x", "HKLM\\a/b", "HKLM\\\\x", "..", "HKLM\\.", std::string("a\0b", 3)}) {
    EXPECT_FALSE(store.SetString(key, "v", "x")) << key;
    EXPECT_FALSE(store.KeyExists(key)) << key;
  }
  EXPECT_FALSE(std::filesystem::exists(tree.path() / "x.key"));
}

}  // namespace
}  // namespace parlavo::setup
