// Polygon flags shared by the mesh builder and the query filters.
#pragma once

namespace asedio {

// Every walkable polygon carries this flag; Detour's default filter passes only flagged polygons.
constexpr unsigned short kNavFlagWalk = 0x01;

}  // namespace asedio
