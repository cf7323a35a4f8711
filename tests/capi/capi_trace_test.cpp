/*
 * Checks the text trace of CAPI messages. CapiTrace turns a message into a block: a title, the
 * application number, the result and the message address, then the header fields, then one line
 * per parameter chosen by the command and subcommand, closed by a dashed line. The hostile cases
 * show that the parameter walk stops at the total length or the buffer end, whichever comes first.
 * CapiMessageName is checked over all 65536 pairs. DebugFile writes each traced message after a
 * time-stamped line; its tests pin a test clock so that stamp is fixed.
 */
#include "capi/capi_trace.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "capi/capi_defs.h"
#include "platform/clock.h"
#include "tests/support/temp_dir.h"

namespace parlavo::capi {
namespace {

// Parses pairs of hex digits after dropping spaces. A trailing odd digit is ignored, because i + 1
// < size stops before it.
std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  std::string digits;
  for (char c : hex)
    if (c != ' ') digits += c;
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Formats a pointer as the trace prints the message address: 0x followed by 16 zero-padded
// upper-case hex digits.
std::string AddressOf(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIXPTR, reinterpret_cast<uintptr_t>(p));
  return text;
}

// The lines of a block after the message header (the parameter lines and the block end).
std::string ParameterLines(const std::string& block) {
  // Cuts the block after the message-number line, so tests compare only the parameter lines and
  // the dashed end, without the per-run address. If the marker is absent, both finds give npos;
  // npos + 1 wraps to 0, and the whole block is returned.
  const auto start = block.find("| | Message-Folgenummer");
  return block.substr(block.find('\n', start) + 1);
}

TEST(CapiTrace, DisconnectIndBlockByteForByte) {
  // 0x0e = 14 bytes. The reason word 9034 is little-endian 0x3490, which the trace also shows as
  // its two bytes in decimal, high then low: 0x34 = 52 and 0x90 = 144.
  const auto msg = FromHex("0e00 0200 04 82 4b00 01010000 9034");
  EXPECT_EQ(CapiTrace(msg, "API GET MESSAGE"),
            "  API GET MESSAGE\n"
            "| Applikationsnummer.......: 0x0002\n"
            "| Result: Funktionsergebnis: 0xFFFF\n"
            "| Adresse der Message......: " +
                AddressOf(msg.data()) +
                "\n"
                "| | Laenge der Message.....: 14\n"
                "| | Applikationsnummer.....: 0x0002\n"
                "| | Message................: DISCONNECT_IND\n"
                "| | Message-Folgenummer....: 0x004B\n"
                "| PLCI.....................: 0x00000101\n"
                "| Reason...................: 0x3490 (52/144)\n"
                "--------------------------\n");
}

TEST(CapiTrace, ConnectIndWalksEveryStructure) {
  // Called 0x81 "5551", calling 0x21 0x83 "30123", BC empty, LLC 80 90 a3, HLC empty, Additional info 91 81.
  const auto msg =
      FromHex("2700 0200 02 82 0100 01010000 1000 05 81 35353531 07 2183 3330313233 00 00 03 8090a3 00 02 9181 00");
  // Guards that the hex holds exactly the total length of 0x27 = 39 bytes, so no structure is cut
  // off by the end.
  ASSERT_EQ(msg.size(), 0x27u);
  // After PLCI and CIP, every structure gets its own line with its length and each byte in hex,
  // empty ones included. The CIP word 0x0010 is shown with 32 binary digits.
  EXPECT_EQ(ParameterLines(CapiTrace(msg, "API GET MESSAGE")),
            "| PLCI.....................: 0x00000101\n"
            "| CIP Value................: 0x0010 / 00000000000000000000000000010000b\n"
            "| Called party number......: len = 0x05 / data: 0x81 0x35 0x35 0x35 0x31 \n"
            "| Calling party number.....: len = 0x07 / data: 0x21 0x83 0x33 0x30 0x31 0x32 0x33 \n"
            "| Called party subaddress..: len = 0x00 / data: \n"
            "| Calling party subaddress.: len = 0x00 / data: \n"
            "| BC.......................: len = 0x03 / data: 0x80 0x90 0xA3 \n"
            "| LLC......................: len = 0x00 / data: \n"
            "| HLC......................: len = 0x02 / data: 0x91 0x81 \n"
            "| Additional info..........: len = 0x00 / data: \n"
            "--------------------------\n");
}

TEST(CapiTrace, ListenReqShowsMasksWithBits) {
  const auto msg = FromHex("1a00 0200 05 80 0100 01000000 00000000 12000100 00000000 00 00");
  // Each mask dword is shown in hex and as 32 binary digits, most significant first: 0x00010012
  // sets bits 16, 4 and 1.
  EXPECT_EQ(ParameterLines(CapiTrace(msg, "API PUT MESSAGE")),
            "| Controller...............: 0x00000001\n"
            "| Info Mask................: 0x00000000 / 00000000000000000000000000000000b\n"
            "| CIP Mask.................: 0x00010012 / 00000000000000010000000000010010b\n"
            "| CIP Mask 2...............: 0x00000000 / 00000000000000000000000000000000b\n"
            "| Calling party number.....: len = 0x00 / data: \n"
            "| Calling party subaddress.: len = 0x00 / data: \n"
            "--------------------------\n");
}

struct FormatCase {
  const char* what;
  const char* hex;
  const char* expectedParameters;
};

// Both DATA_B3 layouts are tested. The 30-byte one prints the address from Data64, and the 22-byte
// one prints the 32-bit Data dword, so the total length decides which field is shown. An escaped
// length is printed with four hex digits instead of two.
const FormatCase kFormatCases[] = {
    {"DATA_B3_IND of the 64-bit layout shows Data64",
     "1e00 0200 86 82 0500 01010100 00000000 a000 0300 0400 3001a94a1e560000",
     "| NCCI.....................: 0x00010101\n"
     "| Adresse der Daten........: 0x0000561E4AA90130\n"
     "| Laenge der Daten.........: 160\n"
     "| Referenz.................: 3\n"
     "| Flags....................: 0x0004\n"},
    {"22-byte DATA_B3_REQ shows the 32-bit Data", "1600 0200 86 80 0300 01010100 78563412 0008 0600 0000",
     "| NCCI.....................: 0x00010101\n"
     "| Adresse der Daten........: 0x12345678\n"
     "| Laenge der Daten.........: 2048\n"
     "| Referenz.................: 6\n"
     "| Flags....................: 0x0000\n"},
    {"DATA_B3_CONF", "1000 0200 86 81 0300 01010100 0600 0c30",
     "| NCCI.....................: 0x00010101\n"
     "| Referenz.................: 6\n"
     "| Info.....................: 0x300C (48/12)\n"},
    {"CONNECT_B3_RESP with NCPI content", "1200 0200 82 83 0700 01010100 0200 03 aabbcc",
     "| NCCI.....................: 0x00010101\n"
     "| Reject...................: 0x0002\n"
     "| NCPI (Len/NCPI)..........: 3 / 0xAA 0xBB 0xCC \n"},
    {"DISCONNECT_B3_IND with empty NCPI", "0f00 0200 84 82 4a00 01010100 0133 00",
     "| NCCI.....................: 0x00010101\n"
     "| Reason_B3................: 0x3301 (51/1)\n"
     "| NCPI (Len/NCPI)..........: 0 / \n"},
    {"FACILITY_CONF", "1300 0200 80 81 0900 01010000 0000 0100 02 1122",
     "| Controller/PLCI/NCCI.....: 0x00000101\n"
     "| Info.....................: 0x0000 (0/0)\n"
     "| Facility selector........: 0x0001\n"
     "| Facility conf. parameter.: len = 0x02 / data: 0x11 0x22 \n"},
    {"INFO_IND", "1000 0200 08 82 0200 01010000 1800 01 89",
     "| Controller/PLCI..........: 0x00000101\n"
     "| Info number..............: 0x0018\n"
     "| Info element.............: len = 0x01 / data: 0x89 \n"},
    {"MANUFACTURER_IND", "1000 0200 ff 82 0200 01000000 44434241",
     "| Controller...............: 0x00000001\n"
     "| Manu ID..................: 0x41424344\n"},
    {"a structure with the 0xFF escape and a 2-byte length", "1100 0200 01 80 0100 01010000 ff 0200 abcd",
     "| PLCI.....................: 0x00000101\n"
     "| Additional info..........: len = 0x0002 / data: 0xAB 0xCD \n"},
    {"an unknown pair has no parameter lines", "0c00 0200 09 82 0100 01010000", ""},
};

TEST(CapiTrace, ValueFormats) {
  for (const auto& c : kFormatCases) {
    // Attaches the case's description to any failure inside this iteration.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParameterLines(CapiTrace(FromHex(c.hex), "API GET MESSAGE")),
              std::string(c.expectedParameters) + "--------------------------\n");
  }
}

