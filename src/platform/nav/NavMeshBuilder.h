// Recast's voxel pipeline: map geometry in, the data of a one-tile Detour navigation mesh out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavBuildSettings.h"

namespace asedio {

// Tile data as Detour wants it: allocated with dtAlloc, handed to dtNavMesh, which then frees it.
struct NavTileData {
  struct Free {
    void operator()(unsigned char* data) const;
  };
  std::unique_ptr<unsigned char, Free> bytes;
  int size = 0;
  int polygonCount = 0;
};

// Builds the tile for every source at once. On failure returns empty data and, when `error` is
// given, a message naming the source or setting that was wrong, or the stage that found nothing.
NavTileData buildNavTile(const std::vector<NavSource>& sources, const NavBuildSettings& settings,
                         std::string* error);

}  // namespace asedio
