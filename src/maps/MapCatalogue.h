// The shipped maps in one table: each map's name, its file and its scene. A fourth map is one more row
// here and its file in assets/maps.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace asedio {

struct MapEntry {
  const char* nombreMapa;  // as the map file, the menus and the reports spell it
  const char* file;        // under assets/maps (or ASEDIO_MAPS_DIR)
  int scene;               // its scene in the registry
};

// In the menu's order; the first is the map a run plays when none is asked for.
inline constexpr std::array<MapEntry, 3> kShippedMaps = {{
    {"Pueblo", "pueblo.json", 2},
    {"Cuartel", "cuartel.json", 3},
    {"Cloacas", "cloacas.json", 4},
}};

inline constexpr const char* kDefaultMap = kShippedMaps[0].nombreMapa;

// The map of that exact name, or none.
const MapEntry* findShippedMap(std::string_view nombreMapa);
// The map's own spelling of a name typed in any case ("cuartel" gives "Cuartel"), or none.
std::optional<std::string> canonicalMapName(std::string_view typed);
// "\"Pueblo\", \"Cuartel\", \"Cloacas\"": for messages that list the choices.
std::string shippedMapList(const char* separator = ", ");

}  // namespace asedio