TEST(CapiTrace, MessageNames) {
  EXPECT_EQ(CapiMessageName(CAPI_ALERT, CAPI_REQ), "ALERT_REQ");
  EXPECT_EQ(CapiMessageName(CAPI_CONNECT_B3_ACTIVE, CAPI_IND), "CONNECT_B3_ACTIVE_IND");
  EXPECT_EQ(CapiMessageName(CAPI_CONNECT_B3_T90_ACTIVE, CAPI_RESP), "CONNECT_B3_T90_ACTIVE_RESP");
  EXPECT_EQ(CapiMessageName(CAPI_MANUFACTURER, CAPI_RESP), "MANUFACTURER_RESP");
  // Unknown pairs are named with the subcommand as the high byte and the command as the low byte:
  // subcommand 0x82 with command 0x09 gives 0x8209.
  EXPECT_EQ(CapiMessageName(0x09, CAPI_IND), "UNKNOWN MESSAGE: 0x8209");
  // Indications exist only for the twelve commands that have them, and so on: 48 in all.
  EXPECT_EQ(CapiMessageName(CAPI_LISTEN, CAPI_IND), "UNKNOWN MESSAGE: 0x8205");
  EXPECT_EQ(CapiMessageName(CAPI_CONNECT_ACTIVE, CAPI_REQ), "UNKNOWN MESSAGE: 0x8003");
  // Counts the names among all 65536 pairs that do not start with UNKNOWN; rfind(…, 0) tests only
  // the prefix.
  int known = 0;
  for (int command = 0; command < 256; ++command)
    for (int sub = 0; sub < 256; ++sub)
      if (CapiMessageName(uint8_t(command), uint8_t(sub)).rfind("UNKNOWN", 0) != 0) ++known;
  EXPECT_EQ(known, 48);
}

