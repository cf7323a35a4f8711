#include <algorithm>

#include "platform/clock.h"
#include "sip/libre.h"
#include "sip/sip_internal.h"

namespace parlavo::sip {
namespace {

void RegisterHandler(int err, const struct sip_msg* msg, void* arg) {
  static_cast<SipLine*>(arg)->OnRegisterResponse(err, msg);
}

std::string AddressText(const struct sa& address) {
  char text[64] = "";
  sa_ntop(&address, text, sizeof text);
  return text;
}

std::string WithTransport(const std::string& uri, const std::string& transport) {
  if (transport == "udp" || uri.find(";transport=") != std::string::npos) return uri;
  return uri + ";transport=" + transport;
}

}  // namespace

std::string SipLine::AccountUri() const { return "sip:" + settings_.user + "@" + UriHostPort(settings_.registrar); }

// Registers, or registers again after a failure. libre renews a registration
// by itself before it expires.
void SipLine::Register() {
  if (stopping_) return;
  registration_ = static_cast<struct sipreg*>(mem_deref(registration_));
  const std::string registrar = WithTransport(settings_.registrar, settings_.transport);
  const std::string account = AccountUri();
  RememberServerAddresses();
  const std::string proxy = hops_->Route();
  const char* routes[] = {proxy.c_str()};
  tlsCheck_.TakeRefusal();
  const int err = sipreg_register(&registration_, sip_, registrar.c_str(), account.c_str(),
                                  settings_.displayName.empty() ? nullptr : settings_.displayName.c_str(),
                                  account.c_str(), settings_.expiry, settings_.user.c_str(),
                                  proxy.empty() ? nullptr : routes, proxy.empty() ? 0 : 1, 0, AuthHandler, this, false,
                                  RegisterHandler, this, nullptr, nullptr);
  if (err) RegistrationFailed(std::string(kPrefix) + "The registration at " + settings_.registrar +
                              " could not be sent: " + ErrorText(err) + ".");
}

void SipLine::OnRegisterResponse(int err, const struct sip_msg* msg) {
  if (stopping_) return;
  GuardAgainstJunk(msg);
  if (!err && msg && msg->scode < 200) return;
  if (!err && msg && msg->scode < 300) {
    const std::string source = AddressText(msg->src);
    if (std::find(registrarAddresses_.begin(), registrarAddresses_.end(), source) == registrarAddresses_.end())
      registrarAddresses_.push_back(source);
    registrationReported_ = false;
    retryMs_ = kFirstRetryMs;
    if (pathKeeper_) pathKeeper_->Registered(msg);
    if (!registered_) {
      registered_ = true;
      const engine::LineReport report{"sip", AccountUri()};
      Raise(engine::EV_LINE_UP, &report);
    }
    return;
  }
  const std::string p = kPrefix;
  if ((err || !msg || msg->scode == 503) && hops_->TryNext()) {
    Post(kQueueRegister);  // the next server the name leads to
    return;
  }
  const std::string refusal = tlsCheck_.TakeRefusal();
  if (!refusal.empty())
    RegistrationFailed(p + "The " +
                       (settings_.outboundProxy.empty() ? "registrar " + settings_.registrar
                                                        : "outbound proxy " + settings_.outboundProxy) +
                       " was reached, but its certificate was refused: " + refusal +
                       " The line tries again by itself.");
  else if (err || !msg)
    RegistrationFailed(p + "The registrar " + settings_.registrar + " cannot be reached (" + ErrorText(err) +
                       ").\nThe line registers again by itself.");
  else
    RegistrationFailed(p + "The registrar " + settings_.registrar + " refused the registration of " +
                       settings_.user + " (" + std::to_string(msg->scode) + " " + PlText(msg->reason) +
                       ").\nCheck sip_user, sip_auth_user and the password (parlavod --set-sip-password); the "
                       "line tries again by itself.");
}

// One message until the line is registered again; the next attempt follows
// after a pause that doubles each time, up to five minutes.
void SipLine::RegistrationFailed(const std::string& text) {
  if (!registrationReported_) {
    RaiseText(engine::EV_ERROR, text);
    const engine::LineReport report{"sip", text};
    Raise(engine::EV_LINE_DOWN, &report);
  }
  registrationReported_ = true;
  registered_ = false;
  Post(kQueueDropRegistration);  // not from inside libre's handler of this registration
  ScheduleRegister();
}

// The pause runs on a thread of the clock service and ends in a queued
// message, so the registration itself is made on the back end's thread.
void SipLine::ScheduleRegister() {
  if (stopping_) return;
  const int pauseMs = retryMs_;
  retryMs_ = std::min(retryMs_ * 2, kLongestRetryMs);
  if (retryThread_.joinable()) {
    retryThread_.request_stop();
    retryThread_.join();
  }
  retryThread_ = std::jthread([this, pauseMs](std::stop_token stop) {
    if (!os::SleepMs(pauseMs, stop)) return;
    hops_->Resolve();  // a failure keeps the servers found before
    Post(kQueueRegister);
  });
}

int SipLine::OnAuth(char** user, char** password, const char*) {
  int err = str_dup(user, settings_.authUser.c_str());
  err |= str_dup(password, settings_.password.c_str());
  return err;
}

void SipLine::RememberServerAddresses() {
  for (const std::string& address : hops_->Addresses())
    if (std::find(registrarAddresses_.begin(), registrarAddresses_.end(), address) == registrarAddresses_.end())
      registrarAddresses_.push_back(address);
}

bool SipLine::FromRegistrar(const struct sip_msg* msg) const {
  const std::string source = AddressText(msg->src);
  return std::find(registrarAddresses_.begin(), registrarAddresses_.end(), source) != registrarAddresses_.end();
}

// Requests from elsewhere than the registrar or the outbound proxy are
// refused (403), at a limited rate, unless direct calls are allowed;
// OPTIONS (a proxy's keep-alive) is answered here.
bool SipLine::AdmitRequest(const struct sip_msg* msg) {
  GuardAgainstJunk(msg);
  const bool ack = pl_strcasecmp(&msg->met, "ACK") == 0;
  if (!settings_.allowDirectCalls && !FromRegistrar(msg)) {
    if (!ack && refusals_.Allow(AddressText(msg->src), Now())) sip_reply(sip_, msg, 403, "Forbidden");
    return false;
  }
  if (pl_strcasecmp(&msg->met, "OPTIONS") == 0) {
    sip_treplyf(nullptr, nullptr, sip_, msg, false, 200, "OK",
                "Allow: INVITE, ACK, BYE, CANCEL, OPTIONS, INFO\r\nAccept: application/sdp\r\nContent-Length: 0\r\n\r\n");
    return false;
  }
  return true;
}

}  // namespace parlavo::sip
