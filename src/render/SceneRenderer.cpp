// Drawing the 3D view: scenery, zombie billboards, props and particles.
#include "render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Mesh.h"
#include "platform/core/World.h"
#include "platform/visual/MeshRenderer.h"

namespace asedio {

namespace {

// Draws the world's 3D view in two passes that share one view-projection matrix. The mesh pass
// gathers the renderers, sorts them, and draws each with the solid or the cut-out program, noting
// solid boxes as it goes so that later cut-out surfaces can be skipped behind them. The particle
// pass then blends camera-facing sprites over the result. Mesh buffers are uploaded on first use,
// kept by mesh address and swept now and then once their mesh has died. Construction, drawing and
// destruction all need the same GL state alive, since the class holds raw GL names.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform int uWorldUv;
uniform int uLit;
uniform vec3 uSun;
uniform float uAmbient;
uniform vec4 uColor;
uniform vec3 uSky;
uniform float uFog;
out vec4 vShade;          // sunlight times the tint, and the tint's opacity
out vec2 vUv;
out float vFogExponent;   // the fog's thinning of the light is exp2(-vFogExponent)
flat out vec3 vSky;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(uNormalMatrix * aNormal);
  // Sunlight per vertex: the game's meshes are boxes and quads, flat on every face, so this is the
  // per-pixel figure at a fraction of the cost.
  float light = uLit == 1 ? uAmbient + (1.0 - uAmbient) * max(dot(normal, -uSun), 0.0) : 1.0;
  vShade = vec4(light * uColor.rgb, uColor.a);
  vec2 uv = aUv;
  if (uWorldUv == 1) {
    vec3 n = abs(normal);
    if (n.y >= n.x && n.y >= n.z) uv = world.xz;
    else if (n.x >= n.z) uv = world.zy;
    else uv = world.xy;
    uv *= 0.5;
  }
  vUv = uUvTransform.xy + uv * uUvTransform.zw;
  gl_Position = uViewProjection * world;
  // Fog by depth from the eye (w): exp(-density * depth) as a power of two of a value linear in the
  // position, which the rasteriser interpolates exactly, leaves each pixel one exp2.
  vFogExponent = uFog * 1.442695 * gl_Position.w;
  vSky = uSky;
}
)";

// The surface shader, twice: solid surfaces never discard, so the depth test can reject hidden
// fragments before they are shaded (a software rasteriser spends most of a frame shading); surfaces
// with holes (zombie pictures, signs, see-through tints) cut their transparent texels out. It reads
// no uniform but its texture: llvmpipe fetches a uniform, bounds-checked, in every block of pixels
// it shades, which cost a sixth of the frame, so the tint and the sky come as varyings (the sky flat).
constexpr const char* kMeshFragmentHead = R"(
in vec4 vShade;
in vec2 vUv;
in float vFogExponent;
flat in vec3 vSky;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
)";
// Texture and tint opacity are multiplied before the test, so with a tint opacity of 0.6 a texel
// needs about 0.84 to stay. What passes is written fully opaque by the tail: a see-through tint
// cuts, it does not blend.
constexpr const char* kMeshFragmentCut = R"(
  if (texel.a * vShade.a < 0.5) discard;
)";
constexpr const char* kMeshFragmentTail = R"(
  fragColor = vec4(mix(vSky, texel.rgb * vShade.rgb, exp2(-vFogExponent)), 1.0);
}
)";

// Both programs come from the same head and tail, so their varyings match the one vertex shader
// and they differ only in the discard. The cut has to sit between the two because it reads
// `texel`, which the head declares.
std::string meshFragment(bool cutout) {
  return std::string(kMeshFragmentHead) + (cutout ? kMeshFragmentCut : "") + kMeshFragmentTail;
}

// Positions arrive already in world space, so there is no model matrix. Fog fades the colour
// towards the sky and leaves the opacity alone.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uSky;
uniform float uFog;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  // By depth, as the surfaces are fogged: w is the depth from the eye.
  float fog = clamp(1.0 - exp(-uFog * gl_Position.w), 0.0, 1.0);
  vColor = vec4(mix(aColor.rgb, uSky, fog), aColor.a);
}
)";