struct HostileCase {
  const char* what;
  const char* hex;
  const char* lastLinesBeforeEnd;  // what precedes the block end
};

// In the first case the 13-byte buffer ends one byte into the reason word, so PLCI is the last
// line. A length of 5 ends inside the header, and 0x0a = 10 cuts the PLCI dword at offsets 8 to
// 11. A length of 0x11 = 17 leaves only offsets 15 and 16 of the 9-byte called number. The escaped
// length needs offsets 13 and 14, but the length is 14. A one-byte buffer stops after the address
// line.
const HostileCase kHostileCases[] = {
    {"total length larger than the buffer: the walk stops at the buffer", "ff00 0200 04 82 4b00 01010000 90",
     "| PLCI.....................: 0x00000101\n"},
    {"total length inside the header: no message name, no parameters", "0500 0200 04 82 4b00 01010000 9034",
     "| | Applikationsnummer.....: 0x0002\n"},
    {"total length cuts a dword", "0a00 0200 04 82 4b00 01010000 9034", "| | Message-Folgenummer....: 0x004B\n"},
    {"a structure running past the end shows what there is and ends the walk",
     "1100 0200 02 82 0100 01010000 1000 09 8135 35 00 00",
     "| Called party number......: len = 0x09 / data: 0x81 0x35 \n"},
    {"an escaped length cut off by the end", "0e00 0200 01 80 0100 01010000 ff 02",
     "| PLCI.....................: 0x00000101\n"},
    {"a buffer of one byte", "0e", "| Adresse der Message......: "},
};

TEST(CapiTrace, HostileMessagesStayInsideTheMessage) {
  for (const auto& c : kHostileCases) {
    SCOPED_TRACE(c.what);
    const auto msg = FromHex(c.hex);
    const auto block = CapiTrace(msg, "API GET MESSAGE");
    const std::string end = "--------------------------\n";
    ASSERT_GE(block.size(), end.size());
    const std::string body = block.substr(0, block.size() - end.size());
    const std::string expected = c.lastLinesBeforeEnd;
    // Rfind starts at size - 2 to skip the final newline and find the start of the last line. That
    // line's value, the address, is then appended from the buffer.
    if (expected.back() == ' ')  // the address line: its value depends on the buffer
      EXPECT_EQ(body.substr(body.rfind('\n', body.size() - 2) + 1), expected + AddressOf(msg.data()) + "\n");
    else
      EXPECT_EQ(body.substr(body.size() - expected.size()), expected);
  }
}

TEST(CapiTrace, BytesBehindTheTotalLengthAreNeverRead) {
  // A DISCONNECT_IND of 14 bytes followed by bytes that would make more lines if read.
  auto msg = FromHex("0e00 0200 04 82 4b00 01010000 9034 05 11 22 33 44 55");
  const auto before = CapiTrace(msg, "API GET MESSAGE");
  // Offset 14 is the first byte past the 14-byte message. An 0xFF there would announce an escaped
  // length if the walk went on, yet the trace must stay the same.
  msg[14] = 0xFF;
  msg[16] = 0x00;
  EXPECT_EQ(CapiTrace(msg, "API GET MESSAGE"), before);
}

