// The view of the game's left-handed world: what lies ahead, right and above lands there on screen,
// and billboards turn their face to the eye.
#include "render/ViewCamera.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"

namespace asedio {
namespace {

glm::vec3 toNdc(const ViewCamera& camera, glm::vec3 world) {
  glm::vec4 clip = camera.projection(16.f / 9.f) * camera.view() * glm::vec4(world, 1.f);
  return glm::vec3(clip) / clip.w;
}

TEST(ViewCameraTest, PutsWhatIsAheadRightAndAboveWhereThePlayerSeesIt) {
  struct Case {
    glm::vec3 eulerDegrees;  // the camera's turn
  };
  const Case cases[] = {{{0.f, 0.f, 0.f}}, {{0.f, 90.f, 0.f}}, {{0.f, -135.f, 0.f}}, {{-30.f, 45.f, 0.f}}};
  for (const Case& c : cases) {
    ViewCamera camera;
    camera.position = {3.f, 1.6f, -2.f};
    camera.rotation = Transform::fromEuler(c.eulerDegrees);
    const glm::vec3 ahead = camera.position + camera.forward() * 10.f;
    glm::vec3 centre = toNdc(camera, ahead);
    EXPECT_NEAR(centre.x, 0.f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.f, 1e-4f);
    EXPECT_GT(centre.z, -1.f);
    EXPECT_LT(centre.z, 1.f);
    EXPECT_GT(toNdc(camera, ahead + camera.right()).x, 0.05f) << "the camera's right is the screen's right";
    EXPECT_GT(toNdc(camera, ahead + camera.up()).y, 0.05f) << "the camera's up is the screen's up";
    // Behind the eye is outside the view.
    glm::vec4 behind = camera.projection(16.f / 9.f) * camera.view() * glm::vec4(camera.position - camera.forward(), 1.f);
    EXPECT_LT(behind.w, 0.f);
  }
}

TEST(ViewCameraTest, TurnsBillboardsToFaceTheEyeUpright) {
  const glm::vec3 eye{0.f, 1.6f, 0.f};
  const glm::vec3 places[] = {{0.f, 0.f, 5.f}, {5.f, 0.f, 0.f}, {-3.f, 0.f, -4.f}, {2.f, 0.f, -0.5f}};
  for (glm::vec3 at : places) {
    glm::quat turn = billboardRotation(at, eye);
    // Mesh::quad faces -Z: that face must point at the eye, level with the ground.
    glm::vec3 face = turn * glm::vec3(0.f, 0.f, -1.f);
    glm::vec3 toEye = glm::normalize(glm::vec3(eye.x - at.x, 0.f, eye.z - at.z));
    EXPECT_NEAR(glm::dot(face, toEye), 1.f, 1e-5f);
    EXPECT_NEAR((turn * glm::vec3(0.f, 1.f, 0.f)).y, 1.f, 1e-6f) << "billboards stay upright";
  }
}

}  // namespace
}  // namespace asedio
