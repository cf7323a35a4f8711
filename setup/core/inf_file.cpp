/*
 * Turns INF text into sections of logical lines. Load checks that the path is a regular file
 * within the size limit and passes its bytes to Parse. Parse splits the text at '\n', drops a
 * trailing '\r', merges section headers by name and feeds each character of a logical line to
 * LineBuilder, which stays alive across '\' continuations. Once every line is read, the [Version]
 * signature is checked and SubstituteStrings rewrites %name% in every section but [Strings]. All
 * later lookups are linear, case-insensitive scans over the parsed sections.
 */
#include "setup/core/inf_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

namespace parlavo::setup {

namespace {

// Returned by reference from Field, so it must outlive every caller.
const std::string kEmpty;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsControl(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t') || u == 0x7f;
}

// Builds one logical line from its physical pieces, field by field.
class LineBuilder {
 public:
  // Resets every member, so nothing of the previous logical line can leak into the next.
  void Start(int lineNumber) {
    *this = LineBuilder();
    line_.lineNumber = lineNumber;
  }
  // Blanks wait in blanks_ and are added only when more text follows in the same field, so leading
  // and trailing blanks vanish while inner ones stay: "  a  b  " gives "a  b".
  void Text(char c) {
    if (!field_.empty() || started_) field_ += blanks_;
    blanks_.clear();
    field_ += c;
    started_ = true;
  }
  void Blank(char c) { blanks_ += c; }
  // Opening a quote marks the field as started even when the quotes are empty, so "" yields an
  // empty field rather than none; blanks before the quote count only after earlier text.
  void Quote() {
    if (started_) field_ += blanks_;
    blanks_.clear();
    started_ = true;
  }
  void QuotedText(char c) { field_ += c; }
  // Takes the text so far as the key. Parse calls this only while CanTakeKey holds, so only the
  // first '=' before any comma splits, and later ones are text.
  void Equals() {
    line_.key = std::move(field_);
    hasKey_ = true;
    ResetField();
  }
  // Pushes the field even when it is empty and records the comma, so "a," gives the fields "a" and
  // "", and a lone "," gives two empty fields.
  void Comma() {
    line_.fields.push_back(std::move(field_));
    ResetField();
    separated_ = true;
  }
  bool CanTakeKey() const { return !hasKey_ && line_.fields.empty(); }
  // True for a line holding only blanks or a comment; Parse then drops it.
  bool Empty() const { return !started_ && !hasKey_ && !separated_; }
  InfLine Finish() {
    // The last field counts only if it was started or follows a comma, so "key=" gives a key with
    // no fields.
    if (started_ || separated_) line_.fields.push_back(std::move(field_));
    return std::move(line_);
  }

 private:
  void ResetField() {
    field_.clear();
    blanks_.clear();
    started_ = false;
  }

  InfLine line_;
  std::string field_;
  std::string blanks_;
  bool started_ = false;
  bool hasKey_ = false;
  bool separated_ = false;
};

// Decides whether a '\' continues the line: only blanks or a ';' comment may follow it, otherwise
// the backslash is ordinary text.
bool RestIsBlankOrComment(std::string_view line, std::size_t from) {
  for (std::size_t i = from; i < line.size(); ++i) {
    if (line[i] == ';') return true;
    if (!IsBlank(line[i])) return false;
  }
  return true;
}

// Parse calls this only for a line containing '[', so open is valid. The name is the text up to
// the first ']' after it, blanks included; anything after ']' is ignored.
std::optional<std::string> SectionName(std::string_view line) {
  std::size_t open = line.find('[');
  std::size_t close = line.find(']', open);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(open + 1, close - open - 1));
}

std::size_t FirstNonBlank(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  return i;
}

// This runs before %name% substitution, so field 1 must literally be one of these texts after
// quote removal, letter case ignored.
bool ValidSignature(const InfFile& inf) {
  const InfLine* line = inf.FindLine("Version", "Signature");
  if (!line) return false;
  for (const char* accepted : {"$Windows NT$", "$Chicago$", "$Windows 95$"}) {
    if (EqualsNoCase(line->Field(1), accepted)) return true;
  }
  return false;
}

}  // namespace

