// A call through the simulated exchange and parlavod ends as a mail at a real
// mail server, with the call's recording attached.

#include "tests/e2e/e2e_harness.h"
#include "tests/mail/smtp_fixture.h"

namespace parlavo::e2e {
namespace {

TEST_F(E2eTest, ACallArrivesAsAMailWithItsRecording) {
  mail::test::SmtpServer server(root_.path() / "smtp");
  ASSERT_TRUE(server.Listening());
  Config({{"mail_enabled", "1"},
          {"mail_server", server.Url()},
          {"mail_user", "owner"},
          {"mail_to", "owner@home.example"},
          {"mail_ca_file", server.CaFile()}});
  WriteData("mail.pwd", "secret\n");
  fs::permissions(Data("mail.pwd"), fs::perms::owner_read | fs::perms::owner_write);
  Start();
  Wait(Call({"--from", "0891234567", "--to", "1234567", "--voice", ToneFile(2.5)}));
  ASSERT_TRUE(WaitForFile("CALL0001.IDX"));
  const auto mails = server.WaitForMails(1);
  ASSERT_EQ(0, StopDaemon()) << Output("parlavod.err");
  ASSERT_EQ(1u, mails.size()) << Output("parlavod.err");
  EXPECT_EQ("New message from 0891234567", mails[0].subject.substr(0, 27));
  EXPECT_NE(std::string::npos, mails[0].body.find("Called number: 1234567")) << mails[0].body;
  EXPECT_TRUE(mails[0].name.ends_with(".wav")) << mails[0].name;
  // The attachment is 16-bit PCM of the call's audio: twice the .ALW's size plus the header.
  EXPECT_EQ(44 + 2 * fs::file_size(Data("CALL0001.ALW")), mails[0].attachment.size());
  EXPECT_TRUE(fs::is_empty(Data("mail-spool")));
}

}  // namespace
}  // namespace parlavo::e2e
