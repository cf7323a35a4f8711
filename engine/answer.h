#pragma once
// The answering engine's chief header. Below the engine, a LineDriver back end
// (CAPI, modem or SIP) delivers calls and audio as line events; above it, the user
// interface receives everything worth showing through one callback, sigFunc.
// The engine runs no loop of its own: its work happens inside line events
// raised on the back end's threads, inside the entry points called by the
// user interface, and on a few short-lived threads of its own.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/line_state.h"

namespace parlavo::engine {

// Line events, back end -> engine. Payloads: EV_CALL_OFFERED const CallInfo*;
// EV_WARNING, EV_ERROR, EV_FATAL const char* text; EV_CONVERTING const int*;
// EV_DTMF_KEY const char* (one character); EV_LINE_UP, EV_LINE_DOWN const
// LineReport* (line_state.h), raised when the line becomes usable and when it
// is lost; the others none.
enum LineEvent : int {
  EV_CALL_OFFERED = 1,
  EV_CONNECTED = 2,
  EV_AUDIO_IN = 3,
  EV_AUDIO_CLOSED = 4,
  EV_TX_READY = 5,
  EV_CALL_ENDED = 6,
  EV_WARNING = 7,
  EV_ERROR = 8,
  EV_FATAL = 9,
  EV_CONVERTING = 10,
  EV_DTMF_KEY = 11,
  EV_HANG_UP = 12,
  EV_LINE_UP = 13,
  EV_LINE_DOWN = 14,
};

// sigFunc events, engine -> user interface. Payloads: SIG_WARNING, SIG_ERROR,
// SIG_FATAL, SIG_PLAY_SOUND const char*; SIG_CALL_INFO const CallDisplay*;
// SIG_NEW_CALL const uint16_t* call number; SIG_CALL_DONE and
// SIG_CALL_DISCARDED const CallResult*; SIG_CONVERTING const int*; the others
// none (after SIG_LINE_STATE, AnswerLineState tells the new state). The
// sender's buffers are reused at once. Several calls may be in progress at
// once (SIP): each call's SIG_NEW_CALL, SIG_CALL_INFO and its SIG_CALL_DONE or
// SIG_CALL_DISCARDED carry its number, and calls may end in any order.
enum SigCode : uint16_t {
  SIG_WARNING = 1,
  SIG_ERROR = 2,
  SIG_FATAL = 3,
  SIG_CALL_INFO = 4,
  SIG_NEW_CALL = 5,
  SIG_CALL_DONE = 6,
  SIG_CONVERTING = 7,
  SIG_RELOAD = 8,
  SIG_CALL_DISCARDED = 9,
  SIG_PLAY_SOUND = 10,
  SIG_DEACTIVATED = 11,
  SIG_QUIT = 12,
  SIG_LINE_STATE = 13,
};

inline constexpr size_t kTextChars = 199;        // longest CallInfo/CallDisplay text
inline constexpr size_t kRecordTextChars = 255;  // longest CallRecord text
inline constexpr size_t kRxBufferBytes = 14336;  // LineReadAudio buffer
inline constexpr size_t kTxBlockBytes = 1024;    // block the engine sends

// Received audio arrives in the back end's block size (many lines deliver
// 160 bytes, 20 ms, at a time). Each block is recorded at once; the silence
// and DTMF detectors see the audio in windows of 2048 bytes (256 ms) counted
// from EV_CONNECTED, whatever the block size: a shorter block waits for the
// next, a longer one gives several windows and its rest waits (a key is
// handled when its window is complete, at most 256 ms after its tone). So
// the keys and their order are the same in any block size, and silence ends
// a call at the block that completes the same window (in 160-byte blocks,
// at most 160 bytes later than in 2048-byte blocks, one window each). The
// DTMF detector analyses each window as nine frames of 205 samples; its last
// 203 bytes start no frame, as in a 2048-byte block.
inline constexpr size_t kRxWindowBytes = 2048;

// A back end has 7 transmit buffers (CAPI: 7 DATA_B3 blocks in flight); a
// block written while none is free is lost. Each EV_TX_READY frees one; none
// is free at EV_CONNECTED. The engine writes only into free ones, one block
// each, so audio it starts at any moment (remote playback while welcome or
// beep blocks are still in flight) goes out whole, with the EV_TX_READYs
// that follow.
inline constexpr int kTxWindowBlocks = 7;

// The call being offered, built by the back end.
struct CallInfo {
  std::string caller;        // number as shown, or the no-number text
  std::string callerNumber;  // the same number; never replaced by a name
  std::string called;        // the MSN called; empty when unknown
  uint8_t digital = 0;       // 1 for a data or fax call
  bool callback = false;     // the callback call: remote control counts as used from the start
};

// What the user interface shows of the call being offered.
struct CallDisplay {
  uint16_t number = 0;       // as SIG_NEW_CALL announced it
  std::string port;          // port description, else the called number
  std::string callerNumber;  // as in CallInfo
  std::string caller;        // name, else caller text with area name
  uint8_t digital = 0;
};

// How a call ended: the number SIG_NEW_CALL announced (0: not listed) and
// the length of its message in seconds.
struct CallResult {
  uint16_t number = 0;
  int length = 0;
};

struct CallTime {
  uint16_t year = 0, month = 0, weekday = 0, day = 0;
  uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
};

// One stored call and its nine-line CALLnnnn.IDX file.
struct CallRecord {
  int32_t number = 0;
  int32_t heard = 0;    // 0 new, 1 listened to
  int32_t length = 0;   // message length in seconds; 0: no message
  int32_t digital = 0;  // 1 for a data or fax call
  CallTime when;        // local time the call was completed
  std::string caller;
  std::string callerNumber;
  std::string port;
  std::string wavName;  // CALLnnnn.WAV
  std::string alwName;  // CALLnnnn.ALW
  std::string idxName;  // CALLnnnn.IDX
};

// Names a call on the line. A back end with one call at a time (CAPI, modem)
// has only kOnlyCall; the SIP back end numbers its calls from 1.
using CallId = uint32_t;
inline constexpr CallId kOnlyCall = 0;

// The engine's handler of line events, given to LineOpen. A back end with one
// call raises handler(code, payload), which names kOnlyCall; one with several
// calls names the call: handler(call, code, payload). Events of one back end
// are raised one at a time.
class LineEventHandler {
 public:
  LineEventHandler() = default;
  template <typename F>
    requires std::invocable<F&, CallId, int, const void*>
  LineEventHandler(F f) : handle_(std::move(f)) {}
  template <typename F>
    requires(std::invocable<F&, int, const void*> && !std::invocable<F&, CallId, int, const void*>)
  LineEventHandler(F f) : handle_([f = std::move(f)](CallId, int code, const void* payload) mutable { f(code, payload); }) {}

