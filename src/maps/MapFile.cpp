// Reading and checking map files.
#include "maps/MapFile.h"

#include "platform/base/Digest.h"

#include "maps/MapCatalogue.h"
#include "maps/PlayableArea.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/EchoText.h"
#include "platform/core/RegularFile.h"

#ifndef ASEDIO_SOURCE_DIR
// With no value from the build, mapsDirectory resolves assets/maps against the working directory.
#define ASEDIO_SOURCE_DIR "."
#endif

namespace asedio {

namespace {

using Json = nlohmann::json;

// Thrown inside the reader only, caught at its edge: the first fault ends the read.
struct MapError {
  // JSON path of the faulty field, empty prefix left out, such as windows[0].width.
  std::string path;
  // Completes the phrase "expected ..." that parseMapFile writes, so it must read as a noun
  // phrase.
  std::string expected;
};

// Holds no state. Each read checks the JSON type before converting, because a failed conversion
// would throw the library's own exception, and parseMapFile catches only MapError around
// readLayout. The path argument serves the message alone and must describe the value passed with
// it.
class Reader {
 public:
  // Returns a reference into the document, which must outlive it. Call requireObject on the parent
  // first: for a value that is not an object the lookup finds nothing, and the message would blame
  // a missing field instead.
  const Json& field(const Json& object, const std::string& path, const char* key) const {
    auto it = object.find(key);
    if (it == object.end()) throw MapError{join(path, key), "a value (the field is missing)"};
    return *it;
  }
  // Null means the key is absent. A key written with the JSON value null is still returned, so it
  // fails the caller's type check rather than counting as left out.
  const Json* optionalField(const Json& object, const char* key) const {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }
  void requireObject(const Json& v, const std::string& path) const {
    if (!v.is_object()) throw MapError{path, "an object"};
  }
  // Both bounds are inclusive. The upper one is tested before the caller starts copying entries.
  void requireArray(const Json& v, const std::string& path, std::size_t minSize, std::size_t maxSize) const {
    if (!v.is_array()) throw MapError{path, "an array"};
    if (v.size() < minSize || v.size() > maxSize) {
      throw MapError{path, "an array of " + std::to_string(minSize) + " to " + std::to_string(maxSize) + " entries"};
    }
  }
  float number(const Json& v, const std::string& path) const {
    if (!v.is_number()) throw MapError{path, "a number"};
    double d = v.get<double>();
    // Tested as a double, before narrowing to float: 100000 and -100000 pass, 100001 is refused.
    if (!std::isfinite(d) || std::abs(d) > 1e5) throw MapError{path, "a finite number of at most 100000 in size"};
    return static_cast<float>(d);
  }
  float positive(const Json& v, const std::string& path) const {
    float f = number(v, path);
    // Tested after the narrowing in number, so a tiny value such as 1e-60, which becomes 0 as a
    // float, is refused too.
    if (f <= 0.f) throw MapError{path, "a number above 0"};
    return f;
  }
  // Both bounds are inclusive, and max must not be negative: the unsigned comparison below would
  // turn it into a huge limit.
  int integer(const Json& v, const std::string& path, int min, int max) const {
    // The parser keeps 3.0 as a floating-point number, so only 3 is accepted as whole.
    if (!v.is_number_integer()) throw MapError{path, "a whole number"};
    auto outOfRange = [&] {
      return MapError{path, "a whole number from " + std::to_string(min) + " to " + std::to_string(max)};
    };
    // Read above 2^63 as a signed number, 18446744073709551615 would pass for -1.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(max)) throw outOfRange();
    // An unsigned value is at most max by now, so it fits in a long long. This second test catches
    // values below min and signed values above max.
    auto i = v.get<long long>();
    if (i < min || i > max) throw outOfRange();
    return static_cast<int>(i);
  }
  bool boolean(const Json& v, const std::string& path) const {
    if (!v.is_boolean()) throw MapError{path, "true or false"};
    return v.get<bool>();
  }
  std::string text(const Json& v, const std::string& path) const {
    // An empty string is refused with the same message as a value of another type.
    if (!v.is_string() || v.get<std::string>().empty()) throw MapError{path, "a non-empty string"};
    return v.get<std::string>();
  }
  glm::vec3 vec3(const Json& v, const std::string& path) const {
    if (!v.is_array() || v.size() != 3) throw MapError{path, "an array of three numbers [x, y, z]"};
    return {number(v[0], path + "[0]"), number(v[1], path + "[1]"), number(v[2], path + "[2]")};
  }
  glm::vec3 size3(const Json& v, const std::string& path) const {
    glm::vec3 s = vec3(v, path);
    // One flat axis is enough to refuse the box: [4, 0, 4] fails although two of its sizes are
    // good.
    if (s.x <= 0.f || s.y <= 0.f || s.z <= 0.f) throw MapError{path, "three sizes above 0"};
    return s;
  }
  MapPoint point(const Json& v, const std::string& path) const {
    requireObject(v, path);
    MapPoint p;
    p.position = vec3(field(v, path, "position"), join(path, "position"));
    // Without a rotation the point keeps MapPoint's zero angles.
    if (const Json* r = optionalField(v, "rotation")) p.rotation = vec3(*r, join(path, "rotation"));
    return p;
  }
  MapZone zone(const Json& v, const std::string& path) const {
    requireObject(v, path);
    return {vec3(field(v, path, "center"), join(path, "center")), size3(field(v, path, "size"), join(path, "size"))};
  }
  // Top-level fields have an empty parent path and get no leading dot: "" and "scenery" give
  // "scenery", while "routes[2]" and "salida" give "routes[2].salida".
  static std::string join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
  static std::string index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }
};

// Words the limits for the message. They are the ones the check uses, so they include the metre
// that mapExtent adds around the scenery.
std::string describe(const MapExtent& e) {
  auto range = [](const char* axis, float a, float b) {
    std::ostringstream o;
    o << axis << " from " << a << " to " << b;
    return o.str();
  };
  return "a position inside the map's scenery (" + range("x", e.min.x, e.max.x) + ", " + range("y", e.min.y, e.max.y) +
         ", " + range("z", e.min.z, e.max.z) + ")";
}

// Everything placed in the map must stand within its scenery: a zone or route point out in the void
// would be unreachable (a shop nobody can open, a zombie that never arrives).
void checkInsideMap(const MapLayout& m) {
  // Worked out once for all the points below. It depends on the scenery alone, which must be
  // loaded before this runs.
  const MapExtent extent = mapExtent(m);
  // Only the point is tested. For windows, zones and boxes that is the centre, so their sides may
  // reach past the extent.
  auto check = [&](const glm::vec3& p, const std::string& path) {
    if (!extent.contains(p)) throw MapError{path, describe(extent)};
  };
  check(m.playerStart.position, "playerStart.position");
  for (std::size_t i = 0; i < m.windows.size(); ++i) check(m.windows[i].center, Reader::index("windows", i) + ".center");
  for (std::size_t i = 0; i < m.routes.size(); ++i) {
    std::string p = Reader::index("routes", i);
    check(m.routes[i].salida.position, p + ".salida.position");
    check(m.routes[i].intermedio.position, p + ".intermedio.position");
    // Layouts from readLayout always carry an entrance, but the type lets it be absent, so it is
    // tested before use.
    if (m.routes[i].entrada) check(m.routes[i].entrada->position, p + ".entrada.position");
  }
  check(m.shopZone.center, "shopZone.center");
  check(m.blackMarketZone.center, "blackMarketZone.center");
  for (std::size_t i = 0; i < m.inside.size(); ++i) check(m.inside[i].center, Reader::index("inside", i) + ".center");
  for (std::size_t i = 0; i < m.playerBarriers.size(); ++i) {
    check(m.playerBarriers[i].center, Reader::index("playerBarriers", i) + ".center");
  }
}

// The player starts in the house and the shops stand in it: a start outside the rooms would be put
// back at once, and a shop outside them could never be reached.
void checkInsideRooms(const MapLayout& m) {
  // If the file lists no rooms, insidePlayableArea falls back to the map's extent, and these
  // checks then accept whatever checkInsideMap has already accepted.
  auto check = [&](const glm::vec3& p, const std::string& path) {
    if (!insidePlayableArea(m, p)) throw MapError{path, "a position inside one of the rooms listed in inside"};
  };
  check(m.playerStart.position, "playerStart.position");
  check(m.shopZone.center, "shopZone.center");
  check(m.blackMarketZone.center, "blackMarketZone.center");
}

// Fills the layout field by field and lets the first MapError leave the function, so a half-read
// layout never reaches the caller. Optional fields that are absent keep the initial values from
// MapLayout.h. The checks that compare fields with each other wait until everything has been read.
MapLayout readLayout(const Json& doc) {
  Reader r;
  r.requireObject(doc, "(document)");
  MapLayout m;
  m.nombreMapa = r.text(r.field(doc, "", "nombreMapa"), "nombreMapa");
  // The match is exact, so "pueblo" is refused where "Pueblo" passes; the message lists the
  // accepted spellings.
  if (!findShippedMap(m.nombreMapa)) throw MapError{"nombreMapa", "one of " + shippedMapList()};
  m.rutaEscenario = r.integer(r.field(doc, "", "rutaEscenario"), "rutaEscenario", 0, 2);
  m.playerStart = r.point(r.field(doc, "", "playerStart"), "playerStart");

  const Json& scenery = r.field(doc, "", "scenery");
  // At least one box is required because the extent is built from the scenery: with none it would
  // contain no point, and every position would be refused.
  r.requireArray(scenery, "scenery", 1, kMapMaxScenery);
  for (std::size_t i = 0; i < scenery.size(); ++i) {
    std::string p = Reader::index("scenery", i);
    const Json& b = scenery[i];
    r.requireObject(b, p);
    SceneryBox box;
    box.name = r.text(r.field(b, p, "name"), Reader::join(p, "name"));
    box.center = r.vec3(r.field(b, p, "center"), Reader::join(p, "center"));
    box.size = r.size3(r.field(b, p, "size"), Reader::join(p, "size"));
    if (const Json* y = r.optionalField(b, "yaw")) box.yaw = r.number(*y, Reader::join(p, "yaw"));
    if (const Json* t = r.optionalField(b, "texture")) box.texture = r.text(*t, Reader::join(p, "texture"));
    if (const Json* s = r.optionalField(b, "solid")) box.solid = r.boolean(*s, Reader::join(p, "solid"));
    m.scenery.push_back(box);
  }

  const Json& windows = r.field(doc, "", "windows");
  r.requireArray(windows, "windows", 1, kMapMaxWindows);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    std::string p = Reader::index("windows", i);
    const Json& w = windows[i];
    r.requireObject(w, p);
    MapWindow win;
    win.name = r.text(r.field(w, p, "name"), Reader::join(p, "name"));
    win.center = r.vec3(r.field(w, p, "center"), Reader::join(p, "center"));
    if (const Json* v = r.optionalField(w, "yaw")) win.yaw = r.number(*v, Reader::join(p, "yaw"));
    // Width, height, depth and wall thickness become box sizes in buildMapGeometry, so each must
    // be above 0 when given.
    if (const Json* v = r.optionalField(w, "width")) win.width = r.positive(*v, Reader::join(p, "width"));
    if (const Json* v = r.optionalField(w, "height")) win.height = r.positive(*v, Reader::join(p, "height"));
    if (const Json* v = r.optionalField(w, "depth")) win.depth = r.positive(*v, Reader::join(p, "depth"));
    if (const Json* v = r.optionalField(w, "wallThickness")) {
      win.wallThickness = r.positive(*v, Reader::join(p, "wallThickness"));
    }
    m.windows.push_back(win);
  }

