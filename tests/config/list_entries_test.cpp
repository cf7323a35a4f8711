/*
 * Tests reading and writing of the pipe-separated list files: the port and caller lists held as
 * ListEntry, and the action list held as ActionEntry. Reading skips comments and blank lines,
 * treats runs of '|' as one separator and cuts long fields. Formatting fills every empty field
 * with '?' or '*' and turns characters that would break the line into blanks. A failed write
 * leaves the old file and no extra file, a successful one keeps the permission bits, and
 * AppendListEntry adds a single line. The last test passes random files through read and format
 * twice to show that written output reads back unchanged.
 */
#include "config/list_entries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "config/list_files.h"
#include "tests/support/temp_dir.h"

namespace parlavo::config {
namespace {

class ListEntriesTest : public ::testing::Test {
 protected:
  test::TempWorkDir dir_;
};

// What the editor reads from one line: the entry's fields in one row.
TEST_F(ListEntriesTest, ReadsPortAndCallerLines) {
  struct Case {
    NumberList list;
    const char* line;
    const char* number;
    const char* description;
    const char* welcome;
    int reaction;
    const char* reactionText;
    const char* recordLimit;
    const char* answerDelay;
    int enabled;
    const char* ringing;
    const char* callback;
  };
  constexpr auto P = NumberList::Ports;
  constexpr auto C = NumberList::Callers;
  // Worked cases: "1234567" alone copies the number into the description and is enabled; in
  // "12||Fax" the double '|' is one separator, so Fax is the description; a port reaction of "*w",
  // "abc", "-1" or 99999999999 gives -2 while "007" gives 7; enabled text "abc" or "00" gives 0
  // and "02" gives 1; a caller with a missing or '*' reaction gets -1, and "*x" gets -2.
  const Case cases[] = {
      {P, "1234567|Office|*|0|*|*|1|*|*", "1234567", "Office", "", 0, "0", "", "", 1, "", ""},
      {P, "1234567", "1234567", "1234567", "", 0, "", "", "", 1, "", ""},  // description copied, enabled by default
      {P, "12||Fax|||w.alw|abc|5|6|0|r.wav|0891 \t\r", "12", "Fax", "w.alw", -2, "abc", "5", "6", 0, "r.wav", "0891"},
      {P, "12|Fax|*w|*|*5", "12", "Fax", "", -2, "*", "", "", 1, "", ""},  // '*' is no reaction of a port
      {P, "12|Fax|*|3|*|*|1~SA-SU,0:00-23:59,0", "12", "Fax", "", 3, "3", "", "", 1, "", ""},
      {P, "12|Fax|*|007|*|*|abc", "12", "Fax", "", 7, "007", "", "", 0, "", ""},
      {P, "12|Fax|*|99999999999|*|*|00", "12", "Fax", "", -2, "99999999999", "", "", 0, "", ""},
      {P, "12|Fax|*|-1|*|*|02", "12", "Fax", "", -2, "-1", "", "", 1, "", ""},
      {P, "|12|?", "12", "?", "", 0, "", "", "", 1, "", ""},  // a leading '|' separates nothing
      {C, "0891|Anna", "0891", "Anna", "", -1, "", "", "", 1, "", ""},
      {C, "0891|Anna|*|*|*|*|0", "0891", "Anna", "", -1, "*", "", "", 0, "", ""},
      {C, "0891|Anna|*|1", "0891", "Anna", "", 1, "1", "", "", 1, "", ""},
      {C, "0891|Anna|*|*x", "0891", "Anna", "", -2, "*x", "", "", 1, "", ""},
  };
  for (const Case& c : cases) {
    // The comment line, the empty line and the blank-only line before the entry must all be
    // skipped, or the size check fails.
    dir_.Write("LIST", std::string("# comment\n\n   \n") + c.line + "\n");
    const auto entries = ReadListEntries("LIST", c.list);
    ASSERT_EQ(entries.size(), 1u) << c.line;
    const ListEntry& e = entries[0];
    EXPECT_EQ(e.number, c.number) << c.line;
    EXPECT_EQ(e.description, c.description) << c.line;
    EXPECT_EQ(e.welcomeFile, c.welcome) << c.line;
    EXPECT_EQ(e.reaction, c.reaction) << c.line;
    EXPECT_EQ(e.reactionText, c.reactionText) << c.line;
    EXPECT_EQ(e.recordLimit, c.recordLimit) << c.line;
    EXPECT_EQ(e.answerDelay, c.answerDelay) << c.line;
    EXPECT_EQ(e.enabled, c.enabled) << c.line;
    EXPECT_EQ(e.ringingFile, c.ringing) << c.line;
    EXPECT_EQ(e.callbackNumber, c.callback) << c.line;
  }
}

TEST_F(ListEntriesTest, ReadsActionLines) {
  struct Case {
    const char* line;
    const char* code;
    int type;
    const char* program;
    const char* arguments;
    int enabled;
  };
  // Keywords match in any case; a word that is not a keyword, such as REBOOTX, becomes the program
  // of a kActionProgram entry.
  const Case cases[] = {
      {"1234|REMOTECONTROL| | | |1", "1234", kActionRemoteControl, "", " ", 1},
      {"1234|remoteControl", "1234", kActionRemoteControl, "", "", 1},  // keywords in any case
      {"9|Reboot|-f|x|y|0", "9", kActionReboot, "", "-f", 0},           // arguments kept whatever the type
      {"8|deactivate", "8", kActionDeactivate, "", "", 1},
      {"7|QUIT||||||0", "7", kActionQuit, "", "0", 1},  // runs of '|' act as one: "0" is the third field
      {"6|setcallback", "6", kActionSetCallback, "", "", 1},
      {"5|/usr/bin/notify|--urgent now| | |1", "5", kActionProgram, "/usr/bin/notify", "--urgent now", 1},
      {"4|REBOOTX", "4", kActionProgram, "REBOOTX", "", 1},
      {"3", "3", kActionProgram, "", "", 1},
  };
  for (const Case& c : cases) {
    // The first line is commented out, and the entry line ends in CR LF, which must not reach its
    // last field.
    dir_.Write("PARLAVO.ACT", std::string("#1|QUIT\n") + c.line + "\r\n");
    const auto entries = ReadActionEntries("PARLAVO.ACT");
    ASSERT_EQ(entries.size(), 1u) << c.line;
    EXPECT_EQ(entries[0].code, c.code) << c.line;
    EXPECT_EQ(entries[0].type, c.type) << c.line;
    EXPECT_EQ(entries[0].program, c.program) << c.line;
    EXPECT_EQ(entries[0].arguments, c.arguments) << c.line;
    EXPECT_EQ(entries[0].enabled, c.enabled) << c.line;
  }
}

// Read and written back unchanged by the user: what the file holds afterwards.
TEST_F(ListEntriesTest, RoundTripWritesTheLineFormat) {
  struct Case {
    const char* file;  // PARLAVO.PRT, .NAM or .ACT
    const char* in;
    const char* out;
  };
  // Examples: a bare number gains a copy of itself as description and '*' in every other field; a
  // keyword action is written in upper case with a blank program and blank arguments, so the "-f
  // now" of the reboot line is dropped, while a program action keeps "-a".
  const Case cases[] = {
      {kPortList, "1234567|Office|*|0|*|*|1|*|*\n", "1234567|Office|*|0|*|*|1|*|*\n"},
      {kPortList, "1234567\n", "1234567|1234567|*|0|*|*|1|*|*\n"},
      {kPortList, "1|A|*|abc|*|*|1\n", "1|A|*|abc|*|*|1|*|*\n"},
      {kPortList, "1|A|w.alw|2|30|5|0|r.wav|0891\n", "1|A|w.alw|2|30|5|0|r.wav|0891\n"},
      {kPortList, "1||A|||*x|*|60\n", "1|A|*|*|60|*|1|*|*\n"},
      {kCallerList, "0891|Anna\n", "0891|Anna|*|*|*|*|1|*|*\n"},
      {kCallerList, "0891|Anna|*|*|*|*|0|*|*\n", "0891|Anna|*|*|*|*|0|*|*\n"},
      {kCallerList, "0891|Anna|*|3\n", "0891|Anna|*|3|*|*|1|*|*\n"},
      {kActionList, "1234|remotecontrol\n", "1234|REMOTECONTROL| | | |1\n"},
      {kActionList, "9|reboot|-f now|x|y|0\n", "9|REBOOT| | | |0\n"},
      {kActionList, "5|/bin/prog|-a| | |1\n", "5|/bin/prog|-a| | |1\n"},
      {kActionList, "5|/bin/prog\n", "5|/bin/prog| | | |1\n"},
  };
  for (const Case& c : cases) {
    dir_.Write(c.file, c.in);
    const std::string file = c.file;
    // The action list has its own read and write calls; the other two files choose the list kind
    // by file name.
    if (file == kActionList) {
      ASSERT_TRUE(WriteActionEntries(file, ReadActionEntries(file)));
    } else {
      const auto list = file == kPortList ? NumberList::Ports : NumberList::Callers;
      ASSERT_TRUE(WriteListEntries(file, ReadListEntries(file, list), list));
    }
    EXPECT_EQ(dir_.Read(c.file), c.out) << c.in;
  }
}

// What the editor writes for entries the user changed: no field empty, no
// field that would split the line.
TEST_F(ListEntriesTest, EditedEntriesWritePlaceholders) {
  ListEntry cleared;
  cleared.enabled = 0;
  // An entry with nothing set writes '?' for its number and description and '*' for its empty
  // fields; kReactionPortSetting is written as '*' in a caller list but as -1 in a port list.
  EXPECT_EQ(FormatListEntry(cleared, NumberList::Ports), "?|?|*|0|*|*|0|*|*\n");
  cleared.reaction = kReactionPortSetting;
  EXPECT_EQ(FormatListEntry(cleared, NumberList::Callers), "?|?|*|*|*|*|0|*|*\n");
  EXPECT_EQ(FormatListEntry(cleared, NumberList::Ports), "?|?|*|-1|*|*|0|*|*\n");

  ListEntry typed;
  typed.enabled = 1;
  typed.number = "0891";
  typed.description = "Anna | Work\r\nB";
  typed.reaction = kReactionAsText;
  // Each '|', CR and LF in the description becomes one blank, so "Anna | Work\r\nB" keeps its
  // length and stays within one field.
  EXPECT_EQ(FormatListEntry(typed, NumberList::Callers), "0891|Anna   Work  B|*|*|*|*|1|*|*\n");

  ActionEntry action;
  action.type = kActionProgram;
  // Even an empty program is written as a blank field, so the line keeps all six fields.
  EXPECT_EQ(FormatActionEntry(action), "?| | | | |0\n");
  action.type = kActionSetCallback;
  action.program = "/bin/x";
  action.arguments = "-y";
  action.enabled = 1;
  // For a keyword type, the program and arguments set on the entry are not written.
  EXPECT_EQ(FormatActionEntry(action), "?|SETCALLBACK| | | |1\n");
}

TEST_F(ListEntriesTest, LookupReadsWhatTheEditorWrites) {
  ListEntry entry;
  entry.number = "0891";
  entry.enabled = 1;
  entry.reaction = kReactionPortSetting;
  entry.callbackNumber = "0170";
  ASSERT_TRUE(WriteListEntries(kCallerList, {entry}, NumberList::Callers));
  EXPECT_EQ(ListLookup("0891", kCallerList, 2, "x"), "?");
  EXPECT_EQ(ListLookup("0891", kCallerList, 4, "dflt"), "dflt");
  EXPECT_EQ(ListLookup("0891", kCallerList, 7, "x"), "1");
  EXPECT_EQ(ListLookup("0891", kCallerList, 9, "x"), "0170");
}

TEST_F(ListEntriesTest, LongLinesAndFieldsAreCutWithoutSplittingCharacters) {
  const std::string longName = "A" + std::string(300, '\xC3') + "x";  // no valid UTF-8: cut at the width
  std::string umlauts;
  for (int i = 0; i < 200; ++i) umlauts += "\xC3\xA4";  // 400 bytes of "ä"
  dir_.Write(kCallerList, "1|" + umlauts + "|" + std::string(5000, 'w') + "\n2|B\n");
  const auto entries = ReadListEntries(kCallerList, NumberList::Callers);
  ASSERT_EQ(entries.size(), 2u) << "the rest of a long line is no line of its own";
  // 400 bytes of two-byte characters are cut to 254 bytes, that is 127 whole characters; the
  // 5000-byte welcome field is cut to kLongFieldBytes.
  EXPECT_EQ(entries[0].description, umlauts.substr(0, 254));
  EXPECT_EQ(entries[0].welcomeFile, std::string(kLongFieldBytes, 'w'));
  EXPECT_EQ(entries[1].description, "B");
  EXPECT_EQ(FitField(longName, 5), longName.substr(0, 5));
  EXPECT_EQ(FitField("", 5), "");
}

TEST_F(ListEntriesTest, MissingOrUnreadableFileIsAnEmptyList) {
  // A missing file and a directory in its place both read as no entries.
  EXPECT_TRUE(ReadListEntries(kPortList, NumberList::Ports).empty());
  std::filesystem::create_directory(kActionList);
  EXPECT_TRUE(ReadActionEntries(kActionList).empty());
}

TEST_F(ListEntriesTest, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
  dir_.Write(kPortList, "1|Old\n");
  ListEntry entry;
  entry.number = "2";
  EXPECT_FALSE(WriteListEntries("missing/PARLAVO.PRT", {entry}, NumberList::Ports));
  std::filesystem::create_directory("taken");
  std::filesystem::create_directory("taken/PARLAVO.PRT");
  dir_.Write("taken/PARLAVO.PRT/x", "");
  // The first write fails for lack of its directory, the second because a non-empty directory
  // holds the file's name; afterwards taken must still hold only that directory.
  EXPECT_FALSE(WriteListEntries("taken/PARLAVO.PRT", {entry}, NumberList::Ports));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("taken"), {}), 1) << "no temporary file stays";

