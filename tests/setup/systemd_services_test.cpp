/*
 * Tests SystemdUserServices, which writes a user unit file into a given folder and drives
 * "systemctl --user" through an injected ProgramLauncher. SystemctlLog stands in for the launcher:
 * it records each command line and answers Wait for is-active commands according to the inactive
 * flag. The test checks how unit text is escaped, which unit names are refused, and the order of
 * the systemctl calls made by install, stop, start and delete.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "setup/core/system_seams.h"
#include "tests/setup/temp_tree.h"

namespace parlavo::setup {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Records the systemctl calls; `inactive` answers is-active with "not active".
class SystemctlLog : public ProgramLauncher {
 public:
  std::optional<int> Start(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path&) override {
    std::string line = program;
    for (const std::string& arg : args) line += " " + arg;
    calls.push_back(line);
    last = line;
    // Any handle serves, because Wait ignores it and answers from the last recorded command.
    return 1;
  }
  // While inactive is set, is-active exits with 3, which the service code reads as not running;
  // with it cleared, 0 means the unit is already running.
  int Wait(int) override { return last.find("is-active") != std::string::npos && inactive ? 3 : 0; }

  std::vector<std::string> calls;
  std::string last;
  bool inactive = true;
};

TEST(SystemdUserServices, WritesAUserUnitAndDrivesSystemctl) {
  test::TempTree tree;
  SystemctlLog systemctl;
  SystemdUserServices services(tree.path() / "units", systemctl);
  // The description holds quotes and a newline followed by a directive, the path holds a space,
  // "$" and "%", and the dependency list has one invalid name.
  ServiceConfig config{"parlavod", "Parlavo \"headless\"\nExecStart=/bin/evil", 0, 2, 0,
                       "/opt/my dir/$HOME/100%/parlavod", "", {"dbus", "bad name;"}, ""};
  ASSERT_TRUE(services.Install(config));
  std::string unit = test::TempTree::Read(tree.path() / "units/parlavod.service");
  // The newline becomes a space, so the injected directive stays part of the Description text.
  EXPECT_THAT(unit, HasSubstr("Description=Parlavo \"headless\" ExecStart=/bin/evil\n"));
  // The path is quoted because of its space, and "$" and "%" are doubled so systemd does not
  // expand them.
  EXPECT_THAT(unit, HasSubstr("ExecStart=\"/opt/my dir/$$HOME/100%%/parlavod\"\n"));
  EXPECT_THAT(unit, HasSubstr("Wants=dbus.service\nAfter=dbus.service\n"));
  // An invalid dependency name is dropped rather than making the install fail.
  EXPECT_THAT(unit, ::testing::Not(HasSubstr("bad name")));
  EXPECT_THAT(systemctl.calls, ElementsAre("systemctl --user daemon-reload", "systemctl --user enable parlavod.service"));

  systemctl.calls.clear();
  EXPECT_TRUE(services.Stop("parlavod"));
  EXPECT_TRUE(services.Start("parlavod"));
  EXPECT_TRUE(services.Delete("parlavod"));
  EXPECT_FALSE(std::filesystem::exists(tree.path() / "units/parlavod.service"));
  EXPECT_TRUE(services.Delete("parlavod")) << "a missing service counts as deleted";
  // Stop is followed by an is-active check and Start is preceded by one, while Delete disables the
  // unit and reloads. The second Delete, of an absent unit, adds no calls.
  EXPECT_THAT(systemctl.calls,
              ElementsAre("systemctl --user stop parlavod.service", "systemctl --user is-active --quiet parlavod.service",
                          "systemctl --user is-active --quiet parlavod.service", "systemctl --user start parlavod.service",
                          "systemctl --user disable parlavod.service", "systemctl --user daemon-reload"));

  systemctl.inactive = false;
  EXPECT_FALSE(services.Start("parlavod")) << "a service already running counts as not started";
  // Empty, path-like, spaced, option-like and shell-separator names are each refused.
  for (std::string name : {"", "../x", "a b", "-x", "x;y"}) {
    EXPECT_FALSE(services.Install(ServiceConfig{name, "", 0, 2, 0, "/bin/true", "", {}, ""})) << name;
  }
}

}  // namespace
}  // namespace parlavo::setup
