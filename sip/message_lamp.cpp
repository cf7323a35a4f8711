/*
 * Takes SUBSCRIBEs for the message-summary event on the account and sends NOTIFYs carrying
 * MessageCount's numbers, both to subscribers and to the phones that sip_mwi_notify lists. Start
 * opens libre's event socket, builds one dialog per listed phone, hooks the count's inotify
 * descriptor into libre's fd loop and sends the first unsolicited NOTIFYs; Stop frees all of it.
 * The free handlers below turn the void* that libre hands back into the lamp, a Subscription or a
 * Phone, so each of those must stay at one address while registered. A SUBSCRIBE without valid
 * digest credentials gets a 401 with a fresh nonce that stays usable for a limited time.
 */
#include "sip/message_lamp.h"

#include <algorithm>
#include <sstream>

#include "config/config_store.h"
#include "platform/clock.h"
#include "sip/libre.h"
#include "sip/sip_settings.h"

namespace parlavo::sip {
namespace {

constexpr const char* kEvent = "message-summary";
constexpr const char* kContentType = "application/simple-message-summary";
// Passed to sipevent_accept as minimum, default and maximum expiry: a subscriber may ask for 60 to
// 3600 s and gets 3600 when it asks for none.
constexpr uint32_t kShortestExpiry = 60;
constexpr uint32_t kLongestExpiry = 3600;
// At most 32 nonces are remembered, each accepted for 600000 ms (10 minutes) after its challenge.
constexpr size_t kNonces = 32;
constexpr int64_t kNonceLifeMs = 10 * 60 * 1000;

bool SubscribeHandler(const struct sip_msg* msg, void* arg) { return static_cast<MessageLamp*>(arg)->OnSubscribe(msg); }
void StoreChangedHandler(int, void* arg) { static_cast<MessageLamp*>(arg)->OnStoreChanged(); }
void SubscriptionClosedHandler(int, const struct sip_msg*, void* arg) {
  auto* subscription = static_cast<MessageLamp::Subscription*>(arg);
  subscription->lamp->OnSubscriptionClosed(subscription->notifier);
}
void PhoneAnsweredHandler(int err, const struct sip_msg* msg, void* arg) {
  auto* phone = static_cast<MessageLamp::Phone*>(arg);
  phone->lamp->OnPhoneAnswered(*phone, err, msg);
}
// Serves both the subscriptions accepted in OnSubscribe and the phones' sip_auth objects, so both
// answer challenges with the account's authUser and password.
int LampAuthHandler(char** user, char** password, const char*, void* arg) {
  return static_cast<MessageLamp*>(arg)->OnAuth(user, password);
}
// The Contact of an unsolicited NOTIFY: the account's user at the address it leaves from.
int PhoneContactHandler(enum sip_transp transport, const struct sa* source, const struct sa*, struct mbuf* mb,
                        void* arg) {
  // `source` is the local address the NOTIFY leaves from; %J prints it with its port, so the phone
  // sees where the line can be reached.
  const auto* phone = static_cast<const MessageLamp::Phone*>(arg);
  return mbuf_printf(mb, "Contact: <sip:%s@%J%s>\r\n", phone->contactUser.c_str(), source,
                     sip_transp_param(transport));
}

// Carries our realm into the header walk and brings the decoded digest of the matching header out
// of it.
struct DigestMatch {
  const std::string* realm;
  struct httpauth_digest_resp response;
};
// The first Authorization header of our realm.
bool OfOurRealm(const struct sip_hdr* header, const struct sip_msg*, void* arg) {
  // Returning true stops sip_msg_hdr_apply at this header and leaves its decoded fields in
  // match->response; undecodable headers and those of other realms are skipped.
  auto* match = static_cast<DigestMatch*>(arg);
  return httpauth_digest_response_decode(&match->response, &header->val) == 0 &&
         pl_strcmp(&match->response.realm, match->realm->c_str()) == 0;
}

// The write leaves pos at the end, so it is rewound for the reader; on a failed allocation or
// write, mem_deref frees the buffer and null comes back.
struct mbuf* BodyOf(const std::string& text) {
  struct mbuf* mb = mbuf_alloc(text.size());
  if (mb && mbuf_write_str(mb, text.c_str()) == 0) {
    mb->pos = 0;
    return mb;
  }
  return static_cast<struct mbuf*>(mem_deref(mb));
}

}  // namespace

MessageLamp::Subscription::~Subscription() { mem_deref(notifier); }

MessageLamp::MessageLamp(struct sip* sip, LampAccount account)
    : sip_(sip), account_(std::move(account)), realm_(UriHostPort(account_.uri)) {}

MessageLamp::~MessageLamp() { Stop(); }

std::string MessageLamp::Start(std::string& warning) {
  const std::string p = kPrefix;
  // The two 32s size libre's hash tables of notifiers and subscriptions.
  if (sipevent_listen(&events_, sip_, 32, 32, SubscribeHandler, this) != 0)
    return p + "The message lamp cannot take subscriptions.";
  if (std::string problem = AddPhones(config::CfgRead(config::keys::kSipMwiNotify)); !problem.empty()) return problem;
  // Watch counts the records before it tries to watch, so the NOTIFYs below carry real numbers
  // even when watching fails; watching_ becomes true only when inotify and fd_listen both succeed,
  // which Stop relies on before fd_close.
  watching_ = count_.Watch() && fd_listen(count_.Descriptor(), FD_READ, StoreChangedHandler, this) == 0;
  if (!watching_)
    warning = p + "The message lamp cannot watch the data directory: phones learn the count of messages only "
                  "when they subscribe.";
  for (Phone& phone : phones_) NotifyPhone(phone);
  return {};
}

// Every pointer is nulled and watching_ cleared, so the destructor's call after an explicit Stop
// finds nothing left to free; the event socket goes last, after the notifiers accepted on it.
void MessageLamp::Stop() {
  if (watching_) fd_close(count_.Descriptor());
  watching_ = false;
  subscriptions_.clear();
  closed_.clear();
  for (Phone& phone : phones_) {
    phone.pending = static_cast<struct sip_request*>(mem_deref(phone.pending));
    phone.dialog = static_cast<struct sip_dialog*>(mem_deref(phone.dialog));
    phone.auth = static_cast<struct sip_auth*>(mem_deref(phone.auth));
  }
  phones_.clear();
  events_ = static_cast<struct sipevent_sock*>(mem_deref(events_));
}

std::string MessageLamp::Summary() const { return MessageSummary(count_.Counts(), account_.uri); }

// Returns true on every path: the lamp has answered each SUBSCRIBE itself. The checks run in
// order: event, user, credentials, capacity; a SUBSCRIBE with "Event: presence", for example, gets
// 489 with Allow-Events.
bool MessageLamp::OnSubscribe(const struct sip_msg* msg) {
  DropClosedSubscriptions();
  const struct sip_hdr* eventHeader = sip_msg_hdr(msg, SIP_HDR_EVENT);
  struct sipevent_event event;
  if (!eventHeader || sipevent_event_decode(&event, &eventHeader->val) != 0 ||
      pl_strcasecmp(&event.event, kEvent) != 0) {
    sip_treplyf(nullptr, nullptr, sip_, msg, false, 489, "Bad Event",
                "Allow-Events: %s\r\nContent-Length: 0\r\n\r\n", kEvent);
    return true;
  }
  // Either the To user or the request URI's user must be the account's user.
  if (pl_strcmp(&msg->to.uri.user, account_.user.c_str()) != 0 &&
      pl_strcmp(&msg->uri.user, account_.user.c_str()) != 0) {
    sip_treply(nullptr, sip_, msg, 404, "Not Found");
    return true;
  }
  // Credentials come before the capacity check, so a 503 only ever goes to a subscriber that
  // showed them.
  if (!Authenticated(msg)) {
    Challenge(msg);
    return true;
  }
  if (subscriptions_.size() >= kMaxSubscriptions) {
    sip_treplyf(nullptr, nullptr, sip_, msg, false, 503, "Service Unavailable",
                "Retry-After: 600\r\nContent-Length: 0\r\n\r\n");
    return true;
  }
  // The close handler gets this heap address; moving the unique_ptr between lists keeps it.
  auto subscription = std::make_unique<Subscription>();
  subscription->lamp = this;
  if (sipevent_accept(&subscription->notifier, events_, msg, nullptr, &event, 200, "OK", kShortestExpiry,
                      kLongestExpiry, kLongestExpiry, account_.user.c_str(), kContentType, LampAuthHandler, this,
                      false, SubscriptionClosedHandler, subscription.get(), "Allow-Events: %s\r\n", kEvent) != 0) {
    sip_treply(nullptr, sip_, msg, 500, "Server Internal Error");
    return true;
  }
  // The subscriber gets the current counts at once, not only after the next change.
  Notify(subscription->notifier);
  subscriptions_.push_back(std::move(subscription));
  return true;
}

void MessageLamp::OnStoreChanged() {
  DropClosedSubscriptions();
  // TakeChanges reads the inotify events; subscribers and phones are notified only when the counts
  // actually changed.
  if (!count_.TakeChanges()) return;
  for (const auto& subscription : subscriptions_) Notify(subscription->notifier);
  for (Phone& phone : phones_) NotifyPhone(phone);
}

// Ended by the subscriber, by its expiry or by a NOTIFY that failed; freed
// later, outside libre's handler.
void MessageLamp::OnSubscriptionClosed(struct sipnot* notifier) {
  // splice moves the node without destroying the Subscription, so the notifier outlives the libre
  // handler that called this; a notifier already moved is not found and nothing happens.
  const auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                               [&](const auto& s) { return s->notifier == notifier; });
  if (it != subscriptions_.end()) closed_.splice(closed_.end(), subscriptions_, it);
}

