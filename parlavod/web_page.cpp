/*
 * Sets the owner's web password from standard input and starts the daemon's web page.
 * SetWebPassword reads the password, asks for it again only on a terminal, and hands it to the web
 * module to store. StartWebPage builds the server options from the settings, adds the call index
 * and two output callbacks, and starts the server. Every failure is reported on standard error,
 * and the daemon carries on without the page.
 */
#include "parlavod/web_page.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "config/config_store.h"
#include "platform/clock.h"
#include "platform/secret_input.h"
#include "web/password.h"

namespace parlavo::daemon {

int SetWebPassword() {
  std::string password;
  os::ReadSecretLine(stdin, "New web password: ", password);
  std::string repeated;
  // The second read happens only on a terminal. Piped input gives a single line, so asking to
  // repeat it would always fail there.
  if (isatty(STDIN_FILENO) && (!os::ReadSecretLine(stdin, "Repeat it: ", repeated) || repeated != password)) {
    std::fputs("parlavod: the passwords differ; nothing changed\n", stderr);
    return 1;
  }
  // An empty returned text means the password was stored; any other text is the reason it was
  // refused.
  const std::string error = web::SetOwnerPassword(password);
  if (!error.empty()) {
    std::fprintf(stderr, "parlavod: %s; nothing changed\n", error.c_str());
    return 1;
  }
  std::printf("parlavod: web password stored in %s\n", web::kPasswordFile);
  return 0;
}

std::unique_ptr<web::WebServer> StartWebPage(std::shared_ptr<engine::CallIndex> calls) {
  // When the setting is off, no server is built and nothing is printed.
  if (!config::CfgRead(config::keys::kWebEnabled)) return nullptr;
  web::WebOptions options = web::WebOptionsFromSettings();
  options.calls = std::move(calls);
  options.warn = [](const std::string& text) { std::fprintf(stderr, "parlavod: warning: %s\n", text.c_str()); };
  // Each log line gets a local timestamp from the process clock, so a test clock can set it.
  // stdout is flushed after each line so lines appear at once even when stdout is a pipe or file.
  options.log = [](const std::string& text) {
    const os::LocalTime t = os::GetClock().LocalNow();
    std::printf("parlavod: %04d-%02d-%02d %02d:%02d:%02d %s\n", t.year, t.month, t.day, t.hour, t.minute, t.second,
                text.c_str());
    std::fflush(stdout);
  };
  auto server = std::make_unique<web::WebServer>(options);
  // On failure the unique_ptr goes out of scope here and destroys the unstarted server.
  if (const std::string error = server->Start(); !error.empty()) {
    std::fprintf(stderr, "parlavod: web page not started: %s\n", error.c_str());
    return nullptr;
  }
  if (!web::HasOwnerPassword())
    std::fputs("parlavod: warning: no web password yet; set one with parlavod --set-web-password\n", stderr);
  // The port is taken from the running server, not from the options.
  std::printf("parlavod: web page at %s://%s:%d/\n", options.tls ? "https" : "http", options.address.c_str(),
              server->port());
  return server;
}

}  // namespace parlavo::daemon
