#pragma once
// The message lamp of the owner's phones (message-summary, RFC 3842): the
// line takes SUBSCRIBEs for that event to its account and NOTIFYs each
// subscriber at once and whenever the count of new or heard messages
// changes (sip/message_count.h). The phones that sip_mwi_notify lists get
// the same NOTIFYs without subscribing.
//
// Subscribers authenticate with the account's own credentials (digest, as
// the registrar asks them of the line): a subscription reveals the count
// and makes the line send to an address the subscriber names, so strangers
// get neither. At most kMaxSubscriptions run at once. Everything runs on
// the back end's thread.

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>

#include "sip/message_count.h"

struct sip;
struct sip_msg;
struct sip_auth;
struct sip_dialog;
struct sip_request;
struct sipevent_sock;
struct sipnot;

namespace parlavo::sip {

struct LampAccount {
  std::string user;           // SUBSCRIBEs to this user are taken
  std::string uri;            // the account's URI: Message-Account, and From of unsolicited NOTIFYs
  std::string authUser;       // the credentials subscribers must show, and the line's own for challenges
  std::string password;
  std::string outboundProxy;  // unsolicited NOTIFYs go through it when set
};

class MessageLamp {
 public:
  static constexpr size_t kMaxSubscriptions = 16;

  MessageLamp(struct sip* sip, LampAccount account);
  MessageLamp(const MessageLamp&) = delete;
  MessageLamp& operator=(const MessageLamp&) = delete;
  ~MessageLamp();

  // Listens for SUBSCRIBEs, counts the messages and sends the first
  // unsolicited NOTIFYs; an error text, or empty. `warning` gets the text of
  // what works only in part.
  std::string Start(std::string& warning);
  // Ends every subscription with a last NOTIFY and stops watching the store.
  void Stop();

  // A phone of sip_mwi_notify: NOTIFYs in a dialog of their own, one at a
  // time; a change meanwhile is sent when the pending one is answered.
  struct Subscription {
    ~Subscription();  // frees the notifier: libre ends a running subscription with a last NOTIFY
    MessageLamp* lamp = nullptr;
    struct sipnot* notifier = nullptr;
  };
  struct Phone {
    MessageLamp* lamp = nullptr;
    std::string uri;
    std::string contactUser;
    struct sip_dialog* dialog = nullptr;
    struct sip_auth* auth = nullptr;
    struct sip_request* pending = nullptr;
    bool changedMeanwhile = false;
    bool challenged = false;
  };

  // libre's handlers reach the lamp through these.
  bool OnSubscribe(const struct sip_msg* msg);
  void OnStoreChanged();
  void OnSubscriptionClosed(struct sipnot* notifier);
  void OnPhoneAnswered(Phone& phone, int err, const struct sip_msg* msg);
  int OnAuth(char** user, char** password);

 private:

  bool Authenticated(const struct sip_msg* msg);
  void Challenge(const struct sip_msg* msg);
  std::string Summary() const;
  void Notify(struct sipnot* notifier);
  void NotifyPhone(Phone& phone);
  std::string AddPhones(const std::string& list);
  void DropClosedSubscriptions();

  struct sip* sip_;
  LampAccount account_;
  std::string realm_;  // of the challenges: the account's host
  struct sipevent_sock* events_ = nullptr;
  MessageCount count_;
  bool watching_ = false;
  std::list<std::unique_ptr<Subscription>> subscriptions_;
  std::list<std::unique_ptr<Subscription>> closed_;  // freed outside libre's close handler
  std::deque<Phone> phones_;
  std::deque<std::pair<std::string, int64_t>> nonces_;  // issued in challenges, with their time
};

}  // namespace parlavo::sip
