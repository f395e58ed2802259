// The house holds its player: walking from the start in every direction, or pressed along every wall
// and jumping, never takes the player out of the rooms; and a player who ends up off the map anyway
// is put back at the start at once.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "horde/ZombiManager.h"
#include "maps/MapGeometry.h"
#include "maps/PlayableArea.h"
#include "match/GameLayers.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace asedio {
namespace {

constexpr float kWalkSeconds = 20.f;
constexpr int kDirections = 64;

const GameMaps& shippedMaps() {
  static const GameMaps maps = [] {
    std::string error;
    auto loaded = loadGameMaps(error);
    EXPECT_TRUE(loaded) << error;
    return loaded ? *loaded : GameMaps{};
  }();
  return maps;
}

const char* mapOfScene(int scene) {
  for (const MapEntry& entry : kShippedMaps) {
    if (entry.scene == scene) return entry.nombreMapa;
  }
  return "";
}

std::string where(glm::vec3 p) {
  std::ostringstream o;
  o << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return o.str();
}

// A match on one map with the director switched off: the player alone in the house.
class EmptyHouse {
 public:
  explicit EmptyHouse(int scene) : map_(*shippedMaps().of(mapOfScene(scene))) {
    registerGameScenes(world, shippedMaps());
    world.loadSceneNow(scene);
    if (auto* director = world.findFirst<ZombiManager>(true)) director->setEnabled(false);
    player = world.findObject(match_names::kPlayer, true);
    controller = player ? player->getComponent<FirstPersonController>() : nullptr;
  }

  // Where the player may start a walk: the map's start and the floor of each room under its middle.
  std::vector<glm::vec3> starts() {
    std::vector<glm::vec3> points{map_.playerStart.position};
    world.step();
    for (const MapBox& room : map_.inside) {
      glm::vec3 top = room.center + glm::vec3(0.f, room.size.y * 0.5f - 0.1f, 0.f);
      RaycastHit hit;
      const std::uint32_t scenery = world.layers().mask({"Escenario"});
      if (!world.system<PhysicsWorld>().raycast(top, {0.f, -1.f, 0.f}, hit, room.size.y, scenery)) continue;
      glm::vec3 floor = hit.point + glm::vec3(0.f, 0.05f, 0.f);
      bool known = false;
      for (const glm::vec3& p : points) known = known || glm::length(p - floor) < 0.5f;
      if (!known) points.push_back(floor);
    }
    return points;
  }

  // Input held for one leg of a walk.
  struct Leg {
    float sideways = 0.f;
    float forwards = 1.f;
    bool jump = false;
  };

  // Walks from `start` facing `yaw`, holding each leg's axes for up to kWalkSeconds (a leg ends early
  // once the player stands still: the same input can move it no further); the first point outside
  // the rooms, or none.
  std::optional<glm::vec3> walk(glm::vec3 start, float yaw, const std::vector<Leg>& legs) {
    player->transform().setPosition(start);
    player->getComponent<Rigidbody>()->setVelocity(glm::vec3(0.f));
    controller->setLook(yaw, 0.f);
    VirtualInput& input = world.virtualInput();
    const int frames = static_cast<int>(kWalkSeconds / world.config().frameStep);
    const int second = static_cast<int>(1.f / world.config().frameStep);
    std::optional<glm::vec3> out;
    for (const Leg& leg : legs) {
      input.setDeviceAxis(kHorizontal, leg.sideways);
      input.setDeviceAxis(kVertical, leg.forwards);
      glm::vec3 secondAgo = player->transform().position();
      for (int f = 1; f <= frames && !out; ++f) {
        if (leg.jump) controller->startActivity(FirstPersonController::Activity::Jump);
        world.step();
        const glm::vec3 at = player->transform().position();
        if (!insidePlayableArea(map_, at)) out = at;
        if (f % second == 0) {
          if (glm::length(glm::vec2(at.x - secondAgo.x, at.z - secondAgo.z)) < 0.01f) break;
          secondAgo = at;
        }
      }
    }
    input.setDeviceAxis(kHorizontal, 0.f);
    input.setDeviceAxis(kVertical, 0.f);
    return out;
  }

