/*
 * Tests for CallIndex, which lists the CALL*.IDX records of a directory and keeps that list
 * current. The fixture writes five records before building the index, and each test compares the
 * index's snapshots with FreshRead, a direct read of every readable index file, with Fields
 * turning a record into text that can be compared. Changes from outside are either awaited by
 * polling Snapshot through WaitFor, which relies on the directory watch, or checked at once
 * through FreshSnapshot or ReloadAll. The strip tests follow a record's .ALW recording and the
 * .LVL cache kept beside it.
 */
#include "engine/call_index.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "engine/call_store.h"
#include "tests/support/signal_kit.h"
#include "tests/support/temp_dir.h"

namespace parlavo::engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every file name comes from the number through CallFileName, so record n has its own files; the
// day is 1 + number % 28, so record 5 gets day 6 and record 1027 gets day 20, and the caller
// number ends in the number, so records differ.
CallRecord MakeRecord(int number, const std::string& caller, int length = 3, int heard = 0) {
  CallRecord r;
  r.number = number;
  r.length = length;
  r.heard = heard;
  r.when = {2026, 12, 0, static_cast<uint16_t>(1 + number % 28), 10, 0, 0, 0};
  r.caller = caller;
  r.callerNumber = "0301234" + std::to_string(number);
  r.port = "Home";
  r.wavName = CallFileName(number, ".WAV");
  r.alwName = CallFileName(number, ".ALW");
  r.idxName = CallFileName(number, ".IDX");
  return r;
}

// Only the day of `when` is taken, and it is the field the newest-first check also reads.
std::string Fields(const CallRecord& r) {
  return std::to_string(r.number) + "|" + r.caller + "|" + r.callerNumber + "|" + r.port + "|" +
         std::to_string(r.length) + "|" + std::to_string(r.heard) + "|" + std::to_string(r.when.day);
}

// What a fresh read of the files lists: every CALL*.IDX that can be read.
std::map<std::string, std::string> FreshRead() {
  std::map<std::string, std::string> calls;
  for (const std::string& idx : ListCallFiles(".IDX")) {
    CallRecord record;
    if (ReadCallRecord(record, idx)) calls[idx] = Fields(record);
  }
  return calls;
}

// Keyed by the record's idxName, so it equals FreshRead, which is keyed by the listed file name,
// only when the index names each entry after the file it read.
std::map<std::string, std::string> Listed(const CallSnapshot& snapshot) {
  std::map<std::string, std::string> calls;
  for (const auto& call : snapshot.byName) calls[call->record.idxName] = Fields(call->record);
  return calls;
}

// Waits for `condition`, checking every few milliseconds; the time it took, or nothing after `limit`.
std::optional<std::chrono::milliseconds> WaitFor(const std::function<bool()>& condition,
                                                 std::chrono::seconds limit = std::chrono::seconds(20)) {
  // Polls every 5 ms on a steady clock; the elapsed time is returned so the watch test can print
  // how long each change took.
  const auto start = Clock::now();
  while (!condition()) {
    if (Clock::now() - start > limit) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

class CallIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The records are written before the index is built so its first read finds all five; an empty
    // WatchError means the directory watch started.
    for (int n = 1; n <= 5; ++n) ASSERT_EQ(WriteCallRecord(MakeRecord(n, "Caller " + std::to_string(n))), 1);
    index_ = std::make_unique<CallIndex>(".");
    ASSERT_EQ(index_->WatchError(), "");
  }

  test::TempWorkDir dir_;
  std::unique_ptr<CallIndex> index_;
};

TEST_F(CallIndexTest, ReadsEveryRecordAtStart) {
  EXPECT_EQ(Listed(*index_->Snapshot()), FreshRead());
  EXPECT_EQ(index_->Snapshot()->byName.size(), 5u);
}

// Changes made by others, seen through the directory watch alone (no
// refresh asked): each shows in the index, which then agrees with a fresh read.
TEST_F(CallIndexTest, SeesChangesFromOutside) {
  // Records are written in a separate temp directory and copied in afterwards, so 500 finished
  // files arrive in the watched directory at once.
  const fs::path staging = fs::temp_directory_path() / ("parlavo-staging-" + std::to_string(getpid()));
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a record added", [] { WriteCallRecord(MakeRecord(6, "Added")); }},
      {"a record rewritten", [] { WriteCallRecord(MakeRecord(2, "Caller 2", 3, 1)); }},
      {"a record rewritten in place", [] { std::ofstream("CALL0003.IDX") << "In place\n01.12.2026\n"; }},
      {"a record deleted", [] { fs::remove("CALL0004.IDX"); }},
      {"a record renamed", [] { fs::rename("CALL0005.IDX", "CALL0105.IDX"); }},
      {"a burst of 500 copied in",
       [&staging] {
         fs::create_directories(staging);
         for (int n = 1000; n < 1500; ++n) {
           CallRecord r = MakeRecord(n, "Burst");
           r.idxName = (staging / CallFileName(n, ".IDX")).string();
           WriteCallRecord(r);
         }
         for (const auto& file : fs::directory_iterator(staging)) fs::copy_file(file.path(), file.path().filename());
       }},
      {"an unreadable record (binary)", [] { std::ofstream("CALL0007.IDX") << std::string("\0\xff\x01\n\xfe", 5); }},
      {"a record that cannot be read (a directory)", [] { fs::create_directory("CALL0008.IDX"); }},
  };
  for (const Change& change : changes) {
    change.make();
    // Taken right after the change, so the wait targets the files as they now are; unreadable or
    // non-file records must be left out just as the fresh read leaves them out.
    const auto expected = FreshRead();
    const auto took = WaitFor([&] { return Listed(*index_->Snapshot()) == expected; });
    ASSERT_TRUE(took) << change.what << ": the index does not agree with the files";
    // The delay is only printed, never asserted; only the 20-second limit in WaitFor fails the
    // test.
    std::printf("[          ] %s: seen after %lld ms\n", change.what, static_cast<long long>(took->count()));
  }
  fs::remove_all(staging);
}

