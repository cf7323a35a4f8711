/*
 * Resolves NAPTR, SRV and address records, either through the system resolver or, when a server
 * string is given, with its own UDP queries to that server. Ask picks the path, ForEachAnswer
 * walks the answer section of a raw reply, and the record methods decode each rdata with Uint16,
 * TakeText and NameAt. With a configured server, Addresses checks the hosts file before asking for
 * A and then AAAA records.
 */
#include "sip/dns_lookup.h"

#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <resolv.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace parlavo::sip {
namespace {

constexpr int kAnswerBytes = 4096;
constexpr int kServerTries = 2;
constexpr int kServerWaitMs = 1500;

// Compares case-insensitively after dropping one trailing dot from each name, so "a.B." matches
// "A.b".
bool SameName(std::string a, std::string b) {
  if (a.ends_with('.')) a.pop_back();
  if (b.ends_with('.')) b.pop_back();
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// A question in DNS wire form (RFC 1035 4.1), recursion desired; empty
// when the name cannot be put in one.
std::vector<uint8_t> Question(const std::string& name, int type, uint16_t id) {
  // The header holds the id in big-endian order and flags with only recursion desired set. It
  // declares one question and no other records.
  std::vector<uint8_t> q = {
      static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
  std::istringstream labels(name);
  for (std::string label; std::getline(labels, label, '.');) {
    // An empty label, from a leading or doubled dot, or a label above 63 bytes cannot be encoded.
    // A single trailing dot just ends the loop without producing an empty label.
    if (label.empty() || label.size() > 63) return {};
    q.push_back(static_cast<uint8_t>(label.size()));
    q.insert(q.end(), label.begin(), label.end());
  }
  if (q.size() > 12 + 255) return {};
  q.insert(q.end(), {0, static_cast<uint8_t>(type >> 8), static_cast<uint8_t>(type), 0, ns_c_in});
  return q;
}

// Calls `each` with every answer record of `type` (its rdata and the
// message, for names compressed against it).
template <typename Each>
void ForEachAnswer(const std::vector<uint8_t>& answer, int type, Each each) {
  ns_msg msg;
  if (answer.empty() || ns_initparse(answer.data(), static_cast<int>(answer.size()), &msg) != 0) return;
  for (int i = 0; i < ns_msg_count(msg, ns_s_an); ++i) {
    ns_rr rr;
    // A record that fails to parse ends the walk, but records already handed to `each` stay
    // delivered.
    if (ns_parserr(&msg, ns_s_an, i, &rr) != 0) return;
    if (ns_rr_type(rr) == type && ns_rr_class(rr) == ns_c_in)
      each(msg, ns_rr_rdata(rr), ns_rr_rdata(rr) + ns_rr_rdlen(rr));
  }
}

uint16_t Uint16(const uint8_t* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }

// A domain name at `at` within the message; empty when it is broken.
std::string NameAt(const ns_msg& msg, const uint8_t* at) {
  char name[NS_MAXDNAME];
  if (ns_name_uncompress(ns_msg_base(msg), ns_msg_end(msg), at, name, sizeof name) < 0) return {};
  return name;
}

// A <character-string> (a length byte, then the bytes) at `at`, moving past it.
bool TakeText(const uint8_t*& at, const uint8_t* end, std::string& text) {
  // Fails when the length byte claims more than is left. For example, with 3 bytes left and a
  // length of 5, 3 - 1 = 2 < 5.
  if (at >= end || end - at - 1 < *at) return false;
  text.assign(reinterpret_cast<const char*>(at + 1), *at);
  at += 1 + *at;
  return true;
}

}  // namespace

DnsLookup::DnsLookup(std::string server, std::string hostsFile)
    : server_(std::move(server)), hostsFile_(std::move(hostsFile)) {
  if (server_.empty()) return;
  std::string host = server_;
  // Accepts "[v6]:port", "host:port" with exactly one colon, or a bare host. A bare IPv6 address
  // has several colons and is not split. A port that is not a number becomes 0.
  if (host.starts_with('[')) {
    const size_t close = host.find(']');
    if (close == std::string::npos) return;
    if (host.size() > close + 2 && host[close + 1] == ':')
      port_ = static_cast<uint16_t>(std::atoi(host.c_str() + close + 2));
    host = host.substr(1, close - 1);
  } else if (const size_t colon = host.find(':');
             colon != std::string::npos && host.find(':', colon + 1) == std::string::npos) {
    port_ = static_cast<uint16_t>(std::atoi(host.c_str() + colon + 1));
    host.resize(colon);
  }
  // Without a nonzero port no address is parsed, so family_ and address_ keep their initial
  // values.
  if (port_ == 0) return;
  if (inet_pton(AF_INET, host.c_str(), address_) == 1)
    family_ = AF_INET;
  else if (inet_pton(AF_INET6, host.c_str(), address_) == 1)
    family_ = AF_INET6;
}

std::vector<uint8_t> DnsLookup::Ask(const std::string& name, int type) const {
  std::vector<uint8_t> answer(kAnswerBytes);
  if (server_.empty()) {
    struct __res_state state {};
    if (res_ninit(&state) != 0) return {};
    const int length = res_nquery(&state, name.c_str(), ns_c_in, type, answer.data(), kAnswerBytes);
    res_nclose(&state);
    // Clamping keeps the answer within 0 to 4096 bytes, and a failed query gives an empty answer.
    answer.resize(static_cast<size_t>(std::clamp(length, 0, kAnswerBytes)));
    return answer;
  }
  if (!Valid()) return {};
  // A per-thread generator gives each question a random id, which AskServer matches against
  // replies.
  static thread_local std::mt19937 random{std::random_device{}()};
  return AskServer(Question(name, type, static_cast<uint16_t>(random())));
}

// The question to the configured server over UDP, asked again once when
// no answer comes.
std::vector<uint8_t> DnsLookup::AskServer(const std::vector<uint8_t>& question) const {
  if (question.empty()) return {};
  sockaddr_storage to{};
  socklen_t length = 0;
  if (family_ == AF_INET) {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&to);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port_);
    std::copy_n(address_, 4, reinterpret_cast<uint8_t*>(&v4->sin_addr));
    length = sizeof *v4;
  } else {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&to);
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port_);
    std::copy_n(address_, 16, v6->sin6_addr.s6_addr);
    length = sizeof *v6;
  }
  const int fd = socket(family_, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return {};
  std::vector<uint8_t> answer(kAnswerBytes);
  ssize_t got = -1;
  // Connecting the UDP socket means only datagrams from the configured server are received.
  if (connect(fd, reinterpret_cast<sockaddr*>(&to), length) == 0) {
    for (int attempt = 0; attempt < kServerTries && got < 0; ++attempt) {
      if (send(fd, question.data(), question.size(), 0) < 0) break;
      pollfd wait{fd, POLLIN, 0};
      // Replies with another id or without the response bit are dropped, and the wait goes on.
      // Each poll starts a fresh 1500 ms wait, and a timeout leads to the second send.
      while (got < 0 && poll(&wait, 1, kServerWaitMs) == 1) {
        const ssize_t n = recv(fd, answer.data(), answer.size(), 0);
        if (n < 0) break;
        // Only the answer to this question (its id, the answer bit).
        if (n >= 12 && answer[0] == question[0] && answer[1] == question[1] && (answer[2] & 0x80)) got = n;
      }
    }
  }
  close(fd);
  answer.resize(got < 0 ? 0 : static_cast<size_t>(got));
  return answer;
}

