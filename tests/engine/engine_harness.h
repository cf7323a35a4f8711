#pragma once
// Shared fixture of the engine tests: a temporary working directory, a fast
// test clock, recording system services, the scripted line and the user
// interface's call-record keeper behind a sigFunc that logs every event.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/greeting_jobs.h"
#include "config/config_store.h"
#include "config/list_files.h"
#include "engine/answer.h"
#include "engine/call_store.h"
#include "frontend/call_record_keeper.h"
#include "platform/clock.h"
#include "platform/system_services.h"
#include "tests/support/scripted_line.h"
#include "tests/support/temp_dir.h"

namespace parlavo::test {

class RecordingServices final : public os::SystemServices {
 public:
  struct Program {
    std::string program;
    std::vector<std::string> arguments;
  };
  void StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    std::lock_guard lock(mutex_);
    programs_.push_back({program, arguments});
  }
  void SetPriority(os::PriorityClass priority) override {
    std::lock_guard lock(mutex_);
    priorities_.push_back(priority);
  }
  void SpeakerBeep(int frequencyHz, int durationMs) override {
    std::lock_guard lock(mutex_);
    beeps_.push_back({frequencyHz, durationMs});
  }
  void RestartComputer() override {
    std::lock_guard lock(mutex_);
    ++restarts_;
  }
  std::vector<Program> Programs() const {
    std::lock_guard lock(mutex_);
    return programs_;
  }
  std::vector<os::PriorityClass> Priorities() const {
    std::lock_guard lock(mutex_);
    return priorities_;
  }
  std::vector<std::pair<int, int>> Beeps() const {
    std::lock_guard lock(mutex_);
    return beeps_;
  }
  int Restarts() const {
    std::lock_guard lock(mutex_);
    return restarts_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Program> programs_;
  std::vector<os::PriorityClass> priorities_;
  std::vector<std::pair<int, int>> beeps_;
  int restarts_ = 0;
};

// One sigFunc event with its payload copied.
struct Sig {
  uint16_t code = 0;
  std::string text;  // texts, and the caller of SIG_CALL_INFO
  int value = 0;     // SIG_NEW_CALL, SIG_CALL_DONE, SIG_CONVERTING
  engine::CallDisplay display;
};

class SigLog {
 public:
  void Add(uint16_t code, const void* payload);
  std::vector<Sig> All() const {
    std::lock_guard lock(mutex_);
    return sigs_;
  }
  std::vector<Sig> Of(uint16_t code) const;
  size_t Count(uint16_t code) const { return Of(code).size(); }
  std::vector<std::string> Texts(uint16_t code) const {
    std::vector<std::string> texts;
    for (const Sig& sig : Of(code)) texts.push_back(sig.text);
    return texts;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Sig> sigs_;
};

inline void SigLog::Add(uint16_t code, const void* payload) {
  using namespace engine;
  Sig sig{code, {}, 0, {}};
  switch (code) {
    case SIG_WARNING:
    case SIG_ERROR:
    case SIG_FATAL:
    case SIG_PLAY_SOUND:
      sig.text = payload ? static_cast<const char*>(payload) : "";
      break;
    case SIG_CALL_INFO:
      sig.display = *static_cast<const CallDisplay*>(payload);
      break;
    case SIG_NEW_CALL:
      sig.value = *static_cast<const uint16_t*>(payload);
      break;
    case SIG_CALL_DONE:
      sig.value = static_cast<const CallResult*>(payload)->length;
      break;
    case SIG_CONVERTING:
      sig.value = payload ? *static_cast<const int*>(payload) : 0;
      break;
    default:
      break;
  }
  std::lock_guard lock(mutex_);
  sigs_.push_back(sig);
}

inline std::vector<Sig> SigLog::Of(uint16_t code) const {
  std::vector<Sig> found;
  for (const Sig& sig : All())
    if (sig.code == code) found.push_back(sig);
  return found;
}

// Waits in real time until `done` holds; a test that never gets there is
// ended by the test runner's time-out.
template <typename Predicate>
void WaitUntil(Predicate done) {
  while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Where the engine's sigFunc delivers. It outlives the test that made it,
// because greeting conversions may still report on their own threads after
// AnswerStop; once closed, it drops what arrives.
struct SigSink {
  std::mutex mutex;
  bool open = true;
  SigLog log;
  frontend::CallRecordKeeper keeper;

  void Deliver(uint16_t code, const void* payload) {
    std::lock_guard lock(mutex);
    if (!open) return;
    log.Add(code, payload);
    keeper.OnSig(code, payload);
  }
  void Close() {
    std::lock_guard lock(mutex);
    open = false;
  }
};

// The engine owns and destroys its back end at AnswerStop; tests give it
// this stand-in so the scripted line and what it recorded outlive the stop.
class LineHandle final : public engine::SingleCallLine {
 public:
  explicit LineHandle(ScriptedLine& line) : line_(line) {}
  int LineOpen(engine::LineEventHandler handler) override { return line_.LineOpen(std::move(handler)); }
  int LineClose() override { return line_.LineClose(); }
  int LineListen(int enable) override { return line_.LineListen(enable); }
  bool LineIsConnected() override { return line_.LineIsConnected(); }
  bool LineHasAudio() override { return line_.LineHasAudio(); }
  void LineResetAudio() override { line_.LineResetAudio(); }
  size_t LineReadAudio(uint8_t* buffer) override { return line_.LineReadAudio(buffer); }
  void LineWriteAudio(const uint8_t* bytes, size_t count) override { line_.LineWriteAudio(bytes, count); }
  void LineStartRecordTimer() override { line_.LineStartRecordTimer(); }
  void LineHangUp() override { line_.LineHangUp(); }

 private:
  ScriptedLine& line_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    os::SetClock(&FastClock());
    os::SetServices(&services_);
    dir_.Write(config::kAreaList, "");  // no area names, and no warning about a missing list
  }
  ~EngineTest() override {
    Stop();
    sink_->Close();
    // Greeting conversions of a start that failed have no AnswerStop to wait for them.
    WaitUntil([] { return audio::GreetingConversionsRunning() == 0; });
    os::SetClock(nullptr);
    os::SetServices(nullptr);
  }

  engine::SigFunc SigFunc() {
    return [sink = sink_](uint16_t code, const void* payload) { sink->Deliver(code, payload); };
  }

  int Start(ScriptedLine::Options options = {}) {
    const int result =
        engine::AnswerStart(SigFunc(), [this, options](int comDevice) -> std::unique_ptr<engine::LineDriver> {
          comDevices_.push_back(comDevice);
          lines_.push_back(std::make_unique<ScriptedLine>(options));
          line_ = lines_.back().get();
          return std::make_unique<LineHandle>(*line_);
        });
    started_ = result == 0;
    if (started_) engine::AnswerListen();
    return result;
  }

  void Stop() {
    if (!started_) return;
    engine::AnswerStop();
    WaitUntil([] { return !engine::AnswerIsConverting(); });
    started_ = false;
  }

  static void Set(const config::IntKey& key, int value) { config::CfgWrite(key, value); }
  static void Set(const config::TextKey& key, const std::string& value) { config::CfgWrite(key, value); }

  static engine::CallInfo Caller(const std::string& number, const std::string& called = "5550") {
    return {number, number, called, 0};
  }

  // Offers and connects a call, then lets the welcome text and beep run out.
  void AnswerCall(const engine::CallInfo& info = Caller("0301234")) {
    line_->OfferCall(info);
    line_->Connect();
    line_->PumpTx();
  }

  void EndCallAndConvert() {
    line_->EndCall();
    WaitUntil([] { return !engine::AnswerIsConverting(); });
  }

  TempWorkDir dir_;
  // One clock for all engine tests, never destroyed: a greeting conversion
  // still polling on its own thread after a test may use it.
  static os::TestClock& FastClock() {
    static os::TestClock* clock = new os::TestClock(1000);
    return *clock;
  }

  RecordingServices services_;
  std::shared_ptr<SigSink> sink_ = std::make_shared<SigSink>();
  SigLog& sigs_ = sink_->log;
  std::vector<std::unique_ptr<ScriptedLine>> lines_;  // one per start
  ScriptedLine* line_ = nullptr;                      // the newest
  std::vector<int> comDevices_;
  bool started_ = false;
};

}  // namespace parlavo::test
