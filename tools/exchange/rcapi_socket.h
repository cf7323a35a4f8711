#pragma once
// TCP on the loopback interface and the remote-CAPI framing of libcapi20's
// rcapi module: every frame is a big-endian 16-bit length that counts itself,
// then the body (one CAPI message, or a library function of the module).

#include <cstdint>
#include <optional>
#include <string>

#include "tools/exchange/capi_message.h"

namespace parlavo::exchange {

// A listening socket on 127.0.0.1:port (0 picks a free port); -1 on failure
// with the reason in `error`. `port` receives the port bound.
int ListenLoopback(int& port, std::string& error);
// A connection to 127.0.0.1:port, or -1.
int ConnectLoopback(int port);

// Reads one frame body. Nothing at end of stream, on a broken frame or when
// the socket was shut down.
std::optional<Bytes> ReadFrame(int fd);
// Writes one frame; false when the peer is gone.
bool WriteFrame(int fd, const Bytes& body);

// Whole-buffer I/O on a socket, without SIGPIPE.
bool ReadAll(int fd, uint8_t* bytes, size_t count);
bool WriteAll(int fd, const void* bytes, size_t count);

}  // namespace parlavo::exchange
