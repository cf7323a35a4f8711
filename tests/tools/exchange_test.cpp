// The simulated exchange, driven through the real libcapi20 (as the product
// reaches it) and, for the violations the library itself would stop, through
// a raw rcapi connection.

#include "tools/exchange/exchange.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>

#include "audio/g711.h"
#include "tests/support/temp_dir.h"
#include "tools/exchange/call_script.h"
#include "tools/exchange/capi_message.h"
#include "tools/exchange/control.h"
#include "tools/exchange/line_audio.h"
#include "tools/exchange/rcapi_socket.h"

// libcapi20's entry points (its header's macros clash with capi_defs.h).
extern "C" {
// The declared signature must match libcapi20's own, since these declarations replace its header.
unsigned capi20_register(unsigned, unsigned, unsigned, unsigned*);
unsigned capi20_release(unsigned);
unsigned capi20_put_message(unsigned, unsigned char*);
unsigned capi20_get_message(unsigned, unsigned char**);
unsigned capi20_waitformessage(unsigned, struct timeval*);
unsigned char* capi20_get_manufacturer(unsigned, unsigned char*);
unsigned capi20_get_profile(unsigned, unsigned char*);
unsigned capi20_isinstalled(void);
}

namespace parlavo::exchange {
namespace {

using namespace parlavo::capi;
using namespace std::chrono_literals;

// Reads pairs of hex digits, so "0a00" gives {0x0a, 0x00}. A trailing odd digit is ignored.
Bytes FromHex(const std::string& hex) {
  Bytes b;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    b.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return b;
}

// A message received through the library, copied out of its buffer.
struct Received {
  Bytes message;
  Bytes data;  // DATA_B3_IND
  uint8_t command() const { return message[kOffsetCommand]; }
  uint8_t subcommand() const { return message[kOffsetSubcommand]; }
  // The message number is the word after the command and subcommand. ident() reads the dword at
  // offset 8, which holds the PLCI or NCCI a message refers to.
  uint16_t number() const { return GetWord(&message[kOffsetMessageNumber]); }
  uint32_t ident() const { return GetDword(&message[8]); }
};

// The back end's side of the line, through libcapi20 with a HOME whose
// .capi20rc names the exchange.
class LibraryPeer {
 public:
  explicit LibraryPeer(int port) {
    // libcapi20 reads .capi20rc from HOME, so pointing HOME here sends it to the exchange's port.
    // TempWorkDir also makes this directory the working directory for the peer's life.
    std::ofstream(home_.path() / ".capi20rc") << "REMOTE rcapi 127.0.0.1 " << port << "\nTRACELEVEL 0\n";
    setenv("HOME", home_.path().c_str(), 1);
  }
  ~LibraryPeer() {
    if (applId_) capi20_release(applId_);
  }
  // libcapi20's arguments: one logical connection, seven data blocks and blocks of up to 2048
  // bytes. The application id is stored for every later call.
  unsigned Register() { return capi20_register(1, 7, 2048, &applId_); }

