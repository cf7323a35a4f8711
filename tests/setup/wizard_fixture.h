/*
 * The constructor writes kWizardInf and the two files its Files section lists, then loads the
 * description. It then builds a KeyStore and an InstallEngine over it, with NoServices so no real
 * service manager is touched. The members are declared in reverse order of their use, so wizard_
 * is destroyed before engine_, engine_ before the store and stubs it refers to, and tree_ last of
 * all. Each Wizard call parses its arguments and replaces any earlier wizard.
 */
#pragma once
// A setup folder with two components in a temporary home, and a wizard on
// it: for the wizard tests and the screenshots.

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "setup/core/install_engine.h"
#include "setup/wizard/setup_wizard.h"
#include "tests/setup/temp_tree.h"

namespace parlavo::setup::test {

// Both products carry 3.50. PARLAVOD only adds a value under HKCU\Software\Parlavo, so installing
// it copies no files.
inline const char* kWizardInf = R"INF([Version]
Signature = "$Windows NT$"
[DestinationDirs]
DefaultDestDir = 24, parlavo
Files = 32768
[Products.NT]
PARLAVO = "Parlavo", Prog, ProgRemove, 1, 1, "The answering machine with its desktop program and help texts.", 3.50
PARLAVOD = "Parlavo as a user service", Svc, SvcRemove, 1, 2, "Starts the headless answering machine with your session.", 3.50
[Prog]
CopyFiles = Files
[ProgRemove]
DelFiles = Files
[Svc]
AddReg = SvcReg
[SvcRemove]
DelReg = SvcReg
[SvcReg]
HKCU, Software\Parlavo, UserService, 0x10001, 1
[Files]
setup
readme.txt
)INF";

// Each call reports success without doing anything.
class NoServices : public ServiceManager {
 public:
  bool Stop(const std::string&) override { return true; }
  bool Start(const std::string&) override { return true; }
  bool Install(const ServiceConfig&) override { return true; }
  bool Delete(const std::string&) override { return true; }
};

class WizardFixture {
 public:
  WizardFixture() {
    source_ = tree_.path() / "source";
    TempTree::Write(source_ / "setup.inf", kWizardInf);
    TempTree::Write(source_ / "setup", "program");
    TempTree::Write(source_ / "readme.txt", "help");
    home_ = tree_.path() / "home";
    paths_ = SetupPaths{source_, home_, home_ / ".local/share", home_ / ".config", home_ / "Desktop"};
    description_.Load((source_ / "setup.inf").string());
    store_ = std::make_unique<KeyStore>(paths_.KeyStoreRoot(), paths_.SetupDataDir());
    // The engine is built last because it holds references to the description, paths, store,
    // service stub, launcher and file system.
    engine_ = std::make_unique<InstallEngine>(description_, paths_, EngineServices{*store_, services_, launcher_, files_});
  }

  // Marks a component as installed in the given version.
  void Installed(const std::string& key, const std::string& version) {
    // Writing only ProductVersion under the component's uninstall key is enough for the wizard
    // tests to treat the component as installed in that version.
    store_->SetString(UninstallKey(key), "ProductVersion", version);
  }

  // The returned reference stays valid until the next Wizard call or the fixture's end.
  SetupWizard& Wizard(const std::vector<std::string>& args, int style) {
    RunOptions options = ParseCommandLine(args);
    wizard_ = std::make_unique<SetupWizard>(options, description_, *engine_, style);
    return *wizard_;
  }

  InstallEngine& engine() { return *engine_; }
  KeyStore& store() { return *store_; }
  const std::filesystem::path& home() const { return home_; }

 private:
  TempTree tree_;
  std::filesystem::path source_, home_;
  SetupPaths paths_;
  SetupDescription description_;
  std::unique_ptr<KeyStore> store_;
  NoServices services_;
  ProgramLauncher launcher_;
  FileSystem files_;
  std::unique_ptr<InstallEngine> engine_;
  std::unique_ptr<SetupWizard> wizard_;
};

}  // namespace parlavo::setup::test
