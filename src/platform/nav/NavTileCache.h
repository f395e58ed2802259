// A navigation tile kept in the data folder between runs, named by what it was built from.
//
// The key is a hash of every source's triangles and matrix and of the build settings, so a map
// edited or a setting changed finds no tile and builds afresh. A file that does not hold what its
// name promises (cut short, bytes changed, another format) is ignored and written again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavMeshBuilder.h"

namespace asedio {

std::uint64_t navTileKey(const std::vector<NavSource>& sources, const NavBuildSettings& settings);

// The file name for a key: navmesh-<16 hex digits>.bin.
std::string navTileFileName(std::uint64_t key);

// The tile stored under `key` in `folder`, or empty data when there is none fit to use.
NavTileData loadNavTile(const std::filesystem::path& folder, std::uint64_t key);

// Stores a copy of `tile` under `key`; false (with `error` set) when it could not be written.
// Never follows a link, and replaces a file only by renaming a complete new one over it.
bool storeNavTile(const std::filesystem::path& folder, std::uint64_t key, const NavTileData& tile, std::string& error);

}  // namespace asedio
