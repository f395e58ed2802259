// Looking maps up in the shipped table by name.
#include "maps/MapCatalogue.h"

#include <cctype>

namespace asedio {

namespace {

// Compares byte by byte, so "CUARTEL" matches "Cuartel". The length test comes first because the
// loop indexes b with a's positions.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for a negative char, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

// The result points into the constant table itself: it stays valid for the whole run and nobody
// frees it.
const MapEntry* findShippedMap(std::string_view nombreMapa) {
  for (const MapEntry& map : kShippedMaps) {
    if (nombreMapa == map.nombreMapa) return &map;
  }
  return nullptr;
}

std::optional<std::string> canonicalMapName(std::string_view typed) {
  for (const MapEntry& map : kShippedMaps) {
    if (sameIgnoringCase(typed, map.nombreMapa)) return std::string(map.nombreMapa);
  }
  return std::nullopt;
}

std::string shippedMapList(const char* separator) {
  std::string list;
  for (const MapEntry& map : kShippedMaps) {
    // Only the first pass finds the list empty, so no separator leads or trails.
    if (!list.empty()) list += separator;
    list += std::string("\"") + map.nombreMapa + "\"";
  }
  return list;
}

}  // namespace asedio
