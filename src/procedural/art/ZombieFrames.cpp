// Choosing a zombie's frame from the clip it plays and how far into it it is.
#include "procedural/art/ZombieFrames.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace asedio {

const ZombieClipFrames& clipFramesOf(std::string_view clip) {
  for (const ZombieClipFrames& c : kZombieClipFrames)
    if (c.clip == clip) return c;
  return kZombieWalkFrames;
}

ZombieFrame frameAt(int row, int column) {
  assert(row >= 0 && row < kZombieFrameRows && "zombie frame row outside the cell");
  assert(column >= 0 && column < kZombieFrameColumns && "zombie frame column outside the cell");
  constexpr float w = 1.f / static_cast<float>(kZombieFrameColumns);
  constexpr float h = 1.f / static_cast<float>(kZombieFrameRows);
  return {row, column, static_cast<float>(column) * w, static_cast<float>(row) * h, w, h};
}

ZombieFrame frameFor(std::string_view clip, float normalisedTime) {
  const ZombieClipFrames* c = nullptr;
  for (const ZombieClipFrames& known : kZombieClipFrames)
    if (known.clip == clip) c = &known;
  // An unknown clip or a broken time stands on the first walking frame rather than pick garbage.
  if (!c || !std::isfinite(normalisedTime)) return frameAt(kZombieWalkFrames.row, 0);
  const float t = c->loops ? normalisedTime - std::floor(normalisedTime) : std::clamp(normalisedTime, 0.f, 1.f);
  const int column = std::min(c->frames - 1, static_cast<int>(t * static_cast<float>(c->frames)));
  return frameAt(c->row, std::max(column, 0));
}

}  // namespace asedio
