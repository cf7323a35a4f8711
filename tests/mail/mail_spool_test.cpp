// The spool and the password file: what is kept, what is refused.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mail/mail_spool.h"
#include "mail/password_file.h"
#include "tests/support/temp_dir.h"

namespace parlavo::mail {
namespace {

namespace fs = std::filesystem;

// The body holds a blank line and an equals sign, the separators of the key=value description
// format, to check that both survive a round trip.
SpoolMail Sample() {
  SpoolMail mail;
  mail.subject = "New message from Anna";
  mail.body = "line 1\n\nline 3 = with equals\n";
  mail.attachmentName = "Call from Anna.wav";
  mail.contentType = "audio/wav";
  mail.messageId = "<1.2@home.example>";
  mail.date = "Wed, 16 Dec 2026 09:50:15 +0100";
  return mail;
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return true;
}

TEST(MailSpool, EntriesKeepEverythingInOrderUntilRemoved) {
  test::TempWorkDir dir;
  MailSpool spool;
  // Add hands the writer the attachment's path and returns the new entry's id.
  const std::string first = spool.Add(Sample(), [](const std::string& p) { return WriteText(p, "RIFF1"); });
  SpoolMail second = Sample();
  second.subject = "second";
  const std::string secondId = spool.Add(second, [](const std::string& p) { return WriteText(p, "RIFF2"); });
  // Ids lists the entries in the order they were added.
  ASSERT_EQ((std::vector<std::string>{first, secondId}), spool.Ids());
  const auto read = spool.Read(first);
  ASSERT_TRUE(read);
  EXPECT_EQ(FormatSpoolMail(Sample()), FormatSpoolMail(*read));
  EXPECT_EQ("RIFF1", dir.Read(spool.AttachmentPath(first)));

  second.attempts = 3;
  second.failed = "MAIL: 550 refused";
  ASSERT_TRUE(spool.Update(secondId, second));
  EXPECT_EQ(3, spool.Read(secondId)->attempts);
  EXPECT_EQ("MAIL: 550 refused", spool.Read(secondId)->failed);
  spool.Remove(first);
  EXPECT_EQ((std::vector<std::string>{secondId}), spool.Ids());
  // RetryRefused clears the failed mark and returns how many entries it cleared, so a second call
  // finds none.
  EXPECT_EQ(1, spool.RetryRefused());
  EXPECT_EQ("", spool.Read(secondId)->failed);
  EXPECT_EQ(0, spool.RetryRefused());
}

TEST(MailSpool, AnEntryThatCannotBeMadeLeavesNothing) {
  test::TempWorkDir dir;
  MailSpool spool;
  // When the writer fails, Add returns an empty id and leaves the spool directory empty.
  EXPECT_EQ("", spool.Add(Sample(), [](const std::string&) { return false; }));
  EXPECT_TRUE(fs::is_empty(kSpoolDir));
  // A leftover half-made entry directory is what RemoveUnfinished clears.
  fs::create_directories(std::string(kSpoolDir) + "/.new-half");
  spool.RemoveUnfinished();
  EXPECT_TRUE(fs::is_empty(kSpoolDir));
}

TEST(MailSpool, DescriptionsThatAreNotOneAreRejected) {
  // Empty text, no blank line, a line without '=', a subject alone and binary bytes are refused,
  // while message-id and attachment pass even with an unknown key and no body.
  for (const std::string& text : std::vector<std::string>{"", "subject=x", "no equals sign\n\nbody", "subject=x\n\nbody",
                                 std::string("\0\xff\n\n", 4)})
    EXPECT_FALSE(ParseSpoolMail(text)) << text;
  EXPECT_TRUE(ParseSpoolMail("message-id=<a>\nattachment=a.wav\nunknown=1\n\n"));
}

TEST(PasswordFile, WrittenForTheUserAloneAndRefusedWhenOthersCanReadIt) {
  test::TempWorkDir dir;
  // Without a password file there is no password and no error.
  EXPECT_FALSE(ReadMailPassword().password);
  EXPECT_EQ("", ReadMailPassword().error);
  ASSERT_EQ("", WriteMailPassword("s3cret äö"));
  struct stat info{};
  ASSERT_EQ(0, stat(kPasswordFile, &info));
  EXPECT_EQ(0600u, info.st_mode & 0777);
  EXPECT_EQ("s3cret äö", ReadMailPassword().password.value_or("?"));

  // Mode 0644 lets group and others read the file, so reading is refused with a message.
  chmod(kPasswordFile, 0644);
  const PasswordRead refused = ReadMailPassword();
  EXPECT_FALSE(refused.password);
  EXPECT_NE(std::string::npos, refused.error.find("can be read by others")) << refused.error;
  // A password holding a line break is refused when written.
  EXPECT_NE("", WriteMailPassword("two\nlines"));
}

}  // namespace
}  // namespace parlavo::mail