  void operator()(CallId call, int code, const void* payload) const { handle_(call, code, payload); }
  void operator()(int code, const void* payload) const { handle_(kOnlyCall, code, payload); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  std::function<void(CallId, int, const void*)> handle_;
};
// The user interface's receiver of engine events.
using SigFunc = std::function<void(uint16_t code, const void* payload)>;

// The line operations a back end implements. Audio is line bytes at 8000
// bytes per second. The engine sends audio only in answer to EV_TX_READY of
// the same call. The Call* operations concern the call named; each call has
// its own audio in both directions.
class LineDriver {
 public:
  virtual ~LineDriver() = default;
  // 0 opened; non-zero failed, after reporting the reason with EV_FATAL.
  virtual int LineOpen(LineEventHandler handler) = 0;
  virtual int LineClose() = 0;
  virtual int LineListen(int enable) = 0;
  virtual bool CallIsConnected(CallId call) = 0;
  virtual bool CallHasAudio(CallId call) = 0;
  virtual void CallResetAudio(CallId call) = 0;
  // Moves all received audio of the call waiting (at most kRxBufferBytes) into `buffer`.
  virtual size_t CallReadAudio(CallId call, uint8_t* buffer) = 0;
  virtual void CallWriteAudio(CallId call, const uint8_t* bytes, size_t count) = 0;
  virtual void CallStartRecordTimer(CallId call) = 0;
  virtual void CallHangUp(CallId call) = 0;
};

// A back end with one call at a time (CAPI, modem): every event it raises
// concerns kOnlyCall, and so does each Call* operation.
class SingleCallLine : public LineDriver {
 public:
  virtual bool LineIsConnected() = 0;
  virtual bool LineHasAudio() = 0;
  virtual void LineResetAudio() = 0;
  virtual size_t LineReadAudio(uint8_t* buffer) = 0;
  virtual void LineWriteAudio(const uint8_t* bytes, size_t count) = 0;
  virtual void LineStartRecordTimer() = 0;
  virtual void LineHangUp() = 0;

  bool CallIsConnected(CallId) final { return LineIsConnected(); }
  bool CallHasAudio(CallId) final { return LineHasAudio(); }
  void CallResetAudio(CallId) final { LineResetAudio(); }
  size_t CallReadAudio(CallId, uint8_t* buffer) final { return LineReadAudio(buffer); }
  void CallWriteAudio(CallId, const uint8_t* bytes, size_t count) final { LineWriteAudio(bytes, count); }
  void CallStartRecordTimer(CallId) final { LineStartRecordTimer(); }
  void CallHangUp(CallId) final { LineHangUp(); }
};

// Makes the back end for a com_device value, or nullptr for "none".
using LineDriverFactory = std::function<std::unique_ptr<LineDriver>(int comDevice)>;

// Entry points for the user interface.
// Starts the engine and opens the back end `chooseLine` makes for com_device;
// before that, calls a crash left unlisted are listed (SIG_RELOAD).
// 0 started, non-zero failed.
int AnswerStart(SigFunc sigFunc, LineDriverFactory chooseLine);
// Stops listening, waits 700 ms, closes the back end (a call it left open is
// finished and kept), stops the engine's threads and waits for running
// conversions. Not to be called from inside sigFunc.
void AnswerStop();
void AnswerListen();
void AnswerConvertGreetings();
void AnswerRecordWelcome(const std::string& path);
// Whether AnswerRecordWelcome is armed and no call has recorded the welcome text yet.
bool AnswerRecordWelcomePending();
bool AnswerIsConverting();
void AnswerResetNewCalls();
// A copy of the line's state; safe from any thread, also before AnswerStart
// and after AnswerStop (no line then).
LineState AnswerLineState();

// The engine's handler of line events; back ends reach it through the
// handler given to LineOpen, the engine's detectors call it directly.
void AnswerSigFunc(CallId call, int code, const void* payload);
// The same for kOnlyCall.
void AnswerSigFunc(int code, const void* payload);

// For the CAPI back end: starts the CTI program for an incoming call's number.
void AnswerStartCti(const std::string& number);
// Values shared with the CAPI back end's callback decision.
int AnswerLastMessageLength();
bool AnswerCallbackSuppressed();
void AnswerSetCallbackSuppressed(bool suppressed);
// Marks the call of a single-call back end as one in which remote control is
// already used (the callback call).
void AnswerMarkRemoteControlUsed();

}  // namespace parlavo::engine
