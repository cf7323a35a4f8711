#pragma once
// A file that replaces its target whole or not at all: it is written beside
// the target under a unique name and renamed over it only when complete. A
// crash, a kill or a failed write leaves the previous target untouched and at
// worst a stray temporary file, never a half-written target.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

namespace parlavo::os {

class AtomicFile {
 public:
  // Creates the temporary file in the target's directory, with the permission
  // bits `mode` when given (else the usual 0666 less the umask).
  explicit AtomicFile(std::string target, std::optional<mode_t> mode = std::nullopt);
  // Removes the temporary file unless Commit succeeded.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  // Appends `size` bytes; false (and the file is spoiled) on any failure.
  bool Write(const void* data, size_t size);
  // Closes the file and renames it over the target. With `durable`, the data
  // and the directory entry are flushed to the disk first, so the new content
  // survives a power loss as well.
  bool Commit(bool durable);

 private:
  void Discard();

  std::string target_;
  std::string tempPath_;
  int fd_ = -1;
};

// Flushes the file or directory at `path` to the disk (a directory: its
// entries, so a rename into it survives a power loss); false on failure.
bool SyncToDisk(const std::string& path);

}  // namespace parlavo::os
