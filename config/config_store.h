#pragma once
// The settings file: plain text lines key=value, reread at every access and
// never cached. A read of a missing key writes it with its default; every
// value found passes through SelectTimedValue, so any setting may change with
// weekday and time of day. One lock serialises all operations of the process;
// a rewrite replaces the file atomically, so it is never lost or mixed.

#include <optional>
#include <string>
#include <string_view>

#include "config/config_keys.h"

namespace parlavo::config {

inline constexpr const char* kConfigFile = "PARLAVO.CFG";

int CfgReadInt(const std::string& file, std::string_view key, int defaultValue);
void CfgWriteInt(const std::string& file, std::string_view key, int value);
std::string CfgReadString(const std::string& file, std::string_view key, std::string_view defaultValue);
void CfgWriteString(const std::string& file, std::string_view key, std::string_view value);

// The value stored under `key` as it stands in the file, weekday/time
// alternatives included; nothing when the key is missing. Unlike the reads
// above it never writes a default, so a dialog can show the settings and be
// cancelled without changing the file.
std::optional<std::string> CfgReadStored(const std::string& file, std::string_view key);

// What a settings dialog shows of `key`, read without writing: the value in
// force now of the stored text, or `defaultText` for a missing key. `timed`
// says the stored text has weekday/time alternatives, which saving the shown
// value replaces.
struct ShownSetting {
  std::string text;
  bool timed = false;
};
ShownSetting CfgReadShown(const std::string& file, std::string_view key, std::string_view defaultText);

// The part of a timed value ("default~DD-DD,HH:MM-HH:MM,value~...") that
// applies at the local time of the clock service.
std::string SelectTimedValue(std::string_view value);

// Decimal conversion of a setting's text: leading white space, optional sign,
// digits up to the first non-digit; no digits give 0.
int ParseSettingInt(std::string_view text);

// A period or delay of the settings or lists as it is slept on: a value below
// `smallest` (zero, negative) is taken as `smallest`, so a hostile setting
// never makes a thread sleep 0 ms in a loop.
inline int PeriodAtLeast(int value, int smallest) { return value < smallest ? smallest : value; }

// The declared keys in PARLAVO.CFG of the working directory.
inline int CfgRead(const IntKey& key) { return CfgReadInt(kConfigFile, key.name, key.defaultValue); }
inline std::string CfgRead(const TextKey& key) { return CfgReadString(kConfigFile, key.name, key.defaultValue); }
inline ShownSetting CfgReadShown(const IntKey& key) {
  return CfgReadShown(kConfigFile, key.name, std::to_string(key.defaultValue));
}
inline ShownSetting CfgReadShown(const TextKey& key) { return CfgReadShown(kConfigFile, key.name, key.defaultValue); }
inline void CfgWrite(const IntKey& key, int value) { CfgWriteInt(kConfigFile, key.name, value); }
inline void CfgWrite(const TextKey& key, std::string_view value) { CfgWriteString(kConfigFile, key.name, value); }

}  // namespace parlavo::config
