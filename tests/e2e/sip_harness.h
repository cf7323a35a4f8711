#pragma once
// SIP calls end to end against peers that no one here wrote: Debian's
// kamailio as registrar and proxy, and baresip as the caller or the called
// party, both started on 127.0.0.1 on free ports per test.
//
// kamailio runs docs/kamailio.cfg: registrations in memory, digest
// credentials checked against one password, an "event: ..." line in its log
// for every REGISTER, INVITE, in-dialog request and failover (the tests read
// what happened on the wire from there). Calls to a number go to the
// contacts of the account, one after the other: a busy contact (486) passes
// the call to the next one.
//
// baresip plays a WAV file as its microphone (aufile), writes what it sends
// and hears to WAV files (sndfile), and is driven over its ctrl_tcp socket:
// JSON commands in netstrings, JSON events back.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "audio/g711.h"
#include "tests/e2e/e2e_harness.h"

namespace parlavo::e2e {

inline constexpr const char* kSipPassword = "secret";

// The line byte whose A-law value `sample` is (exact for samples that a
// G.711 decoder gave; others take the nearest code).
inline uint8_t LineByteOfDecoded(int16_t sample) {
  static const std::map<int16_t, uint8_t> inverse = [] {
    std::map<int16_t, uint8_t> m;
    for (int b = 0; b < 256; ++b) m[audio::AlawToLinear(static_cast<uint8_t>(b))] = static_cast<uint8_t>(b);
    return m;
  }();
  const auto it = inverse.find(sample);
  return it != inverse.end() ? it->second : audio::ReverseBits(audio::LinearToAlaw(sample));
}

// True when `recorded` is a stretch of `voice`, byte for byte; where it runs
// past the end of the voice it holds silence (baresip sends silence from
// the end of its file until the call ends).
inline bool IsStretchOf(const std::string& voice, const std::string& recorded) {
  constexpr size_t kPacket = 160;
  if (recorded.size() < kPacket) return false;
  const size_t at = voice.find(recorded.substr(0, kPacket));
  if (at == std::string::npos) return false;
  const size_t overlap = std::min(recorded.size(), voice.size() - at);
  return recorded.compare(0, overlap, voice, at, overlap) == 0 &&
         recorded.find_first_not_of('\xab', overlap) == std::string::npos;
}

// The line bytes the engine sends for a WAV file of the A-law values of
// `lineBytes`: its coder rounds some of them to the neighbouring code.
inline std::string AsTheEngineCodesIt(const std::string& lineBytes) {
  std::string coded;
  for (char b : lineBytes)
    coded += static_cast<char>(audio::ReverseBits(audio::LinearToAlaw(audio::AlawToLinear(static_cast<uint8_t>(b)))));
  return coded;
}

// Length of the common start of two byte strings (a count, not the bytes,
// so that a failure does not print seconds of audio).
inline size_t CommonPrefix(const std::string& a, const std::string& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// Line bytes that are neither silence nor a tone, repeatable for a seed.
inline std::string NoiseBytes(double seconds, uint32_t seed) {
  std::string bytes;
  uint32_t state = seed;
  for (int i = 0; i < seconds * 8000; ++i) {
    state = state * 1103515245 + 12345;
    bytes += static_cast<char>(state >> 23);
  }
  return bytes;
}

// The path of a program on PATH or in the system directories ("" when none).
inline std::string Which(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(std::string(path ? path : "") + ":/usr/sbin:/sbin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return (fs::path(dir) / program).string();
  return "";
}

// True when something holds `port` on `address` (SOCK_DGRAM or SOCK_STREAM).
inline bool PortTaken(int type, int port, const std::string& address = "127.0.0.1") {
  sockaddr_storage a{};
  socklen_t length = sizeof(sockaddr_in);
  auto* v4 = reinterpret_cast<sockaddr_in*>(&a);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&a);
  if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<uint16_t>(port));
  } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(port));
    length = sizeof(sockaddr_in6);
  }
  const int fd = socket(a.ss_family, type, 0);
  const bool taken = bind(fd, reinterpret_cast<sockaddr*>(&a), length) != 0;
  close(fd);
  return taken;
}

