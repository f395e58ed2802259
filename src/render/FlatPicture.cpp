// Recognising flat pictures among meshes and cutting them to part of their texture.
#include "render/FlatPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Mesh.h"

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
  // Mesh coordinates of the kept rectangle: texture = offset + mesh * size.
  auto toMesh = [](float texture, float offset, float size) { return size != 0.f ? (texture - offset) / size : 0.f; };
  float u0 = toMesh(keep.x, uvTransform.x, uvTransform.z), u1 = toMesh(keep.x + keep.width, uvTransform.x, uvTransform.z);
  float v0 = toMesh(keep.y, uvTransform.y, uvTransform.w), v1 = toMesh(keep.y + keep.height, uvTransform.y, uvTransform.w);
  if (u0 > u1) std::swap(u0, u1);
  if (v0 > v1) std::swap(v0, v1);
  u0 = std::max(u0, f.uvMin.x), v0 = std::max(v0, f.uvMin.y);
  u1 = std::min(u1, f.uvMax.x), v1 = std::min(v1, f.uvMax.y);
  if (u1 <= u0 || v1 <= v0) return std::nullopt;
  // Mesh coordinate m maps to u0 + (m - min) * scale, so the vertices at the span's edges land on the
  // kept rectangle's, and the texture follows them.
  const glm::vec2 scale((u1 - u0) / (f.uvMax.x - f.uvMin.x), (v1 - v0) / (f.uvMax.y - f.uvMin.y));
  const glm::vec2 shift = glm::vec2(u0, v0) - f.uvMin * scale;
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
  cut.uvTransform = {glm::vec2(uvTransform.x, uvTransform.y) + glm::vec2(uvTransform.z, uvTransform.w) * shift,
                     glm::vec2(uvTransform.z, uvTransform.w) * scale};
  return cut;
}

}  // namespace asedio
