// The SIP line reaching its provider by name: RFC 3263 look-ups (NAPTR,
// SRV, addresses) at a DNS server of the test's own (dnsmasq on 127.0.0.1,
// sip_dns_server), failing over to the next SRV target, names from the hosts
// file, and a registrar at an IPv6 address.

#include "tests/e2e/sip_harness.h"
#include "tests/support/dns_server.h"

namespace parlavo::e2e {
namespace {

class SipProviderNameTest : public SipE2eTest {
 protected:
  // A DNS server with `records` (dnsmasq options), used by the line.
  void ServeZone(std::vector<std::string> records) {
    dns_ = std::make_unique<test::TestDnsServer>(root_.path() / "dns", std::move(records));
    ASSERT_TRUE(dns_->Start()) << "dnsmasq did not start (scripts/install-deps.sh installs it)";
    Config({{"sip_dns_server", dns_->Address()}});
  }
  // A caller whose voice reaches the recording of the line's first call.
  void CallGetsThrough() {
    const std::string voice = NoiseBytes(3, 21);
    Baresip& caller = Agent("0891234567", voice);
    caller.Dial(At("1234567"));
    ASSERT_TRUE(caller.WaitEvent("CALL_ESTABLISHED", 10s)) << Output("parlavod.err") << proxy_->Log();
    ASSERT_TRUE(caller.WaitEvent("CALL_CLOSED", 15s)) << "the caller hangs up when its voice ends";
    ASSERT_TRUE(WaitForFile("CALL0001.ALW")) << Output("parlavod.err");
    EXPECT_TRUE(IsStretchOf(voice, ReadFile(Data("CALL0001.ALW")))) << "the caller's voice was not recorded";
  }
  std::string Port(int port) const { return std::to_string(port); }

  std::unique_ptr<test::TestDnsServer> dns_;
};

// kamailio's port is a free one (never 5060): only the SRV record names it.
TEST_F(SipProviderNameTest, NaptrAndSrvLeadToTheRegistrarOnItsPortAndACallGetsThrough) {
  ASSERT_NE(5060, proxy_->Port());
  ServeZone({"naptr-record=provider.example,10,10,S,SIP+D2U,,_sip._udp.provider.example",
             "srv-host=_sip._udp.provider.example,sip1.provider.example," + Port(proxy_->Port()) + ",10,0",
             "host-record=sip1.provider.example,127.0.0.1"});
  Config({{"sip_registrar", "sip:provider.example"}});
  StartRegistered();
  const std::string log = dns_->Log();
  EXPECT_NE(std::string::npos, log.find("query[NAPTR] provider.example")) << log;
  EXPECT_NE(std::string::npos, log.find("query[SRV] _sip._udp.provider.example")) << log;
  CallGetsThrough();
}

// Over TCP the target that is down refuses the connection at once.
TEST_F(SipProviderNameTest, FirstSrvTargetDownTheNextOneIsUsed) {
  const int nobody = FreePort();
  ServeZone({"srv-host=_sip._tcp.provider.example,down.provider.example," + Port(nobody) + ",10,0",
             "srv-host=_sip._tcp.provider.example,up.provider.example," + Port(proxy_->Port()) + ",20,0",
             "host-record=down.provider.example,127.0.0.1", "host-record=up.provider.example,127.0.0.1"});
  Config({{"sip_registrar", "sip:provider.example"}, {"sip_transport", "tcp"}});
  StartRegistered();
  EXPECT_EQ(std::string::npos, Output("parlavod.err").find("SIPAPI")) << "the failover is quiet\n"
                                                                      << Output("parlavod.err");
  CallGetsThrough();
}

// "localhost" comes from the hosts file, with the system's resolver and
// with a DNS server that does not know it.
TEST_F(SipProviderNameTest, RegistrarNamedInTheHostsFileIsReached) {
  for (const bool ownServer : {false, true}) {
    SCOPED_TRACE(ownServer ? "sip_dns_server set" : "the system's resolver");
    if (ownServer) ServeZone({"host-record=elsewhere.example,127.0.0.9"});
    Config({{"sip_registrar", "sip:localhost:" + Port(proxy_->Port())}});
    StartRegistered();
    ASSERT_EQ(0, StopDaemon()) << Output("parlavod.err");
    EXPECT_EQ(std::string::npos, Output("parlavod.err").find("SIPAPI")) << Output("parlavod.err");
  }
}

TEST_F(SipProviderNameTest, RegistrarAtAnIpv6AddressRegistersAndTakesACall) {
  proxy_->Stop();
  proxy_->ListenOn("::1");
  ASSERT_TRUE(proxy_->Start(kSipPassword, proxy_->Port())) << proxy_->Log();
  Config({{"sip_registrar", "sip:[::1]:" + Port(proxy_->Port())}, {"sip_local_address", "::1"}});
  StartRegistered();
  EXPECT_NE(std::string::npos, Field(proxy_->Events("REGISTER").back(), "contact").find("[::1]")) << proxy_->Log();
  const std::string voice = NoiseBytes(3, 22);
  Baresip& caller = Agent("0891234567", voice, false, "pcma", "::1");
  caller.Dial("sip:1234567@[::1]:" + Port(proxy_->Port()));
  ASSERT_TRUE(caller.WaitEvent("CALL_ESTABLISHED", 10s)) << Output("parlavod.err") << proxy_->Log() << caller.Output();
  ASSERT_TRUE(caller.WaitEvent("CALL_CLOSED", 15s));
  ASSERT_TRUE(WaitForFile("CALL0001.ALW")) << Output("parlavod.err");
  EXPECT_TRUE(IsStretchOf(voice, ReadFile(Data("CALL0001.ALW")))) << "the caller's voice was not recorded";
}

}  // namespace
}  // namespace parlavo::e2e
