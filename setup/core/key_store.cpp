/*
 * Implements the key store on plain files. Each key maps to a ".key" file under the root, one
 * lowercased folder per backslash-separated part. Every value operation reads the whole key into a
 * list of name/value pairs, changes the list in memory and writes it all back. The rewrite goes
 * through a temporary file that is renamed over the old one. Names and items are percent-encoded
 * on writing and decoded on reading, so ' ', '=' and ',' can act as separators. Read, Write,
 * KeyExists and DeleteKey all check the key with ValidKey before touching a file.
 */
#include "setup/core/key_store.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "setup/core/inf_file.h"
#include "setup/core/setup_paths.h"

namespace parlavo::setup {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".key";

// Bytes below 0x20, 0x7f, '%', '=' and ',' become "%XX" in uppercase hex, so '=' is written as
// "%3D". '%' itself is escaped so that Decode never misreads literal text.
std::string Encode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c == '%' || c == '=' || c == ',' || c == 0x7f) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' is decoded only when two hex digits follow it, in either letter case. A stray '%' at
    // the end, or one before other characters, is kept as it is.
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// kString, and any value outside the listed ones, is written as "sz".
const char* TypeName(ValueType type) {
  switch (type) {
    case ValueType::kExpandString: return "expand";
    case ValueType::kMultiString: return "multi";
    case ValueType::kDword: return "dword";
    case ValueType::kString: break;
  }
  return "sz";
}

// Reverse lookup that tries each of the four type names. An unknown name gives nothing, and Read
// then skips the line.
std::optional<ValueType> TypeOfName(std::string_view name) {
  for (ValueType type : {ValueType::kString, ValueType::kExpandString, ValueType::kMultiString, ValueType::kDword}) {
    if (name == TypeName(type)) return type;
  }
  return std::nullopt;
}

// Splits on raw commas before decoding, which is why Encode escapes ','. For example "a,%2C,"
// gives "a", "," and "". An empty text still gives one empty item.
std::vector<std::string> SplitItems(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    items.push_back(Decode(text.substr(start, comma - start)));
    if (comma == std::string_view::npos) return items;
    start = comma + 1;
  }
}

}  // namespace

