// A replay as the window watches it: a world that draws (not headless), with the watch's banner
// built over the match, keeps to the recorded match second by second and ends as it did.
#include <gtest/gtest.h>

#include "content/hud/ReplayBanner.h"
#include "match/DifficultyLevel.h"
#include "platform/core/World.h"
#include "session/MatchWorld.h"
#include "session/ReplayPlayback.h"
#include "session/ReplayRun.h"
#include "session/ReplayTestSupport.h"

namespace asedio {
namespace {

TEST(ReplayWatchedWorld, KeepsToTheRecordingWithTheBannerShown) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  const test::TempDataFolder data("replay-watched");
  const test::RecordedMatch recorded = test::recordBotMatch(*maps, data, "Pueblo", "regular", 40.0);
  ASSERT_FALSE(recorded.file.empty());
  ReplayLoad load = loadReplay(recorded.file, *maps);
  ASSERT_TRUE(load.replay) << load.error;
  const Replay& replay = *load.replay;
  ASSERT_GE(replay.outcome.secondHashes.size(), 39u);

  GameMaps watched = *maps;
  watched.difficulty = difficultyNamed(replay.header.difficulty);
  WorldConfig config;
  config.seed = replay.header.seed;
  config.headless = false;
  World world(config);
  prepareGameWorld(world, watched);
  ReplayPlayback playback(world, replay);
  ASSERT_FALSE(playback.start());
  ReplayBanner banner(world);
  ReplayWatchState state{replay.header.map, 4, false, false, {}};
  while (!playback.done()) {
    playback.stepFrame();
    // The banner changes as a watcher pauses and carries on; none of it is the match's.
    state.paused = !state.paused;
    banner.show(state);
  }
  EXPECT_FALSE(playback.partedAt()) << "parted at game second " << *playback.partedAt();
  EXPECT_TRUE(playback.missingControl().empty()) << playback.missingControl();
  EXPECT_EQ(playback.framesPlayed(), replay.frames.size());
  EXPECT_TRUE(playback.endsAsRecorded());
}

}  // namespace
}  // namespace asedio
