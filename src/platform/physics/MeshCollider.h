// MeshCollider: a static triangle mesh for map geometry (floors, walls, stairs).
//
// Always static scenery, even when placed below a rigid body (a moving triangle soup has no
// inside for the solver to push out of). The mesh is read when the collider is enabled or the
// mesh is replaced; triangles count from both sides for ray casts and contacts.
#pragma once

#include <vector>

#include "platform/core/Mesh.h"
#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace asedio {

class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshRef mesh = nullptr);
  MeshCollider(const MeshCollider& other);
  ~MeshCollider() override;

  const MeshRef& mesh() const { return mesh_; }
  void setMesh(MeshRef mesh);

  Bounds bounds() const override;

 protected:
  std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) override;
  bool canJoinBody() const override { return false; }
  bool usesCenter() const override { return false; }

 private:
  MeshRef mesh_;
  // The scaled copy of the vertices and Bullet's view of them; alive as long as the shape is.
  std::vector<glm::vec3> scaledVertices_;
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
};

}  // namespace asedio
