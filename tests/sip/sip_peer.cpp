/*
 * Builds SIP requests as text, answers the back end's requests and carries RTP, all over two UDP
 * sockets that the constructor binds on the given address with ports the kernel picks. Dialog
 * gives each request its first line, Via, Max-Forwards, To, Call-ID and CSeq; each sending method
 * then splices a From header in before Call-ID and appends its own headers and body. WaitResponse
 * and WaitRequest read the SIP socket and answer, through Answer, each request other than ACK that
 * arrives while they wait. WaitResponse also keeps the To tag and the SDP's audio port, which
 * later in-dialog requests and SendRtp use. Invite resets cseq_ and toTag_, the state one call's
 * requests share.
 */
#include "tests/sip/sip_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>

namespace parlavo::sip::test {
namespace {

// Binding to port 0 lets the kernel choose a free port, which getsockname then reads back into
// `port`.
int BoundSocket(const char* ip, uint16_t& port) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  inet_pton(AF_INET, ip, &address.sin_addr);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

void SendTo(int fd, uint16_t port, const void* bytes, size_t count) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  sendto(fd, bytes, count, 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

// Yields true only when poll reports the one socket readable within the timeout; a timeout or a
// poll error both give false.
bool Readable(int fd, std::chrono::milliseconds timeout) {
  pollfd entry{fd, POLLIN, 0};
  return poll(&entry, 1, static_cast<int>(timeout.count())) == 1;
}

// Matches `name:` only at the start of the message or right after a CRLF, ignoring case, and
// returns the rest of that line after any spaces or tabs. For example, "CSeq: 2 BYE" gives "2
// BYE". The first match wins, and an absent header gives an empty string.
std::string Header(const std::string& message, const std::string& name) {
  std::smatch match;
  const std::regex pattern("(^|\r\n)" + name + ":[ \t]*([^\r\n]*)", std::regex::icase);
  return std::regex_search(message, match, pattern) ? match[2].str() : std::string();
}

}  // namespace

SipPeer::SipPeer(const char* address) {
  sipSocket_ = BoundSocket(address, sipPort_);
  rtpSocket_ = BoundSocket(address, rtpPort_);
}

SipPeer::~SipPeer() {
  close(sipSocket_);
  close(rtpSocket_);
}

void SipPeer::SendRaw(const std::string& bytes) { SendTo(sipSocket_, target_, bytes.data(), bytes.size()); }

// The branch joins the z9hG4bK prefix, the call ID, the method and the CSeq, so every request of a
// call gets its own branch. For example, call "c1" with INVITE 1 gives "z9hG4bKc1INVITE1", a value
// Cancel rebuilds. The To tag is added only for methods other than INVITE and only once a response
// has supplied one. There is no From header here; callers insert it.
std::string SipPeer::Dialog(const std::string& callId, const std::string& method, int cseq) {
  const std::string via = "SIP/2.0/UDP 127.0.0.1:" + std::to_string(sipPort_) + ";branch=z9hG4bK" + callId + method +
                          std::to_string(cseq) + ";rport";
  return method + " sip:" + requestUser + "@127.0.0.1:" + std::to_string(target_) + " SIP/2.0\r\nVia: " + via +
         "\r\nMax-Forwards: 70\r\nTo: <sip:parlavo@127.0.0.1>" + (method == "INVITE" || toTag_.empty() ? "" : ";tag=" + toTag_) +
         "\r\nCall-ID: " + callId + "\r\nCSeq: " + std::to_string(cseq) + " " + method + "\r\n";
}

void SipPeer::Invite(const std::string& callId, const std::string& from, const std::string& codecs,
                     const std::string& extraHeaders) {
  // A new call starts with no To tag and at CSeq 1, so a tag left over from an earlier call cannot
  // leak into this one.
  toTag_.clear();
  cseq_ = 1;
  const std::string sdp = codecs.empty() ? std::string() : Sdp(codecs, "sendrecv");
  std::string request = Dialog(callId, "INVITE", cseq_);
  // Replacing zero characters inserts the From line just before Call-ID. Its tag "peer" plus the
  // call ID is the same on every request the peer sends in this call.
  request.replace(request.find("Call-ID"), 0, "From: " + from + ";tag=peer" + callId + "\r\n");
  // extraHeaders is appended as it stands, so each header in it must end with CRLF to keep the
  // message well formed.
  request += "Contact: <sip:peer@127.0.0.1:" + std::to_string(sipPort_) + ">\r\n" + extraHeaders;
  if (!sdp.empty()) request += "Content-Type: application/sdp\r\n";
  request += "Content-Length: " + std::to_string(sdp.size()) + "\r\n\r\n" + sdp;
  SendRaw(request);
}

// The m= line offers rtpPort_ with the codec list exactly as given. The telephone-event attributes
// are added whenever the text 101 occurs in that list. The o= version is whatever cseq_ holds at
// the time of the call.
std::string SipPeer::Sdp(const std::string& codecs, const std::string& direction) const {
  std::string sdp = "v=0\r\no=- 1 " + std::to_string(cseq_) + " IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n" +
                    "m=audio " + std::to_string(rtpPort_) + " RTP/AVP " + codecs + "\r\n";
  if (codecs.find("101") != std::string::npos) sdp += "a=rtpmap:101 telephone-event/8000\r\na=fmtp:101 0-15\r\n";
  return sdp + "a=ptime:20\r\na=" + direction + "\r\n";
}

void SipPeer::ReInvite(const std::string& callId, const std::string& codecs, const std::string& direction) {
  const std::string sdp = Sdp(codecs, direction);
  // Sdp is called before cseq_ is incremented, so the offer's o= version is the CSeq of the
  // previous request, not of this one.
  std::string request = Dialog(callId, "INVITE", ++cseq_);
  request.replace(request.find("Call-ID"), 0, "From: <sip:peer@127.0.0.1>;tag=peer" + callId + "\r\n");
  request.replace(request.find("To: <sip:parlavo@127.0.0.1>") + 27, 0, ";tag=" + toTag_);
  request += "Contact: <sip:peer@127.0.0.1:" + std::to_string(sipPort_) + ">\r\nContent-Type: application/sdp\r\n";
  SendRaw(request + "Content-Length: " + std::to_string(sdp.size()) + "\r\n\r\n" + sdp);
}

void SipPeer::Ack(const std::string& callId) {
  std::string request = Dialog(callId, "ACK", cseq_);  // the CSeq of the INVITE it acknowledges
  request.replace(request.find("Call-ID"), 0, "From: <sip:peer@127.0.0.1>;tag=peer" + callId + "\r\n");
  SendRaw(request + "Content-Length: 0\r\n\r\n");
}

void SipPeer::Cancel(const std::string& callId) {
  // A CANCEL always uses CSeq 1, so it can match only the first INVITE of the call.
  std::string request = Dialog(callId, "CANCEL", 1);
  // CANCEL matches the INVITE's branch and carries no To tag.
  request = std::regex_replace(request, std::regex("branch=z9hG4bK" + callId + "CANCEL1"),
                               "branch=z9hG4bK" + callId + "INVITE1");
  // This strips every tag up to the end of its line, including a To tag Dialog may have added. It
  // runs before the From line is inserted, so the From tag survives.
  request = std::regex_replace(request, std::regex(";tag=[^\r]*"), "");
  request.replace(request.find("Call-ID"), 0, "From: <sip:peer@127.0.0.1>;tag=peer" + callId + "\r\n");
  SendRaw(request + "Content-Length: 0\r\n\r\n");
}

void SipPeer::Bye(const std::string& callId) {
  // Incrementing first gives a BYE after a plain INVITE the CSeq 2.
  std::string request = Dialog(callId, "BYE", ++cseq_);
  request.replace(request.find("Call-ID"), 0, "From: <sip:peer@127.0.0.1>;tag=peer" + callId + "\r\n");
  SendRaw(request + "Content-Length: 0\r\n\r\n");
}

void SipPeer::Info(const std::string& callId, const std::string& type, const std::string& body) {
  std::string request = Dialog(callId, "INFO", ++cseq_);
  request.replace(request.find("Call-ID"), 0, "From: <sip:peer@127.0.0.1>;tag=peer" + callId + "\r\n");
  SendRaw(request + "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

std::optional<std::string> SipPeer::ReceiveSip(std::chrono::milliseconds timeout) {
  if (!Readable(sipSocket_, timeout)) return std::nullopt;
  char buffer[65536];
  // One datagram is read per call, up to 64 KiB; a failed or empty read counts as nothing
  // received.
  const ssize_t n = recv(sipSocket_, buffer, sizeof buffer, 0);
  if (n <= 0) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(n));
}

// Requests of the back end: REGISTER gets 200, BYE and others 200 too.
void SipPeer::Answer(const std::string& request) {
  // Any REGISTER answer other than 200 is sent with the reason phrase "Refused", whatever the
  // code.
  const bool refused = request.starts_with("REGISTER") && registerAnswer != 200;
  std::string response = refused ? "SIP/2.0 " + std::to_string(registerAnswer) + " Refused\r\n" : "SIP/2.0 200 OK\r\n";
  // When viaReceived is set, it is appended to the copied Via as `received`. The NAT tests rely on
  // this to show the back end a different public address.
  response += "Via: " + Header(request, "Via") + (viaReceived.empty() ? "" : ";received=" + viaReceived) + "\r\n";
  for (const char* name : {"From", "To", "Call-ID", "CSeq"})
    response += std::string(name) + ": " + Header(request, name) + "\r\n";
  // Only an accepted REGISTER gets its Contact echoed back, with expires=600.
  if (request.starts_with("REGISTER") && !refused) response += "Contact: " + Header(request, "Contact") + ";expires=600\r\n";
  SendRaw(response + "Content-Length: 0\r\n\r\n");
}

int SipPeer::WaitResponse(const std::string& callId, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // The time left is recomputed on each pass, so the whole wait stays within `timeout` even while
  // requests are answered along the way.
  while (std::chrono::steady_clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    const std::optional<std::string> message = ReceiveSip(left);
    if (!message) return 0;
    if (!message->starts_with("SIP/2.0 ")) {
      if (!message->starts_with("ACK")) Answer(*message);
      continue;
    }
    // Responses belonging to other calls are dropped without being recorded.
    if (Header(*message, "Call-ID") != callId) continue;
    lastResponse_ = *message;
    // The status code starts right after "SIP/2.0 ". For example, "SIP/2.0 180 Ringing" gives 180.
    const int code = std::atoi(message->c_str() + 8);
    std::smatch match;
    const std::string to = Header(*message, "To");
    // toTag_ is overwritten by the tag of every response to this call that carries one, so later
    // requests use the latest tag.
    if (std::regex_search(to, match, std::regex(";tag=([^;>]+)"))) toTag_ = match[1].str();
    // This takes the first m=audio line anywhere in the message. A response without SDP leaves
    // remoteRtpPort_ unchanged.
    if (std::regex_search(*message, match, std::regex("m=audio ([0-9]+)")))
      remoteRtpPort_ = static_cast<uint16_t>(std::stoi(match[1].str()));
    return code;
  }
  return 0;
}

bool SipPeer::WaitRequest(const std::string& method, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    const std::optional<std::string> message = ReceiveSip(left);
    if (!message) return false;
    // Responses and ACKs are skipped without an answer. Any other request is answered before its
    // method is checked, so requests of other methods are answered too.
    if (message->starts_with("SIP/2.0 ") || message->starts_with("ACK")) continue;
    Answer(*message);
    if (message->starts_with(method + " ")) return true;
  }
  return false;
}

void SipPeer::SendRtp(const RtpPacket& packet) {
  // The first byte, 0x80, sets RTP version 2 with no padding, extension or CSRC. The second byte
  // holds the marker bit above a 7-bit payload type.
  std::vector<uint8_t> bytes = {0x80, static_cast<uint8_t>((packet.marker ? 0x80 : 0) | packet.pt),
                                static_cast<uint8_t>(packet.seq >> 8), static_cast<uint8_t>(packet.seq)};
  // The timestamp and then the SSRC are written big-endian by shifting 24, 16, 8 and 0, which
  // completes the 12-byte header.
  for (const uint32_t word : {packet.timestamp, packet.ssrc})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
  bytes.insert(bytes.end(), packet.payload.begin(), packet.payload.end());
  SendRtpRaw(bytes);
}

// The destination port stays 0 until a response with SDP has been seen or SetRemoteRtpPort has
// been called.
void SipPeer::SendRtpRaw(const std::vector<uint8_t>& bytes) { SendTo(rtpSocket_, remoteRtpPort_, bytes.data(), bytes.size()); }

std::optional<RtpPacket> SipPeer::ReceiveRtp(std::chrono::milliseconds timeout) {
  // Each skipped datagram starts a fresh wait of the full timeout, so discarded packets can
  // stretch the total wait.
  while (Readable(rtpSocket_, timeout)) {
    uint8_t buffer[2048];
    const ssize_t n = recv(rtpSocket_, buffer, sizeof buffer, 0);
    // RTCP packet types 200 to 204 mask to 72 to 76 under 0x7F; for example, 200 & 0x7F is 72.
    // This is why 72 and above are taken as RTCP.
    if (n < 12 || (buffer[1] & 0x7F) >= 72) continue;  // too short, or RTCP on the same port
    RtpPacket packet;
    packet.marker = buffer[1] & 0x80;
    packet.pt = buffer[1] & 0x7F;
    packet.seq = static_cast<uint16_t>(buffer[2] << 8 | buffer[3]);
    packet.timestamp = static_cast<uint32_t>(buffer[4]) << 24 | buffer[5] << 16 | buffer[6] << 8 | buffer[7];
    packet.ssrc = static_cast<uint32_t>(buffer[8]) << 24 | buffer[9] << 16 | buffer[10] << 8 | buffer[11];
    packet.payload.assign(buffer + 12, buffer + n);
    packet.arrived = std::chrono::steady_clock::now();
    return packet;
  }
  return std::nullopt;
}

}  // namespace parlavo::sip::test
