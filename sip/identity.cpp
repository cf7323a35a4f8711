/*
 * Turns SIP header values into the caller and called numbers that the rest of the program
 * compares. UriOf finds the URI in a name-addr or an addr-spec. UriUser checks its scheme and cuts
 * out the user part, then drops names that stand for no one and strips the separators from
 * telephone numbers. NationalNumber then rewrites a leading + against the owner's country code.
 */
#include "sip/identity.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/answer.h"

namespace parlavo::sip {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The URI of a name-addr (between < and >) or the addr-spec before its header parameters.
std::string_view UriOf(std::string_view value) {
  // With a '<', the URI is everything up to the next '>', or the rest of the value when none
  // follows: "Anna" <sip:1@h>;tag=1 gives sip:1@h.
  const size_t open = value.find('<');
  if (open != std::string_view::npos) {
    const size_t close = value.find('>', open);
    return value.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
  }
  // Without brackets, leading blanks are skipped and the URI stops at the first ';', space or tab,
  // so ;tag=1 falls away; an all-blank value gives empty.
  const size_t first = value.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  value.remove_prefix(first);
  return value.substr(0, value.find_first_of("; \t"));
}

bool IsVisualSeparator(char c) { return c == '-' || c == '.' || c == '(' || c == ')' || c == ' '; }

// A telephone number written with separators loses them; anything else stays.
std::string WithoutSeparators(std::string_view user) {
  // "+49-30-1234" passes as a number and becomes "+49301234"; "Anna B" does not, so its space
  // stays.
  const bool number = std::all_of(user.begin(), user.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '*' || c == '#' || IsVisualSeparator(c);
  });
  std::string clean;
  for (const char c : user) {
    // Control characters are dropped in every case, and anything past kTextChars kept characters
    // is silently discarded.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || (number && IsVisualSeparator(c))) continue;
    if (clean.size() < engine::kTextChars) clean += c;
  }
  return clean;
}

bool NamesNoOne(std::string_view user) {
  constexpr std::array<std::string_view, 4> kNoOne = {"anonymous", "unknown", "restricted", "unavailable"};
  return std::any_of(kNoOne.begin(), kNoOne.end(), [user](std::string_view word) { return EqualsNoCase(user, word); });
}

}  // namespace

std::string UriUser(std::string_view value) {
  const std::string_view uri = UriOf(value);
  const size_t colon = uri.find(':');
  if (colon == std::string_view::npos) return {};
  const std::string_view scheme = uri.substr(0, colon);
  std::string_view rest = uri.substr(colon + 1);
  if (EqualsNoCase(scheme, "sip") || EqualsNoCase(scheme, "sips")) {
    const size_t at = rest.find('@');
    if (at == std::string_view::npos) return {};
    rest = rest.substr(0, at);
    // sip:user:secret@host keeps only "user".
    rest = rest.substr(0, rest.find(':'));  // a password after the user
  } else if (!EqualsNoCase(scheme, "tel")) {
    return {};
  }
  // tel:+49-30-1234;phone-context=x yields "+49-30-1234" here, and "+49301234" after
  // WithoutSeparators.
  rest = rest.substr(0, rest.find(';'));  // user or tel parameters
  if (NamesNoOne(rest)) return {};
  return WithoutSeparators(rest);
}

std::string NationalNumber(std::string_view user, std::string_view countryCode) {
  // Only + numbers change; "0301234" or a name is returned as given.
  if (!user.starts_with('+')) return std::string(user);
  const std::string_view digits = user.substr(1);
  // With "49", "+49301234" becomes "0301234" and "+44201" becomes "0044201"; an empty country code
  // sends every number the "00" way.
  if (!countryCode.empty() && digits.starts_with(countryCode)) return "0" + std::string(digits.substr(countryCode.size()));
  return "00" + std::string(digits);
}

}  // namespace parlavo::sip
