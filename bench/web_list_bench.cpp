// The web list API at the call store's limit: 9,999 calls, the first and the
// last page of 25 as the page asks for them, a page of 200, and searches,
// over TLS on a kept-alive connection (the figure is what the owner waits for
// beyond the network), each against the time the same server takes to send
// the page's own script in the same run (goal: a page of 25 within 3 x).
// Also: the server's start with 9,999 calls (its call index reads them), the
// search on the server alone (goal: 9,999 calls filtered in under 20 ms) and
// the cost of the route matching per request.
//   web_list_bench [ROUNDS=20]

#include <regex>

#include "bench/web_bench_kit.h"
#include "engine/call_index.h"
#include "engine/call_store.h"
#include "web/call_access.h"

namespace parlavo::bench {
namespace {

const char* const kNames[] = {"Jürgen Müller", "Anna Schmidt", "Zoë Weiß", "Peter Meier", "0301234567 (Berlin)"};

void WriteCalls(int count) {
  for (int number = 1; number <= count; ++number) {
    engine::CallRecord r;
    r.number = number;
    r.length = number % 120;
    r.heard = number % 3 == 0;
    r.when = {2026, static_cast<uint16_t>(1 + number % 12), 0, static_cast<uint16_t>(1 + number % 28),
              static_cast<uint16_t>(number % 24), static_cast<uint16_t>(number % 60), 0, 0};
    r.caller = std::string(kNames[number % 5]) + " " + std::to_string(number);
    r.callerNumber = "+4930123" + std::to_string(number);
    r.port = number % 2 ? "Home" : "Office";
    r.wavName = engine::CallFileName(number, ".WAV");
    r.alwName = engine::CallFileName(number, ".ALW");
    r.idxName = engine::CallFileName(number, ".IDX");
    engine::WriteCallRecord(r);
  }
}

// Median time of GET `path`, each round also fetching `reference` first; both medians out.
bool TimeAgainst(httplib::SSLClient& client, const std::string& cookie, const std::string& path,
                 const std::string& reference, int rounds, double& pathMs, double& referenceMs) {
  std::vector<double> times, references;
  for (int i = 0; i < rounds; ++i) {
    for (const auto& [what, into] : {std::pair{&reference, &references}, {&path, &times}}) {
      const auto start = std::chrono::steady_clock::now();
      auto res = client.Get(*what, {{"Cookie", cookie}});
      if (!res || res->status != 200) return std::printf("%s: failed\n", what->c_str()), false;
      into->push_back(MillisecondsSince(start));
    }
  }
  std::sort(times.begin(), times.end());
  std::sort(references.begin(), references.end());
  pathMs = times[times.size() / 2];
  referenceMs = references[references.size() / 2];
  return true;
}

// Median of `rounds` runs of `step` in ms.
double MedianMs(int rounds, const std::function<void()>& step) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    step();
    times.push_back(MillisecondsSince(start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace
}  // namespace parlavo::bench

int main(int argc, char** argv) {
  using namespace parlavo;
  using namespace parlavo::bench;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
  WebBenchServer server([] { WriteCalls(engine::kMaxCallNumber); });
  std::printf("web list API, 9999 calls, TLS on 127.0.0.1\n");
  std::printf("%-52s %8.1f ms\n", "server start (its call index reads 9999 records):", server.startMs());
  const std::string cookie = server.LogIn();
  if (cookie.empty()) return 1;
  auto client = server.Client();
  client->set_keep_alive(true);
  bool met = true;
  const std::string script = "/app.js";
  const struct {
    const char* path;
    bool goal;
  } pages[] = {
      {"/api/calls?page=0&per=25", true},
      {"/api/calls?page=399&per=25", true},
      {"/api/calls?page=0&per=200", false},
      {"/api/calls?page=0&per=25&q=m%C3%BCller", false},
      {"/api/calls?page=0&per=25&q=%2B49%2030%201234", false},
      {"/api/calls?page=0&per=25&q=17.12.%20new", false},
  };
  for (const auto& page : pages) {
    double pageMs = 0, scriptMs = 0;
    if (!TimeAgainst(*client, cookie, page.path, script, rounds, pageMs, scriptMs)) return 1;
    const double ratio = pageMs / scriptMs;
    std::printf("GET %-44s median %6.2f ms, %s %6.2f ms: %5.1f x%s\n", page.path, pageMs, script.c_str(), scriptMs,
                ratio, page.goal ? "   (goal <= 3 x)" : "");
    if (page.goal && ratio > 3) met = false;
  }

  // The search alone, on the server's side: every call looked at.
  engine::CallIndex calls(".");
  for (const char* query : {"müller", "+49 30 1234", "17.12. new", "nobody at all"}) {
    int total = 0;
    const double ms = MedianMs(rounds, [&] { total = web::ListCalls(calls, 0, 25, query).total; });
    std::printf("search \"%s\" over 9999 calls: %d found, median %.2f ms   (goal < 20 ms)\n", query, total, ms);
    if (ms >= 20) met = false;
  }

  // The route table's matching, as the server does it for GET /api/calls (two GET routes tried).
  const std::regex session("/api/session"), list("/api/calls");
  const double regexMs = MedianMs(rounds, [&] {
    for (int i = 0; i < 1000; ++i) {
      std::smatch match;
      const std::string path = "/api/calls";
      if (std::regex_match(path, match, session) || !std::regex_match(path, match, list)) std::abort();
    }
  });
  std::printf("route matching with std::regex: %.2f us a request\n", regexMs);
  std::printf("%s\n", met ? "all goals met" : "GOALS MISSED");
  return met ? 0 : 1;
}
