// Map files: the shipped maps load and are playable; a bad file is refused with the field named.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "content/GameScenes.h"
#include "maps/MapFile.h"
#include "maps/MapGeometry.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"

namespace asedio {
namespace {

// Checks the shipped maps and the map reader from two sides. The first two tests load the shipped
// maps through loadGameMaps, build their geometry in a World and ask its navigation mesh for path
// lengths. Most of the others take the barracks map as JSON, change it in memory and hand the
// dumped text to parseMapFile, so a refusal can be traced to the edit made. The map file is read
// afresh on each call here, so no edit reaches another case.
nlohmann::json shippedMap(const char* name) {
  std::ifstream in(mapFileFor(name));
  return nlohmann::json::parse(in);
}

TEST(MapFiles, TheThreeShippedMapsLoadAndEveryRouteLeadsToItsWindow) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  // Pointers are listed so that the loop visits the loaded layouts themselves and copies none of
  // them.
  for (const MapLayout* map : {&maps->layouts[0], &maps->layouts[1], &maps->layouts[2]}) {
    SCOPED_TRACE(map->nombreMapa);
    EXPECT_GE(map->routes.size(), 4u);
    EXPECT_LE(map->routes.size(), 8u);
    // Each map gets a World of its own, so the paths below are measured on that map's geometry
    // alone.
    World world;
    BuiltMap built;
    ASSERT_TRUE(buildMapGeometry(world, *map, built, &error)) << error;
    auto& nav = world.system<NavigationSystem>();
    for (std::size_t i = 0; i < map->routes.size(); ++i) {
      const MapRoute& r = map->routes[i];
      // The entrance is dereferenced in the next checks, so a route without one has to end the
      // test here.
      ASSERT_TRUE(r.entrada);
      // pathLength answers below zero when there is no way between two points, so above zero means
      // that the leg can be walked. Both legs are checked, from start to midpoint and from
      // midpoint to window, so a failure tells which half is broken.
      EXPECT_GT(nav.pathLength(r.salida.position, r.intermedio.position), 0.f) << "route " << i;
      EXPECT_GT(nav.pathLength(r.intermedio.position, r.entrada->position), 0.f) << "route " << i;
      // Outside and inside are apart: a zombie gets in only by jumping a window.
      EXPECT_LT(nav.pathLength(r.entrada->position, map->playerStart.position), 0.f) << "route " << i;
    }
    glm::vec3 onMesh;
    // This also backs the check that inside and outside are apart: a start lying off the mesh
    // could make that path fail for the wrong reason. The start may be at most 0.5 from the mesh.
    EXPECT_TRUE(nav.samplePosition(map->playerStart.position, 0.5f, onMesh));
  }
  // The three scene numbers have to differ, and they fill the whole range the reader accepts, 0 to
  // 2.
  EXPECT_EQ(maps->of("Pueblo")->rutaEscenario, 0);
  EXPECT_EQ(maps->of("Cuartel")->rutaEscenario, 1);
  EXPECT_EQ(maps->of("Cloacas")->rutaEscenario, 2);
}

TEST(MapFiles, TheBarracksUpperFloorIsReachedByTheStairs) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  World world;
  BuiltMap built;
  ASSERT_TRUE(buildMapGeometry(world, *maps->of("Cuartel"), built, &error)) << error;
  // The two points are only about 3.7 apart in a straight line (2 across, 3.1 up), so a length
  // above 8 proves a detour. A missing path fails the check as well, since its length is negative.
  float upstairs = world.system<NavigationSystem>().pathLength({0.f, 0.f, 0.f}, {2.f, 3.1f, 0.f});
  EXPECT_GT(upstairs, 8.f) << "by the stairs, not straight up";
}

// One way to break a good map. spoil edits the parsed JSON in place, path is the field the message
// must name, and expected is a piece of text that must occur somewhere in that message.
struct BadCase {
  const char* what;
  std::function<void(nlohmann::json&)> spoil;
  const char* path;
  const char* expected;
};

