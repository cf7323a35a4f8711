/*
 * Default POSIX implementations of the file, launcher and service seams. ProgramLauncher spawns
 * processes from an argument vector, and SystemdUserServices runs every systemctl --user command
 * through that launcher and waits for its exit code, so a replacement launcher also receives the
 * service calls. Names pass ValidName before they reach a command line or a unit file name.
 */
#include "setup/core/system_seams.h"

#include <cctype>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace parlavo::setup {

namespace fs = std::filesystem;

std::error_code FileSystem::Replace(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // rename replaces an existing target in one step; moving across file systems fails and comes
  // back as the error.
  fs::rename(from, to, ec);
  return ec;
}

std::error_code FileSystem::Remove(const fs::path& path) {
  std::error_code ec;
  // remove reports a missing path without an error; a non-empty folder gives one.
  fs::remove(path, ec);
  return ec;
}

std::optional<int> ProgramLauncher::Start(const std::string& program, const std::vector<std::string>& args,
                                          const fs::path& workDir) {
  std::vector<std::string> argv;
  // A path with a slash that this process cannot execute, including a missing one, becomes
  // "xdg-open path" and args are dropped; a bare name such as systemctl is searched on PATH.
  bool document = program.find('/') != std::string::npos && access(program.c_str(), X_OK) != 0;
  if (document) argv.push_back("xdg-open");
  argv.push_back(program);
  if (!document) argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (std::string& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // An empty workDir keeps the current directory.
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return std::nullopt;
  return pid;
}

int ProgramLauncher::Wait(int pid) {
  int status = 0;
  // A signal interrupting waitpid causes a retry; any other failure gives -1, as does a child
  // killed by a signal.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ProgramLauncher::OpenFolder(const fs::path& folder) { Start("xdg-open", {folder.string()}, {}); }

// Quotes only toggle blank handling and are dropped: a "b c"d "" gives a, b cd and an empty word,
// since a quote alone starts a word.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

bool SystemdUserServices::ValidName(const std::string& name) {
  // The name is appended with ".service" and passed to systemctl, so a leading '-' or '.' is
  // refused.
  if (name.empty() || name.size() > 200 || name[0] == '.' || name[0] == '-') return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '@' && c != '-') return false;
  }
  return true;
}

int SystemdUserServices::Systemctl(std::vector<std::string> args) {
  args.insert(args.begin(), "--user");
  auto pid = launcher_.Start("systemctl", args, {});
  return pid ? launcher_.Wait(*pid) : -1;
}

bool SystemdUserServices::Stop(const std::string& name) {
  if (!ValidName(name)) return false;
  Systemctl({"stop", name + ".service"});
  // The stop's own exit code is ignored; success is is-active failing afterwards, so a missing
  // unit counts as stopped.
  return Systemctl({"is-active", "--quiet", name + ".service"}) != 0;
}

bool SystemdUserServices::Start(const std::string& name) {
  // A service already running gives false, since this call did not start it.
  if (!ValidName(name) || Systemctl({"is-active", "--quiet", name + ".service"}) == 0) return false;
  return Systemctl({"start", name + ".service"}) == 0;
}

std::string SystemdUserServices::UnitText(const ServiceConfig& config) {
  auto oneLine = [](std::string text) {
    for (char& c : text) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
  };
  // Line breaks become blanks so a field cannot add lines to the unit.
  std::string unit = "[Unit]\nDescription=" + oneLine(config.displayName.empty() ? config.name : config.displayName) + "\n";
  for (const std::string& dependency : config.dependencies) {
    if (!ValidName(dependency)) continue;
    unit += "Wants=" + dependency + ".service\nAfter=" + dependency + ".service\n";
  }
  std::string exec;
  for (char c : oneLine(config.binary)) {
    if (c == '\\' || c == '"') exec += '\\';
    // The binary is quoted as one word: "/opt/a b/%s" becomes ExecStart="/opt/a b/%%s".
    if (c == '%' || c == '$') exec += c;  // systemd's escapes for a literal % and $
    exec += c;
  }
  unit += "\n[Service]\nExecStart=\"" + exec + "\"\nRestart=on-failure\n\n[Install]\nWantedBy=default.target\n";
  return unit;
}

bool SystemdUserServices::Install(const ServiceConfig& config) {
  if (!ValidName(config.name) || config.binary.empty()) return false;
  std::error_code ec;
  fs::create_directories(unitDir_, ec);
  {
    std::ofstream out(UnitFile(config.name), std::ios::trunc);
    out << UnitText(config);
    // The scope closes the stream before daemon-reload reads the unit.
    if (!out) return false;
  }
  Systemctl({"daemon-reload"});
  // Start type 3 and unknown values keep the enable state; systemctl exit codes are ignored, so
  // success means the file was written.
  if (config.startType == 2) Systemctl({"enable", config.name + ".service"});
  if (config.startType == 4) Systemctl({"disable", config.name + ".service"});
  return true;
}

bool SystemdUserServices::Delete(const std::string& name) {
  if (!ValidName(name)) return false;
  // Without a unit file the service counts as deleted and systemctl is not run.
  if (!fs::exists(UnitFile(name))) return true;
  Systemctl({"disable", name + ".service"});
  std::error_code ec;
  fs::remove(UnitFile(name), ec);
  Systemctl({"daemon-reload"});
  return !ec;
}

}  // namespace parlavo::setup