// Each part between backslashes is checked. A leading, trailing or doubled backslash makes an
// empty part and is refused. Because '/', "." and ".." are refused, FileOf can never build a path
// that leaves the root.
bool KeyStore::ValidKey(const std::string& key) {
  if (key.empty()) return false;
  std::size_t start = 0;
  while (true) {
    std::size_t end = key.find('\\', start);
    std::string_view part = std::string_view(key).substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part) {
      if (c < 0x20 || c == '/' || c == 0x7f) return false;
    }
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

// Lowercasing makes key names case-insensitive. For example "HKLM\Software\X" becomes
// root/hklm/software/x.key. The caller must have checked the key with ValidKey.
fs::path KeyStore::FileOf(const std::string& key) const {
  fs::path path = root_;
  std::size_t start = 0;
  while (true) {
    std::size_t end = key.find('\\', start);
    std::string part = ToLower(std::string_view(key).substr(start, end - start));
    if (end == std::string::npos) return path / (part + kExtension);
    path /= part;
    start = end + 1;
  }
}

std::optional<KeyStore::Values> KeyStore::Read(const std::string& key) const {
  if (!ValidKey(key)) return std::nullopt;
  std::ifstream in(FileOf(key));
  if (!in) return std::nullopt;
  Values values;
  std::string line;
  while (std::getline(in, line)) {
    // The name runs from the first space to the first '=' after it. Lines that lack either
    // character are skipped silently.
    std::size_t space = line.find(' ');
    std::size_t eq = line.find('=', space);
    if (space == std::string::npos || eq == std::string::npos) continue;
    auto type = TypeOfName(std::string_view(line).substr(0, space));
    if (!type) continue;
    StoredValue value{*type, {}};
    std::string_view text = std::string_view(line).substr(eq + 1);
    value.items = *type == ValueType::kMultiString ? SplitItems(text) : std::vector<std::string>{Decode(text)};
    // Write puts nothing after '=' for an empty multi-string, so an empty text reads back as no
    // items rather than one empty item.
    if (*type == ValueType::kMultiString && text.empty()) value.items.clear();
    values.emplace_back(Decode(line.substr(space + 1, eq - space - 1)), std::move(value));
  }
  return values;
}

bool KeyStore::Write(const std::string& key, const Values& values) {
  if (!ValidKey(key)) return false;
  fs::path file = FileOf(key);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path temp = file;
  // Adding the process id gives two processes writing the same key different temporary files.
  temp += ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::trunc);
    for (const auto& [name, value] : values) {
      out << TypeName(value.type) << ' ' << Encode(name) << '=';
      for (std::size_t i = 0; i < value.items.size(); ++i) out << (i ? "," : "") << Encode(value.items[i]);
      out << '\n';
    }
    // Checking the stream after the flush means a partly written or unopened file never replaces
    // the old key. A failed create_directories also surfaces here.
    out.flush();
    if (!out) {
      fs::remove(temp, ec);
      return false;
    }
  }
  // The rename swaps the whole file in one step, so a reader sees either the old contents or the
  // new ones.
  fs::rename(temp, file, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

// Only a regular file counts as a key. Folders made for deeper keys do not.
bool KeyStore::KeyExists(const std::string& key) const { return ValidKey(key) && fs::is_regular_file(FileOf(key)); }

// An existing key is left untouched. Otherwise an empty key file is written.
bool KeyStore::CreateKey(const std::string& key) {
  if (KeyExists(key)) return true;
  return Write(key, {});
}

bool KeyStore::DeleteKey(const std::string& key) {
  if (!ValidKey(key)) return false;
  std::error_code ec;
  fs::path file = FileOf(key);
  // Removing a file that is already missing reports no error, so deleting an absent key still
  // succeeds.
  fs::remove(file, ec);
  if (ec) return false;
  RemoveEmptyFolders(file.parent_path(), ownFolder_.parent_path());
  return true;
}

// Value names are matched case-insensitively and the first match wins. A missing key and a missing
// name both give nothing.
std::optional<StoredValue> KeyStore::Get(const std::string& key, const std::string& name) const {
  auto values = Read(key);
  if (!values) return std::nullopt;
  for (const auto& [valueName, value] : *values) {
    if (EqualsNoCase(valueName, name)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> KeyStore::GetString(const std::string& key, const std::string& name) const {
  auto value = Get(key, name);
  // Returns the first item for string, expand and dword values alike, since all are stored as
  // text. Multi-strings are refused.
  if (!value || value->type == ValueType::kMultiString || value->items.empty()) return std::nullopt;
  return value->items.front();
}

std::vector<std::string> KeyStore::GetMulti(const std::string& key, const std::string& name) const {
  auto value = Get(key, name);
  // Any other type gives an empty list, which looks the same as an empty multi-string.
  if (!value || value->type != ValueType::kMultiString) return {};
  return value->items;
}

// A missing key starts empty, so Set also creates the key. Every case-insensitive match is
// replaced in place, keeping its stored spelling and position.
bool KeyStore::Set(const std::string& key, const std::string& name, const StoredValue& value) {
  Values values = Read(key).value_or(Values{});
  bool replaced = false;
  for (auto& [valueName, old] : values) {
    if (EqualsNoCase(valueName, name)) {
      old = value;
      replaced = true;
    }
  }
  if (!replaced) values.emplace_back(name, value);
  return Write(key, values);
}

bool KeyStore::SetString(const std::string& key, const std::string& name, const std::string& value) {
  return Set(key, name, StoredValue{ValueType::kString, {value}});
}

bool KeyStore::SetMulti(const std::string& key, const std::string& name, const std::vector<std::string>& items) {
  return Set(key, name, StoredValue{ValueType::kMultiString, items});
}

bool KeyStore::DeleteValue(const std::string& key, const std::string& name) {
  auto values = Read(key);
  // A missing key or a missing name counts as success and nothing is written.
  if (!values) return true;
  if (!std::erase_if(*values, [&](const auto& entry) { return EqualsNoCase(entry.first, name); })) return true;
  // A key goes with its last value, so that removal leaves no empty key file.
  return values->empty() ? DeleteKey(key) : Write(key, *values);
}

}  // namespace parlavo::setup
