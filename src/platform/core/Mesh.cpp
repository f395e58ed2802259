// Procedural meshes: boxes and quads, and merging meshes.
#include "platform/core/Mesh.h"

namespace asedio {

std::shared_ptr<Mesh> Mesh::box(glm::vec3 size, glm::vec3 center) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "box";
  glm::vec3 h = size * 0.5f;
  // Each face: outward normal, and two axes spanning it (u x v = normal keeps the winding outward).
  struct Face {
    glm::vec3 n, u, v;
  };
  const Face faces[6] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Face& f : faces) {
    auto base = static_cast<std::uint32_t>(mesh->vertices.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (glm::vec2 c : corners) {
      glm::vec3 p = f.n + f.u * c.x + f.v * c.y;
      mesh->vertices.push_back(center + p * h);
      mesh->normals.push_back(f.n);
      mesh->uvs.push_back((c + 1.f) * 0.5f);
    }
    // u x v points along n for every face above, so (0,1,2) runs counter-clockwise seen from outside.
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

std::shared_ptr<Mesh> Mesh::quad(glm::vec2 size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "quad";
  glm::vec2 h = size * 0.5f;
  mesh->vertices = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
  mesh->normals.assign(4, glm::vec3(0, 0, -1));
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

void Mesh::append(const Mesh& other, const glm::mat4& transform) {
  auto base = static_cast<std::uint32_t>(vertices.size());
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (std::size_t i = 0; i < other.vertices.size(); ++i) {
    vertices.push_back(glm::vec3(transform * glm::vec4(other.vertices[i], 1.f)));
    if (!other.normals.empty()) normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
    if (!other.uvs.empty()) uvs.push_back(other.uvs[i]);
  }
  for (std::uint32_t idx : other.indices) indices.push_back(base + idx);
}

}  // namespace asedio
