/*
 * Builds the CAPI line driver from the default engine link and the library binder.
 */
#include "capi/capi_internal.h"
#include "capi/capi_line.h"

namespace parlavo::capi {

std::unique_ptr<engine::LineDriver> MakeCapiLine() {
  return std::make_unique<CapiLine>(engine::DefaultEngineLink(), BindCapiLibrary);
}

}  // namespace parlavo::capi
