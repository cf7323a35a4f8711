#pragma once
// The command line of setup and the choice of its language.
//
// Tokens are compared without regard to letter case, each by its first
// characters ("/install:" also counts as "/install"), and a later token
// overrides an earlier one. "--name" and "--name=value" are read as
// "/name" and "/name:value". Unknown tokens are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo::setup {

enum class Mode { kInstall, kRemove };

struct RunOptions {
  Mode mode = Mode::kInstall;
  std::vector<std::string> productList;  // empty: all components offered
  bool quiet = false;
  std::optional<int> style;     // 0 classic, 1 composed pictures, 2 pictures as drawn
  std::optional<int> language;  // a Windows language identifier
  bool help = false;
};

RunOptions ParseCommandLine(const std::vector<std::string>& tokens);

struct Language {
  int id;             // Windows language identifier
  const char* token;  // after "/lang:"
  const char* code;   // file name suffix of its translation, e.g. "de"
};

// The eleven languages of the wizard, in ascending order of id.
const std::vector<Language>& Languages();

// The language whose texts to show for an identifier: the exact match, else
// the first with the same primary language (low 10 bits), else English.
const Language& ResolveLanguage(int id);

// Language identifier of a POSIX locale name ("de_AT.UTF-8", "nn", "C");
// English (1033) when unknown.
int LanguageOfLocale(std::string_view locale);

// The user's interface language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG,
// the first that is set.
int DetectUserLanguage();

// Compares the version of a setup description with an installed one, part
// by part as decimal numbers: the first difference (setup minus installed),
// or 0 when either text ends (does not go on with '.') after equal parts.
// Negative: a more recent version is installed.
long long CompareVersions(std::string_view setupVersion, std::string_view installedVersion);

}  // namespace parlavo::setup
