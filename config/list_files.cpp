#include "config/list_files.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <vector>

#include "config/config_store.h"
#include "config/text_file.h"

namespace parlavo::config {
namespace {

// Serialises list lookups in this process (separate from the settings lock).
std::mutex& ListLock() {
  static std::mutex lock;
  return lock;
}

constexpr size_t kPortLineChars = 199;  // longest port-list line the enabled-ports text looks at

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether an entry's first field matches the key. Only its digits count, up
// to a '*': without one they must equal the key, with one they must begin it.
bool NumberMatches(std::string_view firstField, std::string_view key) {
  size_t matched = 0;
  for (const char c : firstField) {
    if (c == '*') return true;
    if (!IsDigit(c)) continue;
    if (matched == key.size() || key[matched] != c) return false;
    ++matched;
  }
  return matched == key.size();
}

// The digits of the first field before its first '*'.
std::string NumberOf(std::string_view firstField) {
  std::string digits;
  for (const char c : firstField.substr(0, firstField.find('*')))
    if (IsDigit(c)) digits.push_back(c);
  return digits;
}

// The fields of a matching entry: its number first (also when its digits are
// empty, as for the '?' of an entry without number), then the further fields
// split at '|' with empty pieces skipped.
std::vector<std::string_view> FieldsOf(std::string_view number, std::string_view rest) {
  std::vector<std::string_view> fields = SplitFields(rest);
  fields.insert(fields.begin(), number);
  return fields;
}

}  // namespace

std::string ListLookup(std::string_view key, const std::string& file, int field, std::string_view defaultValue) {
  std::lock_guard lock(ListLock());
  std::string content;
  std::optional<std::string> found;
  if (ReadTextFile(file, content) == FileRead::Ok) {
    ForEachLine(content, [&](std::string_view raw) {
      if (!raw.empty() && (raw[0] == '#' || raw[0] == '*')) return true;
      const std::string_view line = TrimTrailingSpace(raw);
      const size_t bar = line.find('|');
      if (!NumberMatches(line.substr(0, bar), key)) return true;
      const std::string number = NumberOf(line.substr(0, bar));
      const auto rest = bar == std::string_view::npos ? std::string_view{} : line.substr(bar + 1);
      const auto fields = FieldsOf(number, rest);
      if (fields.size() == 1 && number.empty()) return true;  // nothing but an empty number
      if (field >= 1 && static_cast<size_t>(field) <= fields.size() && !fields[field - 1].starts_with('*'))
        found = SelectTimedValue(fields[field - 1]);
      else
        found = SelectTimedValue(defaultValue);
      return false;
    });
  }
  return found ? *found : SelectTimedValue(defaultValue);
}

bool ListCanMatch(std::string_view prefix, const std::string& file, int enabledField) {
  std::lock_guard lock(ListLock());
  std::string content;
  bool reachable = false;
  if (ReadTextFile(file, content) != FileRead::Ok) return false;
  ForEachLine(content, [&](std::string_view raw) {
    if (!raw.empty() && (raw[0] == '#' || raw[0] == '*')) return true;
    const std::string_view line = TrimTrailingSpace(raw);
    const size_t bar = line.find('|');
    const std::string_view first = line.substr(0, bar);
    const std::string number = NumberOf(first);
    const bool isPrefix = first.find('*') != std::string_view::npos;
    if (!std::string_view(number).starts_with(prefix) && !(isPrefix && prefix.starts_with(number))) return true;
    const auto fields = FieldsOf(number, bar == std::string_view::npos ? std::string_view{} : line.substr(bar + 1));
    const bool off = enabledField >= 1 && static_cast<size_t>(enabledField) <= fields.size() &&
                     SelectTimedValue(fields[enabledField - 1]) == "0";
    reachable = !off;
    return !reachable;
  });
  return reachable;
}

std::string LookupAreaName(std::string_view number, const WarningSink& warn) {
  std::string content;
  if (ReadTextFile(kAreaList, content) != FileRead::Ok) {
    if (warn) warn(std::string(kAreaList) + " not found!");
    return {};
  }
  std::string result;
  ForEachLine(content, [&](std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !number.starts_with(line.substr(0, colon))) return true;
    std::string_view name = line.substr(colon + 1);
    if (name.ends_with('\r')) name.remove_suffix(1);
    result = " (" + std::string(name) + ")";
    return false;
  });
  return result;
}

std::string BuildEnabledPorts(const std::string& portListFile) {
  std::string ports = "|";
  std::ifstream file(portListFile);
  std::string line;
  while (std::getline(file, line)) {
    line = line.substr(0, kPortLineChars);
    if (line.empty() || line.starts_with('#') || line.find('|') == std::string::npos) continue;
    std::vector<std::string> pieces;
    for (size_t at = 0; at <= line.size();) {
      const size_t end = std::min(line.find('|', at), line.size());
      if (end > at) pieces.push_back(line.substr(at, end - at));
      at = end + 1;
    }
    if (pieces.size() >= 7 && pieces[6].starts_with('1')) ports += line.substr(0, line.find('|'));
    ports += "|";
  }
  return ports;
}

}  // namespace parlavo::config
