/*
 * Turns command-line tokens into RunOptions, maps language ids and locale strings to the fixed
 * language table, and compares version strings. Each token is normalised first, then matched
 * against option prefixes with letter case ignored. A later token overrides an earlier one.
 * ParseCommandLine, ResolveLanguage and LanguageOfLocale all search the table from Languages(),
 * and English (1033) is the fallback.
 */
#include "setup/core/run_options.h"

#include <cstdlib>

#include "setup/core/inf_file.h"

namespace parlavo::setup {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// Only tokens longer than "--" are rewritten, and only the first '=' becomes ':'. For example
// "--style=2" becomes "/style:2".
std::string Normalise(std::string token) {
  if (token.size() > 2 && token.compare(0, 2, "--") == 0) {
    token.replace(0, 2, "/");
    if (auto eq = token.find('='); eq != std::string::npos) token[eq] = ':';
  }
  return token;
}

// Reads an optional '-' and the leading digits, stopping at the first non-digit. The value is
// clamped at 2^30 so the int cannot overflow: "12ab" gives 12 and "" gives 0.
int DecimalPrefix(std::string_view text) {
  long long value = 0;
  std::size_t i = 0;
  bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min<long long>(value * 10 + (text[i] - '0'), 1 << 30);
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

RunOptions ParseCommandLine(const std::vector<std::string>& tokens) {
  RunOptions options;
  for (const std::string& raw : tokens) {
    std::string token = Normalise(raw);
    std::string_view view(token);
    // Options match by prefix, so "/quietly" also sets quiet.
    if (StartsWithNoCase(view, "/quiet")) {
      options.quiet = true;
    } else if (StartsWithNoCase(view, "/style:")) {
      options.style = DecimalPrefix(view.substr(7));
    } else if (StartsWithNoCase(view, "/install") || StartsWithNoCase(view, "/remove")) {
      bool install = StartsWithNoCase(view, "/install");
      options.mode = install ? Mode::kInstall : Mode::kRemove;
      // The prefix length counts the ':'. "/install:abc" lists the product "abc", while "/install"
      // or "/install:" alone leaves the list empty.
      std::size_t prefix = install ? 9 : 8;
      options.productList.clear();
      if (view.size() > prefix && view[prefix - 1] == ':') options.productList.emplace_back(view.substr(prefix));
    } else if (StartsWithNoCase(view, "/lang:")) {
      // Tokens are compared with the three-letter names. An unknown token leaves the language
      // unchanged.
      for (const Language& language : Languages()) {
        if (EqualsNoCase(view.substr(6), language.token)) {
          // Spanish on the setup command line is the neutral Spanish id.
          options.language = language.id == 1034 ? 10 : language.id;
        }
      }
    } else if (StartsWithNoCase(view, "/help") || StartsWithNoCase(view, "/?") || view == "-h") {
      options.help = true;
    }
  }
  return options;
}

const std::vector<Language>& Languages() {
  static const std::vector<Language> kLanguages = {
      {1030, "dan", "da"}, {1031, "ger", "de"}, {1033, "eng", "en"}, {1034, "spa", "es"},
      {1035, "fin", "fi"}, {1036, "fre", "fr"}, {1038, "hun", "hu"}, {1040, "ita", "it"},
      {1043, "dut", "nl"}, {1044, "nor", "nb"}, {2068, "nyn", "nn"},
  };
  return kLanguages;
}

// An exact id is tried first, then the low ten bits. So 10 resolves to 1034, because 1034 & 0x3ff
// is 10, and 20 resolves to 1044 before 2068.
const Language& ResolveLanguage(int id) {
  for (const Language& language : Languages()) {
    if (language.id == id) return language;
  }
  for (const Language& language : Languages()) {
    if ((language.id & 0x3ff) == (id & 0x3ff)) return language;
  }
  return Languages()[2];
}

int LanguageOfLocale(std::string_view locale) {
  // The part before '_', '.' or '@' is lowercased: "nb_NO.UTF-8" gives "nb", which is 1044.
  std::string code = ToLower(locale.substr(0, locale.find_first_of("_.@")));
  if (code == "no") return 1044;
  for (const Language& language : Languages()) {
    if (code == language.code) return language.id;
  }
  return 1033;
}

int DetectUserLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides alone. An unknown locale there gives 1033 without
    // trying the later variables.
    if (value && *value) {
      std::string_view text(value);
      return LanguageOfLocale(text.substr(0, text.find(':')));
    }
  }
  return 1033;
}

// Compares numeric parts pairwise and returns their difference, so "1.10" against "1.9" gives 1.
// The result is 0 once either side runs out of parts, so "1.2" against "1.2.5" gives 0.
long long CompareVersions(std::string_view setupVersion, std::string_view installedVersion) {
  auto readPart = [](std::string_view& text) {
    long long value = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
    }
    text.remove_prefix(i);
    return value;
  };
  while (true) {
    long long a = readPart(setupVersion);
    long long b = readPart(installedVersion);
    if (a != b) return a - b;
    if (setupVersion.empty() || setupVersion[0] != '.' || installedVersion.empty() || installedVersion[0] != '.') {
      return 0;
    }
    setupVersion.remove_prefix(1);
    installedVersion.remove_prefix(1);
  }
}

}  // namespace parlavo::setup
