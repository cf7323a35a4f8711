#pragma once
// The call store: every call leaves CALLnnnn.WAV (raw line bytes during the
// call, a RIFF/WAVE copy afterwards), CALLnnnn.ALW (the raw recording) and
// CALLnnnn.IDX (nine text lines) in the working directory. There is no
// database: the call list is the set of CALL*.IDX files.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/answer.h"

namespace parlavo::engine {

inline constexpr const char* kWelcomeNext = "WELCOME.NXT";  // recording of a new welcome text
inline constexpr const char* kConvTemp = "CONV.TMP";        // a WAV copy being written
inline constexpr const char* kRecordTemp = "CALL.TMP";      // a record being rewritten
inline constexpr int kMaxCallNumber = 9999;
inline constexpr int kBytesPerSecondOfLength = 8192;

// "CALL%04d" followed by `extension` (".WAV", ".ALW" or ".IDX").
std::string CallFileName(int number, const char* extension);
// Names in the working directory that match CALL*<extension>, compared in
// upper case, sorted.
std::vector<std::string> ListCallFiles(const char* extension);
// The same in the directory `dir`.
std::vector<std::string> ListCallFilesIn(const std::string& dir, const char* extension);

// A CALLnnnn.WAV still holding the line bytes of its call (not empty, no RIFF header).
bool IsRawRecording(const std::string& name);
// Keeps the raw line bytes of the recording `name` (CALLnnnn.WAV) as its .ALW
// and replaces `name` by a RIFF/WAVE copy, 8-bit or 16-bit; a failure leaves
// the raw recording for the next attempt.
void ConvertRawRecording(const std::string& name, bool eightBit);

// 1 written, 0 when the file cannot be created.
int WriteCallRecord(const CallRecord& record);
// 1 read, 0 when the file cannot be opened. The caller clears `record` first.
int ReadCallRecord(CallRecord& record, const std::string& idxName);
// Sets `heard` to 1 in each of the records `idxNames` that exists and is not empty.
void MarkHeard(const std::vector<std::string>& idxNames);

// What a conversion job needs to know about the call that has just ended,
// taken when it ended so the next call cannot change it.
struct FinishedCall {
  std::string recordName;  // as NextCallFile returned it; empty: nothing recorded
  uint16_t number = 0;     // as NextCallFile announced it
  int length = 0;          // message length in seconds
  bool discard = false;    // remote control used or an action carried out
  // Remote control used and deletion asked with '*': the records its
  // playback held, of which those with a message are deleted.
  std::vector<std::string> deleteCalls;
};

// Call numbering and the conversion jobs. The recordings of the calls in
// progress are never touched by a job, and jobs run one at a time.
class CallStore {
 public:
  // Chooses the record file of a new call and announces it with
  // SIG_NEW_CALL: WELCOME.NXT (number 0) when `welcome`, else the first
  // number above the highest CALLnnnn.WAV none of whose three files exists;
  // past 9999 the lowest such number, so a stored call is never overwritten.
  // When all 9999 numbers are taken the call is not stored: the name is
  // empty and the number announced is 0. The name counts as in progress
  // until EndRecording, and no other call gets it meanwhile.
  std::string NextCallFile(bool welcome, const SigFunc& send);
  // The recording `name` is closed and complete.
  void EndRecording(const std::string& name);

  // Queues a conversion job and returns its ticket; the job counts as
  // running from now until its ConvertCalls has returned.
  uint64_t QueueJob();
  // The job of `ticket`: waits until every job queued before it has
  // finished, converts every finished raw CALL*.WAV (keeping the raw bytes
  // as .ALW), then reports `call` with SIG_CALL_DONE or discards it. Jobs
  // therefore report their calls in the order the calls ended.
  void ConvertCalls(uint64_t ticket, const FinishedCall& call, const SigFunc& send);
  bool IsConverting() const { return jobsRunning_.load() > 0; }

 private:
  bool InProgress(const std::string& name);

  std::mutex inProgressMutex_;
  std::multiset<std::string> inProgress_;
  std::mutex jobMutex_;
  std::condition_variable jobTurn_;
  uint64_t nextTicket_ = 0;
  uint64_t serving_ = 0;
  std::atomic<int> jobsRunning_{0};
};

}  // namespace parlavo::engine
