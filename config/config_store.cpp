#include "config/config_store.h"

#include <climits>
#include <mutex>
#include <optional>

#include "config/text_file.h"

namespace parlavo::config {
namespace {

// Serialises every operation on settings files in this process; a read that
// writes back a default holds it across both steps.
std::mutex& ConfigLock() {
  static std::mutex lock;
  return lock;
}

// The value of the first line that holds `key` for reading: cut at a NUL
// byte as a C string would be, trimmed at its end, at least 8 characters, no '#' anywhere, key before the first '='
// equal without regard to case (blanks are part of the key).
std::optional<std::string_view> FindReadableValue(std::string_view content, std::string_view key) {
  std::optional<std::string_view> found;
  ForEachLine(content, [&](std::string_view raw) {
    const std::string_view line = TrimTrailingSpace(raw.substr(0, raw.find('\0')));
    if (line.size() < 8 || line.find('#') != std::string_view::npos) return true;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || !EqualsIgnoreCase(line.substr(0, eq), key)) return true;
    found = line.substr(eq + 1);
    return false;
  });
  return found;
}

// For writing, any line whose text before its first '=' is the key holds it:
// no length rule, no comment rule, no trimming.
bool HoldsKeyForWriting(std::string_view line, std::string_view key) {
  const size_t eq = line.find('=');
  return eq != std::string_view::npos && EqualsIgnoreCase(line.substr(0, eq), key);
}

bool AnyLineHoldsKey(std::string_view content, std::string_view key) {
  bool held = false;
  ForEachLine(content, [&](std::string_view line) { return !(held = HoldsKeyForWriting(line, key)); });
  return held;
}

// key=value and a newline; a line break inside the value would start a line
// of its own in the file, so it becomes a blank.
std::string SettingLine(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 2);
  line.append(key).append(1, '=');
  for (const char c : value) line.push_back(c == '\n' || c == '\r' ? ' ' : c);
  line.push_back('\n');
  return line;
}

// Writes the file anew beside the old one with every line holding the key
// replaced, and renames it over the old one: the settings are whole before
// and after, never lost or mixed.
void RewriteReplacing(const std::string& file, std::string_view content, std::string_view key,
                      const std::string& newLine) {
  std::string out;
  out.reserve(content.size() + newLine.size());
  ForEachLine(content, [&](std::string_view line) {
    if (HoldsKeyForWriting(line, key))
      out += newLine;
    else
      out.append(line).append(1, '\n');
    return true;
  });
  ReplaceTextFile(file, out);
}

void WriteLocked(const std::string& file, std::string_view key, std::string_view value) {
  std::string content;
  switch (ReadTextFile(file, content)) {
    case FileRead::Unreadable:
      return;
    case FileRead::Missing:
      if (!CreateIfMissing(file)) return;
      break;
    case FileRead::Ok:
      break;
  }
  const std::string newLine = SettingLine(key, value);
  if (AnyLineHoldsKey(content, key))
    RewriteReplacing(file, content, key, newLine);
  else
    AppendText(file, newLine);
}

}  // namespace

std::string CfgReadString(const std::string& file, std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(ConfigLock());
  std::string content;
  const FileRead read = ReadTextFile(file, content);
  if (read == FileRead::Unreadable) return std::string(defaultValue);
  if (read == FileRead::Ok)
    if (const auto value = FindReadableValue(content, key)) return SelectTimedValue(*value);
  WriteLocked(file, key, defaultValue);
  return std::string(defaultValue);
}

void CfgWriteString(const std::string& file, std::string_view key, std::string_view value) {
  std::lock_guard lock(ConfigLock());
  WriteLocked(file, key, value);
}

std::optional<std::string> CfgReadStored(const std::string& file, std::string_view key) {
  std::lock_guard lock(ConfigLock());
  std::string content;
  if (ReadTextFile(file, content) != FileRead::Ok) return std::nullopt;
  const auto value = FindReadableValue(content, key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

ShownSetting CfgReadShown(const std::string& file, std::string_view key, std::string_view defaultText) {
  const std::optional<std::string> stored = CfgReadStored(file, key);
  if (!stored) return {std::string(defaultText), false};
  return {SelectTimedValue(*stored), stored->find('~') != std::string::npos};
}

int CfgReadInt(const std::string& file, std::string_view key, int defaultValue) {
  return ParseSettingInt(CfgReadString(file, key, std::to_string(defaultValue)));
}

void CfgWriteInt(const std::string& file, std::string_view key, int value) {
  CfgWriteString(file, key, std::to_string(value));
}

int ParseSettingInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > static_cast<long long>(INT_MAX) + 1) magnitude = static_cast<long long>(INT_MAX) + 1;
  }
  const long long value = negative ? -magnitude : magnitude;
  return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

}  // namespace parlavo::config
