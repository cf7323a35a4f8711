#pragma once
// Inside the SIP back end: the line (SipLine) shared by the line operations
// and libre's thread (sip_line.cpp), with up to sip_max_calls calls at once;
// registration
// (registration.cpp), incoming calls (incoming_call.cpp), media: SDP, RTP
// and the packet clock (media.cpp), DTMF (dtmf.cpp), the callback call
// (callback_call.cpp) and the way through a home router's NAT
// (nat_traversal.cpp with nat_keepalive.h and public_address.h).
//
// Threads: every libre object lives on the back end's thread, which runs
// libre's loop (re_main). The engine's threads reach it only through the
// libre message queue (hang-up, record timer, stop, each naming its call)
// and through each call's locked audio buffers (received bytes, transmit
// window); every line event is raised on the back end's thread, one at a
// time, naming its call.

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine_link.h"
#include "engine/answer.h"
#include "engine/call_log.h"
#include "sip/jitter_buffer.h"
#include "sip/message_lamp.h"
#include "sip/nat_keepalive.h"
#include "sip/next_hops.h"
#include "sip/public_address.h"
#include "sip/rate_limit.h"
#include "sip/sip_settings.h"
#include "sip/telephone_events.h"
#include "sip/tls_check.h"
#include "sip/tx_audio.h"

struct sip;
struct sip_msg;
struct sipsess;
struct sipsess_sock;
struct sip_lsnr;
struct udp_helper;
struct sipreg;
struct dnsc;
struct tls;
struct mqueue;
struct rtp_sock;
struct rtp_header;
struct sdp_session;
struct sdp_media;
struct mbuf;
struct tmr;
struct pl;

namespace parlavo::sip {

using engine::EngineLink;

inline constexpr const char* kCallbackCaller = "Parlavo v3.50";
inline constexpr int kRecordLimitExtraMs = 2048;
inline constexpr int kBeforeCallbackMs = 5000;
inline constexpr int kAfterConversionMs = 1500;
inline constexpr int kFirstRetryMs = 2000;
inline constexpr int kLongestRetryMs = 300000;

enum class Phase { kRinging, kAnswered, kCalling, kConnected };
enum class Codec { kPcma, kPcmu };

class SipLine;

// One call's audio between the engine's threads and the back end's thread.
struct CallAudio {
  std::mutex rxLock;
  std::array<uint8_t, engine::kRxBufferBytes> rx{};
  std::atomic<size_t> rxFill{0};
  TxQueue tx;
  std::atomic<bool> connected{false};
};

// One call, incoming or the callback; on the back end's thread only. libre's
// handlers of its session and its RTP socket get the call as their argument.
struct Call {
  Call(SipLine& owner, engine::CallId callId) : line(owner), id(callId) {}
  ~Call();

  SipLine& line;
  const engine::CallId id;
  std::shared_ptr<CallAudio> audio = std::make_shared<CallAudio>();
  Phase phase = Phase::kRinging;
  bool outgoing = false;
  struct sipsess* sess = nullptr;
  struct rtp_sock* rtp = nullptr;
  struct sdp_session* sdp = nullptr;
  struct sdp_media* media = nullptr;
  bool offerSent = false;  // our SDP is the offer (late offer, callback): the answer is awaited
  Codec codec = Codec::kPcma;
  int eventPt = -1;  // the telephone-event payload type the peer named
  bool sending = false;
  bool receiving = false;

  bool switchesOn = true;  // parlavo_active AND parlavo_active_time when the call came
  int64_t lastTickMs = 0;
  int64_t delayWaitedMs = 0;
  bool conversionsSeen = false;
  int64_t answerAtMs = -1;  // set once the delay is over and conversions are done
  int64_t recordDeadlineMs = -1;
  int64_t lastRtpMs = 0;

  bool latched = false;  // the address RTP is taken from is known
  std::array<uint8_t, 32> source{};  // that address (struct sa bytes, compared whole)
  JitterBuffer jitter;
  int ticksWithoutAudio = 0;
  bool ssrcKnown = false;
  uint32_t ssrc = 0;
  TelephoneEvents events;
  PacketClock clock;
  uint32_t txTimestamp = 0;
  bool firstPacket = true;

