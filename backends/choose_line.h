#pragma once
// The one place that knows every line back end: the back end for a
// com_device value (0 and 2 CAPI, 3 modem, 4 SIP), or nullptr for any other value.

#include <memory>

#include "engine/answer.h"

namespace parlavo::backends {

std::unique_ptr<engine::LineDriver> ChooseLineDriver(int comDevice);

}  // namespace parlavo::backends
