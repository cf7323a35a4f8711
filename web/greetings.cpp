#include "web/greetings.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include "audio/greeting_jobs.h"
#include "audio/wav_to_alw.h"
#include "config/config_store.h"
#include "config/list_files.h"
#include "platform/atomic_file.h"
#include "web/call_access.h"

namespace parlavo::web {
namespace fs = std::filesystem;
namespace {

std::mutex replaceMutex;  // one replacement at a time

// The fields of a list line that are not empty, as the list lookup counts them.
std::vector<std::string> ListFields(std::string_view line) {
  std::vector<std::string> fields;
  for (size_t pos = 0; pos <= line.size();) {
    const size_t end = std::min(line.find('|', pos), line.size());
    if (end > pos) fields.emplace_back(line.substr(pos, end - pos));
    pos = end + 1;
  }
  return fields;
}

void AddUse(std::vector<Greeting>& greetings, const std::string& file, GreetingUse use) {
  if (file.empty() || file.starts_with('*')) return;
  auto it = std::find_if(greetings.begin(), greetings.end(), [&](const Greeting& g) { return g.file == file; });
  if (it == greetings.end()) it = greetings.insert(greetings.end(), Greeting{file, {}});
  it->uses.push_back(std::move(use));
}

// Field 3 of each entry (with its weekday/time alternative in force now) and
// the entry's field `nameField` as its name.
void AddListGreetings(std::vector<Greeting>& greetings, const char* list, const char* kind, size_t nameField) {
  std::ifstream in(list);
  std::string line;
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('#')) continue;
    const auto fields = ListFields(line);
    if (fields.size() < 3) continue;
    const std::string& name = fields[std::min(nameField, fields.size()) - 1];
    AddUse(greetings, config::SelectTimedValue(fields[2]), {kind, config::SelectTimedValue(name)});
  }
}

// The absolute path of `file` when it is a .wav file inside the working
// directory (links resolved), else nothing.
std::optional<fs::path> InDataDir(const std::string& file) {
  if (audio::AlwTargetName(file).empty()) return std::nullopt;
  std::error_code ec;
  const fs::path root = fs::canonical(fs::current_path(), ec);
  if (ec) return std::nullopt;
  const fs::path full = fs::weakly_canonical(fs::absolute(file), ec);
  if (ec) return std::nullopt;
  const fs::path relative = full.lexically_relative(root);
  if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
  return full;
}

std::string StatusCode(audio::ConvertStatus status) {
  switch (status) {
    case audio::ConvertStatus::kDone:
      return "";
    case audio::ConvertStatus::kNotWave:
      return "not-wav";
    case audio::ConvertStatus::kEmpty:
      return "empty-wav";
    case audio::ConvertStatus::kBadChannels:
      return "bad-channels";
    case audio::ConvertStatus::kBadRate:
      return "bad-rate";
    default:
      return "write-failed";
  }
}

// Writes `bytes` to the new file `path` and leaves it open for reading; nullptr on failure.
std::FILE* WriteBeside(const fs::path& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "w+b");
  if (!file) return nullptr;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0 ||
      fsync(fileno(file)) != 0) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

// The current file becomes the previous one through a second link, so its
// name never goes missing for a call that starts meanwhile.
bool KeepAsPrevious(const fs::path& wavPath) {
  std::error_code ec;
  if (!fs::exists(wavPath, ec)) return true;
  const fs::path swap = wavPath.string() + ".swap~";
  fs::remove(swap, ec);
  if (link(wavPath.c_str(), swap.c_str()) != 0) return false;
  fs::rename(swap, wavPath.string() + kPreviousSuffix, ec);
  return !ec;
}

// Converts the new file beside the greeting, then renames the WAV file and
// after it the newer .ALW into place, so no job converts it again.
std::string ReplaceListed(const fs::path& wavPath, const std::string& wav) {
  const fs::path upload = wavPath.string() + ".upload~";
  std::FILE* in = WriteBeside(upload, wav);
  if (!in) return "write-failed";
  os::AtomicFile alw(audio::AlwTargetName(wavPath.string()));
  size_t lineBytes = 0;
  const audio::ConvertStatus status = audio::ConvertWavStream(in, [&](std::span<const uint8_t> bytes) {
    lineBytes += bytes.size();
    return alw.ok() && alw.Write(bytes.data(), bytes.size());
  });
  std::fclose(in);
  std::error_code ec;
  // A file without a sound would make a silent greeting.
  std::string error = status == audio::ConvertStatus::kDone && lineBytes == 0 ? "empty-wav" : StatusCode(status);
  if (error.empty() && !KeepAsPrevious(wavPath)) error = "write-failed";
  if (error.empty()) fs::rename(upload, wavPath, ec);
  if (error.empty() && (ec || !alw.Commit(true))) error = "write-failed";
  if (!error.empty()) fs::remove(upload, ec);
  return error;
}

}  // namespace

std::vector<Greeting> ListGreetings() {
  std::vector<Greeting> greetings;
  AddUse(greetings, config::CfgRead(config::keys::kFilenameWelcomeWave), {"welcome", ""});
  AddListGreetings(greetings, config::kPortList, "port", 1);
  AddListGreetings(greetings, config::kCallerList, "caller", 2);
  for (Greeting& g : greetings) {
    std::error_code ec;
    g.exists = fs::is_regular_file(g.file, ec);
    g.replaceable = InDataDir(g.file).has_value();
    g.hasPrevious = g.replaceable && fs::is_regular_file(g.file + kPreviousSuffix, ec);
  }
  return greetings;
}

const Greeting* FindGreeting(const std::vector<Greeting>& greetings, const std::string& file) {
  const auto it = std::find_if(greetings.begin(), greetings.end(), [&](const Greeting& g) { return g.file == file; });
  return it == greetings.end() ? nullptr : &*it;
}

std::string ReplaceGreeting(const std::string& file, const std::string& wav) {
  if (!FindGreeting(ListGreetings(), file)) return "unknown-greeting";
  const auto path = InDataDir(file);
  if (!path) return "outside-data-dir";
  std::lock_guard lock(replaceMutex);
  return ReplaceListed(*path, wav);
}

std::string RestorePreviousGreeting(const std::string& file) {
  const auto greetings = ListGreetings();
  const Greeting* greeting = FindGreeting(greetings, file);
  if (!greeting) return "unknown-greeting";
  if (!greeting->hasPrevious) return "no-previous";
  std::ifstream in(file + kPreviousSuffix, std::ios::binary);
  const std::string previous{std::istreambuf_iterator<char>(in), {}};
  return ReplaceGreeting(file, previous);
}

std::string GreetingsJson(const std::vector<Greeting>& greetings) {
  std::string json = "{\"greetings\":[";
  for (size_t i = 0; i < greetings.size(); ++i) {
    const Greeting& g = greetings[i];
    if (i) json += ',';
    json += "{\"file\":" + JsonString(g.file) + ",\"exists\":" + (g.exists ? "true" : "false") +
            ",\"replaceable\":" + (g.replaceable ? "true" : "false") +
            ",\"previous\":" + (g.hasPrevious ? "true" : "false") + ",\"uses\":[";
    for (size_t u = 0; u < g.uses.size(); ++u)
      json += std::string(u ? "," : "") + "{\"kind\":" + JsonString(g.uses[u].kind) +
              ",\"name\":" + JsonString(g.uses[u].name) + "}";
    json += "]}";
  }
  return json + "]}";
}

}  // namespace parlavo::web