// The corner coordinates run from -1 to 1, so r is 0 at the centre, 1 at the middle of each side
// and about 1.41 at the quad's corners, which are discarded to make a disc. Opacity falls with the
// square: halfway out, 75% of it is left.
constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r * r));
}
)";

}  // namespace

// The frame is given in fractions of the cell, so it is scaled by the cell before being added. A
// cell at offset 0.5 with scale 0.5 and a frame at 0.25 of width 0.25 give offset 0.625 and scale
// 0.125.
glm::vec4 sheetTextureRect(const SceneObject& drawn, const Material& material) {
  glm::vec2 offset = material.mainTextureOffset, scale = material.mainTextureScale;
  if (material.sheetFrame) {
    const glm::vec4 frame = material.sheetFrame(drawn);
    // The offset must move before the scale shrinks: the frame's origin is measured in whole
    // cells, not in frames.
    offset += scale * glm::vec2(frame.x, frame.y);
    scale *= glm::vec2(frame.z, frame.w);
  }
  return {offset, scale};
}

bool outsideIsClockwise(const glm::mat4& viewProjection, const glm::mat4& model) {
  // GL's own frame is right-handed, where a projection's determinant is negative and a face wound
  // counter-clockwise seen from outside stays so on screen. This game's view is left-handed, a
  // mirror; so is a model matrix that mirrors. Two mirrors cancel.
  const bool viewMirrors = glm::determinant(viewProjection) > 0.f;
  // Only the upper 3x3 part matters, as moving an object cannot mirror it. A scale of (-1, 1, 1)
  // gives a negative determinant, while (-1, -1, 1) is a half turn and does not.
  const bool modelMirrors = glm::determinant(glm::mat3(model)) < 0.f;
  return viewMirrors != modelMirrors;
}

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      meshProgram_(kMeshVertex, meshFragment(false)),
      cutoutProgram_(kMeshVertex, meshFragment(true)),
      particleProgram_(kParticleVertex, kParticleFragment) {
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindVertexArray(particleVao_);
  // The buffer must be bound before the attribute pointers are set, because each pointer records
  // the buffer bound at that moment. The vertex array keeps this layout, so drawParticles only has
  // to refill the buffer.
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<void*>(offsetof(ParticleVertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
  glBindVertexArray(0);
}

// GpuMesh has no destructor, so its GL names are deleted by hand here. The programs delete
// themselves afterwards as members.
SceneRenderer::~SceneRenderer() {
  for (auto& [key, mesh] : meshes_) release(mesh);
  glDeleteBuffers(1, &particleVbo_);
  glDeleteVertexArrays(1, &particleVao_);
}

// Deletes the GL objects but leaves the old names in the struct, so the caller must drop the entry
// straight afterwards.
void SceneRenderer::release(GpuMesh& mesh) {
  glDeleteBuffers(1, &mesh.vbo);
  glDeleteBuffers(1, &mesh.ibo);
  glDeleteVertexArrays(1, &mesh.vao);
}

// Returns the cached buffers for a mesh, building them on first sight. `mesh` must not be null.
// The check is on identity alone, so vertices changed in place after the upload do not reach the
// GPU. The reference points into `meshes_`: later insertions leave it valid, erasing its entry
// does not.
SceneRenderer::GpuMesh& SceneRenderer::upload(const std::shared_ptr<const Mesh>& mesh) {
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end()) {
    // Same address, same mesh, unless the old one died and the allocator reused its memory.
    if (it->second.source.lock() == mesh) return it->second;
    release(it->second);
    // The stale entry has to go, since the emplace at the end would not replace an existing key.
    meshes_.erase(it);
  }
  GpuMesh gpu;
  gpu.source = mesh;
  std::vector<float> data;
  data.reserve(mesh->vertices.size() * 8);
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const glm::vec3 p = mesh->vertices[i];
    // Normals and texture coordinates may be fewer than the vertices: the missing ones become
    // straight up and zero. Each vertex always fills eight floats, which the stride below counts
    // on.
    const glm::vec3 n = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0.f, 1.f, 0.f);
    const glm::vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : glm::vec2(0.f);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ibo);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // The vertex array remembers the index buffer bound while it is bound itself, so this must
  // happen before it is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh->indices.size());
  // Worked out once per upload, because drawMeshes reads the picture and both boxes every frame.
  gpu.picture = flatPicture(*mesh);
  gpu.closedBox = closedBoxOf(*mesh);
  if (!mesh->vertices.empty()) {
    glm::vec3 lo = mesh->vertices.front(), hi = lo;
    for (const glm::vec3& p : mesh->vertices) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    gpu.localBox = Bounds::fromMinMax(lo, hi);
  }
  return meshes_.emplace(mesh.get(), gpu).first->second;
}

