// The SIP line over TLS against kamailio's TLS module: certificates from a
// CA made by the test (trusted through SSL_CERT_FILE, never this machine's
// store), chosen by kamailio by the name the line sends (SNI). A trusted
// certificate with the right name registers and calls get through; each
// refusal names its reason and the certificate's subject.

#include <cstdlib>

#include "tests/e2e/sip_harness.h"
#include "tests/support/dns_server.h"
#include "tests/support/test_ca.h"

namespace parlavo::e2e {
namespace {

// Turns the harness's kamailio into a TLS server: SetUp issues the certificates, writes one TLS
// profile per served name, restarts the proxy on that file, starts a DNS server that resolves
// every name to loopback, and limits the trust store to the test root before any test starts the
// daemon.
class SipTlsTest : public SipE2eTest {
 protected:
  void SetUp() override {
    SipE2eTest::SetUp();
    // A skipped or failed base SetUp leaves no proxy worth reconfiguring, so no CA or DNS work is
    // done then.
    if (IsSkipped() || HasFatalFailure()) return;
    const fs::path dir = root_.path() / "tls";
    test::TestCa ca(dir / "ca", "Parlavo Test Root CA");
    // Only the root of `ca` reaches SSL_CERT_FILE, so certificates from this second CA have no
    // trusted issuer; it backs the unknown-ca case.
    test::TestCa stranger(dir / "stranger", "Parlavo Stranger CA");
    ASSERT_TRUE(ca.Create() && stranger.Create()) << ca.Errors() << stranger.Errors();
    // The name a client asks for, and the certificate kamailio shows it.
    const std::vector<std::pair<std::string, test::TestCa::Issued>> served = {
        {"provider.example", ca.Issue("provider.example")},
        {"proxy.example", ca.Issue("proxy.example")},
        {"unknown-ca.example", stranger.Issue("unknown-ca.example")},
        {"wrong-name.example", ca.Issue("someone-else.example")},
        {"expired.example", ca.Issue("expired.example", "20200101000000Z", "20200102000000Z")},
        {"future.example", ca.Issue("future.example", "20400101000000Z", "20410101000000Z")},
    };
    // No profile names registrar.example either, so a client asking for that name is also shown
    // this certificate.
    const test::TestCa::Issued nameless = ca.Issue("default.example");  // for a client that names no server
    std::ofstream tls(dir / "tls.cfg");
    // Every profile turns verification off, so kamailio never asks the line for a certificate of
    // its own; only the line checks certificates.
    tls << "[client:default]\nverify_certificate = no\nrequire_certificate = no\n"
        << "[server:default]\n"
        << Profile(nameless);
    std::vector<std::string> zone;
    for (const auto& [name, issued] : served) {
      // An empty path means issuing failed; stopping here keeps kamailio from loading a profile
      // without a certificate.
      ASSERT_FALSE(issued.certificate.empty()) << ca.Errors() << stranger.Errors();
      tls << "[server:any]\nserver_name = " << name << "\n" << Profile(issued);
      zone.push_back("host-record=" + name + ",127.0.0.1");
    }
    tls.close();
    // The proxy is restarted on its old port only after tls.cfg is closed, so kamailio reads the
    // whole file and the plain-port URIs stay valid.
    proxy_->Stop();
    proxy_->UseTls(dir / "tls.cfg");
    ASSERT_TRUE(proxy_->Start(kSipPassword, proxy_->Port())) << proxy_->Log();
    dns_ = std::make_unique<test::TestDnsServer>(root_.path() / "dns", zone);
    ASSERT_TRUE(dns_->Start()) << "dnsmasq did not start (scripts/install-deps.sh installs it)";
    fs::create_directories(dir / "no-other-cas");
    // The trust store holds only the test root, and SSL_CERT_DIR points at an empty directory, so
    // no system CA can vouch for any of these certificates.
    setenv("SSL_CERT_FILE", ca.Root().c_str(), 1);
    setenv("SSL_CERT_DIR", (dir / "no-other-cas").c_str(), 1);
    Config({{"sip_transport", "tls"}, {"sip_dns_server", dns_->Address()}});
  }
  void TearDown() override {
    // The variables are removed after the base teardown so they do not carry over into later tests
    // in this process.
    SipE2eTest::TearDown();
    unsetenv("SSL_CERT_FILE");
    unsetenv("SSL_CERT_DIR");
  }
  // Each profile ends in a blank line that keeps it apart from the next section; TLSv1.2+ accepts
  // version 1.2 and later.
  static std::string Profile(const test::TestCa::Issued& issued) {
    return "method = TLSv1.2+\nverify_certificate = no\nrequire_certificate = no\ncertificate = " +
           issued.certificate.string() + "\nprivate_key = " + issued.key.string() + "\n\n";
  }
  // This hides the base At and uses the TLS port: with a TLS port of 5061, "provider.example"
  // gives "sip:provider.example:5061".
  std::string At(const std::string& name) const { return "sip:" + name + ":" + std::to_string(proxy_->TlsPort()); }

