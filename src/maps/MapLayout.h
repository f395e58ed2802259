// MapLayout: everything a map gives a match — its building, windows, routes, player start, the shop and
// black-market zones and the director and black-market settings that differ from the defaults. Map files load into it
// (MapFile.h); the test map is one written in code.
#pragma once

#include <cstdint>

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace asedio {

// A point placed in the map: a position and a rotation (Euler degrees, yaw about Y last).
struct MapPoint {
  glm::vec3 position{0.f};
  glm::vec3 rotation{0.f};
};

// A solid box of scenery (floor, wall, roof, step, crate), tagged "Escenario" on the scenery layer.
struct SceneryBox {
  std::string name;
  glm::vec3 center{0.f};
  glm::vec3 size{1.f};
  float yaw = 0.f;  // degrees about Y
  std::string texture = "wall";
  // False for a finish that is only drawn (a house's floor tiles over the yard's ground, a ceiling
  // under the roof): no collider, no navigation source, so it changes no movement, route or shot.
  bool solid = true;
};

// A window: a gap the map's walls leave, closed to the navigation mesh and filled with a trigger volume
// tagged "Ventanas". Its yaw turns the outward direction (+Z at yaw 0) away from the building.
struct MapWindow {
  std::string name;
  glm::vec3 center{0.f};  // middle of the gap at the floor of the opening
  float yaw = 0.f;
  float width = 2.f;      // metres across the gap
  float height = 2.5f;    // metres of the opening
  float depth = 3.2f;     // metres the volume reaches through the wall, half out, half in
  float wallThickness = 0.3f;
};

struct MapRoute {
  MapPoint salida;
  MapPoint intermedio;
  // Map files always give it; maps made in code may leave it out (the zombie then chases the player
  // straight after Intermedio).
  std::optional<MapPoint> entrada;
};

// A box-shaped zone the player walks into (the weapon shop's access, the black market's).
struct MapZone {
  glm::vec3 center{0.f};
  glm::vec3 size{2.f, 2.5f, 2.f};
};

// An axis-aligned box of the map: a room's air the player keeps to, or an opening closed to the player.
struct MapBox {
  glm::vec3 center{0.f};
  glm::vec3 size{1.f};
};

// Director settings that differ from the defaults; unset ones keep the component's own values.
struct DirectorSettings {
  std::optional<float> spawnTime;
  std::optional<int> maxFaseNormal;
  std::optional<int> maxFaseEspecial;
  std::optional<int> incrementoZombisNormal;
  std::optional<int> incrementoZOmbisEspeciales;
  std::optional<int> incremetoSaludNormal;
  std::optional<int> incremetoSaludEspecial;
  std::optional<int> MaxZombisNormales;
  std::optional<int> MaxZombisEspeciales;
  std::optional<int> fasesParaEspecial;
};

// Black-market settings that differ from the defaults: the waiting time and what each special
// weapon holds when won.
struct BlackMarketSettings {
  std::optional<int> MinutosCerrada;
  std::optional<int> maximaMunicionGunB;
  std::optional<int> maximaMunicionMiniGun;
  std::optional<int> maximaMunicionLaser;
};

struct MapLayout {
  std::string source;      // the file it came from, for messages ("" for maps made in code)
  std::uint64_t sourceDigest = 0;  // a hash of the file's bytes: part of the data a replay names
  std::string nombreMapa;  // "Pueblo", "Cuartel" or "Cloacas"
  int rutaEscenario = 1;   // 0 village, 1 barracks, 2 sewers
  MapPoint playerStart;
  std::vector<SceneryBox> scenery;
  std::vector<MapWindow> windows;
  std::vector<MapRoute> routes;
  // The house's rooms, from floor to ceiling and out to the walls' middle: where the player may be.
  // Empty (maps made in code) leaves the whole map playable.
  std::vector<MapBox> inside;
  // Openings other than the windows (a high window, a gap) closed to the player's body alone.
  std::vector<MapBox> playerBarriers;
  MapZone shopZone;
  MapZone blackMarketZone;
  DirectorSettings director;
  BlackMarketSettings blackMarket;
};

}  // namespace asedio
