/*
 * POSIX file and text helpers for the settings and list code. ReadTextFile loads a whole regular
 * file of at most kMaxTextFileBytes and reports Ok, Missing or Unreadable. ReplaceTextFile writes
 * through os::AtomicFile, keeping the old file's mode, while AppendText and CreateIfMissing create
 * the file when it is absent. Opening with O_NONBLOCK keeps a FIFO from blocking the open, and the
 * regular-file check then rejects it. The string helpers split '|' fields, trim trailing ASCII
 * white space and compare without regard to ASCII case.
 */
#include "config/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/atomic_file.h"

namespace parlavo::config {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    // Interrupted writes are retried and partial writes continue from where they stopped; a return
    // of 0 or an error gives false.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Whether the open file is empty or its last byte is a newline.
bool EndsWithNewline(int fd) {
  struct stat info {};
  // An empty file, or one that cannot be inspected, counts as ending in a newline, so no blank
  // line is added in front.
  if (fstat(fd, &info) != 0 || info.st_size == 0) return true;
  char last = '\n';
  return pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n';
}

bool ReadAll(int fd, size_t size, std::string& content) {
  content.resize(size);
  size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, content.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A file that shrank while being read yields the bytes actually got and still counts as read.
    if (n == 0) break;  // the file shrank while we read it
    got += static_cast<size_t>(n);
  }
  content.resize(got);
  return true;
}

}  // namespace

FileRead ReadTextFile(const std::string& path, std::string& content) {
  content.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // Only ENOENT counts as Missing; any other failure, such as a permission error, is Unreadable,
  // and then callers write no default.
  if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
  struct stat info {};
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const bool ok = regular && static_cast<size_t>(info.st_size) <= kMaxTextFileBytes &&
                  ReadAll(fd, static_cast<size_t>(info.st_size), content);
  close(fd);
  return ok ? FileRead::Ok : FileRead::Unreadable;
}

bool CreateIfMissing(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool ReplaceTextFile(const std::string& path, std::string_view content) {
  struct stat info {};
  std::optional<mode_t> mode;
  // When stat fails, no mode is passed to the replacement.
  if (stat(path.c_str(), &info) == 0) mode = info.st_mode;
  os::AtomicFile replacement(path, mode);
  return replacement.Write(content.data(), content.size()) && replacement.Commit(/*durable=*/true);
}

bool AppendText(const std::string& path, std::string_view text) {
  const int fd = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return false;
  // A last line without a newline would merge with the appended text: "a=1" plus "b=2\n" becomes
  // "a=1\nb=2\n".
  const std::string whole = (EndsWithNewline(fd) ? "" : "\n") + std::string(text);
  const bool written = WriteAll(fd, whole);
  return close(fd) == 0 && written;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    const size_t bar = line.find('|');
    // A piece of length 0 is skipped: "a||b|" gives {"a", "b"}, while a blank piece " " is kept.
    if (bar != 0) fields.push_back(line.substr(0, bar));
    if (bar == std::string_view::npos) break;
    line.remove_prefix(bar + 1);
  }
  return fields;
}

std::string_view TrimTrailingSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace parlavo::config
