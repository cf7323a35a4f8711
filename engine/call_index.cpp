/*
 * Keeps every CALL*.IDX record of one directory in entries_, which Update fills from the
 * constructor, Refresh, ReloadAll and the watch callback. Each Update publishes a new immutable
 * CallSnapshot and then runs the subscribers. Records whose level strip is still unknown are
 * queued for the strip thread, RunStrips. That thread builds the strips from a snapshot outside
 * mutex_, through WithStrip and the .LVL cache, then merges them back under mutex_. Entries are
 * shared pointers to const, so a change replaces an entry and never edits one that a snapshot
 * still holds.
 */
#include "engine/call_index.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "audio/level_strip.h"
#include "config/text_file.h"
#include "engine/call_store.h"
#include "platform/atomic_file.h"
#include "platform/dir_watch.h"

namespace parlavo::engine {
namespace {

// CALLnnnn.LVL: "PLVL", version 1, the .ALW's size (8 bytes) and
// modification time in ns (8 bytes), the number of points (2 bytes), all
// little-endian, then the points.
constexpr char kCacheMagic[4] = {'P', 'L', 'V', 'L'};
constexpr uint8_t kCacheVersion = 1;
// The header is 23 bytes long: the size field starts at offset 5, the time at offset 13 and the
// point count at offset 21, which is where WithStrip reads them.
constexpr size_t kCacheHeaderBytes = 4 + 1 + 8 + 8 + 2;
// The strip thread publishes its strips in batches of this many (at most).
constexpr size_t kStripBatch = 256;

// The check ignores case: the name must start with CALL and end with `extension`. The length test
// keeps both slices in range, so with ".IDX" only names of at least 8 characters are compared.
bool HasExtension(const std::string& name, std::string_view extension) {
  return name.size() >= 4 + extension.size() && config::EqualsIgnoreCase(std::string_view(name).substr(0, 4), "CALL") &&
         config::EqualsIgnoreCase(std::string_view(name).substr(name.size() - extension.size()), extension);
}

// Replaces everything from the last dot, so "CALL0007.ALW" with ".IDX" gives "CALL0007.IDX". A
// name with no dot is kept whole and gets the extension appended.
std::string StemWith(const std::string& name, const char* extension) {
  return name.substr(0, name.rfind('.')) + extension;
}

auto NewestFirstKey(const IndexedCall& c) {
  const CallTime& w = c.record.when;
  return std::make_tuple(w.year, w.month, w.day, w.hour, w.minute, w.second, c.record.number);
}

void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t GetLittleEndian(const std::string& in, size_t at, int bytes) {
  uint64_t value = 0;
  // The unsigned char cast stops bytes above 0x7F from sign-extending. Callers must already have
  // checked that `at + bytes` lies within `in`.
  for (int i = 0; i < bytes; ++i) value |= uint64_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

// The size and modification time of a file; size -1 when it does not exist.
std::pair<int64_t, int64_t> FileStamp(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {-1, 0};
  // The time is in nanoseconds from st_mtim, so two writes within one second can still be told
  // apart where the file system keeps nanoseconds.
  return {st.st_size, int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

const IndexedCall* CallSnapshot::Find(const std::string& idxName) const {
  // This is a binary search, so byName must stay sorted by idxName. Publish gets that order from
  // entries_, a map keyed by the same name.
  const auto at = std::lower_bound(byName.begin(), byName.end(), idxName,
                                   [](const auto& call, const std::string& name) { return call->record.idxName < name; });
  return at != byName.end() && (*at)->record.idxName == idxName ? at->get() : nullptr;
}

CallIndex::CallIndex(const std::string& dir) : dir_(std::filesystem::absolute(dir).lexically_normal().string()) {
  // Watching starts before the first reading, so nothing written meanwhile is missed.
  watch_ = std::make_unique<os::DirWatch>(dir_, [this](const os::DirWatch::Batch& batch) {
    std::vector<std::string> records;
    for (const std::string& name : batch.names) {
      if (HasExtension(name, ".IDX")) records.push_back(name);
      // A recording written anew changes the strip of its record.
      if (HasExtension(name, ".ALW")) records.push_back(StemWith(name, ".IDX"));
    }
    // An overflow means events were lost, so the whole directory is read again; otherwise only the
    // named records are read.
    if (batch.overflow || !records.empty()) Update(records, batch.overflow);
  });
  stripThread_ = std::jthread([this](std::stop_token stop) { RunStrips(stop); });
  Update({}, true);
}

CallIndex::~CallIndex() {
  watch_.reset();
  stripThread_ = {};  // asks the strip thread to stop and waits for it
}

std::shared_ptr<const CallSnapshot> CallIndex::Snapshot() const {
  std::lock_guard lock(snapshotMutex_);
  return snapshot_;
}

std::shared_ptr<const CallSnapshot> CallIndex::FreshSnapshot() {
  watch_->Drain();
  return Snapshot();
}

std::string CallIndex::WatchError() const { return watch_->error(); }

void CallIndex::Refresh(const std::string& idxName) { Update({idxName}, false); }

void CallIndex::ReloadAll() { Update({}, true); }

// A null result tells Update that the record is gone. The old strip is reused only when it was
// known, the .ALW name is unchanged and the file's size and time still match. Otherwise stripKnown
// stays false and the strip thread makes the strip.
std::shared_ptr<const IndexedCall> CallIndex::ReadEntry(const std::string& name, const IndexedCall* old) const {
  auto call = std::make_shared<IndexedCall>();
  if (!ReadCallRecord(call->record, PathOf(name))) return nullptr;
  CallRecord& r = call->record;
  r.idxName = name;
  call->canonical = r.number >= 1 && r.number <= kMaxCallNumber && name == CallFileName(r.number, ".IDX");
  call->search = SearchTextOf(r);
  if (r.length <= 0) {
    call->stripKnown = true;  // no message, no strip
  } else if (old && old->stripKnown && old->record.alwName == r.alwName &&
             FileStamp(PathOf(r.alwName)) == std::make_pair(old->alwSize, old->alwTime)) {
    call->strip = old->strip;
    call->stripKnown = true;
    call->alwSize = old->alwSize;
    call->alwTime = old->alwTime;
  }
  return call;
}

// In a full reload, entries_ is moved into `kept` and each listed file is read against its old
// entry there, so whatever is left in `kept` afterwards has vanished from disk. Queuing and
// notifying happen after mutex_ is released, so a subscriber that calls Refresh does not try to
// relock it.
void CallIndex::Update(const std::vector<std::string>& names, bool all) {
  std::vector<std::string> needStrips;
  {
    std::lock_guard lock(mutex_);
    std::vector<std::string> toRead = names;
    Entries kept;
    if (all) {
      toRead = ListCallFilesIn(dir_, ".IDX");
      kept.swap(entries_);
    }
    for (const std::string& name : toRead) {
      auto& source = all ? kept : entries_;
      const auto old = source.find(name);
      auto entry = ReadEntry(name, old == source.end() ? nullptr : old->second.get());
      if (old != source.end()) {
        // An alwSize of 0 or more means a strip was made from an existing .ALW, so a cache file
        // may exist.
        if (!entry && old->second->alwSize >= 0) RemoveStripCache(*old->second);
        source.erase(old);
      }
      if (!entry) continue;
      if (!entry->stripKnown) needStrips.push_back(name);
      entries_.emplace(name, std::move(entry));
    }
    for (const auto& [name, gone] : kept) RemoveStripCache(*gone);
    Publish();
  }
  QueueStrips(needStrips);
  NotifySubscribers();
}

// Callers must hold mutex_. Only the pointers are copied, and snapshotMutex_ is held just for the
// swap, so Snapshot readers wait only briefly.
void CallIndex::Publish() {
  auto snapshot = std::make_shared<CallSnapshot>();
  snapshot->byName.reserve(entries_.size());
  for (const auto& [name, call] : entries_) snapshot->byName.push_back(call);
  snapshot->newestFirst = snapshot->byName;
  std::sort(snapshot->newestFirst.begin(), snapshot->newestFirst.end(),
            [](const auto& a, const auto& b) { return NewestFirstKey(*a) > NewestFirstKey(*b); });
  std::lock_guard lock(snapshotMutex_);
  snapshot_ = std::move(snapshot);
}

int CallIndex::Subscribe(std::function<void()> changed) {
  std::lock_guard lock(subscriberMutex_);
  subscribers_.emplace(nextSubscriber_, std::move(changed));
  return nextSubscriber_++;
}

void CallIndex::Unsubscribe(int id) {
  std::lock_guard lock(subscriberMutex_);
  subscribers_.erase(id);
}

// Callbacks run under subscriberMutex_, which is why Unsubscribe waits for a running one to
// finish. A callback must therefore not call Subscribe or Unsubscribe itself.
void CallIndex::NotifySubscribers() {
  std::lock_guard lock(subscriberMutex_);
  for (const auto& [id, changed] : subscribers_) changed();
}

void CallIndex::RemoveStripCache(const IndexedCall& call) const {
  // Only once the recording has gone too: a record renamed away leaves it valid.
  if (FileStamp(PathOf(call.record.alwName)).first >= 0) return;
  unlink(PathOf(StemWith(call.record.alwName, kStripCacheExtension)).c_str());
}

void CallIndex::QueueStrips(const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::lock_guard lock(stripMutex_);
  stripQueue_.insert(stripQueue_.end(), names.begin(), names.end());
  stripWork_.notify_one();
}

std::shared_ptr<const IndexedCall> CallIndex::WithStrip(const IndexedCall& call) const {
  auto result = std::make_shared<IndexedCall>(call);
  const std::string alw = PathOf(call.record.alwName);
  const std::string cache = PathOf(StemWith(call.record.alwName, kStripCacheExtension));
  const auto [size, time] = FileStamp(alw);
  // The strip is marked known even when the .ALW is missing or empty (size -1 or 0), so such a
  // call is not queued again.
  result->stripKnown = true;
  result->alwSize = size;
  result->alwTime = time;
  if (size <= 0) return result;
  const std::string cached = ReadWhole(cache);
  // The cache counts only if the magic, version and stamp match the .ALW and its length equals the
  // header plus the stored point count.
  if (cached.size() >= kCacheHeaderBytes && std::memcmp(cached.data(), kCacheMagic, 4) == 0 &&
      static_cast<uint8_t>(cached[4]) == kCacheVersion && int64_t(GetLittleEndian(cached, 5, 8)) == size &&
      int64_t(GetLittleEndian(cached, 13, 8)) == time &&
      cached.size() == kCacheHeaderBytes + GetLittleEndian(cached, 21, 2)) {
    result->strip = cached.substr(kCacheHeaderBytes);
    return result;
  }
  const std::vector<uint8_t> strip = audio::LevelStripOfFile(alw);
  result->strip.assign(strip.begin(), strip.end());
  std::string file(kCacheMagic, 4);
  file += static_cast<char>(kCacheVersion);
  PutLittleEndian(file, uint64_t(size), 8);
  PutLittleEndian(file, uint64_t(time), 8);
  PutLittleEndian(file, strip.size(), 2);
  file += result->strip;
  os::AtomicFile out(cache);
  if (out.Write(file.data(), file.size())) out.Commit(false);
  return result;
}

void CallIndex::RunStrips(std::stop_token stop) {
  for (;;) {
    std::vector<std::string> batch;
    {
      std::unique_lock lock(stripMutex_);
      // stripBusy_ is cleared and stripsDone_ signalled only after the previous batch was merged,
      // so WaitForStrips sees both the queue and the work finished.
      stripBusy_ = false;
      if (stripQueue_.empty()) stripsDone_.notify_all();
      // This stop_token wait needs condition_variable_any. It returns false when a stop is
      // requested while the queue is empty, which ends the thread.
      if (!stripWork_.wait(lock, stop, [&] { return !stripQueue_.empty(); })) return;
      while (!stripQueue_.empty() && batch.size() < kStripBatch) {
        batch.push_back(std::move(stripQueue_.front()));
        stripQueue_.pop_front();
      }
      stripBusy_ = true;
    }
    // Strips are made outside the lock; an entry that changed meanwhile keeps its newer self.
    std::vector<std::shared_ptr<const IndexedCall>> made;
    const auto snapshot = Snapshot();
    for (const std::string& name : batch) {
      // Stop is checked between strips, so the destructor does not have to wait for a whole batch
      // of 256.
      if (stop.stop_requested()) return;
      const IndexedCall* call = snapshot->Find(name);
      if (call && !call->stripKnown) made.push_back(WithStrip(*call));
    }
    bool changed = false;
    {
      std::lock_guard lock(mutex_);
      for (auto& call : made) {
        const auto entry = entries_.find(call->record.idxName);
        // An entry is skipped if it was removed, already has a strip, or now names another
        // recording or length, since the strip was made from older data.
        if (entry == entries_.end() || entry->second->stripKnown ||
            std::tie(entry->second->record.alwName, entry->second->record.length) !=
                std::tie(call->record.alwName, call->record.length))
          continue;
        auto updated = std::make_shared<IndexedCall>(*entry->second);
        updated->strip = call->strip;
        updated->stripKnown = true;
        updated->alwSize = call->alwSize;
        updated->alwTime = call->alwTime;
        entry->second = std::move(updated);
        changed = true;
      }
      if (changed) Publish();
    }
    if (changed) NotifySubscribers();
  }
}

// stripBusy_ covers the batch already taken off the queue, so an empty queue alone does not mean
// the work is done.
bool CallIndex::WaitForStrips(std::chrono::milliseconds timeout) {
  std::unique_lock lock(stripMutex_);
  return stripsDone_.wait_for(lock, timeout, [&] { return stripQueue_.empty() && !stripBusy_; });
}

}  // namespace parlavo::engine