  const MapLayout& map_;
  World world;
  SceneObject* player = nullptr;
  FirstPersonController* controller = nullptr;
};

class HouseClosed : public ::testing::TestWithParam<int> {};

TEST_P(HouseClosed, WalkingFromTheStartInEveryDirectionStaysInside) {
  EmptyHouse house(GetParam());
  ASSERT_TRUE(house.player && house.controller);
  for (const glm::vec3& start : house.starts()) {
    for (int i = 0; i < kDirections; ++i) {
      const float yaw = 360.f * static_cast<float>(i) / kDirections;
      auto out = house.walk(start, yaw, {{}});
      EXPECT_FALSE(out) << "from " << where(start) << " facing " << yaw << " the player left the house at "
                        << where(*out);
    }
  }
}

TEST_P(HouseClosed, StrafingAlongEveryWallAndJumpingStaysInside) {
  EmptyHouse house(GetParam());
  ASSERT_TRUE(house.player && house.controller);
  for (const glm::vec3& start : house.starts()) {
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
      for (float sideways : {-1.f, 1.f}) {
        // Up to the wall ahead, then pressed into it while sliding along, jumping whenever the feet
        // touch.
        auto out = house.walk(start, yaw, {{}, {sideways, 1.f, true}});
        EXPECT_FALSE(out) << "from " << where(start) << " facing " << yaw << " strafing " << sideways
                          << " the player left the house at " << where(*out);
      }
    }
  }
}

TEST_P(HouseClosed, ShotsCrossEveryWindowGapBothWaysAndOnlyThePlayerMeetsItsBarrier) {
  EmptyHouse house(GetParam());
  house.world.step();
  auto& physics = house.world.system<PhysicsWorld>();
  const std::uint32_t shot = house.world.layers().mask({"Escenario", "HeadZombi", "BodyZombi"});
  for (const MapWindow& w : house.map_.windows) {
    const glm::vec3 middle = w.center + glm::vec3(0.f, w.height * 0.5f, 0.f);
    const glm::vec3 out = windowOutward(w) * 3.f;
    for (float side : {1.f, -1.f}) {
      // From three metres one side of the gap to three metres the other: nothing in between.
      RaycastHit hit;
      const bool met = physics.raycast(middle + out * side, -out * side, hit, 6.f, shot);
      EXPECT_FALSE(met) << w.name << (side > 0.f ? " from outside" : " from inside") << " meets "
                        << (met ? hit.object().name : "");
    }
  }
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    EXPECT_EQ(physics.layersCollide(layers::kBarrera, layer), layer == layers::kPlayer) << "layer " << layer;
  }
}

TEST_P(HouseClosed, APlayerOffTheMapIsPutBackAtTheStartAtOnceWithOneWarning) {
  EmptyHouse house(GetParam());
  ASSERT_TRUE(house.player);
  const MapLayout& map = house.map_;
  const glm::vec3 start = map.playerStart.position;
  const MapExtent extent = mapExtent(map);
  struct Case {
    const char* what;
    glm::vec3 at;
  };
  const Case cases[] = {
      {"under the ground", {start.x, extent.min.y - 5.f, start.z}},
      {"beyond the east edge", {extent.max.x + 10.f, 1.f, 0.f}},
      {"beyond the south edge, falling", {0.f, -3.f, extent.min.z - 1.f}},
  };
  house.world.step();
  for (const Case& c : cases) {
    LogCapture log(house.world.log());
    house.player->transform().setPosition(c.at);
    house.world.step();
    const glm::vec3 back = house.player->transform().position();
    EXPECT_LT(glm::length(back - start), 0.1f) << c.what << ": the player is at " << where(back);
    // Some seconds more: standing at the start, with no more to say.
    for (int f = 0; f < 120; ++f) house.world.step();
    EXPECT_TRUE(insidePlayableArea(map, house.player->transform().position())) << c.what;
    int warnings = 0;
    for (const LogLine& line : log.lines()) {
      if (line.level != LogLevel::Warning) continue;
      ++warnings;
      EXPECT_NE(line.text.find(map.nombreMapa), std::string::npos) << line.text;
      EXPECT_NE(line.text.find("off the map"), std::string::npos) << line.text;
    }
    EXPECT_EQ(warnings, 1) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, HouseClosed, ::testing::Values(kScenePueblo, kSceneCuartel, kSceneCloacas),
                         [](const auto& info) { return std::string(mapOfScene(info.param)); });

}  // namespace
}  // namespace asedio
