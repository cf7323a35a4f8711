/*
 * Implements httplib's task queue with a fixed set of threads started in the constructor and a
 * deque guarded by one mutex. enqueue blocks the caller while the deque holds queueLimit_ tasks; a
 * worker signals roomFreed_ each time it takes a task, and taskWaiting_ wakes workers when one
 * arrives. shutdown sets the flag, wakes everyone and joins every thread.
 */
#include "web/bounded_pool.h"

namespace parlavo::web {

BoundedPool::BoundedPool(size_t threads, size_t queueLimit) : queueLimit_(queueLimit) {
  for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

BoundedPool::~BoundedPool() { shutdown(); }

void BoundedPool::enqueue(std::function<void()> task) {
  std::unique_lock lock(mutex_);
  // A queueLimit_ of 0 would keep the caller waiting until shutdown.
  roomFreed_.wait(lock, [this] { return tasks_.size() < queueLimit_ || shutdown_; });
  tasks_.push_back(std::move(task));
  taskWaiting_.notify_one();
}

void BoundedPool::shutdown() {
  {
    std::lock_guard lock(mutex_);
    shutdown_ = true;
  }
  taskWaiting_.notify_all();
  roomFreed_.notify_all();
  // The joinable check lets shutdown run again from the destructor after an explicit call without
  // joining any thread twice.
  for (std::thread& thread : threads_)
    if (thread.joinable()) thread.join();
}

// Runs tasks until shutdown; queued connections are still served (each task
// closes its socket), so none is leaked.
void BoundedPool::Work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      taskWaiting_.wait(lock, [this] { return shutdown_ || !tasks_.empty(); });
      // Because the check is on emptiness, workers keep taking queued tasks after shutdown and
      // return only once the deque is empty.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Signalled after the lock is released and before the task runs, so a blocked enqueue can go
    // on while this task is still running.
    roomFreed_.notify_one();
    task();
  }
}

}  // namespace parlavo::web