void MessageLamp::DropClosedSubscriptions() { closed_.clear(); }

// The body is built anew from the current counts; when it cannot be allocated no NOTIFY goes out,
// and mem_deref takes the null.
void MessageLamp::Notify(struct sipnot* notifier) {
  struct mbuf* body = BodyOf(Summary());
  if (body) sipevent_notify(notifier, body, SIPEVENT_ACTIVE, SIPEVENT_DEACTIVATED, 0);
  mem_deref(body);
}

// A subscriber shows a digest of the account's credentials, made for a
// nonce this lamp issued not long ago.
bool MessageLamp::Authenticated(const struct sip_msg* msg) {
  // The nonce must be one this lamp issued and younger than kNonceLifeMs: one issued at tick 1000
  // passes until tick 600999. An empty password rejects every subscriber; HA1 is MD5 of
  // authUser:realm:password, checked against the request's method.
  DigestMatch match{&realm_, {}};
  if (!sip_msg_hdr_apply(msg, true, SIP_HDR_AUTHORIZATION, OfOurRealm, &match)) return false;
  const int64_t now = os::TickMs();
  const bool knownNonce = std::any_of(nonces_.begin(), nonces_.end(), [&](const auto& nonce) {
    return pl_strcmp(&match.response.nonce, nonce.first.c_str()) == 0 && now - nonce.second < kNonceLifeMs;
  });
  if (!knownNonce || account_.password.empty() || pl_strcmp(&match.response.username, account_.authUser.c_str()) != 0) return false;
  uint8_t ha1[MD5_SIZE];
  if (md5_printf(ha1, "%s:%s:%s", account_.authUser.c_str(), realm_.c_str(), account_.password.c_str()) != 0)
    return false;
  return httpauth_digest_response_auth(&match.response, &msg->met, ha1) == 0;
}

