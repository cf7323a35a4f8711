#pragma once
// The ISDN back end over CAPI 2.0: a LineDriver that registers with the CAPI
// library named by parlavo_capi_library (libcapi20 by default), listens for
// incoming calls, answers them with audio over DATA_B3, places the callback
// call, and registers again by itself when the line to CAPI was lost.

#include <memory>

#include "engine/answer.h"

namespace parlavo::capi {

std::unique_ptr<engine::LineDriver> MakeCapiLine();

}  // namespace parlavo::capi
