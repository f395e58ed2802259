// Which winding the renderer culls by: the outside of every box faces the eye as a front face,
// through the game's left-handed view and through a mirroring placement alike.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Mesh.h"
#include "platform/core/Transform.h"
#include "render/SceneRenderer.h"
#include "render/ViewCamera.h"

namespace asedio {
namespace {

// Twice the signed area of a triangle on screen: positive when it runs counter-clockwise.
float screenArea(const glm::mat4& mvp, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  auto ndc = [&](glm::vec3 p) {
    const glm::vec4 clip = mvp * glm::vec4(p, 1.f);
    return glm::vec2(clip) / clip.w;
  };
  const glm::vec2 pa = ndc(a), pb = ndc(b), pc = ndc(c);
  return (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
}

TEST(SurfaceWindingTest, EveryFaceOfABoxTheEyeSeesIsAFrontFace) {
  struct Case {
    const char* name;
    glm::vec3 cameraTurn;  // Euler degrees
    glm::mat4 placement;   // of the box, 4 m ahead of the eye
  };
  const glm::mat4 ahead = glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 4.f));
  const Case cases[] = {
      {"straight ahead", {0.f, 0.f, 0.f}, ahead},
      {"looking down on it", {35.f, 0.f, 0.f}, ahead},
      {"turned box", {0.f, 0.f, 0.f}, glm::rotate(ahead, glm::radians(30.f), glm::vec3(0, 1, 0))},
      {"mirrored box", {10.f, 0.f, 0.f}, glm::scale(ahead, glm::vec3(-1.f, 1.f, 1.f))},
  };
  const auto box = Mesh::box({1.f, 1.f, 1.f});
  for (const Case& c : cases) {
    ViewCamera camera;
    camera.position = {0.4f, 1.2f, 0.f};
    camera.rotation = Transform::fromEuler(c.cameraTurn);
    const glm::mat4 viewProjection = camera.projection(16.f / 9.f) * camera.view();
    const glm::mat4 mvp = viewProjection * c.placement;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(c.placement)));
    const bool frontIsClockwise = outsideIsClockwise(viewProjection, c.placement);
    int seen = 0;
    for (std::size_t i = 0; i < box->indices.size(); i += 3) {
      const std::uint32_t ia = box->indices[i], ib = box->indices[i + 1], ic = box->indices[i + 2];
      const glm::vec3 middle = glm::vec3(c.placement * glm::vec4(box->vertices[ia], 1.f));
      const glm::vec3 outward = glm::normalize(normalMatrix * box->normals[ia]);
      if (glm::dot(outward, camera.position - middle) <= 0.f) continue;  // a far face
      ++seen;
      const float area = screenArea(mvp, box->vertices[ia], box->vertices[ib], box->vertices[ic]);
      EXPECT_EQ(area < 0.f, frontIsClockwise) << c.name << ", triangle " << i / 3;
    }
    EXPECT_GE(seen, 2) << c.name;
  }
}

}  // namespace
}  // namespace asedio
