#pragma once
// The SIP back end: a LineDriver that registers an account at a SIP
// registrar (or a home router's, or a PBX's), answers the calls it offers,
// moves their audio as RTP, takes DTMF as RFC 4733 events, SIP INFO or
// tones, and places the callback call, with libre's SIP stack on a thread of
// its own. Settings: the sip_* keys; the password: sip.pwd.

#include <memory>

#include "engine/answer.h"

namespace parlavo::sip {

std::unique_ptr<engine::LineDriver> MakeSipLine();

}  // namespace parlavo::sip
