// The area list delivered with the program: every code must come before the
// shorter codes it extends, or the first-match lookup names the wrong area.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "config/list_files.h"
#include "tests/support/temp_dir.h"

namespace parlavo::config {
namespace {

// Reads the list from data under PARLAVO_SOURCE, or under the current directory when that is
// unset; a missing file gives an empty string, which fails the size check of the first test.
std::string ShippedAreaList() {
  const char* source = std::getenv("PARLAVO_SOURCE");
  std::ifstream in(std::filesystem::path(source ? source : ".") / "data" / kAreaList, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Example: if 0212 came before 02129, a first-match lookup of 02129123456 would stop at Solingen
// instead of Haan.
TEST(ShippedAreaListTest, LongerCodesComeBeforeTheCodesTheyExtend) {
  std::istringstream lines(ShippedAreaList());
  std::set<std::string> seen;
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(':');
    ASSERT_NE(colon, std::string::npos) << line;
    const std::string code = line.substr(0, colon);
    ASSERT_TRUE(code.starts_with('0') && code.find_first_not_of("0123456789") == std::string::npos) << line;
    // No proper prefix of the code, from one digit up, may have been seen already.
    for (size_t length = 1; length < code.size(); ++length)
      ASSERT_FALSE(seen.contains(code.substr(0, length))) << code << " after " << code.substr(0, length);
    ASSERT_TRUE(seen.insert(code).second) << code << " twice";
  }
  EXPECT_GT(seen.size(), 5000u);
}

TEST(ShippedAreaListTest, KnownCodesGiveTheirAreas) {
  const std::string list = ShippedAreaList();
  // The lookups below run on a copy of the list written into a temporary work directory; warn
  // turns any warning into a test failure.
  test::TempWorkDir dir;
  dir.Write(kAreaList, list);
  const auto warn = [](const std::string& text) { ADD_FAILURE() << text; };
  EXPECT_EQ(LookupAreaName("02129123456", warn), " (Haan Rheinl)");
  EXPECT_EQ(LookupAreaName("0212123456", warn), " (Solingen)");
  EXPECT_EQ(LookupAreaName("0891234567", warn), " (München)");
  EXPECT_EQ(LookupAreaName("030123456", warn), " (Berlin)");
  EXPECT_EQ(LookupAreaName("01701234567", warn), "");  // mobile numbers have no area
}

}  // namespace
}  // namespace parlavo::config
