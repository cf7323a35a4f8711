#pragma once
// parlavod's side of the web page: the --set-web-password option and the
// server started when web_enabled is 1.

#include <memory>

#include "web/server.h"

namespace parlavo::daemon {

// Reads the new password from the terminal without echo (asked twice) or as
// one line of standard input, and stores its hash. Returns the exit code.
int SetWebPassword();

// The running web page server when web_enabled is 1 and it could start,
// else nullptr after saying why on standard error. Answering goes on either way.
// The page lists the calls of `calls`.
std::unique_ptr<web::WebServer> StartWebPage(std::shared_ptr<engine::CallIndex> calls);

}  // namespace parlavo::daemon
