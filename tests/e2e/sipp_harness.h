#pragma once
// SIPp (Debian's sip-tester) as a load generator or a scripted phone: one
// run of a scenario file of the tests (tests/e2e/sipp/*.xml) against a
// target, at a rate, for a number of calls, in a directory of its own.
//
// A run leaves SIPp's own records there, which the result reads back:
//  - the statistics (-trace_stat): the last, cumulative row by column name
//    ("SuccessfulCall(C)", "FailedCall(C)", ...);
//  - the message counts (-trace_counts): per scenario message, by column
//    name ("3_200_Recv": the message at index 3, a 200 received);
//  - the response times (-trace_rtt): every time measured between a
//    start_rtd and an rtd attribute of the scenario, in milliseconds;
//  - the log lines of the scenario's <log> actions (-trace_logs).
// Scenarios that carry media (rtp_stream, play_pcap_audio) run the same way;
// their files and ports come through `keys` and `extraArgs`.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "tests/e2e/sip_harness.h"
#include "tests/support/resident_memory.h"

namespace parlavo::e2e {

// The directory of the tests' SIPp scenarios in the source tree.
inline fs::path SippScenarios() {
  const char* source = std::getenv("PARLAVO_SOURCE");
  return fs::path(source ? source : ".") / "tests/e2e/sipp";
}

struct SippOptions {
  fs::path scenario;                          // the XML scenario file
  std::string target;                         // "host:port" the requests go to (none: SIPp only answers)
  std::string service;                        // -s: the user part of the Request-URI
  int calls = 1;                              // -m: calls to place (or take) in all
  double rate = 10;                           // -r: new calls a second
  int concurrency = 0;                        // -l: calls open at once at most (0: SIPp's own limit)
  std::string localAddress = "127.0.0.1";     // -i: the address SIPp sends from
  std::string transport = "u1";               // -t: u1 (UDP, one socket), t1 (TCP), ...
  std::map<std::string, std::string> keys;    // -key NAME VALUE: [NAME] in the scenario
  std::vector<std::string> extraArgs;         // any further options of SIPp
  std::chrono::milliseconds answerLimit = 32s;  // -recv_timeout: a call waiting longer fails
};

struct SippResult {
  int exitCode = -1;  // 0: every call succeeded, 1: some failed, -1: killed at the time limit
  std::map<std::string, std::string> stats;
  std::map<std::string, long> counts;
  std::vector<double> responseTimesMs;
  std::vector<std::string> logLines;
  std::string errors;  // SIPp's standard error

  long Stat(const std::string& column) const {
    const auto it = stats.find(column);
    long value = 0;
    if (it != stats.end()) std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    return value;
  }
  // The sum of the message counters whose name ends in `suffix` ("_486_Recv").
  long CountEnding(const std::string& suffix) const {
    long sum = 0;
    for (const auto& [name, value] : counts)
      if (name.ends_with(suffix)) sum += value;
    return sum;
  }
};

// One SIPp run in `dir`: Start it, then Wait for its end and its records.
class Sipp {
 public:
  Sipp(fs::path dir, SippOptions options) : dir_(std::move(dir)), options_(std::move(options)) {}
  ~Sipp() {
    if (process_.Running()) process_.WaitExit(0ms);
  }

  // False when SIPp is not installed or could not be started.
  bool Start() {
    const std::string sipp = Which("sipp");
    if (sipp.empty()) return false;
    fs::create_directories(dir_);
    // SIPp writes its records into the working directory, named after the scenario.
    const fs::path scenario = dir_ / options_.scenario.filename();
    fs::copy_file(options_.scenario, scenario, fs::copy_options::overwrite_existing);
    std::vector<std::string> argv{Which("env"), "-C", dir_.string(), sipp, "-sf", scenario.string(), "-nostdin",
                                  "-i", options_.localAddress, "-t", options_.transport, "-m",
                                  std::to_string(options_.calls), "-r", std::to_string(options_.rate), "-rp", "1000",
                                  "-recv_timeout", std::to_string(options_.answerLimit.count()), "-mp",
                                  std::to_string(FreePort()), "-trace_stat", "-stf", (dir_ / "stats.csv").string(),
                                  "-fd", "1", "-trace_counts", "-trace_rtt", "-rtt_freq", "1", "-trace_logs",
                                  "-trace_err"};
    if (!options_.service.empty()) argv.insert(argv.end(), {"-s", options_.service});
    if (options_.concurrency > 0) argv.insert(argv.end(), {"-l", std::to_string(options_.concurrency)});
    for (const auto& [key, value] : options_.keys) argv.insert(argv.end(), {"-key", key, value});
    argv.insert(argv.end(), options_.extraArgs.begin(), options_.extraArgs.end());
    if (!options_.target.empty()) argv.push_back(options_.target);
    process_ = Child(argv, dir_ / "sipp", dir_.string());
    return process_.Running();
  }

