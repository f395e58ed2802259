// The hit marks' pictures: glows with a clear middle, and an arrow that points up.
#include <gtest/gtest.h>

#include "procedural/art/Picture.h"
#include "procedural/art/PictureProbe.h"

namespace asedio::test {
namespace {

TEST(HitMarks, TheGlowsOverTheWholeScreenLeaveItsMiddleClearAndColourItsEdges) {
  for (const char* name : {"vineta_salud", "brillo_radiacion"}) {
    const auto picture = paintTexture(name);
    ASSERT_TRUE(picture) << name;
    const Region middle = regionOf(*picture, 0.3f, 0.3f, 0.4f, 0.4f);
    EXPECT_EQ(shareWhere(*picture, middle, [](glm::vec4 c) { return c.a > 0.01f; }), 0.f) << name;
    const Region leftEdge = regionOf(*picture, 0.f, 0.f, 0.03f, 1.f);
    EXPECT_GT(shareWhere(*picture, leftEdge, [](glm::vec4 c) { return c.a > 0.4f; }), 0.9f) << name;
  }
}

TEST(HitMarks, TheArrowPointsUp) {
  const auto picture = paintTexture("marca_golpe");
  ASSERT_TRUE(picture);
  // Its tip is at the top middle and its wings reach down either side of an empty middle.
  EXPECT_TRUE(opaque(pixelAt(*picture, 64, 104)));
  EXPECT_FALSE(opaque(pixelAt(*picture, 64, 50)));
  EXPECT_TRUE(opaque(pixelAt(*picture, 24, 46)));
  EXPECT_TRUE(opaque(pixelAt(*picture, 104, 46)));
  EXPECT_FALSE(opaque(pixelAt(*picture, 64, 4)));
}

}  // namespace
}  // namespace asedio::test
