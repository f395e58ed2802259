// The countdown on the world's real-time clock (headless real time advances by the frame step).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "shops/CountDown.h"

namespace asedio::test {
namespace {

struct Pasada {
  std::vector<std::string> texts;  // one per step while it ran
  double stoppedAfter = -1.0;      // real seconds from the restart to the step that stopped it
};

// Steps the world one frame at a time and the countdown once per frame, as the shops do.
Pasada runOut(World& world, CountDown& c, float frame) {
  Pasada run;
  const double start = world.time().realtimeAsDouble();
  c.resetTime();
  for (int i = 0; i < 400 * 60 && c.GetActivo(); ++i) {
    world.step(frame);
    c.UpdateTime();
    if (c.GetActivo()) {
      run.texts.push_back(c.GetTime());
    } else {
      run.stoppedAfter = world.time().realtimeAsDouble() - start;
    }
  }
  return run;
}

TEST(CountDown, FiveMinutesShowFourFiftyNineFirstAndStopAfterAbout295Seconds) {
  World world;
  world.step(0.3f);  // a clock not on a whole second when the countdown is made
  CountDown c(5, world.time());
  EXPECT_FALSE(c.GetActivo());
  EXPECT_EQ(c.GetTime(), "");
  EXPECT_EQ(c.timeNew, 0);

  Pasada run = runOut(world, c, 1.f / 60.f);
  ASSERT_FALSE(run.texts.empty());
  EXPECT_EQ(run.texts.front(), "4:59");
  EXPECT_EQ(run.texts.back(), "0:00");
  EXPECT_EQ(c.GetTime(), "0:00");  // the last text stays once stopped
  EXPECT_NEAR(run.stoppedAfter, 295.0, 1.5);
  for (const std::string& t : run.texts) EXPECT_NE(t, "5:00");
}

TEST(CountDown, AWholeMinuteLastsOneStepAndLowSecondsHaveALeadingZero) {
  World world;
  CountDown c(5, world.time());
  Pasada run = runOut(world, c, 1.f / 60.f);

  for (const char* minute : {"4:00", "3:00", "2:00", "1:00"}) {
    SCOPED_TRACE(minute);
    auto it = std::find(run.texts.begin(), run.texts.end(), minute);
    ASSERT_NE(it, run.texts.end());
    EXPECT_EQ(std::count(run.texts.begin(), run.texts.end(), minute), 1);
    ASSERT_NE(it + 1, run.texts.end());
    EXPECT_EQ(*(it + 1), std::string(1, static_cast<char>(minute[0] - 1)) + ":59");
  }
  for (const char* shown : {"4:10", "4:09", "3:01", "0:05"}) {
    EXPECT_NE(std::find(run.texts.begin(), run.texts.end(), shown), run.texts.end()) << shown;
  }
  for (const std::string& t : run.texts) {
    SCOPED_TRACE(t);
    ASSERT_EQ(t.size(), 4u);  // "M:SS" throughout: seconds below 10 come as ":0" and the digit
    EXPECT_EQ(t[1], ':');
  }
  // One second off per whole second: all 5 × 59 + 1 distinct texts from 4:59 to 0:00 appear.
  std::vector<std::string> distinct = run.texts;
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(distinct.size(), 5u * 60u);
}

TEST(CountDown, RealTimeCountsWhileTheGameIsPaused) {
  World world;
  world.time().setTimeScale(0.f);
  CountDown c(1, world.time());
  Pasada run = runOut(world, c, 0.25f);
  EXPECT_EQ(run.texts.front(), "0:59");
  EXPECT_NEAR(run.stoppedAfter, 59.0, 1.5);
  EXPECT_EQ(world.time().timeAsDouble(), 0.0);
}

TEST(CountDown, ALongGapWrapsToFiftyNineInTheSameMinute) {
  World world;
  CountDown c(5, world.time());
  c.resetTime();
  world.step(0.5f);
  c.UpdateTime();  // 4:59
  c.segundos = 3;
  world.step(10.f);  // ten whole seconds between two steps
  c.UpdateTime();
  EXPECT_EQ(c.minutos, 4);
  EXPECT_EQ(c.segundos, 59);
  EXPECT_EQ(c.GetTime(), "4:59");
}

TEST(CountDown, ARestartBeginsAgainFromItsLength) {
  World world;
  CountDown c(2, world.time());
  c.resetTime();
  for (int i = 0; i < 90; ++i) {
    world.step(0.5f);
    c.UpdateTime();
  }
  EXPECT_EQ(c.minutos, 1);
  c.resetTime();
  EXPECT_EQ(c.minutos, 2);
  EXPECT_EQ(c.segundos, 0);
  EXPECT_TRUE(c.GetActivo());
  world.step(0.5f);
  c.UpdateTime();
  EXPECT_EQ(c.GetTime(), "1:59");
}

}  // namespace
}  // namespace asedio::test
