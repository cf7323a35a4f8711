#include <netinet/in.h>

#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "sip/libre.h"
#include "sip/payload_codec.h"
#include "sip/sip_internal.h"

namespace parlavo::sip {
namespace {

constexpr uint8_t kPtPcmu = 0;
constexpr uint8_t kPtPcma = 8;

void RtpHandler(const struct sa* source, const struct rtp_header* header, struct mbuf* payload, void* arg) {
  Call& call = *static_cast<Call*>(arg);
  call.line.OnRtp(call, source, header, payload);
}
void RtcpHandler(const struct sa*, struct rtcp_msg*, void*) {}


// Whether the peer offers (or answered) the static payload type `id`
// ("8" PCMA, "0" PCMU), which needs no rtpmap line.
bool PeerHas(const struct sdp_media* media, const char* id) {
  if (!sa_port(sdp_media_raddr(media))) return false;
  const struct sdp_format* format = sdp_media_format(media, false, id, -1, nullptr, -1, -1);
  return format && format->sup;
}

}  // namespace

// An RTP port from the range, and our SDP: PCMA, PCMU, telephone events, 20 ms.
bool SipLine::OpenMedia(Call& call) {
  struct sa local;
  if (sa_set_str(&local, localAddress_.c_str(), 0) != 0) return false;
  int err = rtp_listen(&call.rtp, IPPROTO_UDP, &local, settings_.rtpPortMin, settings_.rtpPortMax, true, RtpHandler,
                       RtcpHandler, &call);
  struct sa advertised = local;  // behind NAT, the address the far end can reach
  if (sa_set_str(&advertised, MediaAddress().c_str(), 0) != 0) advertised = local;
  err = err ? err : sdp_session_alloc(&call.sdp, &advertised);
  err = err ? err : sdp_media_add(&call.media, call.sdp, "audio", sa_port(rtp_local(call.rtp)), "RTP/AVP");
  err = err ? err : sdp_format_add(nullptr, call.media, false, "8", "PCMA", 8000, 1, nullptr, nullptr, nullptr, false, nullptr);
  err = err ? err : sdp_format_add(nullptr, call.media, false, "0", "PCMU", 8000, 1, nullptr, nullptr, nullptr, false, nullptr);
  err = err ? err
            : sdp_format_add(nullptr, call.media, false, "101", "telephone-event", 8000, 1, nullptr, nullptr, nullptr,
                             false, "0-15");
  err = err ? err : sdp_media_set_lattr(call.media, true, "ptime", "20");
  return err == 0;
}

// An offer without SDP (late offer) is answered with our offer in the 200.
bool SipLine::TakeOffer(Call& call, struct mbuf* body) {
  if (!body || mbuf_get_left(body) == 0) {
    call.offerSent = true;
    return true;
  }
  call.offerSent = false;
  return sdp_decode(call.sdp, body, true) == 0 && ChooseCodec(call);
}

bool SipLine::TakeAnswer(Call& call, struct mbuf* body) {
  call.offerSent = false;
  return body && mbuf_get_left(body) > 0 && sdp_decode(call.sdp, body, false) == 0 && ChooseCodec(call);
}

// PCMA when the peer has it, else PCMU; only the codec chosen is answered.
// The peer's direction says whether audio flows each way (hold).
bool SipLine::ChooseCodec(Call& call) {
  const bool pcma = PeerHas(call.media, "8");
  if (!pcma && !PeerHas(call.media, "0")) return false;
  call.codec = pcma ? Codec::kPcma : Codec::kPcmu;
  if (struct sdp_format* other = sdp_media_format(call.media, true, pcma ? "0" : "8", -1, nullptr, -1, -1))
    other->sup = false;
  const struct sdp_format* events = sdp_media_rformat(call.media, "telephone-event");
  call.eventPt = events ? events->pt : -1;
  // libre keeps the peer's direction as seen from our side: its sendonly is our recvonly.
  const enum sdp_dir allowed = sdp_media_rdir(call.media);
  call.sending = (allowed & SDP_SENDONLY) && sa_isset(sdp_media_raddr(call.media), SA_ALL);
  call.receiving = (allowed & SDP_RECVONLY) != 0;
  call.latched = false;
  return true;
}

struct mbuf* SipLine::EncodeSdp(Call& call, bool offer) {
  struct mbuf* body = nullptr;
  return sdp_encode(&body, call.sdp, offer) == 0 ? body : nullptr;
}

// A re-INVITE (hold, resume, another codec), or one without SDP that asks
// for our offer. A refused offer keeps the call as it was (libre answers 488).
int SipLine::OnOffer(Call& call, struct mbuf** answer, const struct sip_msg* msg) {
  const bool hasBody = msg->mb && mbuf_get_left(msg->mb) > 0;
  if (hasBody && (sdp_decode(call.sdp, msg->mb, true) != 0 || !ChooseCodec(call))) return EPROTO;
  call.offerSent = !hasBody;
  *answer = EncodeSdp(call, !hasBody);
  return *answer ? 0 : ENOMEM;
}

int SipLine::OnAnswer(Call& call, const struct sip_msg* msg) { return TakeAnswer(call, msg->mb) ? 0 : EPROTO; }

void SipLine::StartMedia(Call& call) {
  const int64_t now = Now();
  call.clock.Start(now);
  call.lastRtpMs = now;
  call.jitter.Reset();
  call.events.Reset();
  call.txTimestamp = rand_u32();
}

// Received RTP: the first source after the answer (or a new offer) is
// latched and the stream taken from it only (a peer behind NAT or with
// several addresses sends from another address than its SDP names).
// Telephone events become keys, audio goes through the jitter buffer to
// the engine as line bytes.
void SipLine::OnRtp(Call& call, const struct sa* source, const struct rtp_header* header, struct mbuf* payload) {
  if (call.phase != Phase::kConnected || !call.audio->connected) return;
  static_assert(sizeof(struct sa) <= sizeof(call.source));
  if (!call.latched) {
    call.source.fill(0);
    std::memcpy(call.source.data(), source, sizeof(struct sa));
    call.latched = true;
  } else if (!sa_cmp(reinterpret_cast<const struct sa*>(call.source.data()), source, SA_ALL)) {
    return;
  }
  call.lastRtpMs = Now();
  if (!call.ssrcKnown || call.ssrc != header->ssrc) call.jitter.Reset();
  call.ssrcKnown = true;
  call.ssrc = header->ssrc;
  const std::span<const uint8_t> bytes(mbuf_buf(payload), mbuf_get_left(payload));
  if (call.eventPt >= 0 && header->pt == call.eventPt) {
    call.jitter.PutEmpty(header->seq);
    if (const char key = call.events.Feed(header->ts, bytes)) RaiseKey(call, key);
  } else if ((header->pt == kPtPcma && call.codec == Codec::kPcma) ||
             (header->pt == kPtPcmu && call.codec == Codec::kPcmu)) {
    std::array<uint8_t, JitterBuffer::kMaxPacketBytes> line;
    const size_t count = std::min(bytes.size(), line.size());
    for (size_t i = 0; i < count; ++i)
      line[i] = call.codec == Codec::kPcma ? LineOfPcma(bytes[i]) : LineOfPcmu(bytes[i]);
    call.jitter.PutAudio(header->seq, header->ts, std::span<const uint8_t>(line.data(), count));
  } else {
    call.jitter.PutEmpty(header->seq);  // comfort noise and the like: the gap becomes silence
  }
  std::vector<uint8_t> audio;
  call.jitter.Drain(audio);
  if (!audio.empty()) call.ticksWithoutAudio = 0;
  Deliver(call, audio);
}

void SipLine::Deliver(Call& call, const std::vector<uint8_t>& bytes) {
  CallAudio& audio = *call.audio;
  if (bytes.empty() || !audio.connected) return;
  bool overflow = false;
  {
    std::lock_guard lock(audio.rxLock);
    if (audio.rxFill + bytes.size() >= audio.rx.size()) {
      audio.rxFill = 0;
      overflow = true;
    } else {
      std::copy(bytes.begin(), bytes.end(), audio.rx.begin() + static_cast<ptrdiff_t>(audio.rxFill.load()));
      audio.rxFill += bytes.size();
    }
  }
  if (overflow) RaiseText(engine::EV_WARNING, std::string(kPrefix) + "Buffer Overflow");
  else Raise(call, engine::EV_AUDIO_IN);
}

// The packets due now, one per 20 ms; each block of the engine's window
// that a packet completes frees its place (EV_TX_READY). On hold the
// stream is kept in time but not sent. Then: packets held for a missing
// one are given up after 60 ms without audio, and a call without RTP for
// sip_media_timeout seconds (the caller vanished) is hung up.
void SipLine::MediaTick(Call& call, int64_t now) {
  int skipped = 0;
  const int due = call.clock.Due(now, skipped);
  call.txTimestamp += static_cast<uint32_t>(skipped) * kPacketBytes;
  const std::shared_ptr<CallAudio> audio = call.audio;
  for (int i = 0; i < due && audio->connected; ++i) {
    std::array<uint8_t, kPacketBytes> packet;
    const int completed = audio->tx.TakePacket(packet);
    if (call.sending) SendPacket(call, packet);
    call.txTimestamp += kPacketBytes;
    for (int block = 0; block < completed && audio->connected; ++block) Raise(call, engine::EV_TX_READY);
  }
  if (!audio->connected) return;  // ended by the engine in answer to a block
  if (call.jitter.Held() > 0 && ++call.ticksWithoutAudio >= 3) {
    std::vector<uint8_t> held;
    call.jitter.Drain(held, true);
    Deliver(call, held);
  }
  if (call.receiving && now - call.lastRtpMs > int64_t{settings_.mediaTimeoutSeconds} * 1000) EndCall(call);
}

void SipLine::SendPacket(Call& call, const std::array<uint8_t, kPacketBytes>& lineBytes) {
  struct mbuf* packet = mbuf_alloc(RTP_HEADER_SIZE + kPacketBytes);
  if (!packet) return;
  packet->pos = RTP_HEADER_SIZE;
  for (const uint8_t line : lineBytes) mbuf_write_u8(packet, call.codec == Codec::kPcma ? PcmaOfLine(line) : PcmuOfLine(line));
  packet->pos = RTP_HEADER_SIZE;
  rtp_send(call.rtp, sdp_media_raddr(call.media), false, call.firstPacket,
           call.codec == Codec::kPcma ? kPtPcma : kPtPcmu, call.txTimestamp, packet);
  call.firstPacket = false;
  mem_deref(packet);
}

}  // namespace parlavo::sip