  // Waits at most `limit` for the run to end, then reads its records.
  SippResult Wait(std::chrono::milliseconds limit) {
    SippResult result;
    result.exitCode = process_.WaitExit(limit);
    result.errors = ReadAll(dir_ / "sipp.err");
    result.stats = LastRow(ReadAll(dir_ / "stats.csv"));
    for (const auto& [name, value] : LastRow(ReadAll(Record("_counts.csv")))) result.counts[name] = std::atol(value.c_str());
    // "date;milliseconds;rtd number" lines after a header.
    for (const auto& line : Lines(ReadAll(Record("_rtt.csv")))) {
      const auto fields = Fields(line);
      if (fields.size() >= 2 && !fields[1].empty() && std::isdigit(static_cast<unsigned char>(fields[1][0])))
        result.responseTimesMs.push_back(std::atof(fields[1].c_str()));
    }
    result.logLines = LogLines();
    return result;
  }

  // One of SIPp's records as written so far ("_messages.log" of -trace_msg, ...).
  std::string RecordText(const std::string& suffix) const { return ReadAll(Record(suffix)); }
  // The lines the scenario's <log> actions have written so far.
  std::vector<std::string> LogLines() const { return Lines(RecordText("_logs.log")); }
  // Waits until `count` log lines begin with `prefix`; false after `limit`.
  bool WaitForLog(const std::string& prefix, size_t count, std::chrono::milliseconds limit) const {
    return WaitUntil(
        [&] {
          const auto lines = LogLines();
          return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                   return line.starts_with(prefix);
                 })) >= count;
        },
        limit);
  }

  pid_t Pid() const { return process_.Pid(); }

 private:
  static std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ';');) fields.push_back(field);
    return fields;
  }
  // The header of a SIPp CSV record against its last row.
  static std::map<std::string, std::string> LastRow(const std::string& csv) {
    const auto lines = Lines(csv);
    std::map<std::string, std::string> row;
    if (lines.size() < 2) return row;
    const auto names = Fields(lines.front());
    const auto values = Fields(lines.back());
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) row[names[i]] = values[i];
    return row;
  }
  // SIPp's record "<scenario>_<pid><suffix>" in the run directory.
  fs::path Record(const std::string& suffix) const {
    const std::string stem = options_.scenario.stem().string() + "_";
    if (!fs::exists(dir_)) return {};
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(stem) && name.ends_with(suffix)) return entry.path();
    }
    return {};
  }

  fs::path dir_;
  SippOptions options_;
  Child process_;
};

// One message of SIPp's message trace (-trace_msg).
struct TracedMessage {
  double at = 0;  // seconds since the epoch
  bool sent = false;
  std::string text;  // the SIP message, lines ended by "\n"

  // The value of `header` ("Call-ID"), "" when absent.
  std::string Header(const std::string& header) const {
    for (const auto& line : Lines(text))
      if (line.size() > header.size() && line.compare(0, header.size(), header) == 0 && line[header.size()] == ':')
        return line.substr(line.find_first_not_of(' ', header.size() + 1));
    return "";
  }
  std::string FirstLine() const { return text.substr(0, text.find('\n')); }
};

// The messages of a trace: each follows a line of dashes ending in the local
// date and time ("2026-12-17 09:24:07.397191") and a line "... message sent
// (n bytes):" or "... message received [n] bytes :".
inline std::vector<TracedMessage> TracedMessages(const std::string& trace) {
  std::vector<TracedMessage> messages;
  for (std::string line : Lines(trace)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("-----")) {
      std::tm local{};
      int year = 0, month = 0, day = 0, hour = 0, minute = 0;
      double second = 0;
      const size_t start = line.find_first_not_of("- ");
      if (start == std::string::npos ||
          std::sscanf(line.c_str() + start, "%d-%d-%d %d:%d:%lf", &year, &month, &day, &hour, &minute, &second) != 6)
        continue;
      local.tm_year = year - 1900;
      local.tm_mon = month - 1;
      local.tm_mday = day;
      local.tm_hour = hour;
      local.tm_min = minute;
      local.tm_isdst = -1;
      messages.push_back({static_cast<double>(std::mktime(&local)) + second, false, ""});
    } else if (!messages.empty() && messages.back().text.empty() && line.find(" message ") != std::string::npos &&
               line.find("bytes") != std::string::npos) {
      messages.back().sent = line.find("message sent") != std::string::npos;
    } else if (!messages.empty() && !(line.empty() && messages.back().text.empty())) {
      messages.back().text += line + "\n";
    }
  }
  return messages;
}

using test::ResidentKb;

}  // namespace parlavo::e2e
