// BoxOccluders: the solid boxes of a frame (walls, floors, crates) and whether one of them hides a
// shape from the eye. A surface with holes shades every fragment before its depth test, so a zombie
// behind a wall costs a software rasteriser as much as one in plain view; one that a wall hides
// entirely is left out instead. The test is exact or errs towards drawing: a shape counts as hidden
// only when a single box covers all of it, so nothing that would show a pixel is ever left out.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Bounds.h"

namespace asedio {

struct Mesh;

// The mesh's own box when the mesh is a closed box that fills it: every vertex on a corner of its
// bounds and each of the six faces covered by its triangles. Scenery walls, floors and crates are;
// quads, rings and models are not.
std::optional<Bounds> closedBoxOf(const Mesh& mesh);

// The box `local` placed by `model`, when the placement carries axes onto axes (any scale, mirror or
// quarter turn) so the placed box is still an axis-aligned one; nothing for any other placement.
std::optional<Bounds> alignedBox(const Bounds& local, const glm::mat4& model);

// Whether the solid box `box` hides from `eye` every point of the convex shape whose corners are
// `corners`: every corner's sight line meets the box, and the whole shape lies past the box's far
// face on an axis where the eye is before its near one, so every sight line meets the box first.
bool boxHides(const glm::vec3& eye, const Bounds& box, std::span<const glm::vec3> corners);

class BoxOccluders {
 public:
  // The boxes tried for each shape: the nearest ones, which hide the most.
  static constexpr std::size_t kMaxBoxes = 48;

  // A new frame seen from `eye`, whose near plane is `nearPlane` metres ahead of it.
  void begin(const glm::vec3& eye, float nearPlane);
  // A solid box drawn this frame, nearest first. Boxes the near plane may cut open are not kept.
  void add(const Bounds& box);
  // Whether one of the boxes hides the convex shape with these corners.
  bool hides(std::span<const glm::vec3> corners) const;
  std::size_t size() const { return boxes_.size(); }

 private:
  glm::vec3 eye_{0.f};
  float nearestKept_ = 0.f;
  std::vector<Bounds> boxes_;
};

}  // namespace asedio
