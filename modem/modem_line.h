#pragma once
// The modem back end. Not built in this version: opening it reports so and
// fails, and no other operation does anything.

#include <memory>

#include "engine/answer.h"

namespace parlavo::modem {

std::unique_ptr<engine::LineDriver> MakeModemLine();

}  // namespace parlavo::modem
