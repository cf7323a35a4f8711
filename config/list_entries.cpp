/*
 * Turns list-file lines into ListEntry and ActionEntry values for the editors, and turns them back
 * into lines. Reading goes through ForEachEntryLine, which loads the whole file, cuts each line at
 * kListLineBytes on a character boundary and skips empty and '#' lines. LineFields then splits a
 * line at '|', and the Parse functions map field positions to members. Writing reverses this:
 * Field fills empty texts with '?' or '*' and JoinLine joins the fields with '|'. The whole list
 * then replaces the file, or a single line is appended.
 */
#include "config/list_entries.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

#include "config/text_file.h"

namespace parlavo::config {
namespace {

// The position of a keyword is its ActionType, so the order must match the enum; a word found
// nowhere gives kKeywords.size(), which is kActionProgram.
constexpr std::array<const char*, kActionProgram> kKeywords = {"REMOTECONTROL", "REBOOT", "DEACTIVATE", "QUIT",
                                                               "SETCALLBACK"};

// The first bytes of `text`, at most `maxBytes`, ending before a character
// that would be cut: a cut backs off over UTF-8 continuation bytes (10xxxxxx).
std::string_view Fitted(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // text[maxBytes] exists because text is longer, and backing off while it is a continuation byte
  // lands the cut before the character's lead byte: "abc" plus a 2-byte character cut at 4 gives
  // "abc".
  size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty text is not a number, so an empty reaction field never reads as 0.
bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

// 1 when the field's leading digits give a value other than 0, else 0.
int EnabledFlag(std::string_view field) {
  // Leading zeros are skipped; the first non-zero digit decides 1, and a non-digit or the end
  // decides 0: "007" gives 1, "0x" and "" give 0.
  for (const char c : field) {
    if (!IsDigit(c)) return 0;
    if (c != '0') return 1;
  }
  return 0;
}

// The pieces of one line of a list file, as the editors read it.
class LineFields {
 public:
  explicit LineFields(std::string_view line) : fields_(SplitFields(line)) {}

  bool Has(size_t i) const { return i < fields_.size(); }
  // Missing fields read as empty, so callers need no bounds check.
  std::string_view Text(size_t i) const { return Has(i) ? fields_[i] : std::string_view{}; }
  // A setting of the entry: empty when missing or beginning with '*' (no value).
  std::string Setting(size_t i) const {
    return Text(i).starts_with('*') ? std::string() : FitField(Text(i), kLongFieldBytes);
  }
  // An entry whose line stops before the enabled field counts as enabled.
  int Enabled(size_t i) const { return Has(i) ? EnabledFlag(fields_[i]) : 1; }

 private:
  std::vector<std::string_view> fields_;
};

void ReadReaction(const LineFields& fields, size_t i, NumberList list, ListEntry& entry) {
  const bool callers = list == NumberList::Callers;
  // A missing reaction means "use the port's reaction" on the caller list but Normal on the port
  // list.
  if (!fields.Has(i)) {
    entry.reaction = callers ? kReactionPortSetting : kReactionNormal;
    return;
  }
  const std::string_view text = fields.Text(i);
  // The text is kept in every case so that a reaction that is not a number can be written back
  // unchanged.
  entry.reactionText = FitField(text, kLongFieldBytes);
  int value = 0;
  // from_chars fails on a value too large for int, so "99999999999" becomes kReactionAsText rather
  // than a wrapped number; "*" counts only on the caller list, so on the port list it is kept as
  // text.
  const bool number =
      AllDigits(text) && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
  if (number)
    entry.reaction = value;
  else if (callers && text == "*")
    entry.reaction = kReactionPortSetting;
  else
    entry.reaction = kReactionAsText;
}

ListEntry ParseListEntry(std::string_view line, NumberList list) {
  const LineFields fields(line);
  ListEntry entry;
  entry.number = FitField(fields.Text(0), kShortFieldBytes);
  // Without a description field, the number stands in for it.
  entry.description = fields.Has(1) ? FitField(fields.Text(1), kShortFieldBytes) : entry.number;
  entry.welcomeFile = fields.Setting(2);
  ReadReaction(fields, 3, list, entry);
  entry.recordLimit = fields.Setting(4);
  entry.answerDelay = fields.Setting(5);
  entry.enabled = fields.Enabled(6);
  entry.ringingFile = fields.Setting(7);
  entry.callbackNumber = fields.Setting(8);
  return entry;
}

// Fields 3 and 4 are not read; the enabled flag stays at position 5 because FormatActionEntry
// writes those fields as a blank, which SplitFields keeps.
ActionEntry ParseActionEntry(std::string_view line) {
  const LineFields fields(line);
  ActionEntry entry;
  entry.code = FitField(fields.Text(0), kShortFieldBytes);
  const std::string_view action = fields.Text(1);
  const auto keyword =
      std::find_if(kKeywords.begin(), kKeywords.end(), [&](const char* k) { return EqualsIgnoreCase(action, k); });
  entry.type = static_cast<int>(keyword - kKeywords.begin());
  // Only an unmatched action word is a program name; a keyword's type alone carries the action.
  if (entry.type == kActionProgram) entry.program = FitField(action, kLongFieldBytes);
  entry.arguments = FitField(fields.Text(2), kLongFieldBytes);
  entry.enabled = fields.Enabled(5);
  return entry;
}

// Calls `visit(line)` for every entry line of the file: the first
// kListLineBytes of each line, trimmed at its end, neither empty nor a comment.
template <typename Visit>
void ForEachEntryLine(const std::string& file, Visit visit) {
  std::string content;
  if (ReadTextFile(file, content) != FileRead::Ok) return;
  ForEachLine(content, [&](std::string_view raw) {
    // The cut comes before trimming, so trailing blanks beyond kListLineBytes never matter; an
    // unreadable file visits nothing.
    const std::string_view line = TrimTrailingSpace(Fitted(raw, kListLineBytes));
    if (!line.empty() && !line.starts_with('#')) visit(line);
    return true;
  });
}

// A field as written: `placeholder` when empty; a '|' or a line break inside
// would split the entry, so each becomes a blank.
std::string Field(std::string_view text, const char* placeholder) {
  // SplitFields drops empty pieces, so an empty field written as such would shift every later
  // field; the placeholder holds its place.
  if (text.empty()) return placeholder;
  std::string field(text);
  std::replace_if(
      field.begin(), field.end(), [](char c) { return c == '|' || c == '\n' || c == '\r'; }, ' ');
  return field;
}

std::string JoinLine(std::initializer_list<std::string> fields) {
  std::string line;
  // Testing line.empty() for the separator relies on every field being non-empty, which Field and
  // ReactionField ensure.
  for (const std::string& field : fields) {
    if (!line.empty()) line += '|';
    line += field;
  }
  return line + '\n';
}

std::string ReactionField(const ListEntry& entry, NumberList list) {
  // An empty kept text is written as "*", which reads back on the caller list as
  // kReactionPortSetting.
  if (entry.reaction == kReactionAsText) return Field(entry.reactionText, "*");
  if (entry.reaction == kReactionPortSetting && list == NumberList::Callers) return "*";
  return std::to_string(entry.reaction);
}

template <typename Entry, typename Format>
std::string FormatAll(const std::vector<Entry>& entries, Format format) {
  std::string text;
  for (const Entry& entry : entries) text += format(entry);
  return text;
}

}  // namespace

const char* ActionKeyword(int type) {
  // Negative types and kActionProgram fall outside the table and give nullptr.
  return type >= 0 && type < kActionProgram ? kKeywords[static_cast<size_t>(type)] : nullptr;
}

std::string FitField(std::string_view text, size_t maxBytes) { return std::string(Fitted(text, maxBytes)); }

std::vector<ListEntry> ReadListEntries(const std::string& file, NumberList list) {
  std::vector<ListEntry> entries;
  ForEachEntryLine(file, [&](std::string_view line) { entries.push_back(ParseListEntry(line, list)); });
  return entries;
}

std::vector<ActionEntry> ReadActionEntries(const std::string& file) {
  std::vector<ActionEntry> entries;
  ForEachEntryLine(file, [&](std::string_view line) { entries.push_back(ParseActionEntry(line)); });
  return entries;
}

std::string FormatListEntry(const ListEntry& entry, NumberList list) {
  // Field order matches the positions ParseListEntry reads, so a written line parses back into the
  // same members.
  return JoinLine({Field(entry.number, "?"), Field(entry.description, "?"), Field(entry.welcomeFile, "*"),
                   ReactionField(entry, list), Field(entry.recordLimit, "*"), Field(entry.answerDelay, "*"),
                   entry.enabled ? "1" : "0", Field(entry.ringingFile, "*"), Field(entry.callbackNumber, "*")});
}

std::string FormatActionEntry(const ActionEntry& entry) {
  const char* keyword = ActionKeyword(entry.type);
  // For a keyword type, the arguments field is written as a blank, so arguments read from such a
  // line are not kept across a save.
  return JoinLine({Field(entry.code, "?"), keyword ? keyword : Field(entry.program, " "),
                   keyword ? " " : Field(entry.arguments, " "), " ", " ", entry.enabled ? "1" : "0"});
}

bool WriteListEntries(const std::string& file, const std::vector<ListEntry>& entries, NumberList list) {
  // The result of ReplaceTextFile is returned as it stands; an empty list writes an empty file.
  return ReplaceTextFile(file, FormatAll(entries, [list](const ListEntry& e) { return FormatListEntry(e, list); }));
}

bool WriteActionEntries(const std::string& file, const std::vector<ActionEntry>& entries) {
  return ReplaceTextFile(file, FormatAll(entries, FormatActionEntry));
}

bool AppendListEntry(const std::string& file, const ListEntry& entry, NumberList list) {
  return AppendText(file, FormatListEntry(entry, list));
}

}  // namespace parlavo::config