// A reader that asks for a fresh snapshot sees a change made just before, without waiting.
TEST_F(CallIndexTest, FreshSnapshotHoldsEveryChangeMadeBefore) {
  // Records 10 to 29 are each added and removed, and each FreshSnapshot must show the change at
  // once, with no waiting.
  for (int round = 0; round < 20; ++round) {
    WriteCallRecord(MakeRecord(10 + round, "Round"));
    ASSERT_NE(index_->FreshSnapshot()->Find(CallFileName(10 + round, ".IDX")), nullptr) << round;
    fs::remove(CallFileName(10 + round, ".IDX"));
    ASSERT_EQ(index_->FreshSnapshot()->Find(CallFileName(10 + round, ".IDX")), nullptr) << round;
  }
}

TEST_F(CallIndexTest, NewestFirstAndWhichNamesAreTheirNumbers) {
  // A name without the four-digit number; ReloadAll lists it at once, making six entries.
  std::ofstream("CALL12.IDX") << "Short name\n01.01.2026\n";
  index_->ReloadAll();
  const auto snapshot = index_->Snapshot();
  ASSERT_EQ(snapshot->newestFirst.size(), 6u);
  for (size_t i = 1; i < snapshot->newestFirst.size(); ++i) {
    const CallTime& a = snapshot->newestFirst[i - 1]->record.when;
    const CallTime& b = snapshot->newestFirst[i]->record.when;
    // Each entry must be no newer than the one before it, by year, month and day.
    EXPECT_GE(std::tie(a.year, a.month, a.day), std::tie(b.year, b.month, b.day));
  }
  EXPECT_TRUE(snapshot->Find("CALL0001.IDX")->canonical);
  EXPECT_FALSE(snapshot->Find("CALL12.IDX")->canonical);
}

// Strips are made from the .ALW once and cached beside the record; a call
// without a message has none, and a recording written anew is seen.
TEST_F(CallIndexTest, StripsAreMadeOnceAndFollowTheRecording) {
  // The recording is a 440 Hz tone; record 1 keeps the default length of 3 and record 2 has length
  // 0.
  const std::vector<uint8_t> tone = test::ToAlawLine(test::Tones(std::vector<double>{440.0}, 2000, 8000));
  const std::string loud(tone.begin(), tone.end());
  dir_.Write("CALL0001.ALW", loud);
  WriteCallRecord(MakeRecord(1, "With a message"));
  WriteCallRecord(MakeRecord(2, "Without", 0));
  const auto stripOf = [&](const char* idx) {
    const auto snapshot = index_->FreshSnapshot();  // keeps the entry alive while it is read
    const IndexedCall* call = snapshot->Find(idx);
    // Gives nullopt until the strip is known, so a wait can tell "not made yet" from an empty
    // strip.
    return call && call->stripKnown ? std::optional(call->strip) : std::nullopt;
  };
  // Strips are made in the background, so the test waits for a non-empty one.
  ASSERT_TRUE(WaitFor([&] { return stripOf("CALL0001.IDX") && !stripOf("CALL0001.IDX")->empty(); }));
  EXPECT_EQ(stripOf("CALL0001.IDX")->size(), 200u);
  EXPECT_EQ(stripOf("CALL0002.IDX"), std::string()) << "0 seconds: an empty strip";
  EXPECT_TRUE(fs::exists("CALL0001.LVL"));

  // A new index takes the cached strip.
  const auto cachedAt = fs::last_write_time("CALL0001.LVL");
  index_ = std::make_unique<CallIndex>(".");
  ASSERT_TRUE(index_->WaitForStrips(std::chrono::seconds(20)));
  EXPECT_EQ(stripOf("CALL0001.IDX")->size(), 200u);
  EXPECT_EQ(fs::last_write_time("CALL0001.LVL"), cachedAt) << "not made again";

  // The recording replaced by silence: the strip follows.
  const std::vector<uint8_t> quiet = test::ToAlawLine(test::Silence(2000));
  dir_.Write("CALL0001.ALW", std::string(quiet.begin(), quiet.end()));
  // A silent recording gives a strip of 200 zero bytes.
  ASSERT_TRUE(WaitFor([&] { return stripOf("CALL0001.IDX") == std::string(200, '\0'); }));

  // Deleted with its recording: the cache goes too.
  fs::remove("CALL0001.ALW");
  // With the recording and record gone, the index removes the .LVL cache too.
  fs::remove("CALL0001.IDX");
  ASSERT_TRUE(WaitFor([] { return !fs::exists("CALL0001.LVL"); }));
}

}  // namespace
}  // namespace parlavo::engine
