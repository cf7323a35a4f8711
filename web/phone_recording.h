#pragma once
// "The next call records the welcome text" from the web page: the engine
// records the next call into WEBPHONE.ALW in the data directory; once that
// call is over, the recording replaces the welcome text in force when it was
// armed, the way an upload does (converted, the replaced file kept once as
// the previous version).

#include <mutex>
#include <string>

namespace parlavo::web {

inline constexpr const char* kPhoneRecording = "WEBPHONE.ALW";

class PhoneRecording {
 public:
  // Arms the engine for the welcome text in force now; "" or an error code
  // of the greetings ("outside-data-dir", "unknown-greeting").
  std::string Arm();
  // {"armed":..., "file":..., "recorded":"HH:MM" or ""}; adopts a finished
  // recording first and returns a log line for it in `adopted`.
  std::string StateJson(std::string& adopted);

 private:
  std::mutex mutex_;
  std::string file_;      // the greeting the recording replaces; "" when not armed
  std::string recorded_;  // local time of the last recording taken over
};

}  // namespace parlavo::web