  std::optional<Received> Get(std::chrono::milliseconds timeout = 3s) {
    // The timeout is split into seconds and microseconds: 1500 ms becomes {1, 500000}.
    timeval tv{timeout.count() / 1000, (timeout.count() % 1000) * 1000};
    if (capi20_waitformessage(applId_, &tv) != 0) return std::nullopt;
    unsigned char* buffer = nullptr;
    if (capi20_get_message(applId_, &buffer) != 0) return std::nullopt;
    Received r;
    // The message is copied up to its own length word, since the library's buffer is reused by the
    // next get.
    r.message.assign(buffer, buffer + GetWord(buffer));
    if (r.command() == CAPI_DATA_B3 && r.subcommand() == CAPI_IND) {
      uint64_t data64 = 0;
      // A DATA_B3_IND carries its payload pointer as the 64-bit field at offset 22 and its length
      // as the word at offset 16. The bytes are copied while the library's buffer is still valid.
      std::memcpy(&data64, buffer + 22, 8);
      const auto* data = reinterpret_cast<const uint8_t*>(data64);
      r.data.assign(data, data + GetWord(buffer + 16));
    }
    return r;
  }
  // Waits for the next message other than DATA_B3_IND, answering those (and
  // keeping their data in `audio`).
  std::optional<Received> Next() {
    // Each DATA_B3_IND is answered with its NCCI and the data handle from offset 18. Otherwise the
    // exchange would report a missing DATA_B3_RESP.
    for (;;) {
      auto r = Get();
      if (!r || !(r->command() == CAPI_DATA_B3 && r->subcommand() == CAPI_IND)) return r;
      audio.insert(audio.end(), r->data.begin(), r->data.end());
      Put(MessageWriter(CAPI_DATA_B3, CAPI_RESP, r->number())
              .Dword(r->ident())
              .Word(GetWord(&r->message[18]))
              .Finish());
    }
  }
  void Put(Bytes message) {
    // The length word inside the message is unchanged, so the padding is not part of the message
    // the exchange sees.
    message.resize(std::max<size_t>(message.size(), 2176));  // the library writes DATA_B3 payloads behind it
    capi20_put_message(applId_, message.data());
  }
  void Respond(const Received& ind, uint8_t command, const Bytes& tail = {}) {
    MessageWriter w(command, CAPI_RESP, ind.number());
    w.Dword(ind.ident());
    Bytes m = w.Finish();
    m.insert(m.end(), tail.begin(), tail.end());
    // Finish wrote the length before the tail was appended, so the length word is rewritten to
    // cover the whole message.
    PutWord(m.data(), static_cast<uint16_t>(m.size()));
    Put(m);
  }
  void Listen(uint32_t cipMask) {
    // Sent to controller 1 with a zero info mask. number_++ gives each request the next message
    // number, starting at 0.
    Put(MessageWriter(CAPI_LISTEN, CAPI_REQ, number_++)
            .Dword(1)
            .Dword(0)
            .Dword(cipMask)
            .Dword(0)
            .Empty()
            .Empty()
            .Finish());
  }

  Bytes audio;
  unsigned applId_ = 0;
  uint16_t number_ = 0;

 private:
  test::TempWorkDir home_;
};

class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ExchangeOptions options;
    // The exchange writes its log and received audio into dir_, where the tests read them back.
    options.logDir = dir_.path().string();
    // Violations are collected in the order the exchange reports them; tests check both their
    // count and their order.
    options.onViolation = [this](const std::string& text) { violations_.push_back(text); };
    exchange_ = std::make_unique<Exchange>(options);
    std::string error;
    ASSERT_TRUE(exchange_->Start(error)) << error;
    // The peer can only be made once Start has bound a port.
    peer_ = std::make_unique<LibraryPeer>(exchange_->port());
  }
  void TearDown() override {
    // Releasing the application first lets the exchange stop with no client attached. It also
    // restores the working directory to dir_, which the peer's TempWorkDir had left.
    peer_.reset();
    exchange_->Stop();
  }
  // Registers and listens for speech calls.
  void Ready() {
    ASSERT_EQ(0u, peer_->Register());
    // 0x00010012 sets bits 1, 4 and 16 of the CIP mask. A call whose CIP is outside these is not
    // offered (see the CIP 2 test).
    peer_->Listen(0x00010012);
    auto conf = peer_->Next();
    ASSERT_TRUE(conf);
    // The expected LISTEN_CONF carries message number 0, the number of the first Listen, and info
    // 0.
    ASSERT_EQ(Hex(MessageWriter(CAPI_LISTEN, CAPI_CONF, 0, peer_->applId_).Dword(1).Word(0).Finish()),
              Hex(conf->message));
    // The CONF alone does not show the exchange's side is ready; this waits until it records the
    // listen.
    ASSERT_TRUE(exchange_->WaitListening(1s));
  }
  int Offer(const std::vector<std::string>& options) {
    CallScript script;
    std::string error;
    // EXPECT rather than ASSERT, because the helper returns a value. A failed call gives id 0.
    EXPECT_TRUE(ParseCallOptions(options, script, error)) << error;
    const int id = exchange_->PlaceCall(script, error);
    EXPECT_NE(0, id) << error;
    return id;
  }
  std::optional<Received> Expect(uint8_t command, uint8_t subcommand) {
    // Returns whatever arrived, even on a mismatch, so the test can go on and show later failures
    // too.
    auto r = peer_->Next();
    EXPECT_TRUE(r) << "nothing instead of " << MessageName(command, subcommand);
    if (!r) return r;
    EXPECT_EQ(MessageName(command, subcommand), MessageName(r->command(), r->subcommand())) << Hex(r->message);
    return r;
  }

