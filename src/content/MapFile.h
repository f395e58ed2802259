// Map files: JSON documents that load into a MapLayout, checked field by field.
//
// A bad file is refused whole with one message naming the file, the field (as a JSON path such as
// `routes[2].salida.position`) and what was expected; nothing of it is built. The format is written
// down in docs/maps.md.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/MapLayout.h"

namespace asedio {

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
