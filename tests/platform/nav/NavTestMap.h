// A small map for navigation tests: a 30 x 30 m floor with a 6 x 6 m block, 2 m high, in the middle.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"

namespace asedio::test {

// Floor top at y = 0; the block stands on it, far too tall to step onto.
inline std::vector<NavSource> navTestMapSources() {
  return {
      {Mesh::box({30.f, 0.2f, 30.f}, {0.f, -0.1f, 0.f}), glm::mat4(1.f)},
      {Mesh::box({6.f, 2.f, 6.f}), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 1.f, 0.f))},
  };
}

inline bool insideBlockFootprint(glm::vec3 p) { return std::abs(p.x) < 3.f && std::abs(p.z) < 3.f; }

// Walkers start on the floor, so the block's top (and its hollow inside) are left out, as a map
// loader does with its start and route points. `keepIslands` builds every walkable surface instead.
inline NavigationSystem& buildNavTestMap(World& world, bool keepIslands = false) {
  NavigationSystem& nav = world.system<NavigationSystem>();
  NavBuildSettings settings;
  if (!keepIslands) settings.reachableFrom = {{-10.f, 0.f, 0.f}};
  std::string error;
  EXPECT_TRUE(nav.build(navTestMapSources(), settings, &error)) << error;
  return nav;
}

inline NavMeshAgent& spawnNavAgent(World& world, glm::vec3 position, const std::string& name = "walker") {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(position);
  return o.addComponent<NavMeshAgent>();
}

inline float horizontalDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace asedio::test