  test::TempWorkDir dir_;
  std::vector<std::string> violations_;
  std::unique_ptr<Exchange> exchange_;
  std::unique_ptr<LibraryPeer> peer_;
};

TEST_F(ExchangeTest, AnswersTheLibraryFunctions) {
  // 0 is the success value of the CAPI functions.
  ASSERT_EQ(0u, capi20_isinstalled());
  unsigned char text[64] = {};
  ASSERT_NE(nullptr, capi20_get_manufacturer(1, text));
  EXPECT_STREQ("Parlavo simulated exchange", reinterpret_cast<char*>(text));
  unsigned char profile[64] = {};
  ASSERT_EQ(0u, capi20_get_profile(0, profile));
  // The first word of the profile is the number of controllers, which is one here.
  EXPECT_EQ(1, GetWord(profile));
  ASSERT_EQ(0u, peer_->Register());
  EXPECT_NE(0u, peer_->applId_);
  EXPECT_TRUE(exchange_->Status().registered);
}

TEST_F(ExchangeTest, AnsweredCallCarriesAudioBothWaysAndTheCallerHangsUp) {
  Ready();
  // 3000 A-law bytes that the exchange plays to the back end as the caller's voice.
  dir_.Write("voice.alw", std::string(3000, '\x5a'));
  const int id = Offer(
      {"--from", "0891234567", "--to", "1234567", "--voice", (dir_.path() / "voice.alw").string(), "--speed", "1"});
  auto ind = Expect(CAPI_CONNECT, CAPI_IND);
  ASSERT_TRUE(ind);
  // PLCI, CIP 16, called 0x81 "1234567", calling national with presentation allowed "891234567".
  EXPECT_EQ(
      "01010000"
      "1000"
      "0881"
      "31323334353637"
      "0b2180"
      "383931323334353637"
      "0000"
      "038090a3"
      "00"
      "029181"
      "00",
      Hex(Bytes(ind->message.begin() + 8, ind->message.end())));
  const uint32_t plci = ind->ident();
  peer_->Put(MessageWriter(CAPI_ALERT, CAPI_REQ, peer_->number_++).Dword(plci).Empty().Finish());
  Expect(CAPI_ALERT, CAPI_CONF);
  // Accepts the call: a reject word of 0 followed by the B protocol and the remaining parameters.
  peer_->Respond(*ind, CAPI_CONNECT,
                 FromHex("0000"
                         "09010001000000000000"
                         "00000000"));
  auto active = Expect(CAPI_CONNECT_ACTIVE, CAPI_IND);
  peer_->Respond(*active, CAPI_CONNECT_ACTIVE);
  auto b3 = Expect(CAPI_CONNECT_B3, CAPI_IND);
  const uint32_t ncci = b3->ident();
  // The first NCCI on a PLCI puts 1 in the upper word, so it equals plci | 0x10000.
  EXPECT_EQ(plci | 0x10000, ncci);
  peer_->Respond(*b3, CAPI_CONNECT_B3, FromHex("000000"));
  auto b3active = Expect(CAPI_CONNECT_B3_ACTIVE, CAPI_IND);
  peer_->Respond(*b3active, CAPI_CONNECT_B3_ACTIVE);
  // 22 bytes of DATA_B3_REQ followed at once by 1024 bytes of payload. The data pointer is left 0,
  // since the exchange takes the payload from behind the message.
  Bytes block(1024 + 22);
  auto req =
      MessageWriter(CAPI_DATA_B3, CAPI_REQ, peer_->number_++).Dword(ncci).Dword(0).Word(1024).Word(0).Word(0).Finish();
  std::copy(req.begin(), req.end(), block.begin());
  std::fill(block.begin() + 22, block.end(), 0x33);
  peer_->Put(block);
  auto conf = Expect(CAPI_DATA_B3, CAPI_CONF);
  // The CONF echoes the request's message number (the word at offset 6) and returns handle 0 with
  // info 0.
  EXPECT_EQ(Hex(MessageWriter(CAPI_DATA_B3, CAPI_CONF, GetWord(&req[6]), peer_->applId_)
                    .Dword(ncci)
                    .Word(0)
                    .Word(0)
                    .Finish()),
            Hex(conf->message));
  auto down = Expect(CAPI_DISCONNECT_B3, CAPI_IND);
  // All 3000 bytes of voice have arrived before the B channel is taken down, each one collected by
  // Next().
  EXPECT_EQ(Bytes(3000, 0x5a), peer_->audio);
  peer_->Respond(*down, CAPI_DISCONNECT_B3);
  peer_->Put(MessageWriter(CAPI_DISCONNECT, CAPI_REQ, peer_->number_++).Dword(plci).Empty().Finish());
  Expect(CAPI_DISCONNECT, CAPI_CONF);
  auto gone = Expect(CAPI_DISCONNECT, CAPI_IND);
  peer_->Respond(*gone, CAPI_DISCONNECT);
  const auto report = exchange_->WaitCallEnded(id, 2s);
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->connected);
  EXPECT_EQ("caller", report->endedBy);
  EXPECT_EQ(1024u, report->bytesReceived);
  // The report gives a path, but Read wants a name inside dir_, so only the part after the last
  // '/' is used.
  EXPECT_EQ(std::string(1024, '\x33'), dir_.Read(report->receivedFile.substr(report->receivedFile.rfind('/') + 1)));
  EXPECT_TRUE(violations_.empty()) << violations_[0];
}

