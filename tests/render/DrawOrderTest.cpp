// The order the view's surfaces are drawn in: what stands in the room before the floor and the
// ceiling it stands between, nearest first otherwise, and surfaces with holes after every solid one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/DrawOrder.h"

namespace asedio {
namespace {

TEST(DrawOrderTest, TheRoomsFloorsAndCeilingsComeAfterWhatStandsBetweenThem) {
  struct Surface {
    std::string name;
    Bounds box;
    bool cutout;
  };
  const glm::vec3 eye{0.f, 1.6f, 0.f};  // in a house, 4.8 m short of its north wall
  const std::vector<Surface> surfaces = {
      {"ground", Bounds::fromMinMax({-35.f, -0.2f, -35.f}, {35.f, 0.f, 35.f}), false},
      {"zombie", Bounds::fromMinMax({-0.5f, 0.f, 3.f}, {0.5f, 2.f, 3.1f}), true},
      {"far wall", Bounds::fromMinMax({-6.f, 0.f, -7.2f}, {6.f, 3.f, -6.8f}), false},
      {"ceiling", Bounds::fromMinMax({-6.f, 2.98f, -5.f}, {6.f, 3.f, 5.f}), false},
      {"floor", Bounds::fromMinMax({-6.f, 0.f, -5.f}, {6.f, 0.01f, 5.f}), false},
      {"north wall", Bounds::fromMinMax({-6.f, 0.f, 4.8f}, {6.f, 3.f, 5.2f}), false},
      {"table", Bounds::fromMinMax({0.5f, 0.f, 1.f}, {1.5f, 0.8f, 2.f}), false},
      {"roof of the next house", Bounds::fromMinMax({10.f, 3.f, -5.f}, {20.f, 3.2f, 5.f}), false},
  };
  std::vector<std::pair<DrawRank, std::string>> ranked;
  for (const Surface& s : surfaces) ranked.push_back({drawRank(eye, s.box, s.cutout), s.name});
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return drawnBefore(a.first, b.first); });
  std::vector<std::string> order;
  for (const auto& [rank, name] : ranked) order.push_back(name);
  const std::vector<std::string> expected = {"table",   "north wall", "far wall", "roof of the next house",
                                             "ceiling", "floor",      "ground",   "zombie"};
  EXPECT_EQ(order, expected);
}

TEST(DrawOrderTest, ABoxTheEyeIsBesideOrInsideIsRankedByNearnessAlone) {
  const glm::vec3 eye{0.f, 1.6f, 0.f};
  // A stair's slab beside the eye (not under it) and a block the eye stands in: neither a floor nor
  // a ceiling of the eye's storey.
  EXPECT_FALSE(drawRank(eye, Bounds::fromMinMax({1.f, 0.f, -1.f}, {3.f, 1.f, 1.f}), false).aroundEye);
  EXPECT_FALSE(drawRank(eye, Bounds::fromMinMax({-1.f, 0.f, -1.f}, {1.f, 3.f, 1.f}), false).aroundEye);
  EXPECT_FLOAT_EQ(drawRank(eye, Bounds::fromMinMax({1.f, 0.f, -1.f}, {3.f, 1.f, 1.f}), false).distance2,
                  1.f + 0.6f * 0.6f);
}

}  // namespace
}  // namespace asedio
