// What goes into a mail: header texts, file names, languages, the mail of a
// call, which calls are mailed, the retry pauses.

#include <gtest/gtest.h>

#include "mail/header_text.h"
#include "mail/mail_settings.h"
#include "mail/mail_texts.h"
#include "mail/mailer.h"
#include "mail/new_call_mail.h"
#include "tests/support/temp_dir.h"

namespace parlavo::mail {
namespace {

// Decodes the Q-encoded words of a header text (the inverse of EncodeHeaderText).
std::string DecodeWords(const std::string& text) {
  // Only text inside encoded words is kept; whatever lies between them, such as the blanks that
  // separate the words, is skipped, so the round trip below holds only when the whole text is
  // carried in words.
  std::string out;
  size_t at = 0;
  while ((at = text.find("=?UTF-8?Q?", at)) != std::string::npos) {
    const size_t end = text.find("?=", at + 10);
    // An underscore stands for a blank and =XX for one byte in hex, e.g. "=C3" adds the byte 0xC3
    // and then skips its two digits.
    for (size_t i = at + 10; i < end; ++i) {
      if (text[i] == '_') out += ' ';
      else if (text[i] == '=') out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)), i += 2;
      else out += text[i];
    }
    at = end + 2;
  }
  return out;
}

TEST(HeaderText, AsciiStaysAndOtherTextBecomesShortEncodedWords) {
  EXPECT_EQ("New message from 0891234567", EncodeHeaderText("New message from 0891234567"));
  // The last text is forty three-byte UTF-8 characters, far too long for one encoded word, so it
  // must be split.
  for (const std::string text : {"Neue Nachricht von Jürgen Weiß", "Új üzenet tőle: Árvíztűrő tükörfúrógép és ő",
                                 "€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€"}) {
    const std::string encoded = EncodeHeaderText(text);
    EXPECT_EQ(text, DecodeWords(encoded));
    size_t start = 0;
    // Splits the output at blanks; e.g. "ab cd" (size 5) gives the pieces 0..2 and 3..5, after
    // which start is 6 and the loop ends. Each piece, one encoded word, may have at most 75
    // characters.
    for (size_t blank; start <= encoded.size(); start = blank + 1) {
      blank = std::min(encoded.find(' ', start), encoded.size());
      EXPECT_LE(blank - start, 75u) << encoded;
    }
  }
}

TEST(HeaderText, LineBreaksCannotStartAHeaderOfTheirOwn) {
  // CR and LF each become a blank, hence the two blanks, so the injected Bcc stays inside the same
  // header line.
  EXPECT_EQ("Anna  Bcc: x@y", EncodeHeaderText("Anna\r\nBcc: x@y"));
  EXPECT_EQ(std::string::npos, EncodeHeaderText("Jürgen\nBcc: x@y").find('\n'));
  // Slash, colon, angle brackets, backslash, bar, double quote and tab each become an underscore;
  // the plain blank stays.
  EXPECT_EQ("a_b_c_d_e_f_g_h_ i", FileNameSafe("a/b:c<d>e\\f|g\"h\t i"));
}

TEST(MailTexts, LanguageByPrimaryLanguageOfTheLocale) {
  const std::pair<const char*, int> cases[] = {{"de_DE.UTF-8", 1031}, {"de_AT", 1031}, {"en_GB.UTF-8", 1033},
                                               {"nb_NO.UTF-8", 1044}, {"no_NO", 1044},  {"nn_NO.UTF-8", 2068},
                                               {"hu_HU", 1038},       {"C", 1033},      {"", 1033},
                                               {"pt_BR.UTF-8", 1033}, {"fr", 1036},     {"da_DK@euro", 1030}};
  // The language part decides: de_DE and de_AT match, "no" gives the same as nb_NO, and "C", the
  // empty locale and pt_BR fall back to the value en_GB gets.
  for (const auto& [locale, lcid] : cases) EXPECT_EQ(lcid, LanguageOfLocale(locale)) << locale;
}

