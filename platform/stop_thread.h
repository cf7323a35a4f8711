#pragma once
// Ending a helper thread from anywhere, including from inside that thread
// (a line event may end the call whose thread delivers it).

#include <thread>

namespace parlavo::os {

// Asks `thread` to stop and waits for it; a thread cannot wait for itself,
// so when the caller is that thread it is detached instead.
inline void EndThread(std::jthread& thread) {
  if (!thread.joinable()) return;
  thread.request_stop();
  if (thread.get_id() == std::this_thread::get_id())
    thread.detach();
  else
    thread.join();
}

}  // namespace parlavo::os
