// SceneRenderer: the 3D view — every mesh renderer and particle system of the world — from the scene's
// view camera, with one sun, an ambient floor and fog by depth that fades into the sky colour.
//
// Meshes are uploaded once per Mesh (renderers share them) and forgotten when the last renderer
// lets go. The material says how a surface is drawn: world-space texture coordinates (two metres a
// tile) so long walls do not stretch one picture; billboards turned to face the camera, unlit, showing
// the frame their sheet picks inside the cell the material's offset and scale pick. Transparent
// texels are cut out, so no sorting is needed, and a flat picture's fully transparent margins are not
// drawn at all, nor is a surface with holes that a solid box hides. Solid surfaces are closed boxes and drawn one-sided
// (their inner faces culled); pictures and billboards show both sides.
// Particles are soft round sprites, blended over everything solid.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/core/Bounds.h"
#include "render/BoxOccluders.h"
#include "render/DrawOrder.h"
#include "render/FlatPicture.h"
#include "render/GlProgram.h"
#include "render/TextureCache.h"
#include "render/ViewCamera.h"

namespace asedio {

class World;
class SceneObject;
struct Material;
struct Mesh;
class MeshRenderer;

// The texture rectangle (offset in xy, size in zw) a surface shows: the cell its material's offset and
// scale pick, narrowed to the frame its sheet picks for the object drawn (the whole cell without one).
glm::vec4 sheetTextureRect(const SceneObject& drawn, const Material& material);

// Whether a mesh wound counter-clockwise seen from outside (as every box is) shows that outside
// wound clockwise on screen when drawn with `model` under `viewProjection`: the front face to cull by.
bool outsideIsClockwise(const glm::mat4& viewProjection, const glm::mat4& model);

struct SceneLook {
  glm::vec3 sky{0.55f, 0.62f, 0.70f};
  glm::vec3 sunDirection{-0.4f, -0.8f, 0.45f};  // where the light travels, normalised on use
  float ambient = 0.45f;
  float fogDensity = 0.018f;  // per metre
};

class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool valid() const { return meshProgram_.valid() && cutoutProgram_.valid() && particleProgram_.valid(); }
  SceneLook look;

  // Clears to the sky and draws the view; with no camera in the scene only the sky shows.
  void draw(World& world, int width, int height);
  // Meshes drawn in the last frame, for the frame-time readout.
  int lastDrawCount() const { return lastDrawCount_; }

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::optional<FlatPicture> picture;  // when the mesh is one flat picture, to cut to its shown texels
    Bounds localBox;                     // what its vertices span, in its own frame
    std::optional<Bounds> closedBox;     // when the mesh is a closed box, which can hide what is behind it
  };
  GpuMesh& upload(const std::shared_ptr<const Mesh>& mesh);
  void release(GpuMesh& mesh);
  void useMeshProgram(GlProgram& program, const glm::mat4& viewProjection);
  // `pixelsPerMetre`: screen pixels a metre spans one metre from the eye.
  void drawMeshes(World& world, const ViewCamera& camera, const glm::mat4& viewProjection, float pixelsPerMetre);
  void drawParticles(World& world, const ViewCamera& camera, const glm::mat4& viewProjection);

  TextureCache& textures_;
  GlProgram meshProgram_;    // solid surfaces
  GlProgram cutoutProgram_;  // surfaces with holes
  GlProgram particleProgram_;
  struct MeshDraw {
    const MeshRenderer* renderer;
    GLuint texture;
    DrawRank rank;
    float farthest;  // from the eye to the far corner of its box, for cut-out ones (else 0)
  };
  std::vector<MeshDraw> draws_;
  BoxOccluders occluders_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  GLuint particleVao_ = 0, particleVbo_ = 0;
  struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 corner;
    glm::vec4 color;
  };
  std::vector<ParticleVertex> particleVertices_;
  int lastDrawCount_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace asedio
