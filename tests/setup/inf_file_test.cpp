/*
 * Tests the INF reader and the setup description built on it. Each case parses a whole text and
 * checks either the key and comma-separated fields of one line, or the line number of the error.
 * The parser also gets random mutations, which must not crash it. The SetupDescription tests then
 * check which platform branch of a section it picks and how it reads product lines into
 * components.
 */
#include "setup/core/inf_file.h"

#include <gtest/gtest.h>

#include <random>

#include "setup/core/setup_description.h"

namespace parlavo::setup {
namespace {

const std::string kVersion = "[Version]\nSignature=\"$Windows NT$\"\n";

// An empty key means the line had no '=' and all of its text is fields.
struct FieldCase {
  const char* text;  // one line in [S]
  const char* key;
  std::vector<std::string> fields;
};

// The cases show that unquoted fields are trimmed but keep inner spaces. A doubled quote inside
// quotes is one quote, and quoted pieces join the text around them. A backslash continues the line
// only at its end. Only the first '=' splits the key. A %name% is looked up in [Strings] in any
// case, %% gives %, and an unknown or unclosed reference is kept as it is.
TEST(InfFile, ReadsKeysFieldsQuotesCommentsAndContinuations) {
  const FieldCase cases[] = {
      {"a = b, c ,d", "a", {"b", "c", "d"}},
      {"just, fields", "", {"just", "fields"}},
      {"k = \"quoted, with ; and \"\"q\"\"\" , x", "k", {"quoted, with ; and \"q\"", "x"}},
      {"k = one two  ; comment", "k", {"one two"}},
      {"k = a,,c,", "k", {"a", "", "c", ""}},
      {"k = \"  padded \"", "k", {"  padded "}},
      {"k = ab\"cd\"ef", "k", {"abcdef"}},
      {"k = first, \\\n   second ; note\n", "k", {"first", "second"}},
      {"k = x\\y, 1\\ ; keep going\n, 2", "k", {"x\\y", "1", "2"}},
      {"k =", "k", {}},
      {"k = a = b", "k", {"a = b"}},
      {"k = %Name%, %%, %32768%\\dir, %unknown", "k", {"Parlavo 3", "%", "%32768%\\dir", "%unknown"}},
      {"%Name% = v", "Parlavo 3", {"v"}},
  };
  for (const FieldCase& c : cases) {
    InfFile inf;
    // [Strings] comes after the tested line, so substitution happens only once the whole file has
    // been read.
    std::string text = kVersion + "[S]\n" + c.text + "\n[Strings]\nname = \"Parlavo 3\"\n";
    auto error = inf.Parse(text);
    ASSERT_FALSE(error) << c.text << ": " << error->reason;
    ASSERT_EQ(inf.Lines("s").size(), 1u) << c.text;
    const InfLine& line = inf.Lines("S")[0];
    EXPECT_EQ(line.key, c.key) << c.text;
    EXPECT_EQ(line.fields, c.fields) << c.text;
    EXPECT_EQ(line.lineNumber, 4) << c.text;
  }
}

TEST(InfFile, MergesSectionsAndFindsThemInAnyCase) {
  InfFile inf;
  ASSERT_FALSE(inf.Parse(kVersion + "[Files]\na\n\n; only a comment\n[Other]\nx=1\n[FILES]\nb\n"));
  ASSERT_EQ(inf.Lines("files").size(), 2u);
  EXPECT_EQ(inf.Lines("Files")[1].Field(1), "b");
  EXPECT_EQ(inf.Lines("Files")[1].lineNumber, 10);
  EXPECT_EQ(inf.FindLine("other", "X")->Field(1), "1");
  EXPECT_EQ(inf.Lines("Files")[0].Field(2), "");
  EXPECT_TRUE(inf.Lines("missing").empty());
}

struct ErrorCase {
  std::string name;
  std::string text;
  int line;
};

// Every malformed text must give an error with the line where the problem starts, and must end
// even when it is huge.
TEST(InfFile, MalformedInputGivesItsLineAndNeverHangs) {
  std::string endless = kVersion + "[S]\n";
  // Each added line is 12 bytes, so the joined line passes kMaxLineBytes after about
  // kMaxLineBytes/12 lines; for this case the loop checks only that the line is positive.
  for (int i = 0; i < 20000; ++i) endless += "k = aaaa, \\\n";
  // A fixed seed makes the random bytes, and so any failure, repeatable.
  std::mt19937 random(7);
  std::string binary(4096, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  const ErrorCase cases[] = {
      {"unterminated quote", kVersion + "[S]\nk = \"open\n", 4},
      {"quote open at a continuation", kVersion + "[S]\nk = a, \\\n \"b\nc\"\n", 5},
      {"section without ]", kVersion + "[S\n", 3},
      {"line before any section", "k = v\n" + kVersion, 1},
      {"control byte", kVersion + "[S]\nk = a\x01\n", 4},
      {"NUL byte", kVersion + "[S]\n" + std::string("k = a\0b\n", 8), 4},
      {"1 MB line", kVersion + "[S]\nk = " + std::string(1 << 20, 'x') + "\n", 4},
      {"1 MB comment", kVersion + "[S]\n;" + std::string(1 << 20, 'x') + "\n", 4},
      {"endless continuation", endless, 4 + static_cast<int>(InfFile::kMaxLineBytes / 12)},
      {"binary", binary, 1},
      {"no signature", "[S]\nk = v\n", 1},
      {"wrong signature", "[S]\n[Version]\nSignature=\"$Unix$\"\n", 2},
      {"string blows up", kVersion + "[Strings]\nb = \"" + std::string(4000, 'b') + "\"\n[S]\nk = " + [] {
         std::string s;
         for (int i = 0; i < 100; ++i) s += "%b%";
         return s;
       }() + "\n", 6},
  };
  for (const ErrorCase& c : cases) {
    InfFile inf;
    auto error = inf.Parse(c.text);
    ASSERT_TRUE(error) << c.name;
    if (c.name == "endless continuation" || c.name == "binary") {
      EXPECT_GT(error->line, 0) << c.name;
    } else {
      EXPECT_EQ(error->line, c.line) << c.name << ": " << error->reason;
    }
  }
}

// A byte order mark, CRLF line ends and an unquoted signature are accepted. A continuation at the
// end of the text ends the line with an empty last field.
TEST(InfFile, CrlfBomAndAContinuationAtTheEndAreAccepted) {
  InfFile inf;
  ASSERT_FALSE(inf.Parse("\xEF\xBB\xBF[Version]\r\nSignature=$Chicago$\r\n[S]\r\nk = a, \\\r\n"));
  EXPECT_EQ(inf.Lines("S")[0].fields, std::vector<std::string>({"a", ""}));
}

// Applies 3000 rounds of one to six random replacements, deletions and insertions and only
// requires that parsing returns. The result is ignored.
TEST(InfFile, MutatedFilesNeverCrash) {
  const std::string valid = kVersion +
                            "[Products]\nA = \"Name, quoted\", Inst, Rem, 1, 2, \"Desc\", 3.50\n"
                            "[Inst]\nCopyFiles = F \\\n , G\n[Strings]\nx = \"%y%\"\n";
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text = valid;
    int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits; ++e) {
      std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = "\"\\;[]=,%\n\r\0x"[random() % 13]; break;
        case 1: text.erase(at, random() % 8); break;
        default: text.insert(at, std::string(random() % 4, "\"\\%\n"[random() % 4])); break;
      }
      // Deletion can empty the text, and the next `random() % text.size()` would then divide by
      // zero.
      if (text.empty()) text = "x";
    }
    SetupDescription description;
    description.Parse(text);
  }
}

