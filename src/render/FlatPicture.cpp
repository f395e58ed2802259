// Recognising flat pictures among meshes and cutting them to part of their texture.
#include "render/FlatPicture.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Mesh.h"
#include "render/ShownTexels.h"

namespace asedio {

std::optional<FlatPicture> flatPicture(const Mesh& mesh) {
  const auto& p = mesh.vertices;
  const auto& uv = mesh.uvs;
  if (p.size() < 3 || uv.size() != p.size() || p.size() > 64) return std::nullopt;
  // Three vertices whose texture coordinates are not on one line fix the plane's map.
  for (std::size_t b = 1; b < p.size(); ++b) {
    for (std::size_t c = b + 1; c < p.size(); ++c) {
      const glm::vec2 du = uv[b] - uv[0], dv = uv[c] - uv[0];
      const float det = du.x * dv.y - du.y * dv.x;
      if (std::abs(det) < 1e-6f) continue;
      // Solve p = origin + u * alongU + v * alongV from vertices 0, b and c.
      const glm::vec3 eb = p[b] - p[0], ec = p[c] - p[0];
      FlatPicture f;
      f.alongU = (eb * dv.y - ec * du.y) / det;
      f.alongV = (ec * du.x - eb * dv.x) / det;
      if (glm::length(glm::cross(f.alongU, f.alongV)) < 1e-9f) return std::nullopt;
      f.origin = p[0] - uv[0].x * f.alongU - uv[0].y * f.alongV;
      f.uvMin = f.uvMax = uv[0];
      const float tolerance = 1e-4f * (1.f + glm::length(f.alongU) + glm::length(f.alongV));
      for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec3 expected = f.origin + uv[i].x * f.alongU + uv[i].y * f.alongV;
        if (glm::length(expected - p[i]) > tolerance) return std::nullopt;
        f.uvMin = glm::min(f.uvMin, uv[i]);
        f.uvMax = glm::max(f.uvMax, uv[i]);
      }
      // Only a picture that fills its span (a quad, not a triangle or a ring) can be cut to a box.
      if (p.size() != 4) return std::nullopt;
      return f;
    }
  }
  return std::nullopt;
}

std::optional<CroppedPicture> cropPicture(const FlatPicture& f, const glm::vec4& uvTransform, const Rect& keep) {
  // The texture rectangle the mesh's span shows (texture = offset + mesh * size), and the kept part
  // of it as fractions of the span.
  const glm::vec2 offset(uvTransform.x, uvTransform.y), size(uvTransform.z, uvTransform.w);
  const glm::vec2 from = offset + size * f.uvMin, to = offset + size * f.uvMax;
  const std::optional<Rect> kept = keptFraction(Rect{from.x, from.y, to.x - from.x, to.y - from.y}, keep);
  if (!kept) return std::nullopt;
  // Mesh coordinate m maps to min + (fraction + (m - min) / span * kept size) * span, so the
  // vertices at the span's edges land on the kept rectangle's, and the texture follows them.
  const glm::vec2 scale = kept->size();
  const glm::vec2 shift = f.uvMin + kept->min() * (f.uvMax - f.uvMin) - f.uvMin * scale;
  // In the picture's frame (alongU, alongV, normal) the cut is a scale and a shift.
  const glm::vec3 normal = glm::normalize(glm::cross(f.alongU, f.alongV));
  const glm::mat3 frame(f.alongU, f.alongV, normal);
  const glm::mat3 inPlane = frame * glm::mat3(glm::vec3(scale.x, 0.f, 0.f), glm::vec3(0.f, scale.y, 0.f),
                                              glm::vec3(0.f, 0.f, 1.f)) * glm::inverse(frame);
  CroppedPicture cut;
  cut.meshTransform = glm::mat4(inPlane);
  // p = origin + m.u alongU + m.v alongV goes to origin + (shift + m * scale) . (alongU, alongV).
  const glm::vec3 moved = f.origin + shift.x * f.alongU + shift.y * f.alongV - inPlane * f.origin;
  cut.meshTransform[3] = glm::vec4(moved, 1.f);
  cut.uvTransform = {offset + size * shift, size * scale};
  return cut;
}

}  // namespace asedio
