// Map files: JSON documents that load into a MapLayout, checked field by field.
//
// A bad file is refused whole with one message naming the file, the field (as a JSON path such as
// `routes[2].salida.position`) and what was expected; nothing of it is built. The format is written
// down in docs/maps.md.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "maps/MapLayout.h"

namespace asedio {

// Limits far above any real map (the shipped ones have at most 63 boxes, 4 windows and 8 routes),
// so a hostile file cannot make loading or building the map take minutes or exhaust memory.
inline constexpr std::size_t kMapFileMaxBytes = 1024 * 1024;
inline constexpr std::size_t kMapMaxScenery = 2000;
inline constexpr std::size_t kMapMaxWindows = 64;
inline constexpr std::size_t kMapMaxRoutes = 256;
inline constexpr std::size_t kMapMaxBoxes = 64;  // rooms in `inside`, boxes in `playerBarriers`

struct MapLoadResult {
  std::optional<MapLayout> layout;
  std::string error;  // set when layout is empty
};

// Parses and checks a map document; `source` names it in messages.
MapLoadResult parseMapFile(std::string_view text, const std::string& source);
MapLoadResult loadMapFile(const std::filesystem::path& path);

// The folder holding pueblo.json, cuartel.json and cloacas.json: $ASEDIO_MAPS_DIR when set, else the
// installed or source tree's assets/maps.
std::filesystem::path mapsDirectory();
// "Pueblo" → <maps>/pueblo.json
std::filesystem::path mapFileFor(const std::string& nombreMapa);

}  // namespace asedio
