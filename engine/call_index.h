#pragma once
// The stored calls in memory: one index of every CALL*.IDX of the data
// directory, read once when it is made and kept up to date from then on:
// the program tells it of every record it writes or deletes (Refresh), and a
// directory watch catches what others do (the other program, a file copied
// in), reading the whole directory again when the watch lost events. The
// records on disk stay the truth; the index only saves reading them again.
//
// Each call also gets its level strip (audio/level_strip.h), made from its
// .ALW on a thread of the index's own and cached beside the record as
// CALLnnnn.LVL, so it is made once per recording.
//
// Readers take a snapshot, which never changes; a change publishes a new one.
//
//   CallIndex calls(".");
//   for (const auto& call : calls.Snapshot()->newestFirst) ...

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/answer.h"
#include "engine/call_search.h"

namespace parlavo::os {
class DirWatch;
}

namespace parlavo::engine {

inline constexpr const char* kStripCacheExtension = ".LVL";

struct IndexedCall {
  CallRecord record;      // idxName is the bare file name
  std::string strip;      // level strip points, one byte each; "" for none
  bool stripKnown = false;  // false while the strip is still being made
  CallSearchText search;
  // The record's file name is the one its number gives (CALLnnnn.IDX, 1..9999).
  bool canonical = false;
  // The .ALW the strip was made from: size and modification time (ns); -1: no file.
  int64_t alwSize = -1;
  int64_t alwTime = 0;
};

struct CallSnapshot {
  // Newest first by the time the call was completed, then by number.
  std::vector<std::shared_ptr<const IndexedCall>> newestFirst;
  // The same calls sorted by file name.
  std::vector<std::shared_ptr<const IndexedCall>> byName;
  // The call of the record file `idxName`, or nullptr.
  const IndexedCall* Find(const std::string& idxName) const;
};

class CallIndex {
 public:
  // Reads every record of `dir` (the strips follow on the index's thread) and starts watching it.
  explicit CallIndex(const std::string& dir);
  ~CallIndex();
  CallIndex(const CallIndex&) = delete;
  CallIndex& operator=(const CallIndex&) = delete;

  std::shared_ptr<const CallSnapshot> Snapshot() const;
  // The snapshot after taking in every change the watch has seen until now
  // (a few microseconds when there is none): what a reader that must show
  // the files as they are now asks for.
  std::shared_ptr<const CallSnapshot> FreshSnapshot();
  // Reads the record `idxName` again now: after this program wrote, rewrote or deleted it.
  void Refresh(const std::string& idxName);
  // Reads every record again.
  void ReloadAll();

  // `changed` runs after each change, on the thread that made it; until Unsubscribe returns.
  int Subscribe(std::function<void()> changed);
  void Unsubscribe(int id);

  // Waits until every call listed now has its strip; false on time-out.
  bool WaitForStrips(std::chrono::milliseconds timeout);
  // "" while the directory is watched, else why not.
  std::string WatchError() const;
  const std::string& dir() const { return dir_; }

 private:
  using Entries = std::map<std::string, std::shared_ptr<const IndexedCall>>;

  // The entry of the record `name` read now, or nullptr when it cannot be read; keeps the old strip when its .ALW is unchanged.
  std::shared_ptr<const IndexedCall> ReadEntry(const std::string& name, const IndexedCall* old) const;
  // Re-reads `names` (or all records) under mutex_, publishes and tells the subscribers.
  void Update(const std::vector<std::string>& names, bool all);
  void Publish();
  void NotifySubscribers();
  void QueueStrips(const std::vector<std::string>& names);
  void RunStrips(std::stop_token stop);
  // The strip of `call` from its cache or its .ALW (writing the cache), as a new entry.
  std::shared_ptr<const IndexedCall> WithStrip(const IndexedCall& call) const;
  void RemoveStripCache(const IndexedCall& call) const;
  std::string PathOf(const std::string& name) const { return dir_ + "/" + name; }

  const std::string dir_;
  mutable std::mutex mutex_;  // entries_ and the publication of snapshots
  Entries entries_;
  mutable std::mutex snapshotMutex_;
  std::shared_ptr<const CallSnapshot> snapshot_;

  std::mutex subscriberMutex_;
  std::map<int, std::function<void()>> subscribers_;
  int nextSubscriber_ = 1;

  std::mutex stripMutex_;
  std::condition_variable_any stripWork_;
  std::condition_variable stripsDone_;
  std::deque<std::string> stripQueue_;
  bool stripBusy_ = false;

  std::unique_ptr<os::DirWatch> watch_;
  std::jthread stripThread_;
};

}  // namespace parlavo::engine
