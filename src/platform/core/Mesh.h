// Mesh: triangles in an object's local frame, shared by renderers, mesh colliders and the
// navigation-mesh builder. Made by code (boxes, quads); never loaded from outside files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace asedio {

struct Mesh {
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;  // one per vertex, or empty
  std::vector<glm::vec2> uvs;      // one per vertex, or empty
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // An axis-aligned box centred on `center`, faces outward, 24 vertices.
  static std::shared_ptr<Mesh> box(glm::vec3 size, glm::vec3 center = glm::vec3(0.f));
  // A unit quad in the XY plane facing -Z (towards a camera looking along +Z), for billboards.
  static std::shared_ptr<Mesh> quad(glm::vec2 size = glm::vec2(1.f));
  // Appends another mesh moved by `transform`.
  void append(const Mesh& other, const glm::mat4& transform);
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace asedio
