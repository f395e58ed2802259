// TempDataFolder: naming, making and removing a test's scratch folder.
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <system_error>

namespace asedio::test {

namespace {

// The running test's full name in a form a file name can hold ("Suite.Case_Param"), or "outside"
// for a folder made outside any test.
std::string runningTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return "outside";
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

std::atomic<int> foldersMadeSoFar{0};

}  // namespace

TempDataFolder::TempDataFolder(std::string_view purpose) {
  const int count = foldersMadeSoFar.fetch_add(1);
  path_ = std::filesystem::temp_directory_path() /
          ("asedio-" + std::string(purpose) + "-" + std::to_string(::getpid()) + "-" + runningTestName() + "-" +
           std::to_string(count));
  // A folder of this name can only be left from a process with the same id long gone.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDataFolder::~TempDataFolder() {
  std::error_code ignored;
  // A test may have left a folder inside read-only; make it removable first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ignored);
    }
  }
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace asedio::test