  std::filesystem::permissions(kPortList, std::filesystem::perms(0640));
  ASSERT_TRUE(WriteListEntries(kPortList, {entry}, NumberList::Ports));
  // The new entry's empty description and default enabled value give '?' and the 0 in the seventh
  // field; the file's 0640 mode survives the write.
  EXPECT_EQ(dir_.Read(kPortList), "2|?|*|0|*|*|0|*|*\n");
  EXPECT_EQ(std::filesystem::status(kPortList).permissions(), std::filesystem::perms(0640));
}

TEST_F(ListEntriesTest, AppendAddsOneLineAndCreatesTheFile) {
  ListEntry entry;
  entry.number = "0891";
  entry.enabled = 1;
  // The call creates the missing file; the later call first ends the unterminated "1|A" line, and
  // a missing directory makes the last call return false.
  ASSERT_TRUE(AppendListEntry(kCallerList, entry, NumberList::Callers));
  EXPECT_EQ(dir_.Read(kCallerList), "0891|?|*|0|*|*|1|*|*\n");

  dir_.Write(kCallerList, "1|A");  // the last line lacks its newline
  entry.description = "Anna";
  ASSERT_TRUE(AppendListEntry(kCallerList, entry, NumberList::Callers));
  EXPECT_EQ(dir_.Read(kCallerList), "1|A\n0891|Anna|*|0|*|*|1|*|*\n");
  EXPECT_FALSE(AppendListEntry("missing/PARLAVO.NAM", entry, NumberList::Callers));
}