  const Json& routes = r.field(doc, "", "routes");
  r.requireArray(routes, "routes", 2, kMapMaxRoutes);
  for (std::size_t i = 0; i < routes.size(); ++i) {
    std::string p = Reader::index("routes", i);
    const Json& rt = routes[i];
    r.requireObject(rt, p);
    MapRoute route;
    route.salida = r.point(r.field(rt, p, "salida"), Reader::join(p, "salida"));
    route.intermedio = r.point(r.field(rt, p, "intermedio"), Reader::join(p, "intermedio"));
    // A map's route always leads to a window: without its entrance a zombie would chase from the yard.
    route.entrada = r.point(r.field(rt, p, "entrada"), Reader::join(p, "entrada"));
    m.routes.push_back(route);
  }

  m.shopZone = r.zone(r.field(doc, "", "shopZone"), "shopZone");
  m.blackMarketZone = r.zone(r.field(doc, "", "blackMarketZone"), "blackMarketZone");

  // Shared by the two optional lists of boxes. A missing key leaves the vector empty, but a key
  // that is present needs at least one entry, so "inside": [] is an error and not a way to say
  // that the whole map is playable.
  auto boxes = [&](const char* key, std::vector<MapBox>& out) {
    const Json* list = r.optionalField(doc, key);
    if (!list) return;
    r.requireArray(*list, key, 1, kMapMaxBoxes);
    for (std::size_t i = 0; i < list->size(); ++i) {
      std::string p = Reader::index(key, i);
      const Json& b = (*list)[i];
      r.requireObject(b, p);
      out.push_back({r.vec3(r.field(b, p, "center"), Reader::join(p, "center")),
                     r.size3(r.field(b, p, "size"), Reader::join(p, "size"))});
    }
  };
  boxes("inside", m.inside);
  boxes("playerBarriers", m.playerBarriers);

