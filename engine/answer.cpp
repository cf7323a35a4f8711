// Engine lifecycle, background services and the dispatch of line events.

#include "engine/answer.h"

#include <cstdio>

#include "audio/greeting_jobs.h"
#include "config/config_store.h"
#include "engine/call_recovery.h"
#include "engine/engine_state.h"
#include "platform/clock.h"
#include "platform/system_services.h"

namespace parlavo::engine {
namespace keys = config::keys;
using config::CfgRead;

namespace {

// Pause in AnswerStop between turning listening off and closing the back end.
constexpr int kStopSettleMs = 700;
// Poll interval while greeting conversions are still running.
constexpr int kConversionPollMs = 250;
// Pause after each beep of a burst; it is also the smallest beep delay.
constexpr int kBeepPauseMs = 250;
constexpr int kSmallestRescanSeconds = 1;
constexpr int kSmallestBeepDelayMs = kBeepPauseMs;

// Priority setting 1 is idle, 3 high and 4 real time; any other value, 0 and 2 included, is
// normal.
os::PriorityClass PriorityOf(int setting) {
  switch (setting) {
    case 1:
      return os::PriorityClass::Idle;
    case 3:
      return os::PriorityClass::High;
    case 4:
      return os::PriorityClass::RealTime;
    default:
      return os::PriorityClass::Normal;
  }
}

// Sends SIG_RELOAD every `seconds` until stopped.
void RunRefresh(std::stop_token stop, int seconds) {
  while (os::SleepMs(int64_t{seconds} * 1000, stop)) TheEngine().Send(SIG_RELOAD, nullptr);
}

// Read once in StartBackgroundServices, so later changes to these settings reach the beeper only
// at the next AnswerStart.
struct BeeperSettings {
  int frequencyHz;
  int durationMs;
  int delayMs;
};

// After every delay, one beep for each new call since the last reset; a
// reset silences a burst at once.
void RunBeeper(std::stop_token stop, BeeperSettings settings) {
  // newCalls is read again before each beep, so AnswerResetNewCalls ends a burst at its next beep;
  // a stop request ends the thread at the next check or sleep.
  while (os::SleepMs(settings.delayMs, stop)) {
    for (int i = 0; i < TheEngine().newCalls.load() && !stop.stop_requested(); ++i) {
      os::Services().SpeakerBeep(settings.frequencyHz, settings.durationMs);
      if (!os::SleepMs(kBeepPauseMs, stop)) return;
    }
  }
}

// Each thread starts only when its setting is non-zero, so a rescan time of 0 means no refresh
// thread; periods go through PeriodAtLeast with the smallest values above.
void StartBackgroundServices(Engine& engine) {
  using config::PeriodAtLeast;
  if (const int rescan = CfgRead(keys::kRescanTime)) {
    const int seconds = PeriodAtLeast(rescan, kSmallestRescanSeconds);
    engine.refresh = std::jthread([seconds](std::stop_token stop) { RunRefresh(stop, seconds); });
  }
  if (CfgRead(keys::kBeepOnCalls)) {
    const BeeperSettings settings{CfgRead(keys::kBeepOnCallsFrequency),
                                  PeriodAtLeast(CfgRead(keys::kBeepOnCallsDuration), 0),
                                  PeriodAtLeast(CfgRead(keys::kBeepOnCallsDelay), kSmallestBeepDelayMs)};
    engine.beeper = std::jthread([settings](std::stop_token stop) { RunBeeper(stop, settings); });
  }
}

void StopBackgroundServices(Engine& engine) {
  // Assigning an empty jthread requests stop on the old thread and joins it, so both loops have
  // ended on return; with no thread running this does nothing.
  engine.refresh = std::jthread();
  engine.beeper = std::jthread();
}

// Greeting conversions and call conversion jobs run to their end.
void WaitForConversions(Engine& engine) {
  while (audio::GreetingConversionsRunning() > 0) os::SleepMs(kConversionPollMs);
  // Greeting conversions are waited for first, then every call job thread is joined.
  engine.JoinJobs();
}

// The codec flag is read again at start, on listen and on greeting conversion, so a changed
// setting applies from those points.
void ReadCodecFlag(Engine& engine) { engine.ulaw = CfgRead(keys::kParlavoCodecUlaw) != 0; }

}  // namespace

// Each flag is a separate store, so a reader on another thread may briefly see some flags cleared
// and others not.
void DtmfFlags::Clear() {
  for (auto* flag :
       {&keyReceived, &welcomeSkipped, &remoteControlUsed, &deletionAsked, &actionCarriedOut, &callbackEntry})
    flag->store(false);
}

// The handler is copied under the lock and called outside it, so sigFunc may itself call Send or
// SetSigFunc without deadlock; with no handler set the event is dropped.
void Engine::Send(uint16_t code, const void* payload) {
  SigFunc target;
  {
    std::lock_guard lock(sigMutex);
    target = sigFunc;
  }
  if (target) target(code, payload);
}

void Engine::SetSigFunc(SigFunc function) {
  std::lock_guard lock(sigMutex);
  sigFunc = std::move(function);
}

// The forwarder goes through Send, so it reaches whichever handler SetSigFunc installs later; it
// captures this, which the static engine keeps alive.
SigFunc Engine::Sender() {
  return [this](uint16_t code, const void* payload) { Send(code, payload); };
}

// Text payloads point into the string passed in and the count into a local, both valid only during
// the Send.
audio::GreetingReporter Engine::GreetingReports() {
  return {[this](const std::string& text) { Send(SIG_WARNING, text.c_str()); },
          [this](int running) { Send(SIG_CONVERTING, &running); },
          [this](const std::string& text) { Send(SIG_ERROR, text.c_str()); }};
}

// Each waiter runs on its own jthread and receives the stop token that StopWaiters requests.
void Engine::StartWaiter(std::function<void(std::stop_token)> task) {
  std::lock_guard lock(waitersMutex);
  waiters.emplace_back(std::move(task));
}

// A waiter whose action leads to AnswerStop on its own thread is detached
// rather than joined by itself.
void Engine::StopWaiters() {
  // The threads are moved out under the lock and stopped outside it; each one not detached is
  // joined when `stopping` is destroyed, so StopWaiters returns only after those waiters end, and
  // joining the calling thread itself would fail.
  std::vector<std::jthread> stopping;
  {
    std::lock_guard lock(waitersMutex);
    stopping.swap(waiters);
  }
  for (auto& waiter : stopping) {
    waiter.request_stop();
    if (waiter.get_id() == std::this_thread::get_id()) waiter.detach();
  }
}

// Finished job threads are joined as new ones start, so they do not pile up
// over a long run.
void Engine::StartJob(std::function<void()> job) {
  // `done` is shared by the thread and its entry, so erase_if can find finished jobs; erasing one
  // joins its thread, which waits at most for it to leave the lambda.
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::lock_guard lock(jobsMutex);
  std::erase_if(jobs, [](const JobThread& j) { return j.done->load(); });
  jobs.push_back({done, std::jthread([done, job = std::move(job)] {
                    job();
                    *done = true;
                  })});
}

// The threads are moved out under the lock and joined when `joining` is destroyed, outside the
// lock; a job that calls StartJob meanwhile is not blocked, and its new job is not among those
// joined here.
void Engine::JoinJobs() {
  std::vector<JobThread> joining;
  {
    std::lock_guard lock(jobsMutex);
    joining.swap(jobs);
  }
}

// SIG_LINE_STATE is sent only after the lock is released and only when ChangeLineState reports a
// change.
void Engine::ChangeLine(LineStatus status, const LineReport& report) {
  bool changed = false;
  {
    std::lock_guard lock(lineMutex);
    changed = ChangeLineState(lineState, status, report, os::GetClock().LocalNow());
  }
  if (changed) Send(SIG_LINE_STATE, nullptr);
}

// Returned by value, so callers read the state without holding the lock.
LineState Engine::Line() {
  std::lock_guard lock(lineMutex);
  return lineState;
}

// The shared_ptr copy keeps the session alive for the caller even if its call is removed from
// calls meanwhile.
std::shared_ptr<CallSession> Engine::Session(CallId id) {
  std::lock_guard lock(callsMutex);
  const auto found = calls.find(id);
  return found == calls.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<CallSession>> Engine::Sessions() {
  std::vector<std::shared_ptr<CallSession>> sessions;
  std::lock_guard lock(callsMutex);
  for (const auto& [id, session] : calls) sessions.push_back(session);
  return sessions;
}

// A returned detector is reused when one is spare, else a new one is made; ReturnDetector drops a
// null one.
std::unique_ptr<DtmfReceiver> Engine::LendDetector() {
  std::lock_guard lock(detectorsMutex);
  if (spareDetectors.empty()) return std::make_unique<DtmfReceiver>();
  std::unique_ptr<DtmfReceiver> detector = std::move(spareDetectors.back());
  spareDetectors.pop_back();
  return detector;
}

void Engine::ReturnDetector(std::unique_ptr<DtmfReceiver> detector) {
  std::lock_guard lock(detectorsMutex);
  if (detector) spareDetectors.push_back(std::move(detector));
}

// A function-local static, built once on first use even when first reached from several threads.
Engine& TheEngine() {
  static Engine engine;
  return engine;
}

int AnswerStart(SigFunc sigFunc, LineDriverFactory chooseLine) {
  Engine& engine = TheEngine();
  // sigFunc is in place first: the greeting conversion reports through it.
  engine.SetSigFunc(std::move(sigFunc));
  os::Services().SetPriority(PriorityOf(CfgRead(keys::kParlavoPriority)));
  ReadCodecFlag(engine);
  // With active-on-startup set, kParlavoActive is written as 1 on every start.
  if (CfgRead(keys::kParlavoActiveOnStartup)) config::CfgWrite(keys::kParlavoActive, 1);
  // Before the first call: recordings a crash left unlisted join the list.
  if (RecoverInterruptedCalls() > 0) engine.Send(SIG_RELOAD, nullptr);
  audio::StartConvertAllGreetings(engine.GreetingReports());
  StartBackgroundServices(engine);
  // A missing factory, or one returning nullptr for this com_device, leaves no line, and
  // AnswerStart then undoes its start and returns 1.
  engine.line = chooseLine ? chooseLine(CfgRead(keys::kComDevice)) : nullptr;
  if (engine.line) engine.ChangeLine(LineStatus::kStarting);
  // The lambda takes the call id, so LineEventHandler's three-argument form applies and events of
  // several calls keep their ids.
  if (engine.line && engine.line->LineOpen([](CallId call, int code, const void* payload) {
        AnswerSigFunc(call, code, payload);
      }) == 0)
    return 0;
  // Not started: the user interface will not call AnswerStop, so nothing
  // started here may outlive this call. The line's state keeps the reason.
  engine.line.reset();
  StopBackgroundServices(engine);
  WaitForConversions(engine);
  return 1;
}

void AnswerStop() {
  Engine& engine = TheEngine();
  // Listening goes off, the line settles, the back end closes, and OnLineClosed deals with a call
  // left open before the state becomes None.
  if (engine.line) {
    engine.line->LineListen(0);
    os::SleepMs(kStopSettleMs);
    engine.line->LineClose();
    OnLineClosed(engine);
    engine.ChangeLine(LineStatus::kNone);
  }
  StopBackgroundServices(engine);
  engine.StopWaiters();
  WaitForConversions(engine);
  engine.line.reset();
}

void AnswerListen() {
  Engine& engine = TheEngine();
  // Listening is turned on only when a line exists; the codec flag is read again either way.
  if (engine.line) engine.line->LineListen(1);
  ReadCodecFlag(engine);
}

void AnswerConvertGreetings() {
  Engine& engine = TheEngine();
  audio::StartConvertAllGreetings(engine.GreetingReports());
  ReadCodecFlag(engine);
}

void AnswerRecordWelcome(const std::string& path) {
  Engine& engine = TheEngine();
  std::lock_guard lock(engine.welcomeMutex);
  // The flag and the target path are set under one lock, so a reader holding welcomeMutex sees
  // both together.
  engine.recordWelcomeNext = true;
  engine.welcomeTarget = path;
}

bool AnswerRecordWelcomePending() {
  Engine& engine = TheEngine();
  std::lock_guard lock(engine.welcomeMutex);
  return engine.recordWelcomeNext;
}

bool AnswerIsConverting() { return TheEngine().store.IsConverting(); }

// Zeroing newCalls also silences the beeper's current burst.
void AnswerResetNewCalls() { TheEngine().newCalls = 0; }

LineState AnswerLineState() { return TheEngine().Line(); }

int AnswerLastMessageLength() { return TheEngine().lastMessageLength.load(); }
bool AnswerCallbackSuppressed() { return TheEngine().callbackSuppressed.load(); }
void AnswerSetCallbackSuppressed(bool suppressed) { TheEngine().callbackSuppressed = suppressed; }
void AnswerMarkRemoteControlUsed() {
  // Only kOnlyCall's session is marked, so this acts only while that call is known.
  if (const auto call = TheEngine().Session(kOnlyCall)) call->flags.remoteControlUsed = true;
}

namespace {

// An event of one call; one of a call the engine does not know (never
// offered, or already ended) changes nothing.
void OnCallEvent(Engine& engine, CallId id, int code, const void* payload) {
  // Offers and ends go on without a session lookup; every other call event needs a known session.
  if (code == EV_CALL_OFFERED) return OnCallOffered(engine, id, *static_cast<const CallInfo*>(payload));
  if (code == EV_CALL_ENDED) return OnCallEnded(engine, id);
  const std::shared_ptr<CallSession> call = engine.Session(id);
  if (!call) return;
  switch (code) {
    case EV_CONNECTED:
      return OnConnected(engine, *call);
    case EV_AUDIO_IN:
      return OnAudioIn(engine, *call);
    case EV_AUDIO_CLOSED:
      return OnAudioClosed(engine, *call);
    case EV_TX_READY:
      return OnTxReady(engine, *call);
    case EV_DTMF_KEY:
      return HandleKey(engine, *call, *static_cast<const char*>(payload));
    default:
      return;
  }
}

}  // namespace

void AnswerSigFunc(int code, const void* payload) { AnswerSigFunc(kOnlyCall, code, payload); }

void AnswerSigFunc(CallId call, int code, const void* payload) {
  Engine& engine = TheEngine();
  // Call events go to OnCallEvent; the others are passed on to sigFunc, change the line state, or
  // hang up a call.
  switch (code) {
    case EV_CALL_OFFERED:
    case EV_CONNECTED:
    case EV_AUDIO_IN:
    case EV_AUDIO_CLOSED:
    case EV_TX_READY:
    case EV_CALL_ENDED:
    case EV_DTMF_KEY:
      OnCallEvent(engine, call, code, payload);
      break;
    case EV_WARNING:
      engine.Send(SIG_WARNING, payload);
      break;
    case EV_ERROR:
      engine.Send(SIG_ERROR, payload);
      break;
    case EV_FATAL:  // a back end that cannot open: the line is down for that reason
      // The fatal text goes into the line report with its first member empty, then is passed on as
      // SIG_FATAL.
      engine.ChangeLine(LineStatus::kDown, {{}, static_cast<const char*>(payload)});
      engine.Send(SIG_FATAL, payload);
      break;
    case EV_CONVERTING:
      engine.Send(SIG_CONVERTING, payload);
      break;
    case EV_LINE_UP:
      engine.ChangeLine(LineStatus::kUp, *static_cast<const LineReport*>(payload));
      break;
    case EV_LINE_DOWN:
      engine.ChangeLine(LineStatus::kDown, *static_cast<const LineReport*>(payload));
      break;
    case EV_HANG_UP:
      // A hang-up request is ignored when no line is open.
      if (engine.line) engine.line->CallHangUp(call);
      break;
    default: {
      // 64 bytes hold the fixed text, any int and the newline; snprintf truncates rather than
      // writing past the buffer.
      char text[64];
      std::snprintf(text, sizeof text, "ANSWER: Unknown SigFunc: %d\n", code);
      engine.Send(SIG_WARNING, text);
    }
  }
}

}  // namespace parlavo::engine
