#pragma once
// The engine's state behind the free entry points of answer.h, shared by
// the lifecycle (answer.cpp), call handling (call_flow.cpp) and remote
// control (remote_control.cpp). Each call in progress has a session of its
// own; the events of a back end arrive one at a time, and what other threads
// read (the CAPI back end, conversion jobs, the beeper and the action
// waiters) is atomic or locked.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "audio/greeting_jobs.h"
#include "engine/answer.h"
#include "engine/call_store.h"
#include "engine/dtmf_receiver.h"
#include "engine/receive_windows.h"
#include "engine/silence.h"

namespace parlavo::engine {

enum class CallState : int { Idle = 0, Ringing = 1, Welcome = 2, Beep = 3, Recording = 4, RemotePlayback = 5 };

inline constexpr int kBeepBlocksAfterWelcome = 4;
inline constexpr size_t kMaxCodeChars = 223;

// The DTMF marks of one call (remote control).
struct DtmfFlags {
  std::atomic<bool> keyReceived{false};
  std::atomic<bool> welcomeSkipped{false};
  std::atomic<bool> remoteControlUsed{false};
  std::atomic<bool> deletionAsked{false};
  std::atomic<bool> actionCarriedOut{false};
  std::atomic<bool> callbackEntry{false};
  void Clear();
};

// One call being handled, from EV_CALL_OFFERED to EV_CALL_ENDED.
struct CallSession {
  explicit CallSession(CallId callId) : id(callId) {}

  const CallId id;
  std::atomic<CallState> state{CallState::Idle};
  bool dtmfSupport = true;
  bool playBeep = true;
  std::string recordName;
  std::string welcomeName;
  bool recordsWelcome = false;  // the recording becomes the new welcome text
  std::FILE* recordFile = nullptr;
  uint64_t recordedBytes = 0;
  std::FILE* welcomeFile = nullptr;
  std::FILE* playbackFile = nullptr;
  int beepBlocks = 0;
  std::atomic<int> txFree{0};  // free transmit buffers of the line (kTxWindowBlocks at most)
  int maxSilenceSeconds = 0;
  ReceiveWindows rxWindows;  // what the detectors see of the received audio
  SilenceDetector silence;
  std::unique_ptr<DtmfReceiver> dtmf;  // lent by the engine for the call
  std::vector<uint8_t> rxBuffer = std::vector<uint8_t>(kRxBufferBytes);
  DtmfFlags flags;
  std::string code;  // keys entered so far
  std::string callerNumber;
  int failedCodes = 0;  // wrong code attempts in this call
  std::atomic<bool> handlingKey{false};
  std::vector<std::string> playedCalls;  // the calls (.IDX) its remote playback holds
};

struct Engine {
  // sigFunc of the user interface; safe to call from any thread.
  void Send(uint16_t code, const void* payload);
  void SetSigFunc(SigFunc sigFunc);
  // Send as a SigFunc for jobs, and the reporter of greeting conversions.
  SigFunc Sender();
  audio::GreetingReporter GreetingReports();
  // Starts a thread that AnswerStop stops and joins (action waiters).
  void StartWaiter(std::function<void(std::stop_token)> task);
  void StopWaiters();
  // Runs a call conversion job on a thread of its own; AnswerStop joins them.
  void StartJob(std::function<void()> job);
  void JoinJobs();
  // The line's state, from any thread; a change is sent as SIG_LINE_STATE.
  void ChangeLine(LineStatus status, const LineReport& report = {});
  LineState Line();

  std::mutex sigMutex;
  SigFunc sigFunc;
  std::unique_ptr<LineDriver> line;  // set while a back end is open
  std::mutex lineMutex;
  LineState lineState;
  std::atomic<bool> ulaw{false};
  std::atomic<int> newCalls{0};
  std::atomic<int> lastMessageLength{0};
  std::atomic<bool> callbackSuppressed{false};

  std::mutex welcomeMutex;  // AnswerRecordWelcome runs on the user interface thread
  bool recordWelcomeNext = false;
  bool welcomeClaimed = false;  // a call in progress records the welcome text
  std::string welcomeTarget;

  std::jthread refresh;
  std::jthread beeper;
  std::mutex waitersMutex;
  std::vector<std::jthread> waiters;
  struct JobThread {
    std::shared_ptr<std::atomic<bool>> done;
    std::jthread thread;
  };
  std::mutex jobsMutex;
  std::vector<JobThread> jobs;

  // The calls in progress. A session is looked up under the lock and used
  // without it: the events of one call arrive one at a time.
  std::shared_ptr<CallSession> Session(CallId id);
  std::vector<std::shared_ptr<CallSession>> Sessions();
  std::mutex callsMutex;
  std::map<CallId, std::shared_ptr<CallSession>> calls;
  // The call that holds remote playback; kNoRemoteCall while none does.
  static constexpr CallId kNoRemoteCall = ~CallId{0};
  std::atomic<CallId> remoteCall{kNoRemoteCall};

  // DTMF detectors are lent to calls and given back at their end, so the
  // one call of a single-call back end always has the same one (detector
  // 1's key mark lives as long as the process).
  std::unique_ptr<DtmfReceiver> LendDetector();
  void ReturnDetector(std::unique_ptr<DtmfReceiver> detector);
  std::mutex detectorsMutex;
  std::vector<std::unique_ptr<DtmfReceiver>> spareDetectors;

  CallStore store;
};

Engine& TheEngine();

// Call handling, on the back end's thread.
void OnCallOffered(Engine& engine, CallId id, const CallInfo& info);
void OnConnected(Engine& engine, CallSession& call);
void OnTxReady(Engine& engine, CallSession& call);
// Sends what the call state has to send into every free transmit buffer.
void FillTxWindow(Engine& engine, CallSession& call);
void OnAudioIn(Engine& engine, CallSession& call);
void OnAudioClosed(Engine& engine, CallSession& call);
void OnCallEnded(Engine& engine, CallId id);
// The back end is closed: the calls it left open end here, so their recordings are kept.
void OnLineClosed(Engine& engine);

// Remote control: one key reported by the DTMF detector or the back end.
void HandleKey(Engine& engine, CallSession& call, char key);
// Builds ALL_CALL.ALW from every CALL*.ALW, marks those calls heard and
// returns their records' names (CALLnnnn.IDX). A call still being recorded
// has no .ALW yet (its conversion makes it), so it is neither played nor marked.
std::vector<std::string> BuildPlaybackFile();
inline constexpr const char* kPlaybackFile = "ALL_CALL.ALW";

}  // namespace parlavo::engine
