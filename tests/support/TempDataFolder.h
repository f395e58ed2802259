// TempDataFolder: a fresh scratch folder for one test, made empty under the temporary folder and
// removed with everything in it when the fixture goes.
//
// Its name holds the program's process id, the running test's name and a count, so two tests, two
// fixtures of one test and two test programs at once never share one. Folders with a fault of their
// own (read-only, not a folder at all) are made by the tests that need them, inside one of these.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace asedio::test {

class TempDataFolder {
 public:
  // `purpose` starts the folder's name, so a folder a failed test leaves behind says whose it was.
  explicit TempDataFolder(std::string_view purpose = "data");
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path as the game's options and configs take it.
  std::string string() const { return path_.string(); }
  // A file or folder inside it.
  std::filesystem::path operator/(const std::filesystem::path& part) const { return path_ / part; }

 private:
  std::filesystem::path path_;
};

}  // namespace asedio::test
