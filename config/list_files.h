#pragma once
// The list files: ports (PARLAVO.PRT), known callers (PARLAVO.NAM),
// remote-control actions (PARLAVO.ACT) and area names (PARLAVO.NUM). Every
// lookup rereads the file, so an edit takes effect at the next call.

#include <functional>
#include <string>
#include <string_view>

namespace parlavo::config {

inline constexpr const char* kPortList = "PARLAVO.PRT";
inline constexpr const char* kCallerList = "PARLAVO.NAM";
inline constexpr const char* kActionList = "PARLAVO.ACT";
inline constexpr const char* kAreaList = "PARLAVO.NUM";

// Field `field` (1-based) of the first entry of `file` whose number matches
// `key`, passed through SelectTimedValue; SelectTimedValue(defaultValue) when
// there is no such entry or field, or the field begins with '*'.
std::string ListLookup(std::string_view key, const std::string& file, int field, std::string_view defaultValue);

// Whether some entry of `file` that is not switched off (its field
// `enabledField` is not "0") matches `prefix` or a longer key that begins with
// it: false once a growing key can no longer reach any entry.
bool ListCanMatch(std::string_view prefix, const std::string& file, int enabledField);

// The enabled-ports text of both back ends: "|" then, for every entry of the
// port list (lines that are not empty, do not begin with '#' and hold a '|'),
// its number when its field 7 begins with "1", each followed by "|". Lines
// count up to 199 characters; fewer than seven fields count as not enabled.
// "|" when the file cannot be read.
std::string BuildEnabledPorts(const std::string& portListFile);

using WarningSink = std::function<void(const std::string& text)>;

// " (" + area name + ")" for the first line of PARLAVO.NUM whose prefix
// begins `number`, else the empty text. A missing PARLAVO.NUM is reported to
// `warn` as "PARLAVO.NUM not found!".
std::string LookupAreaName(std::string_view number, const WarningSink& warn);

}  // namespace parlavo::config