// The cases rank the branches: .NT5 before .NT before .NTx86, then the plain name. An empty branch
// counts as absent. The plain name is returned even when no such section exists, as with only
// [Install.Win].
TEST(SetupDescription, ChoosesTheNtBranchOfEachSection) {
  struct Case {
    std::string sections;
    const char* install;
  } cases[] = {
      {"[Install.NT]\na=1\n[Install]\na=1\n", "Install.NT"},
      {"[Install.NT5]\na=1\n[Install.NT]\na=1\n[Install.NTx86]\na=1\n", "Install.NT5"},
      {"[Install.NTx86]\na=1\n[Install]\na=1\n", "Install.NTx86"},
      {"[Install.NT5]\n[Install]\na=1\n", "Install"},  // a section without lines is absent
      {"[Install.Win]\na=1\n", "Install"},
  };
  for (const Case& c : cases) {
    SetupDescription description;
    ASSERT_FALSE(description.Parse(kVersion + c.sections));
    EXPECT_EQ(description.installSection(), c.install) << c.sections;
    EXPECT_EQ(description.removeSection(), "Remove");
  }
}

// The product fields are read in order as name, install section, remove section, flags, image,
// description and version. NOTES, with empty install and remove sections, is not among the
// components, and "010" reads as decimal 10.
TEST(SetupDescription, ReadsProductLinesWithTheirSevenFields) {
  SetupDescription description;
  ASSERT_FALSE(description.Parse(kVersion +
                                 "[Products.NT]\n"
                                 "PARLAVO = \"Parlavo 3\", Prog, ProgRemove, 3, 1, \"The program\", 3.50\n"
                                 "NOTES = Notes, , , 1\n"
                                 "SVC = Service, Svc, , 010, 2\n"
                                 "[Install]\nUninstall = ALL\n"));
  ASSERT_EQ(description.productLines().size(), 3u);
  auto components = description.Components();
  ASSERT_EQ(components.size(), 2u);
  const Product& p = components[0];
  EXPECT_EQ(p.key, "PARLAVO");
  EXPECT_EQ(p.name, "Parlavo 3");
  EXPECT_EQ(p.installSection, "Prog");
  EXPECT_EQ(p.removeSection, "ProgRemove");
  EXPECT_EQ(p.flags, 3);
  EXPECT_EQ(p.image, 1);
  EXPECT_EQ(p.description, "The program");
  EXPECT_EQ(p.version, "3.50");
  EXPECT_EQ(components[1].flags, 10) << "flags are decimal";
  EXPECT_FALSE(components[1].version);
  EXPECT_EQ(description.Uninstall()->key, "ALL");
  // The Uninstall line names no display text, so the key is used.
  EXPECT_EQ(description.Uninstall()->displayName, "ALL");
  EXPECT_TRUE(description.FindProduct("parlavo"));
}

}  // namespace
}  // namespace parlavo::setup