// Random files of list-like lines: reading never fails or reads astray, and
// what the editors write reads back as the same entries (writing is stable).
// No blanks: a field at the end of a line loses its trailing ones when read.
// No '#': a number that begins with it is written as a comment line.
TEST_F(ListEntriesTest, WhatIsWrittenReadsBackTheSame) {
  std::mt19937 random(20261216);
  // The alphabet weights '|' and newlines so that empty fields and empty lines come up often, and
  // it includes a two-byte character.
  const std::string alphabet = "||||**?0123456789aZ\n\n\xC3\xA4~-";
  const auto formatted = [](const std::string& file, int kind) {
    std::string text;
    if (kind == 2) {
      for (const ActionEntry& e : ReadActionEntries(file)) text += FormatActionEntry(e);
    } else {
      const auto list = kind == 0 ? NumberList::Ports : NumberList::Callers;
      for (const ListEntry& e : ReadListEntries(file, list)) text += FormatListEntry(e, list);
    }
    return text;
  };
  for (int round = 0; round < 600; ++round) {
    // Each round writes 0 to 300 random characters, and the kind cycles through ports, callers and
    // actions.
    std::string content(std::uniform_int_distribution<size_t>(0, 300)(random), ' ');
    for (char& c : content) c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
    const int kind = round % 3;
    dir_.Write("LIST", content);
    // The first pass normalises the random text; formatting that result again must reproduce it
    // byte for byte.
    const std::string first = formatted("LIST", kind);
    dir_.Write("LIST", first);
    EXPECT_EQ(formatted("LIST", kind), first) << "kind " << kind << " from " << testing::PrintToString(content);
  }
}

}  // namespace
}  // namespace parlavo::config
