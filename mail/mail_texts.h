#pragma once
// The texts of the mails, in the eleven interface languages, and the choice of
// a language from a locale name. Languages are given by their Windows
// language ids (1031 German, 1033 English, ...), as the desktop program
// chooses them.

#include <string>
#include <string_view>

#include "engine/answer.h"

namespace parlavo::mail {

inline constexpr int kEnglish = 1033;

struct MailTexts {
  std::string_view subject;       // "New message from %s"
  std::string_view caller;        // body labels
  std::string_view number;
  std::string_view area;
  std::string_view port;
  std::string_view date;
  std::string_view time;
  std::string_view length;
  std::string_view seconds;       // "%d s"
  std::string_view attachment;    // "Call from %s" (the file name without extension)
  std::string_view testSubject;
  std::string_view testBody;
};

// The texts of `lcid`; English for a language that is not one of the eleven.
const MailTexts& TextsFor(int lcid);

// The language of a locale name such as "de_DE.UTF-8" by its primary
// language; English when it is not one of the eleven.
int LanguageOfLocale(std::string_view localeName);

// The language of the process's locale environment (LC_ALL, LC_MESSAGES, LANG).
int LanguageOfEnvironment();

// `pattern` with its first "%s" replaced by `value` and its first "%d" by `number`.
std::string Fill(std::string_view pattern, std::string_view value, int number = 0);

// The call's date and time as the language writes them.
std::string FormatDate(const engine::CallTime& when, int lcid);
std::string FormatTime(const engine::CallTime& when, int lcid);

}  // namespace parlavo::mail
