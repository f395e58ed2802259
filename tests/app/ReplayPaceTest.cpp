// The watched replay's pace: recorded frames per displayed frame at each speed, paused, after a
// stall, at the recording's end, and the recorded pace kept over a wobbling display.
#include <gtest/gtest.h>

#include <vector>

#include "app/ReplayPace.h"

namespace asedio {
namespace {

std::vector<ReplayFrame> framesOf(float dt, int count) {
  std::vector<ReplayFrame> frames(static_cast<std::size_t>(count));
  for (ReplayFrame& f : frames) f.dt = dt;
  return frames;
}

TEST(ReplayPace, FramesPerDisplayedFrame) {
  const float sixtieth = 1.f / 60.f;
  struct Case {
    const char* what;
    double owedBefore, realSeconds;
    int speed;
    float dt;
    int left;  // recorded frames still to play
    int frames;
  };
  const Case cases[] = {
      {"paused", 0.5, 1.0 / 60.0, 0, sixtieth, 1000, 0},
      {"1x on a display of the recording's rate", 0.0, 1.0 / 60.0, 1, sixtieth, 1000, 1},
      {"2x", 0.0, 1.0 / 60.0, 2, sixtieth, 1000, 2},
      {"4x", 0.0, 1.0 / 60.0, 4, sixtieth, 1000, 4},
      {"1x on a 144 Hz display: not yet", 0.0, 1.0 / 144.0, 1, sixtieth, 1000, 0},
      {"1x of a 30 fps recording on a 60 Hz display", 0.0, 1.0 / 60.0, 1, 1.f / 30.f, 1000, 0},
      {"a ten-minute stall plays a quarter second", 0.0, 600.0, 1, sixtieth, 100000, 15},
      {"a stall at 4x, a second", 0.0, 600.0, 4, sixtieth, 100000, 60},
      {"near the end only what is left", 0.0, 1.0 / 60.0, 4, sixtieth, 3, 3},
      {"at the end nothing", 0.0, 1.0 / 60.0, 4, sixtieth, 0, 0},
      {"a clock that went back", 0.0, -1.0, 1, sixtieth, 1000, 0},
  };
  for (const Case& c : cases) {
    const std::vector<ReplayFrame> ahead = framesOf(c.dt, c.left);
    double owed = c.owedBefore;
    EXPECT_EQ(framesToStep(owed, c.realSeconds, c.speed, ahead), c.frames) << c.what;
  }
}

TEST(ReplayPace, PausingForgetsWhatWasOwed) {
  const std::vector<ReplayFrame> ahead = framesOf(1.f / 60.f, 1000);
  double owed = 0.2;
  EXPECT_EQ(framesToStep(owed, 0.01, 0, ahead), 0);
  EXPECT_EQ(owed, 0.0);
  EXPECT_EQ(framesToStep(owed, 1.0 / 60.0, 1, ahead), 1) << "carrying on plays one frame, not what the pause held";
}

TEST(ReplayPace, AWobblingDisplayPlaysOneFrameARefreshAndKeepsTheRecordedPace) {
  // Refreshes round 60 Hz, a little early and a little late by turns, against 1/60 s frames.
  const std::vector<ReplayFrame> ahead = framesOf(1.f / 60.f, 100000);
  std::size_t played = 0;
  double owed = 0.0, real = 0.0;
  for (int refresh = 0; refresh < 600; ++refresh) {
    const double period = (refresh % 2 ? 1.1 : 0.9) / 60.0;
    real += period;
    const int frames = framesToStep(owed, period, 1, std::span(ahead).subspan(played));
    EXPECT_EQ(frames, 1) << "refresh " << refresh;
    played += static_cast<std::size_t>(frames);
  }
  EXPECT_NEAR(static_cast<double>(played) / 60.0, real, 1.0 / 60.0);

  // At 2x over a second of refreshes, two seconds of the recording.
  played = 0;
  owed = 0.0;
  for (int refresh = 0; refresh < 60; ++refresh)
    played += static_cast<std::size_t>(framesToStep(owed, 1.0 / 60.0, 2, std::span(ahead).subspan(played)));
  EXPECT_EQ(played, 120u);
}

}  // namespace
}  // namespace asedio
