/*
 * Arm remembers which greeting the welcome text is and asks the engine to record the next call
 * into WEBPHONE.ALW. StateJson, asked by the page, sees when the engine no longer has that
 * recording pending. It converts the file to WAV and hands it to ReplaceGreeting, then disarms,
 * whether or not that worked. mutex_ keeps file_ and recorded_ consistent between the two.
 */
#include "web/phone_recording.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/wav_writer.h"
#include "config/config_store.h"
#include "engine/answer.h"
#include "platform/clock.h"
#include "web/call_access.h"
#include "web/greetings.h"

namespace parlavo::web {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPhoneRecordingWav = "WEBPHONE.wav.tmp";

std::string LocalTimeText() {
  const os::LocalTime t = os::GetClock().LocalNow();
  // Eight bytes hold "HH:MM" and its terminator for two-digit values.
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  return text;
}

// The recording as a WAV file for ReplaceGreeting; "" when there is none.
std::string RecordingAsWav() {
  std::error_code ec;
  // A missing or empty recording gives "", so nothing replaces the greeting.
  if (fs::file_size(kPhoneRecording, ec) == 0 || ec) return "";
  if (!audio::ConvertAlwToWav(kPhoneRecording, kPhoneRecordingWav, false)) return "";
  std::ifstream in(kPhoneRecordingWav, std::ios::binary);
  std::string wav{std::istreambuf_iterator<char>(in), {}};
  // The temporary WAV is only needed until its bytes are in memory.
  fs::remove(kPhoneRecordingWav, ec);
  return wav;
}

}  // namespace

std::string PhoneRecording::Arm() {
  const std::string file = config::CfgRead(config::keys::kFilenameWelcomeWave);
  const auto greetings = ListGreetings();
  const Greeting* welcome = FindGreeting(greetings, file);
  if (!welcome) return "unknown-greeting";
  if (!welcome->replaceable) return "outside-data-dir";
  std::lock_guard lock(mutex_);
  std::error_code ec;
  // An earlier recording is removed before arming, so it cannot be taken for the new one.
  fs::remove(kPhoneRecording, ec);
  file_ = file;
  engine::AnswerRecordWelcome((fs::current_path() / kPhoneRecording).string());
  return "";
}

std::string PhoneRecording::StateJson(std::string& adopted) {
  std::lock_guard lock(mutex_);
  // Armed but no longer pending means the call is over; a failed conversion or a refused
  // replacement still disarms, leaving recorded_ as it was.
  if (!file_.empty() && !engine::AnswerRecordWelcomePending()) {
    const std::string wav = RecordingAsWav();
    if (!wav.empty() && ReplaceGreeting(file_, wav).empty()) {
      recorded_ = LocalTimeText();
      adopted = "web: welcome text recorded by phone replaces " + file_;
    }
    std::error_code ec;
    fs::remove(kPhoneRecording, ec);
    file_.clear();
  }
  return std::string("{\"armed\":") + (file_.empty() ? "false" : "true") + ",\"file\":" + JsonString(file_) +
         ",\"recorded\":" + JsonString(recorded_) + "}";
}

}  // namespace parlavo::web
