#pragma once
// The CAPI 2.0 library, bound at run time. CapiApi is the handful of
// operations the back end calls; BindCapiLibrary loads the real library
// (libcapi20 or the one the settings name) and resolves its ten entry points,
// and tests hand the back end a scripted CapiApi of their own instead.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace parlavo::capi {

// Result codes of the message functions that the back end tells apart.
inline constexpr unsigned kCapiNoError = 0;
inline constexpr unsigned kCapiReceiveQueueEmpty = 0x1104;
inline constexpr unsigned kCapiReceiveOverflow = 0x1108;  // no free buffer in the library's pool

class CapiApi {
 public:
  virtual ~CapiApi() = default;
  virtual unsigned Register(unsigned maxLogicalConnection, unsigned maxBDataBlocks, unsigned maxBDataLen,
                            unsigned* applId) = 0;
  virtual unsigned Release(unsigned applId) = 0;
  // The library may change the message in place (it appends DATA_B3 payloads).
  virtual unsigned PutMessage(unsigned applId, uint8_t* message) = 0;
  // Blocks while nothing is queued: call it only after WaitForMessage gave 0.
  virtual unsigned GetMessage(unsigned applId, uint8_t** message) = 0;
  // 0 when a message is waiting, kCapiReceiveQueueEmpty after `timeout`.
  virtual unsigned WaitForMessage(unsigned applId, std::chrono::milliseconds timeout) = 0;
};

struct BindResult {
  std::unique_ptr<CapiApi> api;  // null when the binding failed
  std::string report;            // the load report, for the debug file and EV_FATAL
};

// Loads `libraryName` with dlopen and resolves capi20_register ...
// capi20_isinstalled. Fails, with the reason in the report, when the library
// cannot be loaded, lacks an entry point or reports CAPI as not installed.
BindResult BindCapiLibrary(const std::string& libraryName);

using CapiBinder = std::function<BindResult(const std::string& libraryName)>;

}  // namespace parlavo::capi
