#include "platform/secret_input.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace parlavo::os {
namespace {

// Input that is not a terminal: the first line, no prompt and no terminal settings.
TEST(SecretInputTest, FromAPipeTheFirstLineIsRead) {
  struct Case {
    const char* input;
    bool read;
    const char* line;
  };
  for (const Case& c : {Case{"secret\nrest\n", true, "secret"}, Case{"no line end", true, "no line end"},
                        Case{"\n", true, ""}, Case{"", false, ""}}) {
    SCOPED_TRACE(c.input);
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    ASSERT_EQ(static_cast<ssize_t>(strlen(c.input)), write(fds[1], c.input, strlen(c.input)));
    close(fds[1]);
    std::FILE* in = fdopen(fds[0], "r");
    std::string line = "old";
    EXPECT_EQ(c.read, ReadSecretLine(in, "prompt: ", line));
    EXPECT_EQ(c.line, line);
    std::fclose(in);
  }
}

bool Echoes(int fd) {
  termios settings{};
  return tcgetattr(fd, &settings) == 0 && (settings.c_lflag & ECHO);
}

// What the terminal sends back to the typist within a short while.
std::string EchoedBack(int master) {
  std::string echoed;
  char buffer[256];
  pollfd ready{master, POLLIN, 0};
  while (poll(&ready, 1, 200) > 0) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    echoed.append(buffer, static_cast<size_t>(n));
  }
  return echoed;
}

// From a terminal the typed secret is not echoed, and the terminal echoes
// again afterwards.
TEST(SecretInputTest, FromATerminalNothingIsEchoedAndTheSettingsComeBack) {
  int master = -1, slave = -1;
  ASSERT_EQ(0, openpty(&master, &slave, nullptr, nullptr, nullptr));
  ASSERT_TRUE(Echoes(slave));
  std::FILE* in = fdopen(slave, "r");
  std::string line;
  bool read = false;
  std::thread reader([&] { read = ReadSecretLine(in, "", line); });
  for (int i = 0; i < 500 && Echoes(slave); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(3, write(master, "pw\n", 3));
  reader.join();
  EXPECT_TRUE(read);
  EXPECT_EQ("pw", line);
  EXPECT_EQ(std::string::npos, EchoedBack(master).find("pw"));
  EXPECT_TRUE(Echoes(slave));
  std::fclose(in);
  close(master);
}

}  // namespace
}  // namespace parlavo::os
