// Where each zombie clip's frames sit inside one view cell of a zombie sheet: the painter lays them out
// from this table and the billboard picks from it, so the two cannot disagree.
//
// A view cell (the quarter-by-half of the sheet animationUV selects by heading) is itself a grid of
// kZombieFrameColumns x kZombieFrameRows frames: one row per clip, frames left to right in play order.
#pragma once

#include <array>
#include <string_view>

namespace asedio {

inline constexpr int kZombieFrameColumns = 4;
inline constexpr int kZombieFrameRows = 4;

struct ZombieClipFrames {
  std::string_view clip;
  int row;     // counted from the cell's bottom, as texture coordinates count
  int frames;  // 1 - kZombieFrameColumns
  bool loops;  // a looping clip's frames cycle; the others hold their last frame at the end
};

// Both jumps share a row: the monk's only differs in the smoke around it.
inline constexpr std::array<ZombieClipFrames, 5> kZombieClipFrames{{
    {"andar", 3, 4, true},
    {"saltar", 2, 3, false},
    {"saltarMonje", 2, 3, false},
    {"morir", 1, 4, false},
    {"salir", 0, 3, false},
}};

// The clip rows the painter fills, one entry per row.
inline constexpr std::array<std::string_view, 4> kZombiePaintedClips{{"andar", "saltar", "morir", "salir"}};

// The walking clip, shown when a zombie plays nothing the table knows.
inline constexpr const ZombieClipFrames& kZombieWalkFrames = kZombieClipFrames[0];

// One frame: its place in the cell's grid and its rectangle in cell units (0-1, origin bottom-left).
struct ZombieFrame {
  int row = 0, column = 0;
  float u = 0.f, v = 0.f, width = 0.f, height = 0.f;
};

// The table entry of a clip; the walking one for a clip the table does not know.
const ZombieClipFrames& clipFramesOf(std::string_view clip);

// The frame of `clip` at `normalisedTime` (the clip's time over its length): the walk wraps round,
// the other clips clamp, so 1 and beyond is their last frame. An unknown clip (or none, "") shows the
// first walking frame.
ZombieFrame frameFor(std::string_view clip, float normalisedTime);

// The frame at a place of the grid, for the painter.
ZombieFrame frameAt(int row, int column);

}  // namespace asedio