  // The whole section may be absent, as may each setting in it; what is absent stays an empty
  // optional. Keys are looked up exactly, so they must be spelt as below, capitals included.
  if (const Json* d = r.optionalField(doc, "director")) {
    r.requireObject(*d, "director");
    // Writes to the optional only when the key is present, which keeps "not given" distinct from a
    // given 0.
    auto optInt = [&](const char* key, std::optional<int>& out, int min, int max) {
      if (const Json* v = r.optionalField(*d, key)) out = r.integer(*v, Reader::join("director", key), min, max);
    };
    if (const Json* v = r.optionalField(*d, "spawnTime")) m.director.spawnTime = r.positive(*v, "director.spawnTime");
    optInt("maxFaseNormal", m.director.maxFaseNormal, 1, 10000);
    optInt("maxFaseEspecial", m.director.maxFaseEspecial, 1, 10000);
    optInt("incrementoZombisNormal", m.director.incrementoZombisNormal, 0, 1000);
    optInt("incrementoZOmbisEspeciales", m.director.incrementoZOmbisEspeciales, 0, 1000);
    optInt("incremetoSaludNormal", m.director.incremetoSaludNormal, 0, 1000);
    optInt("incremetoSaludEspecial", m.director.incremetoSaludEspecial, 0, 1000);
    optInt("MaxZombisNormales", m.director.MaxZombisNormales, 1, 100);
    optInt("MaxZombisEspeciales", m.director.MaxZombisEspeciales, 1, 100);
    // The one director setting that may be negative: -1 passes, -2 is refused.
    optInt("fasesParaEspecial", m.director.fasesParaEspecial, -1, 1000);
  }
  if (const Json* b = r.optionalField(doc, "blackMarket")) {
    r.requireObject(*b, "blackMarket");
    if (const Json* v = r.optionalField(*b, "MinutosCerrada")) {
      m.blackMarket.MinutosCerrada = r.integer(*v, "blackMarket.MinutosCerrada", 1, 60);
    }
    if (const Json* a = r.optionalField(*b, "maximaMunicion")) {
      const std::string p = "blackMarket.maximaMunicion";
      r.requireObject(*a, p);
      // Pairs each key with the field it fills. The pointers lead into the local layout, so they
      // are good only within this function. A new weapon needs a row here and its name in the
      // error text below.
      const std::pair<const char*, std::optional<int>*> weapons[] = {
          {"GunB", &m.blackMarket.maximaMunicionGunB},
          {"MiniGun", &m.blackMarket.maximaMunicionMiniGun},
          {"Laser", &m.blackMarket.maximaMunicionLaser},
      };
      // Walks the keys the file gives rather than the known names, since only that way is an
      // unknown key noticed. Weapons the file leaves out keep an empty optional. The unknown key
      // is text from the file, so it goes through tamed before the message quotes it.
      for (auto it = a->begin(); it != a->end(); ++it) {
        bool known = false;
        for (const auto& [name, out] : weapons) {
          if (it.key() != name) continue;
          *out = r.integer(it.value(), Reader::join(p, name), 1, 100000);
          known = true;
        }
        // A misspelt weapon would silently keep its default capacity.
        if (!known) throw MapError{p + "." + tamed(it.key()), "one of the special weapons GunB, MiniGun, Laser"};
      }
    }
  }
  // Both checks need the complete layout. The extent comes first, so a point far outside the map
  // is reported with the allowed ranges rather than as merely outside the rooms.
  checkInsideMap(m);
  checkInsideRooms(m);
  return m;
}

}  // namespace

