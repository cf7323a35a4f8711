/*
 * Simulates the network side of a CAPI 2.0 controller for a back end on loopback TCP. It answers
 * library function frames, parses and checks CAPI messages, moves calls through their phases and
 * streams audio at line pace. The accept thread, one reader thread per connection and the
 * line-clock thread all work under mu_, and so do the public control methods. Each indication is
 * kept in pending_ by message number so that its response can be matched and checked. Protocol
 * breaches are counted and logged as violations, and the connection stays open.
 */
#include "tools/exchange/exchange.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>

#include "tools/exchange/line_audio.h"
#include "tools/exchange/rcapi_socket.h"

namespace parlavo::exchange {

using namespace parlavo::capi;
using namespace std::chrono_literals;

namespace {

// Library functions of the rcapi module: body[4] is the function, body[5] 0xFF.
constexpr uint8_t kFunctionMark = 0xFF;
constexpr uint8_t kRegister = 0xF2;
constexpr uint8_t kGetProfile = 0xE0;
constexpr uint8_t kGetManufacturer = 0xFA;
constexpr uint8_t kGetVersion = 0xFC;
constexpr uint8_t kGetSerialNumber = 0xFE;

// Info and reason values placed in CONFs and DISCONNECT_INDs; 0 means success.
constexpr uint16_t kInfoOk = 0;
constexpr uint16_t kInfoAlertAlreadySent = 0x0003;
constexpr uint16_t kInfoWrongState = 0x2001;
constexpr uint16_t kInfoIllegalIdent = 0x2002;
constexpr uint16_t kReasonNormalClearing = 0x3490;
constexpr uint16_t kReasonNoAnswer = 0x3493;

// The line clock wakes every 5 ms, so audio sending and playout advance in steps of about that
// much real time.
constexpr auto kTick = 5ms;
constexpr auto kMissingRespLimit = 5s;   // an unanswered DATA_B3_IND after this is a violation
constexpr auto kDisconnectReqWait = 2s;  // after the caller's hang-up, for the back end's DISCONNECT_REQ
constexpr double kOutgoingAnswerSeconds = 0.5;
// A call's block size starts at 160 bytes and grows with the script speed, up to 2048 bytes (see
// NewCall).
constexpr size_t kMinBlockBytes = 160;
constexpr size_t kMaxBlockBytes = 2048;

const Bytes kBcSpeech{0x80, 0x90, 0xA3};
const Bytes kBcDigital{0x88, 0x90};
const Bytes kHlcTelephony{0x91, 0x81};
// In CONNECT_IND, CIP 2 gets the digital bearer capability and CIP 16 also gets the telephony HLC.
// Every other CIP gets the speech bearer and an empty HLC.
constexpr int kCipDigital = 2;
constexpr int kCipTelephony = 16;

// The reply's command byte is the function plus one and its subcommand is the mark, followed by
// `data`. The length word is written last, over the whole body, and the other header fields stay
// zero.
Bytes FunctionReply(uint8_t function, const Bytes& data) {
  Bytes body(kHeaderBytes);
  body[kOffsetCommand] = static_cast<uint8_t>(function + 1);
  body[kOffsetSubcommand] = kFunctionMark;
  body.insert(body.end(), data.begin(), data.end());
  PutWord(body.data(), static_cast<uint16_t>(body.size()));
  return body;
}

// A 64-byte profile; every byte from offset 20 onward stays zero.
Bytes Profile() {
  Bytes p(64);
  PutWord(&p[0], 1);             // controllers
  PutWord(&p[2], 2);             // B channels
  PutDword(&p[4], 0x00000001);   // global options: internal controller
  PutDword(&p[8], 0x00000003);   // B1: 64 kbit/s HDLC and bit-transparent
  PutDword(&p[12], 0x00000003);  // B2: X.75 and transparent
  PutDword(&p[16], 0x00000001);  // B3: transparent
  return p;
}

// Fractional seconds, so that phase times can be scaled by the script speed.
double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

struct Exchange::Connection {
  int fd = -1;
  std::thread reader;
};

struct Exchange::Call : LineCall {
  // Ringing, then Active after CONNECT_ACTIVE, then Connected once CONNECT_B3_ACTIVE is answered,
  // then B3Down once DISCONNECT_B3_IND is out. After that comes B3Released or Clearing
  // (DISCONNECT_IND sent), and finally Ended on DISCONNECT_RESP.
  enum class Phase { kRinging, kActive, kConnected, kB3Down, kB3Released, kClearing, kEnded };
  // One DATA_B3_REQ waiting for its CONF: the message number and handle the CONF needs, and how
  // many payload bytes are still to be played out.
  struct Queued {
    uint16_t number;
    uint16_t handle;
    size_t left;
  };

