// The SIP line behind a home router's NAT, in network namespaces of the
// test's own: "home" holds parlavod at 10.77.0.2, "router" masquerades it to
// 198.18.77.1 and forgets a UDP binding after 30 s without traffic, "wan"
// holds kamailio (which stores the address registrations come from, as
// providers do), coturn as STUN server and baresip as the caller. Needs root
// for the namespaces; skipped with a message where they cannot be made.

#include <fcntl.h>
#include <sched.h>

#include "tests/e2e/sip_harness.h"

namespace parlavo::e2e {
namespace {

// Builds a three-namespace network in which parlavod sits behind a masquerading router that
// forgets idle UDP bindings, and checks that its SIP line stays reachable. NatNetwork creates the
// namespaces, veth links, addresses, router sysctls and nft masquerade rule, and removes them
// again; it also runs work inside a chosen namespace on a short-lived thread. StunServer runs
// coturn in the wan. The fixture skips when tools, root or namespaces are missing. The test
// registers once, stays quiet for over three binding lifetimes, then expects an incoming call to
// connect and record the caller's audio, with the welcome text heard and STUN traffic counted at
// the router.
constexpr const char* kHomeAddress = "10.77.0.2";
constexpr const char* kRouterInside = "10.77.0.1";
constexpr const char* kRouterOutside = "198.18.77.1";
constexpr const char* kWanAddress = "198.18.77.2";
// Used both for the router's two UDP conntrack timeouts and for the test's quiet wait of
// kBindingSeconds * 3 + 10 = 100 s.
constexpr int kBindingSeconds = 30;

// Three namespaces joined by two veth pairs, named after this process so
// that runs side by side do not meet; all removed again by the destructor.
class NatNetwork {
 public:
  // The pid becomes the suffix of every namespace and interface name, so "pvnat-home-4711" belongs
  // to process 4711; RemoveLeftovers reads this suffix back after the last dash.
  explicit NatNetwork(const fs::path& dir) : dir_(dir), tag_(std::to_string(getpid())) {}
  ~NatNetwork() {
    // Only namespaces recorded in made_ are deleted, so a partial Make still cleans up what it did
    // create.
    for (const std::string& name : made_) Run({"ip", "netns", "delete", name});
  }

  std::string Home() const { return "pvnat-home-" + tag_; }
  std::string Router() const { return "pvnat-rtr-" + tag_; }
  std::string Wan() const { return "pvnat-wan-" + tag_; }

  // Namespaces of runs that were killed before they could remove them.
  void RemoveLeftovers() {
    std::error_code error;
    // The error_code overload makes a missing /run/netns yield no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator("/run/netns", error)) {
      const std::string name = entry.path().filename().string();
      const size_t dash = name.rfind('-');
      if (!name.starts_with("pvnat-") || dash == std::string::npos) continue;
      const std::string pid = name.substr(dash + 1);
      // A leftover is deleted only when its suffix is all digits and no /proc entry exists for
      // that pid; "pvnat-rtr-4711" with no /proc/4711 goes, while a namespace of a live run stays.
      if (pid.find_first_not_of("0123456789") == std::string::npos && !fs::exists("/proc/" + pid))
        Run({"ip", "netns", "delete", name});
    }
  }