void SceneRenderer::draw(World& world, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(look.sky.r, look.sky.g, look.sky.b, 1.f);
  // Clearing comes before the early return below, so a world without a camera still shows the sky
  // and not the previous frame.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  lastDrawCount_ = 0;
  std::optional<ViewCamera> camera = findViewCamera(world);
  if (!camera || width <= 0 || height <= 0 || !valid()) return;
  const glm::mat4 projection = camera->projection(static_cast<float>(width) / static_cast<float>(height));
  const glm::mat4 viewProjection = projection * camera->view();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // The last argument turns metres into pixels at one metre from the eye. With a 90 degree
  // vertical field of view projection[1][1] is 1, so a view 720 pixels high gives 360.
  drawMeshes(world, *camera, viewProjection, projection[1][1] * static_cast<float>(height) * 0.5f);
  // drawMeshes leaves culling and winding as its last mesh needed them. Sprites must not inherit
  // that, or they could be culled.
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  drawParticles(world, *camera, viewProjection);
  glDisable(GL_DEPTH_TEST);
  // Forget meshes nobody draws any more, now and then rather than every frame.
  if (++frames_ % 300 == 0) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
      // An expired source means no renderer or other owner holds the mesh any longer. The sweep
      // runs after both passes, when no reference from upload is still in use.
      if (it->second.source.expired()) {
        release(it->second);
        it = meshes_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// Uniform values belong to a program, so the frame's shared ones are set again on each switch
// between the solid and cut-out programs. `look.sunDirection` must not be zero, as it is
// normalised here.
void SceneRenderer::useMeshProgram(GlProgram& p, const glm::mat4& viewProjection) {
  p.use();
  glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const glm::vec3 sun = glm::normalize(look.sunDirection);
  glUniform3fv(p.uniform("uSun"), 1, glm::value_ptr(sun));
  glUniform3fv(p.uniform("uSky"), 1, glm::value_ptr(look.sky));
  glUniform1f(p.uniform("uAmbient"), look.ambient);
  glUniform1f(p.uniform("uFog"), look.fogDensity);
  glUniform1i(p.uniform("uTexture"), 0);
}

void SceneRenderer::drawMeshes(World& world, const ViewCamera& camera, const glm::mat4& viewProjection,
                               float pixelsPerMetre) {
  // Solid surfaces first, in the order that lets the depth test spare most hidden fragments their
  // shading; then the ones with holes, which must shade before they know whether they cover.
  draws_.clear();
  for (MeshRenderer* renderer : world.findAll<MeshRenderer>()) {
    if (!renderer->isDrawn() || !renderer->mesh || renderer->mesh->indices.empty()) continue;
    const Material* material = renderer->sharedMaterial.get();
    const GLuint texture =
        material && !material->textureName.empty() ? textures_.get(material->textureName) : textures_.white();
    // A tint below full opacity or a texture with holes sends the surface to the cut-out program;
    // everything else counts as solid.
    const bool cutout = material && (material->color.a < 1.f || textures_.hasHoles(texture));
    const Bounds box = renderer->bounds();
    // Per axis, the larger distance from the eye to either side of the box; together they reach
    // its farthest corner. With the eye at 0, a box from -4 to 1 gives 4 on that axis.
    const glm::vec3 far = glm::max(glm::abs(box.min() - camera.position), glm::abs(box.max() - camera.position));
    draws_.push_back({renderer, texture, drawRank(camera.position, box, cutout), cutout ? glm::length(far) : 0.f});
  }
  std::sort(draws_.begin(), draws_.end(), [](const MeshDraw& a, const MeshDraw& b) { return drawnBefore(a.rank, b.rank); });
  occluders_.begin(camera.position, camera.nearPlane);

  glActiveTexture(GL_TEXTURE0);
  // Solid surfaces are closed boxes wound counter-clockwise seen from outside: their far faces are
  // never seen, and a rasteriser that skips them skips half the triangles and the pixels of the
  // ones drawn before the near face covers them. Pictures (zombie sheets, signs, billboards) show
  // both sides.
  glCullFace(GL_BACK);
  // These two mirror the GL state set just below, so that the loop calls GL only on a change. They
  // must start out equal to it.
  bool culling = false, clockwise = false;
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  GlProgram* p = nullptr;
  // Locations are valid only for the program they were asked of, so all six are fetched again when
  // the program changes.
  GLint model = -1, normalMatrix = -1, uvTransform = -1, worldUv = -1, lit = -1, color = -1;
  for (const MeshDraw& draw : draws_) {
    GlProgram& wanted = draw.rank.cutout ? cutoutProgram_ : meshProgram_;
    if (p != &wanted) {
      p = &wanted;
      useMeshProgram(*p, viewProjection);
      model = p->uniform("uModel");
      normalMatrix = p->uniform("uNormalMatrix");
      uvTransform = p->uniform("uUvTransform");
      worldUv = p->uniform("uWorldUv");
      lit = p->uniform("uLit");
      color = p->uniform("uColor");
    }
    const MeshRenderer* renderer = draw.renderer;
    const SceneObject& object = renderer->object();
    const Material* material = renderer->sharedMaterial.get();
    const bool billboard = material && material->billboard;
    const bool scenery = material && material->worldUv;
    glm::mat4 m;
    // A billboard keeps its position and scale, but its own rotation is replaced by one that faces
    // the camera.
    if (billboard) {
      const glm::vec3 at = object.transform().position();
      m = glm::translate(glm::mat4(1.f), at) * glm::mat4_cast(billboardRotation(at, camera.position)) *
          glm::scale(glm::mat4(1.f), object.transform().lossyScale());
    } else {
      m = object.transform().localToWorldMatrix();
    }
    if (const bool cull = !draw.rank.cutout && !billboard; cull != culling) {
      culling = cull;
      if (culling) {
        glEnable(GL_CULL_FACE);
      } else {
        glDisable(GL_CULL_FACE);
      }
    }
    if (const bool cw = outsideIsClockwise(viewProjection, m); cw != clockwise) {
      clockwise = cw;
      glFrontFace(clockwise ? GL_CW : GL_CCW);
    }
    // The material picks the cell, and its sheet (when it has one) the frame inside it.
    glm::vec4 uv = material ? sheetTextureRect(object, *material) : glm::vec4(0.f, 0.f, 1.f, 1.f);
    GpuMesh& gpu = upload(renderer->mesh);
    // Scenery is left out because its texture coordinates come from world position, so a crop in
    // the mesh's own coordinates would not fit it.
    if (draw.rank.cutout && gpu.picture && !scenery) {
      // A zombie frame is mostly transparent margin, shaded for nothing: draw only the part that shows.
      const FlatPicture& picture = *gpu.picture;
      // The picture's size on screen in pixels: at 360 pixels per metre, a side 2 metres long and
      // 10 metres away covers 72. The floor of 0.05 keeps the division finite when the eye is at
      // the box.
      const glm::vec2 span = picture.uvMax - picture.uvMin;
      // As if at the far corner of its box, so the pixel count errs low and the filter's margin wide.
      const glm::vec2 drawn = pixelsPerMetre / std::max(draw.farthest, 0.05f) *
                              glm::vec2(glm::length(glm::mat3(m) * picture.alongU) * span.x,
                                        glm::length(glm::mat3(m) * picture.alongV) * span.y);
      // The part of the texture the mesh really samples: its own coordinate range passed through
      // the same offset and scale the vertex shader applies.
      const Rect frame{uv.x + uv.z * picture.uvMin.x, uv.y + uv.w * picture.uvMin.y, uv.z * span.x, uv.w * span.y};
      const std::optional<Rect> shown = textures_.shownPart(draw.texture, frame, drawn);
      if (!shown) continue;
      if (*shown != frame) {
        const std::optional<CroppedPicture> cut = cropPicture(picture, uv, *shown);
        if (!cut) continue;
        // The crop is applied in the mesh's own frame, before the object's placement, and the
        // texture rectangle changes with it so the remaining texels stay where they were. The
        // occlusion test below then uses the cropped size too.
        m = m * cut->meshTransform;
        uv = cut->uvTransform;
      }
    }
    if (draw.rank.cutout) {
      // Left out when one wall, floor or crate drawn before hides all of it.
      std::array<glm::vec3, 8> corners = gpu.localBox.corners();
      for (glm::vec3& corner : corners) corner = glm::vec3(m * glm::vec4(corner, 1.f));
      if (occluders_.hides(corners)) continue;
    } else if (gpu.closedBox && !billboard) {
      // Only solid boxes are added, since a surface with holes lets what is behind it show.
      if (const std::optional<Bounds> placed = alignedBox(*gpu.closedBox, m)) occluders_.add(*placed);
    }
    // The inverse transpose keeps normals perpendicular under uneven scale: stretched by 2 along
    // x, a normal (1, 1, 0) becomes (0.5, 1, 0) before the shader normalises it.
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(m));
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(n));
    glUniform4f(uvTransform, uv.x, uv.y, uv.z, uv.w);
    glUniform1i(worldUv, scenery ? 1 : 0);
    glUniform1i(lit, billboard ? 0 : 1);
    const glm::vec4 tint = material ? material->color : glm::vec4(1.f);
    glUniform4fv(color, 1, glm::value_ptr(tint));
    glBindTexture(GL_TEXTURE_2D, draw.texture);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    // Surfaces skipped above, for showing no texels or being hidden, are not counted.
    ++lastDrawCount_;
  }
  glBindVertexArray(0);
}

