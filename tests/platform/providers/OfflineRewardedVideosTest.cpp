// The offline rewarded videos: a panel counting five real seconds down to Finished, its Skip
// button, and one result per show, never inside the call.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/providers/RewardedVideos.h"
#include "support/ProviderWorlds.h"

namespace asedio::test {
namespace {

// The world is declared first because videos is built on it and must be destroyed before it.
struct VideoFixture {
  World world{worldConfig(/*headless=*/false)};
  OfflineRewardedVideos videos{world};
  std::vector<RewardedVideoResult> results;

  void show() {
    videos.show("rewardedVideo", [this](RewardedVideoResult r) { results.push_back(r); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.step();
      videos.update();
    }
  }
  SceneObject* panel() { return world.findObject("RewardedVideoPanel"); }
};

TEST(OfflineRewardedVideos, TheCountdownRunsFiveRealSecondsToFinished) {
  VideoFixture f;
  EXPECT_TRUE(f.videos.isReady("rewardedVideo"));
  EXPECT_FALSE(f.videos.isReady("otherPlacement"));
  f.show();
  EXPECT_TRUE(f.results.empty());
  EXPECT_TRUE(f.videos.isShowing());
  EXPECT_FALSE(f.videos.isReady("rewardedVideo"));
  ASSERT_NE(f.panel(), nullptr);
  EXPECT_EQ(panelText(*f.panel(), "Countdown"), "Tu premio en 5");
  // At time scale zero the countdown still moves, so it does not run on the match's scaled time.
  f.world.time().setTimeScale(0.f);  // the shop has paused the match; the advert goes on
  f.frames(60);
  EXPECT_EQ(panelText(*f.panel(), "Countdown"), "Tu premio en 4");
  // That makes 299 frames in all, one short of 5 * 60, so the label still reads 1 and the next
  // frame finishes.
  f.frames(4 * 60 - 1);
  EXPECT_TRUE(f.results.empty());
  EXPECT_EQ(panelText(*f.panel(), "Countdown"), "Tu premio en 1");
  f.frames(1);
  EXPECT_EQ(f.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Finished});
  EXPECT_FALSE(f.videos.isShowing());
  // The panel outlives the result by a frame.
  f.frames(1);
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_TRUE(f.videos.isReady("rewardedVideo"));
}

TEST(OfflineRewardedVideos, SkipEndsTheAdvertSkippedAtTheNextUpdate) {
  VideoFixture f;
  f.show();
  f.frames(90);
  pressPanelButton(f.world, *f.panel(), "SkipButton");
  EXPECT_TRUE(f.results.empty());
  f.videos.update();
  EXPECT_EQ(f.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Skipped});
  // Well past the 300 frames of a full countdown, which must not add Finished after Skipped.
  f.frames(400);
  EXPECT_EQ(f.results.size(), 1u);
}

// A phone's back button on the advert: it ends as Saltar ends it, and nothing under it hears the press.
TEST(OfflineRewardedVideos, BackSkipsTheAdvertAsSaltarDoes) {
  VideoFixture f;
  f.show();
  f.frames(90);
  f.world.input().pressKey(Key::Back);
  f.frames(1);
  f.world.input().releaseKey(Key::Back);
  EXPECT_EQ(f.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Skipped});
  f.frames(400);
  EXPECT_EQ(f.results.size(), 1u);
  EXPECT_EQ(f.panel(), nullptr);
}

TEST(OfflineRewardedVideos, AShowWhileOneIsOnScreenFailsAndLeavesTheFirstRunning) {
  VideoFixture f;
  f.show();
  f.show();
  EXPECT_TRUE(f.results.empty());
  // The refused second show reports at the next update, ahead of the first one's result.
  f.frames(1);
  EXPECT_EQ(f.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Failed});
  f.frames(5 * 60);
  EXPECT_EQ(f.results, (std::vector<RewardedVideoResult>{RewardedVideoResult::Failed, RewardedVideoResult::Finished}));
}

}  // namespace
}  // namespace asedio::test
