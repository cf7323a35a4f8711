#pragma once
// Port numbers and the Linux devices behind them. "COMn:" names port n:
// ports 1 to 8 are the built-in serial ports /dev/ttyS0 to /dev/ttyS7; ports
// from 9 up are the devices listed in the setting parlavo_com_devices, in
// order and separated by commas (for example
// "/dev/ttyACM0,/dev/ttyUSB0" makes them ports 9 and 10).

#include <string>

namespace parlavo::modem {

inline constexpr int kBuiltInPorts = 8;

// "COMn:" for port n.
std::string ComPortName(int number);
// The device of port n; empty when there is none.
std::string ComPortDevice(int number);
// The same with `listedDevices` in place of the setting parlavo_com_devices.
std::string ComPortDevice(int number, const std::string& listedDevices);
// The device of a "COMn:" name (case does not matter); any other name is a
// device path of its own and is returned as it stands.
std::string DeviceForPortName(const std::string& name);

}  // namespace parlavo::modem
