// A fresh data folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace asedio::test {

// Gives a running test an empty folder named from prefix, process id and test name, and deletes it
// on destruction; it must be built inside a test, where current_test_info() is not null.
class TempDataDir {
 public:
  explicit TempDataDir(const std::string& prefix) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      // Parameterised test names contain slashes, which would otherwise nest folders.
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid()) + "-" + name);
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDataDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace asedio::test