TEST(MapFiles, ABadFieldIsRefusedWithItsPathAndWhatWasExpected) {
  // Nested braces build JSON objects when every inner pair starts with a string: {{"Laser", 0}}
  // becomes {"Laser": 0}, while {12, 400} becomes an array and so serves as a value that is not an
  // object. Assigning such a list to director replaces the whole section. The count cases go just
  // past their limits, for example 65 windows where 64 are allowed.
  const BadCase cases[] = {
      {"missing name", [](auto& j) { j.erase("nombreMapa"); }, "nombreMapa", "a value"},
      {"unknown map", [](auto& j) { j["nombreMapa"] = "Madrid"; }, "nombreMapa", "one of"},
      {"scene out of range", [](auto& j) { j["rutaEscenario"] = 7; }, "rutaEscenario", "from 0 to 2"},
      {"position not a vector", [](auto& j) { j["routes"][2]["salida"]["position"] = "north"; },
       "routes[2].salida.position", "three numbers"},
      {"coordinate not a number", [](auto& j) { j["scenery"][1]["center"][1] = "up"; }, "scenery[1].center[1]",
       "a number"},
      {"negative size", [](auto& j) { j["scenery"][0]["size"][0] = -3; }, "scenery[0].size", "above 0"},
      {"one route", [](auto& j) { j["routes"] = nlohmann::json::array({j["routes"][0]}); }, "routes",
       "of 2 to 256 entries"},
      // Counts no real map comes near, which would take minutes to build.
      {"too many windows", [](auto& j) { j["windows"] = nlohmann::json::array(); for (int i = 0; i < 65; ++i) j["windows"].push_back(shippedMap("Cuartel")["windows"][0]); },
       "windows", "of 1 to 64 entries"},
      {"too many boxes", [](auto& j) { auto box = j["scenery"][0]; for (int i = 0; i < 2000; ++i) j["scenery"].push_back(box); },
       "scenery", "of 1 to 2000 entries"},
      {"too many routes", [](auto& j) { auto route = j["routes"][0]; for (int i = 0; i < 257; ++i) j["routes"].push_back(route); },
       "routes", "of 2 to 256 entries"},
      {"window width", [](auto& j) { j["windows"][0]["width"] = 0; }, "windows[0].width", "above 0"},
      {"zone", [](auto& j) { j["shopZone"].erase("size"); }, "shopZone.size", "a value"},
      {"director", [](auto& j) { j["director"] = {{"MaxZombisNormales", 0}}; }, "director.MaxZombisNormales",
       "from 1 to 100"},
      {"quota growth below 0", [](auto& j) { j["director"] = {{"incrementoZombisNormal", -1}}; },
       "director.incrementoZombisNormal", "from 0 to 1000"},
      {"special quota growth not whole", [](auto& j) { j["director"] = {{"incrementoZOmbisEspeciales", 1.5}}; },
       "director.incrementoZOmbisEspeciales", "a whole number"},
      {"health bonus", [](auto& j) { j["director"] = {{"incremetoSaludNormal", 1001}}; },
       "director.incremetoSaludNormal", "from 0 to 1000"},
      {"special health bonus", [](auto& j) { j["director"] = {{"incremetoSaludEspecial", "1"}}; },
       "director.incremetoSaludEspecial", "a whole number"},
      {"black market not an object", [](auto& j) { j["blackMarket"] = 5; }, "blackMarket", "an object"},
      {"no wait", [](auto& j) { j["blackMarket"] = {{"MinutosCerrada", 0}}; }, "blackMarket.MinutosCerrada",
       "from 1 to 60"},
      {"capacities not an object", [](auto& j) { j["blackMarket"] = {{"maximaMunicion", {12, 400}}}; },
       "blackMarket.maximaMunicion", "an object"},
      {"empty special weapon", [](auto& j) { j["blackMarket"]["maximaMunicion"] = {{"Laser", 0}}; },
       "blackMarket.maximaMunicion.Laser", "from 1 to 100000"},
      {"not a special weapon", [](auto& j) { j["blackMarket"]["maximaMunicion"] = {{"Colt", 50}}; },
       "blackMarket.maximaMunicion.Colt", "GunB, MiniGun, Laser"},
      {"route without its entrance", [](auto& j) { j["routes"][3].erase("entrada"); }, "routes[3].entrada",
       "a value"},
      {"zone outside the map", [](auto& j) { j["blackMarketZone"]["center"] = {400, 0, 0}; }, "blackMarketZone.center",
       "inside the map"},
      {"route start outside the map", [](auto& j) { j["routes"][1]["salida"]["position"][2] = -900; },
       "routes[1].salida.position", "inside the map"},
      {"huge number", [](auto& j) { j["playerStart"]["position"][0] = 1e30; }, "playerStart.position[0]", "finite"},
      {"no rooms listed", [](auto& j) { j["inside"] = nlohmann::json::array(); }, "inside", "1 to 64 entries"},
      {"room without a size", [](auto& j) { j["inside"][1].erase("size"); }, "inside[1].size", "a value"},
      {"flat barrier", [](auto& j) { j["playerBarriers"][2]["size"][1] = 0; }, "playerBarriers[2].size", "above 0"},
      {"start outside the rooms", [](auto& j) { j["playerStart"]["position"] = {0, 0, 12}; }, "playerStart.position",
       "inside one of the rooms listed in inside"},
      {"only the upper floor listed", [](auto& j) { j["inside"] = nlohmann::json::array({j["inside"][1]}); },
       "playerStart.position", "inside one of the rooms"},
      {"shop in the yard", [](auto& j) { j["shopZone"]["center"] = {0, 1.25, 12}; }, "shopZone.center",
       "inside one of the rooms"},
  };
  for (const BadCase& c : cases) {
    nlohmann::json j = shippedMap("Cuartel");
    c.spoil(j);
    MapLoadResult r = parseMapFile(j.dump(), "cuartel.json");
    // An ASSERT leaves the whole test, so the first spoiled map that loads hides the cases after
    // it. The two checks below let the loop go on.
    ASSERT_FALSE(r.layout) << c.what;
    // rfind with start 0 can match only at the beginning, which makes this a prefix test. For the
    // scene number 7 the message must start with "cuartel.json: rutaEscenario: expected", and the
    // next check looks for "from 0 to 2" in it.
    EXPECT_EQ(r.error.rfind("cuartel.json: " + std::string(c.path) + ": expected", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
  }
}

TEST(MapFiles, EveryValueOfTheRampIsReadAndAnUnsetOneStaysUnset) {
  nlohmann::json j = shippedMap("Cuartel");
  // Every value is given explicitly, so none of the checks depends on what the shipped file holds.
  j["director"] = {{"spawnTime", 6.5},
                   {"maxFaseNormal", 24},
                   {"maxFaseEspecial", 12},
                   {"incrementoZombisNormal", 0},
                   {"incrementoZOmbisEspeciales", 3},
                   {"incremetoSaludNormal", 2},
                   {"incremetoSaludEspecial", 4},
                   {"MaxZombisNormales", 30},
                   {"MaxZombisEspeciales", 14},
                   {"fasesParaEspecial", 5}};
  // MiniGun is left out between two weapons that are set, to show that one missing capacity stays
  // unset without disturbing its neighbours.
  j["blackMarket"] = {{"MinutosCerrada", 3}, {"maximaMunicion", {{"GunB", 20}, {"Laser", 300}}}};
  MapLoadResult r = parseMapFile(j.dump(), "cuartel.json");
  ASSERT_TRUE(r.layout) << r.error;
  // d and b refer into r.layout. Once r is assigned again further down they must not be used,
  // which is why the last checks go through r.layout.
  const DirectorSettings& d = r.layout->director;
  EXPECT_EQ(d.spawnTime, 6.5f);
  EXPECT_EQ(d.maxFaseNormal, 24);
  EXPECT_EQ(d.maxFaseEspecial, 12);
  // Zero is a real setting here and not the same as unset: an empty optional does not compare
  // equal to 0.
  EXPECT_EQ(d.incrementoZombisNormal, 0);
  EXPECT_EQ(d.incrementoZOmbisEspeciales, 3);
  EXPECT_EQ(d.incremetoSaludNormal, 2);
  EXPECT_EQ(d.incremetoSaludEspecial, 4);
  EXPECT_EQ(d.MaxZombisNormales, 30);
  EXPECT_EQ(d.MaxZombisEspeciales, 14);
  EXPECT_EQ(d.fasesParaEspecial, 5);
  const BlackMarketSettings& b = r.layout->blackMarket;
  EXPECT_EQ(b.MinutosCerrada, 3);
  EXPECT_EQ(b.maximaMunicionGunB, 20);
  EXPECT_EQ(b.maximaMunicionMiniGun, std::nullopt);
  EXPECT_EQ(b.maximaMunicionLaser, 300);

  // Both sections may be missing altogether, and the map must still load.
  j.erase("director");
  j.erase("blackMarket");
  r = parseMapFile(j.dump(), "cuartel.json");
  ASSERT_TRUE(r.layout) << r.error;
  // An optional that holds 0 still counts as true, so this passes only when no value was stored.
  EXPECT_FALSE(r.layout->director.incrementoZombisNormal);
  EXPECT_FALSE(r.layout->blackMarket.MinutosCerrada);
}

TEST(MapFiles, TextThatIsNotJsonIsRefusedWithItsPosition) {
  // The text breaks off after a comma, so the parser reaches the end while the object is still
  // open.
  MapLoadResult r = parseMapFile("{\"nombreMapa\": \"Pueblo\",", "pueblo.json");
  ASSERT_FALSE(r.layout);
  // Only the start of the position is compared, not the byte number, so the test does not depend
  // on how the parser counts.
  EXPECT_NE(r.error.find("pueblo.json: not valid JSON (byte"), std::string::npos) << r.error;
  // A file that cannot be opened gives a result without a layout, just as bad text does.
  EXPECT_FALSE(loadMapFile("/nonexistent/none.json").layout);
}

}  // namespace
}  // namespace asedio
