/*
 * Tests KeyStore, which keeps keys and their named, typed values in files under a folder. The
 * first test writes through one instance and reads through a second one opened on the same folder.
 * It checks that key and value names match in any case, and that strings with separators, control
 * bytes and backslashes come back unchanged. The second test checks that emptied keys and folders
 * are pruned up to the store's own folder and no further. The third checks that malformed key
 * paths are refused.
 */
#include "setup/core/key_store.h"

#include <gtest/gtest.h>

#include "tests/setup/temp_tree.h"

namespace parlavo::setup {
namespace {

TEST(KeyStore, KeepsValuesOfEveryTypeAndAnyText) {
  // Each TempTree is a fresh folder, so no test sees another test's keys.
  test::TempTree tree;
  KeyStore store(tree.path() / "keys");
  const std::string key = "HKLM\\Software\\Uninstall\\PARLAVO";
  EXPECT_FALSE(store.KeyExists(key));
  // This string mixes separators, a percent sign, a newline, a control byte and a backslash, so
  // any escaping the store does on disk must round-trip exactly.
  const std::string odd = "a=b, 100% \n\x01 \\ end";
  ASSERT_TRUE(store.SetString(key, "DisplayName", odd));
  ASSERT_TRUE(store.SetMulti(key, "List", {"one", "", "t,w=o%"}));
  ASSERT_TRUE(store.Set(key, "Count", {ValueType::kDword, {"7"}}));
  // Writing "displayname" in lower case replaces "DisplayName" rather than adding a second value,
  // as the later read of "DisplayName" shows.
  ASSERT_TRUE(store.SetString(key, "displayname", "replaced"));

  // A second instance on the same folder proves the values reached the disk rather than staying
  // only in the first object.
  KeyStore reopened(tree.path() / "keys");
  EXPECT_TRUE(reopened.KeyExists("hklm\\software\\uninstall\\parlavo"));
  EXPECT_EQ(reopened.GetString(key, "DisplayName"), "replaced");
  // The empty middle element must survive, so a multi-string value keeps empty entries and their
  // order.
  EXPECT_EQ(reopened.GetMulti(key, "LIST"), (std::vector<std::string>{"one", "", "t,w=o%"}));
  // Only the type is checked here; the DWORD's content is passed as the text "7".
  EXPECT_EQ(reopened.Get(key, "Count")->type, ValueType::kDword);
  ASSERT_TRUE(reopened.SetString(key, "Odd", odd));
  EXPECT_EQ(reopened.GetString(key, "Odd"), odd);
  // The result converts to false when the value is missing.
  EXPECT_FALSE(reopened.GetString(key, "missing"));

  ASSERT_TRUE(reopened.DeleteValue(key, "Odd"));
  EXPECT_FALSE(reopened.GetString(key, "Odd"));
  ASSERT_TRUE(reopened.DeleteKey(key));
  EXPECT_FALSE(reopened.KeyExists(key));
}

// Removing what was written leaves no file or folder of the store's own,
// nor does it touch anything above its own folder.
TEST(KeyStore, EmptiedKeysAndFoldersGoUpToItsOwnFolder) {
  test::TempTree tree;
  const std::filesystem::path own = tree.path() / "parlavo-setup";
  // The second argument is the folder up to which emptied folders are removed; keys live one level
  // below it in "keys".
  KeyStore store(own / "keys", own);
  const std::string service = "HKCU\\Software\\Parlavo", entry = "HKLM\\Software\\Uninstall\\PARLAVO";
  ASSERT_TRUE(store.SetString(service, "UserService", "1"));
  ASSERT_TRUE(store.SetString(service, "Language", "eng"));
  ASSERT_TRUE(store.SetString(entry, "DisplayName", "Parlavo"));
  ASSERT_TRUE(store.CreateKey("HKCU\\Software\\Parlavo\\Empty"));

  ASSERT_TRUE(store.DeleteValue(service, "UserService"));
  EXPECT_TRUE(store.KeyExists(service)) << "a value is left";
  ASSERT_TRUE(store.DeleteValue(service, "Language"));
  EXPECT_FALSE(store.KeyExists(service)) << "the key goes with its last value";
  // A key made with CreateKey and given no values stays; only removing a key's last value takes
  // the key with it.
  EXPECT_TRUE(store.KeyExists("HKCU\\Software\\Parlavo\\Empty")) << "a key made empty on purpose stays";
  ASSERT_TRUE(store.DeleteKey("HKCU\\Software\\Parlavo\\Empty"));
  // The root part of the key maps to a lower-case folder, and that folder goes once its last key
  // is deleted.
  EXPECT_FALSE(std::filesystem::exists(own / "keys/hkcu"));
  ASSERT_TRUE(store.DeleteKey(entry));
  EXPECT_FALSE(std::filesystem::exists(own)) << "the emptied store folder goes too";
  // The temporary root above the store folder must survive the pruning.
  EXPECT_TRUE(std::filesystem::exists(tree.path()));
  // Deleting a value of a key that no longer exists still succeeds and does not recreate the store
  // folder.
  EXPECT_TRUE(store.DeleteValue(entry, "DisplayName")) << "nothing to delete";
  EXPECT_FALSE(std::filesystem::exists(own));
}

TEST(KeyStore, RefusesKeysThatWouldLeaveItsFolder) {
  test::TempTree tree;
  KeyStore store(tree.path() / "keys");
  // The cases are: empty, parent references, a slash inside a part, an empty part from a doubled
  // backslash, a lone "..", a "." part and an embedded NUL byte. The three-argument string keeps
  // the NUL that a plain literal would cut off.
  for (std::string key : std::vector<std::string>{"", "HKLM\\..\\..\\x", "HKLM\\a/b", "HKLM\\\\x", "..", "HKLM\\.", std::string("a\0b", 3)}) {
    EXPECT_FALSE(store.SetString(key, "v", "x")) << key;
    EXPECT_FALSE(store.KeyExists(key)) << key;
  }
  // Traced as keys/hklm/../../x, the traversal case would land at the temporary root as x.key, so
  // nothing may exist there.
  EXPECT_FALSE(std::filesystem::exists(tree.path() / "x.key"));
}

}  // namespace
}  // namespace parlavo::setup
