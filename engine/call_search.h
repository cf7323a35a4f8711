#pragma once
// Searching the stored calls as the owner types: a query of words, each of
// which must match the call (all of them). A word is
//   - "new" or "heard" (or a word given as the same in the owner's language):
//     a call with a message not yet listened to, or one listened to;
//   - a date: "17.12." (day and month), "17.12.2026", "17." (day),
//     "2026-12" (year and month), "2026-12-17";
//   - a number ("+49 30 1234", "030-1234"; digits written with spaces are one
//     number): found in the caller's number, the caller text or the port,
//     with +49 and 0049 read as the 0 before an area code; a number that
//     begins with + or 00 must match the start of the call's number;
//   - any other text: found in the caller text (name, number, area name) or
//     the port, letters compared without case and with umlauts and accents
//     folded (Ä = ä = ae, ß = ss, é = e).

#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"

namespace parlavo::engine {

// What a call is searched by, prepared once per call.
struct CallSearchText {
  std::string text;                  // folded caller text, shown name and port
  std::vector<std::string> numbers;  // normalised numbers of the call, caller's first
  CallTime when;
  bool isNew = false;
  bool isHeard = false;
};

// `shownName` is the name the list shows for the caller when it differs from the record's text.
CallSearchText SearchTextOf(const CallRecord& record, std::string_view shownName = {});

// Lower-case text with umlauts, ß and accented Latin letters folded; UTF-8 or Latin-1 in.
std::string FoldText(std::string_view text);
// The digits of a phone number, +49/0049 as 0 and any other + as 00; "" without digits.
std::string NormalisedNumber(std::string_view text);

// Extra words for the two states, in the owner's language (folded on use).
struct StateWords {
  std::vector<std::string> isNew;
  std::vector<std::string> heard;
};

class CallQuery {
 public:
  explicit CallQuery(std::string_view query, const StateWords& words = {});
  bool empty() const { return words_.empty(); }
  bool Matches(const CallSearchText& call) const;

 private:
  struct Word {
    enum class Kind { Text, Number, Date, New, Heard } kind = Kind::Text;
    std::string text;             // folded text, or normalised number
    bool anchored = false;        // a number given with + or 00: matches at the start
    int day = 0, month = 0, year = 0;  // a date's parts; 0 where not given
  };
  static bool Matches(const Word& word, const CallSearchText& call);

  std::vector<Word> words_;
};

}  // namespace parlavo::engine