TEST(MailTexts, DatesAndTimesAsTheLanguageWritesThem) {
  // As the expected texts show, the fields run year, month, a third that no text shows, day, hour,
  // minute, second and one more: month 3, day 7, 14:05:09.
  const engine::CallTime when{2026, 3, 1, 7, 14, 5, 9, 0};
  EXPECT_EQ("3/7/2026", FormatDate(when, 1033));
  EXPECT_EQ("2:05:09 PM", FormatTime(when, 1033));
  EXPECT_EQ("07.03.2026", FormatDate(when, 1031));
  EXPECT_EQ("14:05:09", FormatTime(when, 1031));
  EXPECT_EQ("2026. 03. 07.", FormatDate(when, 1038));
}

engine::CallRecord Call(int number, int length) {
  engine::CallRecord record;
  record.number = number;
  record.length = length;
  record.caller = "Jürgen Weiß";
  record.callerNumber = "0891234567";
  record.port = "1234567";
  record.when = {2026, 12, 3, 16, 9, 50, 15, 0};
  return record;
}

// A call is mailed only when mail is on, its number is not 0 and its length reaches minLength;
// callsWithoutMessage lets a zero-length call pass below minLength, but never call 0.
TEST(NewCallMail, WhichCallsAreMailed) {
  MailSettings s;
  s.enabled = true;
  s.minLength = 3;
  EXPECT_TRUE(ShouldMail(Call(1, 3), s));
  EXPECT_FALSE(ShouldMail(Call(1, 2), s));
  EXPECT_FALSE(ShouldMail(Call(1, 0), s));
  EXPECT_FALSE(ShouldMail(Call(0, 30), s)) << "the welcome recording";
  s.callsWithoutMessage = true;
  EXPECT_TRUE(ShouldMail(Call(1, 0), s));
  EXPECT_FALSE(ShouldMail(Call(0, 0), s));
  s.enabled = false;
  EXPECT_FALSE(ShouldMail(Call(1, 30), s));
}

// The area list maps the prefix 089 to a name, which the body shows because the caller's number
// starts with that prefix.
TEST(NewCallMail, SubjectBodyAndAttachmentNameInTheLanguage) {
  test::TempWorkDir dir;
  dir.Write("PARLAVO.NUM", "089:München\n");
  MailSettings s;
  s.from = "machine@home.example";
  const SpoolMail mail = MakeCallMail(Call(7, 12), s, 1031);
  EXPECT_EQ("Neue Nachricht von Jürgen Weiß", mail.subject);
  EXPECT_EQ(
      "Neue Nachricht von Jürgen Weiß\n\nAnrufer: Jürgen Weiß\nNummer: 0891234567\nOrtsnetz: München\n"
      "Angerufene Nummer: 1234567\nDatum: 16.12.2026\nUhrzeit: 09:50:15\nLänge: 12 s\n",
      mail.body);
  EXPECT_EQ("Anruf von Jürgen Weiß 2026-12-16 09.50.15.wav", mail.attachmentName);
  EXPECT_EQ("audio/wav", mail.contentType);
  EXPECT_TRUE(mail.messageId.ends_with("@home.example>")) << mail.messageId;
  s.opus = true;
  EXPECT_TRUE(MakeCallMail(Call(7, 12), s, 1033).attachmentName.ends_with(".opus"));
}

TEST(MailSettings, AddressListsAreSplitAndTrimmed) {
  EXPECT_EQ((std::vector<std::string>{"a@x.example", "b@y.example"}), SplitAddresses(" a@x.example , ,b@y.example,"));
  EXPECT_TRUE(SplitAddresses("").empty());
}

TEST(Mailer, PausesGrowFromAMinuteToAnHour) {
  // Doubles from 60 s: 60,000 × 2^(n−1), so attempt 6 gives 1,920,000 and attempt 7 would give
  // 3,840,000, which the one-hour cap cuts to 3,600,000; a huge attempt count stays at the cap.
  EXPECT_EQ(60'000, RetryPauseMs(1));
  EXPECT_EQ(120'000, RetryPauseMs(2));
  EXPECT_EQ(1'920'000, RetryPauseMs(6));
  EXPECT_EQ(3'600'000, RetryPauseMs(7));
  EXPECT_EQ(3'600'000, RetryPauseMs(1000));
}

}  // namespace
}  // namespace parlavo::mail
