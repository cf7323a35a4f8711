/*
 * Implements the lookups and URL decoding behind the request and reply types, and the side of
 * EventSink that handlers call from any thread. Header names compare without regard to case,
 * parameter names exactly; Send and End only queue under the mutex and then call the wake function
 * the server attached.
 */
#include "web/http_message.h"

#include <strings.h>

namespace parlavo::web {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  // Lengths are compared first, so strncasecmp only ever compares names of equal length.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A '%' without two hex digits after it is kept as it is: "%41" gives "A", while "%4g" stays
// "%4g".
std::string Decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string HttpRequest::Header(std::string_view name, size_t index) const {
  // The post-decrement counts matches down, so index 1 returns the second value of that header.
  for (const auto& [key, value] : headers)
    if (SameName(key, name) && index-- == 0) return value;
  return "";
}

size_t HttpRequest::HeaderCount(std::string_view name) const {
  size_t count = 0;
  for (const auto& field : headers) count += SameName(field.first, name);
  return count;
}

bool HttpRequest::HasParam(std::string_view name) const {
  for (const auto& field : params)
    if (field.first == name) return true;
  return false;
}

std::string HttpRequest::Param(std::string_view name) const {
  for (const auto& [key, value] : params)
    if (key == name) return value;
  return "";
}

void ParseUrlEncoded(std::string_view text, Fields& out) {
  while (!text.empty()) {
    const size_t end = std::min(text.find('&'), text.size());
    const std::string_view item = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Empty items, as between "&&", are skipped; an item without '=' gets an empty value, so
    // "flag" gives ("flag", "").
    if (item.empty()) continue;
    const size_t equals = std::min(item.find('='), item.size());
    out.emplace_back(Decoded(item.substr(0, equals)), Decoded(item.substr(std::min(equals + 1, item.size()))));
  }
}

void EventSink::Send(std::string text) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    if (ending_) return;
    pending_ += text;
    wake = wake_;
  }
  // The wake function is copied under the lock and called outside it; once End has run, later text
  // is dropped.
  if (wake) wake();
}

void EventSink::End() {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
    wake = wake_;
  }
  if (wake) wake();
}

void HttpReply::Set(std::string_view name, std::string value) {
  // Only the first header with that name is replaced, and it keeps its original spelling.
  for (auto& [key, old] : headers) {
    if (SameName(key, name)) {
      old = std::move(value);
      return;
    }
  }
  headers.emplace_back(std::string(name), std::move(value));
}

std::string HttpReply::Get(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return value;
  return "";
}

void HttpReply::SetContent(std::string text, std::string type) {
  body = std::move(text);
  Set("Content-Type", std::move(type));
}

void HttpReply::Redirect(std::string location, int redirectStatus) {
  status = redirectStatus;
  Set("Location", std::move(location));
}

}  // namespace parlavo::web
