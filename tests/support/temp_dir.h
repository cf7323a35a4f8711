#pragma once
// A fresh temporary directory that becomes the working directory for the
// life of the object, as the program's data directory is at run time.

#include <filesystem>
#include <string>

namespace parlavo::test {

class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Whole content of a file in the directory ("" when missing).
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace parlavo::test
