/*
 * The constructor makes a uniquely named folder under the system temporary directory with mkdtemp.
 * The destructor removes it recursively and ignores errors. Copying is deleted, so only one object
 * ever removes the folder.
 */
#pragma once
// A temporary folder for one test, removed with everything below it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

namespace parlavo::setup::test {

class TempTree {
 public:
  TempTree() {
    // mkdtemp fills in the trailing XXXXXX in place, so the pattern must end with them and be a
    // writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "parlavo-setup-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempTree() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::filesystem::path& path() const { return path_; }

  static void Write(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    // Missing parent folders are created first, and an existing file is overwritten byte for byte.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
};

}  // namespace parlavo::setup::test
