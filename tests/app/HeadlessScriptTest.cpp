// Input scripts in a headless run: keys walk the player through the desktop bindings, mouse motion
// turns the view, and the same script and seed play the same match.
#include "app/HeadlessScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <glm/geometric.hpp>

#include "app/GameWorld.h"
#include "app/HeadlessRun.h"
#include "content/GameScenes.h"
#include "platform/core/World.h"
#include "platform/kit/FirstPersonController.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

// Runs parsed input scripts against real matches in two ways. The parameterized test steps a world
// by hand, feeding the script before each step, and compares the player's position and facing with
// those taken after the first step. The last test gives whole runs to runHeadless and compares
// their reports as JSON. A script that fails to parse is reported here and replaced by an empty
// one, so the caller goes on without reading an empty optional.
InputScript parsed(const std::string& text) {
  InputScriptResult r = parseInputScript(text, "test.input");
  EXPECT_TRUE(r.script) << r.error;
  return r.script ? *r.script : InputScript{};
}

struct WalkCase {
  const char* name;
  const char* script;
  bool moves;
  bool turns;
};
// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class ScriptedPlayer : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ScriptedPlayer, MovesAndTurnsOnlyAsTheScriptSays) {
  const WalkCase& c = GetParam();
  Options options;
  options.headless = true;
  World world(worldConfigFor(options, /*headless=*/true));
  prepareGameWorld(world, testGameMaps());
  world.log().echo = false;
  ASSERT_EQ(loadMatchScene(world, kScenePueblo), std::nullopt);
  HeadlessScript script(world, parsed(c.script));
  FirstPersonController* player = world.findFirst<FirstPersonController>();
  ASSERT_NE(player, nullptr);
  // One step runs before the baseline is taken; the earliest script line acts at 0.5 s, so no
  // scripted input is in it yet.
  world.step();
  const glm::vec3 start = player->transform().position();
  const glm::vec3 facing = player->transform().forward();
  // The longest case holds D from 0.5 s for 3.0 s and so ends at 3.5 s, which leaves time for its
  // release before finished() is checked.
  while (world.time().realtimeAsDouble() < 4.0) {
    script.feed();
    world.step();
  }
  EXPECT_TRUE(script.finished());
  const glm::vec3 moved = player->transform().position() - start;
  // Height is left out, so settling onto the ground doesn't count as walking.
  const float walked = glm::length(glm::vec2(moved.x, moved.z));
  const float turned = glm::length(player->transform().forward() - facing);
  if (c.moves) {
    EXPECT_GT(walked, 1.f);
    // Walking right goes along the player's right hand, not forward.
    if (std::string(c.name) == "right") {
      // The dot product is the part of the movement along the player's right, so at least nine
      // tenths of the walk must go that way.
      EXPECT_GT(glm::dot(moved, player->transform().right()), 0.9f * walked);
    }
  } else {
    EXPECT_LT(walked, 0.01f);
  }
  if (c.turns) {
    EXPECT_GT(turned, 0.1f);
  } else {
    EXPECT_LT(turned, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptedPlayer,
                         ::testing::Values(WalkCase{"still", "# nothing\n", false, false},
                                           WalkCase{"right", "0.5 hold d 3.0\n", true, false},
                                           WalkCase{"forward", "0.5 hold w 2.0\n", true, false},
                                           WalkCase{"look", "0.5 mouse 200 0\n1.0 mouse 200 0\n", false, true}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST(HeadlessScript, TheSameScriptAndSeedGiveTheSameReportAndQuitEndsTheRun) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  Options options;
  options.headless = true;
  options.seed = 5;
  // Well beyond the script's quit at 20 s, so the "quit" ending checked below can't be mistaken
  // for the time limit.
  options.maxGameSeconds = 60.0;
  // Each run has its own data folder, so nothing the first one saves can change the second.
  const test::TempDataFolder firstData("headless-script");
  const test::TempDataFolder secondData("headless-script");
  const std::string text = "1 hold w 2\n3 mouse -300 40\n3.5 hold lmb 4\n5 hold d 1.5\n8 key q\n20 quit\n";
  options.dataDir = (firstData / "data").string();
  const MatchReport first = runHeadless(options, *maps, parsed(text));
  options.dataDir = (secondData / "data").string();
  const MatchReport second = runHeadless(options, *maps, parsed(text));
  EXPECT_EQ(reportJson(first), reportJson(second));
  EXPECT_EQ(first.end, "quit");
  EXPECT_NEAR(first.gameSeconds, 20.0, 0.05);
}

}  // namespace
}  // namespace asedio