void MessageLamp::Challenge(const struct sip_msg* msg) {
  // rand_str fills the 33 bytes with 32 characters and a terminating NUL.
  char nonce[33];
  rand_str(nonce, sizeof nonce);
  nonces_.emplace_back(nonce, os::TickMs());
  // The oldest nonce falls out, so the 33rd challenge makes the first one unusable even if it is
  // under 10 minutes old.
  if (nonces_.size() > kNonces) nonces_.pop_front();
  sip_treplyf(nullptr, nullptr, sip_, msg, false, 401, "Unauthorized",
              "WWW-Authenticate: Digest realm=\"%s\", nonce=\"%s\", qop=\"auth\", algorithm=MD5\r\n"
              "Content-Length: 0\r\n\r\n",
              realm_.c_str(), nonce);
}

// Both copies are attempted and their errors ORed, so any failure gives a nonzero result.
int MessageLamp::OnAuth(char** user, char** password) {
  int err = str_dup(user, account_.authUser.c_str());
  err |= str_dup(password, account_.password.c_str());
  return err;
}

// "sip:a@host sip:b@host" or with commas; anything that is no SIP URI is refused.
std::string MessageLamp::AddPhones(const std::string& list) {
  // Commas become spaces before splitting on whitespace: "sip:a@h,sip:b@h" gives two phones. The
  // proxy gets ";lr" so that it is a loose route; each dialog has the phone's URI as request URI
  // and To and the account's URI as From.
  std::string uris = list;
  std::replace(uris.begin(), uris.end(), ',', ' ');
  std::istringstream words(uris);
  std::string proxy = account_.outboundProxy;
  if (!proxy.empty() && proxy.find(";lr") == std::string::npos) proxy += ";lr";
  const char* routes[] = {proxy.c_str()};
  for (std::string uri; words >> uri;) {
    // Returns at the first word that is no SIP URI; phones added before it stay in phones_.
    if (!uri.starts_with("sip:") && !uri.starts_with("sips:"))
      return std::string(kPrefix) + "\"" + uri + "\" in sip_mwi_notify is no SIP URI (sip:user@host).";
    // A deque keeps earlier Phones at their addresses when one is added, and libre holds &phone as
    // the handlers' argument.
    Phone& phone = phones_.emplace_back();
    phone.lamp = this;
    phone.uri = uri;
    phone.contactUser = account_.user;
    if (sip_dialog_alloc(&phone.dialog, uri.c_str(), uri.c_str(), nullptr, account_.uri.c_str(),
                         proxy.empty() ? nullptr : routes, proxy.empty() ? 0 : 1) != 0 ||
        sip_auth_alloc(&phone.auth, LampAuthHandler, this, false) != 0)
      return std::string(kPrefix) + "The message lamp cannot address \"" + uri + "\" (sip_mwi_notify).";
  }
  return {};
}

