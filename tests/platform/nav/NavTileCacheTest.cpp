// The navigation tile kept in the data folder: used while the map and settings match, rebuilt when
// they do not, and never trusted when the file is not what it claims.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/nav/NavTestMap.h"
#include "platform/nav/NavTileCache.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

// Each load() runs in its own World on the same scratch folder, so only the tile file carries over
// from one load to the next. tileFile() works out that file's name from the sources and the
// current settings, which lets a test check, damage or replace the very file the next load will
// look for.
class NavTileCacheTest : public ::testing::Test {
 protected:
  TempDataFolder scratch{"navcache"};
  // Members initialise in declaration order, so scratch must stay above dir.
  fs::path dir = scratch.path();
  NavBuildSettings settings;

  NavTileCacheTest() { settings.reachableFrom = {{-10.f, 0.f, 0.f}}; }

  fs::path tileFile(const std::vector<NavSource>& sources) const {
    return dir / navTileFileName(navTileKey(sources, settings));
  }

  // A fresh world on the data folder builds the map; says whether the tile came from the folder
  // and what a path round the block measures.
  struct Load {
    bool built = false, fromCache = false;
    int polygons = 0;
    float around = -1.f;
  };
  Load load(const std::vector<NavSource>& sources = navTestMapSources()) {
    WorldConfig config;
    config.dataDir = dir;
    World world(config);
    NavigationSystem& nav = world.system<NavigationSystem>();
    std::string error;
    Load l;
    l.built = nav.build(sources, settings, &error);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
    EXPECT_TRUE(l.built) << error;
    l.fromCache = nav.lastBuildFromCache();
    l.polygons = nav.navMesh().polygonCount();
    // The straight line is 20 m and crosses the block between x = -3 and 3, so a longer result
    // means a detour.
    l.around = nav.pathLength({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f});
    return l;
  }
};

TEST_F(NavTileCacheTest, TheSecondLoadTakesTheStoredTileAndWalksTheSame) {
  const Load first = load();
  EXPECT_FALSE(first.fromCache);
  ASSERT_TRUE(fs::is_regular_file(tileFile(navTestMapSources())));
  const Load second = load();
  EXPECT_TRUE(second.fromCache);
  EXPECT_EQ(second.polygons, first.polygons) << "the unreachable block top is pruned from a stored tile too";
  EXPECT_GT(first.around, 20.f) << "round the block, not through it";
  EXPECT_FLOAT_EQ(second.around, first.around);
}

TEST_F(NavTileCacheTest, MovedGeometryOrOtherSettingsBuildAfresh) {
  load();
  std::vector<NavSource> moved = navTestMapSources();
  // Source 1 is the block; it now spans x = 1 to 7, leaving the start point at x = -10 on open
  // floor.
  moved[1].transform = glm::translate(glm::mat4(1.f), glm::vec3(4.f, 1.f, 0.f));
  EXPECT_FALSE(load(moved).fromCache);
  // The sources are the unmoved ones again, so the radius alone sets this load apart from the
  // first.
  settings.agentRadius = 0.5f;
  EXPECT_FALSE(load().fromCache);
  // Counts every entry in the folder, so a stray extra file would fail this as well as a replaced
  // tile.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3) << "one tile each";
}

TEST_F(NavTileCacheTest, AFileThatIsNotWhatItsNameSaysIsBuiltOverAndRewritten) {
  const Load good = load();
  const fs::path file = tileFile(navTestMapSources());
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Keeps the edits below in range: offsets 0, 8 and the middle exist, and size minus 7 cannot
  // wrap round.
  ASSERT_GT(bytes.size(), 200u);
  struct Damage {
    const char* what;
    std::function<std::string(std::string)> apply;
  };
  // Each function takes its string by value, so every case starts from the good bytes and damage
  // does not add up.
  const Damage damages[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"cut short", [](std::string b) { return b.substr(0, b.size() - 7); }},
      {"one byte of the tile changed", [](std::string b) { b[b.size() / 2] ^= 0x5a; return b; }},
      {"the header's key changed", [](std::string b) { b[8] ^= 1; return b; }},
      {"another format", [](std::string b) { b[0] = 'X'; return b; }},
      {"text", [](std::string) { return std::string("not a navigation tile\n"); }},
  };
  for (const Damage& d : damages) {
    {
      // The inner scope closes the stream, flushing the damaged bytes before load() opens the
      // file.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << d.apply(bytes);
    }
    const Load l = load();
    EXPECT_FALSE(l.fromCache) << d.what;
    EXPECT_EQ(l.polygons, good.polygons) << d.what;
    // A second load can come from the folder only if the one before replaced the damaged file.
    EXPECT_TRUE(load().fromCache) << d.what << ": written again";
  }
  // A folder where the tile should be: built each time, and said so.
  fs::remove(file);
  fs::create_directory(file);
  // Built by hand instead of through load(), since the capture must be attached to this world's
  // log before the build.
  WorldConfig config;
  config.dataDir = dir;
  World world(config);
  LogCapture capture(world.log());
  std::string error;
  ASSERT_TRUE(world.system<NavigationSystem>().build(navTestMapSources(), settings, &error)) << error;
  EXPECT_FALSE(world.system<NavigationSystem>().lastBuildFromCache());
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.containsPart("could not keep the built tile in the data folder"));
}

TEST_F(NavTileCacheTest, WithoutADataFolderNothingIsKept) {
  World world;
  std::string error;
  ASSERT_TRUE(world.system<NavigationSystem>().build(navTestMapSources(), settings, &error)) << error;
  EXPECT_FALSE(world.system<NavigationSystem>().lastBuildFromCache());
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace asedio::test
