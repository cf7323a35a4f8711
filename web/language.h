#pragma once
// The page's language from the browser's Accept-Language header: the
// supported language with the highest weight ("da", "de", "en", "es", "fi",
// "fr", "hu", "it", "nl", "nb", "nn"; plain "no" counts as "nb"), else English.

#include <string>
#include <string_view>

namespace parlavo::web {

std::string ChooseLanguage(std::string_view acceptLanguage);

}  // namespace parlavo::web
