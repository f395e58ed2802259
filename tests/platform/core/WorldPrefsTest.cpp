// The world's preferences: opened from the data folder, read back by a later world, and saved once
// before a run may end after every component has handed in what it holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

TEST(WorldPrefs, ValuesSavedAreReadBackByANewWorldOnTheSameFolder) {
  const test::TempDataFolder scratch("world-prefs");
  const std::filesystem::path dir = scratch / "data";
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
}

TEST(WorldPrefs, NoDataFolderKeepsPreferencesInMemory) {
  World world;
  world.prefs().setInt("k", 3);
  EXPECT_EQ(world.prefs().getInt("k"), 3);
  // Without a folder there is nowhere to write, so save reports false while the value stays
  // readable.
  EXPECT_FALSE(world.prefs().save());
}

// Holds a value until the run may end, as an open menu does.
struct HeldValue : Component {
  int value = 0;
  void onLeaving() override { world().prefs().setInt(object().name, value); }
};

TEST(WorldPrefs, BeforeLeavingEveryCreatedComponentHandsInWhatItHoldsThenTheStoreIsSaved) {
  const test::TempDataFolder scratch("world-prefs-leaving");
  const std::filesystem::path dir = scratch / "data";
  {
    WorldConfig config;
    config.dataDir = dir;
    World world(config);
    world.createObject("live").addComponent<HeldValue>().value = 4;
    SceneObject& hidden = world.createObject("hidden");
    hidden.addComponent<HeldValue>().value = 5;
    hidden.setActive(false);  // a menu panel hidden still holds its values
    world.createTemplate("template").addComponent<HeldValue>().value = 6;
    world.step();
    EXPECT_TRUE(world.saveBeforeLeaving());
    EXPECT_EQ(world.liveObjectCount(), 2) << "leaving removes nothing: the run may go on";
  }
  WorldConfig config;
  config.dataDir = dir;
  World later(config);
  EXPECT_EQ(later.prefs().getInt("live"), 4);
  EXPECT_EQ(later.prefs().getInt("hidden"), 5);
  EXPECT_FALSE(later.prefs().hasKey("template")) << "a template is not part of the run";
}

}  // namespace
}  // namespace asedio
