#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "config/config_store.h"
#include "platform/clock.h"
#include "sip/libre.h"
// For dbg_init only: libre's debug header wants a module name and level.
#define DEBUG_MODULE "parlavo_sip"
#define DEBUG_LEVEL 0
#include <re_dbg.h>
#include "sip/sip_internal.h"
#include "sip/sip_line.h"

namespace parlavo::sip {
namespace {

using config::CfgRead;
namespace keys = config::keys;

constexpr int kStopGraceMs = 2000;  // for the unregistration and the BYE to be answered
constexpr uint32_t kTransactionTableSize = 32;

void QueueHandler(int id, void* data, void* arg) {
  static_cast<SipLine*>(arg)->OnQueued(id, static_cast<engine::CallId>(reinterpret_cast<uintptr_t>(data)));
}
void TickHandler(void* arg) { static_cast<SipLine*>(arg)->OnTick(); }
void StopGuard(void*) { re_cancel(); }
void SipExit(void* arg) { static_cast<SipLine*>(arg)->OnSipClosed(); }
void ConnectHandler(const struct sip_msg* msg, void* arg) { static_cast<SipLine*>(arg)->OnInvite(msg); }
bool RequestHandler(const struct sip_msg* msg, void* arg) {
  return !static_cast<SipLine*>(arg)->AdmitRequest(msg);
}

// Responses to no request of the line, which libre would report on
// standard error one line each: anyone can send them, so they end here.
bool SwallowStrayResponse(const struct sip_msg*, void*) { return true; }

// Datagrams libre's SIP transport cannot decode, which it would report on
// standard error one line each (past its debug output): dropped before it
// sees them. STUN and what decodes go on to libre.
bool DropUndecodable(struct sa*, struct mbuf* mb, void*) {
  if (mb->end <= 4) return false;  // libre ignores these quietly
  const size_t pos = mb->pos;
  struct stun_unknown_attr unknown;
  struct stun_msg* stun = nullptr;
  const bool isStun = stun_msg_decode(&stun, mb, &unknown) == 0;
  mem_deref(stun);
  mb->pos = pos;
  if (isStun) return false;
  struct sip_msg* msg = nullptr;
  const int err = sip_msg_decode(&msg, mb);
  mem_deref(msg);
  mb->pos = pos;
  return err != 0;
}

bool SendUnchanged(int*, struct sa*, struct mbuf*, void*) { return false; }

// libre's global start (random numbers, OpenSSL), once per process; each
// back end thread then has a loop of its own. libre's warnings stay quiet:
// anyone can send the malformed packets they are about.
int StartLibre() {
  static std::once_flag once;
  static int result = 0;
  std::call_once(once, [] {
    dbg_init(DBG_ERR, DBG_NONE);
    result = libre_init();
  });
  return result;
}

// The local address of the route toward `address` (a UDP socket connected
// to it sends nothing); empty when there is none.
std::string LocalAddressToward(const std::string& address) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), "5060", &hints, &found) != 0) return {};
  std::string local;
  for (addrinfo* a = found; a && local.empty(); a = a->ai_next) {
    char text[NI_MAXHOST];
    const int fd = socket(a->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_storage own{};
    socklen_t length = sizeof own;
    if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length) == 0 &&
        getnameinfo(reinterpret_cast<sockaddr*>(&own), length, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
      local = text;
    if (fd >= 0) close(fd);
  }
  freeaddrinfo(found);
  return local;
}

}  // namespace

std::string ErrorText(int err) { return std::strerror(err); }

std::unique_ptr<engine::LineDriver> MakeSipLine() { return std::make_unique<SipLine>(engine::DefaultEngineLink()); }

SipLine::SipLine(EngineLink engine) : engine_(std::move(engine)) {}

SipLine::~SipLine() { LineClose(); }

int SipLine::LineOpen(engine::LineEventHandler handler) {
  handler_ = std::move(handler);
  callLog_.Open(CfgRead(keys::kFilenameLog));
  std::string problem;
  std::string passwordProblem;
  settings_ = ReadSipSettings(problem, passwordProblem);
  if (!problem.empty()) {
    RaiseText(engine::EV_FATAL, problem + "\nShutting down.");
    return 1;
  }
  if (!passwordProblem.empty()) RaiseText(engine::EV_ERROR, passwordProblem);
  if (settings_.transport == "tls" && !settings_.tlsVerify)
    RaiseText(engine::EV_WARNING, std::string(kPrefix) +
                                      "sip_tls_verify is 0: the registrar's certificate is not checked, so anyone on "
                                      "the way can pose as it.");
  std::promise<std::string> started;
  std::future<std::string> result = started.get_future();
  running_ = true;
  thread_ = std::thread([this, promise = std::move(started)]() mutable { Run(std::move(promise)); });
  const std::string error = result.get();
  if (error.empty()) return 0;
  thread_.join();
  running_ = false;
  RaiseText(engine::EV_FATAL, error + "\nShutting down.");
  return 1;
}

