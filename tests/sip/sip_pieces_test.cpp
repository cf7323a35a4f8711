// The pure pieces of the SIP back end: numbers from identity headers, the
// jitter buffer, RFC 4733 and INFO keys, the rate limit, the transmit
// window and the packet clock, PCMU conversion.

#include <gtest/gtest.h>

#include <numeric>

#include "audio/g711.h"
#include "sip/identity.h"
#include "sip/jitter_buffer.h"
#include "sip/payload_codec.h"
#include "sip/rate_limit.h"
#include "sip/telephone_events.h"
#include "sip/tx_audio.h"

namespace parlavo::sip {
namespace {

// This is silence as the tests expect to find it in buffers and packets: linear 0 encoded as
// A-law, with its bit order reversed.
const uint8_t kSilence = audio::ReverseBits(audio::LinearToAlaw(0));

TEST(IdentityTest, UserOfHeaderValuesAndNationalNumbers) {
  struct Case {
    const char* value;
    const char* user;
    const char* national;
  };
  // UriUser drops the display name, the scheme, any password, the parameters, separators such as
  // '-' and control bytes, and gives empty for anonymous or user-less URIs. With country "49",
  // NationalNumber turns +49 into a leading 0 and other countries' + into 00.
  const Case cases[] = {
      {"\"Anna\" <sip:+49301234@example.net;user=phone>;tag=a1", "+49301234", "0301234"},
      {"<sip:+44201234@example.net>", "+44201234", "0044201234"},
      {"<tel:+49-30-1234;phone-context=x>", "+49301234", "0301234"},
      {"sip:0301234@192.168.178.1;tag=x", "0301234", "0301234"},
      {"<sips:alice:pw@host>", "alice", "alice"},
      {"\"Anonymous\" <sip:anonymous@anonymous.invalid>;tag=1", "", ""},
      {"<sip:host.only>", "", ""},
      {"<mailto:a@b>", "", ""},
      {"<sip:12\x01" "34@h>", "1234", "1234"},
      {"", "", ""},
      {"<sip:", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UriUser(c.value), c.user) << c.value;
    EXPECT_EQ(NationalNumber(UriUser(c.value), "49"), c.national) << c.value;
  }
  // A 300-digit user is cut to 199 characters.
  EXPECT_EQ(UriUser("<sip:" + std::string(300, '1') + "@h>").size(), 199u);
  EXPECT_EQ(NationalNumber("+49301234", ""), "0049301234");
}

// One packet's worth of bytes: 160 samples, matching the 160-step timestamps used below.
std::vector<uint8_t> Bytes(uint8_t value, size_t count = 160) { return std::vector<uint8_t>(count, value); }

TEST(JitterBufferTest, ReordersDropsRepeatsAndFillsLossWithSilence) {
  JitterBuffer buffer;
  std::vector<uint8_t> out;
  buffer.PutAudio(100, 1000, Bytes(1));
  buffer.PutAudio(102, 1320, Bytes(3));  // 101 late
  buffer.PutAudio(101, 1160, Bytes(2));
  // The repeat of 101 carries 9, but the expected output holds only the first copy's 2.
  buffer.PutAudio(101, 1160, Bytes(9));  // repeat
  buffer.Drain(out);
  std::vector<uint8_t> expected = Bytes(1);
  for (uint8_t v : {2, 3}) {
    const auto b = Bytes(v);
    expected.insert(expected.end(), b.begin(), b.end());
  }
  EXPECT_EQ(out, expected);

  out.clear();
  buffer.PutAudio(104, 1640, Bytes(5));  // 103 lost: waited for while few packets wait
  buffer.Drain(out);
  EXPECT_TRUE(out.empty());
  // Once 105 to 107 arrive, the buffer stops waiting: 103 becomes one frame of silence, followed
  // by 104 to 107, five frames in all.
  for (uint16_t seq = 105; seq <= 107; ++seq) buffer.PutAudio(seq, 1000 + 160u * (seq - 100), Bytes(static_cast<uint8_t>(seq - 100)));
  buffer.Drain(out);
  ASSERT_EQ(out.size(), 5u * 160);
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 160), Bytes(kSilence));
  EXPECT_EQ(std::vector<uint8_t>(out.begin() + 160, out.begin() + 320), Bytes(5));
  buffer.PutAudio(103, 1480, Bytes(4));  // too late now
  out.clear();
  buffer.Drain(out, true);
  EXPECT_TRUE(out.empty());
}

