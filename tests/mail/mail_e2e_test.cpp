// A call through the simulated exchange and parlavod ends as a mail at a real
// mail server, with the call's recording attached; so does a call during
// which parlavod was killed, once it is listed at the next start.

#include "tests/e2e/e2e_harness.h"
#include "tests/mail/smtp_fixture.h"

namespace parlavo::e2e {
namespace {

class MailE2eTest : public E2eTest {
 protected:
  void SetUp() override {
    E2eTest::SetUp();
    ASSERT_TRUE(server_.Listening());
    Config({{"mail_enabled", "1"},
            {"mail_server", server_.Url()},
            {"mail_user", "owner"},
            {"mail_to", "owner@home.example"},
            {"mail_ca_file", server_.CaFile()}});
    WriteData("mail.pwd", "secret\n");
    fs::permissions(Data("mail.pwd"), fs::perms::owner_read | fs::perms::owner_write);
  }
  // No mail waits in the spool.
  bool SpoolEmpty() {
    for (const auto& entry : fs::directory_iterator(Data("mail-spool")))
      if (entry.is_directory()) return false;
    return true;
  }

  mail::test::SmtpServer server_{root_.path() / "smtp"};
};

TEST_F(MailE2eTest, ACallArrivesAsAMailWithItsRecording) {
  Start();
  Wait(Call({"--from", "0891234567", "--to", "1234567", "--voice", ToneFile(2.5)}));
  ASSERT_TRUE(WaitForFile("CALL0001.IDX"));
  const auto mails = server_.WaitForMails(1);
  ASSERT_EQ(0, StopDaemon()) << Output("parlavod.err");
  ASSERT_EQ(1u, mails.size()) << Output("parlavod.err");
  EXPECT_EQ("New message from 0891234567", mails[0].subject.substr(0, 27));
  EXPECT_NE(std::string::npos, mails[0].body.find("Called number: 1234567")) << mails[0].body;
  EXPECT_TRUE(mails[0].name.ends_with(".wav")) << mails[0].name;
  // The attachment is 16-bit PCM of the call's audio: twice the .ALW's size plus the header.
  EXPECT_EQ(44 + 2 * fs::file_size(Data("CALL0001.ALW")), mails[0].attachment.size());
  EXPECT_TRUE(SpoolEmpty());
}

TEST_F(MailE2eTest, ACallDuringWhichTheProgramWasKilledArrivesAfterTheRestart) {
  Start();
  const std::string id = Call({"--from", "0891234567", "--voice", ToneFile(20), "--speed", "1"});
  for (int i = 0; i < 100 && ParseReport(Control({"report", id})).at("connected") != "1"; ++i)
    std::this_thread::sleep_for(50ms);
  std::this_thread::sleep_for(2500ms);
  daemon_.Kill(SIGKILL);
  daemon_.WaitExit(5s);
  ASSERT_FALSE(fs::exists(Data("CALL0001.IDX")));

  StartDaemon();
  ASSERT_TRUE(WaitForFile("CALL0001.IDX"));
  const auto mails = server_.WaitForMails(1);
  ASSERT_EQ(0, StopDaemon()) << Output("parlavod.err");
  ASSERT_EQ(1u, mails.size()) << Output("parlavod.err");
  EXPECT_EQ("New message from 0891234567", mails[0].subject.substr(0, 27));
  EXPECT_EQ(44 + 2 * fs::file_size(Data("CALL0001.ALW")), mails[0].attachment.size());
  EXPECT_TRUE(SpoolEmpty());
}

}  // namespace
}  // namespace parlavo::e2e
