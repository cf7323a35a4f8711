#pragma once
// Watching one directory for files that appear, change, are renamed or go
// (inotify). A thread of its own reads the events and hands them over in
// batches: the names touched, each once, or `overflow` when the kernel's
// queue ran over and events were lost (the watcher of the names must then
// look at the whole directory again).
//
//   DirWatch watch(dir, [](const DirWatch::Batch& batch) { ... });
//   if (!watch.error().empty()) report(watch.error());

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace parlavo::os {

class DirWatch {
 public:
  struct Batch {
    std::vector<std::string> names;
    bool overflow = false;
  };
  using Handler = std::function<void(const Batch&)>;

  // Events that follow each other within `settleMs` are handed over as one batch.
  DirWatch(const std::string& dir, Handler handler, int settleMs = 20);
  ~DirWatch();
  DirWatch(const DirWatch&) = delete;
  DirWatch& operator=(const DirWatch&) = delete;

  // "" while watching, else why the directory is not watched.
  const std::string& error() const { return error_; }
  // Hands over, on the caller's thread, every event the kernel has queued
  // until now; returns once any batch the watch's thread was handing over
  // has been handled too. So a reader that drains first sees every change
  // made before it started.
  void Drain();

 private:
  using Clock = std::chrono::steady_clock;
  void Run(std::stop_token stop);
  // Reads the events waiting into batch_; false when the descriptor failed. Under mutex_.
  bool ReadEvents();
  // Hands batch_ to the handler when it holds anything. Under mutex_.
  void HandOver();
  bool Collecting() const { return batch_.overflow || !batch_.names.empty(); }

  Handler handler_;
  int settleMs_;
  int inotify_ = -1;
  int wake_ = -1;  // an eventfd that ends the thread's wait
  std::string error_;
  std::mutex mutex_;  // the batch, and its handing over
  Batch batch_;
  std::unordered_set<std::string> seen_;
  Clock::time_point started_;
  std::jthread thread_;
};

}  // namespace parlavo::os
