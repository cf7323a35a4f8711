/*
 * Runs parlavod and the test exchange under one temporary root, with their own ports, HOME and
 * data directory, and drives them through the exchange's control port. SetUp writes the .capi20rc
 * and the first PARLAVO.CFG before any program starts. A test then calls Start, offers calls with
 * Call and collects each outcome with Wait. It finally reads back the exchange's message log, the
 * data files and the programs' output. TearDown expects both programs to exit with status 0.
 */
#pragma once
// Whole calls end to end: parlavod and parlavo-exchange run as child
// processes; parlavod reaches the exchange through the real libcapi20,
// configured by a .capi20rc in a HOME of the test's own. Every wait is
// bounded; at the end the exchange must have seen no protocol violation.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/audio/greeting_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/exchange/control.h"
#include "tools/exchange/rcapi_socket.h"

extern char** environ;

namespace parlavo::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A child process with its output in files.
class Child {
 public:
  Child() = default;
  // The child gets this process's environment with HOME replaced. Its stdout and stderr are
  // appended to output plus ".out" and ".err", so a restarted program adds to the same files.
  // posix_spawn takes args[0] as a path without searching PATH; when the spawn fails, pid_ is -1,
  // Running is false and WaitExit returns -1.
  Child(const std::vector<std::string>& argv, const fs::path& output, const std::string& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (!std::string(*e).starts_with("HOME=")) env.push_back(*e);
    env.push_back("HOME=" + home);
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (output.string() + ".out").c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, (output.string() + ".err").c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  bool Running() const { return pid_ > 0; }
  // Exit status once it ended within `limit`; -1 when it had to be killed.
  int WaitExit(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // Polls every 20 ms instead of blocking, so a hung child is killed once limit passes and is
    // then reaped.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        Kill(SIGKILL);
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return -1;
      }
      std::this_thread::sleep_for(20ms);
    }
    pid_ = -1;
    // pid_ is cleared so a second call returns -1 and Kill does nothing. A child ended by a signal
    // reports 128 plus the signal number, so death by SIGTERM gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  void Kill(int sig) {
    if (pid_ > 0) kill(pid_, sig);
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// One message of the exchange's log.
struct LoggedMessage {
  long ms = 0;
  char direction = 0;  // '<' from the back end, '>' to it
  std::string name;
  std::string hex;
};

// A file that cannot be opened reads as empty.
inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Passes port 0 by reference, closes the listening socket and returns the number ListenLoopback
// left in port.
inline int FreePort() {
  int port = 0;
  std::string error;
  const int fd = exchange::ListenLoopback(port, error);
  close(fd);
  return port;
}

// Words without '=' are dropped, and a later duplicate key overwrites an earlier one: "DONE
// by=caller reject=0" gives by=caller and reject=0.
inline std::map<std::string, std::string> ParseReport(const std::string& line) {
  std::map<std::string, std::string> fields;
  std::istringstream in(line);
  for (std::string word; in >> word;)
    if (const auto eq = word.find('='); eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
  return fields;
}

inline size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search restarts one character after each hit, so overlapping hits count: "aa" occurs twice
  // in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// getline drops each '\n' but keeps a '\r', and a final newline does not add an empty line.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class E2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("PARLAVO_BIN");
    bin_ = bin ? bin : "bin";
    // PARLAVO_BIN, when set, names the directory holding both programs and the files compared
    // against the data directory; otherwise a relative bin is used.
    for (const char* d : {"home", "data", "log"}) fs::create_directories(root_.path() / d);
    capiPort_ = FreePort();
    controlPort_ = FreePort();
    std::ofstream(root_.path() / "home/.capi20rc") << "REMOTE rcapi 127.0.0.1 " << capiPort_ << "\nTRACELEVEL 0\n";
    // Sets the answer delay and the silence time to 0 and names the trace file; tests change these
    // through Config.
    Config({{"default_answer_delay", "0"}, {"default_max_silence_time", "0"}, {"filename_debug", "trace.txt"}});
    // The calls are scripted without a welcome text: an empty one stands in
    // for the default that a new data directory gets.
    WriteData("welcome.wav", test::Wav(8000, 1, 16, ""));
  }

  void TearDown() override {
    // The daemon is stopped before the exchange is told to quit. A failure shows parlavod's
    // stderr, or the exchange's stderr and its ERROR lines.
    if (daemon_.Running()) {
      EXPECT_EQ(0, StopDaemon()) << Output("parlavod.err");
    }
    if (exchange_.Running()) {
      Control({"quit"});
      EXPECT_EQ(0, exchange_.WaitExit(5s)) << Output("exchange.err") << ViolationLines();
    }
  }

