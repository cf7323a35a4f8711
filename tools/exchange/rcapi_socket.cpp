/*
 * Opens loopback TCP listeners and connections and moves remote-CAPI frames over them. WriteFrame
 * puts a big-endian length, which includes its own two bytes, in front of the body and sends the
 * whole frame through WriteAll. ReadFrame reads that length through ReadAll and then reads the
 * rest as the body. Both I/O helpers loop over partial transfers and give up at the first failure
 * or end of stream.
 */
#include "tools/exchange/rcapi_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace parlavo::exchange {
namespace {

sockaddr_in LoopbackAddress(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

}  // namespace

int ListenLoopback(int& port, std::string& error) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return error = std::strerror(errno), -1;
  const int one = 1;
  // Lets a fixed port be bound again while an earlier socket on it is still in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a = LoopbackAddress(port);
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0) {
    error = "127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
    close(fd);
    return -1;
  }
  // When port 0 was asked for, the kernel picked a port, and only getsockname reveals which one.
  socklen_t size = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  port = ntohs(a.sin_port);
  return fd;
}

int ConnectLoopback(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const sockaddr_in a = LoopbackAddress(port);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool ReadAll(int fd, uint8_t* bytes, size_t count) {
  while (count > 0) {
    const ssize_t n = recv(fd, bytes, count, 0);
    // A signal that interrupts recv is not a failure, so the read is simply retried.
    if (n < 0 && errno == EINTR) continue;
    // n == 0 means the peer closed the connection, so a short stream counts as failure just like
    // an error.
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const void* bytes, size_t count) {
  auto p = static_cast<const uint8_t*>(bytes);
  while (count > 0) {
    // MSG_NOSIGNAL makes a closed peer return EPIPE here instead of raising SIGPIPE in the
    // process.
    const ssize_t n = send(fd, p, count, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

std::optional<Bytes> ReadFrame(int fd) {
  uint8_t head[2];
  if (!ReadAll(fd, head, 2)) return std::nullopt;
  // The length counts its own two bytes; for example, header 00 05 means a 3-byte body.
  const size_t length = (head[0] << 8) | head[1];
  // A length below 2 cannot even cover the header, so the frame is treated as broken.
  if (length < 2) return std::nullopt;
  Bytes body(length - 2);
  if (!ReadAll(fd, body.data(), body.size())) return std::nullopt;
  return body;
}

bool WriteFrame(int fd, const Bytes& body) {
  Bytes frame(body.size() + 2);
  frame[0] = static_cast<uint8_t>((body.size() + 2) >> 8);
  frame[1] = static_cast<uint8_t>(body.size() + 2);
  std::memcpy(frame.data() + 2, body.data(), body.size());
  return WriteAll(fd, frame.data(), frame.size());
}

}  // namespace parlavo::exchange
