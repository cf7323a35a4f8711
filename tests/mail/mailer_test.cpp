// The mailer against a real mail server on 127.0.0.1: what arrives, and that
// nothing is lost or sent twice when the server is away, refuses, or the
// program is killed while sending.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <opus/opusfile.h>

#include <cmath>
#include <set>

#include "audio/g711.h"
#include "audio/wav_writer.h"
#include "engine/call_store.h"
#include "mail/mail_commands.h"
#include "mail/mailer.h"
#include "mail/password_file.h"
#include "platform/clock.h"
#include "tests/mail/smtp_fixture.h"
#include "tests/support/temp_dir.h"

namespace parlavo::mail::test {
namespace {

// A call of `seconds` of a 440 Hz tone, stored as CALLnnnn.ALW.
engine::CallRecord StoredCall(int number, int seconds, const std::string& caller = "Jürgen Weiß") {
  // Each of the seconds*8000 samples is a sine of amplitude 8000, stored as its A-law byte with
  // the bits reversed; the record names CALLnnnn.ALW and .IDX, but only the ALW file is written
  // here.
  engine::CallRecord record;
  record.number = number;
  record.length = seconds;
  record.caller = caller;
  record.callerNumber = "0891234567";
  record.port = "1234567";
  record.when = {2026, 12, 3, 16, 9, 50, 15, 0};
  char name[16];
  std::snprintf(name, sizeof name, "CALL%04d", number);
  record.alwName = std::string(name) + ".ALW";
  record.idxName = std::string(name) + ".IDX";
  std::string bytes;
  for (int i = 0; i < seconds * 8000; ++i)
    bytes += static_cast<char>(
        audio::ReverseBits(audio::LinearToAlaw(static_cast<int>(8000 * std::sin(2 * M_PI * 440 * i / 8000)))));
  std::ofstream(record.alwName, std::ios::binary) << bytes;
  return record;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the spool directory afresh each time, so it sees entries made by a Mailer in another
// thread or in a forked child.
size_t SpoolSize() { return MailSpool().Ids().size(); }

class MailerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A test clock fixed at 1000 replaces the real one until TearDown, and settings plus a
    // password file for the local server are written before each test.
    os::SetClock(&clock_);
    ASSERT_TRUE(server_.Listening());
    WriteMailSettings(server_.Url(), server_.CaFile());
    ASSERT_EQ("", WriteMailPassword("secret"));
  }
  void TearDown() override { os::SetClock(nullptr); }
  std::vector<std::string> Warnings() {
    std::lock_guard lock(mutex_);
    return warnings_;
  }
  // The mutex guards warnings_ between this callback and Warnings(), which the test polls.
  Mailer::Warn Warn() {
    return [this](const std::string& text) {
      std::lock_guard lock(mutex_);
      warnings_.push_back(text);
    };
  }
  // Polls every 50 ms for up to 600 rounds, about 30 s, then checks once more so that a late
  // success still counts.
  bool WaitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) std::this_thread::sleep_for(50ms);
    return done();
  }

  parlavo::test::TempWorkDir dir_;
  os::TestClock clock_{1000};
  SmtpServer server_{dir_.path() / "server"};
  std::mutex mutex_;
  std::vector<std::string> warnings_;
};