  // Values of an incoming call (callback decision, record limit).
  bool announced = false;  // offered to the engine
  bool answered = false;
  int recordLimit = 300;
  int answerDelay = 5;
  bool dtmfKeys = true;
  std::string caller;
  std::string called;
};

class SipLine final : public engine::LineDriver {
 public:
  explicit SipLine(EngineLink engine);
  ~SipLine() override;

  int LineOpen(engine::LineEventHandler handler) override;
  int LineClose() override;
  int LineListen(int enable) override;
  bool CallIsConnected(engine::CallId call) override;
  bool CallHasAudio(engine::CallId call) override;
  void CallResetAudio(engine::CallId call) override;
  size_t CallReadAudio(engine::CallId call, uint8_t* buffer) override;
  void CallWriteAudio(engine::CallId call, const uint8_t* bytes, size_t count) override;
  void CallStartRecordTimer(engine::CallId call) override;
  void CallHangUp(engine::CallId call) override;

  // The local SIP port in use once open (0 before): tests and benchmarks.
  uint16_t LocalPort() const { return localPort_; }

  // libre's handlers reach the line through these (trampolines in the .cpp files).
  void OnQueued(int id, engine::CallId call);
  void OnTick();
  void OnInvite(const struct sip_msg* msg);
  // False when the request is answered (or dropped) here and goes no further.
  bool AdmitRequest(const struct sip_msg* msg);
  void GuardAgainstJunk(const struct sip_msg* msg);
  void OnRegisterResponse(int err, const struct sip_msg* msg);
  int OnAuth(char** user, char** password, const char* realm);
  int OnOffer(Call& call, struct mbuf** answer, const struct sip_msg* msg);
  int OnAnswer(Call& call, const struct sip_msg* msg);
  void OnEstablished(Call& call);
  void OnInfo(Call& call, const struct sip_msg* msg);
  void OnClosed(Call& call, int err, const struct sip_msg* msg);
  void OnRtp(Call& call, const struct sa* source, const struct rtp_header* header, struct mbuf* payload);
  void OnSipClosed();

 private:
  enum Queued : int { kQueueHangUp = 1, kQueueRecordTimer, kQueueStop, kQueueRegister, kQueueDropRegistration };

  // Thread and queue (sip_line.cpp).
  void Run(std::promise<std::string> started);
  std::string Setup();
  std::string AddTransport();
  std::string StartMessageLamp();
  void BeginStop();
  void Teardown();
  void Post(int id, engine::CallId call = engine::kOnlyCall);
  void Raise(int code, const void* payload = nullptr);
  void RaiseText(int code, const std::string& text);
  void Raise(const Call& call, int code, const void* payload = nullptr);
  std::shared_ptr<CallAudio> AudioOf(engine::CallId call);
  Call* Find(engine::CallId call);
  // Whether another call can be taken now: calls in progress and a callback
  // waiting count against sip_max_calls.
  bool HasRoomForCall() const;
  // A callback waits for its time or is a call in progress.
  bool CallbackInProgress() const;
  void ArmTick();
  int64_t Now() const;

  // Registration (registration.cpp).
  void Register();
  // Tells the failure once (EV_ERROR, EV_LINE_DOWN) and tries again later.
  void RegistrationFailed(const std::string& text);
  void ScheduleRegister();
  std::string AccountUri() const;
  bool FromRegistrar(const struct sip_msg* msg) const;
  void RememberServerAddresses();

  // Behind a home router's NAT (nat_traversal.cpp).
  void StartNatTraversal();
  void OnPathLost(const std::string& why);
  std::string MediaAddress() const;
  void OpenMediaPath(Call& call);

  // Incoming calls (incoming_call.cpp).
  void OfferCall(const struct sip_msg* msg, std::unique_ptr<Call> call);
  void RingTick(Call& call, int64_t now);
  void Answer(Call& call);
  void EndCall(Call& call);
  void RecordTick(Call& call, int64_t now);
  // The call enters the bookkeeping: it is found by its id from now on.
  void Keep(std::unique_ptr<Call> call);

