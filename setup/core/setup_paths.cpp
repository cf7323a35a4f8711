/*
 * Builds the user's folder set from the environment and supplies the path checks used to keep file
 * work inside chosen roots. FromEnvironment takes HOME and the XDG variables only when absolute
 * and finds the desktop through user-dirs.dirs. ResolveInside and IsInside work lexically, without
 * touching the disk, while RemoveEmptyFolders and AcceptableTargetDir query the file system.
 */
#include "setup/core/setup_paths.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace parlavo::setup {

namespace fs = std::filesystem;

namespace {

fs::path EnvPath(const char* name, const fs::path& fallback) {
  const char* value = std::getenv(name);
  // An unset, empty or relative value such as XDG_DATA_HOME=data falls back, which keeps home,
  // dataHome, configHome and desktopDir absolute.
  return value && *value == '/' ? fs::path(value) : fallback;
}

// XDG_DESKTOP_DIR="$HOME/Desktop" from user-dirs.dirs, the only form it takes.
std::optional<fs::path> UserDirsDesktop(const fs::path& configHome, const fs::path& home) {
  std::ifstream in(configHome / "user-dirs.dirs");
  std::string line;
  const std::string prefix = "XDG_DESKTOP_DIR=\"";
  while (std::getline(in, line)) {
    // The prefix test comes first, so back() is reached only on a non-empty line; an unquoted
    // value is skipped.
    if (line.rfind(prefix, 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    // "$HOME/Desktop" becomes home/Desktop; a value starting with another variable is passed over
    // and the next line is tried.
    if (value.rfind("$HOME/", 0) == 0) return home / value.substr(6);
    if (!value.empty() && value[0] == '/') return fs::path(value);
  }
  return std::nullopt;
}

}  // namespace

SetupPaths SetupPaths::FromEnvironment(fs::path sourceDir) {
  SetupPaths paths;
  paths.sourceDir = std::move(sourceDir);
  paths.home = EnvPath("HOME", "/");
  paths.dataHome = EnvPath("XDG_DATA_HOME", paths.home / ".local" / "share");
  paths.configHome = EnvPath("XDG_CONFIG_HOME", paths.home / ".config");
  // user-dirs.dirs is read even when XDG_DESKTOP_DIR is set, because the fallback argument is
  // computed before EnvPath.
  paths.desktopDir = EnvPath("XDG_DESKTOP_DIR", UserDirsDesktop(paths.configHome, paths.home).value_or(paths.home / "Desktop"));
  return paths;
}

std::optional<fs::path> ResolveInside(const fs::path& root, const std::string& relative) {
  std::string text = relative;
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  fs::path rel(text);
  // With backslashes turned into slashes, "a\b" splits into two parts.
  if (rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  fs::path result = root;
  for (const fs::path& part : rel) {
    // ".." is refused, not resolved; empty and "." parts are skipped: "a/./b" under /r gives
    // /r/a/b, "a/../b" gives nothing.
    if (part == "..") return std::nullopt;
    if (part.empty() || part == ".") continue;
    result /= part;
  }
  return result;
}

bool IsInside(const fs::path& root, const fs::path& path) {
  fs::path a = root.lexically_normal(), b = path.lexically_normal();
  auto ai = a.begin(), bi = b.begin();
  // Parts compare whole, so root /opt/x holds /opt/x and /opt/x/y but not /opt/xy; symbolic links
  // are not followed.
  for (; ai != a.end(); ++ai, ++bi) {
    if (ai->empty()) continue;  // a trailing separator
    if (bi == b.end() || *ai != *bi) return false;
  }
  return true;
}

void RemoveEmptyFolders(const fs::path& dir, const fs::path& stop) {
  std::error_code ec;
  // Nothing is removed when dir equals stop or lies outside it; the walk ends at the first folder
  // that is not empty or whose check or removal fails.
  for (fs::path folder = dir; folder != stop && IsInside(stop, folder); folder = folder.parent_path()) {
    if (!fs::is_empty(folder, ec) || ec || !fs::remove(folder, ec)) break;
  }
}

bool AcceptableTargetDir(const std::string& text) {
  if (text.empty() || text[0] != '/') return false;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  fs::path path = fs::path(text).lexically_normal();
  if (path == path.root_path()) return false;
  // ".." is looked for in the raw text, since normalising folds "/a/../b" into "/b".
  for (const fs::path& part : fs::path(text)) {
    if (part == "..") return false;
  }
  std::error_code ec;
  for (fs::path dir = path; !dir.empty(); dir = dir.parent_path()) {
    // The nearest existing ancestor decides: for /home/u/new/sub with only /home/u present,
    // /home/u must be a folder this process may write and search. An error from exists counts as
    // missing.
    if (fs::exists(dir, ec)) return fs::is_directory(dir, ec) && access(dir.c_str(), W_OK | X_OK) == 0;
    // The parent of "/" is "/", so the walk ends at the root.
    if (dir == dir.parent_path()) break;
  }
  return false;
}

}  // namespace parlavo::setup
