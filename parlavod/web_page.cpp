#include "parlavod/web_page.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "config/config_store.h"
#include "platform/clock.h"
#include "web/password.h"

namespace parlavo::daemon {
namespace {

// One line from the terminal with echo switched off.
std::string ReadHidden(const char* prompt) {
  std::fputs(prompt, stderr);
  termios saved{};
  tcgetattr(STDIN_FILENO, &saved);
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  std::string line;
  std::getline(std::cin, line);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
  std::fputs("\n", stderr);
  return line;
}

}  // namespace

int SetWebPassword() {
  std::string password;
  if (isatty(STDIN_FILENO)) {
    password = ReadHidden("New web password: ");
    if (ReadHidden("Repeat it: ") != password) {
      std::fputs("parlavod: the passwords differ; nothing changed\n", stderr);
      return 1;
    }
  } else {
    std::getline(std::cin, password);
  }
  const std::string error = web::SetOwnerPassword(password);
  if (!error.empty()) {
    std::fprintf(stderr, "parlavod: %s; nothing changed\n", error.c_str());
    return 1;
  }
  std::printf("parlavod: web password stored in %s\n", web::kPasswordFile);
  return 0;
}

std::unique_ptr<web::WebServer> StartWebPage() {
  if (!config::CfgRead(config::keys::kWebEnabled)) return nullptr;
  web::WebOptions options = web::WebOptionsFromSettings();
  options.warn = [](const std::string& text) { std::fprintf(stderr, "parlavod: warning: %s\n", text.c_str()); };
  options.log = [](const std::string& text) {
    const os::LocalTime t = os::GetClock().LocalNow();
    std::printf("parlavod: %04d-%02d-%02d %02d:%02d:%02d %s\n", t.year, t.month, t.day, t.hour, t.minute, t.second,
                text.c_str());
    std::fflush(stdout);
  };
  auto server = std::make_unique<web::WebServer>(options);
  if (const std::string error = server->Start(); !error.empty()) {
    std::fprintf(stderr, "parlavod: web page not started: %s\n", error.c_str());
    return nullptr;
  }
  if (!web::HasOwnerPassword())
    std::fputs("parlavod: warning: no web password yet; set one with parlavod --set-web-password\n", stderr);
  std::printf("parlavod: web page at %s://%s:%d/\n", options.tls ? "https" : "http", options.address.c_str(),
              server->port());
  return server;
}

}  // namespace parlavo::daemon
