// An image's quad: the sprite's part of its texture, cut to the fill amount of filled images.
#include "render/ImageQuad.h"

#include <gtest/gtest.h>

namespace asedio {
namespace {

// A 200 x 100 rect at (0, 0), corners in RectTransform order: BL, TL, TR, BR.
const std::array<glm::vec2, 4> kCorners{glm::vec2(0.f, 0.f), glm::vec2(0.f, 100.f), glm::vec2(200.f, 100.f),
                                        glm::vec2(200.f, 0.f)};
// The health bar's sprite: one row of eleven.
const Rect kUv{0.f, 0.5f, 1.f, 0.25f};

TEST(ImageQuadTest, CutsFilledImagesFromTheLeftOrTheBottom) {
  struct Case {
    Image::Type type;
    Image::FillMethod method;
    float fill;
    glm::vec2 topRight;
    glm::vec2 uvTopRight;
  };
  const Case cases[] = {
      {Image::Type::Simple, Image::FillMethod::Horizontal, 0.25f, {200.f, 100.f}, {1.f, 0.75f}},
      {Image::Type::Filled, Image::FillMethod::Horizontal, 0.25f, {50.f, 100.f}, {0.25f, 0.75f}},
      {Image::Type::Filled, Image::FillMethod::Vertical, 0.5f, {200.f, 50.f}, {1.f, 0.625f}},
      {Image::Type::Filled, Image::FillMethod::Horizontal, 0.f, {0.f, 100.f}, {0.f, 0.75f}},
      {Image::Type::Filled, Image::FillMethod::Vertical, 3.f, {200.f, 100.f}, {1.f, 0.75f}},
  };
  for (const Case& c : cases) {
    ImageQuad q = imageQuad(kCorners, kUv, c.type, c.method, c.fill);
    EXPECT_EQ(q.corners[0], kCorners[0]) << "the bottom-left corner never moves";
    EXPECT_EQ(q.uvs[0], glm::vec2(0.f, 0.5f));
    EXPECT_FLOAT_EQ(q.corners[2].x, c.topRight.x);
    EXPECT_FLOAT_EQ(q.corners[2].y, c.topRight.y);
    EXPECT_FLOAT_EQ(q.uvs[2].x, c.uvTopRight.x);
    EXPECT_FLOAT_EQ(q.uvs[2].y, c.uvTopRight.y);
  }
}

TEST(ImageQuadTest, FollowsATurnedRect) {
  // The same rect turned a quarter: its "right" runs up the screen.
  const std::array<glm::vec2, 4> turned{glm::vec2(0.f, 0.f), glm::vec2(-100.f, 0.f), glm::vec2(-100.f, 200.f),
                                        glm::vec2(0.f, 200.f)};
  ImageQuad q = imageQuad(turned, Rect{0.f, 0.f, 1.f, 1.f}, Image::Type::Filled, Image::FillMethod::Horizontal, 0.5f);
  EXPECT_EQ(q.corners[3], glm::vec2(0.f, 100.f));
  EXPECT_EQ(q.corners[2], glm::vec2(-100.f, 100.f));
}

// Cropping keeps every remaining point where it was drawn, with the texture coordinate it had:
// a rotated, filled quad cut to a window of its texture.
TEST(ImageQuadTest, CroppingKeepsWhatIsLeftWhereItWasDrawn) {
  const std::array<glm::vec2, 4> tilted{glm::vec2(10.f, 0.f), glm::vec2(0.f, 50.f), glm::vec2(200.f, 90.f),
                                        glm::vec2(210.f, 40.f)};
  const ImageQuad filled = imageQuad(tilted, kUv, Image::Type::Filled, Image::FillMethod::Horizontal, 0.8f);
  // Where the uncropped quad draws texture coordinate uv (it spans the fill's range of u).
  auto drawnAt = [&](glm::vec2 uv) {
    const glm::vec2 f = (uv - filled.uvs[0]) / (filled.uvs[2] - filled.uvs[0]);
    return filled.corners[0] + (filled.corners[3] - filled.corners[0]) * f.x + (filled.corners[1] - filled.corners[0]) * f.y;
  };
  const std::optional<ImageQuad> cut = cropToUv(filled, Rect{0.5f, 0.55f, 0.6f, 0.1f});
  ASSERT_TRUE(cut.has_value());
  // Cut to the fill on the right (u 0.8), to the window elsewhere.
  EXPECT_FLOAT_EQ(cut->uvs[0].x, 0.5f);
  EXPECT_FLOAT_EQ(cut->uvs[0].y, 0.55f);
  EXPECT_FLOAT_EQ(cut->uvs[2].x, 0.8f);
  EXPECT_FLOAT_EQ(cut->uvs[2].y, 0.65f);
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec2 expected = drawnAt(cut->uvs[i]);
    EXPECT_NEAR(cut->corners[i].x, expected.x, 1e-3f) << "corner " << i;
    EXPECT_NEAR(cut->corners[i].y, expected.y, 1e-3f) << "corner " << i;
  }
  EXPECT_FALSE(cropToUv(filled, Rect{0.85f, 0.5f, 0.1f, 0.25f}).has_value()) << "past the fill: nothing left";
  EXPECT_FALSE(cropToUv(filled, Rect{0.f, 0.f, 1.f, 0.4f}).has_value()) << "below the sprite: nothing left";
}

}  // namespace

}  // namespace asedio
