// Building the navigation mesh from map geometry, refusing bad input, and the queries on it.
#include <gtest/gtest.h>

#include "platform/nav/NavTestMap.h"

namespace asedio::test {
namespace {

// Builds navigation meshes from boxes and quads and checks what the build accepts and what the
// queries answer. Tests on the fixture only query a mesh built with a start point on the floor,
// which drops surfaces that cannot be reached from there. The others make their own World, because
// they keep the islands, feed bad sources, mirror the geometry or clear the mesh. Several use the
// path length round the block as a gauge: over 20 m while the mesh stands, -1 when there is no
// complete path.
class NavMeshQueries : public ::testing::Test {
 protected:
  World world;
  NavigationSystem& nav = buildNavTestMap(world);
};

TEST_F(NavMeshQueries, BuildsOneWalkableFloorAroundTheBlock) {
  ASSERT_TRUE(nav.isBuilt());
  EXPECT_GT(nav.navMesh().polygonCount(), 0);
  // The floor is eroded by the agent radius at the block's walls and the map's rim.
  glm::vec3 p;
  // The point is 0.1 m off the block's wall at x = 3, inside the eroded strip, so the sample has
  // to move outwards. At the rim, 14.9 moves inwards from the edge at 15.
  ASSERT_TRUE(nav.samplePosition({3.1f, 0.f, 0.f}, 1.f, p));
  EXPECT_GE(p.x, 3.3f);
  EXPECT_LE(p.x, 3.7f);
  ASSERT_TRUE(nav.samplePosition({14.9f, 0.f, 0.f}, 1.f, p));
  EXPECT_LE(p.x, 14.7f);
}

TEST_F(NavMeshQueries, SamplePositionFindsTheNearestPointWithinReach) {
  struct Case {
    const char* what;
    glm::vec3 point;
    float maxDistance;
    bool found;
    glm::vec3 expected;
  };
  // Height counts towards the reach: 1.5 m above the floor is found within 2 m but not within 1.
  // Cases that find nothing leave `expected` empty, as it is not compared.
  const Case cases[] = {
      {"on the floor", {5.f, 0.f, 5.f}, 0.5f, true, {5.f, 0.f, 5.f}},
      {"above the floor", {5.f, 1.5f, 5.f}, 2.f, true, {5.f, 0.f, 5.f}},
      {"above the floor, out of reach", {5.f, 1.5f, 5.f}, 1.f, false, {}},
      {"far outside the map", {100.f, 0.f, 0.f}, 5.f, false, {}},
      {"on the block's top", {0.f, 2.f, 0.f}, 0.5f, false, {}},
      {"inside the block", {0.f, 0.5f, 0.f}, 1.f, false, {}},
  };
  for (const Case& c : cases) {
    glm::vec3 onMesh(-999.f);
    EXPECT_EQ(nav.samplePosition(c.point, c.maxDistance, onMesh), c.found) << c.what;
    if (c.found) {
      EXPECT_LT(horizontalDistance(onMesh, c.expected), 0.05f) << c.what;
      EXPECT_NEAR(onMesh.y, c.expected.y, 0.02f) << c.what;
    }
  }
}

TEST_F(NavMeshQueries, PathAcrossTheMapBendsAroundTheBlock) {
  struct Case {
    glm::vec3 from, to;
  };
  const Case cases[] = {
      {{-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}},
      {{0.f, 0.f, -12.f}, {0.5f, 0.f, 12.f}},
      {{-8.f, 0.f, -8.f}, {8.f, 0.f, 8.f}},
  };
  for (const Case& c : cases) {
    NavPath path;
    ASSERT_TRUE(nav.findPath(c.from, c.to, path));
    EXPECT_TRUE(path.complete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the block";
    // Walk every segment in 5 cm steps: none may cut through the block.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
      // t moves by a hundredth of the segment, so the spacing grows with its length: 10 cm on a 10
      // m segment.
      for (float t = 0.f; t <= 1.f; t += 0.01f) {
        glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
        ASSERT_FALSE(insideBlockFootprint(p)) << "segment " << i << " at t=" << t;
      }
    }
    const float straight = horizontalDistance(c.from, c.to);
    EXPECT_GT(path.length(), straight);
    EXPECT_LT(path.length(), straight * 1.25f);
    EXPECT_NEAR(nav.pathLength(c.from, c.to), path.length(), 1e-3f);
  }
}

TEST(NavMeshIslands, WithoutReachablePointsTheBlockTopAndInsideStayAsIslands) {
  World world;
  NavigationSystem& nav = buildNavTestMap(world, /*keepIslands=*/true);
  const int withIslands = nav.navMesh().polygonCount();
  glm::vec3 p;
  // The top is flat and wide; inside, the voxels see a floor with 2 m of headroom under the lid.
  EXPECT_TRUE(nav.samplePosition({0.f, 2.f, 0.f}, 0.5f, p));
  EXPECT_TRUE(nav.samplePosition({0.f, 0.f, 0.f}, 0.5f, p));
  NavPath path;
  ASSERT_TRUE(nav.findPath({-10.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, path));
  // findPath returns true for a partial route too, and `complete` tells it from a full one,
  // whereas pathLength answers -1 for the same pair.
  EXPECT_FALSE(path.complete);
  EXPECT_NEAR(path.corners.back().y, 0.f, 0.02f) << "ends on the floor, beside the block";
  EXPECT_FLOAT_EQ(nav.pathLength({-10.f, 0.f, 0.f}, {0.f, 2.f, 0.f}), -1.f);
  EXPECT_FALSE(nav.findPath({-10.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, path));
  // `path` still held the partial route from above, so a failed search must empty it.
  EXPECT_TRUE(path.corners.empty());

  // Rebuilds in the same World; `nav` goes on referring to that World's system and now answers
  // from the pruned mesh.
  buildNavTestMap(world);
  EXPECT_LT(nav.navMesh().polygonCount(), withIslands);
  EXPECT_FALSE(nav.samplePosition({0.f, 2.f, 0.f}, 0.5f, p));
  EXPECT_FALSE(nav.samplePosition({0.f, 0.f, 0.f}, 0.5f, p));
  EXPECT_GT(nav.pathLength({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}), 20.f);
}

TEST_F(NavMeshQueries, RaycastStopsAtTheBlockAndPassesBesideIt) {
  NavRaycastHit hit;
  ASSERT_TRUE(nav.raycast({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, hit));
  // The hit lies about 0.4 m before the face at x = -3, because the mesh ends at the eroded edge;
  // from -10 that leaves 6.6 m. The clear ray at z = 5 passes 2 m beside the block.
  EXPECT_NEAR(hit.position.x, -3.4f, 0.2f);
  EXPECT_NEAR(hit.distance, 6.6f, 0.2f);
  EXPECT_LT(hit.normal.x, -0.9f) << "the block's west face looks west";
  EXPECT_FALSE(nav.raycast({-10.f, 0.f, 5.f}, {10.f, 0.f, 5.f}, hit));
}

TEST(NavMeshBuild, RefusesBadInputAndKeepsTheMeshItHad) {
  World world;
  NavigationSystem& nav = buildNavTestMap(world);
  const float before = nav.pathLength({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f});
  ASSERT_GT(before, 0.f);

  auto badIndex = std::make_shared<Mesh>(*Mesh::box({1.f, 1.f, 1.f}));
  badIndex->name = "broken";
  badIndex->indices.back() = 99;
  auto wall = Mesh::quad({4.f, 4.f});
  std::vector<NavSource> walls{{wall, glm::mat4(1.f)},
                               {wall, glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 3.f))}};
  auto settings = [](auto change) {
    NavBuildSettings s;
    change(s);
    return s;
  };
  struct Case {
    const char* what;
    std::vector<NavSource> sources;
    NavBuildSettings settings;
    const char* message;
  };
  // Each message is a fragment to look for in the error, and positions count from 0: source 1 is
  // the second one. At 0.005 m per cell the 30 m floor would need 6000 cells a side, 36 million in
  // all.
  const Case cases[] = {
      {"nothing", {}, {}, "source list is empty"},
      {"a source without a mesh", {navTestMapSources()[0], NavSource{}}, {}, "source 1 has no mesh"},
      {"an index past the vertices", {{badIndex, glm::mat4(1.f)}}, {}, "source 0 (mesh 'broken') uses vertex 99"},
      {"a zero radius", navTestMapSources(), settings([](NavBuildSettings& s) { s.agentRadius = 0.f; }), "agentRadius"},
      {"a negative cell", navTestMapSources(), settings([](NavBuildSettings& s) { s.cellSize = -1.f; }), "cellSize"},
      {"a vertical slope", navTestMapSources(), settings([](NavBuildSettings& s) { s.maxSlope = 90.f; }), "maxSlope"},
      {"a huge grid", navTestMapSources(), settings([](NavBuildSettings& s) { s.cellSize = 0.005f; }), "raise cellSize"},
      {"a single wall", {{wall, glm::mat4(1.f)}}, {}, "no walkable surface"},
      {"only walls", walls, {}, "no walkable surface"},
      {"a reachable point off the floor", navTestMapSources(),
       settings([](NavBuildSettings& s) { s.reachableFrom = {{0.f, 0.f, -10.f}, {40.f, 0.f, 0.f}}; }),
       "reachableFrom point 1 (40, 0, 0) is not near any walkable surface"},
  };
  for (const Case& c : cases) {
    // A capture per case starts the count afresh, so one failed build must log exactly one error.
    LogCapture capture(world.log());
    std::string error;
    EXPECT_FALSE(nav.build(c.sources, c.settings, &error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(capture.errorCount(), 1) << c.what;
    EXPECT_TRUE(nav.isBuilt()) << c.what;
    EXPECT_FLOAT_EQ(nav.pathLength({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}), before) << c.what;
  }
}

TEST(NavMeshBuild, MirroredGeometryStillFacesUp) {
  World world;
  NavigationSystem& nav = world.system<NavigationSystem>();
  // Scaling x by -1 reverses the winding of the triangles; taken as they stand, the floor's top
  // would seem to face down and not be walkable.
  const glm::mat4 mirror = glm::scale(glm::mat4(1.f), glm::vec3(-1.f, 1.f, 1.f));
  std::string error;
  ASSERT_TRUE(nav.build({{Mesh::box({10.f, 0.2f, 10.f}, {0.f, -0.1f, 0.f}), mirror}}, {}, &error)) << error;
  glm::vec3 p;
  EXPECT_TRUE(nav.samplePosition({2.f, 0.f, 2.f}, 0.3f, p));
}

TEST(NavMeshBuild, ClearDropsTheMesh) {
  World world;
  NavigationSystem& nav = buildNavTestMap(world);
  nav.clear();
  EXPECT_FALSE(nav.isBuilt());
  glm::vec3 p;
  EXPECT_FALSE(nav.samplePosition({5.f, 0.f, 5.f}, 1.f, p));
  // Without a mesh the answer is the same -1 as for an unreachable point.
  EXPECT_FLOAT_EQ(nav.pathLength({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}), -1.f);
}

}  // namespace
}  // namespace asedio::test
