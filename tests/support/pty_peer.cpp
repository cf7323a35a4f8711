/*
 * Fakes a serial device. The constructor opens a raw, non-blocking pseudo-terminal master, links
 * the slave's name at linkPath and starts Loop on a thread. Loop splits input at carriage returns,
 * passes each line to reply_ and writes back any non-empty answer. The destructor joins the thread
 * before closing the master and removing the link.
 */
#include "tests/support/pty_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace parlavo::test {

PtyPeer::PtyPeer(const std::string& linkPath, Reply reply) : linkPath_(linkPath), reply_(std::move(reply)) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) std::abort();
  termios raw{};
  tcgetattr(master_, &raw);
  cfmakeraw(&raw);
  tcsetattr(master_, TCSANOW, &raw);
  std::filesystem::create_symlink(ptsname(master_), linkPath_);
  thread_ = std::thread([this] { Loop(); });
}

PtyPeer::~PtyPeer() {
  stop_ = true;
  thread_.join();
  close(master_);
  std::error_code ignored;
  std::filesystem::remove(linkPath_, ignored);
}

void PtyPeer::Loop() {
  std::string line;
  while (!stop_) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, 20) <= 0 || !(fd.revents & POLLIN)) {
      // With no peer, poll reports POLLHUP at once, so this sleep keeps the loop from spinning.
      if (fd.revents & POLLHUP) usleep(20000);  // nobody has the port open
      continue;
    }
    char buffer[256];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] != '\r') {
        line += buffer[i];
        continue;
      }
      const std::string answer = reply_(line);
      line.clear();
      if (!answer.empty()) [[maybe_unused]]
        ssize_t ignored = write(master_, answer.data(), answer.size());
    }
  }
}

}  // namespace parlavo::test