TEST(JitterBufferTest, EventsGapsWrapAndRestart) {
  JitterBuffer buffer;
  std::vector<uint8_t> out;
  // The sequence wraps from 65535 through 0 to 1. Seq 1 would be due at timestamp 320, so arriving
  // at 480 leaves a 160-sample gap. The output is 1s, event silence, gap silence and then 2s,
  // which puts the first 2 at byte 480.
  buffer.PutAudio(65535, 0, Bytes(1));
  buffer.PutEmpty(0);                  // a telephone event: no audio, its time becomes silence
  buffer.PutAudio(1, 480, Bytes(2));   // 160 samples later than expected + the event's 160
  buffer.Drain(out);
  ASSERT_EQ(out.size(), 160u * 4);
  EXPECT_EQ(out[160], kSilence);
  EXPECT_EQ(out[480], 2);
  out.clear();
  buffer.PutAudio(30000, 99999999, Bytes(7));  // a new stream: no fill for the jump
  buffer.PutAudio(30001, 99999999 + 160, Bytes(8));
  buffer.Drain(out);
  EXPECT_EQ(out.size(), 320u);
  EXPECT_EQ(out.front(), 7);
}

TEST(TelephoneEventsTest, OneKeyPerPressWhateverTheRepeats) {
  TelephoneEvents events;
  // The second byte carries the end bit 0x80 over volume 10; the last two bytes give a duration of
  // 160.
  const auto payload = [](uint8_t event, bool end) { return std::vector<uint8_t>{event, uint8_t(end ? 0x8A : 0x0A), 0, 160}; };
  std::string keys;
  const auto feed = [&](uint32_t ts, uint8_t event, bool end) {
    if (char key = events.Feed(ts, payload(event, end))) keys += key;
  };
  for (int i = 0; i < 4; ++i) feed(8000, 5, false);
  for (int i = 0; i < 3; ++i) feed(8000, 5, true);
  feed(16000, 5, true);  // a press whose first packets were lost
  feed(24000, 11, false);
  feed(24000, 11, true);
  feed(8000, 5, true);   // a late repeat of an old press
  feed(32000, 10, false);
  feed(40000, 16, false);  // flash: no key
  // In RFC 4733, events 10 and 11 are '*' and '#'. Four starts and three ends at timestamp 8000
  // give one '5', the lone end at 16000 a second one, and the late repeat none.
  EXPECT_EQ(keys, "55#*");
  // A payload shorter than an event's four bytes gives no key.
  EXPECT_EQ(events.Feed(48000, std::vector<uint8_t>{1, 2}), '\0');
}

TEST(TelephoneEventsTest, InfoBodies) {
  // The content type matches regardless of case and parameters, and spaces may surround '='.
  // Signal 11 maps to '#'. application/dtmf takes the trimmed body, uppercased.
  EXPECT_EQ(KeyOfInfo("application/dtmf-relay", "Signal=5\r\nDuration=160\r\n"), '5');
  EXPECT_EQ(KeyOfInfo("Application/DTMF-Relay; x=y", "Duration=160\r\nSignal = #\r\n"), '#');
  EXPECT_EQ(KeyOfInfo("application/dtmf-relay", "Signal=11\r\n"), '#');
  EXPECT_EQ(KeyOfInfo("application/dtmf", " a"), 'A');
  EXPECT_EQ(KeyOfInfo("application/dtmf-relay", "Signal=x\r\n"), '\0');
  EXPECT_EQ(KeyOfInfo("text/plain", "5"), '\0');
  EXPECT_EQ(KeyOfInfo("application/dtmf-relay", ""), '\0');
}

