#pragma once
// The data directory: where settings, lists and calls live and which the
// programs make their working directory. It is the --data-dir option when
// given; else the executable's directory when it already holds PARLAVO.CFG
// and is writable (a folder installation); else $XDG_DATA_HOME/parlavo
// (~/.local/share/parlavo). So a program in a system folder such as /usr/bin
// never writes there, even when run as root.

#include <filesystem>
#include <string>
#include <vector>

namespace parlavo::os {

// Directory of the running executable; empty when it cannot be found.
std::filesystem::path ExecutableDir();

// The directory to use by the rule above; empty when there is none (no
// option, no folder installation and no home directory).
std::filesystem::path ChooseDataDir(const std::string& option, const std::filesystem::path& executableDir);

// The data files delivered next to the programs in `executableDir` that a
// new data directory gets: the area list, the welcome text and the ringing sound.
std::vector<std::filesystem::path> BundledDataFiles(const std::filesystem::path& executableDir);

// Makes every file and folder the program creates from now on readable and
// writable by the user only (umask 077): calls are personal data.
void KeepNewFilesPrivate();

// Keeps new files private (KeepNewFilesPrivate), creates `dir` when missing
// (so a new one is 0700), copies each file of `bundled` into it when it holds
// no file of that name yet, and makes it the working directory.
// Returns the empty text on success, else what went wrong.
std::string EnterDataDir(const std::filesystem::path& dir, const std::vector<std::filesystem::path>& bundled);

// A warning for the owner when other users may read or enter the directory
// `dir`; the empty text when only its owner may.
std::string OpenDataDirWarning(const std::filesystem::path& dir);

}  // namespace parlavo::os
