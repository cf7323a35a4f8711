/*
 * Picks the page's language from an Accept-Language value. ChooseLanguage splits the value at
 * commas and each item at its first semicolon. Supported reduces the range to its lowercased
 * primary subtag and keeps it only if listed, and Weight reads the item's q value. The supported
 * item with the strictly highest weight wins, so on a tie the earlier item stays; with no
 * supported item the answer is "en".
 */
#include "web/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace parlavo::web {
namespace {

constexpr std::array<std::string_view, 11> kLanguages = {"da", "de", "en", "es", "fi", "fr",
                                                         "hu", "it", "nl", "nb", "nn"};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The supported language a range such as "de-AT" names, or "".
std::string Supported(std::string_view range) {
  // Without a hyphen find gives npos and the whole range is kept: "de-AT" gives "de", "DA" gives
  // "da", "*" gives "*", which is not listed.
  std::string primary(range.substr(0, range.find('-')));
  std::transform(primary.begin(), primary.end(), primary.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (primary == "no") primary = "nb";
  return std::find(kLanguages.begin(), kLanguages.end(), primary) != kLanguages.end() ? primary : "";
}

// The weight of "q=0.8" parameters; 1 without one.
double Weight(std::string_view parameters) {
  const size_t q = parameters.find("q=");
  if (q == std::string_view::npos) return 1.0;
  // At most five characters after "q=" are read, enough for "0.875"; text strtod cannot parse
  // gives 0.
  const std::string value(parameters.substr(q + 2, 5));
  return std::strtod(value.c_str(), nullptr);
}

}  // namespace

std::string ChooseLanguage(std::string_view acceptLanguage) {
  std::string best = "en";
  double bestWeight = 0.0;
  while (!acceptLanguage.empty()) {
    const size_t comma = acceptLanguage.find(',');
    const std::string_view item = acceptLanguage.substr(0, comma);
    acceptLanguage = comma == std::string_view::npos ? std::string_view() : acceptLanguage.substr(comma + 1);
    const size_t semicolon = item.find(';');
    const std::string language = Supported(Trim(item.substr(0, semicolon)));
    const double weight = semicolon == std::string_view::npos ? 1.0 : Weight(item.substr(semicolon));
    // bestWeight starts at 0 and the test is strict, so an item with q=0 is never chosen: "de;q=0"
    // alone still gives "en".
    if (!language.empty() && weight > bestWeight) {
      best = language;
      bestWeight = weight;
    }
  }
  return best;
}

}  // namespace parlavo::web
