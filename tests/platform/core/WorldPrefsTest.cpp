// The world's preferences: opened from the data folder, read back by a later world.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio {
namespace {

// Writes preferences through one World and reads them through another on the same data folder, so
// the values must travel by disk. The first world is destroyed before the second opens. The folder
// has a fixed name and is wiped at both ends.
TEST(WorldPrefs, ValuesSavedAreReadBackByANewWorldOnTheSameFolder) {
  auto dir = std::filesystem::temp_directory_path() / "asedio-world-prefs-test";
  std::filesystem::remove_all(dir);
  {
    WorldConfig config;
    config.dataDir = dir;
    World world(config);
    world.prefs().setFloat("sensivility", 2.5f);
    world.prefs().setInt("typeControl", 1);
    ASSERT_TRUE(world.prefs().save());
  }
  WorldConfig config;
  config.dataDir = dir;
  World later(config);
  EXPECT_EQ(later.prefs().getFloat("sensivility"), 2.5f);
  EXPECT_EQ(later.prefs().getInt("typeControl"), 1);
  std::filesystem::remove_all(dir);
}

TEST(WorldPrefs, NoDataFolderKeepsPreferencesInMemory) {
  World world;
  world.prefs().setInt("k", 3);
  EXPECT_EQ(world.prefs().getInt("k"), 3);
  // Without a folder there is nowhere to write, so save reports false while the value stays
  // readable.
  EXPECT_FALSE(world.prefs().save());
}

}  // namespace
}  // namespace asedio
