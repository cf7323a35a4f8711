#include "sip/libre.h"
#include "sip/sip_internal.h"

namespace parlavo::sip {

// A key the caller sent outside the audio reaches the engine as its own
// detector's keys do; tones in the audio still reach that detector.
void SipLine::RaiseKey(Call& call, char key) {
  if (call.dtmfKeys && call.audio->connected) Raise(call, engine::EV_DTMF_KEY, &key);
}

// SIP INFO with a key (application/dtmf-relay or application/dtmf).
void SipLine::OnInfo(Call& call, const struct sip_msg* msg) {
  const std::string type = PlText(msg->ctyp.type);
  const std::string subtype = PlText(msg->ctyp.subtype);
  const std::string_view body(msg->mb ? reinterpret_cast<const char*>(mbuf_buf(msg->mb)) : "",
                              msg->mb ? mbuf_get_left(msg->mb) : 0);
  const char key = KeyOfInfo(type + "/" + subtype, body);
  if (!key && subtype.find("dtmf") == std::string::npos) {
    sip_reply(sip_, msg, 415, "Unsupported Media Type");
    return;
  }
  sip_reply(sip_, msg, 200, "OK");
  if (key) RaiseKey(call, key);
}

}  // namespace parlavo::sip