std::vector<NaptrRecord> DnsLookup::Naptr(const std::string& name) const {
  std::vector<NaptrRecord> records;
  ForEachAnswer(Ask(name, ns_t_naptr), ns_t_naptr, [&](const ns_msg& msg, const uint8_t* at, const uint8_t* end) {
    NaptrRecord r;
    std::string regexp;
    if (end - at < 4) return;
    r.order = Uint16(at);
    r.preference = Uint16(at + 2);
    at += 4;
    // The text of regexp is read only to step past it. The replacement name must follow, and
    // records whose name cannot be read are dropped.
    if (!TakeText(at, end, r.flags) || !TakeText(at, end, r.service) || !TakeText(at, end, regexp) || at >= end) return;
    r.replacement = NameAt(msg, at);
    if (!r.replacement.empty()) records.push_back(r);
  });
  return records;
}

std::vector<SrvRecord> DnsLookup::Srv(const std::string& name) const {
  std::vector<SrvRecord> records;
  ForEachAnswer(Ask(name, ns_t_srv), ns_t_srv, [&](const ns_msg& msg, const uint8_t* at, const uint8_t* end) {
    // Priority, weight and port take six bytes and the target name at least one more, hence the
    // minimum of 7.
    if (end - at < 7) return;
    SrvRecord r{Uint16(at), Uint16(at + 2), Uint16(at + 4), NameAt(msg, at + 6)};
    if (!r.target.empty()) records.push_back(r);
  });
  return records;
}

std::vector<std::string> DnsLookup::Addresses(const std::string& name) const {
  std::vector<std::string> found;
  uint8_t bytes[16];
  // A literal IPv4 or IPv6 address is returned unchanged, without any lookup.
  if (inet_pton(AF_INET, name.c_str(), bytes) == 1 || inet_pton(AF_INET6, name.c_str(), bytes) == 1) return {name};
  if (server_.empty()) {
    addrinfo hints{};
    // Asking only for datagram sockets gives one entry per address instead of one per socket type.
    // Any duplicates still left are dropped below.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* list = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0) return found;
    for (addrinfo* a = list; a; a = a->ai_next) {
      char text[NI_MAXHOST];
      if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0 &&
          std::find(found.begin(), found.end(), text) == found.end())
        found.emplace_back(text);
    }
    freeaddrinfo(list);
    return found;
  }
  // With a configured server, a hosts-file match wins and no query is sent. Otherwise IPv4 answers
  // are listed before IPv6 ones.
  found = HostsFileAddresses(name);
  if (!found.empty()) return found;
  for (const int type : {ns_t_a, ns_t_aaaa}) {
    ForEachAnswer(Ask(name, type), type, [&](const ns_msg&, const uint8_t* at, const uint8_t* end) {
      char text[INET6_ADDRSTRLEN];
      const int family = type == ns_t_a ? AF_INET : AF_INET6;
      if (end - at == (family == AF_INET ? 4 : 16) && inet_ntop(family, at, text, sizeof text))
        found.emplace_back(text);
    });
  }
  return found;
}

// The addresses the hosts file gives `name` ("address name alias ..." a line).
std::vector<std::string> DnsLookup::HostsFileAddresses(const std::string& name) const {
  std::vector<std::string> found;
  std::ifstream hosts(hostsFile_);
  for (std::string line; std::getline(hosts, line);) {
    // Text after '#' is ignored, and lines whose first word is not an address are skipped. A file
    // that cannot be opened gives no addresses.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string address;
    words >> address;
    uint8_t bytes[16];
    if (inet_pton(AF_INET, address.c_str(), bytes) != 1 && inet_pton(AF_INET6, address.c_str(), bytes) != 1) continue;
    for (std::string alias; words >> alias;)
      if (SameName(alias, name) && std::find(found.begin(), found.end(), address) == found.end())
        found.push_back(address);
  }
  return found;
}

}  // namespace parlavo::sip
