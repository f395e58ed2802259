// The test map's layout, written in code, and building it.
#include "maps/TestMap.h"

#include <cassert>
#include <string>

#include "maps/MapGeometry.h"
#include "platform/core/World.h"

namespace asedio {

namespace {
// Lays out a small house in code and builds it into a world. testMapLayout only fills in data:
// walls, ground, crate, windows, zombie routes and shop zones. buildTestMap hands that data, or a
// caller's changed copy, to buildMapGeometry, then derives the key points it returns from the same
// layout. The constants below fix the house's proportions, so walls, gaps and windows move
// together when one changes.
constexpr float kWallHeight = 3.f;
constexpr float kWallThickness = 0.3f;
constexpr float kHalfX = 7.f;
constexpr float kHalfZ = 6.f;
constexpr float kGapHalf = 1.f;

// Facing from `from` towards `to`, as Euler degrees about Y.
glm::vec3 facing(glm::vec3 from, glm::vec3 to) {
  // Yaw 0 looks along +z and 90 along +x, hence x before z in atan2. From (-20, 0, 20) to (0, 0,
  // 12), d is (20, 0, -8), about 112 degrees.
  glm::vec3 d = to - from;
  return {0.f, glm::degrees(std::atan2(d.x, d.z)), 0.f};
}
}  // namespace

MapLayout testMapLayout() {
  MapLayout layout;
  layout.nombreMapa = "Cuartel";
  layout.rutaEscenario = 1;
  const float wallY = kWallHeight * 0.5f;
  layout.scenery.push_back({"Suelo", {0.f, -0.1f, 0.f}, {60.f, 0.2f, 60.f}, 0.f, "ground"});
  for (float side : {1.f, -1.f}) {
    float z = side * kHalfZ;
    // With half-length 7 and half-gap 1, each piece is 6 long and centred 4 from the middle, so it
    // spans 1 to 7 and leaves the gap open.
    float pieceLength = kHalfX - kGapHalf;
    float pieceCenter = kGapHalf + pieceLength * 0.5f;
    std::string wall = side > 0 ? "MuroNorte" : "MuroSur";
    layout.scenery.push_back({wall + "Oeste", {-pieceCenter, wallY, z}, {pieceLength, kWallHeight, kWallThickness}});
    layout.scenery.push_back({wall + "Este", {pieceCenter, wallY, z}, {pieceLength, kWallHeight, kWallThickness}});
  }
  // The extra thickness makes this wall 12.3 long, reaching z = ±6.15, the outer faces of the
  // north and south walls, so the corners close.
  layout.scenery.push_back({"MuroEste", {kHalfX, wallY, 0.f}, {kWallThickness, kWallHeight, 2.f * kHalfZ + kWallThickness}});
  layout.scenery.push_back({"MuroOeste", {-kHalfX, wallY, 0.f}, {kWallThickness, kWallHeight, 2.f * kHalfZ + kWallThickness}});
  // TestMap's crateCenter and crateSize defaults repeat these numbers and are not read from the
  // layout; change them together.
  layout.scenery.push_back({"Caja", {14.f, 1.f, 0.f}, {4.f, 2.f, 4.f}, 0.f, "crate"});

  for (float side : {1.f, -1.f}) {
    MapWindow w;
    w.name = side > 0 ? "VentanaNorte" : "VentanaSur";
    w.center = {0.f, 0.f, side * kHalfZ};
    w.yaw = side > 0 ? 0.f : 180.f;
    w.width = 2.f * kGapHalf;
    w.wallThickness = kWallThickness;
    layout.windows.push_back(w);
    glm::vec3 out{0.f, 0.f, side};
    glm::vec3 entrada = w.center + out * 1.6f;
    glm::vec3 intermedio = w.center + out * 6.f;
    for (float x : {-20.f, 20.f}) {
      glm::vec3 salida{x, 0.f, side * 20.f};
      layout.routes.push_back({{salida, facing(salida, intermedio)},
                               {intermedio, facing(intermedio, entrada)},
                               MapPoint{entrada, facing(entrada, w.center)}});
    }
  }
  // Centre height is half the 2.5 m size, so the zone's bottom rests on the floor at y = 0.
  layout.shopZone = {{-5.5f, 1.25f, -4.5f}, {2.f, 2.5f, 2.f}};
  layout.blackMarketZone = {{5.5f, 1.25f, -4.5f}, {2.f, 2.5f, 2.f}};
  return layout;
}

TestMap buildTestMap(World& world) {
  return buildTestMap(world, testMapLayout());
}

TestMap buildTestMap(World& world, const MapLayout& layout) {
  TestMap map;
  BuiltMap built;
  std::string error;
  bool ok = buildMapGeometry(world, layout, built, &error);
  if (!ok) world.log().error(error);
  assert(ok && "the test map's navigation mesh must build");
  map.playerStart = layout.playerStart.position;
  for (std::size_t i = 0; i < layout.windows.size(); ++i) {
    const MapWindow& w = layout.windows[i];
    glm::vec3 out = windowOutward(w);
    // The 1.6 m matches the entrada distance in testMapLayout: for the north window, z = 7.6
    // outside and z = 5 inside.
    map.windows.push_back({w.center, out, w.center - out * 1.f, w.center + out * 1.6f});
  }
  for (const MapRoute& r : layout.routes) {
    // A route without an entrada ends at its intermedio, so the third point is filled either way.
    map.routes.push_back({r.salida.position, r.intermedio.position, r.entrada ? r.entrada->position : r.intermedio.position});
  }
  map.windowVolumes = built.windowVolumes;
  map.built = built;
  return map;
}

}  // namespace asedio
