// Fault injection: 100,000 mutated SIP and RTP packets (truncated, bytes
// flipped, inserted and repeated, lines doubled, lengths lying) at a running
// SIP back end with a call up. It must neither crash (the suite runs it under
// AddressSanitizer too) nor stop answering afterwards.

#include <random>

#include "tests/sip/sip_line_fixture.h"

namespace parlavo::sip::test {
namespace {

using namespace std::chrono_literals;

// The INVITE, BYE and INFO share the Call-ID fuzz1 with the call the test sets up. The 200 answers
// a REGISTER, and the OPTIONS stands alone.
const char* const kSipTemplates[] = {
    "INVITE sip:parlavo@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:5999;branch=z9hG4bKf1;rport\r\n"
    "From: \"x\" <sip:+49301@127.0.0.1>;tag=f1\r\nTo: <sip:parlavo@127.0.0.1>\r\nCall-ID: fuzz1\r\nCSeq: 1 INVITE\r\n"
    "Contact: <sip:f@127.0.0.1:5999>\r\nP-Asserted-Identity: <tel:+4930>\r\nContent-Type: application/sdp\r\n"
    "Content-Length: 128\r\n\r\nv=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
    "m=audio 5998 RTP/AVP 8 0 101\r\na=rtpmap:101 telephone-event/8000\r\na=sendonly\r\n",
    "BYE sip:parlavo@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:5999;branch=z9hG4bKf2\r\nFrom: <sip:a@b>;tag=f1\r\n"
    "To: <sip:parlavo@127.0.0.1>;tag=t\r\nCall-ID: fuzz1\r\nCSeq: 2 BYE\r\nContent-Length: 0\r\n\r\n",
    "INFO sip:parlavo@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:5999;branch=z9hG4bKf3\r\nFrom: <sip:a@b>;tag=f1\r\n"
    "To: <sip:parlavo@127.0.0.1>;tag=t\r\nCall-ID: fuzz1\r\nCSeq: 3 INFO\r\nContent-Type: application/dtmf-relay\r\n"
    "Content-Length: 24\r\n\r\nSignal=5\r\nDuration=160\r\n",
    "SIP/2.0 200 OK\r\nVia: SIP/2.0/UDP 127.0.0.1:5060;branch=z9hG4bKx\r\nFrom: <sip:parlavo@127.0.0.1>;tag=1\r\n"
    "To: <sip:parlavo@127.0.0.1>;tag=2\r\nCall-ID: reg\r\nCSeq: 1 REGISTER\r\nContact: <sip:parlavo@127.0.0.1>;expires=1\r\n"
    "Content-Length: 0\r\n\r\n",
    "OPTIONS sip:parlavo@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:5999;branch=z9hG4bKf4\r\nFrom: <sip:a@b>;tag=o\r\n"
    "To: <sip:parlavo@127.0.0.1>\r\nCall-ID: opt\r\nCSeq: 1 OPTIONS\r\nContent-Length: 0\r\n\r\n",
};

// All choices come from one seeded mt19937, so a given seed gives the same packet sequence on
// every run.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  // Applies one to six mutations. Each picks its position within the current size, and the loop
  // stops early once the bytes are empty.
  std::string Bytes(std::string bytes) {
    const int mutations = Pick(1, 6);
    for (int i = 0; i < mutations && !bytes.empty(); ++i) {
      // The loop condition keeps the bytes non-empty, so the upper bound is at least zero.
      const size_t at = static_cast<size_t>(Pick(0, static_cast<int>(bytes.size()) - 1));
      switch (Pick(0, 6)) {
        case 0:
          bytes[at] = static_cast<char>(Pick(0, 255));
          break;
        case 1:
          // A cut at position 0 empties the bytes and ends the loop.
          bytes.resize(at);
          break;
        case 2:
          bytes.insert(at, std::string(static_cast<size_t>(Pick(1, 300)), static_cast<char>(Pick(0, 255))));
          break;
        case 3: {  // a line repeated
          // This repeats the line holding `at`. For "A\nB\nC" with `at` 2, start is 1 and end is
          // 3, so "B\n" goes in after index 3, giving "A\nB\nB\nC". With no newline on either
          // side, nothing changes.
          const size_t start = bytes.rfind('\n', at);
          const size_t end = bytes.find('\n', at);
          if (start != std::string::npos && end != std::string::npos) bytes.insert(end + 1, bytes.substr(start + 1, end - start));
          break;
        }
        case 4:
          // One byte becomes a decimal of up to ten digits, so a digit of Content-Length can turn
          // into a huge length.
          bytes.replace(at, 1, std::to_string(Pick(0, 1 << 30)));  // numbers that lie
          break;
        case 5:
          // This copies up to 64 bytes starting at `at`, and substr clips the copy at the end.
          bytes.insert(at, bytes.substr(at, static_cast<size_t>(Pick(1, 64))));
          break;
        default:
          // Case 6 erases up to 16 bytes.
          bytes.erase(at, static_cast<size_t>(Pick(1, 16)));
      }
    }
    return bytes;
  }

  // In the header byte, 0x80 sets RTP version 2 and the low six bits are random. The payload type
  // is random one time in four, and otherwise 8 or 101.
  std::vector<uint8_t> Rtp() {
    RtpPacket packet{static_cast<uint8_t>(Pick(0, 3) == 0 ? Pick(0, 127) : (Pick(0, 1) ? 8 : 101)), Pick(0, 1) == 1,
                     static_cast<uint16_t>(Pick(0, 65535)), static_cast<uint32_t>(Pick(0, 1 << 30)), 99, {}, {}};
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(0x80 | Pick(0, 0x3F)), static_cast<uint8_t>((packet.marker ? 0x80 : 0) | packet.pt),
                                  static_cast<uint8_t>(packet.seq >> 8), static_cast<uint8_t>(packet.seq)};
    // Eight random bytes stand where the timestamp and SSRC go, followed by up to 1400 bytes all
    // of one random value.
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(Pick(0, 255)));
    bytes.resize(bytes.size() + static_cast<size_t>(Pick(0, 1400)), static_cast<uint8_t>(Pick(0, 255)));
    const std::string mutated = Bytes(std::string(bytes.begin(), bytes.end()));
    return std::vector<uint8_t>(mutated.begin(), mutated.end());
  }

  // Both bounds are inclusive.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::mt19937 random_;
};

TEST_F(SipLineTest, HundredThousandMutatedPacketsThenItStillAnswers) {
  Open();
  Connect("real");
  Mutator mutate(20261216);
  for (int i = 0; i < 100000; ++i) {
    // Even rounds send RTP and odd rounds send SIP, so each gets 50,000 packets.
    if (i % 2 == 0)
      peer_.SendRtpRaw(mutate.Rtp());
    else
      peer_.SendRaw(mutate.Bytes(kSipTemplates[mutate.Pick(0, std::size(kSipTemplates) - 1)]));
    if (i % 500 == 0) std::this_thread::sleep_for(2ms);  // the kernel's buffers drop less
  }
  std::this_thread::sleep_for(300ms);
  // This ends the call named by the latest call event before a fresh call is tried.
  line_->CallHangUp(events_.lastCall);
  std::this_thread::sleep_for(300ms);
  // A new call that connects and has its BYE answered with 200 shows the line still works after
  // the flood.
  Connect("after");
  peer_.Bye("after");
  EXPECT_EQ(peer_.WaitResponse("after"), 200);
}

}  // namespace
}  // namespace parlavo::sip::test
