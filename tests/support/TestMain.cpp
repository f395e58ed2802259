// The test programs' main(): Google Test, with the temporary folder moved beside the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
  // Tests name their scratch folders under the temporary folder; one for each build
  // (<build>/test-tmp) means two checkouts tested at once on one machine never meet there.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path scratch = program.parent_path() / "test-tmp";
    std::filesystem::create_directories(scratch, error);
    if (!error) setenv("TMPDIR", scratch.c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
