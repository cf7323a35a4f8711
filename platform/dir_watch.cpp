/*
 * Watches one directory with inotify and delivers the changed file names in batches. The
 * constructor sets up the inotify and eventfd descriptors and starts a thread that polls both.
 * ReadEvents collects event names into batch_, each name once, and HandOver passes the batch to
 * the handler. Both run under mutex_, so Drain on another thread and the watch's own thread never
 * interleave. A batch is handed over once no event has arrived for settleMs_, or once
 * kLongestBatch has passed since its first event. Writing to the eventfd ends the thread's wait.
 */
#include "platform/dir_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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
  // On any setup failure no thread starts and error_ is set; Drain then does nothing.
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
    // request_stop alone cannot wake a thread blocked in poll, so the eventfd is made readable as
    // well.
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
    thread_.join();
  }
  if (inotify_ >= 0) close(inotify_);
  if (wake_ >= 0) close(wake_);
}

void DirWatch::Drain() {
  if (!error_.empty()) return;
  std::lock_guard lock(mutex_);
  if (ReadEvents()) HandOver();
}

bool DirWatch::ReadEvents() {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t n = read(inotify_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN means the queue is empty, so reading succeeded; any other error reports that the
    // descriptor failed.
    if (n < 0) return errno == EAGAIN;
    if (n == 0) return false;
    // started_ is set only by the first event of an empty batch, so the cap on batch length counts
    // from that event.
    if (!Collecting()) started_ = Clock::now();
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Records vary in length: a header followed by len bytes of name. A record cut off at the
      // end of the read stops the scan.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (at > n) break;
      if (event->mask & IN_Q_OVERFLOW) batch_.overflow = true;
      // Events about the watched directory itself carry no name.
      if (event->len == 0) continue;
      // The name field is padded with zero bytes, so its length is measured up to the first one.
      std::string name(event->name, strnlen(event->name, event->len));
      // Names keep the order of their first event; repeats in the same batch are dropped.
      if (seen_.insert(name).second) batch_.names.push_back(std::move(name));
    }
  }
}

void DirWatch::HandOver() {
  if (!Collecting()) return;
  // The batch is reset before the handler runs. Because the handler runs under mutex_, Drain waits
  // for any handover in progress.
  const Batch batch = std::move(batch_);
  batch_ = {};
  seen_.clear();
  handler_(batch);
}

void DirWatch::Run(std::stop_token stop) {
  pollfd fds[2] = {{inotify_, POLLIN, 0}, {wake_, POLLIN, 0}};
  while (!stop.stop_requested()) {
    int timeout = -1;
    {
      std::lock_guard lock(mutex_);
      if (Collecting()) {
        // Waits without end for the first event of a batch, then settleMs_ for more.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(started_ + kLongestBatch - Clock::now());
        // The wait is settleMs_, shortened to what is left of the cap and never below zero. For
        // example, with settle 20 ms and the batch started 240 ms ago, 10 ms are left, so the wait
        // is 10 ms.
        timeout = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(settleMs_, left.count())));
      }
    }
    const int ready = poll(fds, 2, timeout);
    if (ready < 0 && errno != EINTR) break;
    if (ready > 0 && fds[1].revents) break;
    std::lock_guard lock(mutex_);
    if (ready > 0 && fds[0].revents) {
      if (!ReadEvents()) break;
      // While under the cap, new events keep the batch open; once the cap has passed it is handed
      // over even though events keep coming.
      if (Clock::now() - started_ < kLongestBatch) continue;
    }
    // A timeout means no event arrived within the settle time; an interrupted poll just waits
    // again.
    if (ready >= 0) HandOver();
  }
}

}  // namespace parlavo::os
