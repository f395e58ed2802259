// FlatPicture: a mesh that is one flat picture — every vertex where its texture coordinates put it on
// a plane (a zombie's quad, a sign) — and that picture cut down to part of its texture, so the
// renderer can leave a frame's transparent margins out of the quad it draws.
#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Rect.h"

namespace asedio {

struct Mesh;

struct FlatPicture {
  glm::vec3 origin{0.f};  // where texture coordinate (0, 0) falls, in the mesh's space
  glm::vec3 alongU{0.f};  // metres per unit of u
  glm::vec3 alongV{0.f};  // metres per unit of v
  glm::vec2 uvMin{0.f}, uvMax{0.f};  // the texture coordinates the mesh spans
};

// The picture `mesh` is, when it is one.
std::optional<FlatPicture> flatPicture(const Mesh& mesh);

// A picture drawn with texture rectangle `uvTransform` (offset, size) narrowed to `keep`, a
// rectangle of texture coordinates: the transform to apply to the mesh before its model matrix and
// the texture rectangle to draw it with; nothing when no part of it is inside `keep`.
struct CroppedPicture {
  glm::mat4 meshTransform{1.f};
  glm::vec4 uvTransform{0.f};
};
std::optional<CroppedPicture> cropPicture(const FlatPicture& picture, const glm::vec4& uvTransform, const Rect& keep);

}  // namespace asedio