template <typename Pred>
bool WaitUntil(Pred pred, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// kamailio as registrar and proxy on UDP and TCP of one port of `address`
// (127.0.0.1 unless a test's own network has another), with the
// configuration that docs/kamailio.cfg shows to users.
class Kamailio {
 public:
  static std::string ConfigFile() {
    const char* source = std::getenv("PARLAVO_SOURCE");
    return (fs::path(source ? source : ".") / "docs/kamailio.cfg").string();
  }

  Kamailio(const fs::path& dir, std::string accountUser, std::string address = "127.0.0.1")
      : dir_(dir), accountUser_(std::move(accountUser)), address_(std::move(address)) {}
  ~Kamailio() { Stop(); }

  // From the next start on, TLS too, on a port of its own: the TLS module
  // with `tlsConfig` (its certificates, chosen by the name a client asks
  // for), loaded ahead of docs/kamailio.cfg.
  void UseTls(const fs::path& tlsConfig) { tlsConfig_ = tlsConfig; }
  // From the next start on, on `address` ("127.0.0.1", "::1").
  void ListenOn(const std::string& address) { address_ = address; }

  // Starts on `port` (0: a free one), granting registrations of at most
  // `maxExpires` seconds; false when it did not come up.
  bool Start(const std::string& password = kSipPassword, int port = 0, int maxExpires = 3600) {
    port_ = port ? port : FreePort();
    fs::create_directories(dir_);
    const std::string listen = (address_.find(':') == std::string::npos ? address_ : "[" + address_ + "]") + ":";
    const std::string config = tlsConfig_.empty() ? ConfigFile() : WithTls();
    const std::string portText = std::to_string(port_);
    std::vector<std::string> argv{Which("setsid"), Which("kamailio"), "-f", config, "-DD", "-E", "-Y", dir_.string()};
    argv.insert(argv.end(), {"-w", dir_.string(), "-m", "32", "-M", "8", "-l", "udp:" + listen + portText, "-l",
                             "tcp:" + listen + portText, "-A", "ACCOUNT=\"" + accountUser_ + "\"", "-A",
                             "PASSWORD=\"" + password + "\"", "-A", "MAX_EXPIRES=" + std::to_string(maxExpires)});
    if (!tlsConfig_.empty()) {
      tlsPort_ = tlsPort_ ? tlsPort_ : FreePort();
      argv.insert(argv.end(), {"-l", "tls:" + listen + std::to_string(tlsPort_)});
    }
    // In a session of its own (setsid), so that Stop reaches every worker.
    process_ = Child(argv, dir_ / "kamailio", dir_.string());
    return WaitUntil(
        [&] {
          return Listening(SOCK_DGRAM, port_) && Listening(SOCK_STREAM, port_) &&
                 (!tlsPort_ || Listening(SOCK_STREAM, tlsPort_));
        },
        10s);
  }
  // Ends it with all its workers (some outlive the main process), and waits
  // until the port is free again.
  void Stop() {
    if (!process_.Running()) return;
    const pid_t group = process_.Pid();
    process_.Kill(SIGTERM);
    process_.WaitExit(5s);
    kill(-group, SIGKILL);
    WaitUntil(
        [&] {
          return !Listening(SOCK_DGRAM, port_) && !Listening(SOCK_STREAM, port_) &&
                 (!tlsPort_ || !Listening(SOCK_STREAM, tlsPort_));
        },
        5s);
  }

  int Port() const { return port_; }
  int TlsPort() const { return tlsPort_; }
  std::string Uri() const {
    const std::string host = address_.find(':') == std::string::npos ? address_ : "[" + address_ + "]";
    return "sip:" + host + ":" + std::to_string(port_);
  }
  std::string Log() const { return ReadAll(dir_ / "kamailio.err"); }
  // The event lines of the log that begin with `what` ("REGISTER", ...).
  std::vector<std::string> Events(const std::string& what) const {
    std::vector<std::string> found;
    for (const auto& line : Lines(Log()))
      if (const auto at = line.find("event: " + what + " "); at != std::string::npos) found.push_back(line.substr(at + 7));
    return found;
  }
  bool WaitForEvents(const std::string& what, size_t count, std::chrono::milliseconds limit) const {
    return WaitUntil([&] { return Events(what).size() >= count; }, limit);
  }

 private:
  bool Listening(int type, int port) const { return PortTaken(type, port, address_); }
  // A configuration that loads the TLS module, then docs/kamailio.cfg; its path.
  std::string WithTls() const {
    const fs::path file = dir_ / "kamailio-tls.cfg";
    std::ofstream(file) << "#!KAMAILIO\nenable_tls=yes\nloadmodule \"tls.so\"\nmodparam(\"tls\", \"config\", \""
                        << tlsConfig_.string() << "\")\nimport_file \"" << ConfigFile() << "\"\n";
    return file.string();
  }

  fs::path dir_;
  std::string accountUser_;
  std::string address_;
  fs::path tlsConfig_;
  int port_ = 0;
  int tlsPort_ = 0;
  Child process_;
};

// Value of "key=" in an event line ("" when absent).
inline std::string Field(const std::string& line, const std::string& key) {
  const auto at = line.find(key + "=");
  if (at == std::string::npos) return "";
  const auto start = at + key.size() + 1;
  return line.substr(start, line.find(' ', start) - start);
}

// A baresip user agent with one account, driven over ctrl_tcp.
class Baresip {
 public:
  struct Options {
    std::string user;               // SIP user (a number for callers)
    std::string registrar;          // "127.0.0.1:port" of kamailio
    std::string voice;              // WAV file played as the microphone
    bool registers = false;         // registers and answers calls by itself
    std::string codecs = "pcma";    // audio codecs offered
    std::string password = kSipPassword;
    std::string address = "127.0.0.1";  // another loopback address is another host
    std::string accountParams{};        // further parameters of the account (";regq=0.1")
    bool messageLamp = false;           // subscribes to its account's message-summary (module mwi)
  };

  Baresip(const fs::path& dir, Options options) : dir_(dir), options_(std::move(options)) {}
  ~Baresip() { Stop(); }

  bool Start() {
    fs::create_directories(dir_ / "rec");
    controlPort_ = FreePort();
    const bool v6 = options_.address.find(':') != std::string::npos;
    std::ofstream(dir_ / "config") << "poll_method epoll\n"
                                   << "sip_listen " << (v6 ? "[" + options_.address + "]" : options_.address) << ":0\n"
                                   << "net_interface " << options_.address << "\n"
                                   << "call_local_timeout 60\n"
                                   << "audio_source aufile," << options_.voice << "\n"
                                   << "audio_player aubridge,nowhere\naudio_alert aubridge,nowhere\n"
                                   << "ausrc_srate 8000\nauplay_srate 8000\nausrc_channels 1\nauplay_channels 1\n"
                                   << "jitter_buffer_delay 1-10\n"
                                   << "module_path /usr/lib/baresip/modules\n"
                                   << "module g711.so\nmodule g722.so\nmodule aufile.so\nmodule aubridge.so\n"
                                   << "module sndfile.so\nmodule_tmp account.so\n"
                                   << "module_app menu.so\nmodule_app ctrl_tcp.so\n"
                                   << (options_.messageLamp ? "module_app mwi.so\n" : "")
                                   << "ctrl_tcp_listen 127.0.0.1:" << controlPort_ << "\n"
                                   << "snd_path " << (dir_ / "rec").string() << "\n";
    std::ofstream(dir_ / "accounts") << "<sip:" << options_.user << "@" << options_.registrar
                                     << ">;auth_pass=" << options_.password << ";audio_codecs=" << options_.codecs
                                     << (options_.registers ? ";answermode=auto;regint=60" : ";regint=0")
                                     << (options_.messageLamp ? ";mwi=yes" : "") << options_.accountParams << "\n";
    process_ = Child({Which("baresip"), "-f", dir_.string()}, dir_ / "baresip", dir_.string());
    if (!WaitUntil([&] { return Connect(); }, 10s)) return false;
    reader_ = std::thread([this] { Read(); });
    return true;
  }
  void Stop() {
    if (process_.Running()) {
      process_.Kill(SIGTERM);
      process_.WaitExit(5s);
    }
    Disconnect();
  }
  // Ends the program at once, as a caller whose network vanishes.
  void Vanish() {
    process_.Kill(SIGKILL);
    process_.WaitExit(5s);
    Disconnect();
  }

  void Command(const std::string& command, const std::string& params = "") {
    const std::string json = R"({"command":")" + command + R"(","params":")" + params + R"(","token":"t"})";
    const std::string netstring = std::to_string(json.size()) + ":" + json + ",";
    (void)!send(socket_, netstring.data(), netstring.size(), MSG_NOSIGNAL);
  }
  void Dial(const std::string& uri) { Command("dial", uri); }
  void HangUp() { Command("hangup"); }
  void SendDigits(const std::string& digits) { Command("sndcode", digits); }

  // Waits for an event of `type` not waited for before; its JSON text.
  std::optional<std::string> WaitEvent(const std::string& type, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    std::optional<std::string> found;
    changed_.wait_for(lock, limit, [&] {
      for (auto it = events_.begin(); it != events_.end(); ++it)
        if (it->find(R"("type":")" + type + R"(")") != std::string::npos) {
          found = *it;
          events_.erase(events_.begin(), it + 1);
          return true;
        }
      return false;
    });
    return found;
  }

  // What baresip sent and heard in its last call, as line bytes.
  std::string Sent() const { return Recording("enc"); }
  std::string Heard() const { return Recording("dec"); }
  std::string Output() const { return ReadAll(dir_ / "baresip.out"); }

 private:
  bool Connect() {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(controlPort_));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return true;
    close(socket_);
    socket_ = -1;
    return false;
  }
  void Disconnect() {
    if (socket_ >= 0) shutdown(socket_, SHUT_RDWR);
    if (reader_.joinable()) reader_.join();
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
  }
  // Splits the stream into netstrings and keeps the events.
  void Read() {
    std::string buffer;
    char chunk[4096];
    for (ssize_t n; (n = recv(socket_, chunk, sizeof chunk, 0)) > 0;) {
      buffer.append(chunk, static_cast<size_t>(n));
      for (;;) {
        const auto colon = buffer.find(':');
        if (colon == std::string::npos) break;
        const size_t length = std::stoul(buffer.substr(0, colon));
        if (buffer.size() < colon + 1 + length + 1) break;
        const std::string message = buffer.substr(colon + 1, length);
        buffer.erase(0, colon + 1 + length + 1);
        if (message.find(R"("event":true)") == std::string::npos) continue;
        std::lock_guard lock(mutex_);
        events_.push_back(message);
        changed_.notify_all();
      }
    }
  }
  // The newest sndfile dump of `kind`, each sample coded as a line byte.
  std::string Recording(const std::string& kind) const {
    fs::path newest;
    for (const auto& entry : fs::directory_iterator(dir_ / "rec"))
      if (entry.path().filename().string().ends_with("-" + kind + ".wav") &&
          (newest.empty() || entry.path().filename() > newest.filename()))
        newest = entry.path();
    const std::string wav = newest.empty() ? "" : ReadAll(newest);
    const auto data = wav.find("data");
    std::string bytes;
    for (size_t i = data == std::string::npos ? wav.size() : data + 8; i + 1 < wav.size(); i += 2) {
      const auto sample = static_cast<int16_t>(static_cast<uint8_t>(wav[i]) | static_cast<uint8_t>(wav[i + 1]) << 8);
      bytes += static_cast<char>(LineByteOfDecoded(sample));
    }
    return bytes;
  }

  fs::path dir_;
  Options options_;
  int controlPort_ = 0;
  int socket_ = -1;
  Child process_;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

// A WAV file whose samples are exactly the A-law values of `lineBytes`, so
// that coding them again gives the same bytes.
inline std::string WavOfLineBytes(const std::string& lineBytes) {
  std::vector<int16_t> samples;
  for (char b : lineBytes) samples.push_back(audio::AlawToLinear(static_cast<uint8_t>(b)));
  return test::Wav(8000, 1, 16, test::Pcm16(samples));
}

// Each test gets its own kamailio; parlavod (when a test starts it) uses the
// account `kAccount` on it, a SIP port of its own and the password set
// through --set-sip-password.
class SipE2eTest : public E2eTest {
 protected:
  static constexpr const char* kAccount = "parlavo";

  void SetUp() override {
    if (Which("kamailio").empty() || Which("baresip").empty())
      GTEST_SKIP() << "kamailio or baresip is not installed (scripts/install-deps.sh installs both)";
    E2eTest::SetUp();
    proxy_ = std::make_unique<Kamailio>(root_.path() / "kamailio", kAccount);
    ASSERT_TRUE(proxy_->Start()) << proxy_->Log();
    Config({{"com_device", "4"},
            {"sip_registrar", proxy_->Uri()},
            {"sip_user", kAccount},
            {"sip_local_address", "127.0.0.1"},
            {"sip_local_port", "0"},
            {"sip_expiry", "60"}});
  }
  void TearDown() override {
    agents_.clear();
    E2eTest::TearDown();
    proxy_.reset();
  }

  // parlavod --set-sip-password with the password on its standard input;
  // its exit status.
  int SetSipPassword(const std::string& password, const fs::path& dataDir) {
    const fs::path input = root_.path() / "password.txt";
    std::ofstream(input) << password << "\n";
    const std::string bin = bin_ + "/parlavod";
    std::vector<char*> args{const_cast<char*>(bin.c_str()), const_cast<char*>("--data-dir"),
                            const_cast<char*>(dataDir.c_str()), const_cast<char*>("--set-sip-password"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
    fs::remove(input);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // parlavod with the right password, registered at kamailio.
  void StartRegistered() {
    ASSERT_EQ(0, SetSipPassword(kSipPassword, Data("")));
    const size_t before = proxy_->Events("REGISTER").size();
    StartDaemon();
    ASSERT_TRUE(proxy_->WaitForEvents("REGISTER", before + 1, 15s)) << Output("parlavod.err") << proxy_->Log();
  }

  // A baresip that plays `voice` (line bytes) and calls or takes calls as `user`.
  Baresip& Agent(const std::string& user, const std::string& voice, bool registers = false,
                 const std::string& codecs = "pcma", const std::string& address = "127.0.0.1") {
    const fs::path dir = root_.path() / ("baresip-" + user + "-" + std::to_string(agents_.size()));
    fs::create_directories(dir);
    std::ofstream(dir / "voice.wav", std::ios::binary) << WavOfLineBytes(voice);
    agents_.push_back(std::make_unique<Baresip>(
        dir, Baresip::Options{user, "127.0.0.1:" + std::to_string(proxy_->Port()), (dir / "voice.wav").string(),
                              registers, codecs, kSipPassword, address}));
    const size_t registered = proxy_->Events("REGISTER user=" + user).size();
    EXPECT_TRUE(agents_.back()->Start()) << agents_.back()->Output();
    // It registers at once, often before the control socket is open.
    if (registers) {
      EXPECT_TRUE(proxy_->WaitForEvents("REGISTER user=" + user, registered + 1, 10s)) << agents_.back()->Output();
    }
    return *agents_.back();
  }
  // The URI of `number` at the proxy.
  std::string At(const std::string& number) const {
    return "sip:" + number + "@127.0.0.1:" + std::to_string(proxy_->Port());
  }

  std::unique_ptr<Kamailio> proxy_;
  std::vector<std::unique_ptr<Baresip>> agents_;
};

}  // namespace parlavo::e2e
