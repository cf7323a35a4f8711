#include "platform/data_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace parlavo::os {
namespace {

namespace fs = std::filesystem;

// A folder installation: the directory already holds the settings and may be written.
bool IsFolderInstallation(const fs::path& dir) {
  std::error_code error;
  return !dir.empty() && fs::is_regular_file(dir / "PARLAVO.CFG", error) && access(dir.c_str(), W_OK | X_OK) == 0;
}

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
fs::path UserDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && fs::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share";
  return {};
}

// Copies under a temporary name and renames, so an interrupted install leaves
// no truncated file that would then pass for the user's own.
void InstallCopy(const fs::path& from, const fs::path& to, std::error_code& error) {
  fs::path partial = to;
  partial += ".partial";
  fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
  // The copy takes the source's permissions; the data directory's files are the user's alone.
  if (!error) fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write, error);
  if (!error) fs::rename(partial, to, error);
  std::error_code ignored;
  if (error) fs::remove(partial, ignored);
}

}  // namespace

fs::path ExecutableDir() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

fs::path ChooseDataDir(const std::string& option, const fs::path& executableDir) {
  if (!option.empty()) return option;
  if (IsFolderInstallation(executableDir)) return executableDir;
  const fs::path home = UserDataHome();
  return home.empty() ? home : home / "parlavo";
}

std::vector<fs::path> BundledDataFiles(const fs::path& executableDir) {
  std::vector<fs::path> files;
  for (const char* name : {"PARLAVO.NUM", "welcome.wav", "ringing.wav"}) files.push_back(executableDir / name);
  return files;
}

void KeepNewFilesPrivate() { umask(S_IRWXG | S_IRWXO); }

std::string EnterDataDir(const fs::path& dir, const std::vector<fs::path>& bundled) {
  if (dir.empty()) return "no data directory: give --data-dir DIR or set HOME";
  KeepNewFilesPrivate();
  std::error_code error;
  fs::create_directories(dir, error);
  if (error || !fs::is_directory(dir)) return "cannot create the data directory " + dir.string();
  for (const auto& file : bundled) {
    const fs::path installed = dir / file.filename();
    if (!fs::exists(installed, error) && fs::exists(file, error)) InstallCopy(file, installed, error);
    if (error) return "cannot install " + file.string() + " into " + dir.string() + ": " + error.message();
  }
  fs::current_path(dir, error);
  if (error) return "cannot enter the data directory " + dir.string() + ": " + error.message();
  return {};
}

std::string OpenDataDirWarning(const fs::path& dir) {
  struct stat info {};
  if (stat(dir.c_str(), &info) != 0 || !(info.st_mode & (S_IRWXG | S_IRWXO))) return {};
  return "the data directory " + dir.string() +
         " is open to other users, who may read its calls and recordings; make it yours alone with chmod 700 " +
         dir.string();
}

}  // namespace parlavo::os
