#pragma once
// The stored calls as the call list shows them: every readable CALL*.IDX of
// the working directory, with the caller text replaced by the name the
// caller list (PARLAVO.NAM) gives for its number (the text before an area name).

#include <vector>

#include "engine/answer.h"

namespace parlavo::ui {

std::vector<engine::CallRecord> ReadStoredCalls();

}  // namespace parlavo::ui
