/*
 * Maps shortcut folder codes to XDG folders and turns a DesktopEntry into the text of a
 * freedesktop desktop entry, which WriteDesktopEntry puts in place through a temporary file. Exec
 * gets two layers of escaping: DesktopExecLine first quotes each argument, then doubles every
 * backslash of the result because the whole value is also a string value; Name, Path and Icon only
 * get the string-value escapes.
 */
#include "setup/core/desktop_entry.h"

#include <fstream>

#include "setup/core/inf_file.h"

namespace parlavo::setup {

namespace fs = std::filesystem;

std::optional<fs::path> FolderOfCode(const std::string& code, const SetupPaths& paths) {
  std::string lower = ToLower(code);
  if (lower == "udsk" || lower == "cdsk") return paths.desktopDir;
  if (lower == "uprg" || lower == "cprg" || lower == "ustm" || lower == "cstm") return paths.ApplicationsDir();
  if (lower == "ustu" || lower == "cstu") return paths.AutostartDir();
  return std::nullopt;
}

std::string DesktopExecLine(const std::vector<std::string>& argv) {
  // An argument holding any of these characters, or an empty argument, is wrapped in double
  // quotes; any other argument is written bare.
  const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string line;
  for (const std::string& arg : argv) {
    if (!line.empty()) line += ' ';
    std::string word;
    bool quote = arg.empty() || arg.find_first_of(reserved) != std::string::npos;
    for (char c : arg) {
      if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) word += '\\';
      // A '%' is doubled in every argument, quoted or not, since a single '%' starts a field code.
      // Example: the argument a b$ becomes "a b\$" here and is written as "a b\\$" after the
      // doubling below.
      if (c == '%') word += '%';
      word += c;
    }
    if (quote) word = '"' + word + '"';
    // The value itself is a string of the desktop entry: '\' is written twice.
    for (char c : word) {
      if (c == '\\') line += '\\';
      line += c;
    }
  }
  return line;
}

std::string DesktopEntryText(const DesktopEntry& entry) {
  auto value = [](const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '\n') out += "\\n";
      else if (c == '\r') out += "\\r";
      else if (c == '\\') out += "\\\\";
      else out += c;
    }
    return out;
  };
  std::string text = "[Desktop Entry]\nType=Application\nName=" + value(entry.name) + "\n";
  text += "Exec=" + DesktopExecLine(entry.exec) + "\n";
  if (!entry.workDir.empty()) text += "Path=" + value(entry.workDir) + "\n";
  if (!entry.icon.empty()) text += "Icon=" + value(entry.icon) + "\n";
  text += "Terminal=false\n";
  return text;
}

bool WriteDesktopEntry(const fs::path& file, const DesktopEntry& entry) {
  std::error_code ec;
  // Errors here are ignored; a folder that could not be made shows up as a failed write below.
  fs::create_directories(file.parent_path(), ec);
  fs::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << DesktopEntryText(entry);
    if (!out) return false;
  }
  fs::permissions(temp, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec, ec);
  // The rename replaces an existing entry; when it fails, the temporary file is removed and false
  // is returned.
  fs::rename(temp, file, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

}  // namespace parlavo::setup
