#pragma once
// The server's connection workers: a fixed number of threads and a bounded
// queue of accepted connections. When the queue is full the accepting thread
// waits, so further clients wait in the kernel's listen backlog instead of
// growing the program's memory and thread count.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace parlavo::web {

class BoundedPool final : public httplib::TaskQueue {
 public:
  BoundedPool(size_t threads, size_t queueLimit);
  ~BoundedPool() override;
  void enqueue(std::function<void()> task) override;
  void shutdown() override;

 private:
  void Work();

  size_t queueLimit_;
  std::mutex mutex_;
  std::condition_variable taskWaiting_;
  std::condition_variable roomFreed_;
  std::deque<std::function<void()>> tasks_;
  bool shutdown_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace parlavo::web
