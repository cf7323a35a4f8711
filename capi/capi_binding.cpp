/*
 * Loads the CAPI 2.0 shared library with dlopen, looks up every symbol listed in kEntryPoints into
 * a fixed array of ten addresses, and adds one report line per symbol. When a symbol is missing or
 * the library's isinstalled call returns nonzero, the handle is closed and the result holds only
 * the report. Otherwise LoadedCapi takes the handle and the address array. Each of its methods
 * casts the address at its index back to the matching function type and forwards the call, and its
 * destructor closes the handle.
 */
#include "capi/capi_binding.h"

#include <dlfcn.h>
#include <sys/time.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace parlavo::capi {
namespace {

// Linux signatures of libcapi20 (capi20.h).
using RegisterFn = unsigned (*)(unsigned, unsigned, unsigned, unsigned*);
using ReleaseFn = unsigned (*)(unsigned);
using PutMessageFn = unsigned (*)(unsigned, unsigned char*);
using GetMessageFn = unsigned (*)(unsigned, unsigned char**);
using WaitForMessageFn = unsigned (*)(unsigned, struct timeval*);
using InstalledFn = unsigned (*)();

// The entry points in the order they are resolved and reported: the name of
// the report line, and the library's own symbol.
struct EntryPoint {
  std::string_view reportName;
  const char* symbol;
};
// Positions must agree with EntryIndex below, where kInstalled = 9 picks the tenth entry,
// capi20_isinstalled.
constexpr std::array<EntryPoint, 10> kEntryPoints{{
    {"API_REGISTER_20", "capi20_register"},
    {"API_RELEASE_20", "capi20_release"},
    {"API_PUT_MESSAGE_20", "capi20_put_message"},
    {"API_GET_MESSAGE_20", "capi20_get_message"},
    {"API_WAIT_FOR_SIGNAL_20", "capi20_waitformessage"},
    {"API_GET_MANUFACTURER_20", "capi20_get_manufacturer"},
    {"API_GET_VERSION_20", "capi20_get_version"},
    {"API_GET_SERIAL_NUMBER_20", "capi20_get_serial_number"},
    {"API_GET_PROFILE_20", "capi20_get_profile"},
    {"API_INSTALLED_20", "capi20_isinstalled"},
}};
enum EntryIndex { kRegister, kRelease, kPutMessage, kGetMessage, kWaitForMessage, kInstalled = 9 };

class LoadedCapi final : public CapiApi {
 public:
  LoadedCapi(void* handle, const std::array<void*, 10>& entries) : handle_(handle), entries_(entries) {}
  ~LoadedCapi() override { dlclose(handle_); }

  unsigned Register(unsigned maxLogicalConnection, unsigned maxBDataBlocks, unsigned maxBDataLen,
                    unsigned* applId) override {
    return Entry<RegisterFn>(kRegister)(maxLogicalConnection, maxBDataBlocks, maxBDataLen, applId);
  }
  unsigned Release(unsigned applId) override { return Entry<ReleaseFn>(kRelease)(applId); }
  unsigned PutMessage(unsigned applId, uint8_t* message) override {
    return Entry<PutMessageFn>(kPutMessage)(applId, message);
  }
  unsigned GetMessage(unsigned applId, uint8_t** message) override {
    return Entry<GetMessageFn>(kGetMessage)(applId, message);
  }
  // Splits the milliseconds into seconds and microseconds: 1500 ms gives 1 s and 500000 us, and 0
  // ms gives a zero wait, which GetMsg uses as a poll.
  unsigned WaitForMessage(unsigned applId, std::chrono::milliseconds timeout) override {
    // select() rewrites the time-out, so it is set afresh for every call.
    timeval wait{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
    return Entry<WaitForMessageFn>(kWaitForMessage)(applId, &wait);
  }

 private:
  // The type must be the signature belonging to that index, since the cast is not checked.
  template <typename Fn>
  Fn Entry(int index) const {
    return reinterpret_cast<Fn>(entries_[index]);
  }

  void* handle_;
  std::array<void*, 10> entries_;
};

// The name is padded to 25 columns, with its length given explicitly because a string_view need
// not end in a NUL. The address is printed in decimal, so a missing symbol shows 0. Lines longer
// than 95 characters are cut off.
std::string AddressLine(std::string_view reportName, const void* address) {
  char line[96];
  std::snprintf(line, sizeof line, "%-25.*sgets address: %llu\r\n", static_cast<int>(reportName.size()),
                reportName.data(), static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(address)));
  return line;
}

}  // namespace

BindResult BindCapiLibrary(const std::string& libraryName) {
  BindResult result;
  // RTLD_NOW makes unresolved dependencies fail here rather than at the first call, and RTLD_LOCAL
  // keeps the library's symbols out of later lookups.
  void* handle = dlopen(libraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    result.report = "ISDNAPI: Unable to load " + libraryName + "!\nShutting down.";
    return result;
  }
  result.report = "\r\nISDNAPI: " + libraryName + " loaded!\r\n";
  std::array<void*, 10> entries{};
  for (size_t i = 0; i < kEntryPoints.size(); ++i) {
    entries[i] = dlsym(handle, kEntryPoints[i].symbol);
    // Reported before the null check, so the report ends with the failing symbol at address 0.
    result.report += AddressLine(kEntryPoints[i].reportName, entries[i]);
    if (!entries[i]) {
      result.report +=
          "ISDNAPI: " + libraryName + " has no entry point " + kEntryPoints[i].symbol + "!\nShutting down.";
      dlclose(handle);
      return result;
    }
  }
  // Zero from isinstalled means installed, and any other value is refused.
  if (reinterpret_cast<InstalledFn>(entries[kInstalled])() != 0) {
    result.report += "ISDNAPI: API_INSTALLED() returns 'CAPI NOT INSTALLED'\r\n";
    dlclose(handle);
    return result;
  }
  result.report += "ISDNAPI: API_INSTALLED() returns 'CAPI INSTALLED'\r\n";
  // LoadedCapi now owns the handle, which must stay open as long as the stored addresses are
  // called.
  result.api = std::make_unique<LoadedCapi>(handle, entries);
  return result;
}

}  // namespace parlavo::capi
