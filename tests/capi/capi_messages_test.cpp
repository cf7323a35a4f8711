/*
 * Checks the CAPI message builders and readers against hand-written hex. Each builder's output is
 * compared byte for byte with a fixed layout, and DATA_B3_REQ is checked to carry its block's
 * address in Data64. MessageView's structure walk is fed cut and escaped inputs, and the caller
 * and called number texts are derived from octet strings. DataB3Payload is shown to follow Data64
 * only into the library buffer. Messages are written with Hex and compared through ToHex, so a
 * failing case prints as readable hex.
 */
#include "capi/capi_messages.h"

#include <gtest/gtest.h>

#include "tests/capi/hex.h"

namespace parlavo::capi {
namespace {

using test::Hex;
using test::ToHex;

// Every expected string below shows this header as the word 2 at offset 2 and the word 1 at offset
// 6, right after the total length.
constexpr Header kHeader{2, 1};

// The name is streamed into the failure message, so a mismatch says which builder broke.
struct BuiltCase {
  const char* name;
  Message message;
  const char* expected;
};

// Every message the back end sends, byte for byte; the total lengths are
// the ones the line protocol fixes (26, 13, 28, 12, 13, 15, 12, 14, 12, 13, 12).
TEST(CapiMessages, EveryBuiltMessageMatchesItsLayout) {
  // Each expected string begins with the little-endian total length, so 1a00 is 26 for LISTEN_REQ.
  // The two CONNECT_REQ cases, 0x28 = 40 and 0x31 = 49, differ by nine bytes: the calling number's
  // lone 00 becomes a 10-byte structure.
  const BuiltCase cases[] = {
      {"LISTEN_REQ", BuildListenReq(kHeader, 1, 0x00010012),
       "1a00 0200 05 80 0100 01000000 00000000 12000100 00000000 00 00"},
      {"ALERT_REQ", BuildAlertReq(kHeader, 0x101), "0d00 0200 01 80 0100 01010000 00"},
      {"CONNECT_RESP", BuildConnectResp(kHeader, 0x101, 0),
       "1c00 0200 02 83 0100 01010000 0000 09 0100 0100 0000 00 00 00 00 00 00 00"},
      {"CONNECT_ACTIVE_RESP", BuildConnectActiveResp(kHeader, 0x101), "0c00 0200 03 83 0100 01010000"},
      {"CONNECT_B3_REQ", BuildConnectB3Req(kHeader, 0x101), "0d00 0200 82 80 0100 01010000 00"},
      {"CONNECT_B3_RESP", BuildConnectB3Resp(kHeader, 0x10101), "0f00 0200 82 83 0100 01010100 0000 00"},
      {"CONNECT_B3_ACTIVE_RESP", BuildConnectB3ActiveResp(kHeader, 0x10101), "0c00 0200 83 83 0100 01010100"},
      {"DATA_B3_RESP", BuildDataB3Resp(kHeader, 0x10101, 5), "0e00 0200 86 83 0100 01010100 0500"},
      {"DISCONNECT_B3_RESP", BuildDisconnectB3Resp(kHeader, 0x10101), "0c00 0200 84 83 0100 01010100"},
      {"DISCONNECT_REQ", BuildDisconnectReq(kHeader, 0x101), "0d00 0200 04 80 0100 01010000 00"},
      {"DISCONNECT_RESP", BuildDisconnectResp(kHeader, 0x101), "0c00 0200 04 83 0100 01010000"},
      {"CONNECT_REQ without calling number", BuildConnectReq(kHeader, 1, 1, "0891234", ""),
       "2800 0200 02 80 0100 01000000 0100 08 80 30383931323334 00 00 00 09 0100 0100 0000 00 00 00 00 00 00 00"},
      {"CONNECT_REQ with calling number", BuildConnectReq(kHeader, 1, 1, "0891234", "1234567"),
       "3100 0200 02 80 0100 01000000 0100 08 80 30383931323334 09 00 80 31323334353637 00 00 09 0100 0100 0000 00 00 "
       "00 "
       "00 00 00 00"},
  };
  // Both sides go through ToHex, so a mismatch is printed as two hex strings rather than as lists
  // of byte values.
  for (const auto& c : cases) EXPECT_EQ(ToHex(c.message), ToHex(Hex(c.expected))) << c.name;
}

TEST(CapiMessages, DataB3RequestCarriesTheBlockAddressInData64) {
  std::array<uint8_t, kLibraryBufferBytes> buffer{};
  const uint8_t block[4] = {1, 2, 3, 4};
  // BuildDataB3Req returns the length it wrote, 30 = 0x1e, the form with Data64. Only the first 22
  // bytes are compared because bytes 22 to 29 hold the block's address, which differs from run to
  // run.
  ASSERT_EQ(BuildDataB3Req(kHeader, 0x10101, block, 4, 6, buffer), 30u);
  EXPECT_EQ(ToHex(std::span(buffer).first(22)), ToHex(Hex("1e00 0200 86 80 0100 01010100 00000000 0400 0600 0000")));
  const MessageView view(MessageBytes(buffer.data()));
  // Data64 is read back through MessageView and must equal the address of the caller's own block.
  EXPECT_EQ(view.Qword(kOffsetData64), reinterpret_cast<uintptr_t>(block));
}

TEST(CapiMessages, StructuresAreWalkedByTheirLengthsAndNeverPastTheEnd) {
  // CONNECT_IND as captured: called 5551 (type 0x81), calling 0x21 0x80 3012345678.
  const auto ind = Hex(
      "2b00 0200 02 82 0100 01010000 1000 05 81 35353531 0b 21 80 333031323334353637 00 00 03 8090a3 00 02 9181 00");
  // Struct(offset, n) skips n length-prefixed structures from the offset and returns the nth
  // without its length byte. Here index 4 is the fifth structure, 03 8090a3, after the called
  // number, the calling number and two empty ones.
  const MessageView view(ind);
  EXPECT_EQ(CalledNumberText(view.Struct(kOffsetConnectIndStructs, 0)), "5551");
  // Type 0x21 gets a leading 0, as the national cases in NumberTexts do.
  EXPECT_EQ(CallingNumberText(view.Struct(kOffsetConnectIndStructs, 1)), "0301234567");
  EXPECT_EQ(ToHex(view.Struct(kOffsetConnectIndStructs, 4)), "8090a3");

  // A calling number whose length runs past the total length, or an escape
  // (0xFF) whose word does not fit, yields nothing; so does a short header.
  auto cut = Hex("1300 0200 02 82 0100 01010000 1000 02 81 35 09 21 80");
  // The total length 0x13 = 19 ends inside the calling number, whose length 09 at offset 17 would
  // need bytes up to 26. So index 1 is empty even though the buffer holds a 20th byte.
  EXPECT_TRUE(MessageView(cut).Struct(kOffsetConnectIndStructs, 1).empty());
  auto escaped = Hex("1000 0200 02 82 0100 01010000 1000 ff 05");
  // 0xFF announces a two-byte length at offsets 15 and 16, but the total length 0x10 = 16 ends
  // after offset 15.
  EXPECT_TRUE(MessageView(escaped).Struct(kOffsetConnectIndStructs, 0).empty());
  const auto tiny = Hex("0400 0200 02");  // the command byte lies past the total length
  // Accessors that would read past the total length return 0 instead of reading; a length of 4
  // ends before the command byte at offset 4.
  EXPECT_EQ(MessageView(tiny).Command(), 0);
  EXPECT_EQ(MessageView(tiny).Dword(kOffsetIdent), 0u);
}

TEST(CapiMessages, NumberTexts) {
  struct Case {
    const char* octets;
    const char* text;
  } const calling[] = {
      {"11 80 34393330313233", "004930123"},  // international with presentation octet
      {"91 34393330313233", "004930123"},     // international without
      {"21 80 3330313233", "030123"},         // national
      {"a1 3330313233", "030123"},
      {"01 80 3330313233", "30123"},  // unknown type keeps its digits
      {"01 80", ""},                  // no digits
      {"21 80", "0"},                 // national, no digits
      {"01", ""},                     // presentation octet missing
      {"81 33 0a 34 00 35", "345"},   // control characters never reach a text
  };
  // As these cases show, a presentation octet follows only when bit 7 of the type octet is clear
  // (0x11, 0x21, 0x01). International types get the prefix 00, national ones 0, and unknown ones
  // none.
  for (const auto& c : calling) EXPECT_EQ(CallingNumberText(Hex(c.octets)), c.text) << c.octets;
  EXPECT_EQ(CalledNumberText(Hex("81 31323334353637")), "1234567");
  // Only the type octet is dropped, so a lone 81 leaves an empty text.
  EXPECT_EQ(CalledNumberText(Hex("81")), "");
  // However many digits remain, the text is capped at 199 characters.
  EXPECT_EQ(CallingNumberText(std::vector<uint8_t>(300, '1')).size(), 199u);
}

TEST(CapiMessages, DataB3PayloadIsTakenOnlyFromInsideTheLibraryBuffer) {
  std::vector<uint8_t> buffer(kLibraryBufferBytes, 0);
  const auto header = Hex("1e00 0200 86 82 0500 01010100 00000000 0300 0100 0000");
  std::copy(header.begin(), header.end(), buffer.begin());
  // The payload sits right behind the 30-byte message, where the library places it.
  buffer[30] = 0x55;
  // Data64 is stored as two little-endian dwords at offsets 22 and 26, low half first.
  auto setData64 = [&](uint64_t address) {
    PutDword(&buffer[22], static_cast<uint32_t>(address));
    PutDword(&buffer[26], static_cast<uint32_t>(address >> 32));
  };
  setData64(reinterpret_cast<uintptr_t>(buffer.data() + 30));
  auto payload = DataB3Payload(MessageView(MessageBytes(buffer.data())));
  ASSERT_EQ(payload.size(), 3u);
  EXPECT_EQ(payload[0], 0x55);

  // The length is unchanged and valid, yet an address outside the buffer is refused.
  setData64(0x1000);  // elsewhere in memory: not followed
  EXPECT_TRUE(DataB3Payload(MessageView(MessageBytes(buffer.data()))).empty());
  setData64(reinterpret_cast<uintptr_t>(buffer.data() + 30));
  // Only the length changes here, so the check on where the payload ends decides this case.
  PutWord(&buffer[kOffsetDataLength], 2147);  // would run past the buffer
  EXPECT_TRUE(DataB3Payload(MessageView(MessageBytes(buffer.data()))).empty());
  PutWord(&buffer[kOffsetDataLength], 4000);  // more than a block
  EXPECT_TRUE(DataB3Payload(MessageView(MessageBytes(buffer.data()))).empty());
}

}  // namespace
}  // namespace parlavo::capi
