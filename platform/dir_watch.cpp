#include "platform/dir_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <unordered_set>

namespace parlavo::os {
namespace {

constexpr uint32_t kWatchedEvents =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE | IN_ATTRIB;
// A batch is handed over at the latest this long after its first event, even while events keep coming.
constexpr auto kLongestBatch = std::chrono::milliseconds(250);

}  // namespace

DirWatch::DirWatch(const std::string& dir, Handler handler, int settleMs)
    : handler_(std::move(handler)), settleMs_(settleMs) {
  inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (inotify_ < 0 || wake_ < 0 || inotify_add_watch(inotify_, dir.c_str(), kWatchedEvents) < 0) {
    error_ = "cannot watch " + dir + ": " + std::strerror(errno);
    return;
  }
  thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

DirWatch::~DirWatch() {
  if (thread_.joinable()) {
    thread_.request_stop();
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
    thread_.join();
  }
  if (inotify_ >= 0) close(inotify_);
  if (wake_ >= 0) close(wake_);
}

bool DirWatch::ReadEvents(Batch& batch, std::unordered_set<std::string>& seen) {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t n = read(inotify_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EAGAIN;
    if (n == 0) return false;
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (at > n) break;
      if (event->mask & IN_Q_OVERFLOW) batch.overflow = true;
      if (event->len == 0) continue;
      const std::string name(event->name, strnlen(event->name, event->len));
      if (seen.insert(name).second) batch.names.push_back(name);
    }
  }
}

void DirWatch::Run(std::stop_token stop) {
  pollfd fds[2] = {{inotify_, POLLIN, 0}, {wake_, POLLIN, 0}};
  using Clock = std::chrono::steady_clock;
  Batch batch;
  std::unordered_set<std::string> seen;
  Clock::time_point started;
  while (!stop.stop_requested()) {
    // Waits without end for the first event of a batch, then settleMs_ for more.
    const bool collecting = batch.overflow || !batch.names.empty();
    const bool overdue = collecting && Clock::now() - started >= kLongestBatch;
    const int ready = overdue ? 0 : poll(fds, 2, collecting ? settleMs_ : -1);
    if (ready < 0 && errno != EINTR) break;
    if (fds[1].revents) break;
    if (ready > 0 && fds[0].revents) {
      if (!collecting) started = Clock::now();
      if (!ReadEvents(batch, seen)) break;
      continue;
    }
    if (ready == 0 && collecting) {
      handler_(batch);
      batch = {};
      seen.clear();
    }
  }
}

}  // namespace parlavo::os
