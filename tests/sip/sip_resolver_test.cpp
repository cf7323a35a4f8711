// Finding the SIP server by name (RFC 3263) against a DNS server of the
// test's own (dnsmasq on 127.0.0.1): NAPTR for the line's transport, SRV in
// priority order, the name's own addresses, the hosts file first.

#include <gtest/gtest.h>

#include <fstream>

#include "sip/next_hops.h"
#include "sip/resolver.h"
#include "tests/support/dns_server.h"
#include "tests/support/temp_dir.h"

namespace parlavo::sip {
namespace {

class SipResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SRV for _sip._tcp lists sip2 (priority 20) before sip1 (priority 10), so any ordering in the
    // results must come from priority. sip2 has both an IPv4 and an IPv6 address.
    dns_ = std::make_unique<parlavo::test::TestDnsServer>(
        dir_.path() / "dns", std::vector<std::string>{
                                 "naptr-record=provider.example,10,10,S,SIP+D2T,,_sip._tcp.provider.example",
                                 "naptr-record=provider.example,20,10,S,SIPS+D2T,,_sips._tcp.provider.example",
                                 "srv-host=_sip._tcp.provider.example,sip2.provider.example,5071,20,0",
                                 "srv-host=_sip._tcp.provider.example,sip1.provider.example,5070,10,0",
                                 "srv-host=_sips._tcp.provider.example,tls.provider.example,5081,10,0",
                                 "host-record=sip1.provider.example,127.0.0.1",
                                 "host-record=sip2.provider.example,127.0.0.2,::1",
                                 "host-record=tls.provider.example,127.0.0.3",
                                 // NAPTR leads elsewhere than the usual SRV name.
                                 "naptr-record=odd.example,10,10,S,SIP+D2U,,_sip._udp.elsewhere.example",
                                 "srv-host=_sip._udp.elsewhere.example,sip1.provider.example,6000,10,0",
                                 "srv-host=_sip._udp.srv-only.example,sip1.provider.example,5090,10,0",
                                 "host-record=srv-only.example,127.0.0.8",
                                 "host-record=plain.example,127.0.0.9",
                             });
    // Without dnsmasq the test is skipped rather than failed.
    if (!dns_->Start()) GTEST_SKIP() << "dnsmasq is not installed (scripts/install-deps.sh installs it)";
    // The hosts file mixes a comment line, an alias and a trailing comment with an IPv6 entry, so
    // parsing has to ignore comments and take every name on a line.
    std::ofstream(dir_.path() / "hosts") << "# the owner's names\n127.0.0.5  pbx.home  pbx # the PBX\n::1 pbx6.home\n";
  }
  // Each lookup goes to the test's DNS server and reads the test's hosts file.
  DnsLookup Lookup() const { return DnsLookup(dns_->Address(), (dir_.path() / "hosts").string()); }

  parlavo::test::TempWorkDir dir_;
  std::unique_ptr<parlavo::test::TestDnsServer> dns_;
};

TEST_F(SipResolverTest, NamesLeadToTheHopsRfc3263Gives) {
  struct Case {
    std::string hostPort;
    std::string transport;
    std::vector<SipHop> hops;
  };
  // "PBX:5070" resolving through the hosts entry shows that names are matched without regard to
  // case. A port in the string replaces the transport's default of 5060 or 5061.
  const std::vector<Case> cases = {
      // NAPTR, then SRV in priority order, each target's addresses.
      {"provider.example", "tcp", {{"127.0.0.1", 5070}, {"127.0.0.2", 5071}, {"::1", 5071}}},
      {"provider.example", "tls", {{"127.0.0.3", 5081}}},
      // No record for UDP, and the domain has no address of its own.
      {"provider.example", "udp", {}},
      {"odd.example", "udp", {{"127.0.0.1", 6000}}},
      // SRV without NAPTR; a port in the URI skips SRV.
      {"srv-only.example", "udp", {{"127.0.0.1", 5090}}},
      {"srv-only.example:5099", "udp", {{"127.0.0.8", 5099}}},
      // Neither: the name's address on the transport's default port.
      {"plain.example", "tcp", {{"127.0.0.9", 5060}}},
      {"plain.example", "tls", {{"127.0.0.9", 5061}}},
      // The hosts file comes before DNS.
      {"pbx.home", "udp", {{"127.0.0.5", 5060}}},
      {"PBX:5070", "udp", {{"127.0.0.5", 5070}}},
      {"pbx6.home", "udp", {{"::1", 5060}}},
      // Addresses are used as they are.
      {"[::1]:5070", "udp", {{"::1", 5070}}},
      {"192.0.2.7", "tls", {{"192.0.2.7", 5061}}},
      {"unknown.example", "udp", {}},
  };
  const DnsLookup dns = Lookup();
  for (const Case& c : cases) {
    const std::vector<SipHop> hops = ResolveSipHost(c.hostPort, c.transport, dns);
    std::string shown;
    for (const SipHop& hop : hops) shown += hop.address + ":" + std::to_string(hop.port) + " ";
    // On a mismatch, the message shows the hops actually returned and dnsmasq's log.
    EXPECT_EQ(c.hops, hops) << c.hostPort << " " << c.transport << " gave " << shown << "\n" << dns_->Log();
  }
}