TEST_F(ExchangeTest, RefusedCallIsClearedWithDisconnectInd) {
  Ready();
  const int id = Offer({"--from", "123"});
  auto ind = Expect(CAPI_CONNECT, CAPI_IND);
  peer_->Respond(*ind, CAPI_CONNECT,
                 FromHex("0300"
                         "09010001000000000000"
                         "00000000"));
  auto gone = Expect(CAPI_DISCONNECT, CAPI_IND);
  peer_->Respond(*gone, CAPI_DISCONNECT);
  const auto report = exchange_->WaitCallEnded(id, 2s);
  ASSERT_TRUE(report);
  EXPECT_EQ(3, report->reject);
  EXPECT_EQ("refused", report->endedBy);
  EXPECT_FALSE(report->connected);
}

TEST_F(ExchangeTest, CallsForServicesNobodyListensForAreNotOffered) {
  Ready();
  CallScript digital;
  // CIP 2 is not in the listened mask 0x00010012, so PlaceCall returns 0 and explains why in
  // `error`.
  digital.cip = 2;
  std::string error;
  EXPECT_EQ(0, exchange_->PlaceCall(digital, error));
  EXPECT_NE(std::string::npos, error.find("CIP 2"));
}

TEST_F(ExchangeTest, OutgoingCallIsAnsweredOrNot) {
  Ready();
  // Two outgoing calls in a row, one answered and one not. Each gets its own callee script before
  // its CONNECT_REQ.
  for (const bool answer : {true, false}) {
    CallScript callee;
    callee.answer = answer;
    callee.speed = 20;
    callee.hangupAfter = 0.1;
    callee.ringSeconds = 1;
    exchange_->SetOutgoingScript(callee);
    // A CONNECT_REQ on controller 1 with CIP 1, called number "089" and a B protocol. The other
    // structures are empty.
    peer_->Put(MessageWriter(CAPI_CONNECT, CAPI_REQ, peer_->number_++)
                   .Dword(1)
                   .Word(1)
                   .Struct({0x80, '0', '8', '9'})
                   .Empty()
                   .Empty()
                   .Empty()
                   .Struct(FromHex("010001000000000000"))
                   .Empty()
                   .Empty()
                   .Empty()
                   .Empty()
                   .Finish());
    auto conf = Expect(CAPI_CONNECT, CAPI_CONF);
    ASSERT_TRUE(conf);
    // The word at offset 12 of CONNECT_CONF is its info; 0 means the request was accepted.
    EXPECT_EQ(0, GetWord(&conf->message[12]));
    const uint32_t plci = conf->ident();
    if (answer) {
      auto active = Expect(CAPI_CONNECT_ACTIVE, CAPI_IND);
      peer_->Respond(*active, CAPI_CONNECT_ACTIVE);
      peer_->Put(MessageWriter(CAPI_CONNECT_B3, CAPI_REQ, peer_->number_++).Dword(plci).Empty().Finish());
      Expect(CAPI_CONNECT_B3, CAPI_CONF);
      auto up = Expect(CAPI_CONNECT_B3_ACTIVE, CAPI_IND);
      peer_->Respond(*up, CAPI_CONNECT_B3_ACTIVE);
      auto down = Expect(CAPI_DISCONNECT_B3, CAPI_IND);
      peer_->Respond(*down, CAPI_DISCONNECT_B3);
      peer_->Put(MessageWriter(CAPI_DISCONNECT, CAPI_REQ, peer_->number_++).Dword(plci).Empty().Finish());
      Expect(CAPI_DISCONNECT, CAPI_CONF);
    }
    auto gone = Expect(CAPI_DISCONNECT, CAPI_IND);
    ASSERT_TRUE(gone);
    // The DISCONNECT_IND reason word tells the two cases apart: 0 for the answered call and 0x3493
    // for the unanswered one.
    EXPECT_EQ(answer ? 0 : 0x3493, GetWord(&gone->message[12]));
    peer_->Respond(*gone, CAPI_DISCONNECT);
  }
  // Reports are numbered in call order, so call 2 is the unanswered one and call 1 the answered
  // one.
  const auto report = exchange_->WaitCallEnded(2, 2s);
  ASSERT_TRUE(report);
  EXPECT_EQ("089", report->called);
  EXPECT_EQ("unanswered", report->endedBy);
  EXPECT_TRUE(exchange_->Report(1)->connected);
  EXPECT_TRUE(violations_.empty());
}