TEST_F(MailerTest, ANewCallArrivesAsOneMailWithItsRecording) {
  const engine::CallRecord call = StoredCall(3, 2);
  {
    // The mailer lives in its own block, so it is destroyed before the received mail is examined.
    Mailer mailer(1031, Warn());
    mailer.OnCallStored(call);
    ASSERT_TRUE(WaitUntil([&] { return server_.Mails().size() == 1 && SpoolSize() == 0; }));
  }
  const ReceivedMail mail = server_.Mails().at(0);
  EXPECT_EQ("Neue Nachricht von Jürgen Weiß", mail.subject);
  // The subject is split into encoded words before ü, so that character's two bytes begin the next
  // word.
  EXPECT_NE(std::string::npos, mail.raw.find("Subject: =?UTF-8?Q?Neue_Nachricht_von_J?= =?UTF-8?Q?=C3=BCrgen_Wei"))
      << mail.raw.substr(0, 800);
  EXPECT_NE(std::string::npos, mail.body.find("Anrufer: Jürgen Weiß\nNummer: 0891234567\n")) << mail.body;
  EXPECT_NE(std::string::npos, mail.body.find("Länge: 2 s")) << mail.body;
  for (const char* header : {"\r\nDate: ", "\r\nMessage-ID: <", "\r\nFrom: machine@home.example\r\n",
                             "\r\nTo: owner@home.example\r\n", "multipart/mixed", "Content-Transfer-Encoding: base64"})
    EXPECT_NE(std::string::npos, mail.raw.find(header)) << header;
  EXPECT_EQ("Anruf von Jürgen Weiß 2026-12-16 09.50.15.wav", mail.name);
  // Converts the same ALW file to a reference WAV so the attachment can be compared byte for byte.
  ASSERT_TRUE(audio::ConvertAlwToWav(call.alwName, "expected.wav", false));
  EXPECT_EQ(FileText("expected.wav"), mail.attachment) << "the attachment is the call's 16-bit WAV byte for byte";
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(MailerTest, OpusAttachmentDecodesToTheCallsLengthAndTone) {
  WriteMailSettings(server_.Url(), server_.CaFile(), {{"mail_opus", "1"}});
  const engine::CallRecord call = StoredCall(4, 3, "0891234567");
  {
    Mailer mailer(1033, Warn());
    mailer.OnCallStored(call);
    ASSERT_TRUE(WaitUntil([&] { return server_.Mails().size() == 1; }));
  }
  const ReceivedMail mail = server_.Mails().at(0);
  EXPECT_EQ("New message from 0891234567", mail.subject);
  EXPECT_TRUE(mail.name.ends_with(".opus")) << mail.name;
  // The bound is 12,000 bytes, a quarter of the 48,000 bytes of 16-bit samples that three seconds
  // at 8000 Hz take.
  EXPECT_LT(mail.attachment.size() * 8, 3u * 16000 * 2) << "about a tenth of 16-bit WAV";
  int error = 0;
  OggOpusFile* file = op_open_memory(reinterpret_cast<const unsigned char*>(mail.attachment.data()),
                                     mail.attachment.size(), &error);
  ASSERT_TRUE(file) << error;
  std::vector<opus_int16> pcm;
  opus_int16 buffer[5760];
  for (int n; (n = op_read(file, buffer, 5760, nullptr)) > 0;) pcm.insert(pcm.end(), buffer, buffer + n);
  op_free(file);
  // opusfile decodes at 48 kHz, so three seconds give about 144,000 samples; the 0.03 s margin
  // allows 1,440 either way.
  EXPECT_NEAR(3.0, pcm.size() / 48000.0, 0.03);
  // A 440 Hz tone crosses zero 880 times a second.
  int crossings = 0;
  // Counts sign changes over the second second only, samples 48,001 to 95,999.
  for (size_t i = 48000 + 1; i < 2 * 48000; ++i) crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
  EXPECT_NEAR(880, crossings, 20);
}

TEST_F(MailerTest, ServerAwayWhileCallsArriveThenEveryMailOnce) {
  // A free port with nothing listening, so every attempt fails and the mails stay spooled.
  WriteMailSettings("smtp://127.0.0.1:" + std::to_string(e2e::FreePort()), server_.CaFile());
  {
    Mailer mailer(1033, Warn());
    for (int n = 1; n <= 3; ++n) mailer.OnCallStored(StoredCall(n, 1, "Caller " + std::to_string(n)));
    // Waits until all three are spooled and the first has been tried at least twice.
    ASSERT_TRUE(WaitUntil([&] { return SpoolSize() == 3 && MailSpool().Read(MailSpool().Ids()[0])->attempts >= 2; }));
    EXPECT_TRUE(server_.Mails().empty());
    // Rewriting the settings while the mailer runs is enough for it to reach the real server.
    WriteMailSettings(server_.Url(), server_.CaFile());
    ASSERT_TRUE(WaitUntil([&] { return SpoolSize() == 0; }));
  }
  const auto mails = server_.Mails();
  ASSERT_EQ(3u, mails.size());
  std::set<std::string> subjects;
  for (const auto& m : mails) subjects.insert(m.subject);
  EXPECT_EQ((std::set<std::string>{"New message from Caller 1", "New message from Caller 2",
                                   "New message from Caller 3"}),
            subjects);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(MailerTest, RefusedMailStaysInTheSpoolAndTheOwnerIsToldOnce) {
  server_.SetMode("550");
  {
    Mailer mailer(1033, Warn());
    mailer.OnCallStored(StoredCall(1, 1));
    mailer.OnCallStored(StoredCall(2, 1));
    ASSERT_TRUE(WaitUntil([&] {
      const auto ids = MailSpool().Ids();
      return ids.size() == 2 && !MailSpool().Read(ids[0])->failed.empty() && !MailSpool().Read(ids[1])->failed.empty();
    }));
    // The server accepts again, yet for 300 ms no refused mail is resent, and the two refusals
    // give a single warning.
    server_.SetMode("ok");
    std::this_thread::sleep_for(300ms);
  }
  EXPECT_TRUE(server_.Mails().empty()) << "a refused mail is not sent again";
  EXPECT_EQ(2u, SpoolSize());
  ASSERT_EQ(1u, Warnings().size()) << ::testing::PrintToString(Warnings());
  EXPECT_NE(std::string::npos, Warnings()[0].find("550")) << Warnings()[0];
}

TEST_F(MailerTest, PasswordReadableByOthersIsRefusedAndTheMailKept) {
  // With the password file readable by others the mailer warns, keeps the mail spooled and sends
  // nothing; the test mail fails as well.
  chmod(kPasswordFile, 0644);
  {
    Mailer mailer(1033, Warn());
    mailer.OnCallStored(StoredCall(1, 1));
    ASSERT_TRUE(WaitUntil([&] { return !Warnings().empty(); }));
  }
  EXPECT_NE(std::string::npos, Warnings()[0].find("can be read by others"));
  EXPECT_EQ(1u, SpoolSize());
  EXPECT_TRUE(server_.Mails().empty());
  EXPECT_NE("", SendTestMail(1033));
}

TEST_F(MailerTest, WrongPasswordIsARefusal) {
  ASSERT_EQ("", WriteMailPassword("wrong"));
  // The server answers 535 to the wrong password, and the error text carries that code.
  const std::string error = SendTestMail(1033);
  EXPECT_NE(std::string::npos, error.find("535")) << error;
  ASSERT_EQ("", WriteMailPassword("secret"));
  EXPECT_EQ("", SendTestMail(1033));
  ASSERT_EQ(1u, server_.WaitForMails(1).size());
  EXPECT_EQ("Parlavo test mail", server_.Mails()[0].subject);
}

TEST_F(MailerTest, ServerCertificateIsCheckedUnlessTurnedOff) {
  // A CA file that does not exist makes sending fail; an empty CA with mail_insecure set lets it
  // succeed.
  WriteMailSettings(server_.Url(), "/nonexistent/ca.pem");
  EXPECT_NE("", SendTestMail(1033)) << "the server's certificate cannot be checked";
  WriteMailSettings(server_.Url(), "", {{"mail_insecure", "1"}});
  EXPECT_EQ("", SendTestMail(1033));
}

// The program is killed while the server is still taking the mail: the mail
// is sent again at the next start (with the same Message-ID), never lost.
TEST_F(MailerTest, KilledWhileSendingLosesNothingAndSendsAtMostOnceMore) {
  server_.SetMode("slow 2");
  const engine::CallRecord call = StoredCall(1, 1);
  // The child hands the call to its mailer and then sleeps in pause() until it is killed.
  const pid_t child = fork();
  if (child == 0) {
    Mailer mailer(1033, nullptr);
    mailer.OnCallStored(call);
    pause();
    _exit(0);
  }
  ASSERT_GT(child, 0);
  ASSERT_TRUE(WaitUntil([&] { return SpoolSize() == 1; }));
  // The kill lands 700 ms after the entry appeared, while the slowed server is still taking the
  // mail.
  std::this_thread::sleep_for(700ms);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ASSERT_EQ(1u, SpoolSize()) << "the mail is still in the spool";
  server_.SetMode("ok");
  {
    Mailer mailer(1033, Warn());
    ASSERT_TRUE(WaitUntil([&] { return SpoolSize() == 0; }));
  }
  // One mail or two: the server may have finished taking the first before the kill. Either way,
  // all of them must carry the same Message-ID.
  const auto mails = server_.WaitForMails(2, 5s);
  ASSERT_GE(mails.size(), 1u);
  ASSERT_LE(mails.size(), 2u);
  // Takes 40 characters from "Message-ID:" on and compares them across the mails.
  auto messageId = [](const std::string& raw) { return raw.substr(raw.find("Message-ID:"), 40); };
  for (const auto& m : mails) EXPECT_EQ(messageId(mails[0].raw), messageId(m.raw));
}

// Calls the mailer never took (the program ended between writing a call's
// record and spooling its mail, or a crashed call was listed at the next
// start) are mailed at the next start, once. Turning mail on mails no old
// call, and a call stored while mail is off is never mailed later.
TEST_F(MailerTest, ListedCallsNeverTakenAreMailedAtTheNextStartOnce) {
  // Writes the call's record with WriteCallRecord and no mailer involved; each call gets its own
  // second so that the times differ.
  const auto listed = [](int number) {
    engine::CallRecord call = StoredCall(number, 1, "Caller " + std::to_string(number));
    call.when.second = static_cast<uint16_t>(number);
    engine::WriteCallRecord(call);
    return call;
  };
  const auto startAndSend = [&] {
    Mailer mailer(1033, Warn());
    mailer.SpoolUnmailedCalls();
    EXPECT_TRUE(WaitUntil([&] { return SpoolSize() == 0; }));
  };
  listed(1);
  listed(2);
  // The first start after mail is turned on sends neither call 1 nor call 2; call 3, listed after
  // it, goes out at the next start, and the third start sends nothing more.
  startAndSend();
  EXPECT_TRUE(server_.Mails().empty()) << "mail has just been turned on";
  listed(3);
  startAndSend();
  startAndSend();
  ASSERT_EQ(1u, server_.Mails().size());
  EXPECT_EQ("New message from Caller 3", server_.Mails()[0].subject);

  WriteMailSettings(server_.Url(), server_.CaFile(), {{"mail_enabled", "0"}});
  // Call 4 is handed over while mail is off, and the later start with mail on does not mail it.
  Mailer(1033, Warn()).OnCallStored(listed(4));
  WriteMailSettings(server_.Url(), server_.CaFile());
  startAndSend();
  EXPECT_EQ(1u, server_.Mails().size()) << "a call stored while mail was off";
  EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

// The server hangs while call 1's mail is being sent, call 2 is stored, and
// the program is then killed or stopped. Call 2's mail must already be on
// disk: after a restart each call's mail arrives exactly once.
TEST_F(MailerTest, CallStoredWhileAnotherIsBeingSentSurvivesAnEnd) {
  // Runs once with SIGKILL and once with SIGTERM, clearing the spool and the server's holding file
  // before each round.
  for (const int ending : {SIGKILL, SIGTERM}) {
    SCOPED_TRACE(ending == SIGKILL ? "killed" : "stopped");
    fs::remove_all(kSpoolDir);
    fs::remove(dir_.path() / "server" / "holding");
    server_.SetMode("hang");
    const size_t before = server_.Mails().size();
    const engine::CallRecord first = StoredCall(1, 1, "Caller 1");
    const engine::CallRecord second = StoredCall(2, 1, "Caller 2");
    const pid_t child = fork();
    if (child == 0) {
      // SIGTERM is blocked so that sigwait receives it and the block below ends normally, running
      // the Mailer's destructor; SIGKILL cannot be caught and ends the child at once.
      sigset_t term;
      sigemptyset(&term);
      sigaddset(&term, SIGTERM);
      pthread_sigmask(SIG_BLOCK, &term, nullptr);
      {
        Mailer mailer(1033, nullptr);
        mailer.OnCallStored(first);
        while (!server_.Holding()) std::this_thread::sleep_for(20ms);
        mailer.OnCallStored(second);
        // The marker file tells the parent that call 2 has been handed to the mailer.
        std::ofstream("second-stored") << "1";
        int signal = 0;
        sigwait(&term, &signal);
      }
      _exit(0);
    }
    ASSERT_GT(child, 0);
    // The result is kept and asserted only after the kill, so the child is always ended and
    // reaped.
    const bool stored = WaitUntil([] { return fs::exists("second-stored"); });
    kill(child, ending);
    waitpid(child, nullptr, 0);
    fs::remove("second-stored");
    ASSERT_TRUE(stored);
    server_.SetMode("ok");
    {
      Mailer mailer(1033, Warn());
      ASSERT_TRUE(WaitUntil([&] { return SpoolSize() == 0; }));
    }
    std::multiset<std::string> subjects;
    // Counts only the mails received in this round, since the server keeps those of the earlier
    // one.
    for (size_t i = before; i < server_.Mails().size(); ++i) subjects.insert(server_.Mails()[i].subject);
    EXPECT_EQ((std::multiset<std::string>{"New message from Caller 1", "New message from Caller 2"}), subjects);
  }
}

}  // namespace
}  // namespace parlavo::mail::test
