// A bare kit player for tests: a controller with a camera child, no body and no floor, so the look
// and the movement write the transform directly and nothing else moves it.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/kit/FirstPersonController.h"

namespace asedio::test {

struct KitRig {
  SceneObject* player = nullptr;
  SceneObject* camera = nullptr;
  FirstPersonController* controller = nullptr;
};

// A player at `at` facing +Z, eyes 1.6 above its feet. Call inside a build scope or outside one.
inline KitRig makeKitPlayer(World& world, glm::vec3 at = glm::vec3(0.f)) {
  KitRig rig;
  rig.player = &world.createObject("Player");
  rig.player->transform().setPosition(at);
  rig.camera = &world.createObject("Camera", rig.player);
  rig.camera->transform().setLocalPosition({0.f, 1.6f, 0.f});
  rig.controller = &rig.player->addComponent<FirstPersonController>();
  rig.controller->cameraObject = rig.camera;
  return rig;
}

// One finger: lands at `from`, moves to `to` in the next frame, lifts in the one after.
inline void swipe(World& world, int finger, glm::vec2 from, glm::vec2 to) {
  world.input().touchBegin(finger, from);
  world.step();
  world.input().touchMove(finger, to);
  world.step();
  world.input().touchEnd(finger, to);
  world.step();
}

}  // namespace asedio::test
