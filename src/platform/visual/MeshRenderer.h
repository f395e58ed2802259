// MeshRenderer: draws a mesh (a map block, a zombie's billboard quad) at its object's transform with
// its material.
#pragma once

#include "platform/core/Mesh.h"
#include "platform/visual/Renderer.h"

namespace asedio {

class MeshRenderer : public Renderer {
 public:
  // Shared between copies; empty draws nothing.
  MeshRef mesh;

  // The world-space box around the mesh's vertices as the transform places them.
  Bounds bounds() const override;
};

}  // namespace asedio
