#pragma once
// Caller and called numbers of SIP requests as the port list, the caller
// list and the area names expect them: the user part of a SIP, SIPS or TEL
// URI taken from a header value (name-addr or addr-spec), and international
// numbers (+49301234) turned into the national form (0301234) for the
// owner's country, or into the dialled international form (0044...) for
// others. Pure functions of their text; they never read past it.

#include <string>
#include <string_view>

namespace parlavo::sip {

// The user part of the URI in `value` ("Anna" <sip:+49301234@host;user=phone>;tag=1,
// <tel:+49-30-1234>, sip:0301234@host): empty when the URI has no user, its
// scheme is none of sip, sips and tel, or it names no one (anonymous,
// unknown, restricted). Visual separators of a telephone number are dropped,
// control characters too; at most 199 characters are kept.
std::string UriUser(std::string_view value);

// `user` in the national form for the country code `countryCode` (digits, "49").
std::string NationalNumber(std::string_view user, std::string_view countryCode);

}  // namespace parlavo::sip
