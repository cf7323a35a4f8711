/*
 * Runs InstallEngine on a real temporary tree, driven by the INF in kSetupInf. The fakes record
 * service calls and program starts, and BusyFiles can make chosen file names undeletable. The
 * tests check the copied files, the key store entries, the desktop files and icons, the service
 * calls, the programs run, the operations left pending for a busy file, and the refusal of paths
 * outside the allowed folders. The free helpers ApplyServiceGroupOrder and ReplaceWindowHandle are
 * tested on their own.
 */
#include "setup/core/install_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "tests/setup/temp_tree.h"

namespace parlavo::setup {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Logs every call in order. Stop and Start report failure for names in `stubborn`, and Install and
// Delete keep `installed` as the current service set.
class FakeServices : public ServiceManager {
 public:
  // The comma operator logs first, then yields the result.
  bool Stop(const std::string& name) override { return Log("stop " + name), !stubborn.count(name); }
  bool Start(const std::string& name) override { return Log("start " + name), !stubborn.count(name); }
  bool Install(const ServiceConfig& config) override {
    Log("install " + config.name);
    installed[config.name] = config;
    return true;
  }
  bool Delete(const std::string& name) override {
    Log("delete " + name);
    installed.erase(name);
    return true;
  }
  void Log(std::string line) { calls.push_back(std::move(line)); }

  std::vector<std::string> calls;
  std::map<std::string, ServiceConfig> installed;
  std::set<std::string> stubborn;
};

// Records each start as a line of the program, each argument in brackets and the working folder.
class FakeLauncher : public ProgramLauncher {
 public:
  std::optional<int> Start(const std::string& program, const std::vector<std::string>& args,
                           const fs::path& workDir) override {
    std::string line = program;
    for (const std::string& arg : args) line += " [" + arg + "]";
    started.push_back(line + " in " + workDir.string());
    // The pid is the 1-based count of starts, so `waited` shows which starts, by order, were
    // waited for.
    return static_cast<int>(started.size());
  }
  int Wait(int pid) override {
    waited.push_back(pid);
    return 0;
  }
  void OpenFolder(const fs::path& folder) override { opened.push_back(folder); }

  std::vector<std::string> started;
  std::vector<int> waited;
  std::vector<fs::path> opened;
};

// Files named in `busy` cannot be deleted or replaced, as a program in use.
class BusyFiles : public FileSystem {
 public:
  // Only the file name is matched, so a busy name is busy in every folder. Replace checks the
  // destination.
  std::error_code Replace(const fs::path& from, const fs::path& to) override {
    if (busy.count(to.filename().string())) return std::make_error_code(std::errc::text_file_busy);
    return FileSystem::Replace(from, to);
  }
  std::error_code Remove(const fs::path& path) override {
    if (busy.count(path.filename().string())) return std::make_error_code(std::errc::device_or_resource_busy);
    return FileSystem::Remove(path);
  }
  std::set<std::string> busy;
};

// Per the expectations below, %32768% resolves to the chosen target and %1% to the source folder.
// A second DestinationDirs field adds a subfolder such as doc. The Exec lines give a program,
// arguments split at spaces with quotes grouping, an optional working folder, and a fifth field
// whose bit 0 means no waiting. XXXX is an icon type that the install does not fail on.
const char* kSetupInf = R"INF([Version]
Signature = "$Windows NT$"

[DestinationDirs]
DefaultDestDir = 24, Parlavo
ProgFiles = 32768
HelpFiles = 32768, doc
CommonFiles = 32768
ExtraFiles = 32768
SvcFiles = 32768
[Products.NT]
PROG = %Prog%, Prog.Install, Prog.Remove, 1, 1, "The answering machine", 3.50
SVC = "Headless service", Svc.Install, Svc.Remove, 0, 2, "Runs without a window", 3.50
EXTRA = "Extra without uninstall", Extra.Install, , 1, 0, "No entry"
[Install]
CopyFiles = CommonFiles
Uninstall = ALL, "Parlavo (all)"
[Remove]
DelFiles = CommonFiles
[Prog.Install]
CopyFiles = ProgFiles, HelpFiles
AddReg = Prog.Reg
MakeIcons = Prog.Icons
Exec = Prog.Exec
[Prog.Remove]
DelFiles = ProgFiles, HelpFiles
DelReg = Prog.Reg
DelIcons = Prog.Icons
[Svc.Install]
CopyFiles = SvcFiles
[Svc.Install.Services]
StopService = parlavod
AddService = parlavod, , Svc.Service
StartService = parlavod
[Svc.Service]
DisplayName = "Parlavo headless"
StartType = 2
ServiceBinary = %32768%\parlavod
Dependencies = network, dbus
ServiceGroupOrder = Telephony, -Audio
[Svc.Remove]
DelFiles = SvcFiles
[Svc.Remove.Services]
StopService = parlavod
DelService = parlavod
[Extra.Install]
CopyFiles = ExtraFiles
[ExtraFiles]
extra.txt
[SvcFiles]
parlavod
[CommonFiles]
setup
setup.inf
[ProgFiles]
parlavo
sounds.cab
[HelpFiles]
readme.txt
[Prog.Reg]
HKCU, Software\Parlavo, Language, 0, "eng"
HKCU, Software\Parlavo, Groups, 0x10000, "one", "two"
[Prog.Icons]
UPRG, Parlavo\Parlavo, %32768%\parlavo, "/lang:eng --x", %32768%\parlavo.png, 0, 1
UDSK, Parlavo, %32768%\parlavo
USTU, Readme, %32768%\doc\readme.txt
XXXX, Nowhere, %32768%\parlavo
[Prog.Exec]
1, %32768%\parlavo, "--first"
2, %1%\hook, "--window %HWND% ""%hwnd%"" %other% %hwnd%", , 2
2, tool, "--nowait", /tmp, 1
[Strings]
Prog = "Parlavo for Linux"
)INF";