void SceneRenderer::drawParticles(World& world, const ViewCamera& camera, const glm::mat4& viewProjection) {
  particleVertices_.clear();
  const glm::vec3 right = camera.right();
  const glm::vec3 up = camera.up();
  for (ParticleSystem* system : world.findAll<ParticleSystem>()) {
    for (const Particle& particle : system->particles()) {
      glm::vec4 c = particle.color;
      // Opacity fades in a straight line with age: 0.8 at a quarter of the particle's life becomes
      // 0.6. Fully faded ones add no vertices.
      c.a *= 1.f - particle.normalizedAge();
      if (c.a <= 0.f) continue;
      const float h = particle.size * 0.5f;
      const glm::vec3 at = particle.position;
      const glm::vec3 r = right * h, u = up * h;
      const ParticleVertex bl{at - r - u, {-1.f, -1.f}, c}, tl{at - r + u, {-1.f, 1.f}, c};
      const ParticleVertex tr{at + r + u, {1.f, 1.f}, c}, br{at + r - u, {1.f, -1.f}, c};
      // Two triangles sharing the diagonal from bottom-left to top-right, six vertices a sprite,
      // as there is no index buffer here.
      particleVertices_.insert(particleVertices_.end(), {bl, tl, tr, bl, tr, br});
    }
  }
  if (particleVertices_.empty()) return;
  GlProgram& p = particleProgram_;
  p.use();
  glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(p.uniform("uSky"), 1, glm::value_ptr(look.sky));
  glUniform1f(p.uniform("uFog"), look.fogDensity);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested, so solid surfaces hide particles, but it is not written, so sprites do
  // not cut into one another.
  glDepthMask(GL_FALSE);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(ParticleVertex)),
               particleVertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size()));
  glBindVertexArray(0);
  // glClear obeys this mask, so leaving it off would stop the next frame from clearing its depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace asedio
