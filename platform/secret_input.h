#pragma once
// Reading a secret (a password) typed by the user, without showing it.

#include <cstdio>
#include <string>

namespace parlavo::os {

// Reads one line from `in` into `line`, without its line end. From a
// terminal, `prompt` is shown on stderr and the typed characters are not
// echoed (the terminal's settings are restored afterwards); from anything
// else the first line is read without a prompt. False at the end of input
// before any character.
bool ReadSecretLine(std::FILE* in, const char* prompt, std::string& line);

}  // namespace parlavo::os