  uint32_t plci = 0;
  uint32_t ncci = 0;
  Phase phase = Phase::kRinging;
  Clock::time_point phaseSince;
  // Set once the back end has sent DISCONNECT_REQ, so OnDisconnectB3Resp goes straight on to
  // DISCONNECT_IND instead of waiting.
  bool productDisconnect = false;
  size_t blockBytes = kMinBlockBytes;
  // Audio to the back end.
  Clock::time_point connectedAt;
  // Bytes of script audio or silence sent so far. SendAudio compares this with what is due since
  // connectedAt.
  size_t sent = 0;
  // Handles run from 1 to 65535 and skip 0 when they wrap.
  uint16_t nextHandle = 1;
  // DATA_B3_IND handles still awaiting DATA_B3_RESP, each with its send time for the overdue
  // check. Its size is capped by windowBlocks_.
  std::map<uint16_t, Clock::time_point> unanswered;
  // Audio from the back end, played out at line pace.
  std::deque<Queued> queue;
  bool playing = false;
  Clock::time_point lastPlay;
  // Line time, counted in bytes, that passed with nothing queued to play. It is reported as a gap
  // when the next block arrives.
  double underrunBytes = 0;

  void Enter(Phase p) {
    phase = p;
    phaseSince = Clock::now();
  }
  // script.speed scales every line rate: at speed 2, audio moves at twice kLineBytesPerSecond.
  double BytesPerSecond() const { return kLineBytesPerSecond * script.speed; }
};

Exchange::Exchange(ExchangeOptions options) : options_(std::move(options)), calls_(options_.logDir, log_, changed_) {
  log_.Open(options_.logDir);
}

Exchange::~Exchange() { Stop(); }

bool Exchange::Start(std::string& error) {
  port_ = options_.port;
  listenFd_ = ListenLoopback(port_, error);
  if (listenFd_ < 0) return false;
  log_.Line("LISTENING 127.0.0.1:" + std::to_string(port_));
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  clockThread_ = std::thread([this] { LineClockLoop(); });
  return true;
}

// stopping_ is set and the connections are shut under the lock, so readers and waiters see it at
// once; then accepting stops. Readers are joined before the clock thread, and files are closed
// only after every thread has ended. A second call, or a call made before Start, returns at once.
void Exchange::Stop() {
  std::vector<std::shared_ptr<Connection>> connections;
  {
    std::lock_guard lock(mu_);
    if (stopping_ || listenFd_ < 0) return;
    stopping_ = true;
    changed_.notify_all();  // ends the waits of the control connection
    connections = connections_;
    for (auto& c : connections) shutdown(c->fd, SHUT_RDWR);
  }
  shutdown(listenFd_, SHUT_RDWR);
  if (acceptThread_.joinable()) acceptThread_.join();
  close(listenFd_);
  {
    std::lock_guard lock(mu_);
    connections = connections_;  // none are added any more
  }
  for (auto& c : connections) {
    if (c->reader.joinable()) c->reader.join();
    close(c->fd);
  }
  if (clockThread_.joinable()) clockThread_.join();
  calls_.CloseFiles();
  log_.Line("STOPPED");
}

void Exchange::AcceptLoop() {
  for (;;) {
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    std::lock_guard lock(mu_);
    // A failed accept before Stop is retried. Once stopping_ is set, any new socket is closed and
    // the loop ends.
    if (fd < 0 || stopping_) {
      if (fd >= 0) close(fd);
      if (stopping_) return;
      continue;
    }
    auto connection = std::make_shared<Connection>();
    connection->fd = fd;
    // The reader starts while mu_ is held, so its first lock waits until the connection is in
    // connections_, where a later register frame looks for it.
    connection->reader = std::thread([this, connection] { ReadLoop(connection); });
    connections_.push_back(connection);
  }
}

void Exchange::ReadLoop(std::shared_ptr<Connection> connection) {
  while (auto body = ReadFrame(connection->fd)) {
    std::lock_guard lock(mu_);
    // Library function frames are answered on any connection, registered or not.
    if (body->size() >= kHeaderBytes && (*body)[kOffsetSubcommand] == kFunctionMark) {
      HandleFunction(*connection, *body);
      continue;
    }
    if (connection != app_) {
      Violation("CAPI message on a connection without registration: " + Hex(*body));
      continue;
    }
    // The part logged as the message is what the header's length field covers, capped at the frame
    // size. Anything after it is payload, and only its size is logged. A body shorter than 2 bytes
    // logs as empty.
    const size_t length = body->size() >= 2 ? std::min<size_t>(GetWord(body->data()), body->size()) : 0;
    log_.MessageLine('<', Bytes(body->begin(), body->begin() + static_cast<std::ptrdiff_t>(length)),
                     body->size() - length);
    std::string error;
    const auto message = ParseMessage(body->data(), body->size(), error);
    if (!message) {
      Violation("malformed message: " + error + ": " + Hex(*body));
      continue;
    }
    // The last ApplID seen is reused for the DATA_B3 CONFs that the clock thread sends later.
    applId_ = message->applId;
    HandleMessage(*message);
  }
  std::lock_guard lock(mu_);
  // Only the end of the registered connection clears calls; other connections end silently.
  if (connection == app_) ConnectionLost();
}

// Ends every open call as ended by "line", drops all awaited responses and forgets the listen
// state, so the next registration starts from nothing.
void Exchange::ConnectionLost() {
  log_.Line("RELEASED: the application's connection closed");
  for (auto& [id, call] : calls_)
    if (call->phase != Call::Phase::kEnded) EndCall(*call, "line");
  pending_.clear();
  app_.reset();
  listening_ = false;
  cipMask_ = 0;
  changed_.notify_all();
}

void Exchange::HandleFunction(Connection& connection, const Bytes& body) {
  const uint8_t function = body[kOffsetCommand];
  log_.Line("< FUNCTION " + Hex(body));
  Bytes reply;
  if (function == kRegister) {
    // The word at offset 16 sets how many DATA_B3_INDs may be unanswered at once, and 0 is raised
    // to 1. A shorter frame keeps the previous window.
    if (body.size() >= 18) windowBlocks_ = std::max<size_t>(1, GetWord(&body[16]));
    // Registering makes this connection the application and replaces any earlier one.
    for (auto& c : connections_)
      if (c.get() == &connection) app_ = c;
    ++registrations_;
    reply = FunctionReply(function, {0, 0});
    changed_.notify_all();
  } else if (function == kGetProfile) {
    reply = FunctionReply(function, {0, 0});
    const Bytes profile = Profile();
    reply.insert(reply.end(), profile.begin(), profile.end());
    // The length is written again because the profile was appended after FunctionReply set it.
    PutWord(reply.data(), static_cast<uint16_t>(reply.size()));
  } else if (function == kGetManufacturer) {
    // The name follows one leading zero byte; the rest of the 65 bytes stay zero.
    Bytes text(65);
    const std::string name = "Parlavo simulated exchange";
    std::copy(name.begin(), name.end(), text.begin() + 1);
    reply = FunctionReply(function, text);
  } else if (function == kGetVersion) {
    Bytes version(17);
    PutDword(&version[1], 2);  // CAPI 2.0, exchange version 1.0
    PutDword(&version[9], 1);
    reply = FunctionReply(function, version);
  } else if (function == kGetSerialNumber) {
    reply = FunctionReply(function, {0, '0', '0', '0', '0', '0', '0', '1', 0});
  } else {
    Violation("unknown library function " + Hex(body));
    return;
  }
  log_.Line("> FUNCTION " + Hex(reply));
  WriteFrame(connection.fd, reply);
}

void Exchange::HandleMessage(const Message& m) {
  // The command goes in the high byte and the subcommand in the low byte, so each request gets its
  // own case.
  const int key = (m.command << 8) | m.subcommand;
  switch (key) {
    case (CAPI_LISTEN << 8) | CAPI_REQ:
      return OnListenReq(m);
    case (CAPI_ALERT << 8) | CAPI_REQ:
      return OnAlertReq(m);
    case (CAPI_CONNECT << 8) | CAPI_REQ:
      return OnConnectReq(m);
    case (CAPI_CONNECT_B3 << 8) | CAPI_REQ:
      return OnConnectB3Req(m);
    case (CAPI_DATA_B3 << 8) | CAPI_REQ:
      return OnDataB3Req(m);
    case (CAPI_DISCONNECT << 8) | CAPI_REQ:
      return OnDisconnectReq(m);
    default:
      break;
  }
  // Requests without a handler here get only a log note and no answer.
  if (m.subcommand != CAPI_RESP) return log_.Line("NOTE " + m.Name() + " is not simulated; no answer");
  const auto pending = TakePending(m);
  if (!pending) return;
  Call& call = *calls_.Find(pending->callId);
  // Commands with codes from CAPI_CONNECT_B3 upward are treated as B3 messages addressed by NCCI;
  // the others are addressed by PLCI.
  const bool b3 = m.command >= CAPI_CONNECT_B3;
  const uint32_t expected = b3 ? call.ncci : call.plci;
  // A mismatch is only logged as a violation; the pending entry has already been removed.
  if (m.params[0].value != expected) {
    char text[96];
    std::snprintf(text, sizeof text, " addresses 0x%08x, its indication 0x%08x", m.params[0].value, expected);
    return Violation(m.Name() + text);
  }
  switch (m.command) {
    case CAPI_CONNECT:
      return OnConnectResp(m, call);
    case CAPI_CONNECT_ACTIVE:
      return OnConnectActiveResp(call);
    case CAPI_CONNECT_B3:
      return OnConnectB3Resp(m, call);
    case CAPI_CONNECT_B3_ACTIVE:
      // Both the send clock and the playout clock start here, so audio is due from this moment.
      call.Enter(Call::Phase::kConnected);
      call.connectedAt = call.lastPlay = Clock::now();
      call.report.connected = true;
      return;
    case CAPI_DATA_B3:
      return OnDataB3Resp(m, *pending);
    case CAPI_DISCONNECT_B3:
      return OnDisconnectB3Resp(call);
    case CAPI_DISCONNECT:
      return OnDisconnectResp(call);
    default:
      return log_.Line("NOTE " + m.Name() + " accepted");
  }
}

std::optional<Exchange::Pending> Exchange::TakePending(const Message& m) {
  const auto it = pending_.find(m.number);
  // A number with no entry, or one that answers a different command, is a violation. The entry is
  // removed only when it matches.
  if (it == pending_.end() || it->second.command != m.command) {
    Violation(m.Name() + " with message number " + std::to_string(m.number) + " answers no indication waiting for it");
    return std::nullopt;
  }
  const Pending p = it->second;
  pending_.erase(it);
  return p;
}

void Exchange::OnListenReq(const Message& m) {
  const uint32_t controller = m.params[0].value;
  // Only controller 1 is known; the bits above the low seven are ignored.
  const bool known = (controller & 0x7F) == 1;
  if (known) {
    cipMask_ = m.params[2].value;
    // A mask of 0 means the back end stops listening.
    listening_ = cipMask_ != 0;
    log_.Line("LISTEN cip_mask=" + std::to_string(cipMask_));
  }
  SendConf(std::move(Conf(m).Dword(controller).Word(known ? kInfoOk : kInfoIllegalIdent)));
  changed_.notify_all();
}

void Exchange::OnAlertReq(const Message& m) {
  Call* call = FindCall(m.params[0].value, false);
  uint16_t info = kInfoIllegalIdent;
  if (call && call->phase == Call::Phase::kRinging) {
    // Only a ringing call can be alerted. A repeated ALERT_REQ is confirmed with the already-sent
    // info, and any other case with the illegal-ident info.
    info = call->report.alerted ? kInfoAlertAlreadySent : kInfoOk;
    call->report.alerted = true;
  }
  SendConf(std::move(Conf(m).Dword(m.params[0].value).Word(info)));
}

void Exchange::OnConnectReq(const Message& m) {
  const uint32_t controller = m.params[0].value;
  if ((controller & 0x7F) != 1) return SendConf(std::move(Conf(m).Dword(controller).Word(kInfoIllegalIdent)));
  // The call uses the script stored by the "outgoing" command and rings until Tick answers it or
  // gives up.
  Call& call = NewCall(outgoingScript_, true);
  const Bytes& called = m.params[2].content;
  // The first content byte is dropped and the rest is kept as the called number. The calling
  // number is logged as hex.
  if (!called.empty()) call.report.called.assign(called.begin() + 1, called.end());
  call.report.calling = Hex(m.params[3].content);
  log_.Line("CALL " + std::to_string(call.Id()) + " outgoing to=" + call.report.called +
            " calling=" + call.report.calling + " cip=" + std::to_string(m.params[1].value));
  SendConf(std::move(Conf(m).Dword(call.plci).Word(kInfoOk)));
}

void Exchange::OnConnectResp(const Message& m, Call& call) {
  // A reject value of 0 accepts the call. Any other value refuses it, and DISCONNECT_IND with
  // reason 0 follows.
  call.report.reject = static_cast<int>(m.params[1].value);
  if (call.phase != Call::Phase::kRinging)
    return log_.Line("NOTE CONNECT_RESP for call " + std::to_string(call.Id()) + " after it was cleared");
  if (call.report.reject == 0) {
    SendInd(std::move(Ind(CAPI_CONNECT_ACTIVE).Dword(call.plci).Empty().Empty().Empty()), call.Id());
    call.Enter(Call::Phase::kActive);
    return;
  }
  call.SetEndedBy("refused");
  SendDisconnectInd(call, 0);
}

void Exchange::OnConnectActiveResp(Call& call) {
  // For incoming calls the exchange opens B3 itself. For outgoing calls it waits for the back
  // end's CONNECT_B3_REQ.
  if (!call.report.outgoing) SendInd(std::move(Ind(CAPI_CONNECT_B3).Dword(call.ncci).Empty()), call.Id());
}

void Exchange::OnConnectB3Req(const Message& m) {
  Call* call = FindCall(m.params[0].value, false);
  if (!call || call->phase != Call::Phase::kActive || !call->report.outgoing)
    return SendConf(std::move(Conf(m).Dword(m.params[0].value).Word(kInfoWrongState)));
  SendConf(std::move(Conf(m).Dword(call->ncci).Word(kInfoOk)));
  SendInd(std::move(Ind(CAPI_CONNECT_B3_ACTIVE).Dword(call->ncci).Empty()), call->Id());
}

void Exchange::OnConnectB3Resp(const Message& m, Call& call) {
  // A value of 0 accepts the B3 connection. Any other value ends the call as ended by the product.
  if (m.params[1].value == 0) {
    SendInd(std::move(Ind(CAPI_CONNECT_B3_ACTIVE).Dword(call.ncci).Empty()), call.Id());
    return;
  }
  call.SetEndedBy("product");
  SendDisconnectInd(call, 0);
}

void Exchange::OnDataB3Req(const Message& m) {
  const uint16_t handle = static_cast<uint16_t>(m.params[3].value);
  Call* call = FindCall(m.params[0].value, true);
  // Data for a call that is not Connected is refused with a wrong-state CONF and is neither
  // written nor counted.
  if (!call || call->phase != Call::Phase::kConnected) {
    SendConf(std::move(Conf(m).Dword(m.params[0].value).Word(handle).Word(kInfoWrongState)));
    return;
  }
  if (call->received) std::fwrite(m.payload.data(), 1, m.payload.size(), call->received);
  call->report.bytesReceived += m.payload.size();
  // The gap is the line time that passed with nothing to play. For example, underrunBytes equal to
  // a tenth of kLineBytesPerSecond is reported as 100 ms.
  if (call->underrunBytes > 0) {
    const double ms = call->underrunBytes * 1000 / kLineBytesPerSecond;
    call->report.gaps++;
    call->report.gapMs += ms;
    log_.Line("GAP call=" + std::to_string(call->Id()) + " ms=" + std::to_string(static_cast<int>(ms)) +
              " after=" + std::to_string(call->report.bytesReceived - m.payload.size()));
    call->underrunBytes = 0;
  }
  // Playout of a new stream starts now, so the time before its first block does not count as
  // underrun.
  if (!call->playing) call->lastPlay = Clock::now();
  call->playing = true;
  // This block's CONF is held back until PlayReceived has played its bytes out, which paces the
  // back end to line speed.
  call->queue.push_back({m.number, handle, m.payload.size()});
}

void Exchange::OnDataB3Resp(const Message& m, const Pending& pending) {
  Call& call = *calls_.Find(pending.callId);
  const auto handle = static_cast<uint16_t>(m.params[1].value);
  if (handle != pending.handle) {
    Violation("DATA_B3_RESP for unknown handle " + std::to_string(handle) + " (message " + std::to_string(m.number) +
              " carried handle " + std::to_string(pending.handle) + ")");
    return;
  }
  call.unanswered.erase(handle);
}

void Exchange::OnDisconnectReq(const Message& m) {
  Call* call = FindCall(m.params[0].value, false);
  if (!call) return SendConf(std::move(Conf(m).Dword(m.params[0].value).Word(kInfoIllegalIdent)));
  // A call that is already clearing gets the wrong-state info and nothing else.
  const bool clearing = call->phase == Call::Phase::kClearing;
  SendConf(std::move(Conf(m).Dword(call->plci).Word(clearing ? kInfoWrongState : kInfoOk)));
  if (clearing) return;
  call->SetEndedBy("product");
  call->productDisconnect = true;
  // With B3 up, B3 is taken down first, and OnDisconnectB3Resp then sends DISCONNECT_IND. A call
  // in B3Down gets it the same way, when its DISCONNECT_B3_RESP arrives.
  switch (call->phase) {
    case Call::Phase::kRinging:
    case Call::Phase::kActive:
    case Call::Phase::kB3Released:
      return SendDisconnectInd(*call, 0);
    case Call::Phase::kConnected:
      return TakeDownB3(*call);
    default:
      return;
  }
}

void Exchange::OnDisconnectB3Resp(Call& call) {
  // Blocks still unanswered when B3 goes down are reported together and then forgotten.
  if (!call.unanswered.empty()) {
    std::string handles;
    for (const auto& [handle, when] : call.unanswered) handles += " " + std::to_string(handle);
    Violation("missing DATA_B3_RESP for handle(s)" + handles + " of call " + std::to_string(call.Id()));
    call.unanswered.clear();
  }
  if (call.productDisconnect) return SendDisconnectInd(call, 0);
  // After a hang-up by the caller, the back end has kDisconnectReqWait to send its own
  // DISCONNECT_REQ before Tick sends DISCONNECT_IND.
  call.Enter(Call::Phase::kB3Released);
}

void Exchange::OnDisconnectResp(Call& call) { EndCall(call, "network"); }

void Exchange::LineClockLoop() {
  for (;;) {
    std::this_thread::sleep_for(kTick);
    std::lock_guard lock(mu_);
    if (stopping_) return;
    const auto now = Clock::now();
    for (auto& [id, call] : calls_)
      if (call->phase != Call::Phase::kEnded) Tick(*call, now);
  }
}

void Exchange::Tick(Call& call, Clock::time_point now) {
  // Phase time is scaled by the script speed, so at speed 2 a 4-second ring ends after 2 real
  // seconds.
  const double inPhase = Seconds(now - call.phaseSince) * call.script.speed;
  switch (call.phase) {
    case Call::Phase::kRinging:
      // An outgoing call whose script answers is connected after half a scaled second. Otherwise
      // the call ends after ringSeconds, with the no-answer reason for outgoing calls and normal
      // clearing for incoming ones.
      if (call.report.outgoing && call.script.answer && inPhase >= kOutgoingAnswerSeconds) {
        SendInd(std::move(Ind(CAPI_CONNECT_ACTIVE).Dword(call.plci).Empty().Empty().Empty()), call.Id());
        call.Enter(Call::Phase::kActive);
      } else if (inPhase >= call.script.ringSeconds) {
        call.SetEndedBy(call.report.outgoing ? "unanswered" : "caller");
        SendDisconnectInd(call, call.report.outgoing ? kReasonNoAnswer : kReasonNormalClearing);
      }
      return;
    case Call::Phase::kConnected:
      PlayReceived(call, now);
      // At most one overdue handle is reported per tick, because erasing ends the loop; any others
      // are reported on later ticks.
      for (const auto& [handle, when] : call.unanswered)
        if (now - when > kMissingRespLimit) {
          Violation("missing DATA_B3_RESP for handle " + std::to_string(handle) + " of call " +
                    std::to_string(call.Id()));
          call.unanswered.erase(handle);
          break;
        }
      // The amount due is connected time multiplied by rate: after 0.5 s at 16000 bytes per
      // second, 8000 bytes are due.
      SendAudio(call, static_cast<size_t>(Seconds(now - call.connectedAt) * call.BytesPerSecond()));
      return;
    case Call::Phase::kB3Released:
      if (now - call.phaseSince > kDisconnectReqWait) SendDisconnectInd(call, kReasonNormalClearing);
      return;
    default:
      return;
  }
}

void Exchange::SendAudio(Call& call, size_t due) {
  const CallScript& s = call.script;
  // hangupAfter >= 0 gives an end in line bytes at the unscaled rate. kHangupAtEnd ends the call
  // with the script audio. Any other value sends without end.
  const size_t end = s.hangupAfter >= 0              ? static_cast<size_t>(s.hangupAfter * kLineBytesPerSecond)
                     : s.hangupAfter == kHangupAtEnd ? s.audio.size()
                                                     : SIZE_MAX;
  // Sending stops when everything due has been sent, or when the window of unanswered blocks is
  // full; it resumes as responses free handles.
  while (call.sent < std::min(due, end) && call.unanswered.size() < windowBlocks_) {
    // The last block is shortened so that it ends exactly at `end`.
    const size_t count = std::min(call.blockBytes, end - call.sent);
    // Past the script audio the block is silence, and a block that straddles the end of the audio
    // is part audio and part silence.
    Bytes block(count, SilenceLineByte());
    if (call.sent < s.audio.size()) {
      const size_t n = std::min(count, s.audio.size() - call.sent);
      std::copy_n(s.audio.begin() + static_cast<std::ptrdiff_t>(call.sent), n, block.begin());
    }
    const uint16_t handle = call.nextHandle++;
    if (call.nextHandle == 0) call.nextHandle = 1;
    call.unanswered[handle] = Clock::now();
    SendInd(
        std::move(Ind(CAPI_DATA_B3).Dword(call.ncci).Dword(0).Word(static_cast<uint16_t>(count)).Word(handle).Word(0)),
        call.Id(), handle, block);
    call.sent += count;
    call.report.bytesSent += count;
  }
  // Once everything up to `end` is both due and sent, the caller hangs up by taking B3 down. The
  // call then leaves Connected, so this happens only once.
  if (call.sent >= end && due >= end) {
    call.SetEndedBy("caller");
    TakeDownB3(call);
  }
}

void Exchange::PlayReceived(Call& call, Clock::time_point now) {
  // The budget is the line bytes that elapsed since the last tick. A block is confirmed only when
  // its last byte has been played, and leftover budget counts as underrun only when the queue has
  // run dry.
  double budget = Seconds(now - call.lastPlay) * call.BytesPerSecond();
  call.lastPlay = now;
  if (!call.playing) return;
  while (budget >= 1 && !call.queue.empty()) {
    auto& block = call.queue.front();
    const size_t take = std::min(block.left, static_cast<size_t>(budget));
    block.left -= take;
    budget -= static_cast<double>(take);
    if (block.left > 0) break;
    SendDataB3Conf(call, block.number, block.handle);
    call.queue.pop_front();
  }
  if (call.queue.empty()) call.underrunBytes += budget;
}

void Exchange::SendDataB3Conf(const Call& call, uint16_t number, uint16_t handle) {
  SendConf(
      std::move(MessageWriter(CAPI_DATA_B3, CAPI_CONF, number, applId_).Dword(call.ncci).Word(handle).Word(kInfoOk)));
}

void Exchange::TakeDownB3(Call& call) {
  // Queued blocks are confirmed at once, unplayed, so that no DATA_B3_REQ is left without its
  // CONF.
  for (const auto& block : call.queue) SendDataB3Conf(call, block.number, block.handle);
  call.queue.clear();
  SendInd(std::move(Ind(CAPI_DISCONNECT_B3).Dword(call.ncci).Word(0).Empty()), call.Id());
  call.Enter(Call::Phase::kB3Down);
}

void Exchange::SendDisconnectInd(Call& call, uint16_t reason) {
  SendInd(std::move(Ind(CAPI_DISCONNECT).Dword(call.plci).Word(reason)), call.Id());
  call.Enter(Call::Phase::kClearing);
}

void Exchange::EndCall(Call& call, const std::string& endedBy) {
  call.Enter(Call::Phase::kEnded);
  calls_.End(call, endedBy);
}

void Exchange::SendInd(MessageWriter&& writer, int callId, uint16_t handle, const Bytes& payload) {
  const Bytes message = writer.Finish();
  // Each indication waits here for its response, keyed by message number. A later indication with
  // the same number replaces the entry.
  pending_[GetWord(&message[kOffsetMessageNumber])] = {message[kOffsetCommand], callId, handle};
  Send(message, payload);
}

void Exchange::SendConf(MessageWriter&& writer) { Send(writer.Finish(), {}); }

void Exchange::Send(const Bytes& message, const Bytes& payload) {
  log_.MessageLine('>', message, payload.size());
  // Without a registered application, the message is logged but not sent.
  if (!app_) return;
  Bytes body = message;
  body.insert(body.end(), payload.begin(), payload.end());
  WriteFrame(app_->fd, body);
}

void Exchange::Violation(const std::string& text) {
  ++violations_;
  log_.Line("ERROR " + text);
  if (options_.onViolation) options_.onViolation(text);
}

Exchange::Call* Exchange::FindCall(uint32_t ident, bool byNcci) {
  for (auto& [id, call] : calls_)
    if (call->phase != Call::Phase::kEnded && (byNcci ? call->ncci : call->plci) == ident) return call.get();
  return nullptr;
}

Exchange::Call& Exchange::NewCall(const CallScript& script, bool outgoing) {
  Call& call = calls_.Add(script);
  // The PLCI has 1 in its low byte and a running count above it, with 0 skipped when the count
  // wraps; the NCCI adds bit 16. For example, count 3 gives PLCI 0x301 and NCCI 0x10301.
  call.plci = 1 | (static_cast<uint32_t>(nextPlci_++) << 8);
  if (nextPlci_ == 0) nextPlci_ = 1;
  call.ncci = call.plci | 0x10000;
  call.report.outgoing = outgoing;
  // For example, speed 4 gives 640-byte blocks. Speeds below 1 still use 160 bytes, and speeds
  // above 12.8 are capped at 2048.
  call.blockBytes =
      std::clamp<size_t>(static_cast<size_t>(kMinBlockBytes * script.speed), kMinBlockBytes, kMaxBlockBytes);
  call.Enter(Call::Phase::kRinging);
  return call;
}

int Exchange::PlaceCall(const CallScript& script, std::string& error) {
  std::lock_guard lock(mu_);
  // Bit 0 of the CIP mask accepts every CIP; otherwise the bit for the call's CIP must be set.
  // CIPs of 32 and above are never accepted.
  const bool wanted = script.cip < 32 && ((cipMask_ & 1) || (cipMask_ & (1u << script.cip)));
  if (!app_ || !listening_ || !wanted) return error = "no application listens for CIP " + std::to_string(script.cip), 0;
  Call& call = NewCall(script, false);
  log_.Line("CALL " + std::to_string(call.Id()) + " incoming from=" + script.from + " to=" + script.to +
            " cip=" + std::to_string(script.cip) + " audio=" + std::to_string(script.audio.size()));
  const bool digital = script.cip == kCipDigital;
  SendInd(std::move(Ind(CAPI_CONNECT)
                        .Dword(call.plci)
                        .Word(static_cast<uint16_t>(script.cip))
                        .Struct(CalledPartyNumber(script))
                        .Struct(CallingPartyNumber(script))
                        .Empty()
                        .Empty()
                        .Struct(digital ? kBcDigital : kBcSpeech)
                        .Empty()
                        .Struct(script.cip == kCipTelephony ? kHlcTelephony : Bytes{})
                        .Empty()),
          call.Id());
  return call.Id();
}

void Exchange::SetOutgoingScript(const CallScript& script) {
  std::lock_guard lock(mu_);
  outgoingScript_ = script;
}

void Exchange::HangUp(int id) {
  std::lock_guard lock(mu_);
  Call* found = calls_.Find(id);
  if (!found) return;
  Call& call = *found;
  call.SetEndedBy("caller");
  // A connected call takes B3 down first, and a ringing or active call gets DISCONNECT_IND at
  // once. In later phases only the ended-by mark changes.
  if (call.phase == Call::Phase::kConnected)
    TakeDownB3(call);
  else if (call.phase == Call::Phase::kRinging || call.phase == Call::Phase::kActive)
    SendDisconnectInd(call, kReasonNormalClearing);
}

bool Exchange::WaitListening(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mu_);
  // Returns false both on timeout and on Stop, although stopping also wakes the wait.
  return changed_.wait_for(lock, timeout, [this] { return listening_ || stopping_; }) && listening_;
}

std::optional<CallReport> Exchange::WaitCallEnded(int id, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mu_);
  return calls_.WaitEnded(lock, id, timeout, [this] { return stopping_; });
}

std::optional<CallReport> Exchange::Report(int id) {
  std::lock_guard lock(mu_);
  return calls_.Report(id);
}

ExchangeStatus Exchange::Status() {
  std::lock_guard lock(mu_);
  return {app_ != nullptr, listening_, cipMask_, registrations_, violations_};
}

}  // namespace parlavo::exchange
