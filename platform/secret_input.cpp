/*
 * Reads one line from a stream, turning off terminal echo while reading when the stream is a
 * terminal.
 */
#include "platform/secret_input.h"

#include <termios.h>
#include <unistd.h>

namespace parlavo::os {
namespace {

bool ReadLine(std::FILE* in, std::string& line) {
  line.clear();
  for (int c; (c = std::fgetc(in)) != EOF;) {
    if (c == '\n') return true;
    line += static_cast<char>(c);
  }
  // An empty line ending in a newline returns true; true at end of input only when some characters
  // were read.
  return !line.empty();
}

}  // namespace

bool ReadSecretLine(std::FILE* in, const char* prompt, std::string& line) {
  const int fd = fileno(in);
  termios saved{};
  if (!isatty(fd) || tcgetattr(fd, &saved) != 0) return ReadLine(in, line);
  std::fputs(prompt, stderr);
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  // TCSAFLUSH also discards any input typed before the prompt.
  tcsetattr(fd, TCSAFLUSH, &quiet);
  const bool read = ReadLine(in, line);
  tcsetattr(fd, TCSAFLUSH, &saved);
  // The user's Enter was not echoed, so a newline is printed to end the prompt line.
  std::fputs("\n", stderr);
  return read;
}

}  // namespace parlavo::os
