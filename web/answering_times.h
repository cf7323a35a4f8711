#pragma once
// The answering times the web page shows and edits: whether the machine
// answers (parlavo_active_time, combined with the on/off switch), the answer
// delay, the record limit and the silence limit, each with its weekday/time
// alternatives, in PARLAVO.CFG as the desktop program keeps them.

#include <string>

namespace parlavo::web {

// {"settings":[{"key":..., "low":..., "high":..., "now":..., "editable":...,
// "value":..., "alternatives":[{"days":"MO-FR","from":"08:00","to":"17:59","value":3}]}]}
std::string AnsweringTimesJson();

// Writes `text` ("value~DD-DD,HH:MM-HH:MM,value~...") under `key` when it is
// one of the answering times and valid; returns "" and the text written in
// `written`, or an error code: "unknown-setting" or one of TimedNumberError.
std::string SetAnsweringTime(const std::string& key, const std::string& text, std::string& written);

}  // namespace parlavo::web