int SipLine::LineClose() {
  if (thread_.joinable()) {
    Post(kQueueStop);
    if (thread_.get_id() == std::this_thread::get_id())
      thread_.detach();  // closed from inside a line event: the loop ends by itself
    else
      thread_.join();
  }
  running_ = false;
  callLog_.Close();
  return 0;
}

int SipLine::LineListen(int enable) {
  listening_ = enable != 0;
  return 0;
}

std::shared_ptr<CallAudio> SipLine::AudioOf(engine::CallId call) {
  std::lock_guard lock(audioLock_);
  const auto found = audio_.find(call);
  return found == audio_.end() ? nullptr : found->second;
}

bool SipLine::CallIsConnected(engine::CallId call) {
  const auto audio = AudioOf(call);
  return audio && audio->connected;
}

bool SipLine::CallHasAudio(engine::CallId call) {
  const auto audio = AudioOf(call);
  return audio && audio->rxFill != 0;
}

void SipLine::CallResetAudio(engine::CallId call) {
  const auto audio = AudioOf(call);
  if (!audio) return;
  {
    std::lock_guard lock(audio->rxLock);
    audio->rxFill = 0;
  }
  audio->tx.Clear();
}

size_t SipLine::CallReadAudio(engine::CallId call, uint8_t* buffer) {
  const auto audio = AudioOf(call);
  if (!audio || !audio->connected) return 0;
  std::lock_guard lock(audio->rxLock);
  const size_t count = audio->rxFill;
  std::memcpy(buffer, audio->rx.data(), count);
  audio->rxFill = 0;
  return count;
}

void SipLine::CallWriteAudio(engine::CallId call, const uint8_t* bytes, size_t count) {
  const auto audio = AudioOf(call);
  if (!audio || !audio->connected) return;
  audio->tx.Push(std::span<const uint8_t>(bytes, count));  // a full window drops the block, as on CAPI
}

void SipLine::CallStartRecordTimer(engine::CallId call) { Post(kQueueRecordTimer, call); }

void SipLine::CallHangUp(engine::CallId call) { Post(kQueueHangUp, call); }

void SipLine::Post(int id, engine::CallId call) {
  std::lock_guard lock(queueLock_);
  if (mq_) mqueue_push(mq_, id, reinterpret_cast<void*>(static_cast<uintptr_t>(call)));
}

void SipLine::Raise(int code, const void* payload) {
  if (handler_) handler_(code, payload);
}

void SipLine::Raise(const Call& call, int code, const void* payload) {
  if (handler_) handler_(call.id, code, payload);
}

Call* SipLine::Find(engine::CallId call) {
  const auto found = calls_.find(call);
  return found == calls_.end() ? nullptr : found->second.get();
}

bool SipLine::HasRoomForCall() const {
  return calls_.size() + (callbackAtMs_ >= 0 ? 1 : 0) < static_cast<size_t>(settings_.maxCalls);
}

bool SipLine::CallbackInProgress() const {
  if (callbackAtMs_ >= 0) return true;
  return std::any_of(calls_.begin(), calls_.end(), [](const auto& entry) { return entry.second->outgoing; });
}

void SipLine::RaiseText(int code, const std::string& text) { Raise(code, text.c_str()); }

int64_t SipLine::Now() const { return os::TickMs(); }

void SipLine::Run(std::promise<std::string> started) {
  re_thread_init();
  std::string error = Setup();
  const bool ok = error.empty();
  started.set_value(std::move(error));
  if (ok) re_main(nullptr);
  Teardown();
  re_thread_close();
}

