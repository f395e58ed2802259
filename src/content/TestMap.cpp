// Building the test map's scenery, window volumes and navigation mesh.
#include "content/TestMap.h"

#include <cassert>
#include <string>

#include "content/GameLayers.h"
#include "content/Scenery.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace asedio {

namespace {
constexpr float kWallHeight = 3.f;
constexpr float kWallThickness = 0.3f;
constexpr float kHalfX = 7.f;
constexpr float kHalfZ = 6.f;
// Half the window gap: each gap runs from x = -1 to 1 in a wall that runs from -7 to 7.
constexpr float kGapHalf = 1.f;
}  // namespace

// Scenery and blockers go into the one builder first and buildNavigation comes last, so a new wall
// or crate has to be added before that call.
TestMap buildTestMap(World& world) {
  nameGameLayers(world);
  TestMap map;
  SceneryBuilder scenery(world);
  const float wallY = kWallHeight * 0.5f;

  // A 0.2 m slab centred at -0.1 puts the floor's top at y = 0, the height the window points and
  // routes use.
  scenery.box("Suelo", {60.f, 0.2f, 60.f}, {0.f, -0.1f, 0.f}, "ground");
  // North and south walls, each in two pieces around its window gap.
  for (float side : {1.f, -1.f}) {
    float z = side * kHalfZ;
    float pieceLength = kHalfX - kGapHalf;
    // With these sizes a piece is 7 - 1 = 6 m long and centred at 1 + 3 = 4, so it spans x = 1 to
    // 7; the west piece mirrors it.
    float pieceCenter = kGapHalf + pieceLength * 0.5f;
    std::string wall = side > 0 ? "MuroNorte" : "MuroSur";
    scenery.box(wall + "Oeste", {pieceLength, kWallHeight, kWallThickness}, {-pieceCenter, wallY, z});
    scenery.box(wall + "Este", {pieceLength, kWallHeight, kWallThickness}, {pieceCenter, wallY, z});
    scenery.navBlocker({2.f * kGapHalf, kWallHeight, kWallThickness}, {0.f, wallY, z});
  }
  // The extra thickness makes the side walls 12.3 m long, ending at z = 6.15, flush with the outer
  // faces of the north and south walls, so the corners close.
  scenery.box("MuroEste", {kWallThickness, kWallHeight, 2.f * kHalfZ + kWallThickness}, {kHalfX, wallY, 0.f});
  scenery.box("MuroOeste", {kWallThickness, kWallHeight, 2.f * kHalfZ + kWallThickness}, {-kHalfX, wallY, 0.f});
  scenery.box("Caja", map.crateSize, map.crateCenter, "crate");

  for (float side : {1.f, -1.f}) {
    TestMapWindow w;
    w.center = {0.f, 0.f, side * kHalfZ};
    w.outward = {0.f, 0.f, side};
    // For the north window, inside is at z = 5 and entrada at z = 7.6.
    w.inside = w.center - w.outward * 1.0f;
    w.entrada = w.center + w.outward * 1.6f;
    map.windows.push_back(w);

    // The volume reaches 1.6 m out (a zombie waiting at its entrada stands in it) and 1.6 m in
    // (a player standing just inside blocks the window).
    SceneObject& volume = world.createObject(side > 0 ? "VentanaNorte" : "VentanaSur");
    volume.tag = "Ventanas";
    volume.layer = layers::kTriggers;
    // Raised by half its 2.5 m height, so the volume stands on the floor.
    volume.transform().setPosition(w.center + glm::vec3(0.f, 1.25f, 0.f));
    auto& trigger = volume.addComponent<BoxCollider>(glm::vec3(2.f * kGapHalf, 2.5f, 3.2f));
    trigger.setTrigger(true);
    map.windowVolumes.push_back(&volume);

    // Both routes of a window meet here, at z = 12 or -12, straight in front of the gap, before
    // they turn to its entrada.
    glm::vec3 intermedio = w.center + w.outward * 6.f;
    for (float x : {-20.f, 20.f}) {
      map.routes.push_back({{x, 0.f, side * 20.f}, intermedio, w.entrada});
    }
  }

  std::vector<glm::vec3> reachable{map.playerStart};
  for (const auto& r : map.routes) reachable.push_back(r.salida);
  std::string error;
  bool built = scenery.buildNavigation(reachable, &error);
  // Logged ahead of the assert, so the reason is on record before a debug build stops; with NDEBUG
  // the map is still returned.
  if (!built) world.log().error("test map: navigation mesh not built: " + error);
  assert(built && "the test map's navigation mesh must build");
  return map;
}

}  // namespace asedio
