// Call handling: what the engine does on each line event of a call, from
// the offer through welcome text, beep and recording to the end.

#include <algorithm>
#include <cctype>
#include <cstdlib>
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
  CallNames names{{0, info.called, info.callerNumber, info.caller, info.digital},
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

void ReadCallSettings(CallSession& call) {
  call.dtmf->StartCall(CfgRead(keys::kDtmfDetector), {CfgRead(keys::kDtmfUpBorder), CfgRead(keys::kDtmfDownBorder)});
  call.maxSilenceSeconds = CfgRead(keys::kDefaultMaxSilenceTime);
  call.dtmfSupport = CfgRead(keys::kDtmfSupport) != 0;
  call.playBeep = CfgRead(keys::kPlayBeep) != 0;
  call.silence.Reset(call.maxSilenceSeconds, CfgRead(keys::kSilenceBorder));
}

// Whether AnswerRecordWelcome asked for a call to record the welcome text
// and no call in progress does already: then this call does.
bool ClaimWelcomeRecording(Engine& engine) {
  std::lock_guard lock(engine.welcomeMutex);
  if (!engine.recordWelcomeNext || engine.welcomeClaimed) return false;
  engine.welcomeClaimed = true;
  return true;
}

void OpenRecordFile(Engine& engine, CallSession& call) {
  call.recordsWelcome = ClaimWelcomeRecording(engine);
  call.recordName = engine.store.NextCallFile(call.recordsWelcome, engine.Sender());
  call.recordFile = call.recordName.empty() ? nullptr : std::fopen(call.recordName.c_str(), "wb");
  call.recordedBytes = 0;
}

// Writes one block into a free transmit buffer of the call.
void Transmit(Engine& engine, CallSession& call, const uint8_t* bytes, size_t count) {
  --call.txFree;
  engine.line->CallWriteAudio(call.id, bytes, count);
}

// Sends a beep block, or starts the recording once the beep is done; true
// when a block was sent.
bool SendBeepOrStartRecording(Engine& engine, CallSession& call) {
  if (call.playBeep && call.beepBlocks < kBeepBlocksAfterWelcome) {
    ++call.beepBlocks;
    Transmit(engine, call, BeepBlock().data(), BeepBlock().size());
    return true;
  }
  engine.line->CallStartRecordTimer(call.id);
  call.state = CallState::Recording;
  return false;
}

// Sends the next block of `file`; false at its end or without a file.
bool SendNextBlock(Engine& engine, CallSession& call, std::FILE* file) {
  if (!file) return false;
  uint8_t block[kTxBlockBytes];
  const size_t n = std::fread(block, 1, sizeof block, file);
  if (n == 0) return false;
  Transmit(engine, call, block, n);
  return true;
}

// Sends the block the call state asks for next, if the line has a free
// transmit buffer; false when nothing was sent.
bool SendDueBlock(Engine& engine, CallSession& call) {
  if (!engine.line || call.txFree <= 0) return false;
  switch (call.state.load()) {
    case CallState::Welcome:
      if (!call.flags.welcomeSkipped && SendNextBlock(engine, call, call.welcomeFile)) return true;
      call.state = CallState::Beep;
      return SendBeepOrStartRecording(engine, call);
    case CallState::Beep:
      return SendBeepOrStartRecording(engine, call);
    case CallState::RemotePlayback:
      return SendNextBlock(engine, call, call.playbackFile);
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
void WatchWindow(Engine& engine, CallSession& call, std::span<const uint8_t> window) {
  if (call.state == CallState::Recording && call.maxSilenceSeconds != 0 && !call.flags.keyReceived &&
      call.silence.Feed(window))
    AnswerSigFunc(call.id, EV_HANG_UP, nullptr);
  if (call.dtmfSupport)
    call.dtmf->Feed(window, engine.ulaw ? audio::Law::Ulaw : audio::Law::Alaw,
                    [&call](char key, size_t) { AnswerSigFunc(call.id, EV_DTMF_KEY, &key); });
}

// The recording replaces the chosen welcome file in one step; a call that
// recorded nothing keeps the old welcome text.
void ReplaceWelcomeText(Engine& engine, bool recorded) {
  std::string target;
  {
    std::lock_guard lock(engine.welcomeMutex);
    target = engine.welcomeTarget;
    engine.recordWelcomeNext = false;
    engine.welcomeClaimed = false;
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

// The number NextCallFile announced for `recordName` (0: none, or the welcome text).
uint16_t CallNumberOf(const std::string& recordName) {
  return recordName.starts_with("CALL") ? static_cast<uint16_t>(std::atoi(recordName.c_str() + 4)) : 0;
}

// Closes the recording and hands the call to a conversion job; the session
// is gone afterwards.
void FinishCall(Engine& engine, CallSession& call) {
  const int length = static_cast<int>(call.recordedBytes / kBytesPerSecondOfLength);
  CloseFile(call.recordFile);
  CloseFile(call.welcomeFile);
  CloseFile(call.playbackFile);
  engine.store.EndRecording(call.recordName);
  engine.lastMessageLength = length;
  if (call.recordsWelcome) ReplaceWelcomeText(engine, call.recordedBytes > 0);
  const bool remote = call.flags.remoteControlUsed;
  FinishedCall finished{call.recordName, CallNumberOf(call.recordName), length,
                        remote || call.flags.actionCarriedOut, {}};
  if (remote && call.flags.deletionAsked) finished.deleteCalls = call.playedCalls;
  StartConversionJob(engine, finished);
  StartProgramAfterCall();
  CallId holder = call.id;
  engine.remoteCall.compare_exchange_strong(holder, Engine::kNoRemoteCall);
  engine.ReturnDetector(std::move(call.dtmf));
  std::lock_guard lock(engine.callsMutex);
  engine.calls.erase(call.id);
}

}  // namespace

void OnCallOffered(Engine& engine, CallId id, const CallInfo& info) {
  // A back end that offers a call before ending the last one under the same
  // name: the last recording is finished first, so it is stored whole.
  if (const auto last = engine.Session(id)) FinishCall(engine, *last);
  auto call = std::make_shared<CallSession>(id);
  call->callerNumber = info.callerNumber;
  call->dtmf = engine.LendDetector();
  call->flags.remoteControlUsed = info.callback;
  ++engine.newCalls;
  ReadCallSettings(*call);
  CallNames names = ResolveNames(engine, info);
  OpenRecordFile(engine, *call);
  names.display.number = CallNumberOf(call->recordName);
  call->welcomeName = PlayableWelcome(engine, names.welcome);
  engine.Send(SIG_CALL_INFO, &names.display);
  if (CfgRead(keys::kWavePlayRingring)) engine.Send(SIG_PLAY_SOUND, names.ringing.c_str());
  call->state = CallState::Ringing;
  std::lock_guard lock(engine.callsMutex);
  engine.calls[id] = std::move(call);
}

void OnConnected(Engine& engine, CallSession& call) {
  call.state = CallState::Welcome;
  if (engine.line) engine.line->CallResetAudio(call.id);
  call.rxWindows.Reset();
  call.txFree = 0;
  CloseFile(call.welcomeFile);
  call.welcomeFile = std::fopen(WelcomeFileToPlay(call.welcomeName).c_str(), "rb");
}

void OnTxReady(Engine& engine, CallSession& call) {
  if (call.txFree < kTxWindowBlocks) ++call.txFree;
  SendDueBlock(engine, call);
}

void FillTxWindow(Engine& engine, CallSession& call) {
  while (SendDueBlock(engine, call)) {
  }
}

void OnAudioIn(Engine& engine, CallSession& call) {
  if (!engine.line || !engine.line->CallHasAudio(call.id)) return;
  const size_t n = std::min(engine.line->CallReadAudio(call.id, call.rxBuffer.data()), call.rxBuffer.size());
  if (n == 0) return;
  const std::span<const uint8_t> bytes(call.rxBuffer.data(), n);
  if (call.state == CallState::Recording) Record(call, bytes);
  call.rxWindows.Feed(bytes, [&engine, &call](std::span<const uint8_t> window) { WatchWindow(engine, call, window); });
}

void OnAudioClosed(Engine&, CallSession& call) {
  call.state = CallState::Idle;
  CloseFile(call.welcomeFile);
  CloseFile(call.playbackFile);
}

void OnLineClosed(Engine& engine) {
  for (const std::shared_ptr<CallSession>& call : engine.Sessions()) {
    OnAudioClosed(engine, *call);
    OnCallEnded(engine, call->id);
  }
}

void OnCallEnded(Engine& engine, CallId id) {
  // Only the first end of a call counts; a late or repeated one changes nothing.
  if (const auto call = engine.Session(id)) FinishCall(engine, *call);
}

void AnswerStartCti(const std::string& number) {
  if (!CfgRead(keys::kParlavoCtiSupport)) return;
  std::vector<std::string> arguments;
  if (number != CfgRead(keys::kTextUnknownIsdn)) arguments.push_back(number);
  os::Services().StartProgram(CfgRead(keys::kParlavoCtiProgram), arguments);
}

}  // namespace parlavo::engine
