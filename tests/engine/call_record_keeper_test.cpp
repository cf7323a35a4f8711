// The user interface's side of the call records.

#include "frontend/call_record_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/config_store.h"
#include "engine/call_store.h"
#include "platform/clock.h"
#include "tests/support/temp_dir.h"

namespace parlavo::test {
namespace {
using namespace engine;
using frontend::WindowRequest;
using Kind = WindowRequest::Kind;

// Installs a test clock with a fixed local time as the process clock, so records written by the
// keeper carry a known date and time; the destructor removes it again.
class KeeperTest : public ::testing::Test {
 protected:
  KeeperTest() {
    Clock().SetLocalTime({2001, 3, 7, 3, 9, 5, 31, 0});
    os::SetClock(&Clock());
  }
  ~KeeperTest() override { os::SetClock(nullptr); }

  // Sends SIG_NEW_CALL with the number, then SIG_CALL_INFO for port "Office" with caller number
  // caller + "-number", and returns only the info's requests, which hold the popup.
  std::vector<WindowRequest> NewCall(uint16_t number, const std::string& caller) {
    keeper_.OnSig(SIG_NEW_CALL, &number);
    const CallDisplay display{number, "Office", caller + "-number", caller, 0};
    return keeper_.OnSig(SIG_CALL_INFO, &display);
  }
  std::vector<WindowRequest> Done(uint16_t number, int length) {
    const CallResult result{number, length};
    return keeper_.OnSig(SIG_CALL_DONE, &result);
  }
  std::vector<WindowRequest> Discarded(uint16_t number) {
    const CallResult result{number, 0};
    return keeper_.OnSig(SIG_CALL_DISCARDED, &result);
  }

  // Reduces requests to kind and code pairs so whole request lists compare in one EXPECT_EQ.
  static std::vector<std::pair<Kind, int>> Codes(const std::vector<WindowRequest>& requests) {
    std::vector<std::pair<Kind, int>> codes;
    for (const auto& r : requests) codes.emplace_back(r.kind, r.code);
    return codes;
  }