std::string SipLine::Setup() {
  const std::string p = kPrefix;
  if (const int err = StartLibre()) return p + "libre could not start: " + ErrorText(err);
  tickTimer_ = new struct tmr;
  stopTimer_ = new struct tmr;
  tmr_init(tickTimer_);
  tmr_init(stopTimer_);
  {
    std::lock_guard lock(queueLock_);
    if (const int err = mqueue_alloc(&mq_, QueueHandler, this)) return p + "no message queue: " + ErrorText(err);
  }
  char domain[64] = "";
  struct sa servers[4];
  uint32_t serverCount = 4;
  const std::string& dnsServer = settings_.dnsServer;
  if (!dnsServer.empty()) {  // names in dialogs (Record-Route, Contact) are asked there too
    const bool valid = sa_set_str(&servers[0], dnsServer.c_str(), 53) == 0 ||
                       sa_decode(&servers[0], dnsServer.data(), dnsServer.size()) == 0;
    serverCount = valid ? 1 : 0;
  } else if (dns_srv_get(domain, sizeof domain, servers, &serverCount) != 0)
    serverCount = 0;
  if (serverCount > 0) dnsc_alloc(&dns_, nullptr, servers, serverCount);
  if (const int err = sip_alloc(&sip_, dns_, kTransactionTableSize, kTransactionTableSize, kTransactionTableSize,
                                "Parlavo/3.50", SipExit, this))
    return p + "the SIP stack could not start: " + ErrorText(err);
  if (std::string error = AddTransport(); !error.empty()) return error;
  if (sip_listen(&listener_, sip_, true, RequestHandler, this) != 0 ||
      sip_listen(&strayResponses_, sip_, false, SwallowStrayResponse, this) != 0 ||
      sipsess_listen(&sessionSocket_, sip_, 32, ConnectHandler, this) != 0)
    return p + "the SIP stack could not listen.";
  StartNatTraversal();
  if (std::string error = StartMessageLamp(); !error.empty()) return error;
  Register();
  return {};
}

// libre keeps its UDP transport's socket to itself; a message that came
// through it shows it, and the guard against junk datagrams goes on it.
void SipLine::GuardAgainstJunk(const struct sip_msg* msg) {
  if (junkGuard_ || !msg || msg->tp != SIP_TRANSP_UDP || !msg->sock) return;
  udp_register_helper(&junkGuard_, static_cast<struct udp_sock*>(msg->sock), 0, SendUnchanged, DropUndecodable,
                      nullptr);
}

std::string SipLine::StartMessageLamp() {
  lamp_ = std::make_unique<MessageLamp>(
      sip_, LampAccount{settings_.user, AccountUri(), settings_.authUser, settings_.password, settings_.outboundProxy});
  std::string warning;
  std::string error = lamp_->Start(warning);
  if (!warning.empty()) RaiseText(engine::EV_WARNING, warning);
  return error;
}

std::string SipLine::AddTransport() {
  const std::string p = kPrefix;
  const bool proxy = !settings_.outboundProxy.empty();
  hops_ = std::make_unique<NextHops>(proxy ? settings_.outboundProxy : settings_.registrar, proxy, settings_.transport,
                                     settings_.dnsServer);
  if (std::string problem = hops_->Resolve(); !problem.empty()) return p + problem;
  if (proxy)  // calls may come from the registrar itself too
    registrarAddresses_ = DnsLookup(settings_.dnsServer).Addresses(HostOf(UriHostPort(settings_.registrar)));
  const std::string first = hops_->Addresses().front();
  localAddress_ = LocalAddressToward(first);
  if (!settings_.localAddress.empty()) localAddress_ = settings_.localAddress;
  if (localAddress_.empty()) return p + "No local address leads to " + hops_->Host() + " (" + first + ").";
  hops_->KeepFamilyOf(localAddress_);
  RememberServerAddresses();
  struct sa local;
  if (sa_set_str(&local, localAddress_.c_str(), settings_.localPort) != 0)
    return p + "\"" + localAddress_ + "\" is no local address (sip_local_address).";
  enum sip_transp transport = SIP_TRANSP_UDP;
  int err = 0;
  if (settings_.transport == "tcp") {
    transport = SIP_TRANSP_TCP;
    err = sip_transp_add(sip_, transport, &local);
  } else if (settings_.transport == "tls") {
    transport = SIP_TRANSP_TLS;
    err = tls_alloc(&tls_, TLS_METHOD_SSLV23, nullptr, nullptr);
    if (!err) err = tlsCheck_.Setup(tls_, hops_->Host(), settings_.tlsVerify);
    if (!err) err = sip_transp_add(sip_, transport, &local, tls_);
  } else {
    err = sip_transp_add(sip_, transport, &local);
  }
  if (err)
    return p + "Cannot use " + localAddress_ + " port " + std::to_string(settings_.localPort) + " (" +
           settings_.transport + "): " + ErrorText(err);
  struct sa bound;
  if (sip_transp_laddr(sip_, &bound, transport, nullptr) == 0) localPort_ = sa_port(&bound);
  return {};
}

