// Call handling: what the engine does on each line event of a call, from
// the offer through welcome text, beep and recording to the end.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>

#include "audio/greeting_jobs.h"
#include "config/config_store.h"
#include "config/list_files.h"
#include "engine/beep_block.h"
#include "engine/engine_state.h"
#include "platform/system_services.h"

namespace parlavo::engine {
namespace keys = config::keys;
using config::CfgRead;
using config::ListLookup;

namespace {

constexpr const char* kDefaultWelcome = "WELCOME.ALW";

void CloseFile(std::FILE*& file) {
  if (file) std::fclose(file);
  file = nullptr;
}

bool FileExists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(name, ec);
}

// Names, welcome text and ringing sound of the call from the port and caller lists.
struct CallNames {
  CallDisplay display;
  std::string welcome;
  std::string ringing;
};

CallNames ResolveNames(Engine& engine, const CallInfo& info) {
  CallNames names{{info.called, info.callerNumber, info.caller, info.digital},
                  CfgRead(keys::kFilenameWelcomeWave),
                  CfgRead(keys::kFilenameRingringWave)};
  names.ringing = ListLookup(info.called, config::kPortList, 8, names.ringing);
  names.welcome = ListLookup(info.called, config::kPortList, 3, names.welcome);
  names.display.port = ListLookup(info.called, config::kPortList, 2, names.display.port);
  if (ListLookup(info.caller, config::kCallerList, 7, "1") == "1") {
    names.ringing = ListLookup(info.caller, config::kCallerList, 8, names.ringing);
    names.welcome = ListLookup(info.caller, config::kCallerList, 3, names.welcome);
    names.display.caller = ListLookup(info.caller, config::kCallerList, 2, names.display.caller);
  }
  if (CfgRead(keys::kExpandCallerId) && names.display.caller == info.caller)
    names.display.caller += config::LookupAreaName(
        info.caller, [&engine](const std::string& text) { engine.Send(SIG_WARNING, text.c_str()); });
  return names;
}

// A greeting given as a WAV file is played from its converted .ALW; its
// conversion starts now so it is ready, or the fall-backs apply.
std::string PlayableWelcome(Engine& engine, const std::string& welcome) {
  std::string upper = welcome;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  const size_t wav = upper.find(".WAV");
  if (wav == std::string::npos) return welcome;
  audio::StartConvertGreeting(welcome, engine.GreetingReports());
  return welcome.substr(0, wav + 1) + "ALW" + welcome.substr(wav + 4);
}

void ReadCallSettings(Engine& engine) {
  CallSession& call = engine.call;
  engine.dtmf.StartCall(CfgRead(keys::kDtmfDetector), {CfgRead(keys::kDtmfUpBorder), CfgRead(keys::kDtmfDownBorder)});
  call.maxSilenceSeconds = CfgRead(keys::kDefaultMaxSilenceTime);
  call.dtmfSupport = CfgRead(keys::kDtmfSupport) != 0;
  call.playBeep = CfgRead(keys::kPlayBeep) != 0;
  call.silence.Reset(call.maxSilenceSeconds, CfgRead(keys::kSilenceBorder));
}

// Whether AnswerRecordWelcome asked for this call to record the welcome text.
bool WelcomeRequested(Engine& engine) {
  std::lock_guard lock(engine.welcomeMutex);
  return engine.recordWelcomeNext;
}

void OpenRecordFile(Engine& engine) {
  CallSession& call = engine.call;
  call.recordsWelcome = WelcomeRequested(engine);
  call.recordName = engine.store.NextCallFile(call.recordsWelcome, engine.Sender());
  call.recordFile = call.recordName.empty() ? nullptr : std::fopen(call.recordName.c_str(), "wb");
  call.recordedBytes = 0;
}

// Writes one block into a free transmit buffer of the line.
void Transmit(Engine& engine, const uint8_t* bytes, size_t count) {
  --engine.call.txFree;
  engine.line->LineWriteAudio(bytes, count);
}

// Sends a beep block, or starts the recording once the beep is done; true
// when a block was sent.
bool SendBeepOrStartRecording(Engine& engine) {
  CallSession& call = engine.call;
  if (call.playBeep && call.beepBlocks < kBeepBlocksAfterWelcome) {
    ++call.beepBlocks;
    Transmit(engine, BeepBlock().data(), BeepBlock().size());
    return true;
  }
  engine.line->LineStartRecordTimer();
  call.state = CallState::Recording;
  return false;
}

// Sends the next block of `file`; false at its end or without a file.
bool SendNextBlock(Engine& engine, std::FILE* file) {
  if (!file) return false;
  uint8_t block[kTxBlockBytes];
  const size_t n = std::fread(block, 1, sizeof block, file);
  if (n == 0) return false;
  Transmit(engine, block, n);
  return true;
}

// Sends the block the call state asks for next, if the line has a free
// transmit buffer; false when nothing was sent.
bool SendDueBlock(Engine& engine) {
  CallSession& call = engine.call;
  if (!engine.line || call.txFree <= 0) return false;
  switch (call.state.load()) {
    case CallState::Welcome:
      if (!call.flags.welcomeSkipped && SendNextBlock(engine, call.welcomeFile)) return true;
      call.state = CallState::Beep;
      return SendBeepOrStartRecording(engine);
    case CallState::Beep:
      return SendBeepOrStartRecording(engine);
    case CallState::RemotePlayback:
      return SendNextBlock(engine, call.playbackFile);
    default:
      return false;
  }
}

// The welcome file, else its file name in the working directory, else WELCOME.ALW.
std::string WelcomeFileToPlay(const std::string& configured) {
  if (FileExists(configured)) return configured;
  const std::string local = std::filesystem::path(configured).filename().string();
  if (!local.empty() && FileExists(local)) return local;
  return kDefaultWelcome;
}

void Record(CallSession& call, std::span<const uint8_t> bytes) {
  if (call.recordFile) call.recordedBytes += std::fwrite(bytes.data(), 1, bytes.size(), call.recordFile);
}

// The silence and DTMF detectors on one window of received audio; keys are
// handled, and silence hangs up, before the next window is looked at.
void WatchWindow(Engine& engine, std::span<const uint8_t> window) {
  CallSession& call = engine.call;
  if (call.state == CallState::Recording && call.maxSilenceSeconds != 0 && !call.flags.keyReceived &&
      call.silence.Feed(window))
    AnswerSigFunc(EV_HANG_UP, nullptr);
  if (call.dtmfSupport)
    engine.dtmf.Feed(window, engine.ulaw ? audio::Law::Ulaw : audio::Law::Alaw,
                     [](char key, size_t) { AnswerSigFunc(EV_DTMF_KEY, &key); });
}

// The recording replaces the chosen welcome file in one step; a call that
// recorded nothing keeps the old welcome text.
void ReplaceWelcomeText(Engine& engine, bool recorded) {
  std::string target;
  {
    std::lock_guard lock(engine.welcomeMutex);
    target = engine.welcomeTarget;
    engine.recordWelcomeNext = false;
  }
  std::error_code ignored;
  if (recorded)
    std::filesystem::rename(kWelcomeNext, target, ignored);
  else
    std::filesystem::remove(kWelcomeNext, ignored);
}

void StartConversionJob(Engine& engine, const FinishedCall& finished) {
  const uint64_t ticket = engine.store.QueueJob();
  engine.StartJob([&engine, ticket, finished] { engine.store.ConvertCalls(ticket, finished, engine.Sender()); });
}

void StartProgramAfterCall() {
  if (CfgRead(keys::kStartDisconnect)) os::RunProgram(CfgRead(keys::kStartDiscProc), CfgRead(keys::kStartDiscParm));
}

// Closes the recording and hands the call to a conversion job.
void FinishCall(Engine& engine) {
  CallSession& call = engine.call;
  const int length = static_cast<int>(call.recordedBytes / kBytesPerSecondOfLength);
  CloseFile(call.recordFile);
  engine.store.EndRecording();
  engine.lastMessageLength = length;
  if (call.recordsWelcome) ReplaceWelcomeText(engine, call.recordedBytes > 0);
  const bool remote = call.flags.remoteControlUsed;
  StartConversionJob(
      engine, {call.recordName, length, remote || call.flags.actionCarriedOut, remote && call.flags.deletionAsked});
  StartProgramAfterCall();
  call.active = false;
}

}  // namespace

