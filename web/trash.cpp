/*
 * Moves a file into the user's freedesktop trash. It writes a .trashinfo with the percent-encoded
 * absolute path and the local deletion time, then moves the file to the same name in files/. The
 * info file is created exclusively first, so two movers never claim one name. Names are tried as
 * base, base.2, base.3 and so on. If the move fails, the info file is removed and the file stays
 * put.
 */
#include "web/trash.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace parlavo::web {
namespace fs = std::filesystem;
namespace {

// Percent-encodes a path as the freedesktop trash format asks (RFC 2396), keeping slashes.
std::string EncodedPath(const std::string& path) {
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::string_view("/-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos) {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      // Four bytes hold '%', two hex digits and the NUL, so a space becomes "%20".
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

std::string DeletionDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // Local time with no zone, in the form year-month-dayThour:minute:second.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// Creates info/<name>.trashinfo exclusively, which reserves <name> in files/.
bool ReserveInfo(const fs::path& info, const std::string& content) {
  // O_EXCL makes open fail with EEXIST when the name is taken, which tells MoveToTrash to try the
  // next one.
  const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  // A short write or failed close removes the info file, so no entry is left without its file.
  if (::close(fd) != 0 || !written) {
    ::unlink(info.c_str());
    return false;
  }
  return true;
}

bool MoveFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  // Rename fails across filesystems; only then is the file copied and the source removed. Any
  // other error fails at once.
  if (ec != std::errc::cross_device_link) return false;
  if (!fs::copy_file(from, to, ec) || ec) return false;
  return fs::remove(from, ec);
}

}  // namespace

fs::path TrashDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // XDG_DATA_HOME counts only when it is an absolute path. Otherwise HOME is used, and an empty
  // path results when neither is set.
  if (dataHome && *dataHome == '/') return fs::path(dataHome) / "Trash";
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share/Trash" : fs::path();
}

std::string MoveToTrash(const fs::path& file) {
  const fs::path trash = TrashDir();
  if (trash.empty()) return "no trash folder (HOME is not set)";
  std::error_code ec;
  const fs::path source = fs::absolute(file, ec);
  if (ec) return "cannot name " + file.string();
  // Errors are ignored here; a missing directory shows up when ReserveInfo fails.
  fs::create_directories(trash / "files", ec);
  fs::create_directories(trash / "info", ec);
  const std::string content =
      "[Trash Info]\nPath=" + EncodedPath(source.string()) + "\nDeletionDate=" + DeletionDate() + "\n";
  const std::string base = source.filename().string();
  for (int attempt = 1; attempt < 10000; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "." + std::to_string(attempt);
    const fs::path info = trash / "info" / (name + ".trashinfo");
    // A file already in files/ blocks its name even when it has no info entry.
    if (fs::exists(trash / "files" / name, ec)) continue;
    if (!ReserveInfo(info, content)) {
      // EEXIST means another entry holds this name, so the next one is tried; any other failure
      // ends the search.
      if (errno == EEXIST) continue;
      return "cannot write into " + trash.string();
    }
    if (MoveFile(source, trash / "files" / name)) return "";
    fs::remove(info, ec);
    return "cannot move " + source.string() + " to the trash";
  }
  return "no free name in the trash";
}

}  // namespace parlavo::web