  // Empty when the network is up, else what failed.
  std::string Make() {
    RemoveLeftovers();
    for (const std::string& name : {Home(), Router(), Wan()}) {
      if (!Run({"ip", "netns", "add", name})) return "ip netns add " + name + " failed: " + Errors();
      // Recorded right after a successful add, before the loopback step, so a failing loopback
      // still leaves the namespace for the destructor to remove.
      made_.push_back(name);
      if (!Run({"ip", "-n", name, "link", "set", "lo", "up"})) return "no loopback in " + name + ": " + Errors();
    }
    const std::string home = "vh" + tag_, inside = "vi" + tag_, outside = "vo" + tag_, wan = "vw" + tag_;
    // Order matters: the veth pairs must exist before addresses go on them, and the home link must
    // be up before its default route via the router can be added. The sysctl enables forwarding
    // and sets both UDP conntrack timeouts, so a binding idle for kBindingSeconds is forgotten.
    const std::vector<std::vector<std::string>> steps = {
        {"ip", "link", "add", home, "netns", Home(), "type", "veth", "peer", "name", inside, "netns", Router()},
        {"ip", "link", "add", wan, "netns", Wan(), "type", "veth", "peer", "name", outside, "netns", Router()},
        {"ip", "-n", Home(), "addr", "add", std::string(kHomeAddress) + "/24", "dev", home},
        {"ip", "-n", Router(), "addr", "add", std::string(kRouterInside) + "/24", "dev", inside},
        {"ip", "-n", Router(), "addr", "add", std::string(kRouterOutside) + "/24", "dev", outside},
        {"ip", "-n", Wan(), "addr", "add", std::string(kWanAddress) + "/24", "dev", wan},
        {"ip", "-n", Home(), "link", "set", home, "up"},
        {"ip", "-n", Router(), "link", "set", inside, "up"},
        {"ip", "-n", Router(), "link", "set", outside, "up"},
        {"ip", "-n", Wan(), "link", "set", wan, "up"},
        {"ip", "-n", Home(), "route", "add", "default", "via", kRouterInside},
        // The wan knows no way back to 10.77.0.0/24: only what the router masquerades comes home.
        {"ip", "netns", "exec", Router(), "sysctl", "-q", "-w", "net.ipv4.ip_forward=1",
         "net.netfilter.nf_conntrack_udp_timeout=" + std::to_string(kBindingSeconds),
         "net.netfilter.nf_conntrack_udp_timeout_stream=" + std::to_string(kBindingSeconds)},
    };
    // The first failing step aborts Make with its command line and stderr; the namespaces already
    // made stay listed for the destructor.
    for (const auto& step : steps)
      if (!Run(step)) return Join(step) + " failed: " + Errors();
    const fs::path rules = dir_ / "router.nft";
    std::ofstream(rules) << "table ip nat {\n  chain postrouting {\n    type nat hook postrouting priority srcnat;\n"
                         << "    oifname \"" << outside << "\" masquerade\n  }\n}\n";
    if (!Run({"ip", "netns", "exec", Router(), "nft", "-f", rules.string()})) return "nft failed: " + Errors();
    return {};
  }

  // Counts the UDP packets the router forwards to `port` (CountedPackets).
  bool CountForwardedTo(int port) {
    // Adds a table "probe" with a forward-hook counter for UDP to `port`. It must be set up before
    // the traffic, and it returns whether nft succeeded.
    return Run({"ip", "netns", "exec", Router(), "nft", "add table ip probe { chain forward { type filter hook forward "
                "priority filter; udp dport " + std::to_string(port) + " counter; }; }"});
  }
  int CountedPackets() {
    if (!Run({"ip", "netns", "exec", Router(), "nft", "list", "table", "ip", "probe"})) return -1;
    // Run sends the child's stdout to net.out. The number after the first "packets " is parsed, so
    // "counter packets 3 bytes 240" gives 3. The result is -1 when the listing fails or has no
    // counter.
    const std::string listing = ReadAll(dir_ / "net.out");
    const size_t at = listing.find("packets ");
    return at == std::string::npos ? -1 : std::atoi(listing.c_str() + at + 8);
  }

  // Runs `work` on a thread inside the namespace `name`: the processes it
  // starts and the sockets it opens belong to that namespace.
  void In(const std::string& name, const std::function<void()>& work) {
    // setns switches only the calling thread, so a separate thread keeps the main thread in its
    // own namespace. Children started by `work` inherit the thread's namespace. The join keeps the
    // captured references valid until `work` is done.
    std::thread([&] {
      const int fd = open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
      const bool entered = fd >= 0 && setns(fd, CLONE_NEWNET) == 0;
      if (fd >= 0) close(fd);
      if (entered) work();
      else ADD_FAILURE() << "cannot enter " << name;
    }).join();
  }

