/*
 * Turns port numbers and "COMn:" names into device paths: numbers up to kBuiltInPorts map to
 * /dev/ttyS with the number less one, and higher numbers map to entries of the comma-separated
 * device list. DeviceForPortName reads the number between "COM" and the final colon, and returns a
 * name without that form unchanged.
 */
#include "modem/com_ports.h"

#include <cctype>
#include <charconv>

#include "config/config_store.h"

namespace parlavo::modem {
namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Entry `index` (0-based) of the comma-separated device list; empty when absent.
std::string ListedDevice(const std::string& list, int index) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = list.find(',', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  // Example: with list "/dev/a, /dev/b" and index 1, start stops just past the comma at 7, and "
  // /dev/b" is trimmed to "/dev/b"; the last entry runs to the end of the list.
  return Trimmed(list.substr(start, list.find(',', start) - start));
}

}  // namespace

std::string ComPortName(int number) { return "COM" + std::to_string(number) + ":"; }

std::string ComPortDevice(int number) {
  // The setting is read only for numbers above the built-in ports.
  return ComPortDevice(number, number > kBuiltInPorts ? config::CfgRead(config::keys::kParlavoComDevices) : "");
}

std::string ComPortDevice(int number, const std::string& listedDevices) {
  if (number < 1) return {};
  if (number <= kBuiltInPorts) return "/dev/ttyS" + std::to_string(number - 1);
  return ListedDevice(listedDevices, number - kBuiltInPorts - 1);
}

std::string DeviceForPortName(const std::string& name) {
  const auto upper = [](unsigned char c) { return static_cast<char>(std::toupper(c)); };
  const bool com =
      name.size() > 4 && upper(name[0]) == 'C' && upper(name[1]) == 'O' && upper(name[2]) == 'M' && name.back() == ':';
  if (!com) return name;
  int number = 0;
  const char* first = name.data() + 3;
  const char* last = name.data() + name.size() - 1;
  const auto [end, error] = std::from_chars(first, last, number);
  // The digits must fill the span exactly: "COM3:" gives port 3, /dev/ttyS2, while "COMx:" gives
  // an empty path.
  if (error != std::errc() || end != last) return {};
  return ComPortDevice(number);
}

}  // namespace parlavo::modem