void OnCallOffered(Engine& engine, const CallInfo& info) {
  CallSession& call = engine.call;
  // A back end that offers a call before ending the last one: the last
  // recording is finished first, so it is stored whole.
  if (call.active) FinishCall(engine);
  call.flags.Clear();
  call.code.clear();
  call.callerNumber = info.callerNumber;
  call.failedCodes = 0;
  call.beepBlocks = 0;
  ++engine.newCalls;
  ReadCallSettings(engine);
  CallNames names = ResolveNames(engine, info);
  OpenRecordFile(engine);
  call.welcomeName = PlayableWelcome(engine, names.welcome);
  engine.Send(SIG_CALL_INFO, &names.display);
  if (CfgRead(keys::kWavePlayRingring)) engine.Send(SIG_PLAY_SOUND, names.ringing.c_str());
  call.state = CallState::Ringing;
  call.active = true;
}

void OnConnected(Engine& engine) {
  CallSession& call = engine.call;
  call.state = CallState::Welcome;
  if (engine.line) engine.line->LineResetAudio();
  call.rxWindows.Reset();
  call.txFree = 0;
  CloseFile(call.welcomeFile);
  call.welcomeFile = std::fopen(WelcomeFileToPlay(call.welcomeName).c_str(), "rb");
}

void OnTxReady(Engine& engine) {
  CallSession& call = engine.call;
  if (call.txFree < kTxWindowBlocks) ++call.txFree;
  SendDueBlock(engine);
}

void FillTxWindow(Engine& engine) {
  while (SendDueBlock(engine)) {
  }
}

void OnAudioIn(Engine& engine) {
  CallSession& call = engine.call;
  if (!engine.line || !engine.line->LineHasAudio()) return;
  const size_t n = std::min(engine.line->LineReadAudio(engine.rxBuffer.data()), engine.rxBuffer.size());
  if (n == 0) return;
  const std::span<const uint8_t> bytes(engine.rxBuffer.data(), n);
  if (call.state == CallState::Recording) Record(call, bytes);
  call.rxWindows.Feed(bytes, [&engine](std::span<const uint8_t> window) { WatchWindow(engine, window); });
}

void OnAudioClosed(Engine& engine) {
  CallSession& call = engine.call;
  call.state = CallState::Idle;
  CloseFile(call.welcomeFile);
  CloseFile(call.playbackFile);
}

void OnLineClosed(Engine& engine) {
  OnAudioClosed(engine);
  OnCallEnded(engine);
}

void OnCallEnded(Engine& engine) {
  // Only the first end of a call counts; a late or repeated one changes nothing.
  if (engine.call.active) FinishCall(engine);
}

void AnswerStartCti(const std::string& number) {
  if (!CfgRead(keys::kParlavoCtiSupport)) return;
  std::vector<std::string> arguments;
  if (number != CfgRead(keys::kTextUnknownIsdn)) arguments.push_back(number);
  os::Services().StartProgram(CfgRead(keys::kParlavoCtiProgram), arguments);
}

}  // namespace parlavo::engine
