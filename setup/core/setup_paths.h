#pragma once
// The folders setup works with on Linux: the program's own directory (the
// source of the files), and the user's XDG folders that stand in for the
// registry, the menus, the desktop, autostart and user services.

#include <filesystem>
#include <optional>
#include <string>

namespace parlavo::setup {

struct SetupPaths {
  std::filesystem::path sourceDir;   // directory number 1
  std::filesystem::path home;
  std::filesystem::path dataHome;    // $XDG_DATA_HOME
  std::filesystem::path configHome;  // $XDG_CONFIG_HOME
  std::filesystem::path desktopDir;  // XDG_DESKTOP_DIR

  // From HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and user-dirs.dirs.
  static SetupPaths FromEnvironment(std::filesystem::path sourceDir);

  // setup's own folder, which holds its key store and nothing else.
  std::filesystem::path SetupDataDir() const { return dataHome / "parlavo-setup"; }
  std::filesystem::path KeyStoreRoot() const { return SetupDataDir() / "keys"; }
  std::filesystem::path ApplicationsDir() const { return dataHome / "applications"; }
  std::filesystem::path AutostartDir() const { return configHome / "autostart"; }
  std::filesystem::path UserUnitDir() const { return configHome / "systemd" / "user"; }
  // Where directory number 24 (the programs' folder) points: ~/.local/opt.
  std::filesystem::path ProgramsDir() const { return home / ".local" / "opt"; }
};

// `relative` (with '\' or '/' between its parts) below `root`; nothing when
// it is absolute or has a ".." part, so the result never leaves `root`.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root, const std::string& relative);

// True when `path` is `root` or lies below it (both taken lexically).
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);

// Removes `dir` and then each parent of it while the folder is empty and
// lies below `stop` (never `stop` itself or anything outside it).
void RemoveEmptyFolders(const std::filesystem::path& dir, const std::filesystem::path& stop);

// A target folder setup accepts: absolute, not the file system's root, no
// control characters, and its nearest existing ancestor a writable folder.
bool AcceptableTargetDir(const std::string& text);

}  // namespace parlavo::setup
