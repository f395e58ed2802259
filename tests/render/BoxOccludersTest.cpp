// Which solid boxes can hide what, and that a shape said to be hidden really is: every point of it
// sits behind the box along its sight line.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Mesh.h"
#include "render/BoxOccluders.h"

namespace asedio {
namespace {

// A wall 3 m wide and 3 m high, 4.8 m to 5.2 m ahead of an eye at head height.
const Bounds kWall = Bounds::fromMinMax({-1.5f, 0.f, 4.8f}, {1.5f, 3.f, 5.2f});
const glm::vec3 kEye{0.f, 1.6f, 0.f};

// The corners of an upright picture facing the eye along z.
std::vector<glm::vec3> picture(float x0, float x1, float y0, float y1, float z) {
  return {{x0, y0, z}, {x1, y0, z}, {x0, y1, z}, {x1, y1, z}};
}

TEST(BoxOccludersTest, APictureIsHiddenOnlyWhenTheBoxCoversAllOfIt) {
  struct Case {
    const char* name;
    glm::vec3 eye;
    std::vector<glm::vec3> corners;
    bool hidden;
  };
  const Case cases[] = {
      {"a zombie right behind the wall", kEye, picture(-0.6f, 0.6f, 0.1f, 2.f, 5.7f), true},
      {"one reaching past the wall's end", kEye, picture(1.f, 2.f, 0.1f, 2.f, 5.7f), false},
      {"one whose head shows over the top", kEye, picture(-0.6f, 0.6f, 0.1f, 3.6f, 5.7f), false},
      {"one in front of the wall", kEye, picture(-0.6f, 0.6f, 0.1f, 2.f, 4.f), false},
      {"one standing in the wall's thickness", kEye, picture(-0.6f, 0.6f, 0.1f, 2.f, 5.f), false},
      {"seen from the side, close behind", {3.f, 1.6f, 0.f}, picture(-0.6f, 0.6f, 0.1f, 2.f, 5.7f), true},
      {"seen from the side, far behind", {3.f, 1.6f, 0.f}, picture(-0.6f, 0.6f, 0.1f, 2.f, 12.f), false},
      {"the eye inside the wall", {0.f, 1.6f, 5.f}, picture(-0.6f, 0.6f, 0.1f, 2.f, 5.7f), false},
      {"nothing to hide", kEye, {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(boxHides(c.eye, kWall, c.corners), c.hidden) << c.name;
  }
}

// Where the sight line from `eye` to `p` first enters `box`, as a fraction of the way; above 1 if never.
float entryAlong(const glm::vec3& eye, const glm::vec3& p, const Bounds& box) {
  const glm::vec3 d = p - eye;
  float enter = 0.f, leave = 1e9f;
  for (int a = 0; a < 3; ++a) {
    if (d[a] == 0.f) {
      if (eye[a] < box.min()[a] || eye[a] > box.max()[a]) return 2.f;
      continue;
    }
    float t0 = (box.min()[a] - eye[a]) / d[a], t1 = (box.max()[a] - eye[a]) / d[a];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  return enter <= leave ? enter : 2.f;
}

TEST(BoxOccludersTest, EveryPointOfAShapeSaidHiddenIsBehindTheBox) {
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  int hidden = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const glm::vec3 lo(unit(rng) * 4.f - 2.f, unit(rng) * 2.f, 2.f + unit(rng) * 4.f);
    const Bounds box = Bounds::fromMinMax(lo, lo + glm::vec3(0.2f + unit(rng) * 4.f, 0.2f + unit(rng) * 3.f,
                                                             0.1f + unit(rng) * 2.f));
    const glm::vec3 eye(unit(rng) * 6.f - 3.f, 0.5f + unit(rng) * 2.f, unit(rng) * 1.5f);
    // A tilted quad somewhere behind, as a billboard turned towards the eye would be.
    const glm::vec3 centre(unit(rng) * 6.f - 3.f, unit(rng) * 3.f, box.max().z + unit(rng) * 6.f);
    const glm::vec3 across = glm::normalize(glm::vec3(1.f, 0.f, unit(rng) - 0.5f)) * (0.2f + unit(rng));
    const glm::vec3 up(0.f, 0.2f + unit(rng) * 2.f, 0.f);
    const std::vector<glm::vec3> corners = {centre - across - up, centre + across - up, centre - across + up,
                                            centre + across + up};
    if (!boxHides(eye, box, corners)) continue;
    ++hidden;
    for (int i = 0; i <= 8; ++i) {
      for (int j = 0; j <= 8; ++j) {
        const glm::vec3 p = centre + across * (i / 4.f - 1.f) + up * (j / 4.f - 1.f);
        ASSERT_LT(entryAlong(eye, p, box), 1.f) << "trial " << trial << ": a point of the shape shows";
      }
    }
  }
  EXPECT_GT(hidden, 100) << "too few hidden shapes to say anything";
}

TEST(BoxOccludersTest, OnlyClosedBoxesFillingTheirBoundsAreSolidBoxes) {
  const auto box = Mesh::box({2.f, 3.f, 0.4f}, {1.f, 1.5f, 0.f});
  const std::optional<Bounds> found = closedBoxOf(*box);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->min(), glm::vec3(0.f, 0.f, -0.2f));
  EXPECT_EQ(found->max(), glm::vec3(2.f, 3.f, 0.2f));

  Mesh openBox = *box;  // one face's two triangles gone
  openBox.indices.resize(openBox.indices.size() - 6);
  Mesh halfFace = *box;  // one face drawn as the same half twice
  const std::size_t last = halfFace.indices.size() - 6;
  std::copy_n(halfFace.indices.begin() + static_cast<std::ptrdiff_t>(last), 3,
              halfFace.indices.begin() + static_cast<std::ptrdiff_t>(last + 3));
  Mesh turned;  // a box turned 45 degrees: its corners are not its bounds' corners
  turned.append(*box, glm::rotate(glm::mat4(1.f), glm::radians(45.f), glm::vec3(0, 1, 0)));
  EXPECT_FALSE(closedBoxOf(openBox));
  EXPECT_FALSE(closedBoxOf(halfFace));
  EXPECT_FALSE(closedBoxOf(turned));
  EXPECT_FALSE(closedBoxOf(*Mesh::quad()));
  EXPECT_FALSE(closedBoxOf(*Mesh::box({2.f, 0.f, 2.f})));  // flat
}

TEST(BoxOccludersTest, PlacementsKeepABoxAlignedOnlyByQuarterTurnsScalesAndMirrors) {
  const Bounds local = Bounds::fromMinMax({-0.5f, -1.f, -1.5f}, {0.5f, 1.f, 1.5f});
  const glm::mat4 at = glm::translate(glm::mat4(1.f), glm::vec3(10.f, 0.f, 0.f));
  const std::optional<Bounds> quarter = alignedBox(local, glm::rotate(at, glm::radians(90.f), glm::vec3(0, 1, 0)));
  ASSERT_TRUE(quarter);
  EXPECT_NEAR(quarter->extents.x, 1.5f, 1e-5f);
  EXPECT_NEAR(quarter->extents.z, 0.5f, 1e-5f);
  EXPECT_NEAR(quarter->center.x, 10.f, 1e-5f);
  const std::optional<Bounds> mirrored = alignedBox(local, glm::scale(at, glm::vec3(-2.f, 1.f, 1.f)));
  ASSERT_TRUE(mirrored);
  EXPECT_NEAR(mirrored->extents.x, 1.f, 1e-5f);
  EXPECT_FALSE(alignedBox(local, glm::rotate(at, glm::radians(30.f), glm::vec3(0, 1, 0))));
  EXPECT_FALSE(alignedBox(local, glm::scale(at, glm::vec3(0.f, 1.f, 1.f))));
}

TEST(BoxOccludersTest, ABoxTheNearPlaneMayCutOpenHidesNothing) {
  BoxOccluders occluders;
  const std::vector<glm::vec3> behind = picture(-0.6f, 0.6f, 0.1f, 2.f, 5.7f);
  occluders.begin(kEye, 0.05f);
  occluders.add(Bounds::fromMinMax({-1.5f, 0.f, 0.1f}, {1.5f, 3.f, 0.3f}));  // 10 cm from the eye
  EXPECT_EQ(occluders.size(), 0u);
  occluders.add(Bounds::fromMinMax({-9.f, 0.f, 30.f}, {9.f, 3.f, 31.f}));  // past the picture
  occluders.add(kWall);
  EXPECT_EQ(occluders.size(), 2u);
  EXPECT_TRUE(occluders.hides(behind));
  occluders.begin(kEye, 0.05f);  // a new frame forgets the last one's boxes
  EXPECT_FALSE(occluders.hides(behind));
}

}  // namespace
}  // namespace asedio
