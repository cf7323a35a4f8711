#pragma once
// Header texts of a mail. Caller names come from the network and the lists,
// so every text that goes into a header is cleaned of control characters
// first (a line break would start a header of its own), and a text that is
// not plain ASCII travels as RFC 2047 encoded words.

#include <ctime>
#include <string>
#include <string_view>

namespace parlavo::mail {

// `text` with every control character (line breaks, tabs, NUL, DEL) made a blank.
std::string WithoutControls(std::string_view text);

// `text` (UTF-8) as a header value: as it stands when it is printable ASCII,
// else as "=?UTF-8?Q?...?=" words of at most 75 characters, separated by
// blanks, never splitting a UTF-8 sequence. Control characters become blanks.
std::string EncodeHeaderText(std::string_view text);

// `text` made fit for a file name: the characters "/:<>\| and control
// characters become '_'.
std::string FileNameSafe(std::string_view text);

// The Date header's value for `time` in local time ("Wed, 16 Dec 2026 09:50:15 +0100").
std::string MailDate(std::time_t time);

// The domain of an address ("a@b.example" -> "b.example"); "localhost" when none.
std::string DomainOf(std::string_view address);

}  // namespace parlavo::mail
