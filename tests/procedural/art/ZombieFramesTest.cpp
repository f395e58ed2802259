// Choosing a zombie's frame: each clip's row, the frame at the start, middle and end of a clip, the
// walk wrapping round and anything unknown falling back to the first walking frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "procedural/art/ZombieFrames.h"

namespace asedio::test {
namespace {

struct FrameCase {
  std::string clip;
  float time;
  int row, column;
};

class ZombieFrameChoice : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ZombieFrameChoice, PicksTheRowOfTheClipAndTheColumnOfItsTime) {
  const FrameCase& c = GetParam();
  const ZombieFrame f = frameFor(c.clip, c.time);
  EXPECT_EQ(f.row, c.row) << c.clip << " at " << c.time;
  EXPECT_EQ(f.column, c.column) << c.clip << " at " << c.time;
  // The rectangle is the grid cell it names, so painter and billboard agree on the pixels.
  EXPECT_FLOAT_EQ(f.u, static_cast<float>(c.column) / kZombieFrameColumns);
  EXPECT_FLOAT_EQ(f.v, static_cast<float>(c.row) / kZombieFrameRows);
  EXPECT_FLOAT_EQ(f.width, 1.f / kZombieFrameColumns);
  EXPECT_FLOAT_EQ(f.height, 1.f / kZombieFrameRows);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Clips, ZombieFrameChoice,
    ::testing::Values(
        // Walking loops: four frames a cycle, and the next cycle starts over.
        FrameCase{"andar", 0.f, 3, 0}, FrameCase{"andar", 0.5f, 3, 2}, FrameCase{"andar", 0.99f, 3, 3},
        FrameCase{"andar", 1.f, 3, 0}, FrameCase{"andar", 1.3f, 3, 1}, FrameCase{"andar", 2.8f, 3, 3},
        // Jumps: three frames, the last held past the end.
        FrameCase{"saltar", 0.f, 2, 0}, FrameCase{"saltar", 0.5f, 2, 1}, FrameCase{"saltar", 1.f, 2, 2},
        FrameCase{"saltar", 1.7f, 2, 2}, FrameCase{"saltarMonje", 0.f, 2, 0}, FrameCase{"saltarMonje", 0.5f, 2, 1},
        FrameCase{"saltarMonje", 1.f, 2, 2},
        // Dying: four frames, the body stays down on the last.
        FrameCase{"morir", 0.f, 1, 0}, FrameCase{"morir", 0.3f, 1, 1}, FrameCase{"morir", 0.5f, 1, 2},
        FrameCase{"morir", 1.f, 1, 3}, FrameCase{"morir", 4.f, 1, 3},
        // Coming out of the ground: three frames.
        FrameCase{"salir", 0.f, 0, 0}, FrameCase{"salir", 0.5f, 0, 1}, FrameCase{"salir", 1.f, 0, 2},
        // Anything else stands on the first walking frame.
        FrameCase{"bailar", 0.7f, 3, 0}, FrameCase{"", 0.5f, 3, 0}, FrameCase{"Morir", 1.f, 3, 0},
        FrameCase{"morir", -1.f, 1, 0}, FrameCase{"andar", kNaN, 3, 0}),
    [](const ::testing::TestParamInfo<FrameCase>& info) {
      std::string name = (info.param.clip.empty() ? std::string("none") : info.param.clip) + "_" +
                         std::to_string(info.index);
      return name;
    });

TEST(ZombieFrameTable, EveryClipFitsItsCellAndOnlyTheJumpsShareARow) {
  std::set<int> rows;
  for (const ZombieClipFrames& c : kZombieClipFrames) {
    EXPECT_GE(c.frames, 1) << c.clip;
    EXPECT_LE(c.frames, kZombieFrameColumns) << c.clip;
    EXPECT_GE(c.row, 0) << c.clip;
    EXPECT_LT(c.row, kZombieFrameRows) << c.clip;
    if (c.clip != "saltarMonje") {
      EXPECT_TRUE(rows.insert(c.row).second) << c.clip << " shares a row";
    }
  }
  EXPECT_EQ(clipFramesOf("saltarMonje").row, clipFramesOf("saltar").row);
  // Every row a clip shows is one the painter fills.
  std::set<int> painted;
  for (std::string_view clip : kZombiePaintedClips) painted.insert(clipFramesOf(clip).row);
  EXPECT_EQ(painted, rows);
}

}  // namespace
}  // namespace asedio::test
