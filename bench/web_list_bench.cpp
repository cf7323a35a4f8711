// The web list API at the call store's limit: 9,999 calls, the first and the
// last page of 25 as the page asks for them, over TLS on a kept-alive
// connection (the figure is what the owner waits for beyond the network).
//   web_list_bench [ROUNDS=20]

#include "bench/web_bench_kit.h"
#include "engine/call_store.h"

namespace parlavo::bench {
namespace {

void WriteCalls(int count) {
  for (int number = 1; number <= count; ++number) {
    engine::CallRecord r;
    r.number = number;
    r.length = number % 120;
    r.when = {2026, static_cast<uint16_t>(1 + number % 12), 0, static_cast<uint16_t>(1 + number % 28),
              static_cast<uint16_t>(number % 24), static_cast<uint16_t>(number % 60), 0, 0};
    r.caller = "Caller " + std::to_string(number);
    r.callerNumber = "030123" + std::to_string(number);
    r.port = "Home";
    r.wavName = engine::CallFileName(number, ".WAV");
    r.alwName = engine::CallFileName(number, ".ALW");
    r.idxName = engine::CallFileName(number, ".IDX");
    engine::WriteCallRecord(r);
  }
}

void TimePage(httplib::SSLClient& client, const std::string& cookie, const char* what,
              const std::string& path, int rounds) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    auto res = client.Get(path, {{"Cookie", cookie}});
    if (!res || res->status != 200 || res->body.find("\"total\":9999") == std::string::npos)
      return void(std::printf("%s: failed\n", what));
    times.push_back(MillisecondsSince(start));
  }
  PrintTimes(what, times);
}

}  // namespace
}  // namespace parlavo::bench

int main(int argc, char** argv) {
  using namespace parlavo::bench;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
  WebBenchServer server;
  WriteCalls(parlavo::engine::kMaxCallNumber);
  const std::string cookie = server.LogIn();
  if (cookie.empty()) return 1;
  auto client = server.Client();
  client->set_keep_alive(true);
  std::printf("web list API, 9999 calls, TLS on 127.0.0.1\n");
  TimePage(*client, cookie, "GET /api/calls?page=0&per=25", "/api/calls?page=0&per=25", rounds);
  TimePage(*client, cookie, "GET /api/calls?page=399&per=25", "/api/calls?page=399&per=25", rounds);
  TimePage(*client, cookie, "GET /api/calls?page=0&per=200", "/api/calls?page=0&per=200", rounds);
  return 0;
}
