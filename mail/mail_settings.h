#pragma once
// The mail settings of PARLAVO.CFG, read at once for one mail or one try.

#include <string>
#include <vector>

namespace parlavo::mail {

struct MailSettings {
  bool enabled = false;
  std::string server;  // smtp://host[:port] or smtps://host[:port]
  std::string user;
  std::string from;
  std::vector<std::string> to;
  int minLength = 1;
  bool callsWithoutMessage = false;
  bool opus = false;
  std::string caFile;
  bool requireTls = true;
  bool insecure = false;
};

MailSettings ReadMailSettings();

// The addresses of a comma-separated list, trimmed, empty ones left out.
std::vector<std::string> SplitAddresses(const std::string& list);

}  // namespace parlavo::mail