  // Sets keys of PARLAVO.CFG, replacing lines already there (parlavod
  // rereads settings at every use, so this works while it runs).
  void Config(const std::map<std::string, std::string>& settings) {
    std::vector<std::string> lines;
    std::ifstream in(Data("PARLAVO.CFG"));
    // A line whose text before the first '=' is a key being set is dropped; a line without '='
    // counts whole as its key.
    for (std::string line; std::getline(in, line);)
      if (!settings.contains(line.substr(0, line.find('=')))) lines.push_back(line);
    for (const auto& [key, value] : settings) lines.push_back(key + "=" + value);
    // Writing a side file and renaming it over PARLAVO.CFG means a running parlavod reads either
    // the old file or the new one, never half of each.
    std::ofstream out(Data("PARLAVO.CFG") += ".new");
    for (const auto& line : lines) out << line << "\n";
    out.close();
    fs::rename(Data("PARLAVO.CFG") += ".new", Data("PARLAVO.CFG"));
  }
  void WriteData(const std::string& name, const std::string& content) { std::ofstream(Data(name)) << content; }

  void StartExchange() {
    exchange_ = Child({bin_ + "/parlavo-exchange", "serve", "--port", std::to_string(capiPort_), "--control-port",
                       std::to_string(controlPort_), "--log", (root_.path() / "log").string()},
                      root_.path() / "exchange", Home());
    // Polls status for up to 5 s (100 tries of 50 ms) without failing; the wait-listen in Start is
    // the check that stops the test.
    for (int i = 0; i < 100 && !Control({"status"}).starts_with("OK"); ++i) std::this_thread::sleep_for(50ms);
  }
  void StartDaemon() {
    daemon_ = Child({bin_ + "/parlavod", "--data-dir", Data("").string()}, root_.path() / "parlavod", Home());
  }
  // Both programs, parlavod listening.
  void Start() {
    StartExchange();
    StartDaemon();
    ASSERT_EQ("OK", Control({"wait-listen", "15000"})) << Output("parlavod.err");
  }
  int StopDaemon() {
    daemon_.Kill(SIGTERM);
    // Returns 0 only when parlavod exits by itself on SIGTERM. 143 means the signal killed it, and
    // -1 means it outlived 15 s and was killed.
    return daemon_.WaitExit(15s);
  }

  std::string Control(const std::vector<std::string>& words) { return exchange::SendControl(controlPort_, words); }
  // Offers a call; its id.
  std::string Call(std::vector<std::string> options) {
    // Calls run at speed 4 unless the test gives its own --speed.
    if (std::find(options.begin(), options.end(), "--speed") == options.end())
      options.insert(options.end(), {"--speed", "4"});
    options.insert(options.begin(), "call");
    const std::string reply = Control(options);
    EXPECT_TRUE(reply.starts_with("OK ")) << reply;
    // The reply reads "OK <id>"; a reply of three characters or fewer yields the id "0".
    return reply.size() > 3 ? reply.substr(3) : "0";
  }
  std::map<std::string, std::string> Wait(const std::string& id, int seconds = 30) {
    const std::string reply = Control({"wait", id, std::to_string(seconds * 1000)});
    EXPECT_TRUE(reply.starts_with("DONE")) << reply << "\n" << Output("parlavod.err");
    return ParseReport(reply);
  }

  std::vector<LoggedMessage> Messages(bool withData = false) const {
    std::vector<LoggedMessage> list;
    std::ifstream in(root_.path() / "log/exchange.log");
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      LoggedMessage m;
      std::string dir;
      words >> m.ms >> dir >> m.name >> m.hex;
      // Lines whose second word is not '<' or '>' are skipped. So are FUNCTION lines and, unless
      // withData is set, DATA_B3 messages.
      if ((dir != "<" && dir != ">") || m.name == "FUNCTION") continue;
      if (!withData && m.name.starts_with("DATA_B3")) continue;
      m.direction = dir[0];
      list.push_back(m);
    }
    return list;
  }
  std::string ViolationLines() const {
    std::ifstream in(root_.path() / "log/exchange.log");
    std::string all;
    for (std::string line; std::getline(in, line);)
      if (line.find(" ERROR ") != std::string::npos) all += line + "\n";
    return all;
  }
  std::string Output(const std::string& name) const { return ReadFile(root_.path() / name); }
  static std::string ReadFile(const fs::path& path) { return ReadAll(path); }
  // The call files are written by a conversion job after the call has ended.
  bool WaitForFile(const std::string& name, std::chrono::seconds limit = 10s) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(Data(name)) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    return fs::exists(Data(name));
  }
  // Data("") gives the data directory itself, as passed to parlavod with --data-dir.
  fs::path Data(const std::string& name) const { return root_.path() / "data" / name; }
  std::string Home() const { return (root_.path() / "home").string(); }
  // A raw voice file of `seconds` of a steady tone (not silence), in the log dir.
  std::string ToneFile(double seconds) const {
    const fs::path path = root_.path() / "log/tone.alw";
    std::string bytes;
    // Writes 8000 bytes per second of tone, so 3.5 s gives 28000 bytes. Every call rewrites the
    // same tone.alw, so a path returned earlier now holds the latest tone.
    for (int i = 0; i < seconds * 8000; ++i) bytes += static_cast<char>(i % 8 < 4 ? 0x35 : 0xb5);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  test::TempWorkDir root_;
  std::string bin_;
  int capiPort_ = 0;
  int controlPort_ = 0;
  Child exchange_;
  Child daemon_;
};

}  // namespace parlavo::e2e