TEST(CapiTrace, BannerRegistrationAndRelease) {
  EXPECT_EQ(FormatBanner(),
            "# ISDNcheck\n|\n| fuer CAPI 1.1 Profil A & CAPI 2.0\n| Ver. 1.10 (Parlavo v3.50, Linux)\n|\n"
            "| Result: Funktionsergebnis: 0x00000000\n"
            "--------------------------\n");
  EXPECT_EQ(FormatRegistration(2),
            "  API REGISTER\n"
            "| Groesse d. Messagebuffers: 10240\n"
            "| Max. Anz. B3-Verbindungen: 1\n"
            "| Max. Anz. B3-Bloecke/Verb: 7\n"
            "| Max. Groesse eines B3-Blk: 2048\n"
            "| Adresse Applikat.-Buffer.: 0x00000000\n"
            "| Result: Applikationsnr...: 0x0002\n"
            "--------------------------\n");
  EXPECT_EQ(FormatRelease(2, 0x1101),
            "  API RELEASE\n"
            "| Applikationsnummer.......: 0x0002\n"
            "| Result: Funktionsergebnis: 0x1101\n"
            "--------------------------\n");
}

class DebugFileTest : public ::testing::Test {
 protected:
  // Fixes the time at 09:05:07, so every debug line starts with 09:05:07.000.
  void SetUp() override {
    os::LocalTime time;
    time.hour = 9;
    time.minute = 5;
    time.second = 7;
    clock_.SetLocalTime(time);
    os::SetClock(&clock_);
  }
  // Clears the clock hook, since clock_ is destroyed with the fixture and later tests would
  // otherwise be left with a dangling clock.
  void TearDown() override { os::SetClock(nullptr); }

  test::TempWorkDir dir_;
  os::TestClock clock_;
};

TEST_F(DebugFileTest, EmptyNameWritesNothing) {
  DebugFile debug;
  debug.Open("");
  debug.TraceBanner();
  debug.DebugLine("ISDNAPI: nothing");
  EXPECT_FALSE(debug.IsOpen());
  // Nothing was created: the empty name opened no file, and the trace and line calls after it
  // wrote nowhere.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(DebugFileTest, UnopenableNameMeansNoFileUntilTheNextOpening) {
  DebugFile debug;
  debug.Open("missing-dir/debug.txt");
  EXPECT_FALSE(debug.IsOpen());
  // A line written while no file is open is dropped, not kept for the next file that opens.
  debug.DebugLine("lost");
  debug.Open("debug.txt");
  debug.DebugLine("kept");
  EXPECT_EQ(dir_.Read("debug.txt"), "09:05:07.000  kept\n");
}

TEST_F(DebugFileTest, MessagesFollowTheirDebugLineAndDataB3OnlyWhenWanted) {
  const auto disconnect = FromHex("0e00 0200 04 82 4b00 01010000 9034");
  const auto dataB3 = FromHex("1600 0200 86 80 0300 01010100 00000000 a000 0000 0000");
  DebugFile debug;
  debug.Open("debug.txt");
  debug.TraceMessage(TraceDirection::kGet, disconnect, 3, 0);
  // With 0 as the last argument the DATA_B3_REQ leaves no trace, while DISCONNECT_IND is traced.
  // The debug line shows the command and subcommand bytes and the state passed in.
  debug.TraceMessage(TraceDirection::kPut, dataB3, 3, 0);
  EXPECT_EQ(dir_.Read("debug.txt"),
            "09:05:07.000  GetMsg: 0x04 0x82 (State: 3)\n" + CapiTrace(disconnect, "API GET MESSAGE"));
  debug.TraceMessage(TraceDirection::kPut, dataB3, 3, 1);
  EXPECT_EQ(dir_.Read("debug.txt"),
            "09:05:07.000  GetMsg: 0x04 0x82 (State: 3)\n" + CapiTrace(disconnect, "API GET MESSAGE") +
                "09:05:07.000  PutMsg: 0x86 0x80 (State: 3)\n" + CapiTrace(dataB3, "API PUT MESSAGE"));
}

TEST_F(DebugFileTest, ReopeningAppendsAndCloseStopsWriting) {
  DebugFile debug;
  debug.Open("debug.txt");
  debug.TraceRegistration(1);
  // Opening the same name again appends, because the registration block is still in the file.
  // After Close, DebugLine writes nothing.
  debug.Open("debug.txt");
  debug.TraceRelease(1, 0);
  debug.Close();
  debug.DebugLine("after close");
  EXPECT_EQ(dir_.Read("debug.txt"), FormatRegistration(1) + FormatRelease(1, 0));
}

}  // namespace
}  // namespace parlavo::capi