 private:
  bool Run(const std::vector<std::string>& argv) {
    std::vector<std::string> command = argv;
    // An empty path from Which means the program was not found, which counts as failure.
    command[0] = Which(command[0]);
    if (command[0].empty()) return false;
    // Old outputs are removed so that Errors and CountedPackets read only this command's output.
    fs::remove(dir_ / "net.out");
    fs::remove(dir_ / "net.err");
    Child child(command, dir_ / "net", dir_.string());
    // Success means exit status 0 within 20 s.
    return child.WaitExit(20s) == 0;
  }
  std::string Errors() const { return ReadAll(dir_ / "net.err"); }
  static std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
  }

  fs::path dir_;
  std::string tag_;
  std::vector<std::string> made_;
};

// coturn as a plain STUN server on one UDP port.
class StunServer {
 public:
  explicit StunServer(const fs::path& dir) : dir_(dir) {}
  ~StunServer() {
    process_.Kill(SIGTERM);
    process_.WaitExit(5s);
  }
  bool Start(const std::string& address) {
    // Start returns whether a UDP socket on address:port is taken within 10 s, which shows that
    // coturn is listening.
    port_ = FreePort();
    fs::create_directories(dir_);
    process_ = Child({Which("turnserver"), "-n", "--stun-only", "--no-cli", "--no-tcp", "--no-tls", "--no-dtls",
                      "--listening-ip", address, "--listening-port", std::to_string(port_), "--log-file", "stdout",
                      "--simple-log", "--pidfile", (dir_ / "turnserver.pid").string(), "--userdb",
                      (dir_ / "turndb").string()},
                     dir_ / "turnserver", dir_.string());
    return WaitUntil([&] { return PortTaken(SOCK_DGRAM, port_, address); }, 10s);
  }
  int Port() const { return port_; }
  std::string Log() const { return ReadAll(dir_ / "turnserver.out"); }

 private:
  fs::path dir_;
  int port_ = 0;
  Child process_;
};

class SipBehindNatTest : public E2eTest {
 protected:
  void SetUp() override {
    // These checks come before E2eTest::SetUp, so a skip here leaves nothing to tear down.
    for (const char* program : {"ip", "nft", "kamailio", "baresip", "turnserver"})
      if (Which(program).empty()) GTEST_SKIP() << program << " is not installed (scripts/install-deps.sh installs it)";
    if (geteuid() != 0) GTEST_SKIP() << "the NAT test makes network namespaces and needs root";
    E2eTest::SetUp();
    // The network is held in a local first, so a failed Make destroys it and its namespaces.
    // network_ is set only on success, and TearDown returns early when it is null.
    auto network = std::make_unique<NatNetwork>(root_.path());  // removes what it made when skipped
    if (const std::string problem = network->Make(); !problem.empty())
      GTEST_SKIP() << "network namespaces cannot be made here: " << problem;
    network_ = std::move(network);
  }
  void TearDown() override {
    if (!network_) return;
    // The base teardown runs inside home, where parlavod was started, before the wan processes are
    // stopped.
    network_->In(network_->Home(), [&] { E2eTest::TearDown(); });
    network_->In(network_->Wan(), [&] {
      // The caller goes first, then the STUN server, then the proxy; all are destroyed inside the
      // wan, where they run.
      caller_.reset();
      stun_.reset();
      proxy_.reset();
    });
    network_.reset();
  }

  std::unique_ptr<NatNetwork> network_;
  std::unique_ptr<Kamailio> proxy_;
  std::unique_ptr<StunServer> stun_;
  std::unique_ptr<Baresip> caller_;
};

