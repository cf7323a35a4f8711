#pragma once
// The greetings the web page shows and replaces: the welcome text in force
// now and those named in the port and caller lists. A greeting is named by
// the file its setting or list entry gives, never by a name the client makes
// up, and only files in the data directory (the working directory) are
// written. A replacement is converted to its .ALW before anything changes;
// the WAV file and then the .ALW are renamed into place, so a call plays the
// old or the new text whole. The replaced file is kept once as the previous
// version ("<file>.previous"), and putting it back swaps the two.

#include <cstddef>
#include <string>
#include <vector>

namespace parlavo::web {

inline constexpr size_t kMaxGreetingBytes = 20 * 1024 * 1024;
inline constexpr const char* kPreviousSuffix = ".previous";

struct GreetingUse {
  std::string kind;  // "welcome", "port" or "caller"
  std::string name;  // the port's number or the caller's name; "" for the welcome text
};

struct Greeting {
  std::string file;  // as the setting or list names it
  std::vector<GreetingUse> uses;
  bool exists = false;
  bool replaceable = false;  // a .wav file in the data directory
  bool hasPrevious = false;
};

std::vector<Greeting> ListGreetings();
// The listed greeting named `file`, or nullptr.
const Greeting* FindGreeting(const std::vector<Greeting>& greetings, const std::string& file);

// Replaces the listed greeting `file` with the WAV file `wav`. Returns "" or
// an error code for the page: "unknown-greeting", "outside-data-dir",
// "not-wav", "empty-wav", "bad-channels", "bad-rate", "write-failed".
std::string ReplaceGreeting(const std::string& file, const std::string& wav);
// Puts the previous version back (the current one becomes the previous);
// "" or "unknown-greeting", "no-previous" or an error of ReplaceGreeting.
std::string RestorePreviousGreeting(const std::string& file);

std::string GreetingsJson(const std::vector<Greeting>& greetings);

}  // namespace parlavo::web