// A raw rcapi connection: sends what the library would refuse or assert on.
class RawPeer {
 public:
  explicit RawPeer(int port) : fd_(ConnectLoopback(port)) {
    // Sets a receive timeout on the socket for the raw exchange that follows.
    const timeval limit{3, 0};  // a missing answer fails the test instead of hanging it
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    WriteFrame(fd_, FromHex("00000000f2ff000000000000000801000700000802"));
    // The reply to the opening frame is kept for the test to check. A timeout leaves it empty.
    reply_ = ReadFrame(fd_).value_or(Bytes{});
  }
  ~RawPeer() { close(fd_); }
  void Send(const Bytes& m) { WriteFrame(fd_, m); }
  Bytes Read() { return ReadFrame(fd_).value_or(Bytes{}); }
  Bytes reply_;

 private:
  int fd_;
};

TEST_F(ExchangeTest, ReportsProtocolViolations) {
  RawPeer raw(exchange_->port());
  EXPECT_EQ("0a000000f3ff00000000", Hex(raw.reply_));
  const Bytes listen =
      MessageWriter(CAPI_LISTEN, CAPI_REQ, 0).Dword(1).Dword(0).Dword(0x00010012).Dword(0).Empty().Empty().Finish();
  raw.Send(listen);
  // The LISTEN_CONF is read and discarded.
  raw.Read();
  Offer({"--from", "1", "--voice", "/dev/null", "--keys", "1", "--speed", "20", "--hangup-after", "0.1"});
  const Bytes ind = raw.Read();
  const uint16_t number = GetWord(&ind[6]);
  const uint32_t plci = GetDword(&ind[8]);
  // Builds a RESP with any message number and identifier, then fixes the length word after
  // appending the tail.
  auto resp = [&](uint8_t cmd, uint16_t n, uint32_t ident, const std::string& tail) {
    Bytes m = MessageWriter(cmd, CAPI_RESP, n).Dword(ident).Finish();
    const Bytes t = FromHex(tail);
    m.insert(m.end(), t.begin(), t.end());
    PutWord(m.data(), static_cast<uint16_t>(m.size()));
    raw.Send(m);
  };
  resp(CAPI_CONNECT, number + 1, plci, "00000901000100000000000000000000");  // wrong number
  resp(CAPI_CONNECT, number, plci, "00000901000100000000000000000000");
  const Bytes active = raw.Read();
  // Each reply takes its message number from the word at offset 6 of the indication it answers.
  resp(CAPI_CONNECT_ACTIVE, GetWord(&active[6]), plci, "");
  const Bytes b3 = raw.Read();
  const uint32_t ncci = GetDword(&b3[8]);
  resp(CAPI_CONNECT_B3, GetWord(&b3[6]), ncci, "000000");
  const Bytes up = raw.Read();
  resp(CAPI_CONNECT_B3_ACTIVE, GetWord(&up[6]), ncci, "");
  const Bytes data = raw.Read();
  ASSERT_EQ(CAPI_DATA_B3, data[4]);
  resp(CAPI_DATA_B3, GetWord(&data[6]), ncci, "6300");  // unknown handle 99
  raw.Send(FromHex("0900010005800100"));                // shorter than its layout
  Bytes down;
  // Skips the DATA_B3_INDs the voice produces until another message arrives. The size check keeps
  // an empty read after a timeout from being indexed.
  while ((down = raw.Read()).size() >= 8 && down[4] == CAPI_DATA_B3) {
  }
  resp(CAPI_DISCONNECT_B3, GetWord(&down[6]), ncci, "");  // DATA_B3_INDs never answered
  // Message number 9 is arbitrary; only the CONF's subcommand at offset 5 is checked.
  raw.Send(MessageWriter(CAPI_DISCONNECT, CAPI_REQ, 9).Dword(plci).Empty().Finish());
  EXPECT_EQ(CAPI_CONF, raw.Read().at(5));  // everything before it was handled
  std::string all;
  for (const auto& v : violations_) all += v + "\n";
  // Exactly four violations, in the order they were sent: the wrong number, the unknown handle,
  // the malformed frame and the unanswered DATA_B3_INDs. The log is printed as well to help when
  // this fails.
  ASSERT_EQ(4u, violations_.size()) << all << dir_.Read("exchange.log");
  EXPECT_NE(std::string::npos, violations_[0].find("CONNECT_RESP with message number")) << violations_[0];
  EXPECT_NE(std::string::npos, violations_[1].find("unknown handle 99")) << violations_[1];
  EXPECT_NE(std::string::npos, violations_[2].find("malformed")) << violations_[2];
  EXPECT_NE(std::string::npos, violations_[3].find("missing DATA_B3_RESP")) << violations_[3];
  // The missing response is also written to exchange.log at ERROR level.
  EXPECT_NE(std::string::npos, dir_.Read("exchange.log").find("ERROR missing DATA_B3_RESP"));
}