TEST_F(SipBehindNatTest, LineStaysReachableThroughTheRoutersBindingAndACallAfterLongQuietGetsThrough) {
  const std::string welcome = NoiseBytes(2.5, 5);
  WriteData("welcome.wav", WavOfLineBytes(welcome));
  const std::string voice = NoiseBytes(6, 13);
  const fs::path callerDir = root_.path() / "baresip";
  fs::create_directories(callerDir);
  std::ofstream(callerDir / "voice.wav", std::ios::binary) << WavOfLineBytes(voice);

  // An ASSERT inside the lambda only leaves the lambda; HasFatalFailure afterwards stops the test.
  network_->In(network_->Wan(), [&] {
    proxy_ = std::make_unique<Kamailio>(root_.path() / "kamailio", "parlavo", kWanAddress);
    ASSERT_TRUE(proxy_->Start()) << proxy_->Log();
    stun_ = std::make_unique<StunServer>(root_.path() / "coturn");
    ASSERT_TRUE(stun_->Start(kWanAddress)) << stun_->Log();
  });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(network_->CountForwardedTo(stun_->Port()));
  // With a 600 s expiry, a second REGISTER inside the quiet period would show that the
  // registration was renewed early.
  Config({{"com_device", "4"},
          {"sip_registrar", proxy_->Uri()},
          {"sip_user", "parlavo"},
          {"sip_local_port", "0"},
          {"sip_expiry", "600"},  // renewed only after nine minutes: the keep-alives alone hold the path
          {"sip_stun_server", std::string(kWanAddress) + ":" + std::to_string(stun_->Port())}});
  std::ofstream(root_.path() / "password.txt") << kSipPassword << "\n";
  network_->In(network_->Home(), [&] {
    // The shell passes the following arguments as $0, $1 and $2 and feeds the password file to
    // parlavod's stdin.
    Child setPassword({"/bin/sh", "-c",
                       "\"$0\" --data-dir \"$1\" --set-sip-password < \"$2\"", bin_ + "/parlavod", Data("").string(),
                       (root_.path() / "password.txt").string()},
                      root_.path() / "set-password", Home());
    ASSERT_EQ(0, setPassword.WaitExit(15s)) << Output("set-password.err");
    StartDaemon();
  });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(proxy_->WaitForEvents("REGISTER user=parlavo", 1, 20s)) << Output("parlavod.err") << proxy_->Log();
  // The REGISTER event must show the private home address, although the proxy sees the packet
  // arriving from the router's outside address.
  EXPECT_NE(std::string::npos, proxy_->Events("REGISTER user=parlavo")[0].find(kHomeAddress))
      << "the registration names its private Contact; kamailio keeps the address it came from";

  network_->In(network_->Wan(), [&] {
    caller_ = std::make_unique<Baresip>(callerDir, Baresip::Options{"0891234567",
                                                                    std::string(kWanAddress) + ":" +
                                                                        std::to_string(proxy_->Port()),
                                                                    (callerDir / "voice.wav").string(),
                                                                    false, "pcma", kSipPassword, kWanAddress});
    ASSERT_TRUE(caller_->Start()) << caller_->Output();
  });
  ASSERT_FALSE(HasFatalFailure());

  // More than three of the router's binding times without a call or a renewed registration.
  std::this_thread::sleep_for(std::chrono::seconds(kBindingSeconds * 3 + 10));
  // Exactly one REGISTER means that only keep-alives held the router's binding open.
  EXPECT_EQ(1u, proxy_->Events("REGISTER user=parlavo").size()) << "the path was held by keep-alives alone";

  caller_->Dial("sip:1234567@" + std::string(kWanAddress) + ":" + std::to_string(proxy_->Port()));
  ASSERT_TRUE(caller_->WaitEvent("CALL_ESTABLISHED", 15s)) << Output("parlavod.err") << proxy_->Log();
  ASSERT_TRUE(caller_->WaitEvent("CALL_CLOSED", 20s)) << "the caller hangs up when its voice ends";
  ASSERT_TRUE(WaitForFile("CALL0001.ALW", 15s)) << Output("parlavod.err");

  const std::string recorded = ReadFile(Data("CALL0001.ALW"));
  // 8000 bytes per second of line audio, so at least 16000 bytes must be recorded.
  EXPECT_GE(recorded.size(), 8000u * 2) << "the caller's last two seconds at least came through the router";
  EXPECT_TRUE(IsStretchOf(voice, recorded)) << recorded.size() << " recorded bytes are no stretch of the caller's voice";
  EXPECT_NE(std::string::npos, caller_->Heard().find(AsTheEngineCodesIt(welcome)))
      << "the caller did not hear the welcome text unchanged";
  // A positive counter shows that STUN requests passed the router's forward hook toward the STUN
  // port.
  EXPECT_GT(network_->CountedPackets(), 0) << "the line asked the STUN server through the router";
}

}  // namespace
}  // namespace parlavo::e2e
