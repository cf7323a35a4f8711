/*
 * Prepares texts for mail headers and file names. Control characters become blanks or underscores.
 * A header text that is still not printable ASCII is cut into Q-encoded UTF-8 words of at most 21
 * input bytes each, split only at sequence boundaries. MailDate formats a time as a Date header
 * value in local time with its UTC offset, and DomainOf takes the part after the last '@'.
 */
#include "mail/header_text.h"

#include <algorithm>
#include <cstdio>

namespace parlavo::mail {
namespace {

// The longest run of input bytes one encoded word carries: each byte may take
// three characters, and the word's frame "=?UTF-8?Q?" "?=" takes twelve.
constexpr size_t kWordInputBytes = 21;

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

// Length of the UTF-8 sequence that begins with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
  // Continuation bytes 0x80-0xBF and ASCII bytes count as one byte, so a broken sequence is still
  // consumed.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Q encoding: letters and digits as they are, a blank as '_', all else =XX.
void AppendQ(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Everything else, '_', '=' and '?' included, is escaped, so the encoded word's own delimiters
  // never appear in its text.
  const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (plain) {
    out += static_cast<char>(c);
  } else if (c == ' ') {
    out += '_';
  } else {
    out += '=';
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
}

}  // namespace

std::string WithoutControls(std::string_view text) {
  std::string out(text);
  std::replace_if(out.begin(), out.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }, ' ');
  return out;
}

std::string EncodeHeaderText(std::string_view text) {
  const std::string clean = WithoutControls(text);
  if (IsPlainAscii(clean)) return clean;
  std::string out;
  size_t at = 0;
  while (at < clean.size()) {
    size_t end = at;
    while (end < clean.size()) {
      // The min keeps a sequence that is cut short at the end of the text within bounds.
      const size_t next = std::min(clean.size(), end + SequenceLength(static_cast<unsigned char>(clean[end])));
      // A sequence that would pass 21 bytes starts the next word, unless the word is still empty,
      // so each word takes at least one sequence and the loop always moves on: ten two-byte
      // letters fit (20 bytes), while the eleventh would make 22.
      if (next - at > kWordInputBytes && end > at) break;
      end = next;
    }
    if (!out.empty()) out += ' ';
    out += "=?UTF-8?Q?";
    for (size_t i = at; i < end; ++i) AppendQ(out, static_cast<unsigned char>(clean[i]));
    out += "?=";
    at = end;
  }
  return out;
}

std::string FileNameSafe(std::string_view text) {
  std::string out(text);
  std::replace_if(
      out.begin(), out.end(),
      [](char c) { return IsControl(static_cast<unsigned char>(c)) || std::string_view("\"/:<>\\|").find(c) != std::string_view::npos; },
      '_');
  return out;
}

std::string MailDate(std::time_t time) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  localtime_r(&time, &local);
  // tm_gmtoff is in seconds east of UTC: 3600 gives 60 minutes, printed +0100, and -16200 gives
  // -270, printed -0430.
  const long offset = local.tm_gmtoff / 60;
  const long absolute = offset < 0 ? -offset : offset;
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", kDays[local.tm_wday], local.tm_mday,
                kMonths[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                offset < 0 ? '-' : '+', absolute / 60, absolute % 60);
  return text;
}

std::string DomainOf(std::string_view address) {
  const size_t at = address.rfind('@');
  std::string domain = at == std::string_view::npos ? "" : std::string(address.substr(at + 1));
  domain.erase(std::remove_if(domain.begin(), domain.end(), [](char c) { return c == '>' || c == ' '; }), domain.end());
  return domain.empty() ? "localhost" : domain;
}

}  // namespace parlavo::mail
