#pragma once
// Small file helpers shared by the settings store and the list lookups: whole
// reads of regular files with a size bound, and line splitting that never
// reads past the text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo::config {

// Settings and list files larger than this are treated as unreadable and left
// alone: they cannot be ours, and reading them whole could exhaust memory.
inline constexpr size_t kMaxTextFileBytes = 16u << 20;

enum class FileRead { Ok, Missing, Unreadable };

// Reads the whole regular file `path` into `content`. A directory, a device
// or a file above kMaxTextFileBytes is Unreadable.
FileRead ReadTextFile(const std::string& path, std::string& content);

// Creates `path` empty when it does not exist; true when it exists afterwards.
bool CreateIfMissing(const std::string& path);

// Replaces `path` whole with `content`: written beside it and renamed over
// it, with the old file's permission bits. False when that failed; the old
// file is then untouched.
bool ReplaceTextFile(const std::string& path, std::string_view content);

// Adds `text` at the end of `path` (created when missing) in one write, so a
// reader sees the old content with or without all of `text`. A last line
// without newline is ended first. False when nothing could be written.
bool AppendText(const std::string& path, std::string_view text);

// Calls `visit(line)` for every line of `text` (without its newline; a last
// line without newline counts) until `visit` returns false.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!visit(line) || end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

// The text without trailing blanks, tabs, carriage returns, newlines and the
// other space characters.
std::string_view TrimTrailingSpace(std::string_view text);

// The pieces of a list line between '|' characters; empty pieces do not
// count, so several '|' in a row separate like one.
std::vector<std::string_view> SplitFields(std::string_view line);

// Equal without regard to ASCII letter case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace parlavo::config