  std::unique_ptr<test::TestDnsServer> dns_;
};

TEST_F(SipTlsTest, TrustedCertificateWithTheRightNameRegistersAndACallGetsThrough) {
  Config({{"sip_registrar", At("provider.example")}});
  StartRegistered();
  // The Contact of the last REGISTER must ask for TLS, because that is how kamailio reaches the
  // line for incoming calls.
  EXPECT_NE(std::string::npos, Field(proxy_->Events("REGISTER").back(), "contact").find("transport=tls"))
      << proxy_->Log();
  EXPECT_EQ(std::string::npos, Output("parlavod.err").find("SIPAPI")) << Output("parlavod.err");
  // kamailio brings the call to the line's Contact over TLS.
  const std::string voice = NoiseBytes(3, 31);
  Baresip& caller = Agent("0891234567", voice);
  // The caller dials the plain port through the base At; only the leg from kamailio to the line
  // runs over TLS.
  caller.Dial(SipE2eTest::At("1234567"));
  ASSERT_TRUE(caller.WaitEvent("CALL_ESTABLISHED", 10s)) << Output("parlavod.err") << proxy_->Log();
  ASSERT_TRUE(caller.WaitEvent("CALL_CLOSED", 15s));
  ASSERT_TRUE(WaitForFile("CALL0001.ALW")) << Output("parlavod.err");
  EXPECT_TRUE(IsStretchOf(voice, ReadFile(Data("CALL0001.ALW")))) << "the caller's voice was not recorded";
}

// The outbound proxy's certificate shows the proxy's name; kamailio has
// none for the registrar's (asked for it, it shows default.example).
TEST_F(SipTlsTest, OutboundProxyIsCheckedAgainstItsOwnName) {
  // Registration succeeds only if the certificate is checked against proxy.example, the host
  // actually connected to, since registrar.example would be shown default.example.
  Config({{"sip_registrar", "sip:registrar.example"}, {"sip_outbound_proxy", At("proxy.example")}});
  StartRegistered();
  EXPECT_EQ(std::string::npos, Output("parlavod.err").find("SIPAPI")) << Output("parlavod.err");
}

TEST_F(SipTlsTest, EachRefusalNamesItsReasonAndTheCertificate) {
  struct Case {
    std::string registrar;
    std::string proxy;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {At("unknown-ca.example"),
       "",
       {"The registrar " + At("unknown-ca.example") + " was reached, but its certificate was refused: unknown CA",
        "\"CN=unknown-ca.example\"", "comes from \"CN=Parlavo Stranger CA\"", "update-ca-certificates"}},
      {At("wrong-name.example"),
       "",
       {"name mismatch", "\"CN=someone-else.example\" is made out for someone-else.example, not for wrong-name.example",
        "sip_registrar"}},
      {At("expired.example"), "", {"expired: the certificate \"CN=expired.example\" expired on 2020-01-02 00:00 UTC"}},
      {At("future.example"),
       "",
       {"not yet valid: the certificate \"CN=future.example\" is valid only from 2040-01-01 00:00 UTC",
        "date and time"}},
      {"sip:provider.example",
       At("expired.example"),
       {"The outbound proxy " + At("expired.example") + " was reached, but its certificate was refused: expired"}},
  };
  // The password is set once, and each case below starts and stops the daemon with its own Config.
  ASSERT_EQ(0, SetSipPassword(kSipPassword, Data("")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.registrar + " " + c.proxy);
    Config({{"sip_registrar", c.registrar}, {"sip_outbound_proxy", c.proxy}});
    // The error output keeps growing across cases, so each case reads only what follows this
    // offset.
    const size_t before = Output("parlavod.err").size();
    StartDaemon();
    ASSERT_TRUE(WaitUntil([&] { return Output("parlavod.err").find("refused", before) != std::string::npos; }, 15s))
        << Output("parlavod.err");
    ASSERT_EQ(0, StopDaemon());
    const std::string said = Output("parlavod.err").substr(before);
    for (const std::string& piece : c.shown) EXPECT_NE(std::string::npos, said.find(piece)) << piece << "\n" << said;
    // A refusal must show its certificate reason and must not also report "Protocol error".
    EXPECT_EQ(std::string::npos, said.find("Protocol error")) << said;
  }
  // kamailio logged no REGISTER in any case, so each refused connection was dropped before a
  // request was sent.
  EXPECT_TRUE(proxy_->Events("REGISTER").empty()) << "no registration passed a refused certificate";
}

}  // namespace
}  // namespace parlavo::e2e
