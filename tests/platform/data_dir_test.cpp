#include "platform/data_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace parlavo::os {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

 private:
  const char* name_;
  std::string old_;
};

TEST(DataDirTest, OptionThenFolderInstallationThenUserDataHome) {
  test::TempWorkDir dir;
  const fs::path exeDir = dir.path() / "bin";
  fs::create_directory(exeDir);
  ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "xdg").c_str());
  ScopedEnv home("HOME", (dir.path() / "home").c_str());
  const fs::path userData = dir.path() / "xdg" / "parlavo";

  EXPECT_EQ(ChooseDataDir("", exeDir), userData);  // writable, but no settings there
  dir.Write("bin/PARLAVO.CFG", "");
  EXPECT_EQ(ChooseDataDir("", exeDir), exeDir);
  EXPECT_EQ(ChooseDataDir("/srv/calls", exeDir), fs::path("/srv/calls"));
  EXPECT_EQ(ChooseDataDir("", dir.path() / "gone"), userData);
  if (geteuid() != 0) {  // root may write anywhere
    fs::permissions(exeDir, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(ChooseDataDir("", exeDir), userData);
    fs::permissions(exeDir, fs::perms::owner_write, fs::perm_options::add);
  }
  {
    ScopedEnv relative("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(ChooseDataDir("", ""), dir.path() / "home" / ".local" / "share" / "parlavo");
  }
  ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
  ScopedEnv noHome("HOME", nullptr);
  EXPECT_EQ(ChooseDataDir("", ""), fs::path());
  EXPECT_NE(EnterDataDir({}, {}), "");
}

// Programs installed into the system's folders keep their data in the
// user's folder, whoever runs them (these tests usually run as root, for
// whom the folders are writable).
TEST(DataDirTest, SystemProgramFoldersAreNeverTheDataDirectory) {
  test::TempWorkDir dir;
  ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "xdg").c_str());
  for (const char* system : {"/usr/bin", "/usr/local/bin"})
    EXPECT_EQ(ChooseDataDir("", system), dir.path() / "xdg" / "parlavo") << system;
}

TEST(DataDirTest, EnteringCreatesTheDirectoryAndInstallsMissingDataFiles) {
  test::TempWorkDir dir;
  dir.Write("PARLAVO.NUM", "089:Munich\n");
  const fs::path bundled = dir.path() / "PARLAVO.NUM";
  const fs::path data = dir.path() / "a" / "b";

  EXPECT_EQ(EnterDataDir(data, {bundled, dir.path() / "ABSENT.TXT"}), "");
  EXPECT_EQ(fs::current_path(), data);
  EXPECT_EQ(dir.Read("a/b/PARLAVO.NUM"), "089:Munich\n");
  EXPECT_FALSE(fs::exists(data / "ABSENT.TXT"));

  dir.Write("a/b/PARLAVO.NUM", "own list\n");  // a user's list is never replaced
  EXPECT_EQ(EnterDataDir(data, {bundled}), "");
  EXPECT_EQ(dir.Read("a/b/PARLAVO.NUM"), "own list\n");
}

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Entering a new or existing directory: what it is left with, what is made
// in it afterwards, and whether the owner is warned that others can look in.
TEST(DataDirTest, NewFilesArePrivateAndAnOpenDirectoryIsWarnedAbout) {
  struct Case {
    const char* name;
    mode_t existing;  // 0: the directory does not exist yet
    mode_t after;
    bool warned;
  };
  const Case cases[] = {
      {"new", 0, 0700, false},         {"private", 0700, 0700, false}, {"group can read", 0750, 0750, true},
      {"all can read", 0755, 0755, true}, {"others can enter", 0701, 0701, true},
  };
  const mode_t previousMask = umask(022);
  test::TempWorkDir dir;
  dir.Write("PARLAVO.NUM", "089:Munich\n");
  fs::permissions(dir.path() / "PARLAVO.NUM", fs::perms(0644));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    umask(022);
    const fs::path data = dir.path() / c.name / "data";
    if (c.existing) {
      fs::create_directories(data);
      chmod(data.c_str(), c.existing);
    }
    ASSERT_EQ(EnterDataDir(data, {dir.path() / "PARLAVO.NUM"}), "");
    EXPECT_EQ(ModeOf(data), c.after);
    EXPECT_EQ(OpenDataDirWarning(data).empty(), !c.warned) << OpenDataDirWarning(data);
    std::fclose(std::fopen("CALL0001.IDX", "w"));
    fs::create_directory("mail-spool");
    EXPECT_EQ(ModeOf(data / "CALL0001.IDX"), 0600u);
    EXPECT_EQ(ModeOf(data / "mail-spool"), 0700u);
    EXPECT_EQ(ModeOf(data / "PARLAVO.NUM"), 0600u) << "an installed copy";
    fs::current_path(dir.path());
  }
  umask(previousMask);
}

TEST(DataDirTest, FileInPlaceOfTheDirectoryIsAnError) {
  test::TempWorkDir dir;
  dir.Write("taken", "x");
  EXPECT_NE(EnterDataDir(dir.path() / "taken", {}), "");
  EXPECT_EQ(fs::current_path(), dir.path());
}

TEST(DataDirTest, ExecutableDirIsWhereThisTestRuns) {
  EXPECT_TRUE(fs::exists(ExecutableDir() / "parlavo_platform_tests"));
}

}  // namespace
}  // namespace parlavo::os
