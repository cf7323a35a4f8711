#pragma once
// The terminal device under a serial port: a real serial port, a USB modem
// or a pseudo-terminal, driven through termios.

#include <memory>
#include <string>

#include "modem/serial_port.h"

namespace parlavo::modem {

struct LineSettings {
  int bitRate = 115200;
  int dataBits = 8;
  int parity = kNoParity;
  int stopBits = 1;
};

// Opens an existing terminal device exclusively, raw (8-bit clean, no echo,
// no XON/XOFF, no signals), with CTS/RTS flow control, carrier changes not
// hanging it up, DTR on, and the given line settings; nullptr when the
// device cannot be opened or does not take them.
std::unique_ptr<UartDevice> OpenTtyDevice(const std::string& path, const LineSettings& settings);

}  // namespace parlavo::modem
