// The test programs' main(): Google Test, with a temporary folder of the build's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  // Tests name their scratch folders under the temporary folder; one for each build means two
  // checkouts tested at once on one machine never meet there. It stays under the system's own
  // temporary folder, not in the checkout: the read-only-folder tests turn into `nobody` when run as
  // root, and a checkout may be a folder only its owner can enter.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (!program.empty() && !error) {
    char tag[17];
    std::snprintf(tag, sizeof tag, "%016zx", std::hash<std::string>{}(program.parent_path().string()));
    const std::filesystem::path scratch = base / (std::string("asedio-tests-") + tag);
    std::filesystem::create_directories(scratch, error);
    if (!error) setenv("TMPDIR", scratch.c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
