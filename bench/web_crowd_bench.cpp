// The web page under a crowd: with N idle TCP connections kept open to the
// page's port (nothing sent; each closed one is opened again), and then N
// that sent one byte of a TLS handshake and stopped, how long a normal
// request over TLS waits. Each request comes on a new connection, as a new
// tab would.
//   web_crowd_bench [N=200] [ROUNDS=5]

#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "bench/web_bench_kit.h"

namespace parlavo::bench {
namespace {

// Keeps `count` connections to the port open, as an attacker would: each
// that the server closes is opened again at once. Each sends `greeting`
// when it is not empty, and nothing more.
class Crowd {
 public:
  Crowd(int port, int count, std::string greeting) : port_(port), greeting_(std::move(greeting)) {
    for (int i = 0; i < count; ++i) members_.push_back(Open());
    keeper_ = std::thread([this] { Keep(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the connections are made
  }
  ~Crowd() {
    stop_ = true;
    keeper_.join();
    for (const Member& m : members_) close(m.fd);
  }
  int reopened() const { return reopened_; }

 private:
  struct Member {
    int fd;
    bool greeted;
  };

  Member Open() const {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port_));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return {fd, greeting_.empty()};
  }

  void Keep() {
    while (!stop_) {
      std::vector<pollfd> polls;
      for (const Member& m : members_) polls.push_back({m.fd, static_cast<short>(POLLIN | (m.greeted ? 0 : POLLOUT)), 0});
      poll(polls.data(), polls.size(), 50);
      for (size_t i = 0; i < members_.size(); ++i) {
        Member& m = members_[i];
        char byte;
        if ((polls[i].revents & (POLLHUP | POLLERR)) ||
            ((polls[i].revents & POLLIN) && recv(m.fd, &byte, 1, MSG_DONTWAIT) <= 0)) {
          close(m.fd);
          m = Open();
          ++reopened_;
        } else if (!m.greeted && (polls[i].revents & POLLOUT)) {
          m.greeted = send(m.fd, greeting_.data(), greeting_.size(), MSG_NOSIGNAL) > 0;
        }
      }
    }
  }

  int port_;
  std::string greeting_;
  std::vector<Member> members_;
  std::atomic<bool> stop_{false};
  std::atomic<int> reopened_{0};
  std::thread keeper_;
};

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
  const int crowdSize = argc > 1 ? std::atoi(argv[1]) : 200;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  WebBenchServer server;
  const std::string cookie = server.LogIn();
  if (cookie.empty()) return 1;
  std::printf("web page over TLS on 127.0.0.1, crowd of %d connections\n", crowdSize);
  TimeRequests(server, "no crowd: GET /login", rounds, "");
  TimeRequests(server, "no crowd: GET /api/calls (logged in)", rounds, cookie);

  for (const auto& [name, greeting] : {std::pair{"idle crowd", ""}, std::pair{"one-byte crowd", "\x16"}}) {
    Crowd crowd(server.port(), crowdSize, greeting);
    TimeRequests(server, (std::string(name) + ": GET /login").c_str(), rounds, "");
    TimeRequests(server, (std::string(name) + ": GET /api/calls (logged in)").c_str(), rounds, cookie);
    std::printf("%-44s %d connections closed by the server and opened again\n", name, crowd.reopened());
  }
  return 0;
}
