// UiSystem::Pointer: what the UI system remembers about one pointer between its events.
// Private to the UI system's sources.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

struct UiSystem::Pointer {
  int id = kMousePointerId;
  glm::vec2 position{0.f};       // screen pixels
  glm::vec2 pressPosition{0.f};  // screen pixels
  bool down = false;
  // Released touch: dropped as soon as no event is being delivered.
  bool gone = false;
  // The element under the pointer, then each ancestor up to the root.
  std::vector<Ref<SceneObject>> hovered;
  // Chosen at the down, kept until the up.
  Ref<SceneObject> pressTarget;
  Ref<SceneObject> clickTarget;
  Ref<SceneObject> dragTarget;
};

}  // namespace asedio