// Works in two stages, JSON syntax first and then the map's own rules through readLayout. On
// return either the layout is set and the error is empty, or the error says why there is no
// layout.
MapLoadResult parseMapFile(std::string_view text, const std::string& name) {
  MapLoadResult result;
  // The name may be anything a player typed: echoed without terminal controls, long runs cut.
  const std::string source = tamed(name);
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // The library's byte position is all there is to point with here, because no field path exists
    // until the document has parsed.
    result.error = source + ": not valid JSON (byte " + std::to_string(e.byte) + ")";
    return result;
  } catch (const Json::out_of_range&) {
    // A number beyond any double (400 digits, 1e999) is refused by the parser with another exception.
    result.error = source + ": not valid JSON (a number too large to read)";
    return result;
  }
  try {
    // Built in a local and moved into the result last, so a MapError on the way leaves
    // result.layout empty.
    MapLayout layout = readLayout(doc);
    layout.source = name;
    // Taken over the raw text and not the parsed values, so a change of spacing counts as a change
    // of the map.
    layout.sourceDigest = Digest().bytes(text.data(), text.size()).value();
    result.layout = std::move(layout);
  } catch (const MapError& e) {
    // A file pueblo.json with rutaEscenario set to 5 gives "pueblo.json: rutaEscenario: expected a
    // whole number from 0 to 2".
    result.error = source + ": " + e.path + ": expected " + e.expected;
  }
  return result;
}

