#pragma once
// A pseudo-terminal whose slave side is reached through a link, with a
// thread on the master side that answers every command line (ended by a
// carriage return) with what `reply` gives: a stand-in modem that stays
// silent or answers only some commands.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace parlavo::test {

class PtyPeer {
 public:
  using Reply = std::function<std::string(const std::string& line)>;
  PtyPeer(const std::string& linkPath, Reply reply);
  ~PtyPeer();
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;

 private:
  void Loop();

  std::string linkPath_;
  Reply reply_;
  int master_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace parlavo::test
