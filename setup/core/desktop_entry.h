#pragma once
// Shortcuts and uninstall entries as freedesktop desktop entries.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "setup/core/setup_paths.h"

namespace parlavo::setup {

// The XDG folder of a shortcut folder code (letter case ignored): UDSK/CDSK
// the desktop, UPRG/CPRG/USTM/CSTM the applications menu, USTU/CSTU
// autostart. All-users codes use the user's folders too. Nothing for an
// unknown code.
std::optional<std::filesystem::path> FolderOfCode(const std::string& code, const SetupPaths& paths);

// An Exec= value: each argument quoted as the desktop entry rules require.
std::string DesktopExecLine(const std::vector<std::string>& argv);

struct DesktopEntry {
  std::string name;
  std::vector<std::string> exec;
  std::string workDir;
  std::string icon;
};

std::string DesktopEntryText(const DesktopEntry& entry);

// Writes the entry (through a temporary file); executable so desktops run it.
bool WriteDesktopEntry(const std::filesystem::path& file, const DesktopEntry& entry);

}  // namespace parlavo::setup
