/*
 * Serves the four answering-time settings to the web page as JSON and writes edited values back to
 * the configuration file. kAnsweringTimes is the only list of keys the page can read or change.
 * Find maps a key name to its entry and range, and SettingJson reads and parses the stored text.
 * SetAnsweringTime validates with TimedNumberError before it parses, formats and writes.
 */
#include "web/answering_times.h"

#include <algorithm>
#include <array>

#include "config/config_store.h"
#include "config/timed_setting.h"
#include "web/call_access.h"

namespace parlavo::web {
namespace {

// `key` is a reference to the configuration key object, and `range` holds the lowest and highest
// value the page accepts for it.
struct AnsweringTime {
  const config::IntKey& key;
  config::NumberRange range;
};

// The ranges the page accepts: a switch, and seconds.
const std::array<AnsweringTime, 4> kAnsweringTimes = {{
    {config::keys::kParlavoActiveTime, {0, 1}},
    {config::keys::kDefaultAnswerDelay, {0, 99}},
    {config::keys::kDefaultMaxRecordTime, {1, 3600}},
    {config::keys::kDefaultMaxSilenceTime, {0, 300}},
}};

// A linear search by key name over the four entries; nullptr for any other name.
const AnsweringTime* Find(const std::string& key) {
  const auto it = std::find_if(kAnsweringTimes.begin(), kAnsweringTimes.end(),
                               [&](const AnsweringTime& t) { return key == t.key.name; });
  return it == kAnsweringTimes.end() ? nullptr : &*it;
}

std::string SettingJson(const AnsweringTime& time) {
  // An unset key reads as its default value in decimal, so the page always gets some stored text.
  const std::string stored =
      config::CfgReadStored(config::kConfigFile, time.key.name).value_or(std::to_string(time.key.defaultValue));
  const auto parsed = config::ParseTimedNumber(stored, time.range);
  std::string json = "{\"key\":" + JsonString(std::string(time.key.name)) + ",\"low\":" + std::to_string(time.range.low) +
                     ",\"high\":" + std::to_string(time.range.high) +
                     ",\"now\":" + JsonString(config::SelectTimedValue(stored)) +
                     ",\"stored\":" + JsonString(stored) + ",\"editable\":" + (parsed ? "true" : "false");
  // Text that does not parse within the range is still sent as "now" and "stored", but with
  // "editable" false and without "value" or "alternatives".
  if (!parsed) return json + "}";
  json += ",\"value\":" + std::to_string(parsed->value) + ",\"alternatives\":[";
  for (size_t i = 0; i < parsed->alternatives.size(); ++i) {
    const config::TimedAlternative& a = parsed->alternatives[i];
    json += std::string(i ? "," : "") + "{\"days\":" + JsonString(a.days) + ",\"from\":" + JsonString(a.from) +
            ",\"to\":" + JsonString(a.to) + ",\"value\":" + std::to_string(a.value) + "}";
  }
  return json + "]}";
}

}  // namespace

std::string AnsweringTimesJson() {
  std::string json = "{\"settings\":[";
  for (size_t i = 0; i < kAnsweringTimes.size(); ++i) json += (i ? "," : "") + SettingJson(kAnsweringTimes[i]);
  return json + "]}";
}

std::string SetAnsweringTime(const std::string& key, const std::string& text, std::string& written) {
  const AnsweringTime* time = Find(key);
  if (!time) return "unknown-setting";
  // The error check comes first, so ParseTimedNumber is dereferenced below only after
  // TimedNumberError has accepted the same text and range.
  const std::string error = config::TimedNumberError(text, time->range);
  if (!error.empty()) return error;
  // The stored text is what FormatTimedNumber makes from the parsed value, not `text` as received,
  // and the caller gets it back in `written`.
  written = config::FormatTimedNumber(*config::ParseTimedNumber(text, time->range));
  config::CfgWriteString(config::kConfigFile, time->key.name, written);
  return "";
}

}  // namespace parlavo::web
