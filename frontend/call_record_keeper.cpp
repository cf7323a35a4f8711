/*
 * Turns engine sigFunc events into the requests the main window should act on, and keeps the
 * records of open calls in between. OnSig dispatches on the event code. NewCall appends a record
 * for the announced number to open_ and makes it current_, ShowCallInfo fills in the caller
 * details, and CallDone or CallDiscarded take the oldest open record of that number out again. All
 * access to open_ and current_ goes through mutex_, since the events arrive on the engine's
 * threads. A finished listed call is written to the call store and announced to the list, unless
 * it is empty and empty calls are to be ignored.
 */
#include "frontend/call_record_keeper.h"

#include <algorithm>
#include <filesystem>

#include "config/config_store.h"
#include "engine/call_store.h"
#include "platform/clock.h"

namespace parlavo::frontend {
namespace keys = config::keys;
using engine::CallRecord;

namespace {

// Wait before an empty call's audio files are deleted; it runs on the engine thread that sent
// SIG_CALL_DONE, which blocks for that second.
constexpr int kEmptyCallDeleteDelayMs = 1000;
constexpr const char* kUnknownSigText = "Unknown sigFunc in Parlavo";

WindowRequest Post(int code, std::string text = {}) { return {WindowRequest::Kind::Post, code, std::move(text), {}}; }

WindowRequest PostRecord(int code, const CallRecord& record) { return {WindowRequest::Kind::Post, code, {}, record}; }

// A null payload gives the empty text rather than a null string.
std::string TextOf(const void* payload) { return payload ? static_cast<const char*>(payload) : ""; }

// The local clock time, narrowed field by field to the 16-bit values a CallTime holds.
engine::CallTime Now() {
  const os::LocalTime t = os::GetClock().LocalNow();
  auto u16 = [](int v) { return static_cast<uint16_t>(v); };
  return {u16(t.year), u16(t.month),  u16(t.weekday), u16(t.day),
          u16(t.hour), u16(t.minute), u16(t.second),  u16(t.millisecond)};
}

// Errors, such as a file that was never made, are ignored, and each file is tried.
void DeleteAudioFiles(const CallRecord& record) {
  std::error_code ignored;
  std::filesystem::remove(record.wavName, ignored);
  std::filesystem::remove(record.alwName, ignored);
}

// After a call the status goes back to active or disabled, as the configuration says at that
// moment.
WindowRequest ActivityStatus() { return Post(config::CfgRead(keys::kParlavoActive) ? kStatusActive : kStatusDisabled); }

// A record with only the number and the WAV, ALW and IDX names derived from it; used for a new
// call and when no open record matches.
CallRecord EmptyRecord(uint16_t number) {
  CallRecord record;
  record.number = number;
  record.wavName = engine::CallFileName(number, ".WAV");
  record.alwName = engine::CallFileName(number, ".ALW");
  record.idxName = engine::CallFileName(number, ".IDX");
  return record;
}

}  // namespace

// The payload's type depends on the code: text for the message codes, a CallDisplay, a number, a
// CallResult or an int flag. An unknown code becomes a warning.
std::vector<WindowRequest> CallRecordKeeper::OnSig(uint16_t code, const void* payload) {
  using namespace engine;
  switch (code) {
    case SIG_WARNING:
      return {Post(kShowWarning, TextOf(payload))};
    case SIG_ERROR:
      return {Post(kShowError, TextOf(payload))};
    case SIG_FATAL:
      return {Post(kShowFatal, TextOf(payload))};
    case SIG_CALL_INFO:
      return {ShowCallInfo(*static_cast<const CallDisplay*>(payload))};
    case SIG_NEW_CALL:
      return {NewCall(*static_cast<const uint16_t*>(payload))};
    case SIG_CALL_DONE:
      return CallDone(*static_cast<const CallResult*>(payload));
    case SIG_CONVERTING:
      // A null payload or a zero flag means conversion has ended and the status is active again.
      return {Post(payload && *static_cast<const int*>(payload) ? kStatusConverting : kStatusActive)};
    case SIG_RELOAD:
      return {Post(kReloadList)};
    case SIG_CALL_DISCARDED:
      return CallDiscarded(*static_cast<const CallResult*>(payload));
    case SIG_PLAY_SOUND:
      return {{WindowRequest::Kind::PlaySound, 0, TextOf(payload), {}}};
    case SIG_DEACTIVATED:
      return {Post(kStatusDisabled)};
    case SIG_QUIT:
      return {{WindowRequest::Kind::Close, 0, {}, {}}};
    case SIG_LINE_STATE:  // no record work; the receivers read AnswerLineState themselves
      return {};
    default:
      return {Post(kShowWarning, kUnknownSigText)};
  }
}

CallRecord CallRecordKeeper::Current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

WindowRequest CallRecordKeeper::NewCall(uint16_t number) {
  std::lock_guard lock(mutex_);
  // Appending keeps open_ oldest first, which Take relies on.
  current_ = EmptyRecord(number);
  open_.push_back(current_);
  return {WindowRequest::Kind::Post, kCallsOpen, {}, {}, static_cast<int>(open_.size())};
}

WindowRequest CallRecordKeeper::ShowCallInfo(const engine::CallDisplay& display) {
  std::lock_guard lock(mutex_);
  const auto fill = [&display](CallRecord& record) {
    record.digital = display.digital;
    record.caller = display.caller;
    record.callerNumber = display.callerNumber;
    record.port = display.port;
  };
  // The newest of the number: the call that SIG_NEW_CALL has just announced.
  const auto found = std::find_if(open_.rbegin(), open_.rend(),
                                  [&display](const CallRecord& r) { return r.number == display.number; });
  // current_ is a separate copy, not a reference into open_, so both are filled when they name the
  // same number.
  if (found != open_.rend()) fill(*found);
  if (current_.number == display.number) fill(current_);
  // The popup shows the open record when there is one, otherwise current_, filled or not.
  return PostRecord(kShowPopup, found != open_.rend() ? *found : current_);
}

CallRecord CallRecordKeeper::Take(uint16_t number) {
  std::lock_guard lock(mutex_);
  // Searching from the front finds the oldest open record of the number; when none is open, a
  // fresh record still carries the file names, so CallDone can delete or list it.
  const auto found =
      std::find_if(open_.begin(), open_.end(), [number](const CallRecord& r) { return r.number == number; });
  if (found == open_.end()) return EmptyRecord(number);
  CallRecord record = *found;
  open_.erase(found);
  return record;
}

WindowRequest CallRecordKeeper::CallsOpen() const {
  std::lock_guard lock(mutex_);
  return {WindowRequest::Kind::Post, kCallsOpen, {}, {}, static_cast<int>(open_.size())};
}

std::vector<WindowRequest> CallRecordKeeper::CallDiscarded(const engine::CallResult& result) {
  const CallRecord record = Take(result.number);
  // The popup closes, the list reloads and the open count drops, in that order.
  return {PostRecord(kClosePopup, record), Post(kReloadList), CallsOpen()};
}

std::vector<WindowRequest> CallRecordKeeper::CallDone(const engine::CallResult& result) {
  CallRecord record = Take(result.number);
  // The popup is closed with the record as it was taken, before its length and time are set.
  std::vector<WindowRequest> requests{PostRecord(kClosePopup, record)};
  const int length = result.length;
  record.length = length;
  record.when = Now();
  // For number 0 nothing is listed, written or deleted; only the popup, status and count requests
  // go out.
  const bool listed = record.number != 0;
  if (listed && length == 0 && config::CfgRead(keys::kWindowIgnoreEmpty)) {
    os::SleepMs(kEmptyCallDeleteDelayMs);
    DeleteAudioFiles(record);
  } else if (listed) {
    requests.push_back(PostRecord(kAddCall, record));
    // Written here on the sender's thread, before the caller forwards the add request.
    engine::WriteCallRecord(record);
  }
  // Status and open count go last, after the popup and list requests.
  requests.push_back(ActivityStatus());
  requests.push_back(CallsOpen());
  return requests;
}

}  // namespace parlavo::frontend
