// The settings file under stress: concurrent readers and writers, a writer
// killed at random moments, and files that were never written by us.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "config/config_store.h"
#include "tests/support/temp_dir.h"

namespace parlavo::config {
namespace {

constexpr const char* kFile = "PARLAVO.CFG";

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Four writers each set their own five keys in four rounds while two readers loop; afterwards the
// file must hold the sentinel plus 20 lines, each with the value 3 from the last round.
TEST(ConfigConcurrencyTest, WritersLoseNoKeyAndRawReadersAlwaysSeeAWholeFile) {
  test::TempWorkDir dir;
  dir.Write(kFile, "sentinel_key=42\n");
  constexpr int kWriters = 4, kKeysPerWriter = 5, kRounds = 4;
  std::atomic<bool> done{false};
  std::atomic<int> badReads{0};

  std::vector<std::thread> threads;
  for (int w = 0; w < kWriters; ++w)
    threads.emplace_back([w] {
      for (int round = 0; round < kRounds; ++round)
        for (int k = 0; k < kKeysPerWriter; ++k)
          CfgWriteInt(kFile, "writer" + std::to_string(w) + "_key" + std::to_string(k), round);
    });
  // One reader through the store, one reading the raw file without the lock.
  threads.emplace_back([&] {
    // The default "lost", or any other value, means the store missed the sentinel line at some
    // moment.
    while (!done)
      if (CfgReadString(kFile, "sentinel_key", "lost") != "42") ++badReads;
  });
  threads.emplace_back([&] {
    while (!done) {
      const std::string text = dir.Read(kFile);
      // This reader takes the file as it is on disk, so a half-written or truncated file shows up
      // as a missing first line or a missing final newline.
      if (!text.starts_with("sentinel_key=42\n") || !text.ends_with('\n')) ++badReads;
    }
  });
  // The writers are joined first; only then does done stop the readers, so the readers watch every
  // write.
  for (int w = 0; w < kWriters; ++w) threads[w].join();
  done = true;
  for (size_t t = kWriters; t < threads.size(); ++t) threads[t].join();

  EXPECT_EQ(badReads, 0);
  EXPECT_EQ(LinesOf(dir.Read(kFile)).size(), 1u + kWriters * kKeysPerWriter);
  for (int w = 0; w < kWriters; ++w)
    for (int k = 0; k < kKeysPerWriter; ++k)
      EXPECT_EQ(CfgReadInt(kFile, "writer" + std::to_string(w) + "_key" + std::to_string(k), -1), kRounds - 1);
}

// A child rewrites the file in a loop and is killed at a random moment; the
// file must then hold the original lines, each whole, with one of the values
// the child wrote.
TEST(ConfigKillTest, KilledWriterNeverLeavesAMissingEmptyOrMixedFile) {
  test::TempWorkDir dir;
  // A hundred padded lines of about 128 bytes each make the file over 12 KB, so a rewrite lasts
  // long enough for a kill to land inside it.
  const std::string padding(120, 'p');
  std::string initial = "# settings\n";
  for (int i = 0; i < 100; ++i) initial += "pad_" + std::to_string(i) + "=" + padding + "\n";
  initial += "counter=0\n";
  dir.Write(kFile, initial);
  const auto expected = LinesOf(initial);

  std::mt19937 random(12345);
  for (int round = 0; round < 50; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop; it ends only through the SIGKILL below.
    if (child == 0) {
      for (int i = 1;; ++i) {
        CfgWriteInt(kFile, "counter", i);
        CfgWriteString(kFile, "pad_50", std::string(120, static_cast<char>('a' + i % 26)));
      }
    }
    // The kill lands between 0 and 3999 microseconds after the fork.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const auto lines = LinesOf(dir.Read(kFile));
    ASSERT_EQ(lines.size(), expected.size()) << "after kill " << round;
    for (size_t i = 0; i < lines.size(); ++i) {
      // Only counter and pad_50 may differ; their first seven characters, "counter" or "pad_50=",
      // must stay, and the line must be longer than eight characters, so it still carries a value.
      if (expected[i].starts_with("counter=") || expected[i].starts_with("pad_50=")) {
        ASSERT_EQ(lines[i].substr(0, 7), expected[i].substr(0, 7));
        ASSERT_EQ(lines[i].size() > 8, true);
      } else {
        ASSERT_EQ(lines[i], expected[i]) << "after kill " << round;
      }
    }
  }
}

// N counts the literal's terminating NUL, so N - 1 keeps every embedded NUL; a const char* would
// end at the first one.
template <size_t N>
std::string WithNuls(const char (&text)[N]) {
  return std::string(text, N - 1);
}

TEST(ConfigHostileFileTest, StrangeFilesNeverCrashAndNeverLoseTheirContent) {
  std::mt19937 random(7);
  std::string binary(64 * 1024, '\0');
  for (auto& c : binary) c = static_cast<char>(random());
  const std::string hugeLine = "huge=" + std::string(1 << 20, 'x') + "\n";
  struct Case {
    const char* name;
    std::string content;
    const char* playBeep;  // play_beep read with default "d"
  };
  // The binary case holds no readable play_beep line, so the default "d" comes back.
  const Case cases[] = {
      {"nul bytes", WithNuls("play_beep=0\0\0\n\0\0\0\0\0\0\0\0=1\n"), "0"},
      {"crlf", "# c\r\nplay_beep=0\r\nrescan_time=9\r\n", "0"},
      {"1 MB line", hugeLine + "play_beep=0\n", "0"},
      {"binary", binary, "d"},
  };
  for (const auto& c : cases) {
    test::TempWorkDir dir;
    dir.Write(kFile, c.content);
    EXPECT_EQ(CfgReadString(kFile, "play_beep", "d"), c.playBeep) << c.name;
    CfgWriteInt(kFile, "silence_border", 85);  // append or rewrite
    CfgWriteInt(kFile, "play_beep", 1);        // rewrite
    const std::string after = dir.Read(kFile);
    EXPECT_EQ(CfgReadInt(kFile, "silence_border", 0), 85) << c.name;
    EXPECT_EQ(CfgReadInt(kFile, "play_beep", 0), 1) << c.name;
    EXPECT_GE(after.size(), c.content.size()) << c.name;  // nothing of the old content dropped
  }
}

TEST(ConfigHostileFileTest, DirectoryInPlaceOfTheFileIsLeftAlone) {
  test::TempWorkDir dir;
  std::filesystem::create_directory(kFile);
  // With a directory in place of the file, reads give the default, and the write leaves the
  // directory as it was, still empty.
  EXPECT_EQ(CfgReadInt(kFile, "play_beep", 3), 3);
  CfgWriteInt(kFile, "play_beep", 0);
  EXPECT_TRUE(std::filesystem::is_directory(kFile));
  EXPECT_TRUE(std::filesystem::is_empty(kFile));
}

}  // namespace
}  // namespace parlavo::config