TEST(MessageParser, ChecksEveryMessageAgainstItsLayout) {
  struct Case {
    const char* hex;
    // Each case names the part of the error text it must produce; nullptr cases must parse.
    const char* error;  // nullptr: valid
  } cases[] = {
      {"0d000100018001000101000000", nullptr},                                // ALERT_REQ
      {"1c000100028301000101000000000901000100000000000000000000", nullptr},  // CONNECT_RESP
      {"16000100868002000101010000000000040001000000"
       "aabbccdd",
       nullptr},  // DATA_B3_REQ + 4 bytes
      {"0e00010001800100010100000000", "total length 14 but parameters end at 13"},
      {"0d0001000180010001010000000500", "frame of 15 bytes for a message of 13"},
      {"0d000100018001000101000005", "structure content past the total length"},
      {"0c0001000180010001010000", "structure past the total length"},
      {"060001000180", "shorter than its header"},
      {"0600010001800100", "total length 6 in a frame of 8"},
      {"0d000100778001000101000000", "unexpected command"},
      {"16000100868002000101010000000000040001000000"
       "aabbccddee",
       "frame of 27 bytes"},
  };
  for (const auto& c : cases) {
    const Bytes b = FromHex(c.hex);
    std::string error;
    const auto m = ParseMessage(b.data(), b.size(), error);
    // For invalid cases, a substring match on `error` pins down which check rejected the message.
    if (!c.error) {
      EXPECT_TRUE(m) << c.hex << ": " << error;
    } else {
      EXPECT_FALSE(m) << c.hex;
      EXPECT_NE(std::string::npos, error.find(c.error)) << c.hex << ": " << error;
    }
  }
}

