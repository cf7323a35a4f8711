/*
 * Keeps the registration's NAT path open: Registered records the address the registrar saw and
 * starts either libre's keep-alive on the TCP or TLS connection or a timer that sends OPTIONS to
 * the registrar in a dialog. OnDue, OnAnswer and OnConnectionLost are reached from libre's timer,
 * response and connection callbacks and report a lost path through handlers_.lost. awaiting_ and
 * unanswered_ carry the misses from one tick to the next; Stop clears them and silences everything
 * until the next Registered.
 */
#include "sip/nat_keepalive.h"

#include "sip/libre.h"
#include "sip/sip_internal.h"

namespace parlavo::sip {
namespace {

// With a 25 s interval, loss is reported 50 s after the first OPTIONS that got no answer: the
// ticks at 25 s and 50 s find it, and the one after it, still awaited.
constexpr int kUnansweredForLoss = 2;

void DueHandler(void* arg) { static_cast<PathKeeper*>(arg)->OnDue(); }
void OptionsAnswered(int err, const struct sip_msg* msg, void* arg) { static_cast<PathKeeper*>(arg)->OnAnswer(err, msg); }
void ConnectionHandler(int err, void* arg) { static_cast<PathKeeper*>(arg)->OnConnectionLost(err); }

// The buffer starts empty and holds the longest IPv6 text; the result has no port.
std::string HostText(const struct sa& address) {
  char text[64] = "";
  sa_ntop(&address, text, sizeof text);
  return text;
}

}  // namespace

SeenAddress SeenAddressOf(const struct sip_msg* response) {
  SeenAddress seen{HostText(response->via.addr), sa_port(&response->via.addr)};
  struct pl value;
  if (msg_param_decode(&response->via.params, "received", &value) == 0) {
    struct sa received;
    if (sa_set(&received, &value, 0) == 0) seen.host = HostText(received);
  }
  if (msg_param_decode(&response->via.params, "rport", &value) == 0 && pl_u32(&value) > 0 && pl_u32(&value) <= 65535)
    seen.port = static_cast<uint16_t>(pl_u32(&value));
  return seen;
}

PathKeeper::PathKeeper(struct sip* sip, std::string registrar, std::string account, std::string route,
                       uint32_t intervalSeconds, Handlers handlers)
    : sip_(sip),
      registrar_(std::move(registrar)),
      account_(std::move(account)),
      route_(std::move(route)),
      intervalSeconds_(intervalSeconds),
      handlers_(std::move(handlers)),
      timer_(new struct tmr) {
  tmr_init(timer_);
}

PathKeeper::~PathKeeper() {
  Stop();
  dialog_ = static_cast<struct sip_dialog*>(mem_deref(dialog_));
  delete timer_;
}

// Stop first, so a new registration never leaves a second timer or keep-alive running; the seen
// handler runs even when keep-alives are off (interval 0). The dialog is made once and kept across
// registrations.
void PathKeeper::Registered(const struct sip_msg* response) {
  Stop();
  registered_ = SeenAddressOf(response);
  handlers_.seen(registered_);
  if (intervalSeconds_ == 0) return;
  udp_ = response->tp == SIP_TRANSP_UDP;
  if (!udp_) {
    if (sip_keepalive_start(&connection_, sip_, response, intervalSeconds_, ConnectionHandler, this) != 0)
      handlers_.lost("the registration's connection cannot be kept open");
    return;
  }
  if (!dialog_) {
    const char* routes[] = {route_.c_str()};
    if (sip_dialog_alloc(&dialog_, registrar_.c_str(), account_.c_str(), nullptr, account_.c_str(),
                         route_.empty() ? nullptr : routes, route_.empty() ? 0 : 1) != 0)
      return;
  }
  // Widened to 64 bits so that the seconds times 1000 cannot overflow.
  tmr_start(timer_, uint64_t{intervalSeconds_} * 1000, DueHandler, this);
}

void PathKeeper::Stop() {
  tmr_cancel(timer_);
  request_ = static_cast<struct sip_request*>(mem_deref(request_));  // libre lets an unanswered one run out
  connection_ = static_cast<struct sip_keepalive*>(mem_deref(connection_));
  awaiting_ = false;
  unanswered_ = 0;
}

// A keep-alive that could not even be sent counts as unanswered too.
void PathKeeper::OnDue() {
  // Still awaiting means the last OPTIONS got no answer within a whole interval. After reporting
  // loss the timer is not restarted: the keeper stays quiet until Registered.
  if (awaiting_) {
    request_ = static_cast<struct sip_request*>(mem_deref(request_));
    if (++unanswered_ >= kUnansweredForLoss) {
      handlers_.lost("the registrar answered none of the last " + std::to_string(unanswered_) + " keep-alives");
      return;
    }
  }
  awaiting_ = true;
  SendOptions();
  tmr_start(timer_, uint64_t{intervalSeconds_} * 1000, DueHandler, this);
}

void PathKeeper::SendOptions() {
  // No sip_auth: a 401 or 407 answer counts as proof of the path like any other.
  sip_drequestf(&request_, sip_, true, "OPTIONS", dialog_, 0, nullptr, nullptr, OptionsAnswered, this,
                "Content-Length: 0\r\n\r\n");
}

// Any answer proves the path; one that names another address than the
// registration's says that the registrar keeps a stale one.
void PathKeeper::OnAnswer(int err, const struct sip_msg* msg) {
  if (err || !msg) return;  // counted when the next keep-alive is due
  awaiting_ = false;
  unanswered_ = 0;
  const SeenAddress seen = SeenAddressOf(msg);
  if (seen == registered_) return;
  tmr_cancel(timer_);
  handlers_.lost("the router now sends us as " + seen.host + ":" + std::to_string(seen.port) + ", not " +
                 registered_.host + ":" + std::to_string(registered_.port));
}

void PathKeeper::OnConnectionLost(int err) {
  handlers_.lost("the connection to the registrar was lost (" + ErrorText(err) + ")");
}

}  // namespace parlavo::sip
