/*
 * Reads the mail settings from the configuration into a MailSettings, trimming the server and the
 * sender and splitting the recipient list at commas.
 */
#include "mail/mail_settings.h"

#include "config/config_store.h"

namespace parlavo::mail {
namespace keys = config::keys;
using config::CfgRead;

namespace {

std::string Trimmed(const std::string& text) {
  // Only blanks and tabs are cut; a text of nothing else gives the empty text.
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<std::string> SplitAddresses(const std::string& list) {
  std::vector<std::string> addresses;
  size_t at = 0;
  // The <= reads the piece after the last comma too: "a, ,b" gives a and b, and an empty list
  // gives none.
  while (at <= list.size()) {
    const size_t comma = std::min(list.find(',', at), list.size());
    if (std::string address = Trimmed(list.substr(at, comma - at)); !address.empty()) addresses.push_back(address);
    at = comma + 1;
  }
  return addresses;
}

MailSettings ReadMailSettings() {
  MailSettings s;
  s.enabled = CfgRead(keys::kMailEnabled) != 0;
  s.server = Trimmed(CfgRead(keys::kMailServer));
  s.user = CfgRead(keys::kMailUser);
  s.to = SplitAddresses(CfgRead(keys::kMailTo));
  s.from = Trimmed(CfgRead(keys::kMailFrom));
  // Without a sender, the first recipient is used.
  if (s.from.empty() && !s.to.empty()) s.from = s.to.front();
  s.minLength = CfgRead(keys::kMailMinLength);
  s.callsWithoutMessage = CfgRead(keys::kMailCallsWithoutMessage) != 0;
  s.opus = CfgRead(keys::kMailOpus) != 0;
  s.caFile = CfgRead(keys::kMailCaFile);
  s.requireTls = CfgRead(keys::kMailRequireTls) != 0;
  s.insecure = CfgRead(keys::kMailInsecure) != 0;
  return s;
}

}  // namespace parlavo::mail