// One NOTIFY at a time per phone; a change meanwhile follows its answer.
void MessageLamp::NotifyPhone(Phone& phone) {
  // The body is read only when a NOTIFY goes out, so the one sent after a change that came
  // meanwhile carries the latest counts rather than each change in turn.
  if (phone.pending) {
    phone.changedMeanwhile = true;
    return;
  }
  const std::string body = Summary();
  sip_drequestf(&phone.pending, sip_, true, "NOTIFY", phone.dialog, 0, phone.auth, PhoneContactHandler,
                PhoneAnsweredHandler, &phone,
                "Event: %s\r\nSubscription-State: active\r\nContent-Type: %s\r\nContent-Length: %zu\r\n\r\n%s",
                kEvent, kContentType, body.size(), body.c_str());
}

// A challenge is answered once; a phone that does not answer is tried again
// at the next change.
void MessageLamp::OnPhoneAnswered(Phone& phone, int err, const struct sip_msg* msg) {
  // A provisional answer is ignored; only a final one or an error ends the NOTIFY.
  if (!err && msg && msg->scode < 200) return;
  const bool challenge = !err && msg && (msg->scode == 401 || msg->scode == 407);
  // A first 401 or 407 puts credentials into phone.auth and sends again; a second challenge in a
  // row is not answered, and challenged is cleared so the next change may answer one again.
  if (challenge && !phone.challenged && sip_auth_authenticate(phone.auth, msg) == 0) {
    phone.challenged = true;
    return NotifyPhone(phone);
  }
  phone.challenged = false;
  // A timeout or error also lands here, so such a phone is retried only when a change is waiting
  // or the next one comes.
  if (phone.changedMeanwhile) {
    phone.changedMeanwhile = false;
    NotifyPhone(phone);
  }
}

}  // namespace parlavo::sip
