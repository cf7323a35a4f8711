#pragma once
// The data directory: where settings, lists and calls live and which the
// programs make their working directory. It is the --data-dir option when
// given; else the executable's directory when writable (a copy installed into
// a folder of the user); else $XDG_DATA_HOME/parlavo (~/.local/share/parlavo).

#include <filesystem>
#include <string>
#include <vector>

namespace parlavo::os {

// Directory of the running executable; empty when it cannot be found.
std::filesystem::path ExecutableDir();

// The directory to use by the rule above; empty when there is none (no
// option, no writable executable directory and no home directory).
std::filesystem::path ChooseDataDir(const std::string& option, const std::filesystem::path& executableDir);

// Creates `dir` when missing, copies each file of `bundled` into it when it
// holds no file of that name yet, and makes it the working directory.
// Returns the empty text on success, else what went wrong.
std::string EnterDataDir(const std::filesystem::path& dir, const std::vector<std::filesystem::path>& bundled);

}  // namespace parlavo::os
