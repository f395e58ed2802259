// Rewarded videos: the offline service's adverts on real time, skipping, refusals, and the fake.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/ScriptedRewardedVideos.h"
#include "platform/core/World.h"
#include "platform/providers/Providers.h"
#include "platform/providers/RewardedVideos.h"

namespace asedio::test {
namespace {

// Drives rewarded videos from show() to result and checks when the callback hears and how often.
// Three tests advance the frames of a World; the last works the scripted fake by hand. In both,
// show() reports nothing itself: the result comes with a later frame, update() or finish(), and a
// second show during a running one is refused without disturbing it. Results are collected in a
// vector, so an early, missing or repeated one is noticed.
struct Heard {
  std::vector<RewardedVideoResult> results;
  // The lambda keeps a pointer to this recorder, so the recorder must stay at the same address
  // until the last result has come.
  RewardedVideos::ResultCallback callback() {
    return [this](RewardedVideoResult r) { results.push_back(r); };
  }
};

TEST(RewardedVideos, TheOfflineAdvertFinishesAfterFiveRealSecondsEvenWhilePaused) {
  World world;
  RewardedVideos& videos = world.system<Providers>().rewardedVideos();
  world.time().setTimeScale(0.f);
  ASSERT_TRUE(videos.isReady("rewardedVideo"));
  Heard heard;
  videos.show("rewardedVideo", heard.callback());
  EXPECT_TRUE(videos.isShowing());
  EXPECT_FALSE(videos.isReady("rewardedVideo"));
  EXPECT_TRUE(heard.results.empty());  // never inside show

  // 4.9 s falls short of the five and 4.9 + 0.2 = 5.1 s passes it. With a time scale of 0, an
  // advert counted in game time would never end.
  world.runSeconds(4.9f);
  EXPECT_TRUE(heard.results.empty());
  world.runSeconds(0.2f);
  EXPECT_EQ(heard.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Finished});
  EXPECT_FALSE(videos.isShowing());
  EXPECT_TRUE(videos.isReady("rewardedVideo"));
}

TEST(RewardedVideos, SkippingEndsTheAdvertSkippedAtTheNextFrame) {
  World world;
  auto& videos = dynamic_cast<OfflineRewardedVideos&>(world.system<Providers>().rewardedVideos());
  Heard heard;
  videos.show("rewardedVideo", heard.callback());
  world.runSeconds(1.f);
  EXPECT_NEAR(videos.secondsLeft(), 4.0, 0.05);
  videos.skip();
  EXPECT_TRUE(heard.results.empty());
  world.step();
  EXPECT_EQ(heard.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Skipped});
  // 1 + 6 = 7 s is past the advert's natural end, so a skipped advert that went on counting would
  // add a Finished here.
  world.runSeconds(6.f);
  EXPECT_EQ(heard.results.size(), 1u);  // one result per show
}

TEST(RewardedVideos, AShowThatCannotHappenEndsFailedAtTheNextFrame) {
  World world;
  RewardedVideos& videos = world.system<Providers>().rewardedVideos();
  EXPECT_FALSE(videos.isReady("otraCosa"));
  Heard first, unknown, second;
  // Asked for while nothing is showing, so this failure comes from the unknown name and not from a
  // busy service.
  videos.show("otraCosa", unknown.callback());
  videos.show("rewardedVideo", first.callback());
  videos.show("rewardedVideo", second.callback());  // one at a time
  EXPECT_TRUE(unknown.results.empty());
  world.step();
  EXPECT_EQ(unknown.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Failed});
  EXPECT_EQ(second.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Failed});
  EXPECT_TRUE(first.results.empty());
  EXPECT_TRUE(videos.isShowing());
}

TEST(RewardedVideos, TheScriptedFakeEndsWhenTheTestSays) {
  ScriptedRewardedVideos fake;
  Heard heard, refused;
  // Nothing is showing yet, so there is no show to end and finish() returns false.
  EXPECT_FALSE(fake.finish(RewardedVideoResult::Finished));
  fake.show("rewardedVideo", heard.callback());
  EXPECT_TRUE(fake.isShowing());
  fake.show("rewardedVideo", refused.callback());
  fake.update();
  EXPECT_EQ(refused.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Failed});
  EXPECT_TRUE(fake.finish(RewardedVideoResult::Finished));
  EXPECT_EQ(heard.results, std::vector<RewardedVideoResult>{RewardedVideoResult::Finished});
  EXPECT_FALSE(fake.isShowing());
  fake.ready = false;
  EXPECT_FALSE(fake.isReady("rewardedVideo"));
  // The refused show is recorded as well: two calls, two entries.
  EXPECT_EQ(fake.shown.size(), 2u);
}

}  // namespace
}  // namespace asedio::test