TEST(CallScript, EncodesTheCallerAsTheProductShowsIt) {
  struct Case {
    std::vector<std::string> options;
    const char* calling;
  } cases[] = {
      {{"--from", "0891234567"}, "2180383931323334353637"},
      {{"--from", "004930123"}, "118034393330313233"},
      {{"--from", "30123"}, "01803330313233"},
      {{"--from", "", "--from-type", "0", "--presentation", "0xa0"}, "00a0"},
      {{"--from", "555", "--from-type", "0x91"}, "91353535"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    CallScript s;
    std::string error;
    ASSERT_TRUE(ParseCallOptions(c.options, s, error)) << error;
    // No options give an empty calling-party structure, which the last case checks.
    EXPECT_EQ(c.calling, Hex(CallingPartyNumber(s)));
  }
  CallScript s;
  std::string error;
  // A non-digit key, a zero speed and an unknown option each fail to parse.
  EXPECT_FALSE(ParseCallOptions({"--keys", "12x"}, s, error));
  EXPECT_FALSE(ParseCallOptions({"--speed", "0"}, s, error));
  EXPECT_FALSE(ParseCallOptions({"--color", "red"}, s, error));
}

// Energy of one frequency in line audio (Goertzel).
double Energy(const Bytes& audio, size_t start, size_t count, double hz) {
  // Goertzel with coefficient 2·cos(2πf/fs); one A-law byte is one sample, so fs is the line's
  // bytes per second. Samples from start to start + count must lie inside `audio`.
  const double k = 2 * std::cos(2 * std::numbers::pi * hz / kLineBytesPerSecond);
  double s1 = 0, s2 = 0;
  for (size_t i = start; i < start + count; ++i) {
    const double s0 = parlavo::audio::AlawToLinear(audio[i]) + k * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // The squared magnitude at `hz` after the last sample.
  return s1 * s1 + s2 * s2 - k * s1 * s2;
}

TEST(LineAudio, KeysAreTonePairsOfTheirRowAndColumn) {
  const std::pair<char, std::pair<double, double>> keys[] = {
      {'1', {697, 1209}}, {'*', {941, 1209}}, {'#', {941, 1477}}};
  for (const auto& [key, tones] : keys) {
    const auto audio = DtmfKeys(std::string(1, key));
    ASSERT_TRUE(audio);
    // 8 samples per millisecond at 8000 samples a second. Each key is a tone followed by a pause.
    const size_t tone = kDtmfToneMs * 8;
    ASSERT_EQ(tone + kDtmfPauseMs * 8, audio->size());
    const double low = Energy(*audio, 0, tone, tones.first), high = Energy(*audio, 0, tone, tones.second);
    // Both of the key's tones must carry more than 50 times the energy of any DTMF frequency the
    // three keys do not use.
    for (double other : {770.0, 852.0, 1336.0, 1633.0}) {
      EXPECT_GT(low, 50 * Energy(*audio, 0, tone, other)) << key;
      EXPECT_GT(high, 50 * Energy(*audio, 0, tone, other)) << key;
    }
  }
  // A comma is a one-second pause: 8000 samples.
  EXPECT_EQ(8000u, DtmfKeys(",")->size());
}

TEST(Control, CommandsTravelOverTheControlPort) {
  Exchange exchange({});
  std::string error;
  ASSERT_TRUE(exchange.Start(error)) << error;
  std::atomic<bool> quit = false;
  ControlServer control(exchange, quit);
  int port = 0;
  // Asking for port 0 lets the system choose a free port, which is written to `port`. The probe is
  // closed so the control server can bind that port.
  const int probe = ListenLoopback(port, error);
  close(probe);
  ASSERT_TRUE(control.Start(port, error)) << error;
  // Status before any registration shows every counter at zero.
  EXPECT_EQ("OK registered=0 listening=0 cip_mask=0 registrations=0 violations=0", SendControl(port, {"status"}));
  EXPECT_EQ("ERR no application listens for CIP 16", SendControl(port, {"call", "--from", "1"}));
  EXPECT_EQ("ERR unknown option --colour", SendControl(port, {"call", "--colour", "red"}));
  // The wait asks for call 1, which was never placed, so it times out.
  EXPECT_EQ("TIMEOUT", SendControl(port, {"wait", "1", "10"}));
  EXPECT_EQ("OK", SendControl(port, {"quit"}));
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace parlavo::exchange