TEST_F(SipResolverTest, NamesFromTheSystemGoThroughItsHostsFile) {
  // An empty server address uses the system's resolver and its own hosts file; the expected result
  // holds only 127.0.0.1.
  const DnsLookup system("");
  EXPECT_EQ((std::vector<SipHop>{{"127.0.0.1", 5070}}), ResolveSipHost("localhost:5070", "udp", system));
}

TEST_F(SipResolverTest, NextHopsRouteToEachServerInTurnAndKeepTheLocalFamily) {
  NextHops hops("sip:provider.example;transport=tcp", false, "tcp", dns_->Address());
  // An empty string from Resolve means success; otherwise it holds the problem text.
  ASSERT_EQ("", hops.Resolve()) << dns_->Log();
  EXPECT_EQ("provider.example", hops.Host());
  // Route gives the current hop as a loose-route URI with the transport parameter, and an IPv6
  // address goes in brackets.
  EXPECT_EQ("sip:127.0.0.1:5070;transport=tcp;lr", hops.Route());
  ASSERT_TRUE(hops.TryNext());
  EXPECT_EQ("sip:127.0.0.2:5071;transport=tcp;lr", hops.Route());
  ASSERT_TRUE(hops.TryNext());
  EXPECT_EQ("sip:[::1]:5071;transport=tcp;lr", hops.Route());
  // After the last hop, TryNext returns false and starts over at the first hop.
  EXPECT_FALSE(hops.TryNext()) << "none left";
  EXPECT_EQ("sip:127.0.0.1:5070;transport=tcp;lr", hops.Route()) << "the first again";

  // Keeping the IPv4 family drops ::1, and a fresh Resolve keeps applying that filter.
  hops.KeepFamilyOf("127.0.0.1");
  EXPECT_EQ((std::vector<std::string>{"127.0.0.1", "127.0.0.2"}), hops.Addresses());
  ASSERT_EQ("", hops.Resolve());
  EXPECT_EQ((std::vector<std::string>{"127.0.0.1", "127.0.0.2"}), hops.Addresses()) << "after a new look-up too";
}

TEST_F(SipResolverTest, ServersNamedByAddressAreLeftToTheStack) {
  NextHops registrar("sip:127.0.0.1:5060", false, "udp", dns_->Address());
  ASSERT_EQ("", registrar.Resolve());
  // A registrar named by address, with the second argument false, gets no Route. With it true, as
  // for the proxy below, an address still gets a Route, without a transport parameter.
  EXPECT_EQ("", registrar.Route());
  NextHops proxy("sip:[::1]:5062", true, "tcp", dns_->Address());
  ASSERT_EQ("", proxy.Resolve());
  EXPECT_EQ("sip:[::1]:5062;lr", proxy.Route());
}

TEST_F(SipResolverTest, UnknownNamesAndBadServersAreNamedInTheProblem) {
  NextHops unknown("sip:unknown.example", false, "udp", dns_->Address());
  const std::string problem = unknown.Resolve();
  // The problem text names both the unknown host and the DNS server that was asked.
  EXPECT_NE(std::string::npos, problem.find("\"unknown.example\" cannot be found")) << problem;
  EXPECT_NE(std::string::npos, problem.find(dns_->Address())) << problem;
  // A DNS server value that is not an address is reported under its setting name, sip_dns_server.
  NextHops badServer("sip:provider.example", false, "udp", "dns.example");
  EXPECT_NE(std::string::npos, badServer.Resolve().find("is no address (sip_dns_server)"));
}

}  // namespace
}  // namespace parlavo::sip