  TempWorkDir dir_;
  // Never destroyed: a greeting conversion of an earlier test in this
  // process may still be polling the clock in force.
  static os::TestClock& Clock() {
    static os::TestClock* clock = new os::TestClock(1000);
    return *clock;
  }
  // Declared after dir_, so the keeper is built after the work directory is set up and destroyed
  // before it.
  frontend::CallRecordKeeper keeper_;
};

TEST_F(KeeperTest, SimpleEventsBecomeWindowRequests) {
  const int one = 1, zero = 0;
  struct Case {
    uint16_t code;
    const void* payload;
    std::vector<std::pair<Kind, int>> requests;
    std::string text;
  };
  const Case cases[] = {
      {SIG_WARNING, "careful", {{Kind::Post, 1}}, "careful"},
      {SIG_ERROR, "bad", {{Kind::Post, 2}}, "bad"},
      {SIG_FATAL, "worse", {{Kind::Post, 3}}, "worse"},
      {SIG_CONVERTING, &one, {{Kind::Post, 10}}, ""},
      {SIG_CONVERTING, &zero, {{Kind::Post, 8}}, ""},
      {SIG_RELOAD, nullptr, {{Kind::Post, 5}}, ""},
      {SIG_PLAY_SOUND, "ringing.wav", {{Kind::PlaySound, 0}}, "ringing.wav"},
      {SIG_DEACTIVATED, nullptr, {{Kind::Post, 9}}, ""},
      {SIG_QUIT, nullptr, {{Kind::Close, 0}}, ""},
      {99, nullptr, {{Kind::Post, 1}}, "Unknown sigFunc in Parlavo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto requests = keeper_.OnSig(c.code, c.payload);
    EXPECT_EQ(Codes(requests), c.requests);
    // requests[0] is read for each case, so each event in the table must give at least one
    // request.
    EXPECT_EQ(requests[0].text, c.text);
  }
  EXPECT_TRUE(keeper_.OnSig(SIG_LINE_STATE, nullptr).empty()) << "the line's state is for the web page";
}

TEST_F(KeeperTest, CompletedCallIsListedAndWritten) {
  const auto popup = NewCall(7, "Anna");
  ASSERT_EQ(popup.size(), 1u);
  EXPECT_EQ(popup[0].code, frontend::kShowPopup);
  EXPECT_EQ(popup[0].record.caller, "Anna");
  const auto done = Done(7, 3);
  EXPECT_EQ(Codes(done), (std::vector<std::pair<Kind, int>>{
                             {Kind::Post, 7}, {Kind::Post, 4}, {Kind::Post, 8}, {Kind::Post, 12}}));
  EXPECT_EQ(done[0].record.number, 7) << "the popup of this call closes";
  EXPECT_EQ(done[1].record.number, 7);
  // The record text: caller, date and time from the test clock, length 3, port, .WAV name, two 0
  // fields and the caller number.
  EXPECT_EQ(dir_.Read("CALL0007.IDX"), "Anna\n07.03.2001\n09:05:31\n3\nOffice\nCALL0007.WAV\n0\n0\nAnna-number\n");

  config::CfgWrite(config::keys::kParlavoActive, 0);
  NewCall(8, "Bob");
  // With the program inactive, the third request becomes kStatusDisabled.
  EXPECT_EQ(Done(8, 0)[2].code, frontend::kStatusDisabled);
  EXPECT_TRUE(std::filesystem::exists("CALL0008.IDX")) << "empty calls are listed unless ignored";
}

TEST_F(KeeperTest, EmptyCallIsDeletedWhenIgnoredAndWelcomeRecordingIsNotListed) {
  config::CfgWrite(config::keys::kWindowIgnoreEmpty, 1);
  dir_.Write("CALL0001.WAV", "");
  NewCall(1, "Anna");
  // With empty calls ignored, a 0-second call gives no post 4 and its .WAV and .IDX are deleted.
  EXPECT_EQ(Codes(Done(1, 0)), (std::vector<std::pair<Kind, int>>{{Kind::Post, 7}, {Kind::Post, 8}, {Kind::Post, 12}}));
  EXPECT_FALSE(std::filesystem::exists("CALL0001.WAV"));
  EXPECT_FALSE(std::filesystem::exists("CALL0001.IDX"));

  NewCall(0, "Me");
  // Call 0, the welcome recording, writes no .IDX even with a length of 12.
  EXPECT_EQ(Codes(Done(0, 12)), (std::vector<std::pair<Kind, int>>{{Kind::Post, 7}, {Kind::Post, 8}, {Kind::Post, 12}}));
  EXPECT_TRUE(ListCallFiles(".IDX").empty());
}

// Calls in progress at once end in any order; each report completes the
// call it names, and the count of open calls follows.
TEST_F(KeeperTest, EachReportCompletesTheCallItNames) {
  NewCall(1, "Anna");
  NewCall(2, "Bob");
  NewCall(3, "Carl");
  // Current() is the call opened last.
  EXPECT_EQ(keeper_.Current().caller, "Carl");
  const auto discarded = Discarded(2);
  EXPECT_EQ(Codes(discarded), (std::vector<std::pair<Kind, int>>{{Kind::Post, 7}, {Kind::Post, 5}, {Kind::Post, 12}}));
  EXPECT_EQ(discarded[0].record.number, 2);
  // The last request's count is the number of calls still open: 2 after the discard, then 1, then
  // 0.
  EXPECT_EQ(discarded[2].count, 2);
  EXPECT_EQ(Done(3, 1).back().count, 1);
  const auto last = Done(1, 4);
  EXPECT_EQ(last[1].record.caller, "Anna");
  EXPECT_EQ(last.back().count, 0);
  CallRecord record;
  ASSERT_EQ(ReadCallRecord(record, "CALL0001.IDX"), 1);
  EXPECT_EQ(record.caller, "Anna");
  EXPECT_EQ(record.length, 4);
  // The discarded call leaves no .IDX, while the other two are written with their own callers.
  EXPECT_FALSE(std::filesystem::exists("CALL0002.IDX"));
  ASSERT_EQ(ReadCallRecord(record, "CALL0003.IDX"), 1);
  EXPECT_EQ(record.caller, "Carl");
}

}  // namespace
}  // namespace parlavo::test
