// Registration time of the SIP line against kamailio on 127.0.0.1, from
// opening the line to "registered" (name look-up at a dnsmasq of its own,
// connection, for TLS the handshake with the certificate check against a
// CA made here, REGISTER, 401, REGISTER, 200), over TLS and, to compare,
// over TCP and UDP. Prints its figures; asserts nothing.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/sip_harness.h"
#include "tests/sip/sip_line_fixture.h"
#include "tests/support/dns_server.h"
#include "tests/support/test_ca.h"

namespace {

using namespace parlavo;
using namespace std::chrono;
namespace fs = std::filesystem;

constexpr int kRounds = 20;

// Nearest rank by truncation. With 20 sorted times, p 0.5 takes index 9 (0.5 × 19 = 9.5,
// truncated), p 0.9 takes index 17 and p 1.0 takes the last. An empty list gives 0 instead of
// being indexed.
double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

// Milliseconds from opening the line with `settings` to its registration;
// -1 when it did not register within ten seconds.
double RegistrationMs(const test::TempWorkDir& dir, const std::string& settings) {
  // Each round rewrites the configuration and the password file in the same directory and opens a
  // new line, so no round reuses a line.
  dir.Write("PARLAVO.CFG",
            settings + "com_device=4\nsip_user=parlavo\nsip_local_port=0\nsip_local_address=127.0.0.1\n");
  std::ofstream(dir.path() / "sip.pwd") << e2e::kSipPassword << "\n";
  fs::permissions(dir.path() / "sip.pwd", fs::perms::owner_read | fs::perms::owner_write);
  sip::test::LineEvents events;
  auto line = std::make_unique<sip::SipLine>(sip::test::IdleEngineLink());
  events.line = line.get();
  // The clock starts before LineOpen, so the name look-up, connection, any handshake and both
  // REGISTERs are counted.
  const auto start = steady_clock::now();
  // A nonzero return from LineOpen counts as a failed round, just like a timeout.
  if (line->LineOpen([&](engine::CallId call, int code, const void* payload) { events.Record(call, code, payload); }) != 0) return -1;
  std::unique_lock lock(events.mutex);
  // The predicate is checked again on every wake-up under events.mutex. The wait returns false
  // only when no line starting with "up" was recorded within ten seconds.
  const bool up = events.changed.wait_for(lock, 10s, [&] {
    return std::any_of(events.lines.begin(), events.lines.end(),
                       [](const std::string& l) { return l.starts_with("up"); });
  });
  const double ms = duration<double, std::milli>(steady_clock::now() - start).count();
  // The lock is released before the line is closed, so events.mutex is free while the line shuts
  // down.
  lock.unlock();
  line->LineClose();
  return up ? ms : -1;
}

}  // namespace

int main() {
  test::TempWorkDir dir;
  test::TestCa ca(dir.path() / "ca", "Parlavo Bench Root CA");
  if (!ca.Create()) {
    std::fprintf(stderr, "openssl failed:\n%s", ca.Errors().c_str());
    return 1;
  }
  const test::TestCa::Issued issued = ca.Issue("provider.example");
  // Kamailio serves a certificate for provider.example issued by the CA made here, and it neither
  // asks for nor checks client certificates.
  std::ofstream(dir.path() / "tls.cfg") << "[server:default]\nmethod = TLSv1.2+\nverify_certificate = no\n"
                                        << "require_certificate = no\ncertificate = " << issued.certificate.string()
                                        << "\nprivate_key = " << issued.key.string() << "\n";
  e2e::Kamailio kamailio(dir.path() / "kamailio", "parlavo");
  kamailio.UseTls(dir.path() / "tls.cfg");
  test::TestDnsServer dns(dir.path() / "dns", {"host-record=provider.example,127.0.0.1"});
  if (!kamailio.Start() || !dns.Start()) {
    std::fprintf(stderr, "kamailio or dnsmasq did not start\n%s", kamailio.Log().c_str());
    return 1;
  }
  // SSL_CERT_FILE names the root made here and SSL_CERT_DIR an empty folder, so the certificate
  // check can succeed only against this CA.
  setenv("SSL_CERT_FILE", ca.Root().c_str(), 1);
  fs::create_directories(dir.path() / "no-other-cas");
  setenv("SSL_CERT_DIR", (dir.path() / "no-other-cas").c_str(), 1);

  // The registrar is named by host, so every round includes a look-up. TLS uses kamailio's TLS
  // port, while TCP and UDP use its plain port.
  const std::string named = "sip_dns_server=" + dns.Address() + "\nsip_registrar=sip:provider.example:";
  const std::vector<std::pair<std::string, std::string>> transports = {
      {"tls", named + std::to_string(kamailio.TlsPort()) + "\nsip_transport=tls\n"},
      {"tcp", named + std::to_string(kamailio.Port()) + "\nsip_transport=tcp\n"},
      {"udp", named + std::to_string(kamailio.Port()) + "\nsip_transport=udp\n"},
  };
  std::printf("SIP registration time, open to registered, %d rounds each (ms)\n", kRounds);
  for (const auto& [name, settings] : transports) {
    std::vector<double> times;
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
      const double ms = RegistrationMs(dir, settings);
      if (ms < 0)
        ++failed;
      else
        times.push_back(ms);
    }
    // Percentiles cover only the rounds that registered. If every round failed, each figure prints
    // 0.
    std::printf("  %-3s  p50 %6.1f  p90 %6.1f  max %6.1f  failed %d\n", name.c_str(), Percentile(times, 0.5),
                Percentile(times, 0.9), Percentile(times, 1.0), failed);
  }
  return 0;
}
