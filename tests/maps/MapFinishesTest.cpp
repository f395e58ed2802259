// Drawn-only finishes (a house's floor and ceiling): they show, yet bodies, shots and the navigation
// mesh behave exactly as if they were not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/GameScenes.h"
#include "maps/MapFile.h"
#include "maps/MapGeometry.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/visual/MeshRenderer.h"

namespace asedio {
namespace {

const SceneryBox* boxNamed(const MapLayout& map, const std::string& name) {
  auto it = std::find_if(map.scenery.begin(), map.scenery.end(), [&](const SceneryBox& b) { return b.name == name; });
  return it == map.scenery.end() ? nullptr : &*it;
}

MapLayout withoutFinishes(MapLayout map) {
  std::erase_if(map.scenery, [](const SceneryBox& b) { return !b.solid; });
  return map;
}

struct BuiltWorld {
  World world;
  BuiltMap built;
  explicit BuiltWorld(const MapLayout& map) {
    std::string error;
    EXPECT_TRUE(buildMapGeometry(world, map, built, &error)) << error;
    world.step();
  }
  // The name of what a ray from `from` along `direction` hits first, "" for nothing.
  std::string firstHit(glm::vec3 from, glm::vec3 direction) {
    RaycastHit hit;
    if (!world.system<PhysicsWorld>().raycast(from, direction, hit, 50.f)) return "";
    return hit.object().name;
  }
  NavPath path(glm::vec3 from, glm::vec3 to) {
    NavPath p;
    world.system<NavigationSystem>().findPath(from, to, p);
    return p;
  }
};

class PuebloHouse : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto maps = loadGameMaps(error);
    ASSERT_TRUE(maps) << error;
    pueblo_ = *maps->of("Pueblo");
  }
  MapLayout pueblo_;
};

TEST_F(PuebloHouse, HasAFloorAndACeilingOfItsOwnThatAreOnlyDrawn) {
  const SceneryBox* floor = boxNamed(pueblo_, "SueloCasa");
  const SceneryBox* ceiling = boxNamed(pueblo_, "TechoCasa");
  const SceneryBox* roof = boxNamed(pueblo_, "Tejado");
  ASSERT_TRUE(floor && ceiling && roof);
  EXPECT_FALSE(floor->solid);
  EXPECT_FALSE(ceiling->solid);
  EXPECT_NE(floor->texture, "grass");
  EXPECT_NE(ceiling->texture, roof->texture);
  // The floor lies on the yard's ground, the ceiling just under the roof, and both reach the walls'
  // inner faces (x ±5.85, z ±4.85) so no grass or roof tile shows at the room's edges.
  EXPECT_NEAR(floor->center.y - floor->size.y * 0.5f, 0.f, 1e-4f);
  EXPECT_LE(floor->center.y + floor->size.y * 0.5f, 0.02f);
  EXPECT_NEAR(ceiling->center.y + ceiling->size.y * 0.5f, roof->center.y - roof->size.y * 0.5f, 1e-4f);
  for (const SceneryBox* b : {floor, ceiling}) {
    EXPECT_GE(b->size.x * 0.5f, 5.85f) << b->name;
    EXPECT_GE(b->size.z * 0.5f, 4.85f) << b->name;
  }

  BuiltWorld built(pueblo_);
  for (const char* name : {"SueloCasa", "TechoCasa"}) {
    SceneObject* o = built.world.findObject(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_NE(o->getComponent<MeshRenderer>(), nullptr) << name << " is drawn";
    EXPECT_EQ(o->getComponent<Collider>(), nullptr) << name << " has no collider";
  }
}

TEST_F(PuebloHouse, ItsFinishesChangeNoRouteNoFloorUnderfootAndNoShot) {
  BuiltWorld with(pueblo_);
  BuiltWorld without(withoutFinishes(pueblo_));

  // Rays from inside the room: down to the yard's ground, up to the roof, out through a window.
  struct Ray {
    glm::vec3 from, direction;
  };
  for (const Ray& r : {Ray{{1.f, 1.6f, 1.f}, {0.f, -1.f, 0.f}}, Ray{{1.f, 1.6f, 1.f}, {0.f, 1.f, 0.f}},
                       Ray{{-3.f, 0.02f, -2.f}, {0.f, -1.f, 0.f}}, Ray{{2.5f, 0.5f, 0.f}, {0.f, -0.02f, 1.f}}}) {
    EXPECT_EQ(with.firstHit(r.from, r.direction), without.firstHit(r.from, r.direction));
  }
  EXPECT_EQ(with.firstHit({1.f, 1.6f, 1.f}, {0.f, -1.f, 0.f}), "Suelo");
  EXPECT_EQ(with.firstHit({1.f, 1.6f, 1.f}, {0.f, 1.f, 0.f}), "Tejado");

  // The same navigation mesh: every route's legs and walks across the room turn at the same corners.
  std::vector<std::pair<glm::vec3, glm::vec3>> legs;
  for (const MapRoute& r : pueblo_.routes) {
    legs.push_back({r.salida.position, r.intermedio.position});
    legs.push_back({r.intermedio.position, r.entrada->position});
  }
  legs.push_back({pueblo_.playerStart.position, {-5.f, 0.f, -4.f}});
  legs.push_back({{5.f, 0.f, 4.f}, {-5.f, 0.f, 4.f}});
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const NavPath a = with.path(legs[i].first, legs[i].second);
    const NavPath b = without.path(legs[i].first, legs[i].second);
    EXPECT_EQ(a.complete, b.complete) << "leg " << i;
    EXPECT_EQ(a.corners, b.corners) << "leg " << i;
    EXPECT_FALSE(a.corners.empty()) << "leg " << i;
  }
}

TEST(MapFinishes, ASolidFlagThatIsNotTrueOrFalseIsRefused) {
  std::ifstream in(mapFileFor("Pueblo"));
  nlohmann::json j = nlohmann::json::parse(in);
  j["scenery"][2]["solid"] = "no";
  MapLoadResult r = parseMapFile(j.dump(), "pueblo.json");
  ASSERT_FALSE(r.layout);
  EXPECT_EQ(r.error, "pueblo.json: scenery[2].solid: expected true or false");
  // Left out, a box is solid.
  j["scenery"][2].erase("solid");
  r = parseMapFile(j.dump(), "pueblo.json");
  ASSERT_TRUE(r.layout) << r.error;
  EXPECT_TRUE(r.layout->scenery[2].solid);
}

}  // namespace
}  // namespace asedio