MapLoadResult loadMapFile(const std::filesystem::path& path) {
  // The size limit goes to the read itself, so it applies before any parsing starts.
  FileRead file = readRegularFile(path, kMapFileMaxBytes);
  // A file that cannot be read reports through the same error field as a bad one, so callers need
  // to test only the layout.
  if (!file.text) return {std::nullopt, tamed(path.string()) + ": " + file.error};
  return parseMapFile(*file.text, path.string());
}

std::filesystem::path mapsDirectory() {
  // A variable that is set but empty counts as unset. The folder is not checked here; a wrong one
  // shows up when a file in it is read.
  if (const char* env = std::getenv("ASEDIO_MAPS_DIR"); env && *env) return env;
  return std::filesystem::path(ASEDIO_SOURCE_DIR) / "assets" / "maps";
}

// A shipped name takes its file from the table. Any other name is lowercased and given the
// extension, so "Prueba" leads to prueba.json. Whether the file exists is left to loadMapFile.
std::filesystem::path mapFileFor(const std::string& nombreMapa) {
  if (const MapEntry* entry = findShippedMap(nombreMapa)) return mapsDirectory() / entry->file;
  std::string lower;
  for (char c : nombreMapa) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return mapsDirectory() / (lower + ".json");
}

}  // namespace asedio
