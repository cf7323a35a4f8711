// The web page under a crowd: with N idle TCP connections open to the page's
// port (nothing sent), and then N that sent one byte of a TLS handshake and
// stopped, how long a normal request over TLS waits. Each request comes on a
// new connection, as a new tab would.
//   web_crowd_bench [N=200] [ROUNDS=5]

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "bench/web_bench_kit.h"

namespace parlavo::bench {
namespace {

// Opens `count` connections without waiting for them to be accepted; each
// sends `greeting` when it is not empty.
std::vector<int> OpenCrowd(int port, int count, const std::string& greeting) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::vector<int> sockets;
  for (int i = 0; i < count; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    sockets.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the handshakes complete in the kernel
  if (!greeting.empty())
    for (int fd : sockets) (void)!send(fd, greeting.data(), greeting.size(), MSG_NOSIGNAL);
  return sockets;
}

void CloseCrowd(std::vector<int>& sockets) {
  for (int fd : sockets) close(fd);
  sockets.clear();
}

void TimeRequests(const WebBenchServer& server, const char* what, int rounds, const std::string& cookie) {
  std::vector<double> times;
  int failed = 0;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    auto res = server.Client()->Get(cookie.empty() ? "/login" : "/api/calls", {{"Cookie", cookie}});
    if (res && res->status == 200) {
      times.push_back(MillisecondsSince(start));
    } else {
      ++failed;
    }
  }
  PrintTimes(what, times);
  if (failed) std::printf("%-44s %d of %d failed\n", "", failed, rounds);
}

}  // namespace
}  // namespace parlavo::bench

int main(int argc, char** argv) {
  using namespace parlavo::bench;
  const int crowd = argc > 1 ? std::atoi(argv[1]) : 200;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  WebBenchServer server;
  const std::string cookie = server.LogIn();
  if (cookie.empty()) return 1;
  std::printf("web page over TLS on 127.0.0.1, crowd of %d connections\n", crowd);
  TimeRequests(server, "no crowd: GET /login", rounds, "");
  TimeRequests(server, "no crowd: GET /api/calls (logged in)", rounds, cookie);

  auto sockets = OpenCrowd(server.port(), crowd, "");
  TimeRequests(server, "idle crowd: GET /login", rounds, "");
  TimeRequests(server, "idle crowd: GET /api/calls (logged in)", rounds, cookie);
  CloseCrowd(sockets);

  sockets = OpenCrowd(server.port(), crowd, "\x16");
  TimeRequests(server, "one-byte crowd: GET /login", rounds, "");
  TimeRequests(server, "one-byte crowd: GET /api/calls (logged in)", rounds, cookie);
  CloseCrowd(sockets);
  return 0;
}