// SetUp writes each source file the INF names. The target lies under home/opt, away from the
// default target, so entries must carry the chosen one.
class InstallEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = tree.path() / "source";
    target = tree.path() / "home" / "opt" / "Parlavo";
    paths = SetupPaths{source, tree.path() / "home", tree.path() / "home/.local/share", tree.path() / "home/.config",
                       tree.path() / "home/Desktop"};
    WriteSource(kSetupInf);
    for (const char* name : {"setup", "parlavo", "parlavod", "readme.txt", "extra.txt"}) {
      test::TempTree::Write(source / name, std::string("content of ") + name);
    }
    // Gives parlavo an execute bit, so the test can check that the copy keeps it.
    fs::permissions(source / "parlavo", fs::perms::owner_all);
    // A cabinet is taken as it is, bytes that would not survive extraction included.
    test::TempTree::Write(source / "sounds.cab", std::string("MSCF\0\0\0\0\x01\x02\xff", 11));
  }

  void WriteSource(const std::string& inf) {
    test::TempTree::Write(source / "setup.inf", inf);
    ASSERT_FALSE(description.Load((source / "setup.inf").string()));
  }

  // Each engine gets window handle 0xABCDEF, which appears in Exec arguments as 0x00abcdef.
  std::unique_ptr<InstallEngine> MakeEngine() {
    auto engine = std::make_unique<InstallEngine>(description, paths, EngineServices{store, services, launcher, files});
    engine->SetTargetDir(target);
    engine->SetWindowHandle(0xABCDEF);
    return engine;
  }

  // Gives sorted file paths relative to root, leaving out directories. It is empty when root is
  // gone, so removed targets can be listed too.
  std::vector<std::string> TreeFiles(const fs::path& root) {
    std::vector<std::string> found;
    if (!fs::exists(root)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_directory()) found.push_back(fs::relative(entry.path(), root).string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  test::TempTree tree;
  fs::path source, target;
  SetupPaths paths;
  SetupDescription description;
  // Keys live under the data home, which is why the group order key is the only file left after
  // full removal.
  KeyStore store{tree.path() / "home/.local/share/parlavo-setup/keys", tree.path() / "home/.local/share/parlavo-setup"};
  FakeServices services;
  FakeLauncher launcher;
  BusyFiles files;
};

// Line number of the first line of `text` that holds `part`.
int LineOf(const std::string& text, const std::string& part) {
  // Returns the 1-based line holding the start of `part`, or 0 when absent. For "\nreadme.txt" the
  // match starts at the newline ending [HelpFiles], so LineOf gives that line and readme.txt is
  // one more.
  std::size_t at = text.find(part);
  return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

TEST_F(InstallEngineTest, InstallPutsEverythingInPlaceAndRemoveTakesItAway) {
  auto engine = MakeEngine();
  std::vector<int> steps;
  int queued = -1, done = 0;
  // The hooks receive each step number, the count of queued files once, and a call per file done.
  EngineHooks hooks{[&](int step) { steps.push_back(step); }, [&](int files) { queued = files; }, [&] { ++done; }};
  ASSERT_TRUE(engine->InstallWorker({"PROG", "SVC"}, hooks)) << DescribeError(engine->error());
  EXPECT_THAT(steps, ElementsAre(2, 3, 4, 5, 6, -1));
  // Six files: setup and setup.inf from the common section, parlavo, sounds.cab and readme.txt for
  // PROG, and parlavod for SVC.
  EXPECT_EQ(queued, 6);
  EXPECT_EQ(done, 6);
  EXPECT_FALSE(engine->restart);

  EXPECT_THAT(TreeFiles(target), ElementsAre("doc/readme.txt", "parlavo", "parlavod", "setup", "setup.inf", "sounds.cab"));
  EXPECT_EQ(test::TempTree::Read(target / "sounds.cab"), test::TempTree::Read(source / "sounds.cab"));
  EXPECT_EQ(fs::status(target / "parlavo").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

  // Every installed product with a remove section gets an entry and an uninstall desktop file. So
  // does ALL from [Install], each running the installed setup with /remove:KEY.
  for (const char* key : {"PROG", "SVC", "ALL"}) {
    std::string entry = UninstallKey(key);
    EXPECT_EQ(store.GetString(entry, "UninstallString"), (target / "setup").string() + " /remove:" + key);
    EXPECT_EQ(store.GetString(entry, "UserTargetDir"), target.string());
    EXPECT_TRUE(fs::exists(paths.ApplicationsDir() / ("uninstall-" + std::string(key) + ".desktop")));
  }
  EXPECT_EQ(store.GetString(UninstallKey("PROG"), "DisplayName"), "Parlavo for Linux");
  EXPECT_EQ(store.GetString(UninstallKey("PROG"), "ProductVersion"), "3.50");
  EXPECT_EQ(store.GetString(UninstallKey("ALL"), "DisplayName"), "Parlavo (all)");
  // The Uninstall line carries no version, so ALL gets no ProductVersion.
  EXPECT_FALSE(store.GetString(UninstallKey("ALL"), "ProductVersion"));
  std::string uninstall = test::TempTree::Read(paths.ApplicationsDir() / "uninstall-PROG.desktop");
  EXPECT_THAT(uninstall, ::testing::HasSubstr("Name=Uninstall Parlavo for Linux\n"));
  EXPECT_THAT(uninstall, ::testing::HasSubstr("Exec=" + (target / "setup").string() + " /remove:PROG\n"));

  EXPECT_EQ(store.GetString("HKCU\\Software\\Parlavo", "Language"), "eng");
  EXPECT_EQ(store.GetMulti("HKCU\\Software\\Parlavo", "Groups"), (std::vector<std::string>{"one", "two"}));
  // "-Audio" on an empty group list appends Telephony, which is then the only group.
  EXPECT_EQ(store.GetMulti(kGroupOrderKey, "List"), std::vector<std::string>{"Telephony"});

  std::string menu = test::TempTree::Read(paths.ApplicationsDir() / "Parlavo/Parlavo.desktop");
  EXPECT_THAT(menu, ::testing::HasSubstr("Exec=" + (target / "parlavo").string() + " /lang:eng --x\n"));
  EXPECT_THAT(menu, ::testing::HasSubstr("Icon=" + (target / "parlavo.png").string() + "\n"));
  EXPECT_THAT(menu, ::testing::HasSubstr("Path=" + target.string() + "\n"));
  EXPECT_TRUE(fs::exists(paths.desktopDir / "Parlavo.desktop"));
  EXPECT_THAT(test::TempTree::Read(paths.AutostartDir() / "Readme.desktop"),
              ::testing::HasSubstr("Exec=xdg-open " + (target / "doc/readme.txt").string()));
  EXPECT_THAT(launcher.opened, ElementsAre(paths.ApplicationsDir() / "Parlavo"));

  // The order follows StopService, AddService and StartService in the .Services section.
  EXPECT_THAT(services.calls, ElementsAre("stop parlavod", "install parlavod", "start parlavod"));
  const ServiceConfig& service = services.installed.at("parlavod");
  EXPECT_EQ(service.displayName, "Parlavo headless");
  EXPECT_EQ(service.startType, 2);
  EXPECT_EQ(service.binary, (target / "parlavod").string());
  EXPECT_THAT(service.dependencies, ElementsAre("network", "dbus"));

  const std::string in = " in ";
  // The quoted argument becomes one argument each for the doubled-quote %hwnd% and the one before
  // it. %other% stops the replacement, so the last %hwnd% stays. The bare "tool" keeps its name
  // and runs in /tmp.
  EXPECT_THAT(launcher.started,
              ElementsAre((target / "parlavo").string() + " [--first]" + in + target.string(),
                          (source / "hook").string() + " [--window] [0x00abcdef] [0x00abcdef] [%other%] [%hwnd%]" + in +
                              target.string(),
                          "tool [--nowait] in /tmp"));
  EXPECT_THAT(launcher.waited, ElementsAre(1, 2)) << "flag bit 0 does not wait";

  services.calls.clear();
  // PROG is still installed, so the common [Remove] is skipped and setup stays in place.
  ASSERT_TRUE(engine->RemoveWorker({"SVC"}, {})) << DescribeError(engine->error());
  EXPECT_THAT(services.calls, ElementsAre("stop parlavod", "delete parlavod"));
  EXPECT_FALSE(fs::exists(target / "parlavod"));
  EXPECT_TRUE(fs::exists(target / "setup")) << "the common remove section waits for the last component";
  EXPECT_FALSE(store.KeyExists(UninstallKey("SVC")));

  // A new engine removes the last component, so the common section deletes setup and setup.inf and
  // the target folder is left empty and removed.
  auto remover = MakeEngine();
  ASSERT_TRUE(remover->RemoveWorker({"PROG"}, {})) << DescribeError(remover->error());
  EXPECT_FALSE(fs::exists(target)) << "the emptied target folder goes too";
  EXPECT_FALSE(store.KeyExists(UninstallKey("PROG")));
  EXPECT_FALSE(store.GetString("HKCU\\Software\\Parlavo", "Language"));
  EXPECT_FALSE(fs::exists(paths.ApplicationsDir() / "Parlavo"));
  EXPECT_FALSE(fs::exists(paths.desktopDir / "Parlavo.desktop"));
  EXPECT_FALSE(fs::exists(paths.AutostartDir() / "Readme.desktop"));
  EXPECT_FALSE(fs::exists(paths.ApplicationsDir() / "uninstall-PROG.desktop"));
  EXPECT_TRUE(fs::exists(paths.ApplicationsDir() / "uninstall-ALL.desktop")) << "only the removed keys' entries go";

  // Nothing of setup's own is left but the service group order, a list of
  // the whole system that removing a service leaves as it is.
  ASSERT_TRUE(MakeEngine()->RemoveWorker({"ALL"}, {}));
  // The group order key survives even removing ALL, since removing a service leaves the list as it
  // is.
  EXPECT_THAT(TreeFiles(tree.path() / "home"),
              ElementsAre(".local/share/parlavo-setup/keys/hklm/system/currentcontrolset/control/servicegrouporder.key"));
}

TEST_F(InstallEngineTest, ComponentWithoutRemoveSectionGetsNoUninstallEntry) {
  auto engine = MakeEngine();
  // EXTRA has no remove section, yet the ALL entry is still written.
  ASSERT_TRUE(engine->InstallWorker({"EXTRA"}, {})) << DescribeError(engine->error());
  EXPECT_TRUE(fs::exists(target / "extra.txt"));
  EXPECT_FALSE(store.KeyExists(UninstallKey("EXTRA")));
  EXPECT_TRUE(store.KeyExists(UninstallKey("ALL")));
}

TEST_F(InstallEngineTest, RemoveFindsTheTargetFromTheEntryAndRunsTheCommonSectionLast) {
  ASSERT_TRUE(MakeEngine()->InstallWorker({"PROG"}, {}));
  // The uninstall entry's command runs setup from the installed folder.
  InstallEngine engine(description, SetupPaths{target, paths.home, paths.dataHome, paths.configHome, paths.desktopDir},
                       EngineServices{store, services, launcher, files});
  ASSERT_TRUE(engine.RemoveWorker({"prog"}, {})) << DescribeError(engine.error());
  EXPECT_EQ(engine.targetDir(), target);
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(InstallEngineTest, FileInUseIsLeftAndScheduledForTheNextRun) {
  ASSERT_TRUE(MakeEngine()->InstallWorker({"PROG"}, {}));
  files.busy = {"parlavo"};
  auto engine = MakeEngine();
  ASSERT_TRUE(engine->RemoveWorker({"PROG"}, {}));
  EXPECT_TRUE(engine->restart);
  EXPECT_THAT(TreeFiles(target), ElementsAre("parlavo"));
  // Pairs of path and empty string: the busy file, then its folder. Running them once the file is
  // free removes both and empties the list.
  EXPECT_EQ(store.GetMulti(kPendingKey, kPendingValue),
            (std::vector<std::string>{(target / "parlavo").string(), "", target.string(), ""}));

  files.busy.clear();
  RunPendingOperations(store, files);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(store.GetMulti(kPendingKey, kPendingValue).empty());
}

TEST_F(InstallEngineTest, FileInUseIsReplacedAtTheNextRun) {
  files.busy = {"parlavo"};
  auto engine = MakeEngine();
  // The busy file is not in place after install. The next run puts it there and leaves no
  // parlavo.setup-new behind.
  ASSERT_TRUE(engine->InstallWorker({"PROG"}, {}));
  EXPECT_TRUE(engine->restart);
  EXPECT_FALSE(fs::exists(target / "parlavo"));
  files.busy.clear();
  RunPendingOperations(store, files);
  EXPECT_EQ(test::TempTree::Read(target / "parlavo"), "content of parlavo");
  EXPECT_FALSE(fs::exists(target / "parlavo.setup-new"));
}

TEST_F(InstallEngineTest, NewerInstalledFileIsKeptButACabinetIsAlwaysCopied) {
  test::TempTree::Write(target / "parlavo", "newer");
  test::TempTree::Write(target / "sounds.cab", "newer cabinet");
  // parlavo and sounds.cab are made an hour newer than the source and readme.txt two hours older.
  // Only parlavo survives the install; the older file is replaced and the cabinet is copied
  // whatever its time.
  auto later = fs::last_write_time(source / "parlavo") + std::chrono::hours(1);
  fs::last_write_time(target / "parlavo", later);
  fs::last_write_time(target / "sounds.cab", later);
  test::TempTree::Write(target / "doc/readme.txt", "older");
  fs::last_write_time(target / "doc/readme.txt", later - std::chrono::hours(3));
  ASSERT_TRUE(MakeEngine()->InstallWorker({"PROG"}, {}));
  EXPECT_EQ(test::TempTree::Read(target / "parlavo"), "newer");
  EXPECT_EQ(test::TempTree::Read(target / "doc/readme.txt"), "content of readme.txt");
  EXPECT_EQ(test::TempTree::Read(target / "sounds.cab"), test::TempTree::Read(source / "sounds.cab"));
}

TEST_F(InstallEngineTest, StubbornServiceAsksForARestart) {
  services.stubborn = {"parlavod"};
  auto engine = MakeEngine();
  // A service that will not stop or start does not fail the install; it only sets `restart`.
  ASSERT_TRUE(engine->InstallWorker({"SVC"}, {}));
  EXPECT_TRUE(engine->restart);
}

TEST_F(InstallEngineTest, MissingSourceFileFailsWithItsLine) {
  fs::remove(source / "readme.txt");
  auto engine = MakeEngine();
  EXPECT_FALSE(engine->InstallWorker({"PROG"}, {}));
  EXPECT_EQ(engine->error().code, ENOENT);
  // LineOf finds the [HelpFiles] line, so +1 is the readme.txt line that names the missing file.
  EXPECT_EQ(engine->error().line, LineOf(kSetupInf, "\nreadme.txt") + 1);
  EXPECT_TRUE(store.KeyExists(UninstallKey("PROG"))) << "entries are written before the files";
}

TEST_F(InstallEngineTest, PathsThatLeaveTheAllowedFoldersAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {
      {"\nreadme.txt", "\n..\\..\\evil.txt"},
      {"\nreadme.txt", "\n/etc/evil"},
      {"\nreadme.txt", "\nreadme.txt, ../../../etc/passwd"},
      {"HelpFiles = 32768, doc", "HelpFiles = 32768, ..\\.."},
      {"HelpFiles = 32768, doc", "HelpFiles = 10, doc"},
      {"UDSK, Parlavo,", "UDSK, ..\\..\\.bashrc,"},
      {"DelFiles = ProgFiles, HelpFiles", "DelFiles = Gone"},
  };
  // Each case edits one line of kSetupInf. The error must name the edited line, and no file may be
  // written or program started.
  for (const Case& c : cases) {
    std::string inf = kSetupInf;
    // Clears the target of the previous case, so that `!exists(target)` proves this case wrote
    // nothing.
    fs::remove_all(target);
    inf.replace(inf.find(c.from), strlen(c.from), c.to);
    WriteSource(inf);
    auto engine = MakeEngine();
    bool ok = engine->InstallWorker({"PROG"}, {});
    // DelFiles is used only by removal, so the install result is ignored and the missing section
    // must be reported by RemoveWorker.
    if (std::string(c.to) == "DelFiles = Gone") {
      ok = engine->RemoveWorker({"PROG"}, {});
      EXPECT_EQ(engine->error().code, kErrorMissingSection);
      EXPECT_EQ(engine->error().line, LineOf(inf, "DelFiles = Gone"));
      continue;
    }
    EXPECT_FALSE(ok) << c.to;
    // Skips the leading newline, so the match is the edited line itself.
    int line = LineOf(inf, c.to[0] == '\n' ? c.to + 1 : c.to);
    EXPECT_EQ(engine->error().line, line) << c.to << ": " << DescribeError(engine->error());
    EXPECT_FALSE(fs::exists(target)) << c.to;
    EXPECT_FALSE(fs::exists(tree.path() / "evil.txt"));
    EXPECT_FALSE(fs::exists(tree.path() / ".bashrc"));
    EXPECT_TRUE(launcher.started.empty()) << "no program runs before the check";
  }
}

// "-X" puts the group after X, and "+X" or bare "X" before it. A missing X or an empty position
// appends with "-" and prepends otherwise. A group already in the list is moved, not doubled:
// "Audio" with "-Audio" is taken out first, finds Audio missing, and goes to the end.
TEST(ServiceGroupOrder, PlacesGroupsBeforeOrAfterOthersWithoutDoubling) {
  const std::vector<std::string> list{"Base", "Audio", "Net"};
  struct {
    std::string group, position;
    std::vector<std::string> expected;
  } cases[] = {
      {"G", "-Audio", {"Base", "Audio", "G", "Net"}},
      {"G", "+Audio", {"Base", "G", "Audio", "Net"}},
      {"G", "Audio", {"Base", "G", "Audio", "Net"}},
      {"G", "-Missing", {"Base", "Audio", "Net", "G"}},
      {"G", "+Missing", {"G", "Base", "Audio", "Net"}},
      {"G", "-Net", {"Base", "Audio", "Net", "G"}},
      {"G", "+Base", {"G", "Base", "Audio", "Net"}},
      {"Base", "-Net", {"Audio", "Net", "Base"}},
      {"Net", "+Base", {"Net", "Base", "Audio"}},
      {"Audio", "-Audio", {"Base", "Net", "Audio"}},
      {"G", "", {"G", "Base", "Audio", "Net"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyServiceGroupOrder(list, c.group, c.position), c.expected) << c.group << " " << c.position;
  }
  EXPECT_EQ(ApplyServiceGroupOrder({}, "G", "-X"), std::vector<std::string>{"G"});
}

// Handles are written as 0x and eight lowercase hex digits, and %hwnd% matches in any case. A
// percent that does not begin %hwnd% stops all later replacement, and an unclosed %hwnd is kept.
TEST(WindowHandle, ReplacedFromTheLeftUntilAnotherPercent) {
  EXPECT_EQ(ReplaceWindowHandle("%hwnd%", 0x1f), "0x0000001f");
  EXPECT_EQ(ReplaceWindowHandle("a %HwNd% b %hwnd%", 0x12345678), "a 0x12345678 b 0x12345678");
  EXPECT_EQ(ReplaceWindowHandle("50% %hwnd%", 1), "50% %hwnd%");
  EXPECT_EQ(ReplaceWindowHandle("%hwnd", 1), "%hwnd");
  EXPECT_EQ(ReplaceWindowHandle("", 1), "");
}

TEST_F(InstallEngineTest, VersionAndTargetOfAnExistingInstallation) {
  auto engine = MakeEngine();
  EXPECT_EQ(engine->DefaultTargetDir(), (paths.home / ".local/opt/Parlavo").string());
  const Product& prog = *description.FindProduct("PROG");
  // No installed entry yet compares as 0. After the install, a stored 3.51 is newer (negative),
  // while 3.50.1 compares equal to 3.50.
  EXPECT_EQ(engine->CompareWithInstalled(prog), 0);
  ASSERT_TRUE(engine->InstallWorker({"PROG"}, {}));
  store.SetString(UninstallKey("PROG"), "ProductVersion", "3.51");
  EXPECT_LT(engine->CompareWithInstalled(prog), 0);
  store.SetString(UninstallKey("PROG"), "ProductVersion", "3.50.1");
  EXPECT_EQ(engine->CompareWithInstalled(prog), 0);
  EXPECT_EQ(engine->FindUserTargetDir({}), target.string());
}

}  // namespace
}  // namespace parlavo::setup
