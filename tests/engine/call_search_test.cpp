/*
 * Checks the call search on six fixed records: each query is turned into a CallQuery and matched
 * against the text SearchTextOf makes from each record. NormalisedNumber and FoldText, which the
 * matching relies on, are also checked on their own. Calls() builds its list once, and Found()
 * walks it in order, so every expected result lists call numbers in ascending order.
 */
#include "engine/call_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parlavo::engine {
namespace {

// Fills only the fields the search reads; digital defaults to 0, and only record 5 sets it to 1,
// which keeps that fax out of the "new" results.
CallRecord Call(int number, std::string caller, std::string callerNumber, std::string port, CallTime when,
                int length, int heard, int digital = 0) {
  CallRecord r;
  r.number = number;
  r.caller = std::move(caller);
  r.callerNumber = std::move(callerNumber);
  r.port = std::move(port);
  r.when = when;
  r.length = length;
  r.heard = heard;
  r.digital = digital;
  return r;
}

const std::vector<CallRecord>& Calls() {
  static const std::vector<CallRecord> calls = {
      Call(1, "Jürgen Müller", "030123456", "Büro", {2026, 12, 0, 17, 9, 0, 0, 0}, 12, 0),
      Call(2, "MUELLER GmbH", "+4940998877", "Home", {2026, 11, 0, 17, 9, 0, 0, 0}, 30, 1),
      Call(3, "0891234 (München)", "0891234", "4711", {2025, 12, 0, 3, 9, 0, 0, 0}, 0, 0),
      Call(4, "Ærøskøbing Straße", "004319876", "Home", {2026, 12, 0, 1, 9, 0, 0, 0}, 5, 1),
      Call(5, "Fax", "0301111", "Home", {2026, 1, 0, 5, 9, 0, 0, 0}, 2, 0, 1),
      // Latin-1 bytes, as an older record may hold them: "Jörg".
      Call(6, "J\xf6rg", "", "Home", {2024, 2, 0, 29, 9, 0, 0, 0}, 4, 0),
  };
  return calls;
}

// An empty StateWords is the default; the English state words still match then, as the "new" and
// "heard" cases show.
std::vector<int> Found(const std::string& query, const StateWords& words = {}) {
  const CallQuery match(query, words);
  std::vector<int> numbers;
  for (const CallRecord& call : Calls())
    if (match.Matches(SearchTextOf(call))) numbers.push_back(call.number);
  return numbers;
}

TEST(CallSearch, FindsTheCallsOfEachQuery) {
  const struct {
    const char* query;
    std::vector<int> found;
  } cases[] = {
      {"", {1, 2, 3, 4, 5, 6}},
      {"müller", {1, 2}},  // ü = ue
      {"MÜLLER", {1, 2}},
      {"Mueller", {1, 2}},
      {"jürgen büro", {1}},  // every word must match
      {"jürgen home", {}},
      {"aeroskobing strasse", {4}},  // Æ, ø, ß folded
      {"jörg", {6}},                 // Latin-1
      {"münchen", {3}},              // area name in the caller text
      {"4711", {3}},                 // port
      {"+49 40 998877", {2}},        // +49 stands for 0
      {"040998877", {2}},
      {"0049 30 123", {1}},
      {"+49 30", {1, 5}},  // anchored: the start of the number
      {"998877", {2}},
      {"+43", {4}},  // 0043 stored
      {"030-123", {1}},
      {"17.12.", {1}},
      {"17.", {1, 2}},
      {"17.12.2026", {1}},
      {"3.12.25", {3}},
      {"2026-12", {1, 4}},
      {"2026-12-01", {4}},
      {"29.2.", {6}},
      {"new", {1, 6}},  // a message not heard; no fax, no call without a message
      {"heard", {2, 4}},
      {"NEW müller", {1}},
      {"nobody", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.query), c.found) << "query \"" << c.query << "\"";
}

TEST(CallSearch, StateWordsOfTheOwnersLanguage) {
  // The owner's words go through the same folding as the records: "gehoert" finds what "gehört"
  // names.
  const StateWords german{{"neu"}, {"gehört"}};
  EXPECT_EQ(Found("NEU", german), (std::vector<int>{1, 6}));
  EXPECT_EQ(Found("gehoert", german), (std::vector<int>{2, 4}));
  EXPECT_EQ(Found("new", german), (std::vector<int>{1, 6})) << "English always";
}

TEST(CallSearch, NumbersAndFolding) {
  // Separators are dropped and a leading +49 or 0049 becomes 0, so "+49 (30) 123-45" gives
  // 03012345; other country codes keep a 00 prefix ("+1 555" gives 001555), and text without
  // digits gives an empty number.
  EXPECT_EQ(NormalisedNumber("+49 (30) 123-45"), "03012345");
  EXPECT_EQ(NormalisedNumber("0049301"), "0301");
  EXPECT_EQ(NormalisedNumber("+1 555"), "001555");
  EXPECT_EQ(NormalisedNumber("Unknown"), "");
  EXPECT_EQ(FoldText("ÄÖÜäöüß Éé ÿ"), "aeoeueaeoeuess ee y");
}

}  // namespace
}  // namespace parlavo::engine
