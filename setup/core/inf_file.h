#pragma once
// Reader of setup descriptions in the INF format: [sections] of lines
// "key = field, field, ..." (or fields without a key), ';' comments, "quoted"
// fields with "" for a quote, a '\' at the end of a line continuing it on the
// next, and %name% replaced from the [Strings] section (%% is one '%'; names
// not in [Strings], such as directory numbers, stay as they are).
//
// Limits: files up to 16 MiB, a line (after joining continuations) up to
// 64 KiB, a field up to 64 KiB after substitution. Anything else malformed
// (text outside a section, an unterminated quote or section name, control
// bytes, a missing [Version] signature) is an error with its line number.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo::setup {

struct InfLine {
  std::string key;                  // empty for a line without '='
  std::vector<std::string> fields;  // field 1 is fields[0]
  int lineNumber = 0;               // where the line begins in the file

  // Field n (1-based), or "" when the line has fewer fields.
  const std::string& Field(std::size_t n) const;
  bool HasField(std::size_t n) const { return n >= 1 && n <= fields.size(); }
};

struct InfSection {
  std::string name;
  int lineNumber = 0;
  std::vector<InfLine> lines;
};

struct InfError {
  int line = 0;
  std::string reason;  // English, for logs and tests
};

class InfFile {
 public:
  static constexpr std::size_t kMaxFileBytes = 16u << 20;
  static constexpr std::size_t kMaxLineBytes = 64u << 10;

  // Reads and parses a file; on failure returns the error (line 0 when the
  // file cannot be read at all).
  std::optional<InfError> Load(const std::string& path);
  std::optional<InfError> Parse(std::string_view text);

  // Section by name, letter case ignored; nullptr when missing.
  const InfSection* Find(std::string_view name) const;
  // A section counts as present when it has at least one line.
  bool HasLines(std::string_view name) const;
  // Lines of a section (empty when missing).
  const std::vector<InfLine>& Lines(std::string_view name) const;
  // First line of a section with this key (letter case ignored).
  const InfLine* FindLine(std::string_view section, std::string_view key) const;
  // Every field of every line with this key in a section, in file order.
  std::vector<std::string> ListValues(std::string_view section, std::string_view key) const;

  const std::vector<InfSection>& sections() const { return sections_; }

 private:
  std::optional<InfError> SubstituteStrings();

  std::vector<InfSection> sections_;
};

bool EqualsNoCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);

}  // namespace parlavo::setup
