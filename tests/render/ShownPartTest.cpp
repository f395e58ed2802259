// Leaving pictures' transparent margins undrawn: which texels show, the texture rectangle they need
// with the filter's reach, and flat pictures (zombie quads) cut to it in place.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Mesh.h"
#include "render/FlatPicture.h"
#include "render/ShownTexels.h"

namespace asedio {
namespace {

// A 16 x 8 picture, clear but for a 3 x 2 blob at texels x 5..7, y 2..3 and one faint texel.
AlphaPlane blobPlane(bool faintTexel = false) {
  AlphaPlane plane{16, 8, std::vector<std::uint8_t>(16 * 8, 0)};
  for (int y = 2; y < 4; ++y) {
    for (int x = 5; x < 8; ++x) plane.alpha[static_cast<std::size_t>(y * 16 + x)] = 255;
  }
  if (faintTexel) plane.alpha[6 * 16 + 12] = 1;
  return plane;
}

TEST(ShownPartTest, FindsTheTexelsThatShowInsideARectangle) {
  const AlphaPlane plane = blobPlane();
  EXPECT_EQ(texelsUnder(plane, Rect{0.f, 0.f, 1.f, 1.f}), (TexelBox{0, 0, 16, 8}));
  EXPECT_EQ(texelsUnder(plane, Rect{0.25f, 0.5f, 0.25f, 0.5f}), (TexelBox{4, 4, 8, 8})) << "texel borders take nothing beyond";
  EXPECT_EQ(shownTexels(plane, TexelBox{0, 0, 16, 8}), (TexelBox{5, 2, 8, 4}));
  EXPECT_EQ(shownTexels(plane, TexelBox{6, 0, 16, 3}), (TexelBox{6, 2, 8, 3})) << "only what is inside the rectangle";
  EXPECT_TRUE(shownTexels(plane, TexelBox{8, 0, 16, 8}).empty());
  EXPECT_EQ(shownTexels(blobPlane(true), TexelBox{0, 0, 16, 8}), (TexelBox{5, 2, 13, 7})) << "any opacity shows";
}

TEST(ShownPartTest, KeepsTheFiltersReachAndStaysInsideTheRectangle) {
  const AlphaPlane plane = blobPlane();
  const Rect whole{0.f, 0.f, 1.f, 1.f};
  const TexelBox shown{5, 2, 8, 4};
  // Drawn at a texel a pixel: one texel of margin for bilinear filtering.
  const Rect near = shownUv(plane, whole, shown, {16.f, 8.f});
  EXPECT_FLOAT_EQ(near.x, 4.f / 16.f);
  EXPECT_FLOAT_EQ(near.y, 1.f / 8.f);
  EXPECT_FLOAT_EQ(near.width, 5.f / 16.f);
  EXPECT_FLOAT_EQ(near.height, 4.f / 8.f);
  // Drawn at half size, a coarser mip level blends further: six texels a side, cut to the picture.
  const Rect far = shownUv(plane, whole, shown, {8.f, 4.f});
  EXPECT_FLOAT_EQ(far.x, 0.f);
  EXPECT_FLOAT_EQ(far.y, 0.f);
  EXPECT_FLOAT_EQ(far.width, 14.f / 16.f);
  EXPECT_FLOAT_EQ(far.height, 1.f);
}

TEST(ShownPartTest, RecognisesFlatPictures) {
  auto standing = std::make_shared<Mesh>();
  standing->append(*Mesh::quad({1.2f, 1.9f}), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.95f, 0.f)));
  const std::optional<FlatPicture> picture = flatPicture(*standing);
  ASSERT_TRUE(picture.has_value());
  EXPECT_NEAR(glm::length(picture->origin - glm::vec3(-0.6f, 0.f, 0.f)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::length(picture->alongU - glm::vec3(1.2f, 0.f, 0.f)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::length(picture->alongV - glm::vec3(0.f, 1.9f, 0.f)), 0.f, 1e-5f);
  EXPECT_FALSE(flatPicture(*Mesh::box(glm::vec3(1.f))).has_value()) << "a box is not one picture";
}

// A zombie quad showing the second of four frames, cut to a window of that frame: every vertex
// moves to where the uncut quad showed the texture coordinate it now carries.
TEST(ShownPartTest, CutsAFlatPictureInPlace) {
  auto mesh = Mesh::quad({1.2f, 1.9f});
  const FlatPicture picture = *flatPicture(*mesh);
  const glm::vec4 frame{0.25f, 0.5f, 0.25f, 0.5f};  // offset, size
  const Rect keep{0.3f, 0.6f, 0.1f, 0.3f};
  const std::optional<CroppedPicture> cut = cropPicture(picture, frame, keep);
  ASSERT_TRUE(cut.has_value());
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const glm::vec3 moved = glm::vec3(cut->meshTransform * glm::vec4(mesh->vertices[i], 1.f));
    const glm::vec2 texture = glm::vec2(cut->uvTransform) + glm::vec2(cut->uvTransform.z, cut->uvTransform.w) * mesh->uvs[i];
    // The uncut quad's texture coordinate at that point.
    const glm::vec2 meshUv((moved.x + 0.6f) / 1.2f, (moved.y + 0.95f) / 1.9f);
    const glm::vec2 before = glm::vec2(frame) + glm::vec2(frame.z, frame.w) * meshUv;
    EXPECT_NEAR(texture.x, before.x, 1e-5f) << "vertex " << i;
    EXPECT_NEAR(texture.y, before.y, 1e-5f) << "vertex " << i;
    EXPECT_NEAR(moved.z, 0.f, 1e-6f);
    EXPECT_TRUE(texture.x >= keep.x - 1e-5f && texture.x <= keep.x + keep.width + 1e-5f);
    EXPECT_TRUE(texture.y >= keep.y - 1e-5f && texture.y <= keep.y + keep.height + 1e-5f);
  }
  EXPECT_FALSE(cropPicture(picture, frame, Rect{0.6f, 0.f, 0.2f, 0.2f}).has_value()) << "outside the frame";
}

}  // namespace
}  // namespace asedio
