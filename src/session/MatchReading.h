// Reading a match's report figures off the world, the same for a played match and a re-played one.
#pragma once

namespace asedio {

class World;
struct GameMaps;
struct MatchReport;

// The hub's counters and difficulty, while the map scene is loaded.
void readMatchCounters(World& world, MatchReport& report);
// Whether the player ended the run in the house: one that got out is a fault of the map.
void readWhereThePlayerIs(World& world, const GameMaps& maps, MatchReport& report);

}  // namespace asedio
