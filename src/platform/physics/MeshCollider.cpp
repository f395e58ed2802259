// Mesh collider: a Bullet triangle-mesh shape over a scaled copy of the mesh's vertices.
#include "platform/physics/MeshCollider.h"

#include <limits>
#include <string>

#include <btBulletCollisionCommon.h>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"

namespace asedio {

MeshCollider::MeshCollider(MeshRef mesh) : mesh_(std::move(mesh)) {}

// Shares the mesh reference but not the scaled vertices or Bullet's view, which point at the
// source's own storage; createShape() fills them for the copy.
MeshCollider::MeshCollider(const MeshCollider& other) : Collider(other), mesh_(other.mesh_) {}

// Leave first: the shape refers to the vertex copy that this class owns.
MeshCollider::~MeshCollider() { leavePhysicsWorld(); }

void MeshCollider::setMesh(MeshRef mesh) {
  mesh_ = std::move(mesh);
  shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::createShape(glm::vec3 scale) {
  // The view points into scaledVertices_, so it goes first. Each early return below then leaves
  // both empty.
  triangles_.reset();
  scaledVertices_.clear();
  if (!mesh_) {
    log().error("MeshCollider '" + object().name + "': no mesh set; it takes no part in physics");
    return nullptr;
  }
  const Mesh& m = *mesh_;
  if (m.indices.empty() || m.indices.size() % 3 != 0) {
    log().error("MeshCollider '" + object().name + "': mesh '" + m.name + "' has " + std::to_string(m.indices.size()) +
                " indices, expected a non-zero multiple of 3; it takes no part in physics");
    return nullptr;
  }
  // Bullet does not range-check indices, so a bad one would read past the vertex copy. With 8
  // vertices, 7 is the last index accepted.
  for (std::uint32_t index : m.indices) {
    if (index >= m.vertices.size()) {
      log().error("MeshCollider '" + object().name + "': mesh '" + m.name + "' refers to vertex " +
                  std::to_string(index) + " of " + std::to_string(m.vertices.size()) +
                  "; it takes no part in physics");
      return nullptr;
    }
  }
  scaledVertices_.reserve(m.vertices.size());
  for (glm::vec3 v : m.vertices) scaledVertices_.push_back(v * scale);

  btIndexedMesh part;
  part.m_numTriangles = m.triangleCount();
  // The indices are not copied: Bullet reads them from the mesh itself, so that array must stay in
  // place while the shape lives.
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  part.m_indexType = PHY_INTEGER;
  part.m_numVertices = static_cast<int>(scaledVertices_.size());
  // Bullet keeps this raw pointer, so scaledVertices_ must not grow or be reassigned while the
  // shape is in use.
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(scaledVertices_.data());
  part.m_vertexStride = sizeof(glm::vec3);
  part.m_vertexType = PHY_FLOAT;
  triangles_ = std::make_unique<btTriangleIndexVertexArray>();
  triangles_->addIndexedMesh(part, PHY_INTEGER);
  // The shape holds triangles_ by plain pointer and builds its tree in the constructor, so
  // vertices and indices have to be complete by now.
  return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

Bounds MeshCollider::bounds() const {
  const Transform& t = transform();
  // Without vertices the loop below would leave lo above hi, so an empty mesh gives a zero-sized
  // box at the object's position.
  if (!mesh_ || mesh_->vertices.empty()) return {t.position(), glm::vec3(0.f)};
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  // Walks the mesh's own vertices rather than scaledVertices_, so it works without a built shape.
  // Transforming each one gives a tight box under rotation, at a cost that grows with the vertex
  // count on every call.
  for (glm::vec3 v : mesh_->vertices) {
    glm::vec3 w = t.transformPoint(v);
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return Bounds::fromMinMax(lo, hi);
}

}  // namespace asedio
