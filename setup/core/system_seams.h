#pragma once
// The operating-system services the install engine uses, each behind a small
// interface so tests can replace them: replacing and deleting files, starting
// programs, and the service manager (systemd).

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace parlavo::setup {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Renames `from` over `to` (the last step of replacing a file).
  virtual std::error_code Replace(const std::filesystem::path& from, const std::filesystem::path& to);
  // Deletes a file or an empty folder; a missing one is no error.
  virtual std::error_code Remove(const std::filesystem::path& path);
};

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // Starts a program with an argument vector (no shell) in a working
  // directory; a document that is not executable opens with xdg-open.
  // Returns the process id, or nothing when it could not be started.
  virtual std::optional<int> Start(const std::string& program, const std::vector<std::string>& args,
                                   const std::filesystem::path& workDir);
  // Waits for a started process to end; returns its exit status.
  virtual int Wait(int pid);
  // Shows a folder in the file manager without waiting.
  virtual void OpenFolder(const std::filesystem::path& folder);
};

// What a service install section says about a service.
struct ServiceConfig {
  std::string name;
  std::string displayName;
  long serviceType = 0;
  long startType = 0;  // 2 started with the session, 3 on demand, 4 disabled
  long errorControl = 0;
  std::string binary;
  std::string loadOrderGroup;
  std::vector<std::string> dependencies;
  std::string startName;
};

class ServiceManager {
 public:
  virtual ~ServiceManager() = default;
  // True when the service is stopped afterwards (a missing one counts as stopped).
  virtual bool Stop(const std::string& name) = 0;
  // True when the service runs afterwards because this call started it.
  virtual bool Start(const std::string& name) = 0;
  // Creates the service or changes its configuration.
  virtual bool Install(const ServiceConfig& config) = 0;
  // True when the service is gone afterwards (a missing one counts as deleted).
  virtual bool Delete(const std::string& name) = 0;
};

// Services as systemd user units (systemctl --user), unit files in `unitDir`.
class SystemdUserServices : public ServiceManager {
 public:
  SystemdUserServices(std::filesystem::path unitDir, ProgramLauncher& launcher)
      : unitDir_(std::move(unitDir)), launcher_(launcher) {}
  bool Stop(const std::string& name) override;
  bool Start(const std::string& name) override;
  bool Install(const ServiceConfig& config) override;
  bool Delete(const std::string& name) override;

  // The unit file's text for a service.
  static std::string UnitText(const ServiceConfig& config);
  // Unit names setup handles: letters, digits and "_.@-" only.
  static bool ValidName(const std::string& name);

 private:
  int Systemctl(std::vector<std::string> args);
  std::filesystem::path UnitFile(const std::string& name) const { return unitDir_ / (name + ".service"); }

  std::filesystem::path unitDir_;
  ProgramLauncher& launcher_;
};

// Splits a parameter text into words at blanks; double quotes keep blanks in
// a word. Nothing is evaluated.
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace parlavo::setup