void SipLine::OnQueued(int id, engine::CallId callId) {
  Call* call = Find(callId);
  switch (id) {
    case kQueueHangUp:
      if (call) EndCall(*call);
      return;
    case kQueueRecordTimer:
      if (call) call->recordDeadlineMs = Now() + int64_t{call->recordLimit} * 1000 + kRecordLimitExtraMs;
      return;
    case kQueueStop:
      return BeginStop();
    case kQueueRegister:
      return Register();
    case kQueueDropRegistration:  // a failed one, so that libre does not retry it on its own schedule,
      // or one whose path was lost (its removal is sent before the new registration)
      registration_ = static_cast<struct sipreg*>(mem_deref(registration_));
      if (pathKeeper_) pathKeeper_->Stop();
      return;
    default:
      return;
  }
}

// Every 20 ms while a call runs or a callback waits, and when the next
// packet of a call is due: the answer delay, the packet clock, the media
// time-out, the record limit and the callback wait.
void SipLine::ArmTick() {
  if (stopping_) return;
  if (calls_.empty() && callbackAtMs_ < 0 && ended_.empty()) return;
  const int64_t now = Now();
  int64_t delay = kPacketMs;
  for (const auto& [id, call] : calls_)
    if (call->phase == Phase::kConnected) delay = std::min(delay, call->clock.NextDueMs() - now);
  tmr_start(tickTimer_, static_cast<uint64_t>(std::max<int64_t>(delay, 1)), TickHandler, this);
}

void SipLine::OnTick() {
  ended_.clear();
  const int64_t now = Now();
  std::vector<engine::CallId> ids;
  for (const auto& [id, call] : calls_) ids.push_back(id);
  // A call may end on the way (hang-up, limit, time-out); it is looked up anew each step.
  for (const engine::CallId id : ids) {
    if (Call* call = Find(id)) RingTick(*call, now);
    if (Call* call = Find(id); call && call->phase == Phase::kConnected) MediaTick(*call, now);
    if (Call* call = Find(id)) RecordTick(*call, now);
  }
  CallbackTick(now);
  ArmTick();
}

void SipLine::BeginStop() {
  if (stopping_) return;
  stopping_ = true;
  while (!calls_.empty()) EndCall(*calls_.begin()->second);
  ended_.clear();  // sends the BYE now: no tick follows
  callbackAtMs_ = -1;
  tmr_cancel(tickTimer_);
  retryThread_.request_stop();
  if (lamp_) lamp_->Stop();
  registration_ = static_cast<struct sipreg*>(mem_deref(registration_));  // unregisters
  pathKeeper_.reset();
  publicAddress_.Stop();
  sessionSocket_ = static_cast<struct sipsess_sock*>(mem_deref(sessionSocket_));
  listener_ = static_cast<struct sip_lsnr*>(mem_deref(listener_));
  strayResponses_ = static_cast<struct sip_lsnr*>(mem_deref(strayResponses_));
  junkGuard_ = static_cast<struct udp_helper*>(mem_deref(junkGuard_));  // before its socket goes
  sip_close(sip_, false);  // SipExit follows once the last transaction is done
  tmr_start(stopTimer_, kStopGraceMs, StopGuard, this);
}

void SipLine::OnSipClosed() {
  sipExited_ = true;
  re_cancel();
}

void SipLine::Teardown() {
  if (retryThread_.joinable()) {
    retryThread_.request_stop();
    retryThread_.join();
  }
  ended_.clear();
  calls_.clear();
  {
    std::lock_guard lock(audioLock_);
    audio_.clear();
  }
  lamp_.reset();
  registration_ = static_cast<struct sipreg*>(mem_deref(registration_));
  pathKeeper_.reset();
  publicAddress_.Stop();
  sessionSocket_ = static_cast<struct sipsess_sock*>(mem_deref(sessionSocket_));
  listener_ = static_cast<struct sip_lsnr*>(mem_deref(listener_));
  strayResponses_ = static_cast<struct sip_lsnr*>(mem_deref(strayResponses_));
  junkGuard_ = static_cast<struct udp_helper*>(mem_deref(junkGuard_));  // before its socket goes
  if (sip_ && !stopping_) {
    sip_close(sip_, true);
    mem_deref(sip_);
  } else if (sip_) {
    if (!sipExited_) sip_close(sip_, true);  // the grace ran out: what is left is cut off
    if (sipExited_) mem_deref(sip_);
  }
  sip_ = nullptr;
  dns_ = static_cast<struct dnsc*>(mem_deref(dns_));
  tls_ = static_cast<struct tls*>(mem_deref(tls_));
  if (tickTimer_) tmr_cancel(tickTimer_);
  if (stopTimer_) tmr_cancel(stopTimer_);
  delete tickTimer_;
  delete stopTimer_;
  tickTimer_ = stopTimer_ = nullptr;
  {
    std::lock_guard lock(queueLock_);
    mq_ = static_cast<struct mqueue*>(mem_deref(mq_));
  }
}

}  // namespace parlavo::sip