  // Media (media.cpp).
  bool OpenMedia(Call& call);
  bool TakeOffer(Call& call, struct mbuf* body);
  bool TakeAnswer(Call& call, struct mbuf* body);
  bool ChooseCodec(Call& call);
  struct mbuf* EncodeSdp(Call& call, bool offer);
  void StartMedia(Call& call);
  void MediaTick(Call& call, int64_t now);
  void SendPacket(Call& call, const std::array<uint8_t, kPacketBytes>& lineBytes);
  void Deliver(Call& call, const std::vector<uint8_t>& bytes);

  // DTMF (dtmf.cpp).
  void RaiseKey(Call& call, char key);

  // Callback call (callback_call.cpp).
  void CallbackDecision(const Call& ended);
  std::string CallbackNumber(const Call& ended) const;
  void CallbackTick(int64_t now);
  void PlaceCallback();

  EngineLink engine_;
  engine::LineEventHandler handler_;
  engine::CallLog callLog_;
  SipSettings settings_;

  std::thread thread_;
  std::jthread retryThread_;
  std::mutex queueLock_;  // mq_ against its end
  struct mqueue* mq_ = nullptr;
  std::atomic<bool> running_{false};
  std::atomic<uint16_t> localPort_{0};
  std::atomic<bool> listening_{false};

  // The back end's thread only.
  struct sip* sip_ = nullptr;
  struct sipsess_sock* sessionSocket_ = nullptr;
  struct sip_lsnr* listener_ = nullptr;
  struct sip_lsnr* strayResponses_ = nullptr;
  struct udp_helper* junkGuard_ = nullptr;  // on the UDP transport's socket, once a message showed it
  struct sipreg* registration_ = nullptr;
  struct dnsc* dns_ = nullptr;
  struct tls* tls_ = nullptr;
  TlsCheck tlsCheck_;
  std::unique_ptr<NextHops> hops_;  // made before libre's thread needs it, then shared with the retry thread
  struct tmr* tickTimer_ = nullptr;
  struct tmr* stopTimer_ = nullptr;
  std::string localAddress_;
  std::vector<std::string> registrarAddresses_;  // addresses INVITEs are taken from
  bool registrationReported_ = false;
  bool registered_ = false;  // EV_LINE_UP raised, EV_LINE_DOWN not since
  int retryMs_ = kFirstRetryMs;
  bool stopping_ = false;
  bool sipExited_ = false;
  RateLimit refusals_;
  std::unique_ptr<PathKeeper> pathKeeper_;
  PublicAddress publicAddress_;
  std::unique_ptr<MessageLamp> lamp_;
  std::map<engine::CallId, std::unique_ptr<Call>> calls_;
  engine::CallId nextCallId_ = 1;
  std::vector<std::unique_ptr<Call>> ended_;  // freed on the next tick, outside libre's handlers
  int64_t callbackAtMs_ = -1;
  std::string callbackNumber_;

  // Each call's audio, for the engine's threads.
  std::mutex audioLock_;
  std::map<engine::CallId, std::shared_ptr<CallAudio>> audio_;
};

// The text of an error number.
std::string ErrorText(int err);
// The text of one of libre's pointer-length strings.
std::string PlText(const struct pl& text);

// libre's handlers of a session and of authentication, `arg` being the line
// (incoming_call.cpp); incoming calls, the callback and the registration share them.
int AuthHandler(char** user, char** password, const char* realm, void* arg);
int OfferHandler(struct mbuf** answer, const struct sip_msg* msg, void* arg);
int AnswerHandler(const struct sip_msg* msg, void* arg);
void EstablishedHandler(const struct sip_msg* msg, void* arg);
void InfoHandler(struct sip* sip, const struct sip_msg* msg, void* arg);
void CloseHandler(int err, const struct sip_msg* msg, void* arg);

}  // namespace parlavo::sip
