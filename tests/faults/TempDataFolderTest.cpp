// The tests' scratch folder: one of its own for every fixture, and gone afterwards whatever a test left
// in it, read-only folders included.
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

TEST(TempDataFolder, TwoOfOneTestAreApartEmptyAndUnderTheTemporaryFolder) {
  const TempDataFolder first("scratch"), second("scratch");
  EXPECT_NE(first.path(), second.path());
  for (const TempDataFolder* folder : {&first, &second}) {
    EXPECT_TRUE(fs::is_directory(folder->path()));
    EXPECT_TRUE(fs::is_empty(folder->path()));
    EXPECT_EQ(folder->path().parent_path(), fs::temp_directory_path());
    EXPECT_NE(folder->path().filename().string().find("TempDataFolder.TwoOfOne"), std::string::npos)
        << "the folder names the test it serves: " << folder->path();
  }
}

TEST(TempDataFolder, GoesWithEverythingATestLeftInItEvenAReadOnlyFolder) {
  fs::path kept;
  {
    const TempDataFolder folder("scratch");
    kept = folder.path();
    fs::create_directories(folder / "data" / "screenshots");
    std::ofstream(folder / "data" / "prefs.db") << "settings";
    fs::permissions(folder / "data", fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace asedio::test
