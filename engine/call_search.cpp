/*
 * Prepares calls and typed queries so they can be compared in the same form. FoldText and
 * NormalisedNumber are applied to the call in SearchTextOf and to each query word in CallQuery.
 * CallQuery splits the query once and gives every word a kind, and Matches then requires each word
 * to hit the prepared CallSearchText.
 */
#include "engine/call_search.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace parlavo::engine {
namespace {

// The folded form of the Latin-1 letters U+00C0..U+00FF ("" for the two signs kept as they are).
constexpr const char* kFoldedLatin1[64] = {
    "a",  "a", "a", "a", "ae", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // À..Ï
    "d",  "n", "o", "o", "o",  "o", "oe", "",  "o", "u", "u", "u", "ue", "y", "th", "ss",  // Ð..ß
    "a",  "a", "a", "a", "ae", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // à..ï
    "d",  "n", "o", "o", "o",  "o", "oe", "",  "o", "u", "u", "u", "ue", "y", "th", "y",   // ð..ÿ
};

// Indexes the table by the code point's offset from 0xC0. A code point outside that range, or an
// empty table entry, appends the original bytes unchanged.
void AppendFolded(std::string& out, unsigned codePoint, std::string_view original) {
  const char* folded = codePoint >= 0xC0 && codePoint <= 0xFF ? kFoldedLatin1[codePoint - 0xC0] : "";
  if (*folded) {
    out += folded;
  } else {
    out += original;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

// A character of a written phone number.
bool IsNumberChar(char c) { return IsDigit(c) || c == '+' || c == '-' || c == '/' || c == '(' || c == ')'; }
bool IsNumberWord(std::string_view w) {
  return std::all_of(w.begin(), w.end(), IsNumberChar) && std::any_of(w.begin(), w.end(), IsDigit);
}

int ToInt(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// "17.", "17.12.", "17.12", "17.12.2026", "17.12.26"; "2026-12", "2026-12-17".
bool ParseDate(std::string_view w, int& day, int& month, int& year) {
  // The dash form needs a four-digit year and a month: "2026-12" gives year 2026, month 12 and day
  // 0. "2026" alone never gets here, and "2026-" fails because its empty month reads as 0.
  if (w.find('-') != std::string_view::npos) {
    const auto parts = Split(w, '-');
    if (parts.size() > 3 || parts[0].size() != 4 || !AllDigits(parts[0])) return false;
    for (const auto part : parts)
      if (!part.empty() && !AllDigits(part)) return false;
    year = ToInt(parts[0]);
    month = parts.size() > 1 ? ToInt(parts[1]) : 0;
    day = parts.size() > 2 ? ToInt(parts[2]) : 0;
    return parts.size() > 1 && month >= 1 && month <= 12 && day <= 31;
  }
  if (w.find('.') == std::string_view::npos) return false;
  auto parts = Split(w, '.');
  // A trailing dot ("17." or "17.12.") leaves an empty last part, which is dropped here; any other
  // empty part fails the digit check below.
  if (parts.back().empty()) parts.pop_back();
  if (parts.empty() || parts.size() > 3) return false;
  for (const auto part : parts)
    if (!AllDigits(part) || part.size() > 4) return false;
  day = ToInt(parts[0]);
  month = parts.size() > 1 ? ToInt(parts[1]) : 0;
  year = parts.size() > 2 ? ToInt(parts[2]) : 0;
  // Only a two-digit year is moved into this century: "17.12.26" gives 2026, while "17.12.2026" is
  // taken as written.
  if (parts.size() > 2 && parts[2].size() == 2) year += 2000;
  return day >= 1 && day <= 31 && month <= 12;
}

// Words of the query; a run of number words ("+49 30 1234") is one word.
std::vector<std::string> QueryWords(std::string_view query) {
  std::vector<std::string> words;
  bool lastWasNumber = false;
  size_t i = 0;
  while (i < query.size()) {
    while (i < query.size() && std::isspace(static_cast<unsigned char>(query[i]))) ++i;
    const size_t start = i;
    while (i < query.size() && !std::isspace(static_cast<unsigned char>(query[i]))) ++i;
    if (start == i) break;
    const std::string_view word = query.substr(start, i - start);
    // A word holding a dot is never a number, so a date such as "17.12." stays its own word.
    const bool number = IsNumberWord(word) && word.find('.') == std::string_view::npos;
    // A number word right after another joins it unless it starts with '+'. So "+49 30 1234"
    // becomes "+4930" and then "+49301234", while "+49 +33" stays two words.
    if (number && lastWasNumber && word.front() != '+') {
      words.back() += word;
    } else {
      words.emplace_back(word);
    }
    lastWasNumber = number;
  }
  return words;
}

bool Contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

bool OneOf(const std::string& folded, std::initializer_list<const char*> fixed, const std::vector<std::string>& own) {
  for (const char* word : fixed)
    if (folded == word) return true;
  for (const std::string& word : own)
    if (!word.empty() && folded == FoldText(word)) return true;
  return false;
}

}  // namespace

std::string FoldText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(std::tolower(c));
      continue;
    }
    // Only lead bytes 0xC2 and 0xC3 followed by a continuation byte are decoded; for 0xC3 0x84 the
    // code point is (0x03 << 6) | 0x04 = 0xC4. Other multi-byte sequences reach the last branch
    // and are copied byte by byte.
    const bool twoByteLatin = (c == 0xC3 || c == 0xC2) && i + 1 < text.size() &&
                              (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
    if (twoByteLatin) {
      const unsigned codePoint = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      AppendFolded(out, codePoint, text.substr(i, 2));
      ++i;
    } else if (c >= 0xC0 && !(i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)) {
      AppendFolded(out, c, text.substr(i, 1));  // a Latin-1 letter on its own
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string NormalisedNumber(std::string_view text) {
  std::string digits;
  bool plus = false;
  for (const char c : text) {
    if (IsDigit(c)) digits += c;
    // A '+' counts only before the first digit. It becomes "00", and a leading 0049 then becomes
    // 0: "+49 30 1234" gives "0049301234" and then "0301234".
    if (c == '+' && digits.empty()) plus = true;
  }
  if (digits.empty()) return "";
  if (plus) digits = "00" + digits;
  if (digits.starts_with("0049")) digits = "0" + digits.substr(4);
  return digits;
}

CallSearchText SearchTextOf(const CallRecord& record, std::string_view shownName) {
  CallSearchText s;
  // The three texts are joined with newlines; a query word never holds whitespace, so it cannot
  // match across two fields.
  s.text = FoldText(record.caller) + '\n' + FoldText(shownName) + '\n' + FoldText(record.port);
  for (const std::string* field : {&record.callerNumber, &record.caller, &record.port}) {
    // Numbers are the runs of number characters in each text ("030 1234 (Berlin)").
    std::string run;
    const auto flush = [&] {
      if (std::string n = NormalisedNumber(run); !n.empty()) s.numbers.push_back(std::move(n));
      run.clear();
    };
    for (const char c : *field) {
      // Spaces stay inside a run, so digits written in groups form one number. "030 1234 (Berlin)"
      // gives the run "030 1234 (", flushed at 'B' as "0301234"; the lone ")" has no digits and is
      // dropped.
      if (IsNumberChar(c) || c == ' ') {
        run += c;
      } else {
        flush();
      }
    }
    flush();
  }
  s.when = record.when;
  const bool message = !record.digital && record.length > 0;
  s.isNew = message && !record.heard;
  s.isHeard = message && record.heard;
  return s;
}

CallQuery::CallQuery(std::string_view query, const StateWords& stateWords) {
  for (const std::string& text : QueryWords(query)) {
    Word word;
    word.text = FoldText(text);
    // The order of the tests decides the kind: state words come first, then dates before numbers,
    // since "2026-12" is also a number word. Anything left is text.
    if (OneOf(word.text, {"new"}, stateWords.isNew)) {
      word.kind = Word::Kind::New;
    } else if (OneOf(word.text, {"heard"}, stateWords.heard)) {
      word.kind = Word::Kind::Heard;
    } else if (ParseDate(text, word.day, word.month, word.year)) {
      word.kind = Word::Kind::Date;
    } else if (IsNumberWord(text)) {
      word.kind = Word::Kind::Number;
      // Anchoring is taken from the text as typed, before normalising turns "+49" into "0", so
      // "+49 30" matches call numbers starting with "030".
      word.anchored = text.front() == '+' || text.starts_with("00");
      word.text = NormalisedNumber(text);
    }
    words_.push_back(std::move(word));
  }
}

bool CallQuery::Matches(const CallSearchText& call) const {
  return std::all_of(words_.begin(), words_.end(), [&call](const Word& w) { return Matches(w, call); });
}

bool CallQuery::Matches(const Word& w, const CallSearchText& call) {
  switch (w.kind) {
    case Word::Kind::New:
      return call.isNew;
    case Word::Kind::Heard:
      return call.isHeard;
    case Word::Kind::Date:
      // A date part of 0 was not given and matches any value.
      return (!w.day || w.day == call.when.day) && (!w.month || w.month == call.when.month) &&
             (!w.year || w.year == call.when.year);
    case Word::Kind::Number:
      return std::any_of(call.numbers.begin(), call.numbers.end(), [&w](const std::string& n) {
        return w.anchored ? n.starts_with(w.text) : Contains(n, w.text);
      });
    case Word::Kind::Text:
      return Contains(call.text, w.text);
  }
  return false;
}

}  // namespace parlavo::engine
