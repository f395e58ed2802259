// Solid boxes recognised among meshes, and the test of a shape hidden behind one of them.
#include "render/BoxOccluders.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Mesh.h"

namespace asedio {

std::optional<Bounds> closedBoxOf(const Mesh& mesh) {
  if (mesh.vertices.empty() || mesh.indices.size() < 36) return std::nullopt;
  glm::vec3 lo = mesh.vertices.front(), hi = lo;
  for (const glm::vec3& p : mesh.vertices) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec3 size = hi - lo;
  const float tolerance = 1e-5f * std::max({size.x, size.y, size.z});
  if (std::min({size.x, size.y, size.z}) <= tolerance) return std::nullopt;  // flat: a quad or a ring
  // Each vertex as the corner it sits on: bit a set when it is at the top of axis a.
  std::vector<int> corner(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    int bits = 0;
    for (int a = 0; a < 3; ++a) {
      const float p = mesh.vertices[i][a];
      if (std::abs(p - hi[a]) <= tolerance) {
        bits |= 1 << a;
      } else if (std::abs(p - lo[a]) > tolerance) {
        return std::nullopt;  // a vertex inside the bounds: not a plain box
      }
    }
    corner[i] = bits;
  }
  // A face's triangles each leave out one of its four corners; the face is covered when two of them
  // leave out opposite corners (the two halves of a split along one diagonal).
  std::array<int, 6> missing{};  // per face (axis * 2 + side): a bit per left-out corner, by its (u, v)
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
    if (i0 >= corner.size() || i1 >= corner.size() || i2 >= corner.size()) return std::nullopt;
    const int c0 = corner[i0], c1 = corner[i1], c2 = corner[i2];
    if (c0 == c1 || c1 == c2 || c0 == c2) continue;  // degenerate
    for (int a = 0; a < 3; ++a) {
      const int bit = 1 << a;
      if ((c0 & bit) != (c1 & bit) || (c1 & bit) != (c2 & bit)) continue;
      const int u = (a + 1) % 3, v = (a + 2) % 3;
      const int side = (c0 & bit) ? 1 : 0;
      int seen = 0;
      for (const int c : {c0, c1, c2}) seen |= 1 << (((c >> u) & 1) | (((c >> v) & 1) << 1));
      missing[static_cast<std::size_t>(a * 2 + side)] |= ~seen & 0xF;
    }
  }
  for (const int m : missing) {
    const bool firstDiagonal = (m & 0b1001) == 0b1001;   // corners (0, 0) and (1, 1)
    const bool secondDiagonal = (m & 0b0110) == 0b0110;  // corners (1, 0) and (0, 1)
    if (!firstDiagonal && !secondDiagonal) return std::nullopt;
  }
  return Bounds::fromMinMax(lo, hi);
}

std::optional<Bounds> alignedBox(const Bounds& local, const glm::mat4& model) {
  if (model[0][3] != 0.f || model[1][3] != 0.f || model[2][3] != 0.f || model[3][3] != 1.f) return std::nullopt;
  // Each axis must land on one world axis, and no two on the same one.
  int taken = 0;
  for (int c = 0; c < 3; ++c) {
    const glm::vec3 column(model[c]);
    const float length = glm::length(column);
    if (length <= 0.f) return std::nullopt;
    int onto = -1;
    for (int r = 0; r < 3; ++r) {
      if (std::abs(column[r]) <= 1e-5f * length) continue;
      if (onto >= 0) return std::nullopt;
      onto = r;
    }
    if (onto < 0 || (taken & (1 << onto))) return std::nullopt;
    taken |= 1 << onto;
  }
  glm::vec3 worldLo(INFINITY), worldHi(-INFINITY);
  for (const glm::vec3& p : local.corners()) {
    const glm::vec3 w(model * glm::vec4(p, 1.f));
    worldLo = glm::min(worldLo, w);
    worldHi = glm::max(worldHi, w);
  }
  return Bounds::fromMinMax(worldLo, worldHi);
}

namespace {

// Whether the sight line from `eye` through `target`, carried on past it, meets the box.
bool sightLineMeets(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& lo, const glm::vec3& hi) {
  const glm::vec3 d = target - eye;
  float enter = 0.f, leave = INFINITY;
  for (int a = 0; a < 3; ++a) {
    if (std::abs(d[a]) < 1e-12f) {
      if (eye[a] < lo[a] || eye[a] > hi[a]) return false;
      continue;
    }
    float t0 = (lo[a] - eye[a]) / d[a], t1 = (hi[a] - eye[a]) / d[a];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

bool boxHides(const glm::vec3& eye, const Bounds& box, std::span<const glm::vec3> corners) {
  if (corners.empty()) return false;
  // A millimetre in from every face, so a sight line grazing an edge does not count, nor do the
  // pixels along the silhouette where the rasteriser rounds.
  const glm::vec3 margin = glm::min(glm::vec3(0.001f), box.extents * 0.5f);
  const glm::vec3 lo = box.min() + margin, hi = box.max() - margin;
  if (box.contains(eye)) return false;
  bool behindAFace = false;
  for (int a = 0; a < 3 && !behindAFace; ++a) {
    if (eye[a] < box.min()[a]) {
      behindAFace = std::all_of(corners.begin(), corners.end(), [&](const glm::vec3& c) { return c[a] > box.max()[a]; });
    } else if (eye[a] > box.max()[a]) {
      behindAFace = std::all_of(corners.begin(), corners.end(), [&](const glm::vec3& c) { return c[a] < box.min()[a]; });
    }
  }
  if (!behindAFace) return false;
  return std::all_of(corners.begin(), corners.end(), [&](const glm::vec3& c) { return sightLineMeets(eye, c, lo, hi); });
}

void BoxOccluders::begin(const glm::vec3& eye, float nearPlane) {
  eye_ = eye;
  // A box nearer than this may have its face cut open by the near plane at the screen's corners
  // (where a point's depth is well under its distance), showing what is behind it.
  nearestKept_ = 4.f * nearPlane;
  boxes_.clear();
}

void BoxOccluders::add(const Bounds& box) {
  if (boxes_.size() >= kMaxBoxes) return;
  const glm::vec3 away = glm::clamp(eye_, box.min(), box.max()) - eye_;
  if (glm::dot(away, away) <= nearestKept_ * nearestKept_) return;
  boxes_.push_back(box);
}

bool BoxOccluders::hides(std::span<const glm::vec3> corners) const {
  return std::any_of(boxes_.begin(), boxes_.end(), [&](const Bounds& box) { return boxHides(eye_, box, corners); });
}

}  // namespace asedio
