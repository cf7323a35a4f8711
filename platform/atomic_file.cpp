/*
 * Writes a replacement file beside its target and renames it over the target only when it is
 * complete. The constructor creates a uniquely named temporary file. Write appends to it, and
 * Commit closes and renames it, optionally flushing the data and then the directory entry. Any
 * failure goes through Discard, which closes and unlinks the temporary file and leaves fd_ at -1.
 * Every later call then fails, and the destructor has nothing left to do.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace parlavo::os {
namespace {

// For example, "a/b.cfg" gives "a", "/x" gives "/", and "x" gives ".".
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Opens a new file beside `target` whose name no other writer uses: the
// process id and a counter make it unique, O_EXCL guards against leftovers.
int CreateUniqueBeside(const std::string& target, std::string& tempPath) {
  // The counter is shared by all threads, so two writers in one process never try the same name.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%u", static_cast<long>(getpid()), counter++);
    tempPath = target + suffix;
    const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name clash is retried, up to 100 times; any other open error returns -1 at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

// A read-only open works for directories as well as files, which is what fsync of a directory
// needs.
bool SyncToDisk(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

AtomicFile::AtomicFile(std::string target, std::optional<mode_t> mode) : target_(std::move(target)) {
  fd_ = CreateUniqueBeside(target_, tempPath_);
  // fchmod sets the exact bits regardless of the umask; if it fails the file is discarded and ok()
  // reports false.
  if (fd_ >= 0 && mode && fchmod(fd_, *mode & 07777) != 0) Discard();
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() {
  if (fd_ < 0) return;
  close(fd_);
  unlink(tempPath_.c_str());
  fd_ = -1;
}

bool AtomicFile::Write(const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (fd_ >= 0 && size > 0) {
    const ssize_t n = write(fd_, p, size);
    // A short write continues with the rest of the buffer; an interrupted write is retried, and a
    // zero-byte write counts as failure.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Discard();
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return fd_ >= 0;
}

bool AtomicFile::Commit(bool durable) {
  if (fd_ < 0) return false;
  if (durable && fsync(fd_) != 0) {
    Discard();
    return false;
  }
  // fd_ is cleared before the close and rename, so the destructor's Discard can no longer unlink a
  // temporary file that has already been renamed. On failure the temporary file is therefore
  // removed here.
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0 || rename(tempPath_.c_str(), target_.c_str()) != 0) {
    unlink(tempPath_.c_str());
    return false;
  }
  if (durable) SyncToDisk(DirectoryOf(target_));
  return true;
}

}  // namespace parlavo::os
