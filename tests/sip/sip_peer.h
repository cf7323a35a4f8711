#pragma once
// A home-made SIP and RTP peer on 127.0.0.1 for the SIP back end's tests and
// benchmark: it answers REGISTER as the registrar (200, no questions asked),
// calls the back end like a proxy would (INVITE, ACK, CANCEL, BYE, INFO),
// and sends and receives RTP. It shares our reading of the protocol, so the
// tests against real peers (baresip, kamailio) stay the measure; this one
// adds what they cannot: exact timing, loss, reordering and malformed input.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace parlavo::sip::test {

struct RtpPacket {
  uint8_t pt = 0;
  bool marker = false;
  uint16_t seq = 0;
  uint32_t timestamp = 0;
  uint32_t ssrc = 0;
  std::vector<uint8_t> payload;
  std::chrono::steady_clock::time_point arrived;
};

class SipPeer {
 public:
  explicit SipPeer(const char* address = "127.0.0.1");
  ~SipPeer();
  SipPeer(const SipPeer&) = delete;
  SipPeer& operator=(const SipPeer&) = delete;

  uint16_t SipPort() const { return sipPort_; }
  uint16_t RtpPort() const { return rtpPort_; }
  void SetTarget(uint16_t backEndSipPort) { target_ = backEndSipPort; }
  // The user of the request URI of requests to the back end (the number dialled).
  std::string requestUser = "parlavo";
  // The answer to REGISTER: 200, or a refusal such as 403.
  int registerAnswer = 200;
  // When set, answers add it to the Via as `received`: the back end stands behind a NAT.
  std::string viaReceived;

  // Sends a request or raw bytes to the back end's SIP port.
  void SendRaw(const std::string& bytes);
  // INVITE with an SDP offer of `codecs` (e.g. "8 0 101"); empty: no SDP.
  void Invite(const std::string& callId, const std::string& from, const std::string& codecs = "8 0 101",
              const std::string& extraHeaders = "");
  // A re-INVITE in the dialog with `codecs` and the SDP direction `direction` (sendonly: hold).
  void ReInvite(const std::string& callId, const std::string& codecs, const std::string& direction);
  void Ack(const std::string& callId);
  void Cancel(const std::string& callId);
  void Bye(const std::string& callId);
  void Info(const std::string& callId, const std::string& type, const std::string& body);

  // Waits for a response (any request is answered as the registrar would)
  // of the call, up to `timeout`; its status code, or 0.
  int WaitResponse(const std::string& callId, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Waits for a request of `method` from the back end (BYE, REGISTER); true when one came.
  bool WaitRequest(const std::string& method, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // The back end's RTP port from the last 200 OK's SDP (0 before).
  uint16_t RemoteRtpPort() const { return remoteRtpPort_; }
  void SetRemoteRtpPort(uint16_t port) { remoteRtpPort_ = port; }
  const std::string& LastResponse() const { return lastResponse_; }

  void SendRtp(const RtpPacket& packet);
  void SendRtpRaw(const std::vector<uint8_t>& bytes);
  std::optional<RtpPacket> ReceiveRtp(std::chrono::milliseconds timeout);

 private:
  std::optional<std::string> ReceiveSip(std::chrono::milliseconds timeout);
  void Answer(const std::string& request);
  std::string Dialog(const std::string& callId, const std::string& method, int cseq);
  std::string Sdp(const std::string& codecs, const std::string& direction) const;

  int sipSocket_ = -1;
  int rtpSocket_ = -1;
  uint16_t sipPort_ = 0;
  uint16_t rtpPort_ = 0;
  uint16_t target_ = 0;
  uint16_t remoteRtpPort_ = 0;
  std::string toTag_;
  std::string lastResponse_;
  int cseq_ = 1;
};

}  // namespace parlavo::sip::test
