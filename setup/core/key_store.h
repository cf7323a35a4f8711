#pragma once
// A small file-backed store of keys and named values standing in for the
// registry: each key ("HKLM\Software\...\Uninstall\PARLAVO", parts separated
// by backslashes) is one text file below the store's root, holding lines
// "type name=value" with '%', '=', ',' and control bytes written as %XX.
// A key file is replaced whole through a temporary file and a rename.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace parlavo::setup {

enum class ValueType { kString, kExpandString, kMultiString, kDword };

struct StoredValue {
  ValueType type = ValueType::kString;
  std::vector<std::string> items;  // one item except for multi-strings
};

class KeyStore {
 public:
  // Keys live below `root`. Folders the store leaves empty go, up to and
  // including `ownFolder` (a folder that holds the store and nothing else;
  // `root` itself when not given), never above it.
  explicit KeyStore(std::filesystem::path root, std::filesystem::path ownFolder = {})
      : root_(std::move(root)), ownFolder_(ownFolder.empty() ? root_ : std::move(ownFolder)) {}

  // Key names with an empty part, "." or "..", '/' or control bytes are
  // refused (false / nothing).
  static bool ValidKey(const std::string& key);

  bool KeyExists(const std::string& key) const;
  bool CreateKey(const std::string& key);
  bool DeleteKey(const std::string& key);
  std::optional<StoredValue> Get(const std::string& key, const std::string& name) const;
  std::optional<std::string> GetString(const std::string& key, const std::string& name) const;
  std::vector<std::string> GetMulti(const std::string& key, const std::string& name) const;
  bool Set(const std::string& key, const std::string& name, const StoredValue& value);
  bool SetString(const std::string& key, const std::string& name, const std::string& value);
  bool SetMulti(const std::string& key, const std::string& name, const std::vector<std::string>& items);
  bool DeleteValue(const std::string& key, const std::string& name);

  const std::filesystem::path& root() const { return root_; }

 private:
  using Values = std::vector<std::pair<std::string, StoredValue>>;
  std::filesystem::path FileOf(const std::string& key) const;
  std::optional<Values> Read(const std::string& key) const;
  bool Write(const std::string& key, const Values& values);

  std::filesystem::path root_;
  std::filesystem::path ownFolder_;
};

}  // namespace parlavo::setup