TEST(RateLimitTest, BurstThenRatePerAddressAndForAll) {
  RateLimit limit;
  int allowed = 0;
  // Times are in milliseconds: one address gets exactly kBurst at time 0, none at 100 and one at
  // 200.
  for (int i = 0; i < 100; ++i) allowed += limit.Allow("10.0.0.1", 0);
  EXPECT_EQ(allowed, RateLimit::kBurst);
  EXPECT_FALSE(limit.Allow("10.0.0.1", 100));
  EXPECT_TRUE(limit.Allow("10.0.0.1", 200));  // one more after 1/5 s
  int many = 0;
  for (int i = 0; i < 1000; ++i) many += limit.Allow("10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250), 300);
  EXPECT_LE(many, RateLimit::kAllPerSecond);
  EXPECT_GT(many, 0);
}

TEST(TxQueueTest, BlocksBecomeWholePacketsAndFreeTheirPlaceWhenSent) {
  TxQueue queue;
  std::vector<uint8_t> block(1024);
  std::iota(block.begin(), block.end(), 0);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(queue.Push(block));
  EXPECT_FALSE(queue.Push(block));  // the window holds seven
  EXPECT_FALSE(queue.Push(std::vector<uint8_t>(2049)));
  std::vector<uint8_t> sent;
  int completed = 0;
  std::array<uint8_t, kPacketBytes> packet;
  // Seven blocks make 7168 bytes. TakePacket counts one each time a block is finished, and once
  // the blocks run out it fills the rest of each packet with silence.
  for (int i = 0; i < 45; ++i) {
    completed += queue.TakePacket(packet);
    sent.insert(sent.end(), packet.begin(), packet.end());
  }
  EXPECT_EQ(completed, 7);
  for (size_t i = 0; i < 7 * 1024; ++i) ASSERT_EQ(sent[i], block[i % 1024]) << i;
  for (size_t i = 7 * 1024; i < sent.size(); ++i) ASSERT_EQ(sent[i], kSilence) << i;
}

TEST(PacketClockTest, OnePacketEvery20MsAndNoBurstAfterAStall) {
  PacketClock clock;
  clock.Start(1000);
  int skipped = 0;
  EXPECT_EQ(clock.Due(1000, skipped), 1);
  EXPECT_EQ(clock.Due(1019, skipped), 0);
  EXPECT_EQ(clock.Due(1020, skipped), 1);
  EXPECT_EQ(clock.NextDueMs(), 1040);
  // Due slots at 1040, 1060 and 1080 have all passed by 1085, so three are sent together.
  EXPECT_EQ(clock.Due(1085, skipped), 3);  // 1040, 1060, 1080: late, caught up
  EXPECT_EQ(skipped, 0);
  // The slots from 1100 to 2000 are 46: one is sent and 45 are counted as skipped, and the next is
  // due at 2020.
  EXPECT_EQ(clock.Due(2000, skipped), 1);  // a long stall: one now, the rest skipped
  EXPECT_EQ(skipped, 45);
  EXPECT_EQ(clock.NextDueMs(), 2020);
  int sent = 0;
  for (int64_t now = 2020; now < 62020; ++now) sent += clock.Due(now, skipped);
  // 60000 ms at one packet per 20 ms gives 3000.
  EXPECT_EQ(sent, 3000);  // 60 s of a millisecond clock
}

TEST(PayloadCodecTest, PcmaMirrorsAndPcmuKeepsEverySample) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<uint8_t>(code);
    EXPECT_EQ(PcmaOfLine(LineOfPcma(c)), c);
    // 0x7F is μ-law's negative zero; it decodes to 0, which encodes back as 0xFF, so it cannot
    // round-trip.
    if (code != 0x7F) {
      EXPECT_EQ(audio::LinearToUlaw(audio::UlawToLinear(c)), c) << code;
    }
    // A line byte sent as PCMU and heard back differs by at most one A-law step.
    const int sent = audio::AlawToLinear(c);
    const int back = audio::AlawToLinear(LineOfPcmu(PcmuOfLine(c)));
    // The allowed error is 16 or a sixteenth of the sample's magnitude, whichever is larger.
    EXPECT_LE(std::abs(sent - back), std::max(16, std::abs(sent) / 16)) << code;
  }
}

}  // namespace
}  // namespace parlavo::sip
