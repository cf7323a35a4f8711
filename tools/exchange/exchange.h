#pragma once
// The simulated exchange: the network side of CAPI 2.0 behind the real
// libcapi20, as the TCP peer of its remote-CAPI module (rcapi) on 127.0.0.1.
// It answers the library's own requests (register, profile, manufacturer,
// version, serial number), offers incoming calls, takes outgoing ones, moves
// audio on the B channel at 8000 bytes per second times the call's speed,
// logs every message in hex, and reports every protocol violation of the
// back end (malformed message, response with a wrong message number,
// DATA_B3_RESP for an unknown handle, a missing DATA_B3_RESP).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/exchange/call_script.h"
#include "tools/exchange/call_table.h"
#include "tools/exchange/capi_message.h"
#include "tools/exchange/exchange_log.h"

namespace parlavo::exchange {

struct ExchangeOptions {
  int port = 0;        // CAPI port on 127.0.0.1; 0 picks a free one
  std::string logDir;  // exchange.log and received audio; empty: none
  // Called (under the exchange's lock) with the text of every violation.
  std::function<void(const std::string&)> onViolation;
};

struct ExchangeStatus {
  bool registered = false;
  bool listening = false;
  uint32_t cipMask = 0;
  int registrations = 0;
  int violations = 0;
};

class Exchange {
 public:
  explicit Exchange(ExchangeOptions options);
  ~Exchange();
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  bool Start(std::string& error);
  void Stop();
  int port() const { return port_; }

  // Offers an incoming call; its id, or 0 with a reason.
  int PlaceCall(const CallScript& script, std::string& error);
  // How the called party of the back end's outgoing calls behaves.
  void SetOutgoingScript(const CallScript& script);
  // The caller of a connected call hangs up now.
  void HangUp(int id);

  bool WaitListening(std::chrono::milliseconds timeout);
  // Waits until call `id` exists and has ended.
  std::optional<CallReport> WaitCallEnded(int id, std::chrono::milliseconds timeout);
  std::optional<CallReport> Report(int id);
  ExchangeStatus Status();

 private:
  struct Call;
  struct Connection;
  struct Pending {
    uint8_t command = 0;  // of the indication awaiting its response
    int callId = 0;
    uint16_t handle = 0;  // DATA_B3_IND
  };
  using Clock = std::chrono::steady_clock;

  void AcceptLoop();
  void ReadLoop(std::shared_ptr<Connection> connection);
  void LineClockLoop();
  void HandleFunction(Connection& connection, const Bytes& body);
  void HandleMessage(const Message& m);
  void ConnectionLost();

  // Requests and responses of the back end.
  void OnListenReq(const Message& m);
  void OnAlertReq(const Message& m);
  void OnConnectReq(const Message& m);
  void OnConnectResp(const Message& m, Call& call);
  void OnConnectActiveResp(Call& call);
  void OnConnectB3Req(const Message& m);
  void OnConnectB3Resp(const Message& m, Call& call);
  void OnDataB3Req(const Message& m);
  void OnDataB3Resp(const Message& m, const Pending& pending);
  void OnDisconnectReq(const Message& m);
  void OnDisconnectB3Resp(Call& call);
  void OnDisconnectResp(Call& call);
  // The response's message number must name a pending indication of its command.
  std::optional<Pending> TakePending(const Message& m);

  // Line time of a call: audio both ways, hang-ups, ringing.
  void Tick(Call& call, Clock::time_point now);
  void SendAudio(Call& call, size_t due);
  void PlayReceived(Call& call, Clock::time_point now);
  // Sends DISCONNECT_B3_IND, after confirming the audio still queued.
  void TakeDownB3(Call& call);
  void SendDataB3Conf(const Call& call, uint16_t number, uint16_t handle);
  void SendDisconnectInd(Call& call, uint16_t reason);
  void EndCall(Call& call, const std::string& endedBy);

  // Sends an indication (noted as awaiting its response) or a confirmation.
  void SendInd(MessageWriter&& writer, int callId, uint16_t handle = 0, const Bytes& payload = {});
  void SendConf(MessageWriter&& writer);
  void Send(const Bytes& message, const Bytes& payload);
  MessageWriter Ind(uint8_t command) { return MessageWriter(command, capi::CAPI_IND, nextNumber_++, applId_); }
  MessageWriter Conf(const Message& req) { return MessageWriter(req.command, capi::CAPI_CONF, req.number, applId_); }

  void Violation(const std::string& text);
  Call* FindCall(uint32_t plciOrNcci, bool byNcci);
  Call& NewCall(const CallScript& script, bool outgoing);

  ExchangeOptions options_;
  ExchangeLog log_;
  int port_ = 0;
  int listenFd_ = -1;
  bool stopping_ = false;
  std::thread acceptThread_;
  std::thread clockThread_;
  std::vector<std::shared_ptr<Connection>> connections_;

  std::mutex mu_;
  std::condition_variable changed_;
  std::shared_ptr<Connection> app_;  // the registered application's connection
  uint16_t applId_ = 1;
  size_t windowBlocks_ = 7;  // MaxBDataBlocks of the registration
  uint32_t cipMask_ = 0;
  bool listening_ = false;
  int registrations_ = 0;
  int violations_ = 0;
  uint16_t nextNumber_ = 1;
  uint8_t nextPlci_ = 1;
  std::map<uint16_t, Pending> pending_;
  CallTable<Call> calls_;
  CallScript outgoingScript_;
};

}  // namespace parlavo::exchange
