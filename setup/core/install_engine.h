#pragma once
// The install and remove jobs: which sections of setup.inf to run, the
// uninstall entries, and the fixed sequence of steps that runs them (files,
// key store directives, services, shortcuts, programs).
//
// Nothing is written outside the target folder (directory number 32768) and
// the user's XDG folders: a setup.inf path that is absolute, climbs out with
// "..", or names another directory number ends the job, with its line, before
// anything has changed.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "setup/core/key_store.h"
#include "setup/core/setup_description.h"
#include "setup/core/setup_paths.h"
#include "setup/core/system_seams.h"

namespace parlavo::setup {

// Progress steps reported to the page.
inline constexpr int kStepStopServices = 2;
inline constexpr int kStepFiles = 3;
inline constexpr int kStepRegistry = 4;
inline constexpr int kStepShortcuts = 5;
inline constexpr int kStepStartServices = 6;
inline constexpr int kStepFinished = -1;

inline constexpr int kTargetDirId = 32768;

// Codes of failures that are not the system's (errno values are positive).
enum EngineErrorCode : int {
  kErrorPathOutside = -1,
  kErrorMissingSection = -2,
  kErrorUnknownDirectory = -3,
  kErrorServiceSection = -4,
  kErrorService = -5,
  kErrorKey = -6,
};

struct EngineError {
  int code = 0;         // errno, or one of EngineErrorCode
  int line = 0;         // line of setup.inf, 0 when none
  std::string subject;  // the path, section or name concerned
};

// English text of a failure (the wizard shows its own translations).
std::string DescribeError(const EngineError& error);

struct EngineHooks {
  std::function<void(int step)> step;
  std::function<void(int files)> queueStart;
  std::function<void()> fileDone;
};

// Where the uninstall entries live in the key store.
std::string UninstallKey(const std::string& productKey);
inline constexpr const char* kPendingKey = "HKLM\\System\\CurrentControlSet\\Control\\Session Manager";
inline constexpr const char* kPendingValue = "PendingFileRenameOperations";
inline constexpr const char* kGroupOrderKey = "HKLM\\System\\CurrentControlSet\\Control\\ServiceGroupOrder";

// The group list after placing `group` by `position` ("+name" before name,
// "-name" after it; front or end when name is not in the list).
std::vector<std::string> ApplyServiceGroupOrder(std::vector<std::string> list, const std::string& group,
                                                const std::string& position);

// Carries out the file operations left for the next run of setup; those that
// still fail stay scheduled.
void RunPendingOperations(KeyStore& store, FileSystem& files);

struct EngineServices {
  KeyStore& store;
  ServiceManager& services;
  ProgramLauncher& launcher;
  FileSystem& files;
};

class InstallEngine {
 public:
  InstallEngine(const SetupDescription& description, SetupPaths paths, EngineServices services)
      : inf_(description), paths_(std::move(paths)), os_(services) {}

  // The target folder the user entered (directory number 32768).
  void SetTargetDir(const std::filesystem::path& dir) { targetDir_ = dir; }
  const std::optional<std::filesystem::path>& targetDir() const { return targetDir_; }
  // The page window's handle, for "%hwnd%".
  void SetWindowHandle(std::uint64_t handle) { windowHandle_ = handle; }
  // Name of the uninstall desktop entries; "%1" stands for the product's name.
  void SetUninstallLabel(std::string label) { uninstallLabel_ = std::move(label); }

  // Jobs: false with the failure in `error()` when a step fails.
  bool InstallWorker(const std::vector<std::string>& productList, const EngineHooks& hooks);
  bool RemoveWorker(const std::vector<std::string>& productList, const EngineHooks& hooks);
  bool RunSections(const std::vector<std::string>& sections, const EngineHooks& hooks);
  const EngineError& error() const { return error_; }

  // Set by files left in use, services that would not stop or start, and
  // components that ask for it; never cleared.
  std::atomic<bool> restart{false};
  std::atomic<bool> busy{false};

  // Version comparison of a component with its installed copy: negative
  // when a more recent version is installed, 0 when nothing to compare.
  long long CompareWithInstalled(const Product& product) const;
  // UserTargetDir of an existing installation: of the given keys, then of
  // every products line, then of the uninstall line.
  std::optional<std::string> FindUserTargetDir(const std::vector<std::string>& keys) const;
  // The proposed target folder from DestinationDirs' DefaultDestDir.
  std::string DefaultTargetDir() const;
  // The folder that holds setup itself after installing a component's
  // section (its CopyFiles line for "setup"), if any.
  std::optional<std::filesystem::path> SetupDirOf(const std::string& installSection) const;

 private:
  struct Plan;
  bool Fail(int code, int line, std::string subject);
  bool BuildPlan(const std::vector<std::string>& sections, Plan& plan);
  bool PlanFiles(const std::string& section, Plan& plan);
  bool PlanCopySection(const InfLine& directive, const std::string& name, Plan& plan);
  bool PlanShortcuts(const std::string& section, Plan& plan);
  std::optional<std::filesystem::path> DestDirOf(const std::string& fileSection, EngineError& error) const;
  // Directory numbers %1% (the source) and %32768% (the target) put in; '\'
  // becomes '/'. Nothing for another directory number.
  std::optional<std::string> ExpandDirIds(const std::string& text) const;
  int LineOfSection(const std::string& section) const;
  bool CommitFiles(Plan& plan, const EngineHooks& hooks);
  void DeleteFile(const std::filesystem::path& path, std::vector<std::filesystem::path>& leftBehind);
  bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, int line);
  void Schedule(const std::filesystem::path& from, const std::filesystem::path& to);
  bool ApplyKeyDirectives(const std::vector<std::string>& sections);
  bool ApplyServices(const std::vector<std::string>& sections, const std::string& key);
  bool AddService(const InfLine& line);
  void MakeShortcuts(const Plan& plan);
  void RunExec(const std::vector<std::string>& sections, int phase);
  void WriteUninstallEntries(const std::vector<std::string>& productList);
  bool WriteUninstallEntry(const std::string& key, const std::string& name, const std::filesystem::path& setupDir,
                           const std::optional<std::string>& version);
  void DeleteUninstallEntry(const std::string& key);
  std::filesystem::path UninstallEntryFile(const std::string& key) const;
  std::filesystem::path Target() const { return targetDir_.value_or(paths_.sourceDir); }

  const SetupDescription& inf_;
  SetupPaths paths_;
  EngineServices os_;
  std::optional<std::filesystem::path> targetDir_;
  std::uint64_t windowHandle_ = 0;
  std::string uninstallLabel_ = "Uninstall %1";
  EngineError error_;
};

// "%hwnd%" (letter case ignored) replaced from the left by the handle as
// "0x%08x"; the replacing stops at the first '%' that begins anything else.
std::string ReplaceWindowHandle(const std::string& parameters, std::uint64_t handle);

}  // namespace parlavo::setup
