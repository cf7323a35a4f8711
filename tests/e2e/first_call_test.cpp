// A new user's first call: a fresh data directory gets the delivered welcome
// text and ringing sound, and the first caller hears the welcome text. What
// the program writes there is the user's alone, and a directory that other
// users can look into is warned about once.

#include "tests/e2e/e2e_harness.h"

namespace parlavo::e2e {
namespace {

TEST_F(E2eTest, FreshDataDirectoryGreetsTheFirstCaller) {
  fs::remove(Data("welcome.wav"));
  fs::permissions(Data(""), fs::perms(0755));
  Start();
  const auto report = Wait(Call({"--from", "0891234567", "--hangup-after", "8"}));
  ASSERT_EQ(0, StopDaemon());

  for (const char* name : {"welcome.wav", "ringing.wav", "PARLAVO.NUM"})
    EXPECT_TRUE(ReadFile(Data(name)) == ReadFile(fs::path(bin_) / name)) << name;
  const std::string welcome = ReadFile(Data("welcome.ALW"));
  EXPECT_GT(welcome.size(), 8000u * 4) << "seconds of speech";
  // The caller, on the line for 8 s, hears the whole welcome text from its first byte.
  const std::string heard = ReadFile(report.at("file"));
  ASSERT_GE(heard.size(), welcome.size());
  EXPECT_TRUE(heard.compare(0, welcome.size(), welcome) == 0);
  const std::string errors = Output("parlavod.err");
  EXPECT_EQ(std::string::npos, errors.find("not found")) << errors;
  EXPECT_EQ(1u, Count(errors, "open to other users")) << errors;
  const auto openToOthers = fs::perms::group_all | fs::perms::others_all;
  for (const auto& entry : fs::recursive_directory_iterator(Data(""))) {
    const bool writtenByTheTest = entry.path().filename() == "PARLAVO.CFG";
    const fs::file_status status = entry.status();
    EXPECT_TRUE(writtenByTheTest || (status.permissions() & openToOthers) == fs::perms::none)
        << entry.path() << " type " << static_cast<int>(status.type()) << " mode " << std::oct
        << static_cast<unsigned>(status.permissions());
  }
}

}  // namespace
}  // namespace parlavo::e2e
