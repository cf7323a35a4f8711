/*
 * Keeps each call as three files named by its number and reads and writes them without a database.
 * Records and converted recordings are written under a temporary name and then renamed over the
 * final one. CallStore hands out numbers under inProgressMutex_, counting the files on disk and
 * the names still being recorded. It also runs conversion jobs in ticket order through jobMutex_
 * and jobTurn_.
 */
#include "engine/call_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "audio/wav_writer.h"
#include "config/config_store.h"
#include "config/text_file.h"

namespace parlavo::engine {
namespace fs = std::filesystem;
namespace {

// A record's lines in the order they are written: caller, date, time, length, port, recording
// name, heard, digital, caller number.
constexpr size_t kIdxLines = 9;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The number "CALL%04d" reads from a name: up to four digits after CALL; -1 without any.
int CallNumberOf(const std::string& name) {
  // Reads digits from offset 4 without checking the first four characters: "CALL0042.WAV" gives
  // 42, while "CALL.WAV" and "WELCOME.NXT" give -1.
  int number = 0;
  size_t digits = 0;
  while (digits < 4 && 4 + digits < name.size() && std::isdigit(static_cast<unsigned char>(name[4 + digits]))) {
    number = number * 10 + (name[4 + digits] - '0');
    ++digits;
  }
  return digits ? number : -1;
}

// `name` up to its first '.', followed by `extension`.
std::string WithExtension(const std::string& name, const char* extension) {
  return name.substr(0, name.find('.')) + extension;
}

// The start of a file that holds its first `maxLines` lines (or all of it,
// up to the size bound of text files), read with a single open and, for a
// record as written here, a single read: the call list reads up to 9,999 of
// them. False when the file cannot be opened or read.
bool ReadFileHead(const std::string& path, size_t maxLines, std::string& text) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  char chunk[4096];
  size_t newlines = 0;
  ssize_t n = 0;
  // The loop stops once enough newlines have been read, once the size bound is passed (the text
  // may overrun it by up to one chunk), or at end of file. An interrupted read is retried.
  while (newlines < maxLines && text.size() < config::kMaxTextFileBytes && (n = read(fd, chunk, sizeof chunk)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    newlines += static_cast<size_t>(std::count(chunk, chunk + n, '\n'));
    text.append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  return n >= 0;
}

// The nine lines of a record's text, without their newlines; missing lines are empty.
std::array<std::string_view, kIdxLines> RecordLines(std::string_view text) {
  std::array<std::string_view, kIdxLines> lines{};
  size_t count = 0;
  config::ForEachLine(text, [&](std::string_view line) {
    // The callback asks to stop once nine lines are held, so later lines are never stored and the
    // array cannot overflow.
    lines[count++] = line;
    return count < kIdxLines;
  });
  return lines;
}

std::string_view TrimmedField(std::string_view line) {
  line = line.substr(0, kRecordTextChars);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
  return line;
}

// Up to three numbers separated by `separator` ("7.3.2001", "09:05:31").
void ParseTriple(std::string_view text, char separator, uint16_t* a, uint16_t* b, uint16_t* c) {
  uint16_t* parts[] = {a, b, c};
  size_t start = 0;
  // Parts missing from the text leave their outputs as they were, so a cleared record keeps zeros:
  // "09:05" sets only the hour and minute.
  for (uint16_t* part : parts) {
    const size_t end = text.find(separator, start);
    *part = static_cast<uint16_t>(config::ParseSettingInt(text.substr(start, end - start)));
    if (end == std::string::npos) return;
    start = end + 1;
  }
}

uintmax_t FileSize(const std::string& name) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(name, ec);
  return ec ? 0 : size;
}

bool StartsWithRiff(const std::string& name) {
  char head[4] = {};
  std::ifstream in(name, std::ios::binary);
  return in.read(head, sizeof head) && std::string_view(head, 4) == "RIFF";
}

void RemoveFile(const std::string& name) {
  std::error_code ignored;
  fs::remove(name, ignored);
}

bool RenameFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

void DeleteCallFiles(const std::string& name) {
  for (const char* extension : {".IDX", ".ALW", ".WAV"}) RemoveFile(WithExtension(name, extension));
}

// Deletes each of the calls `idxNames` that has a message (length above 0);
// calls without one stay.
void DeleteMessages(const std::vector<std::string>& idxNames) {
  for (const std::string& idx : idxNames) {
    CallRecord record;
    if (ReadCallRecord(record, idx) && record.length > 0) DeleteCallFiles(idx);
  }
}

void DiscardCall(const FinishedCall& call, const SigFunc& send) {
  const CallResult result{call.number, call.length};
  // The call is reported as discarded before its files are removed. The stem is cut at the last
  // dot of recordName, and removal errors are ignored.
  send(SIG_CALL_DISCARDED, &result);
  if (!call.recordName.empty()) {
    const std::string stem = call.recordName.substr(0, call.recordName.rfind('.'));
    RemoveFile(call.recordName);
    RemoveFile(stem + ".ALW");
    RemoveFile(stem + ".IDX");
  }
  if (!call.deleteCalls.empty()) {
    DeleteMessages(call.deleteCalls);
    send(SIG_RELOAD, nullptr);
  }
}

}  // namespace

std::string CallFileName(int number, const char* extension) {
  // As "CALL%04d" formats the numbers 0 to 9999, without the cost of
  // formatting (the call list names 9,999 files).
  std::string name = "CALL";
  const std::string digits = std::to_string(number);
  // Numbers below 1000 are padded to four digits: 42 gives "CALL0042", 12345 gives "CALL12345",
  // and a negative number is not padded.
  if (number >= 0 && digits.size() < 4) name.append(4 - digits.size(), '0');
  return name + digits + extension;
}

bool IsRawRecording(const std::string& name) { return FileSize(name) > 0 && !StartsWithRiff(name); }

// Each file appears complete under its name (written beside, renamed over).
void ConvertRawRecording(const std::string& name, bool eightBit) {
  const std::string alwName = WithExtension(name, ".ALW");
  std::error_code ec;
  // The raw bytes are copied to CONV.TMP and renamed to the .ALW, and the WAV is written into
  // CONV.TMP and only then renamed over `name`. Any failure removes CONV.TMP and leaves `name`
  // raw, so IsRawRecording still finds it for the next attempt.
  fs::copy_file(name, kConvTemp, fs::copy_options::overwrite_existing, ec);
  if (ec || !RenameFile(kConvTemp, alwName) || !audio::ConvertAlwToWav(alwName, kConvTemp, eightBit) ||
      !RenameFile(kConvTemp, name))
    RemoveFile(kConvTemp);
}

std::vector<std::string> ListCallFiles(const char* extension) { return ListCallFilesIn(".", extension); }

std::vector<std::string> ListCallFilesIn(const std::string& path, const char* extension) {
  std::vector<std::string> names;
  DIR* dir = opendir(path.c_str());
  if (!dir) return names;
  const std::string_view suffix(extension);
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name(entry->d_name);
    // A name must hold at least "CALL" and the extension. Both ends are compared without case, but
    // names are kept as they are found.
    if (name.size() >= 4 + suffix.size() && config::EqualsIgnoreCase(name.substr(0, 4), "CALL") &&
        config::EqualsIgnoreCase(name.substr(name.size() - suffix.size()), suffix))
      names.emplace_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// Written beside and renamed over, so a reader (remote playback marking
// calls heard) never meets a half-written record.
int WriteCallRecord(const CallRecord& record) {
  const std::string temp = record.idxName + ".TMP";
  FILE* file = std::fopen(temp.c_str(), "w");
  if (!file) return 0;
  const CallTime& w = record.when;
  std::fprintf(file, "%s\n%02hu.%02hu.%04hu\n%02hu:%02hu:%02hu\n%d\n%s\n%s\n%d\n%d\n%s\n", record.caller.c_str(), w.day,
               w.month, w.year, w.hour, w.minute, w.second, record.length, record.port.c_str(), record.wavName.c_str(),
               record.heard, record.digital, record.callerNumber.c_str());
  // A failed close or rename removes the temporary file and returns 0, leaving any earlier record
  // in place.
  if (std::fclose(file) == 0 && RenameFile(temp, record.idxName)) return 1;
  RemoveFile(temp);
  return 0;
}

int ReadCallRecord(CallRecord& record, const std::string& idxName) {
  std::string text;
  if (!ReadFileHead(idxName, kIdxLines, text)) return 0;
  // The number comes from the file name, read from its first digit after the last '/' (a name
  // without '/' is read whole). wavName, by contrast, comes from the record's sixth line.
  const std::string_view fileName = std::string_view(idxName).substr(idxName.rfind('/') + 1);
  const size_t digits = fileName.find_first_of("0123456789");
  record.number = digits == std::string_view::npos ? 0 : config::ParseSettingInt(fileName.substr(digits));
  record.idxName = idxName;
  record.alwName = CallFileName(record.number, ".ALW");
  // Missing lines read as empty texts and zeros, as a cleared record holds them.
  std::array<std::string_view, kIdxLines> lines = RecordLines(text);
  for (std::string_view& line : lines) line = TrimmedField(line);
  CallTime& w = record.when;
  record.caller = lines[0];
  ParseTriple(lines[1], '.', &w.day, &w.month, &w.year);
  ParseTriple(lines[2], ':', &w.hour, &w.minute, &w.second);
  record.length = config::ParseSettingInt(lines[3]);
  record.port = lines[4];
  record.wavName = lines[5];
  record.heard = config::ParseSettingInt(lines[6]);
  record.digital = config::ParseSettingInt(lines[7]);
  record.callerNumber = lines[8];
  return 1;
}

void MarkHeard(const std::vector<std::string>& idxNames) {
  for (const std::string& idx : idxNames) {
    if (FileSize(idx) == 0) continue;
    std::string text;
    if (!ReadFileHead(idx, kIdxLines, text)) continue;
    std::array<std::string_view, kIdxLines> lines = RecordLines(text);
    // Exactly nine lines are written back, untrimmed and with missing ones empty, and the seventh
    // is set to "1".
    lines[6] = "1";
    {
      std::ofstream out(kRecordTemp, std::ios::binary | std::ios::trunc);
      for (const std::string_view line : lines) out << line << '\n';
      if (!out.flush()) continue;
    }
    if (!RenameFile(kRecordTemp, idx)) RemoveFile(kRecordTemp);
  }
}

std::string CallStore::NextCallFile(bool welcome, const SigFunc& send) {
  std::string name = welcome ? kWelcomeNext : "";
  uint16_t number = 0;
  // The lock is held through the whole scan, so two calls starting together cannot choose the same
  // number.
  std::unique_lock lock(inProgressMutex_);
  if (!welcome) {
    std::bitset<kMaxCallNumber + 1> taken;
    // Names in progress count as taken even before their files exist on disk.
    for (const std::string& recording : inProgress_)
      if (const int n = CallNumberOf(recording); n >= 0) taken.set(n);
    int highestWav = 0;
    for (const char* extension : {".WAV", ".ALW", ".IDX"}) {
      for (const std::string& file : ListCallFiles(extension)) {
        const int n = CallNumberOf(Upper(file));
        if (n < 0) continue;
        taken.set(n);
        if (std::string_view(extension) == ".WAV") highestWav = std::max(highestWav, n);
      }
    }
    auto isFree = [&](int n) { return !taken.test(n); };
    // Searches above the highest WAV first, then wraps to 1: with CALL0005.WAV the highest and
    // CALL0006.IDX present, the call gets 7. A chosen number is never 0, so 0 means none was free.
    for (int n = highestWav + 1; n <= kMaxCallNumber && !number; ++n)
      if (isFree(n)) number = static_cast<uint16_t>(n);
    for (int n = 1; n <= highestWav && !number; ++n)
      if (isFree(n)) number = static_cast<uint16_t>(n);
    if (number) name = CallFileName(number, ".WAV");
  }
  if (!name.empty()) inProgress_.insert(name);
  lock.unlock();
  // The signal is sent after unlocking, so its handler does not run under inProgressMutex_.
  send(SIG_NEW_CALL, &number);
  return name;
}

void CallStore::EndRecording(const std::string& name) {
  std::lock_guard lock(inProgressMutex_);
  // Erases a single occurrence, so a name held twice stays in progress until it has been ended
  // twice; an unknown name is ignored.
  if (const auto found = inProgress_.find(name); found != inProgress_.end()) inProgress_.erase(found);
}

bool CallStore::InProgress(const std::string& name) {
  std::lock_guard lock(inProgressMutex_);
  return inProgress_.contains(name);
}

uint64_t CallStore::QueueJob() {
  std::lock_guard lock(jobMutex_);
  // Counting starts here, so IsConverting is already true while the job still waits for its turn.
  jobsRunning_.fetch_add(1);
  return nextTicket_++;
}

void CallStore::ConvertCalls(uint64_t ticket, const FinishedCall& call, const SigFunc& send) {
  {
    std::unique_lock lock(jobMutex_);
    // Tickets and serving_ both start at 0. Every ticket from QueueJob must reach ConvertCalls,
    // since each later job waits until serving_ has passed it.
    jobTurn_.wait(lock, [&] { return serving_ == ticket; });
  }
  const bool eightBit = config::CfgRead(config::keys::kWave16bit) == 0;
  for (const std::string& name : ListCallFiles(".WAV"))
    if (!InProgress(name) && IsRawRecording(name)) ConvertRawRecording(name, eightBit);
  if (call.discard) {
    DiscardCall(call, send);
  } else {
    const CallResult result{call.number, call.length};
    send(SIG_CALL_DONE, &result);
  }
  std::lock_guard lock(jobMutex_);
  ++serving_;
  jobsRunning_.fetch_sub(1);
  jobTurn_.notify_all();
}

}  // namespace parlavo::engine