// n is 1-based; 0 and any index past the last field give the shared empty string.
const std::string& InfLine::Field(std::size_t n) const { return HasField(n) ? fields[n - 1] : kEmpty; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<InfError> InfFile::Load(const std::string& path) {
  struct stat info {};
  // stat comes first, so directories and devices are refused and an oversized file is never read.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return InfError{0, "cannot open " + path};
  if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) return InfError{0, "file too large"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return InfError{0, "cannot open " + path};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Checked again after reading, since the file can change between stat and the read.
  if (text.size() > kMaxFileBytes) return InfError{0, "file too large"};
  return Parse(text);
}

std::optional<InfError> InfFile::Parse(std::string_view text) {
  // Cleared before anything else; on an error, the sections parsed up to that point stay.
  sections_.clear();
  if (text.size() > kMaxFileBytes) return InfError{0, "file too large"};
  // A UTF-8 byte-order mark at the start is skipped.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::map<std::string, std::size_t> index;
  InfSection* current = nullptr;
  LineBuilder builder;
  bool continuing = false;
  std::size_t logicalBytes = 0;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // A '[' starts a section only at the start of a logical line; on a continued line it is text.
    if (!continuing) {
      std::size_t first = FirstNonBlank(line);
      if (first < line.size() && line[first] == '[') {
        auto name = SectionName(line);
        if (!name) return InfError{lineNumber, "section name without ']'"};
        if (std::any_of(name->begin(), name->end(), IsControl)) return InfError{lineNumber, "control character"};
        // Headers that differ only in letter case join the first one, which keeps its spelling and
        // line number. current is set again after each push_back, so a reallocation of sections_
        // cannot leave it dangling.
        auto [it, added] = index.emplace(ToLower(*name), sections_.size());
        if (added) sections_.push_back(InfSection{*name, lineNumber, {}});
        current = &sections_[it->second];
        continue;
      }
      builder.Start(lineNumber);
      logicalBytes = 0;
    }
    continuing = false;
    // The limit counts the raw physical lines joined by continuation, comments and blanks
    // included.
    logicalBytes += line.size();
    if (logicalBytes > kMaxLineBytes) return InfError{lineNumber, "line too long"};

    // Quote state starts fresh on each physical line, and an open quote at its end is an error, so
    // quotes cannot span a continuation.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (IsControl(c)) return InfError{lineNumber, "control character"};
      if (quoted) {
        if (c != '"') {
          builder.QuotedText(c);
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          builder.QuotedText('"');
          ++i;
        } else {
          quoted = false;
        }
      } else if (c == ';') {
        break;
      } else if (c == '"') {
        builder.Quote();
        quoted = true;
      } else if (c == '=' && builder.CanTakeKey()) {
        builder.Equals();
      } else if (c == ',') {
        builder.Comma();
      } else if (c == '\\' && RestIsBlankOrComment(line, i + 1)) {
        continuing = true;
        break;
      } else if (IsBlank(c)) {
        builder.Blank(c);
      } else {
        builder.Text(c);
      }
    }
    if (quoted) return InfError{lineNumber, "unterminated quote"};
    if (continuing || builder.Empty()) continue;
    // The reported line is where the logical line began, not the current physical line.
    if (!current) return InfError{builder.Finish().lineNumber, "line outside a section"};
    current->lines.push_back(builder.Finish());
  }
  // Text that ends on a continuation still keeps its pending line.
  if (continuing && !builder.Empty()) {
    if (!current) return InfError{lineNumber, "line outside a section"};
    current->lines.push_back(builder.Finish());
  }
  if (!ValidSignature(*this)) {
    const InfSection* version = Find("Version");
    return InfError{version ? version->lineNumber : 1, "missing or unknown signature in [Version]"};
  }
  return SubstituteStrings();
}

std::optional<InfError> InfFile::SubstituteStrings() {
  std::map<std::string, std::string> strings;
  // Names are lowercased; of duplicate names the first wins, because emplace keeps an existing
  // entry.
  for (const InfLine& line : Lines("Strings")) strings.emplace(ToLower(line.key), line.Field(1));
  // With no strings, nothing is rewritten at all, so %% also stays as two characters.
  if (strings.empty()) return std::nullopt;

  auto substitute = [&](std::string& text, int lineNumber) -> std::optional<InfError> {
    // Percents are taken in pairs from the left, and replacement text is not scanned again.
    // Example with A = x: %A%-%%-%9% gives x-%-%9%, since %% is one percent and the unknown %9%
    // stays. A lone last '%' is copied as it is.
    if (text.find('%') == std::string::npos) return std::nullopt;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t open = text.find('%', i);
      std::size_t close = open == std::string::npos ? open : text.find('%', open + 1);
      if (close == std::string::npos) {
        out.append(text, i);
        break;
      }
      out.append(text, i, open - i);
      auto found = strings.find(ToLower(std::string_view(text).substr(open + 1, close - open - 1)));
      if (close == open + 1) {
        out += '%';
      } else if (found != strings.end()) {
        out += found->second;
      } else {
        out.append(text, open, close - open + 1);
      }
      // Checked after each piece, so an expansion can never grow a key or field beyond
      // kMaxLineBytes.
      if (out.size() > kMaxLineBytes) return InfError{lineNumber, "line too long"};
      i = close + 1;
    }
    text = std::move(out);
    return std::nullopt;
  };
  for (InfSection& section : sections_) {
    // [Strings] itself is left untouched; keys are substituted as well as fields.
    if (EqualsNoCase(section.name, "Strings")) continue;
    for (InfLine& line : section.lines) {
      if (auto error = substitute(line.key, line.lineNumber)) return error;
      for (std::string& field : line.fields) {
        if (auto error = substitute(field, line.lineNumber)) return error;
      }
    }
  }
  return std::nullopt;
}

// Parse merges headers by name, so the first match is the only one.
const InfSection* InfFile::Find(std::string_view name) const {
  for (const InfSection& section : sections_) {
    if (EqualsNoCase(section.name, name)) return &section;
  }
  return nullptr;
}

bool InfFile::HasLines(std::string_view name) const { return !Lines(name).empty(); }

const std::vector<InfLine>& InfFile::Lines(std::string_view name) const {
  // A static empty vector, so the returned reference stays valid for a missing section.
  static const std::vector<InfLine> kNone;
  const InfSection* section = Find(name);
  return section ? section->lines : kNone;
}

const InfLine* InfFile::FindLine(std::string_view section, std::string_view key) const {
  for (const InfLine& line : Lines(section)) {
    if (EqualsNoCase(line.key, key)) return &line;
  }
  return nullptr;
}

std::vector<std::string> InfFile::ListValues(std::string_view section, std::string_view key) const {
  std::vector<std::string> values;
  // Empty fields are included, so values keep their positions.
  for (const InfLine& line : Lines(section)) {
    if (EqualsNoCase(line.key, key)) values.insert(values.end(), line.fields.begin(), line.fields.end());
  }
  return values;
}

}  // namespace parlavo::setup
